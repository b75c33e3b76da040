/*
 * Passes the engine's life callbacks on to hooks and slides the object between its two local
 * positions. Show and Hide set the flag, start the move and then call their hook, so the hook sees
 * the new state while an animated move has yet to finish.
 */
#include "ui/UiObject.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UiObject::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "showPosition", showPosition);
    engine::Visit(v, "hidePosition", hidePosition);
}

void UiObject::DeclareOperations(engine::OperationList<UiObject>& ops) {
    ops.Add("Show", &UiObject::Show);
    ops.Add("Hide", &UiObject::Hide);
}

void UiObject::Awake() {
    AwakeSetup();
    AwakeHook();
}

void UiObject::OnEnable() {
    EnableHook();
}

void UiObject::Start() {
    StartHook();
}

void UiObject::OnDisable() {
    DisableHook();
}

void UiObject::OnDestroy() {
    CancelTimers();
    KillTweens();
    DestroyHook();
}

void UiObject::AwakeSetup() {
    GetSceneObject().SetLayer(kUiLayer);
}

void UiObject::MoveTo(engine::Vector3 target, bool animate) {
    const int objectId = GetSceneObject().GetInstanceID();
    // A move still running from an earlier Show or Hide stops where it stands.
    engine::Tweens::Kill(objectId);
    engine::Transform& t = GetTransform();
    if (animate) {
        engine::Tweens::MoveLocal(t, target, 0.25f).SetId(objectId);
    } else {
        t.SetLocalPosition(target);
    }
    // The scale goes to 1 at once in both cases, so a scaling tween killed above cannot leave the
    // object at a partial size.
    t.SetLocalScale({1, 1, 1});
}

void UiObject::Show(bool animate) {
    isDisplaying = true;
    MoveTo(showPosition, animate);
    ShowHook(animate);
}

void UiObject::Hide(bool animate) {
    isDisplaying = false;
    MoveTo(hidePosition, animate);
    HideHook(animate);
}

void UiObject::KillTweens() {
    engine::Tweens::Kill(GetSceneObject().GetInstanceID());
    // This tween is keyed by the component's own id, not the scene object's, so the kill above
    // does not reach it.
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
}

void UiObject::CancelTimers() {
    CancelInvoke();
}

}  // namespace game
