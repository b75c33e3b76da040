/*
 * Keeps two doors in step with the groups of hang spots beside them. A change at a spot leads to
 * Refresh, which compares whether the group is solved with whether the door is open, then opens or
 * closes it. Both doors share this code through Chamber, a bundle of one door's fields built
 * afresh by Outside and Inside. An animated change goes through HoldSpots, which locks the spots
 * and sets the door's animating flag; a refresh arriving meanwhile is put off until the flag
 * clears.
 */
#include "fixed-objects/TreasureCave.h"

#include <algorithm>

#include "engine/render/ParticleEffect.h"
#include "environment/Door.h"
#include "fixed-objects/FixedSteps.h"
#include "spots/HangSpot.h"

namespace game {

namespace {

// How often a refresh that came during a door's sequence is tried again.
constexpr float kRetrySeconds = 0.1f;

// The list's name when it is empty, "<list> entry" when an entry is empty, else nothing.
void CheckList(const std::vector<engine::Ref<HangSpot>>& spots, std::string_view empty, std::string_view hole,
               std::vector<std::string_view>& missing) {
    // An empty list has to be caught here, because IsSolved finds a group with no spots solved and
    // would open the door.
    if (spots.empty())
        missing.push_back(empty);
    else if (std::any_of(spots.begin(), spots.end(), [](const engine::Ref<HangSpot>& s) { return !s; }))
        missing.push_back(hole);
}

}  // namespace

std::vector<std::string_view> TreasureCave::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!outsideDoor) missing.emplace_back("outsideDoor");
    if (!insideDoor) missing.emplace_back("insideDoor");
    CheckList(outsideHangSpot, "outsideHangSpot", "outsideHangSpot entry", missing);
    CheckList(insideHangSpot, "insideHangSpot", "insideHangSpot entry", missing);
    return missing;
}

void TreasureCave::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    // Done before the handlers are attached, so the doors take their first state from the
    // refreshes without animation and not from spot events.
    ResetCave();
    for (const engine::Ref<HangSpot>& spot : outsideHangSpot) {
        Listen(spot.Get(), &HangSpot::OnAddChildItem, this, &TreasureCave::HandleOutsideSpotChange);
        Listen(spot.Get(), &HangSpot::OnRemoveChildItem, this, &TreasureCave::HandleOutsideSpotChange);
    }
    for (const engine::Ref<HangSpot>& spot : insideHangSpot) {
        Listen(spot.Get(), &HangSpot::OnAddChildItem, this, &TreasureCave::HandleInsideSpotChange);
        Listen(spot.Get(), &HangSpot::OnRemoveChildItem, this, &TreasureCave::HandleInsideSpotChange);
    }
}

void TreasureCave::ResetCave() {
    if (!isReady) return;
    for (Door* door : {outsideDoor.Get(), insideDoor.Get()}) {
        door->Unlock();
        door->SetDoorState(false, false);
        door->Lock();
    }
    // The outside door goes first. Its unsolved group closes the inside door, so in the reverse
    // order an inside door just opened by its own full spots would be shut again.
    RefreshOutsideDoor(false);
    RefreshInsideDoor(false);
}

// The item and the flag of the event are ignored: the refresh looks at the whole group and always
// animates.
void TreasureCave::HandleOutsideSpotChange(Item&, bool) {
    RefreshOutsideDoor(true);
}

void TreasureCave::HandleInsideSpotChange(Item&, bool) {
    RefreshInsideDoor(true);
}

void TreasureCave::RefreshOutsideDoor(bool animate) {
    Refresh(Outside(), animate, true);
}

void TreasureCave::RefreshInsideDoor(bool animate) {
    Refresh(Inside(), animate, false);
}

// The spots, sound, flag and report are references into the cave, so a Chamber passed by value
// still writes to the cave's own flag. It must not outlive the cave.
TreasureCave::Chamber TreasureCave::Outside() {
    return {outsideDoor.Get(),       outsideHangSpot,
            unlockOutsideDoorEffect.Get(), unlockOutsideDoorShotSound,
            animateOutsideDoorDelay,  animateOutsideDoorDuration,
            isOutsideDoorAnimating,   outsideDoorReport,
            "TreasureCave_OutsideDoor", true};
}

TreasureCave::Chamber TreasureCave::Inside() {
    return {insideDoor.Get(),       insideHangSpot,
            unlockInsideDoorEffect.Get(), unlockInsideDoorShotSound,
            animateInsideDoorDelay,  animateInsideDoorDuration,
            isInsideDoorAnimating,   insideDoorReport,
            "TreasureCave_InsideDoor", false};
}

void TreasureCave::Refresh(Chamber c, bool animate, bool closesInside) {
    if (!isReady || !c.door) return;
    // During the delay before opening, the door still reads as closed, so without this test a
    // second refresh would play the solve again. The retry judges the spots as they are by then.
    if (c.isAnimating) {
        const bool outside = c.outside;
        DelayedStepWith(*this, kRetrySeconds, [outside, animate](TreasureCave& cave) {
            outside ? cave.RefreshOutsideDoor(animate) : cave.RefreshInsideDoor(animate);
        });
        return;
    }
    const bool isOn = c.door->IsOn();
    if (IsSolved(c.spots)) {
        if (isOn) return;
        if (animate) {
            // The hold covers both phases: with the defaults the spots are locked for 2 s, and the
            // door starts to open after 1 s.
            HoldSpots(c, c.delay + c.duration);
            PlayEffect(c.effect, false);
            PlayShotSound(c.sound);
            // Only the side is captured and the Chamber is rebuilt when the step runs, since its
            // references would dangle if the cave were gone.
            const bool outside = c.outside;
            DelayedStepWith(*this, c.delay, [outside](TreasureCave& cave) {
                if (Door* door = cave.ChamberOf(outside).door) {
                    door->Unlock();
                    door->SetDoorState(true, true);
                }
            });
        } else {
            c.door->Unlock();
            c.door->SetDoorState(true, false);
        }
        // Reached only when a solved group finds its door closed, and sent at once, without
        // waiting for an animated opening.
        c.report.Send(*this, analyticsEvent, analyticsEventName, c.type);
        return;
    }
    if (isOn) CloseDoor(c, animate);
    // CloseDoor leaves the door unlocked, so the lock follows it here. A door that was already
    // closed but unlocked is locked as well.
    if (!c.door->IsLocked()) c.door->Lock();
    // The inside door is closed directly, not through its refresh, which would leave it open while
    // its own spots are full. It then stays closed until an inside refresh finds the group solved.
    if (closesInside) {
        const Chamber inside = Inside();
        // Left unlocked: the inside door's own refresh locks it when it next finds its group
        // unsolved.
        if (inside.door && inside.door->IsOn()) CloseDoor(inside, animate);
    }
}

void TreasureCave::CloseDoor(Chamber c, bool animate) {
    if (animate) HoldSpots(c, c.duration);
    // Unlock comes before SetDoorState at each place where the cave moves a door.
    c.door->Unlock();
    c.door->SetDoorState(false, animate);
}

void TreasureCave::HoldSpots(Chamber c, float seconds) {
    c.isAnimating = true;
    SwitchSpots(c.spots, true);
    const bool outside = c.outside;
    DelayedStepWith(*this, seconds, [outside](TreasureCave& cave) {
        const Chamber done = cave.ChamberOf(outside);
        SwitchSpots(done.spots, false);
        done.isAnimating = false;
    });
}

// Each spot needs at least one item: counts of 1, 0 and 2 leave the group unsolved. A reference
// that no longer resolves is passed over, so it cannot keep the door shut.
bool TreasureCave::IsSolved(const std::vector<engine::Ref<HangSpot>>& spots) {
    return std::all_of(spots.begin(), spots.end(), [](const engine::Ref<HangSpot>& r) {
        const HangSpot* spot = r.Get();
        return !spot || !spot->ChildItems().empty();
    });
}

void TreasureCave::SwitchSpots(const std::vector<engine::Ref<HangSpot>>& spots, bool locked) {
    for (const engine::Ref<HangSpot>& r : spots)
        if (HangSpot* spot = r.Get()) spot->SwitchControlSpotMode(locked ? ControlSpotMode::Lock : ControlSpotMode::Normal);
}

void TreasureCave::VisitFields(engine::FieldVisitor& v) {
    SpotListener::VisitFields(v);
    engine::Visit(v, "outsideDoor", outsideDoor);
    engine::Visit(v, "insideDoor", insideDoor);
    engine::Visit(v, "outsideHangSpot", outsideHangSpot);
    engine::Visit(v, "insideHangSpot", insideHangSpot);
    engine::Visit(v, "unlockOutsideDoorEffect", unlockOutsideDoorEffect);
    engine::Visit(v, "unlockInsideDoorEffect", unlockInsideDoorEffect);
    engine::VisitAsset(v, "unlockOutsideDoorShotSound", unlockOutsideDoorShotSound, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "unlockInsideDoorShotSound", unlockInsideDoorShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "animateOutsideDoorDelay", animateOutsideDoorDelay);
    engine::Visit(v, "animateOutsideDoorDuration", animateOutsideDoorDuration);
    engine::Visit(v, "animateInsideDoorDelay", animateInsideDoorDelay);
    engine::Visit(v, "animateInsideDoorDuration", animateInsideDoorDuration);
    engine::Visit(v, "analyticsEvent", analyticsEvent);
    engine::Visit(v, "analyticsEventName", analyticsEventName);
}

}  // namespace game
