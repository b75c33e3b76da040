#pragma once

#include "engine/content/BoundOperations.h"
#include "engine/core/Math.h"
#include "ui/UiEffects.h"

namespace game {

// The base of every heads-up panel, button, dialog and small on-screen control: an object that
// slides between a shown and a hidden local position, with hooks for its life and for showing
// and hiding, and the shared effect and sound helpers. Showing and hiding never activate or
// deactivate the object.
//
// The engine's moments reach the hooks in this order: created: AwakeSetup, AwakeHook; enabled:
// EnableHook; first frame: StartHook; disabled: DisableHook; destroyed: CancelTimers, KillTweens,
// DestroyHook. Subclasses override the hooks, not the engine callbacks.
class UiObject : public UiEffectBehaviour {
public:
    engine::Vector3 showPosition;
    engine::Vector3 hidePosition;
    // Shown: set by Show, cleared by Hide; a new object counts as shown until its first Hide.
    bool isDisplaying = true;

    engine::Vector3 ShowPosition() const { return showPosition; }
    engine::Vector3 HidePosition() const { return hidePosition; }
    bool IsDisplaying() const { return isDisplaying; }

    // Marks the object hidden and moves it to its hidden position, over 0.25 s when animated.
    virtual void Hide(bool animate);
    virtual void DestroyHook() {}
    virtual void ShowHook(bool /*animate*/) {}
    virtual void AwakeHook() {}
    // Kills the object's move (its scene object's id) and its "_delayed-call" tween.
    virtual void KillTweens();
    // Puts the object on the UI layer.
    virtual void AwakeSetup();
    virtual void DisableHook() {}
    virtual void EnableHook() {}
    // Marks the object shown and moves it to its shown position, over 0.25 s when animated.
    virtual void Show(bool animate);
    virtual void HideHook(bool /*animate*/) {}
    // Cancels every pending timed call of this component.
    virtual void CancelTimers();
    virtual void StartHook() {}

    void Awake() final;
    void OnEnable() final;
    void Start() final;
    void OnDisable() final;
    void OnDestroy() final;

    void VisitFields(engine::FieldVisitor& v) override;
    // Content may show and hide any UI object.
    static void DeclareOperations(engine::OperationList<UiObject>& ops);
    std::string_view TypeName() const override { return "UiObject"; }

    static constexpr int kUiLayer = 5;

private:
    void MoveTo(engine::Vector3 target, bool animate);
};

}  // namespace game
