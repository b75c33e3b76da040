/*
 * Locks everything the zone covers as it wakes, then undoes that in two steps at the first enable:
 * the padlocks go at once, while the barriers and target modes wait for a delayed call. Two flags
 * steer it: isReady lets an enable act only after waking, and isLocked, cleared by the unlock,
 * keeps later enables from replaying the show.
 */
#include "environment/LockZone.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"

namespace game {

namespace {
// The two overloads let ShowAll take lists of scene objects and of components alike; a component
// stands for the object it sits on.
engine::SceneObject& ObjectOf(engine::SceneObject& o) {
    return o;
}
engine::SceneObject& ObjectOf(engine::Component& c) {
    return c.GetSceneObject();
}
// Shows or hides the objects of a list's entries, skipping empty ones.
template <class T>
void ShowAll(const std::vector<engine::Ref<T>>& list, bool show) {
    for (const engine::Ref<T>& entry : list)
        if (T* o = entry.Get()) ObjectOf(*o).SetActive(show);
}
}  // namespace

void LockZone::AwakeHook() {
    // The zone needs no reference: every list may be empty.
    isReady = true;
    LockTargets();
}

void LockZone::EnableHook() {
    if (isReady && isLocked) UnlockZone();
}

void LockZone::LockTargets() {
    isLocked = true;
    ShowAll(uiItems, true);
    ShowAll(lockObjects, true);
    targets.SwitchModes(ControlSpotMode::Lock);
}

void LockZone::UnlockZone() {
    // Cleared before the show ends, so disabling and enabling the zone within the 2 s does not
    // start a second one.
    isLocked = false;
    ShowAll(uiItems, false);
    engine::Transform& t = GetTransform();
    PlayShotEffect(unlockShotEffect.Get(), &t, t.GetPosition() + engine::Vector3{0, 0, -1});
    PlayShotSound(unlockShotSound);
    // The call may fire after the zone is gone, so it holds a Ref and looks the zone up again
    // instead of capturing this.
    engine::Tweens::DelayedCall(kReleaseDelay,
                                [self = engine::Ref<LockZone>(this)] {
                                    if (LockZone* zone = self.Get()) zone->ReleaseTargets();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

void LockZone::ReleaseTargets() {
    ShowAll(lockObjects, false);
    targets.SwitchModes(ControlSpotMode::Normal);
}

void LockZone::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItems", uiItems);
    engine::Visit(v, "lockObjects", lockObjects);
    targets.VisitFields(v, ModeTargets::kLockFieldNames);
    engine::Visit(v, "unlockShotEffect", unlockShotEffect);
    engine::VisitAsset(v, "unlockShotSound", unlockShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
