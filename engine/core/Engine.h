#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;
class SceneObject;
class Transform;
class RoutineScheduler;
class InvokeScheduler;
class TweenEngine;

// A platform service that takes part in the frame loop (physics, touch routing, visibility,
// the window front end). Each phase is optional.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // One fixed step of the world, after FixedUpdate: transforms in, integration, contacts.
    virtual void FixedStep(float /*dt*/) {}
    // Touch input routed to the toolkit, before Update.
    virtual void RouteInput() {}
    // Renderer visibility against the camera, after LateUpdate.
    virtual void UpdateVisibility() {}
    // Drawing (front end only), last in the frame.
    virtual void Render() {}
    // The running scene is about to be replaced or the engine is shutting down.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    // The application is paused (it went to the background) or resumed, before the behaviours hear it.
    virtual void OnApplicationPause(bool /*paused*/) {}
};

// The frame loop on a virtual clock. One engine is current at a time (tests make their own);
// static helpers (Time, Destroy, Instantiate, SceneObject::Create) act on the current one.
//
// A frame runs, in order: Start of new behaviours; the due fixed steps (each: FixedUpdate, the
// modules' fixed step, then routines waiting for a fixed step), at most MaxFixedSteps per frame;
// touch input; Update; work posted to the main thread; routines waiting a frame, seconds or a
// condition; due timed invocations; tweens; LateUpdate; visibility; end-of-frame destruction and
// scene switches; rendering.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Settings.
    void SetFixedDeltaTime(float seconds);
    void SetTargetFrameRate(int fps);
    int TargetFrameRate() const { return targetFrameRate; }
    void SetMaxFixedStepsPerFrame(int n) { maxFixedSteps = n; }
    int MaxFixedStepsPerFrame() const { return maxFixedSteps; }

    // The virtual clock.
    void RunFrame(float unscaledDeltaTime);
    // n frames of 1 / TargetFrameRate each.
    void RunFrames(int n);
    // Frames of 1 / TargetFrameRate until at least `seconds` of unscaled time have passed.
    void Advance(float seconds);
    TimeState& GetTimeState() { return time; }
    const TimeState& GetTimeState() const { return time; }
    bool InFrame() const { return inFrame; }

    // Scenes.
    Scene& ActiveScene() { return *active; }
    Scene& AssetScene() { return *assets; }
    // Replaces the running scene at the end of the current frame (at once when no frame runs):
    // the old scene's objects are disabled and destroyed, then `build` fills the new scene and
    // its objects wake.
    void SwitchScene(std::string name, std::function<void(Scene&)> build);
    // Moves a root object out of the running scene so that scene switches keep it.
    void DontDestroyOnLoad(SceneObject& root);
    Scene& PersistentScene() { return *persistent; }
    // Runs at the end of the current frame, after destruction (at once when no frame runs).
    void AtEndOfFrame(std::function<void()> fn);

    // Application notices to every behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Modules, owned by the engine, in the order added.
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *m;
        modules.push_back(std::move(m));
        return ref;
    }
    template <class T>
    T* GetModule() const {
        for (auto& m : modules)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    RoutineScheduler& Routines() { return *routines; }
    InvokeScheduler& Invokes() { return *invokes; }
    TweenEngine& Tweens() { return *tweens; }
    Random& GetRandom() { return random; }

    // Destroys everything at once (tests, shutdown): OnDisable and OnDestroy run.
    void DestroyAllObjects();

    // Internal: lifecycle bookkeeping used by SceneObject and Behaviour.
    void RegisterBehaviour(Behaviour& b);
    void QueueStart(Behaviour& b);
    void QueueDestroy(SceneObject& o);
    void QueueDestroy(Component& c);
    void AddDelayedDestroy(float delay, Ref<SceneObject> object);

private:
    void RunStarts();
    void RunFixedSteps();
    void ForEachBehaviour(void (Behaviour::*fn)());
    void ProcessDestroyed();
    void RunTeardownCallbacks(SceneObject& root, std::vector<SceneObject*>& dying);
    void FreeTornDown(std::vector<SceneObject*>& dying);
    void TearDownComponent(Component& c);
    // Destroys the scene's objects and what their teardown creates in it; false when that
    // would not end (what is left is kept).
    bool DestroyEverythingIn(Scene& scene);
    static void MoveSubtree(SceneObject& root, Scene& to);
    static constexpr int kMaxTeardownRounds = 64;
    void CompactBehaviours();
    void Unregister(Behaviour* b);
    void RunDelayedDestroys();

    TimeState time;
    int targetFrameRate = 30;
    int maxFixedSteps = 5;
    bool inFrame = false;

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> assets;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<EngineModule>> modules;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<InvokeScheduler> invokes;
    std::unique_ptr<TweenEngine> tweens;
    Random random;

    // Every awake behaviour, ordered by execution order then by registration.
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour*> pendingJoin;
    bool behavioursDirty = false;
    std::vector<Ref<Behaviour>> pendingStarts;
    std::vector<SceneObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::unordered_set<SceneObject*> pendingObjects;
    std::unordered_set<Component*> pendingComponents;
    bool processingDestroys = false;
    struct DelayedDestroy {
        double due;
        Ref<SceneObject> object;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::function<void()>> endOfFrame;
    Engine* previous = nullptr;
};

// Marks the object (and its subtree) destroyed at once; teardown runs at the end of the frame.
//
// Teardown is safe against any mix of destroys, re-parentings, activations and creations made
// by lifecycle, trigger, tween or routine callbacks, during the frame or during teardown itself:
// - Nothing reachable from a parent, a child list, a scene's roots, the update lists or a Ref is
//   ever freed memory. Every object freed got OnDisable (if it was active and enabled) and
//   OnDestroy (if it woke), each exactly once; an object that reads as destroyed is torn down by
//   the end of the frame, and one that is kept is whole.
// - The mark is for good: a child moved out of its dying parent before the end of the frame
//   (to the root, or under a live object) stays destroyed and is torn down there on its own.
// - Whatever is under a dying object when it is freed dies with it: a child that a teardown
//   callback creates under it (it never wakes) or moves there (it gets OnDisable at the move,
//   then OnDestroy). A dying child moved elsewhere by such a callback is freed all the same, and
//   taken out of the live object or the roots it was moved to.
// - A behaviour destroyed by an OnDisable while its object is going inactive gets its own
//   OnDisable within that deactivation, not at the end of the frame.
// - A scene switch (and shutdown) also tears down what the old scene's teardown callbacks
//   create in it; should they never stop creating, what is left is kept, whole, with a log line.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Destroys after `delay` seconds of scaled time.
void Destroy(SceneObject& object, float delay);

// A deep copy of a scene object subtree, in the running scene (or under `parent`). References
// into the copied subtree point at the copy; references outside stay as they were. An active
// copy wakes inside the call. A destroyed or missing original gives null with a log line.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays);
// A copy placed at a world position and rotation (under `parent` when given), with the
// original's world scale, before it wakes.
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

}  // namespace engine
