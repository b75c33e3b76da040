// The third tutorial's middle phases: the tutor animal asks for night and the hand shows the sun
// button (Progress 4), the animal leaves by magic (5), and an egg is summoned that the player
// taps until it hatches (6), after which the hand walks the player out of the discoveries dialog
// and the book the new animal may have opened.

#include "characters/animal/Animal_Tutor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TouchItem.h"
#include "environment/SunMoon.h"
#include "game-data/GameData.h"
#include "items/Item_Egg.h"
#include "tutorials/Quest_BasicTutorial_03.h"
#include "tutorials/Quest_BasicTutorial_03_Parts.h"
#include "world/BlockArea.h"

namespace game {

using tutorial3::XY;

engine::Routine Quest_BasicTutorial_03::NightPhase() {
    if (Record().Progress != 4) co_return;
    if (!tutorAnimal.Get() || !sunMoon.Get()) {
        LogQuest(tutorAnimal.Get() ? "Progree [4] > Sun moon not found !!" : "Progree [4] > Tutor animal not found !!");
        co_return;
    }
    tutorAnimal->SetWant(AnimalWantType::Night, true);
    co_await engine::Seconds(1);
    if (Animal_Tutor* a = tutorAnimal.Get())
        a->tutorEvents.OnNightWhileWanted.Add(this, &Quest_BasicTutorial_03::OnTutorAnimalNightWhileWanted);
    if (SunMoon* s = sunMoon.Get()) s->Unlock();

    constexpr engine::Vector3 kMirrored{-1, 1, 1};
    while (Record().Progress < 5) {
        const SunMoon* s = sunMoon.Get();
        const engine::TouchItem* sun = s ? s->SunUiItem() : nullptr;
        const engine::Vector2 at = sun ? XY(sun->GetTransform()) : engine::Vector2{};
        // Night already but the animal has not said so yet: the hand waits on the button.
        if (GameData::World.Cycle == TimeCycle::Night)
            PointAndRest(at, kMirrored);
        else
            PointAndTap(at, kMirrored);
        co_await engine::NextFixedStep();
    }

    EndPointing();
    if (Animal_Tutor* a = tutorAnimal.Get())
        a->tutorEvents.OnNightWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalNightWhileWanted);
    if (SunMoon* s = sunMoon.Get()) s->Lock();
    co_await engine::Seconds(2.5f);
}

engine::Routine Quest_BasicTutorial_03::FarewellPhase() {
    if (Record().Progress != 5) co_return;
    PlayEffect(moonMagicEffect.Get(), false);
    PlayShotSound(moonMagicShotSound);
    co_await engine::Seconds(4);
    PlayEffect(warpMagicEffect.Get(), false);
    PlayShotSound(warpMagicShotSound);
    co_await engine::Seconds(1);
    RaiseProgress(5);
    if (Animal_Tutor* a = tutorAnimal.Get()) a->GetSceneObject().SetActive(false);
    if (BlockArea* b = tutorAnimalBlockArea.Get()) b->GetSceneObject().SetActive(false);
    co_await engine::Seconds(2.5f);
}

engine::Routine Quest_BasicTutorial_03::EggPhase() {
    if (Record().Progress != 6) co_return;
    // Two of the guidance timers serve here: the pointer delay as the egg wait, the button tap
    // timer as the egg tap timer.
    float& eggWait = pointerDelay;
    float& eggTapTimer = buttonTapTimer;
    eggWait = 1;
    eggTapTimer = 0;

    // A restarted routine finds its egg still about and summons no second one.
    if (!summonedEgg.Get()) {
        const engine::SceneObject* point = tutorSummonEggPoint.Get();
        Item* spawned = tutorial3::SummonAtPoint(*this, tutorSummonEggData, point, 6, "egg");
        if (!spawned) co_return;
        auto* egg = dynamic_cast<Item_Egg*>(spawned);
        if (!egg) {
            spawned->Remove();
            LogQuest("Progree [6] > Tutor summon egg is not type egg !!");
            co_return;
        }
        summonedEgg = egg;
        tutorial3::GrowIn(*egg);
        egg->FixedMode();
        egg->AddOnHatchComplete(this, &Quest_BasicTutorial_03::OnSummonedEggHatchComplete);
        PlayShotEffect(surpriseShotEffect.Get(), point->GetTransform().GetPosition());
        PlayShotSound(surpriseShotSound);
        co_await engine::Seconds(2.5f);
    }

    constexpr engine::Vector3 kNormal{1, 1, 1};
    while (Record().Progress < 7) {
        Item_Egg* egg = summonedEgg.Get();
        if (!egg) {
            co_await engine::NextFixedStep();
            continue;
        }
        if (egg->GetDraggableMode() != DraggableMode::Lock) {
            PointAndTap(XY(egg->GetTransform()), kNormal, "taptap");
            if (eggWait > 0) {
                eggWait -= StepLength();
            } else if (eggTapTimer > 0) {
                eggTapTimer -= StepLength();
            } else {
                eggTapTimer = 5;
                egg->TriggerAnimate();
                co_await engine::Seconds(0.5f);
                if (Item_Egg* e = summonedEgg.Get()) e->TriggerAnimate();
            }
        } else {
            // Hatching: the hand rests; should it stop without an animal, the prompts come back
            // a second later.
            eggTapTimer = 0;
            eggWait = 1;
            PointAndRest(XY(egg->GetTransform()), kNormal);
        }
        co_await engine::NextFixedStep();
    }

    EndPointing();
    if (Item_Egg* egg = summonedEgg.Get())
        egg->RemoveOnHatchComplete(this, &Quest_BasicTutorial_03::OnSummonedEggHatchComplete);
    if (Animal* hatched = hatchedAnimal.Get()) {
        hatched->FixedMode();
        hatched->EnableForceHideMind();
    }
    co_await engine::Seconds(2.5f);
    co_await DialogWalkThrough(false, 0, 1);
}

void Quest_BasicTutorial_03::OnTutorAnimalNightWhileWanted(Animal& /*animal*/) {
    RaiseProgress(4);
}

// Stays on the egg after the phase; does nothing once this quest is gone (the event skips a
// destroyed listener) or once the egg has counted.
void Quest_BasicTutorial_03::OnSummonedEggHatchComplete(Item& /*egg*/, Animal& animal) {
    if (RaiseProgress(6)) hatchedAnimal = &animal;
}

}  // namespace game
