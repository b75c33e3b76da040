#include "environment/LockZone.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "environment/CropSpot.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/Mannequin.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepPlantSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"

namespace game {

namespace {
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

ModeTargets LockZone::Targets() const {
    return {lockIdleSpots, lockHangSpots, lockKeepSpots,   lockKeepBookSpots, lockKeepPlantSpots, lockClingSpots,
            lockSitSpots,  lockSleepSpots, childWaterAreas, lockCropSpots,     lockHangers,        lockMannequins};
}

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
    SwitchModeTargets(Targets(), ControlSpotMode::Lock);
}

void LockZone::UnlockZone() {
    isLocked = false;
    ShowAll(uiItems, false);
    engine::Transform& t = GetTransform();
    PlayShotEffect(unlockShotEffect.Get(), &t, t.GetPosition() + engine::Vector3{0, 0, -1});
    PlayShotSound(unlockShotSound);
    engine::Tweens::DelayedCall(kReleaseDelay,
                                [self = engine::Ref<LockZone>(this)] {
                                    if (LockZone* zone = self.Get()) zone->ReleaseTargets();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

void LockZone::ReleaseTargets() {
    ShowAll(lockObjects, false);
    SwitchModeTargets(Targets(), ControlSpotMode::Normal);
}

void LockZone::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItems", uiItems);
    engine::Visit(v, "lockObjects", lockObjects);
    engine::Visit(v, "lockIdleSpots", lockIdleSpots);
    engine::Visit(v, "lockHangSpots", lockHangSpots);
    engine::Visit(v, "lockKeepSpots", lockKeepSpots);
    engine::Visit(v, "lockKeepBookSpots", lockKeepBookSpots);
    engine::Visit(v, "lockKeepPlantSpots", lockKeepPlantSpots);
    engine::Visit(v, "lockClingSpots", lockClingSpots);
    engine::Visit(v, "lockSitSpots", lockSitSpots);
    engine::Visit(v, "lockSleepSpots", lockSleepSpots);
    engine::Visit(v, "childWaterAreas", childWaterAreas);
    engine::Visit(v, "lockCropSpots", lockCropSpots);
    engine::Visit(v, "lockHangers", lockHangers);
    engine::Visit(v, "lockMannequins", lockMannequins);
    engine::Visit(v, "unlockShotEffect", unlockShotEffect);
    engine::VisitAsset(v, "unlockShotSound", unlockShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
