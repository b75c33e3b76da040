/*
 * Supplies the steps that a key-opened door is built from: checking the key, closing and locking,
 * feedback, opening and reporting. Nothing here puts them in sequence; the derived class does, as
 * LockDoor does by resetting in AwakeHook and running the rest from UnlockDoor.
 */
#include "fixed-objects/KeyDoor.h"

#include "engine/render/ParticleEffect.h"
#include "environment/Door.h"
#include "items/Item.h"

namespace game {

bool KeyDoor::VerifyKey(const Item* item) const {
    return IsKindOf(item, keyData);
}

void KeyDoor::ResetDoor() {
    if (Door* d = door.Get()) {
        // OpenDoor undoes these two steps in the opposite order: it unlocks first, then opens.
        d->SetDoorState(false, false);
        d->Lock();
    }
}

void KeyDoor::PlayUnlockSuccess() {
    PlayEffect(unlockSuccessEffect.Get(), false);
    PlayShotSound(unlockSuccessShotSound);
}

void KeyDoor::PlayUnlockFail() {
    PlayEffect(unlockFailEffect.Get(), false);
    PlayShotSound(unlockFailShotSound);
}

void KeyDoor::OpenDoor(bool animate) {
    if (Door* d = door.Get()) {
        d->Unlock();
        d->SetDoorState(true, animate);
    }
}

void KeyDoor::ReportSolve(std::string_view type) {
    report.Send(*this, analyticsEvent, analyticsEventName, type);
}

// Does not visit the base class's fields, so a derived VisitFields has to call
// FixedObject::VisitFields itself.
void KeyDoor::VisitKeyFields(engine::FieldVisitor& v) {
    engine::Visit(v, "door", door);
    engine::Visit(v, "unlockSuccessEffect", unlockSuccessEffect);
    engine::Visit(v, "unlockFailEffect", unlockFailEffect);
    engine::VisitAsset(v, "unlockSuccessShotSound", unlockSuccessShotSound, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "unlockFailShotSound", unlockFailShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "keyData", keyData);
    engine::Visit(v, "analyticsEvent", analyticsEvent);
    engine::Visit(v, "analyticsEventName", analyticsEventName);
}

}  // namespace game
