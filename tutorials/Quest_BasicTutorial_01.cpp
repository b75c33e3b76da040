/*
 * Runs a tutorial as one coroutine that resumes from the saved Progress. At 0 to 2 the player
 * finds three secret spots with the magnifying glass, at 3 turns to the pumpkin until the carriage
 * appears, at 4 sees the closing effect, and from 5 the quest completes. Discovery handlers only
 * raise Progress; the routine's loops poll it and move on. Completing hands the tutors and the
 * reward over to the area and raises UpdateQuest, on which the quest's own object is removed.
 */
#include "tutorials/Quest_BasicTutorial_01.h"

#include <string>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "environment/RewardSpot.h"
#include "environment/SecretSpot.h"
#include "fixed-objects/MagicPumpkin.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "spots/ControlSpot.h"
#include "spots/IdleSpot.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

namespace {

// Takes null, so optional objects can be passed without a check.
void SetShown(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Switches the component's whole object on or off, not just the component.
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
    if (C* component = c.Get()) component->GetSceneObject().SetActive(shown);
}

engine::Vector2 XY(const engine::Transform& t) {
    const engine::Vector3 p = t.GetPosition();
    return {p.x, p.y};
}

}  // namespace

void Quest_BasicTutorial_01::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "tutorHuman", tutorHuman);
    engine::Visit(v, "tutorAnimal", tutorAnimal);
    engine::Visit(v, "tutorMagnifyingGlass", tutorMagnifyingGlass);
    engine::Visit(v, "tutorMagnifyingGlassHint", tutorMagnifyingGlassHint);
    engine::Visit(v, "tutorStickerSecretSpot", tutorStickerSecretSpot);
    engine::Visit(v, "tutorHorseSecretSpot", tutorHorseSecretSpot);
    engine::Visit(v, "tutorPumpkinSecretSpot", tutorPumpkinSecretSpot);
    engine::Visit(v, "tutorRewardSpot", tutorRewardSpot);
    engine::Visit(v, "magicPumpkin", magicPumpkin);
    engine::Visit(v, "magicCarriage", magicCarriage);
    engine::Visit(v, "oldTreeIdleSpot", oldTreeIdleSpot);
    engine::Visit(v, "forestRewardSpot", forestRewardSpot);
    engine::Visit(v, "questCompleteEffect", questCompleteEffect);
    engine::VisitAsset(v, "questCompleteShotSound", questCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "surpriseShotEffect", surpriseShotEffect);
    engine::VisitAsset(v, "surpriseShotSound", surpriseShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "targetAreaSection", targetAreaSection);
}

// --- creation and stop ---------------------------------------------------------------------

void Quest_BasicTutorial_01::InitQuest() {
    // Runs at Awake, before it is known whether the quest may start, so nothing of it shows while
    // a required quest is open or the area is locked.
    ShowPointer(false);
    ShowRing(false);
    SetShown(tutorHuman, false);
    SetShown(tutorAnimal, false);
    SetShown(tutorMagnifyingGlass, false);
    ShowHint(false);
    SetShown(tutorStickerSecretSpot, false);
    SetShown(tutorHorseSecretSpot, false);
    SetShown(tutorPumpkinSecretSpot, false);
    SetShown(tutorRewardSpot, false);
}

// A stop can fall in the middle of a step, whose own clean-up then never runs. All three spots are
// therefore hidden and their handlers removed, whichever step was active; SecretSpotStep sets its
// own up again at the next start.
void Quest_BasicTutorial_01::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
    ShowHint(false);
    for (int step = 0; step < 3; step++) {
        if (SecretSpot* spot = StepSpot(step)) spot->GetSceneObject().SetActive(false);
        RegisterHandler(step, false);
    }
}

// --- the spots ------------------------------------------------------------------------------

void Quest_BasicTutorial_01::OnStickerDiscovery(SecretSpot& /*spot*/) {
    // Counts only while Progress is 0, so a repeated discovery cannot skip a step. The step's loop
    // notices the change at its next poll.
    RaiseProgress(0);
}

void Quest_BasicTutorial_01::OnHorseDiscovery(SecretSpot& /*spot*/) {
    RaiseProgress(1);
}

void Quest_BasicTutorial_01::OnPumpkinDiscovery(SecretSpot& /*spot*/) {
    RaiseProgress(2);
}

// Steps outside 0 to 2 have no spot, on which RegisterHandler relies to turn them away.
SecretSpot* Quest_BasicTutorial_01::StepSpot(int step) const {
    switch (step) {
        case 0:
            return tutorStickerSecretSpot.Get();
        case 1:
            return tutorHorseSecretSpot.Get();
        case 2:
            return tutorPumpkinSecretSpot.Get();
        default:
            return nullptr;
    }
}

void Quest_BasicTutorial_01::RegisterHandler(int step, bool add) {
    SecretSpot* spot = StepSpot(step);
    if (!spot) return;
    // The last branch can only mean step 2 here. Adding and removing go through the same choice,
    // so a handler is removed by the very pointer it was added with.
    void (Quest_BasicTutorial_01::*handler)(SecretSpot&) = step == 0   ? &Quest_BasicTutorial_01::OnStickerDiscovery
                                                           : step == 1 ? &Quest_BasicTutorial_01::OnHorseDiscovery
                                                                       : &Quest_BasicTutorial_01::OnPumpkinDiscovery;
    if (add)
        spot->OnDiscovery.Add(this, handler);
    else
        spot->OnDiscovery.Remove(this, handler);
}

void Quest_BasicTutorial_01::ShowHint(bool show) {
    SetShown(tutorMagnifyingGlassHint.Get(), show);
}

bool Quest_BasicTutorial_01::IsHintShown() const {
    const engine::SceneObject* hint = tutorMagnifyingGlassHint.Get();
    return hint && hint->ActiveSelf();
}

// --- the routine ----------------------------------------------------------------------------

bool Quest_BasicTutorial_01::CheckReferences() const {
    // Goes through the whole list instead of stopping at the first gap, so one run logs each
    // missing field. References that are not listed, such as the reward spots, the old tree and
    // the hint, are optional and checked where they are used.
    bool complete = true;
    auto require = [&](bool set, std::string_view field) {
        if (set) return;
        LogQuest("Init > " + std::string(field) + " is not set !!");
        complete = false;
    };
    require(tutorHuman.Get() != nullptr, "tutorHuman");
    require(tutorAnimal.Get() != nullptr, "tutorAnimal");
    require(tutorMagnifyingGlass.Get() != nullptr, "tutorMagnifyingGlass");
    require(tutorStickerSecretSpot.Get() != nullptr, "tutorStickerSecretSpot");
    require(tutorHorseSecretSpot.Get() != nullptr, "tutorHorseSecretSpot");
    require(tutorPumpkinSecretSpot.Get() != nullptr, "tutorPumpkinSecretSpot");
    require(magicPumpkin.Get() != nullptr, "magicPumpkin");
    require(magicCarriage.Get() != nullptr, "magicCarriage");
    return complete;
}

void Quest_BasicTutorial_01::SetUpOnce() {
    // Comes before the hand is moved, so that pointerZ is its resting depth.
    CacheScreenValues();
    engine::Transform* objects = DraggableParent();
    if (Human* human = tutorHuman.Get()) {
        human->GetSceneObject().SetActive(true);
        // Under the area's parent the human no longer hangs on the quest's object, which is
        // destroyed on completion.
        if (objects) human->GetTransform().SetParent(objects, true);
        human->EnableForceHideMind();
    }
    // The animal is prepared but not shown here; that waits until the horse spot has been found.
    if (Animal* animal = tutorAnimal.Get()) {
        if (objects) animal->GetTransform().SetParent(objects, true);
        animal->Init();
        animal->EnableForceHideMind();
    }
    SetShown(tutorMagnifyingGlass, true);
    // Stays locked until Complete sets it back to Normal.
    if (IdleSpot* tree = oldTreeIdleSpot.Get()) tree->SwitchControlSpotMode(ControlSpotMode::Lock);
    SetShown(forestRewardSpot, false);
}

// Each stage checks Progress for itself, so a restart goes through the common set-up and then
// skips what is done. A saved 2 places the camera, shows the animal and runs only the third spot;
// a saved 4 scrolls to the pumpkin, plays the effect and completes.
engine::Routine Quest_BasicTutorial_01::RunQuest() {
    if (Record().IsCompleted) co_return;
    if (!hasStarted) {
        Activate();
        // Without its tutors, spots or machines the quest cannot be played: it says which field
        // is missing and ends before it has locked anything.
        if (!CheckReferences()) co_return;
        SetUpOnce();
        // Set last, so a start that failed the reference check goes through it again next time.
        hasStarted = true;
    }
    ShowPointer(true);
    ShowRing(true);
    // Both locks now stay until Complete or a stop gives them back, apart from the short unlocking
    // for camera moves.
    ForceNormalUiMode();
    if (Record().Progress < 3) {
        ResetTouchScroll();
        PlaceCamera(targetAreaSection);
        if (Human* human = tutorHuman.Get()) {
            human->FixedMode();
            if (Item* glass = tutorMagnifyingGlass.Get()) human->AddItemToLeftHand(glass, false);
        }
        // Pumpkin and carriage are hidden and locked during the search; PumpkinStep brings the
        // pumpkin back.
        if (MagicPumpkin* pumpkin = magicPumpkin.Get()) {
            pumpkin->GetSceneObject().SetActive(false);
            pumpkin->Lock();
        }
        if (MagicCarriage* carriage = magicCarriage.Get()) {
            carriage->GetSceneObject().SetActive(false);
            carriage->Lock();
        }
        co_await engine::Seconds(1);
    }
    // The horse spot reveals the horse when it is found during the quest; a routine that starts
    // later shows it itself.
    if (Record().Progress >= 2) SetShown(tutorAnimal, true);
    // Each finished step raises Progress by one, which makes the next pass match; steps already
    // done are passed over.
    for (int step = 0; step < 3; step++)
        if (Record().Progress == step) co_await SecretSpotStep(step);
    // Still below 3 means a step ended without its spot, so the routine stops here instead of
    // going on to the pumpkin.
    if (Record().Progress < 3) co_return;
    // At 0.01 s per unit the 2.5 s cap is reached at 250 units; anything farther is covered
    // faster. Without a pumpkin the camera stays where it is.
    co_await ScrollCamera(
        [this] {
            const MagicPumpkin* pumpkin = magicPumpkin.Get();
            return pumpkin ? pumpkin->GetTransform().GetPosition().x : CameraX();
        },
        0.01f, 2.5f);
    if (Record().Progress == 3) co_await PumpkinStep();
    if (Record().Progress == 4) {
        PlayEffect(questCompleteEffect.Get(), false);
        PlayShotSound(questCompleteShotSound);
        co_await engine::Seconds(0.5f);
        // Raised after the wait, so a quest stopped during the effect plays it again at its next
        // start.
        RaiseProgress(4);
    }
    // A record that reached 5 but was never marked completed still finishes here.
    if (Record().Progress >= 5) Complete();
}

// The spot is shown and its handler added before the first poll, so a discovery during any wait of
// the loop is counted.
engine::Routine Quest_BasicTutorial_01::SecretSpotStep(int step) {
    SecretSpot* spot = StepSpot(step);
    if (!spot) co_return;
    spot->GetSceneObject().SetActive(true);
    RegisterHandler(step, true);
    if (engine::SceneObject* hint = tutorMagnifyingGlassHint.Get()) {
        engine::Transform& t = hint->GetTransform();
        const engine::Vector3 at = spot->GetTransform().GetPosition();
        // The hint lies over the spot but keeps its own depth.
        t.SetPosition({at.x, at.y, t.GetPosition().z});
    }
    DragDemo demo;
    demo.repeat = kDragRepeat;
    demo.facing = {1, 1, 1};
    // The hint vanishes as the hand jumps back to the glass and returns with the drag gesture half
    // a second later.
    demo.onRepoint = [this] { ShowHint(false); };
    demo.onGesture = [this] { ShowHint(true); };
    // Held as a reference because the spot may go while the routine waits; the raw pointer is not
    // used after the loop starts.
    const engine::Ref<SecretSpot> target(spot);
    // DragDemoStep waits at least one physics step, so this loop yields on each pass. A discovery
    // made during its half-second wait is noticed once that call has returned.
    while (Record().Progress == step) {
        if (Item* glass = tutorMagnifyingGlass.Get()) {
            // While the player holds the glass, ring and hint give way; the hand's demonstration
            // goes on.
            if (glass->IsTouching()) {
                StopRing();
                if (IsHintShown()) ShowHint(false);
            } else {
                // The glass may stay in a hand; anything else that holds it lets it go, so the
                // hand always has a free glass to point at.
                KeepOnScreen(*glass, glass->IsHasParent() && !glass->HumanHoldParent());
                FollowRing(*glass);
            }
        }
        co_await DragDemoStep(demo, engine::Ref<DraggableObject>(tutorMagnifyingGlass.Get()), [target] {
            const SecretSpot* s = target.Get();
            return s ? XY(s->GetTransform()) : engine::Vector2{};
        });
    }
    // From here on the step is done: pointing ends before the handler and the hint go, and the
    // spot itself stays shown.
    EndPointing();
    RegisterHandler(step, false);
    ShowHint(false);
    // DialogWalkThrough ends its loop at once if nothing is shown yet, so after the first spot the
    // dialog has to open within this longer wait.
    co_await engine::Seconds(step == 0 ? 3.5f : 2.5f);
    if (step == 0) co_await DialogWalkThrough(true, kBookPause, 1.0f);
}

// Ends when the carriage's object is active, not at the tap itself. If the carriage is already
// out, the pumpkin stays hidden and the loop is skipped.
engine::Routine Quest_BasicTutorial_01::PumpkinStep() {
    if (Human* human = tutorHuman.Get()) human->NormalMode();
    MagicPumpkin* pumpkin = magicPumpkin.Get();
    MagicCarriage* carriage = magicCarriage.Get();
    // Progress stays at 3 then, so the routine ends without completing the quest.
    if (!pumpkin || !carriage) co_return;
    pumpkin->GetSceneObject().SetActive(!carriage->GetSceneObject().ActiveSelf());
    pumpkin->Unlock();
    carriage->Lock();
    const engine::Ref<MagicCarriage> carriageRef(carriage);
    const engine::Ref<MagicPumpkin> pumpkinRef(pumpkin);
    while (carriageRef.Get() && !carriageRef->GetSceneObject().ActiveSelf()) {
        // Asked again at each step, so the mirrored hand follows the pumpkin if it moves.
        if (const MagicPumpkin* p = pumpkinRef.Get()) PointAndTap(XY(p->GetTransform()), {-1, 1, 1});
        co_await engine::NextFixedStep();
    }
    EndPointing();
    co_await engine::Seconds(0.5f);
    // Raised before the longer wait, so a quest stopped during it resumes with the closing effect
    // instead of the pumpkin.
    RaiseProgress(3);
    co_await engine::Seconds(2.5f);
}

// Unlocks, hand-over and reward depend on MarkCompleted, so they happen once per record. The
// clean-up below stands outside that check and runs either way. Nothing here waits, so the two
// pointers taken at the top hold throughout.
void Quest_BasicTutorial_01::Complete() {
    Human* human = tutorHuman.Get();
    Animal* animal = tutorAnimal.Get();
    if (MarkCompleted()) {
        Area* a = area.Get();
        if (human) {
            // Only a character that World confirms afterwards is marked unlocked and discovered
            // and added to the area. The animal goes through the same steps.
            World::Authentication(human);
            if (World::IsAuthentication(human)) {
                if (GameData::HumanCharacterData* record =
                        GameData::FindHumanCharacter(human->data.humanCharacterId, "Quest BasicTutorial_01 tutorHuman")) {
                    record->IsUnlocked = true;
                    record->IsDiscovered = true;
                }
                if (a) {
                    a->AddHuman(human);
                    a->MemoHuman(human);
                }
            }
        }
        if (animal) {
            World::Authentication(animal);
            if (World::IsAuthentication(animal)) {
                if (GameData::AnimalCharacterData* record = GameData::FindAnimalCharacter(
                        animal->data.animalCharacterId, "Quest BasicTutorial_01 tutorAnimal")) {
                    record->IsUnlocked = true;
                    record->IsDiscovered = true;
                }
                if (a) {
                    a->AddAnimal(animal);
                    a->MemoAnimal(animal);
                }
            }
        }
        if (RewardSpot* reward = tutorRewardSpot.Get()) {
            // Moved out of the quest first, so that it outlives the quest's object.
            if (engine::Transform* environment = EnvironmentParent())
                reward->GetTransform().SetParent(environment, true);
            reward->GetSceneObject().SetActive(true);
            // The effect appears 50 below the reward and one nearer in depth: for a reward at
            // (300, 200, 0) it plays at (300, 150, -1).
            PlayShotEffect(surpriseShotEffect.Get(), EffectParent(),
                           reward->GetTransform().GetPosition() + engine::Vector3{0, -50, -1});
            PlayShotSound(surpriseShotSound);
        }
    }
    ShowPointer(false);
    ShowRing(false);
    if (human) human->DisableForceHideMind();
    if (animal) animal->DisableForceHideMind();
    if (IdleSpot* tree = oldTreeIdleSpot.Get()) tree->SwitchControlSpotMode(ControlSpotMode::Normal);
    SetShown(forestRewardSpot, true);
    // Both locks go before the event, because a quest started by it may take them for itself, and
    // unlocking afterwards would undo that.
    UnlockUiMode();
    UnlockScreen();
    // Must stay last: this quest listens too, finds its record completed and destroys its own
    // object.
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

}  // namespace game
