#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Collider2D;
struct Collision2D;
class Routine;
struct RoutineHandle;

// A component with an enabled flag and the lifecycle: Awake and OnEnable on first activation,
// Start before the first Update, the per-frame callbacks, OnDisable and OnDestroy.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool e);
    bool IsActiveAndEnabled() const { return enabled && GetSceneObject().ActiveInHierarchy(); }

    // Types with a lower order wake, enable and update before others (0 by default).
    virtual int ExecutionOrder() const { return 0; }

    // Whether the physics world tells it of contacts (see below). The engine's own components,
    // which never handle them, say no, so that a contact costs only the behaviours that may.
    bool HearsContacts() const { return hearsContacts; }

    // Routines: the first step runs synchronously; all of a behaviour's routines stop when its
    // object is deactivated or destroyed (disabling the behaviour alone does not stop them).
    // Starting on an inactive object is refused with a log line (an empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Timed invocations keyed by name, on scaled time. They fire while the object is inactive
    // or the behaviour disabled; destruction cancels them. A negative delay counts as 0.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Lifecycle and notices.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics contacts, delivered after each fixed step to behaviours on the collider's own
    // object (and on its body's object) that hear contacts.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Renderer visibility against the camera, on transitions only.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    int RunningRoutineCount() const { return routineCount; }

protected:
    // For types that never handle contacts.
    void IgnoreContacts() { hearsContacts = false; }

private:
    friend class Lifecycle;
    friend class Engine;
    friend class RoutineScheduler;
    bool enabled = true;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool awaking = false;       // inside its Awake: its OnEnable waits until Awake returns
    bool started = false;
    bool startQueued = false;
    bool destroyNoticed = false;  // OnDestroy ran (it runs once)
    bool hearsContacts = true;
    int routineCount = 0;
};

// The component as a Behaviour, or null: what dynamic_cast<Behaviour*> gives, without its cost.
inline Behaviour* AsBehaviour(Component* c) {
    return c && c->IsBehaviour() ? static_cast<Behaviour*>(c) : nullptr;
}
inline const Behaviour* AsBehaviour(const Component* c) {
    return c && c->IsBehaviour() ? static_cast<const Behaviour*>(c) : nullptr;
}

}  // namespace engine
