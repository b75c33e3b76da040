/*
 * Swaps a pumpkin for a carriage and back, with delayed steps driving the carriage's stay.
 * TransformToCarriage binds to OnSummonTimeOut, starts the stay and hides the pumpkin; Vanish ends
 * the stay and raises the event that shows the pumpkin again. In between, Move runs the three legs
 * of a ride and Arrive ends it. isMoving and isStopPending settle the case where the stay runs out
 * in mid-ride, and the shared base holds the tap binding, readiness and lock.
 */
#include "fixed-objects/MagicPumpkin.h"

#include <array>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "fixed-objects/DeviceParts.h"
#include "fixed-objects/FixedSteps.h"
#include "spots/SitSpot.h"

namespace game {

namespace {

// A ride: three legs, each a linear move of the carriage's local x while the animator drives
// forward or backward, the next leg starting 0.1 s after the move ends.
struct RideLeg {
    bool forward;
    float moveX;
    float seconds;
};
// The moves add up to zero (-1000 + 2000 - 1000), which brings the carriage back to its starting
// x; changed values must keep that sum. Forward goes with negative x.
constexpr std::array<RideLeg, 3> kRide{{{true, -1000, 2}, {false, 2000, 4}, {true, -1000, 2}}};
// Used before the first leg and after each one: 0.1 + 2.1 + 4.1 + 2.1 gives a ride of 8.4 s.
constexpr float kLegGap = 0.1f;
constexpr float kDoorDelay = 1.0f;
constexpr float kPendingStopDelay = 1.0f;
// Together with kVanishDelay this makes the 0.9 s from the end of a stay to the carriage's
// disappearance.
constexpr float kStopEffectDelay = 0.5f;
constexpr float kVanishDelay = 0.4f;

}  // namespace

// ---- what both share ----

bool MagicTapMachine::WakeReady() {
    isReady = ReadyOrLogged(*this, MissingReferences());
    if (isReady) isLocked = starterLockState;
    return isReady;
}

// Binds the virtual HandleClick, so the pumpkin and the carriage share this code and each gets its
// own action.
void MagicTapMachine::EnableHook() {
    engine::TouchItem* item = uiItem.Get();
    if (isReady && item) item->OnClick.Add(this, &MagicTapMachine::HandleClick);
}

void MagicTapMachine::DisableHook() {
    engine::TouchItem* item = uiItem.Get();
    if (isReady && item) item->OnClick.Remove(this, &MagicTapMachine::HandleClick);
}

void MagicTapMachine::Lock() {
    (isReady ? isLocked : starterLockState) = true;
}

void MagicTapMachine::Unlock() {
    (isReady ? isLocked : starterLockState) = false;
}

// ---- the pumpkin ----

std::vector<std::string_view> MagicPumpkin::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (!magicCarriage) missing.emplace_back("magicCarriage");
    return missing;
}

void MagicPumpkin::AwakeHook() {
    if (!WakeReady()) return;
    // The carriage wakes once, so that it is ready (and starts hidden) before it is first sent.
    engine::SceneObject& carriage = magicCarriage->GetSceneObject();
    carriage.SetActive(true);
    // It must end hidden: StartSummon refuses a carriage that is already active.
    carriage.SetActive(false);
}

void MagicPumpkin::HandleClick() {
    TransformToCarriage();
}

void MagicPumpkin::TransformToCarriage() {
    // A hidden pumpkin has its carriage out already; the ActiveSelf test keeps a direct call from
    // binding the handler a second time.
    if (!IsReady() || IsLocked() || !GetSceneObject().ActiveSelf()) return;
    MagicCarriage* carriage = magicCarriage.Get();
    if (!carriage) return;
    // Bound here and not in EnableHook, because the pumpkin is hidden when the event comes.
    // HandleSummonTimeOut removes the binding, so it lasts for one stay.
    carriage->OnSummonTimeOut.Add(this, &MagicPumpkin::HandleSummonTimeOut);
    carriage->StartSummon(transformDuration);
    GetSceneObject().SetActive(false);
}

void MagicPumpkin::HandleSummonTimeOut(MagicCarriage& carriage) {
    carriage.OnSummonTimeOut.Remove(this, &MagicPumpkin::HandleSummonTimeOut);
    GetSceneObject().SetActive(true);
}

void MagicPumpkin::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "magicCarriage", magicCarriage);
    engine::Visit(v, "transformDuration", transformDuration);
    engine::Visit(v, "starterLockState", starterLockState);
}

// ---- the carriage ----

std::vector<std::string_view> MagicCarriage::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!uiItem) missing.emplace_back("uiItem");
    if (!door) missing.emplace_back("door");
    if (!sitSpot) missing.emplace_back("sitSpot");
    if (!dropObjectPoint) missing.emplace_back("dropObjectPoint");
    if (!summonEffectPoint) missing.emplace_back("summonEffectPoint");
    return missing;
}

void MagicCarriage::AwakeHook() {
    // The animator keeps its state while the carriage is hidden between stays.
    if (WakeReady()) animator->SetKeepAnimatorStateOnDisable(true);
}

void MagicCarriage::HandleClick() {
    Move();
}

void MagicCarriage::StartSummon(float duration) {
    if (!IsReady() || GetSceneObject().ActiveSelf()) return;
    // The object is shown first, so that the animator and effects below run on an active carriage.
    GetSceneObject().SetActive(true);
    animator->Play("summon_start");
    PlayShotEffect(startSummonShotEffect.Get(), summonEffectPoint->GetTransform().GetPosition());
    PlayShotSound(startSummonShotSound);
    // The number is captured by the timer below. If stay 1 ends early and stay 2 begins, the old
    // timer finds 2 instead of 1 and does nothing.
    const int stay = ++stayNumber;
    // The stay's timer starts inside this step, so a duration of 30 runs out 31 s after the
    // summon.
    DelayedStepWith(*this, kDoorDelay, [duration, stay](MagicCarriage& c) {
        if (Door_Swing* d = c.door.Get()) {
            d->Unlock();
            d->SetDoorState(true, true);
        }
        // A stay ended early (by a tutorial) and followed by another keeps its timer from
        // cutting the new stay short.
        DelayedStepWith(c, duration, [stay](MagicCarriage& m) {
            if (m.stayNumber == stay) m.StopSummon();
        });
    });
}

void MagicCarriage::Move() {
    if (!IsReady() || IsLocked() || isMoving || !GetSceneObject().ActiveSelf()) return;
    // Set before the first gap, so a second tap is refused and a stay running out is deferred even
    // before the carriage has moved.
    isMoving = true;
    // Closing the door locks the seat, so the riders stay and nobody boards during the ride.
    door->Unlock();
    door->SetDoorState(false, true);
    door->Lock();
    DelayedStepWith(*this, kLegGap, [](MagicCarriage& c) { c.Leg(0); });
}

// Starts one move and schedules the next leg, or Arrive after the last. The loop effect and sound
// start with leg 0 and run through the gaps until Arrive stops them.
void MagicCarriage::Leg(int leg) {
    const RideLeg& l = kRide[static_cast<size_t>(leg)];
    if (engine::Animator* a = animator.Get()) {
        a->SetBool("isForward", l.forward);
        a->SetBool("isBackward", !l.forward);
    }
    if (leg == 0) {
        PlayEffect(movingLoopEffect.Get(), true);
        PlaySound(movingLoopSound, true);
    }
    // The move is relative to where the last leg ended. The next step waits 0.1 s longer than the
    // move, so two moves do not overlap and spoil the return to the starting x.
    engine::Tweens::MoveLocalX(GetTransform(), l.moveX, l.seconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
    if (leg + 1 < static_cast<int>(kRide.size())) {
        DelayedStepWith(*this, l.seconds + kLegGap, [leg](MagicCarriage& c) { c.Leg(leg + 1); });
    } else {
        DelayedStep(*this, l.seconds + kLegGap, &MagicCarriage::Arrive);
    }
}

void MagicCarriage::Arrive() {
    // The stop comes a second later, when isMoving, cleared at the end of this method, no longer
    // defers it. If another ride has begun by then, StopSummon marks itself pending again and
    // waits for that arrival.
    if (isStopPending) DelayedStep(*this, kPendingStopDelay, &MagicCarriage::StopSummon);
    if (Door_Swing* d = door.Get()) {
        d->Unlock();
        d->SetDoorState(true, true);
    }
    if (engine::Animator* a = animator.Get()) {
        a->SetBool("isForward", false);
        a->SetBool("isBackward", false);
    }
    StopEffect(movingLoopEffect.Get(), false);
    StopSound();
    isMoving = false;
}

// Calls on a hidden carriage are ignored. Otherwise riders leave before the door closes.
void MagicCarriage::StopSummon() {
    if (!IsReady() || !GetSceneObject().ActiveSelf()) return;
    if (isMoving) {
        isStopPending = true;
        return;
    }
    isStopPending = false;
    const float dropY = dropObjectPoint->GetTransform().GetPosition().y;
    // The pointer is taken before the removal, since it is still needed for the drop once the seat
    // has let the rider go.
    if (Human* human = sitSpot->ChildHuman()) {
        sitSpot->RemoveChildHuman(true);
        human->Drop(dropY, true);
    }
    if (Animal* animal = sitSpot->ChildAnimal()) {
        sitSpot->RemoveChildAnimal(true);
        animal->Drop(dropY, true);
    }
    door->Unlock();
    door->SetDoorState(false, true);
    // Blocks taps while the carriage closes, so no ride can be started by a tap in the last 0.9 s;
    // Vanish turns them back on.
    uiItem->SetEnabled(false);
    animator->Play("summon_end");
    DelayedStepWith(*this, kStopEffectDelay, [](MagicCarriage& c) {
        if (engine::SceneObject* point = c.summonEffectPoint.Get())
            c.PlayShotEffect(c.stopSummonShotEffect.Get(), point->GetTransform().GetPosition());
        c.PlayShotSound(c.stopSummonShotSound);
        DelayedStep(c, kVanishDelay, &MagicCarriage::Vanish);
    });
}

// The carriage is hidden before the event is raised, so a listener may start a new stay at once;
// StartSummon would refuse an active carriage. The tap area is enabled again for that next stay.
void MagicCarriage::Vanish() {
    if (engine::TouchItem* item = uiItem.Get()) item->SetEnabled(true);
    GetSceneObject().SetActive(false);
    OnSummonTimeOut.Raise(*this);
}

// stayNumber, isMoving and isStopPending are not passed on, so a visitor learns nothing of a stay
// in progress.
void MagicCarriage::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "door", door);
    engine::Visit(v, "sitSpot", sitSpot);
    engine::Visit(v, "dropObjectPoint", dropObjectPoint);
    engine::Visit(v, "summonEffectPoint", summonEffectPoint);
    engine::Visit(v, "startSummonShotEffect", startSummonShotEffect);
    engine::VisitAsset(v, "startSummonShotSound", startSummonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "stopSummonShotEffect", stopSummonShotEffect);
    engine::VisitAsset(v, "stopSummonShotSound", stopSummonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "movingLoopEffect", movingLoopEffect);
    engine::VisitAsset(v, "movingLoopSound", movingLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "starterLockState", starterLockState);
}

}  // namespace game
