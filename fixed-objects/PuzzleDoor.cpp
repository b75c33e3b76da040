/*
 * Ties a door to what hangs on its hook. Both hook events, an item placed and an item removed,
 * lead to CheckKey, which reads the hook again and either opens or closes the door. With animation
 * the opening runs as a chain of two delayed steps, DelayedSetDoor and then DelayedHideObject;
 * without it both happen at once. Each check first kills the steps still pending, so an older
 * result cannot act after a newer one.
 */
#include "fixed-objects/PuzzleDoor.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "environment/Door.h"
#include "fixed-objects/FixedSteps.h"
#include "items/Item.h"
#include "spots/HangSpot.h"

namespace game {

namespace {

constexpr std::string_view kDelayedSetDoor = "_delayed-set-door";
constexpr std::string_view kDelayedHideObject = "_delayed-hide-object";

}  // namespace

std::vector<std::string_view> PuzzleDoor::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!hangSpot) missing.emplace_back("hangSpot");
    if (!door) missing.emplace_back("door");
    return missing;
}

void PuzzleDoor::AwakeHook() {
    isReady = MissingReferences().empty();
    // Left unready, the door gets no listeners and CheckKey returns at once.
    if (!isReady) return;
    ResetDoor();
    Listen(hangSpot.Get(), &HangSpot::OnRemoveChildItem, this, &PuzzleDoor::HandleRemoveChildItem);
    Listen(hangSpot.Get(), &HangSpot::OnOrganizeChildItemComplete, this,
           &PuzzleDoor::HandleOrganizeChildItemComplete);
}

void PuzzleDoor::HandleRemoveChildItem(Item&, bool animate) {
    CheckKey(animate);
}

void PuzzleDoor::HandleOrganizeChildItemComplete(Item&, bool animate) {
    CheckKey(animate);
}

const Item* PuzzleDoor::FirstHungItem() const {
    const HangSpot* spot = hangSpot.Get();
    if (!spot || spot->ChildItems().empty()) return nullptr;
    return spot->ChildItems().front().Get();
}

bool PuzzleDoor::HoldsKey() const {
    return VerifyKey(FirstHungItem());
}

void PuzzleDoor::CheckKey(bool animate) {
    if (!isReady) return;
    KillPendingSteps();
    Door* d = door.Get();
    if (!d) return;
    if (HoldsKey()) {
        // Only a closed, locked door goes on, so a repeated event does not replay the success
        // effect once the door is open.
        if (d->IsOn() || !d->IsLocked()) return;
        if (animate) {
            PlayUnlockSuccess();
            // With the default delays the door opens at 0.5 s and the front object goes at 1.5 s.
            DelayedStep(*this, openDoorDelay, &PuzzleDoor::DelayedSetDoor, kDelayedSetDoor);
        } else {
            OpenDoor(false);
            ShowHideObject(false);
        }
        ReportSolve("PuzzleDoor");
        return;
    }
    if (FirstHungItem() && animate) PlayUnlockFail();
    if (d->IsOn()) {
        // The lock is lifted for the closing move and set again below, where a door that was
        // closed but unlocked is locked too.
        d->Unlock();
        d->SetDoorState(false, animate);
        ShowHideObject(true);
    }
    if (!d->IsLocked()) d->Lock();
}

void PuzzleDoor::DelayedSetDoor() {
    // Taking the key off kills this call; were it to run late, it finds no key and does nothing.
    if (!HoldsKey()) return;
    OpenDoor(true);
    DelayedStep(*this, hideObjectDelay, &PuzzleDoor::DelayedHideObject, kDelayedHideObject);
}

void PuzzleDoor::DelayedHideObject() {
    ShowHideObject(false);
}

void PuzzleDoor::ShowHideObject(bool shown) {
    if (engine::SceneObject* o = hideObject.Get()) o->SetActive(shown);
}

void PuzzleDoor::KillPendingSteps() {
    // The ids join the instance id with the step's name, so other doors' steps keep running.
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), kDelayedSetDoor));
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), kDelayedHideObject));
}

void PuzzleDoor::KillTweens() {
    KeyDoor::KillTweens();
    KillPendingSteps();
}

void PuzzleDoor::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "hangSpot", hangSpot);
    engine::Visit(v, "hideObject", hideObject);
    engine::Visit(v, "openDoorDelay", openDoorDelay);
    engine::Visit(v, "hideObjectDelay", hideObjectDelay);
    VisitKeyFields(v);
}

}  // namespace game
