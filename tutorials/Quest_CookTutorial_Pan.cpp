// The cooking tutorial's second lesson: an egg appears on the long table, and the hand leads to
// whichever is missing first of the pan on the stove, the flame lit and the egg in the pan; while
// all three hold, the pan is urged to fry every 5 s until the egg turns.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "environment/PropLight.h"
#include "items/Item.h"
#include "items/Item_Cooking.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "tutorials/Quest_CookTutorial.h"

namespace game {

namespace {

// Seconds between two urges to fry while the pan, the flame and the egg are all ready.
constexpr float kFryEvery = 5;
// The hand aims this far above the stove's hob.
constexpr float kHobAim = 25;

}  // namespace

engine::Routine Quest_CookTutorial::FryEgg(bool& ok) {
    ok = true;
    DragDemo demo;
    demo.facing = kMirrored;
    float fryTimer = 0;
    if (engine::SceneObject* lockArea = tutorLockArea.Get()) lockArea->SetActive(false);
    CleanCookAreaStoveKeepSpot();
    CleanPanKeepSpot();
    if (KeepSpot* s = cookAreaStoveKeepSpot.Get())
        s->OnAddChildItem.Add(this, &Quest_CookTutorial::OnCookAreaStoveAddChildItem);
    if (KeepSpot* s = panKeepSpot.Get()) s->OnAddChildItem.Add(this, &Quest_CookTutorial::OnPanAddChildItem);

    if (!tutorSummonEgg.Get()) {
        Item* prefab = TemplateFor(tutorSummonEggData, "tutorSummonEggData");
        const engine::SceneObject* point = tutorSummonEggPoint.Get();
        if (prefab && !point) LogQuest("Spawn > tutorSummonEggPoint is not set; the quest stops here");
        Item* egg = prefab && point ? item_reveal::SpawnItem(*prefab, area.Get(),
                                                             point->GetTransform().GetPosition() +
                                                                 engine::Vector3{0, item_reveal::BottomExtentOf(*prefab), 0})
                                    : nullptr;
        if (!egg) {
            if (prefab && point)
                LogQuest("Spawn > tutorSummonEggData ItemData " + item_reveal::KindText(tutorSummonEggData) +
                         " could not be spawned; the quest stops here");
            RemoveSpotHandlers();
            ok = false;
            co_return;
        }
        tutorSummonEgg = egg;
        item_reveal::GrowIn(*egg);
        egg->AddOnRecycle(this, &Quest_CookTutorial::OnSummonEggRecycle);
        egg->itemEvents.OnTransformation.Add(this, &Quest_CookTutorial::OnSummonEggTransformation);
        if (KeepSpot* table = longTableKeepSpot.Get()) table->AddChildItem(egg, true);
        PlayShotEffect(surpriseShotEffect.Get(), point->GetTransform().GetPosition());
        PlayShotSound(surpriseShotSound);
        co_await engine::Seconds(2.5f);
    }

    // The pan may lie on the long table, on the stove or hang on a hook; the egg on the long
    // table or in the pan. Any other holder gives them up.
    const auto panAllowed = [this](Item& item) {
        const KeepSpot* kept = item.KeepSpotParent();
        return (kept && (kept == longTableKeepSpot.Get() || kept == cookAreaStoveKeepSpot.Get())) ||
               item.HangSpotParent() != nullptr;
    };
    const auto eggAllowed = [this](Item& item) {
        const KeepSpot* kept = item.KeepSpotParent();
        return kept && (kept == longTableKeepSpot.Get() || kept == panKeepSpot.Get());
    };
    const auto ontoHob = [this] { return ChildParentXY(cookAreaStoveKeepSpot.Get()) + engine::Vector2{0, kHobAim}; };
    const auto intoPan = [this] { return ChildParentXY(panKeepSpot.Get()); };
    // A transformation of the egg by any trigger ends the lesson, also while one is being taught.
    const auto fried = [this] { return Record().Progress >= kStepCelebrate; };

    while (true) {
        if (fried()) {
            EndPointing();
            RemoveSpotHandlers();
            RemoveEggHandlers();
            co_await engine::Seconds(1.5f);
            co_await DialogWalkThrough(false, 0, 0);
            co_return;
        }
        if (!IsKeptIn(pan.Get(), cookAreaStoveKeepSpot.Get())) {
            fryTimer = kFryEvery;
            demo.cooldown = 0;
            while (Item_Pan* p = pan.Get()) {
                if (IsKeptIn(p, cookAreaStoveKeepSpot.Get()) || fried()) break;
                co_await TeachDrag(demo, *p, panAllowed, ontoHob, false);
            }
            EndPointing();
            co_await engine::NextFixedStep();
            continue;
        }
        const PropLight* fire = cookAreaFire.Get();
        if (fire && !fire->IsOn()) {
            fryTimer = kFryEvery;
            demo.cooldown = 0;
            PointAndTap(fire->GetTransform().GetPosition().XY(), {1, 1, 1});
            co_await engine::NextFixedStep();
            continue;
        }
        if (!IsKeptIn(tutorSummonEgg.Get(), panKeepSpot.Get())) {
            fryTimer = kFryEvery;
            demo.cooldown = 0;
            while (Item* egg = tutorSummonEgg.Get()) {
                if (IsKeptIn(egg, panKeepSpot.Get()) || fried()) break;
                co_await TeachDrag(demo, *egg, eggAllowed, intoPan, true);
            }
            EndPointing();
            co_await engine::NextFixedStep();
            continue;
        }
        demo.cooldown = 0;
        if (const Item* egg = tutorSummonEgg.Get()) PointAndRest(egg->GetTransform().GetPosition().XY(), kMirrored);
        if (fryTimer > 0) {
            fryTimer -= StepLength();
        } else {
            fryTimer = kFryEvery;
            const KeepSpot* inPan = panKeepSpot.Get();
            if (Item_Pan* p = pan.Get(); p && inPan && !inPan->ChildItems().empty()) p->Fried(true);
        }
        co_await engine::NextFixedStep();
    }
}

void Quest_CookTutorial::RemoveEggHandlers() {
    if (Item* egg = tutorSummonEgg.Get()) {
        egg->RemoveOnRecycle(this, &Quest_CookTutorial::OnSummonEggRecycle);
        egg->itemEvents.OnTransformation.Remove(this, &Quest_CookTutorial::OnSummonEggTransformation);
    }
}

void Quest_CookTutorial::OnSummonEggRecycle(Item& item) {
    if (Record().Progress != kStepFryEgg || tutorSummonEgg.Get() != &item) return;
    BringBack(item, tutorSummonEggPoint.Get(), longTableKeepSpot.Get());
    const engine::SceneObject* point = tutorSummonEggPoint.Get();
    PlayShotEffect(surpriseShotEffect.Get(), (point ? point->GetTransform() : item.GetTransform()).GetPosition());
    PlayShotSound(surpriseShotSound);
}

void Quest_CookTutorial::OnSummonEggTransformation(Item& /*item*/, TransformationTrigger /*trigger*/,
                                                   Item& /*result*/) {
    RaiseProgress(kStepFryEgg);
}

void Quest_CookTutorial::OnCookAreaStoveAddChildItem(Item& /*item*/, bool /*animate*/) {
    if (Record().Progress < kStepCelebrate) CleanCookAreaStoveKeepSpot();
}

void Quest_CookTutorial::OnPanAddChildItem(Item& /*item*/, bool /*animate*/) {
    if (Record().Progress < kStepCelebrate) CleanPanKeepSpot();
}

void Quest_CookTutorial::CleanCookAreaStoveKeepSpot() {
    const Item* allowed = pan.Get();
    ReleaseAllBut(cookAreaStoveKeepSpot.Get(), [allowed](const Item& item) { return &item == allowed; });
}

void Quest_CookTutorial::CleanPanKeepSpot() {
    const Item* allowed = tutorSummonEgg.Get();
    ReleaseAllBut(panKeepSpot.Get(), [allowed](const Item& item) { return &item == allowed; });
}

}  // namespace game
