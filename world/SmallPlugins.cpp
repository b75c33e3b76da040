/*
 * Runs three independent components whose settings come from their visited fields. The delayed
 * activation and the animator setting check their references in Awake and do nothing more when
 * that check fails, while the rotation sets its angles in Start and adds to them in Update.
 */
#include "world/SmallPlugins.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

void ObjectPlugin_DelayActivate::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "targetObjects", targetObjects);
    engine::Visit(v, "delay", delay);
}

void ObjectPlugin_DelayActivate::Awake() {
    // Tests for an empty list, not for empty entries: two dead references still count as valid,
    // and ActivateTargets then skips both.
    isValid = !targetObjects.empty();
    if (isValid) Setup();
}

void ObjectPlugin_DelayActivate::Setup() {
    // The callback looks the component up again through a Ref when the delay ends, so one that is
    // gone by then is not called. The id lets KillTweens find this call.
    engine::Tweens::DelayedCall(delay,
                                [self = engine::Ref<ObjectPlugin_DelayActivate>(this)] {
                                    if (ObjectPlugin_DelayActivate* p = self.Get()) p->ActivateTargets();
                                })
        .SetId(DelayTweenId())
        .SetIgnoreTimeScale(true);
}

void ObjectPlugin_DelayActivate::ActivateTargets() {
    // Copied: an activation may run code that edits the list.
    const auto targets = targetObjects;
    for (const auto& t : targets)
        if (engine::SceneObject* o = t.Get()) o->SetActive(true);
}

void ObjectPlugin_DelayActivate::KillTweens() {
    engine::Tweens::Kill(DelayTweenId());
}

void ObjectPlugin_DelayActivate::OnDestroy() {
    if (isValid) KillTweens();
}

void AnimatorPlugin_KeepStateOnDisable::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "animator", animator);
}

void AnimatorPlugin_KeepStateOnDisable::Awake() {
    isValid = animator.Get() != nullptr;
    if (isValid) Setup();
}

void AnimatorPlugin_KeepStateOnDisable::Setup() {
    if (engine::Animator* a = animator.Get()) a->SetKeepAnimatorStateOnDisable(true);
}

void FXQ_RotateShapeParticle::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "m_StartRotation", m_StartRotation);
    engine::Visit(v, "m_RotationOvertime", m_RotationOvertime);
}

void FXQ_RotateShapeParticle::Start() {
    GetTransform().SetLocalEulerAngles(m_StartRotation);
}

void FXQ_RotateShapeParticle::Update() {
    engine::Transform& t = GetTransform();
    // Scaling by the frame time keeps the turn independent of the frame rate: 90 on one axis over
    // a 0.02 second frame adds 1.8 degrees.
    t.SetLocalEulerAngles(t.GetLocalEulerAngles() + m_RotationOvertime * engine::Time::DeltaTime());
}

}  // namespace game
