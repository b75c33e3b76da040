/*
 * Holds what the door types have in common: switching the child set, the lock and motion feedback,
 * and the state event. A door type changes its own state, calls Open or Close on its child set and
 * then raises the event, so listeners find the child set already switched.
 */
#include "environment/Door.h"

#include "engine/render/ParticleEffect.h"
#include "environment/Drawer.h"

namespace game {

void DoorChildSet::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "childDoors", childDoors);
    engine::Visit(v, "childDrawers", childDrawers);
    targets.VisitFields(v, ModeTargets::kChildFieldNames);
}

void DoorChildSet::Open() const {
    targets.SwitchModes(ControlSpotMode::Normal);
}

void DoorChildSet::Close(bool locks) const {
    for (const auto& r : childDoors) {
        // A child that accepts this closes its own child set in turn, so nested doors shut down
        // the chain. This also happens when locks is false.
        if (Door* d = r.Get()) d->SetDoorState(false, false);
    }
    for (const auto& r : childDrawers) {
        if (Drawer* d = r.Get()) d->SetDrawerState(false, false);
    }
    // Comes after the children, whose own closing may switch modes too: an entry listed by both
    // this door and a child door ends in the mode chosen here.
    targets.SwitchModes(locks ? ControlSpotMode::Lock : ControlSpotMode::Normal);
}

void Door::RaiseSetDoorState(bool isOn, bool animate) {
    if (OnSetDoorState.HasListeners()) OnSetDoorState.Raise(isOn, animate);
}

bool Door::RefuseWhileLocked(bool animate, bool closed) {
    return LockableProp::RefuseWhileLocked(animate, closed, doorLockEffect.Get(), doorLockShotSound);
}

void Door::PlayStateFeedback(bool isOn, bool animate) {
    isOn ? PlayFeedback(animate, doorOpenEffect.Get(), doorOpenShotSound)
         : PlayFeedback(animate, doorCloseEffect.Get(), doorCloseShotSound);
}

void Door::VisitEffectFields(engine::FieldVisitor& v) {
    engine::Visit(v, "doorOpenEffect", doorOpenEffect);
    engine::VisitAsset(v, "doorOpenShotSound", doorOpenShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "doorCloseEffect", doorCloseEffect);
    engine::VisitAsset(v, "doorCloseShotSound", doorCloseShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "doorLockEffect", doorLockEffect);
    engine::VisitAsset(v, "doorLockShotSound", doorLockShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
