// The third tutorial's care phases: heal the sick tutor animal with the needles (Progress 1),
// feed it the food the quest summons beside it (2) and brush it with the pet brush (3). The tutor
// animal decides when each has worked and tells the quest through its tutor events.

#include "characters/animal/Animal_Tutor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "tutorials/Quest_BasicTutorial_03.h"
#include "tutorials/Quest_BasicTutorial_03_Parts.h"
#include "world/BlockArea.h"

namespace game {

using tutorial3::TutorBodyPoint;
using tutorial3::TutorMouthPoint;
using tutorial3::XY;

namespace {

constexpr engine::Vector3 kMirrored{-1, 1, 1};

// The hand rubs over the body: four strokes across it and a last move onto it, each 0.5 s and
// aimed at the body point where it stands when the move starts. Killing the pointer tween ends
// the gesture; the last move carries no id, so once started it runs to its end.
void WipeStroke(const engine::Ref<Quest_BasicTutorial_03>& ref, int stroke) {
    Quest_BasicTutorial_03* quest = ref.Get();
    engine::SceneObject* hand = quest ? quest->PointerObject() : nullptr;
    if (!hand) return;
    static constexpr engine::Vector2 kOffsets[] = {{100, 50}, {-100, -50}, {100, 50}, {-100, -50}, {0, 0}};
    const engine::Vector2 body = TutorBodyPoint(*quest);
    const engine::Vector2 d = kOffsets[stroke - 1];
    engine::Transform& t = hand->GetTransform();
    auto move = engine::Tweens::Move(t, {body.x + d.x, body.y + d.y, t.GetPosition().z}, 0.5f);
    if (stroke < 5) move.SetId(quest->PointerTweenId()).OnComplete([ref, stroke] { WipeStroke(ref, stroke + 1); });
}

void StartWipe(const engine::Ref<Quest_BasicTutorial_03>& ref) {
    Quest_BasicTutorial_03* quest = ref.Get();
    if (!quest) return;
    engine::Tweens::DelayedCall(0.5f, [ref] { WipeStroke(ref, 1); }).SetId(quest->PointerTweenId());
}

}  // namespace

engine::Routine Quest_BasicTutorial_03::HealPhase() {
    if (Record().Progress != 1) co_return;
    Animal_Tutor* animal = tutorAnimal.Get();
    if (!animal || !injectionNeedles.Get()) {
        LogQuest(animal ? "Progree [1] > Tutor injection needles not found !!" : "Progree [1] > Tutor animal not found !!");
        co_return;
    }
    UnlockUiMode();
    animal->SetSickStatus(true);
    animal->tutorEvents.OnHealComplete.Add(this, &Quest_BasicTutorial_03::OnTutorAnimalHealComplete);

    DragDemo demo;
    demo.repeat = 2.5f;
    demo.facing = kMirrored;
    co_await DockToolGuidance(1, injectionNeedles, [this] { return TutorBodyPoint(*this); }, demo, true, false);

    if (Animal_Tutor* a = tutorAnimal.Get())
        a->tutorEvents.OnHealComplete.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalHealComplete);
    co_await CloseGuidedPhase();
}

engine::Routine Quest_BasicTutorial_03::FeedPhase() {
    if (Record().Progress != 2) co_return;
    if (!tutorAnimal.Get()) {
        LogQuest("Progree [2] > Tutor animal not found !!");
        co_return;
    }
    // The first demonstration comes only after 2.5 s.
    DragDemo demo;
    demo.cooldown = pointerCooldown = 2.5f;
    demo.repeat = 2.5f;
    demo.facing = kMirrored;
    demo.beforeRepoint = [area = tutorAnimalBlockArea] {
        if (BlockArea* b = area.Get()) b->RefreshDetector();
    };
    tutorAnimal->SetWant(AnimalWantType::Food, true);
    co_await engine::Seconds(1);
    if (Animal_Tutor* a = tutorAnimal.Get())
        a->tutorEvents.OnEatWhileWanted.Add(this, &Quest_BasicTutorial_03::OnTutorAnimalEatWhileWanted);

    // A restarted routine finds its food still about and summons no second portion.
    if (!summonedFood.Get()) {
        const engine::SceneObject* point = tutorSummonFoodPoint.Get();
        Item* food = tutorial3::SummonAtPoint(*this, tutorSummonFoodData, point, 2, "food");
        if (!food) {
            if (Animal_Tutor* a = tutorAnimal.Get())
                a->tutorEvents.OnEatWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalEatWhileWanted);
            EndPointing();
            co_return;
        }
        summonedFood = food;
        tutorial3::GrowIn(*food);
        food->AddOnRecycle(this, &Quest_BasicTutorial_03::OnSummonedFoodRecycle);
        PlayShotEffect(surpriseShotEffect.Get(), point->GetTransform().GetPosition());
        PlayShotSound(surpriseShotSound);
    }

    while (Record().Progress < 3) {
        Item* food = summonedFood.Get();
        if (!food || !food->GetSceneObject().ActiveInHierarchy() || food->IsDoingSomething()) {
            // Away (thrown out, on its way back) or being eaten: the hand waits on it.
            demo.cooldown = pointerCooldown = 0;
            if (food) PointAndRest(XY(food->GetTransform()), kMirrored);
            co_await engine::NextFixedStep();
            continue;
        }
        KeepOnScreen(*food, true);
        FollowRing(*food);
        co_await DragDemoStep(demo, engine::Ref<DraggableObject>(food), [this] { return TutorMouthPoint(*this); });
        pointerCooldown = demo.cooldown;
    }

    EndPointing();
    if (Animal_Tutor* a = tutorAnimal.Get())
        a->tutorEvents.OnEatWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalEatWhileWanted);
    if (Item* food = summonedFood.Get())
        food->RemoveOnRecycle(this, &Quest_BasicTutorial_03::OnSummonedFoodRecycle);
}

engine::Routine Quest_BasicTutorial_03::BrushPhase() {
    if (Record().Progress != 3) co_return;
    Animal_Tutor* animal = tutorAnimal.Get();
    if (!animal || !petBrush.Get()) {
        LogQuest(animal ? "Progree [3] > Tutor pet brush not found !!" : "Progree [3] > Tutor animal not found !!");
        co_return;
    }
    UnlockUiMode();
    animal->SetWant(AnimalWantType::Brush, true);
    animal->tutorEvents.OnBrushCompleteWhileWanted.Add(this,
                                                       &Quest_BasicTutorial_03::OnTutorAnimalBrushCompleteWhileWanted);

    // The brush rubs rather than drags: "wipe", a shorter move onto the body, then the strokes.
    DragDemo demo;
    demo.repeat = 5;
    demo.moveDuration = 1;
    demo.gesture = "wipe";
    demo.facing = kMirrored;
    demo.onMoveComplete = [ref = engine::Ref<Quest_BasicTutorial_03>(this)] { StartWipe(ref); };
    co_await DockToolGuidance(3, petBrush, [this] { return TutorBodyPoint(*this); }, demo, true, false);

    if (Animal_Tutor* a = tutorAnimal.Get())
        a->tutorEvents.OnBrushCompleteWhileWanted.Remove(
            this, &Quest_BasicTutorial_03::OnTutorAnimalBrushCompleteWhileWanted);
    co_await CloseGuidedPhase();
}

void Quest_BasicTutorial_03::OnTutorAnimalHealComplete(Animal& /*animal*/) {
    RaiseProgress(1);
}

void Quest_BasicTutorial_03::OnTutorAnimalEatWhileWanted(Animal& /*animal*/) {
    RaiseProgress(2);
}

void Quest_BasicTutorial_03::OnTutorAnimalBrushCompleteWhileWanted(Animal& /*animal*/) {
    RaiseProgress(3);
}

// The food was thrown away (or otherwise recycled) before it was eaten: the same food comes back
// at the food point. The handler stays on the food after the phase, and does nothing once the
// animal has eaten or this quest is gone (the event skips a destroyed listener).
void Quest_BasicTutorial_03::OnSummonedFoodRecycle(Item& /*item*/) {
    if (Record().Progress != 2) return;
    Item* food = summonedFood.Get();
    const engine::SceneObject* point = tutorSummonFoodPoint.Get();
    if (!food || !point) return;
    engine::Transform& t = food->GetTransform();
    t.SetParent(DraggableParent());
    const engine::Vector3 at = point->GetTransform().GetPosition();
    t.SetPosition({at.x, at.y + food->GetBottomExtents(false), at.z});
    t.SetLocalScale({0.001f, 0.001f, 0.001f});
    food->NormalMode();
    food->IdleState(true);
    food->GetSceneObject().SetActive(true);
    PlayShotEffect(surpriseShotEffect.Get(), at);
    PlayShotSound(surpriseShotSound);
}

}  // namespace game
