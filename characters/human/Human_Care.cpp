// The care actions of Human: eating, the three strokes, excreting and deep sleep, with their
// cooldowns and the wants they meet.
#include "app/PoolExtensions.h"
#include "characters/CharacterLook.h"
#include "characters/FurnitureServices.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game-data/ItemConfig.h"
#include "items/Item_Food.h"
#include "world/Area.h"
#include "world/Detector.h"

namespace game {

namespace {

// Seconds between the first bite and FinishEat.
constexpr float kEatTime = 2;
constexpr float kStrokeTime = 0.1f;
constexpr float kMatchPaymentGap = 0.2f;

// The food falls to the floor under the human's top-most carrier, the mouth shut.
void Refuse(Human& human, Item_Food& food) {
    character_look::SetBool(human.faceAnim.Get(), "isOpenMouth", false);
    // The target height is the carrier's base less the food's z size: a base of 200 and a size of
    // 30 give 170.
    food.Drop(human.GetCarrierBaseY() - food.GetSize().z, true);
}

}  // namespace

// ---- cooldowns ----

#define GAME_HUMAN_COOLDOWN(Name, flag)                                                 \
    void Human::Start##Name##Cooldown(float seconds) {                                  \
        flag = true;                                                                    \
        CancelInvoke("On" #Name "CooldownEnd");                                         \
        Invoke("On" #Name "CooldownEnd", seconds, [this] { On##Name##CooldownEnd(); }); \
    }                                                                                   \
    void Human::Stop##Name##Cooldown() {                                                \
        flag = false;                                                                   \
        CancelInvoke("On" #Name "CooldownEnd");                                         \
    }                                                                                   \
    void Human::On##Name##CooldownEnd() {                                               \
        Stop##Name##Cooldown();                                                         \
    }
// Each line makes a flag with its own named timer, so the five cooldowns run independently.
// Starting again cancels the pending end: a cooldown of 5 seconds restarted after 3 ends at second
// 8, not 5. Stopping clears the flag and the timer together.
GAME_HUMAN_COOLDOWN(Eat, isEatCooldown)
GAME_HUMAN_COOLDOWN(BrushHair, isBrushHairCooldown)
GAME_HUMAN_COOLDOWN(BrushTeeth, isBrushTeethCooldown)
GAME_HUMAN_COOLDOWN(RubSoap, isRubSoapCooldown)
GAME_HUMAN_COOLDOWN(Excrete, isExcreteCooldown)
#undef GAME_HUMAN_COOLDOWN

// ---- eating ----

bool Human::IsHateFood(Item_Food* food) {
    if (!food) return false;
    // Foods are compared by kind, so any food matching an entry of the hated list counts,
    // whichever object it is.
    const ItemData kind = food->data.ToItemData();
    for (const FoodData& hated : data.HateFoodsData())
        if (SameKind(hated, kind)) return true;
    return false;
}

// Tests the food first, then the human, and lets the food fall in either case of refusal. If both
// pass, the food is consumed at once and the meal is settled by FinishEat two seconds later.
void Human::Eat(Item_Food* food) {
    if (!food) return;
    const ItemState s = food->CurrentState();
    if (s == ItemState::Preview || s == ItemState::Collect || !food->IsEnableDestroyCommand() ||
        food->IsStackParent() || food->IsDoingSomething()) {
        Refuse(*this, *food);
        return;
    }
    // Sickness is tested here and not at the mouth's release, so a sick human's food gets this far
    // and is then dropped. Of these reasons only the cooldown makes the human look sad.
    if (IsDoingSomething() || isEatCooldown || isBurnedStatus || isFrozenStatus || isSickStatus) {
        Refuse(*this, *food);
        if (isEatCooldown) EmotionDisplay(Emotion::Sad, true);
        return;
    }
    // Set before the food is consumed and cleared by FinishEat, so the human is marked as eating
    // for the whole meal.
    isEating = true;
    character_look::SetBool(faceAnim.Get(), "isEating", true);
    // What FinishEat compares is read now: the food is removed before the meal ends.
    const bool hated = IsHateFood(food);
    const ItemData kind = food->data.ToItemData();
    food->Consumed(this, false);
    if (engine::SceneObject* bubble = mindDialog.Get()) bubble->SetActive(false);
    PlayShotEffectAt(GetEatShotEffect(), points.mouth);
    PlayShotSound(GetEatShotSound());
    DelayedCall(kEatTime, [hated, kind](Human& h) { h.FinishEat(hated, kind); });
}

// The meal ends with what was read of the food when it began: by now it may be gone.
void Human::FinishEat(bool hated, const ItemData& kind) {
    isEating = false;
    // Every finished meal counts, hated and wanted ones too, but the limit is tested only after an
    // unwanted one. With maxEatTimes 3, two wanted meals and then an unwanted one reach it: the
    // human turns sad, the count returns to 0 and the cooldown starts.
    eatTimes += 1;
    character_look::SetBool(faceAnim.Get(), "isEating", false);
    character_look::SetBool(faceAnim.Get(), "isOpenMouth", false);
    // Tested before the want, so a hated food earns nothing and leaves a want for food in place.
    if (hated) {
        EmotionDisplay(Emotion::Anger, true);
        StartEatCooldown(data.eatCooldown);
        HideMindFor(data.eatCooldown);
        return;
    }
    if (currentWant != HumanWantType::Food) {
        if (eatTimes >= data.maxEatTimes) {
            eatTimes = 0;
            EmotionDisplay(Emotion::Sad, true);
            StartEatCooldown(data.eatCooldown);
        }
        HideMindFor(2);
        return;
    }
    const HumanWant::Food& reward = wants.food;
    // The exact food asked for earns the match reward in several payments; any other food that is
    // not hated still meets the want, for one normal payment.
    if (SameKind(kind, wants.requireFoodData)) {
        EmotionDisplay(Emotion::VeryHappy, true);
        const int payments =
            ContentCount(reward.matchRewardTimes, ContentLimits::kPayments, "wants.food.matchRewardTimes");
        // Payment k comes k times 0.2 seconds after the meal, so three payments fall at 0.2, 0.4
        // and 0.6 seconds. Each looks the human up again and pays nothing if it is gone.
        for (int k = 1; k <= payments; k++)
            engine::Tweens::DelayedCall(static_cast<float>(k) * kMatchPaymentGap, [self = engine::Ref<Human>(
                                                                                       this)] {
                Human* p = self.Get();
                if (!p) return;
                p->PlayShotSound(p->GetVeryhappyShotSound());
                p->PayReward(p->wants.food.matchRewardCurrencyType, p->wants.food.matchRewardValue);
            }).SetId(DelayedCallTweenId());
    } else {
        EmotionDisplay(Emotion::Happy, true);
        PayReward(reward.normalRewardCurrencyType, reward.normalRewardValue);
    }
    // The want ends now although payments may still be due; they read only the reward fields of
    // wants.food, which this does not clear.
    wants.requireFoodData = FoodData();
    SetWant(HumanWantType::None, false);
}

// ---- strokes ----

void Human::FinishStroke(bool& busy, HumanWantType want, int& remaining, const Reward& reward,
                         void (Human::*startCooldown)(float), float cooldown) {
    // Shared end of the three strokes. The busy flag is cleared first, whatever the human wants.
    busy = false;
    if (currentWant == want) {
        const int n = remaining;
        if (n < 1) return;
        // With 3 strokes required, the first two leave 2 and 1 and just hide the mind for two
        // seconds; the third leaves 0, pays, ends the want and starts the cooldown. A stroke the
        // human does not want lowers no count.
        remaining = n - 1;
        if (n == 1) {
            EmotionDisplay(Emotion::Happy, true);
            PayReward(reward.rewardCurrencyType, reward.rewardValue);
            SetWant(HumanWantType::None, false);
            (this->*startCooldown)(cooldown);
            return;
        }
    }
    HideMindFor(2);
}

void Human::BrushHair() {
    if (IsDoingSomething() || isBrushHairCooldown || HasStatus()) return;
    isBrushingHair = true;
    if (engine::SceneObject* bubble = mindDialog.Get()) bubble->SetActive(false);
    PlayShotEffectAt(GetBrushHairShotEffect(), points.head);
    PlayShotSound(GetBrushHairShotSound());
    // The flag, the count and the reward are taken from the human handed in when the call runs,
    // not captured at the start of the stroke.
    DelayedCall(kStrokeTime, [](Human& h) {
        h.FinishStroke(h.isBrushingHair, HumanWantType::BrushHair, h.wants.requireBrushHairTimes,
                       h.wants.brushHair, &Human::StartBrushHairCooldown, h.data.brushHairCooldown);
    });
}

void Human::BrushTeeth() {
    if (IsDoingSomething() || isBrushTeethCooldown || HasStatus()) return;
    isBrushingTeeth = true;
    if (engine::SceneObject* bubble = mindDialog.Get()) bubble->SetActive(false);
    PlayShotEffectAt(GetBrushTeethShotEffect(), points.mouth);
    PlayShotSound(GetBrushTeethShotSound());
    DelayedCall(kStrokeTime, [](Human& h) {
        h.FinishStroke(h.isBrushingTeeth, HumanWantType::BrushTeeth, h.wants.requireBrushTeethTimes,
                       h.wants.brushTeeth, &Human::StartBrushTeethCooldown, h.data.brushTeethCooldown);
    });
}

void Human::RubSoap() {
    if (IsDoingSomething() || isRubSoapCooldown || HasStatus()) return;
    isRubbingSoap = true;
    if (engine::SceneObject* bubble = mindDialog.Get()) bubble->SetActive(false);
    // The lather lands somewhere on the body, inside the body detector's bounds.
    if (engine::SceneObject* body = points.body.Get()) {
        engine::Vector3 at = body->GetTransform().GetPosition();
        Detector* d = specialDetectors.body.Get();
        if (engine::Collider2D* c = d ? d->detectorCollider.Get() : nullptr) {
            const engine::Vector2 r = engine::Random::Shared().InsideUnitCircle();
            const engine::Vector3 extents = c->GetBounds().extents;
            // The random point of the unit circle is stretched by the half sizes of the bounds:
            // with extents 40 and 60, a draw of (0.5, -0.5) moves the effect by 20 and -30 from
            // points.body. Without a collider it stays at points.body.
            at.x += r.x * extents.x;
            at.y += r.y * extents.y;
        }
        PlayShotEffect(GetRubSoapShotEffect(), &body->GetTransform(), at);
    } else {
        PlayShotEffect(GetRubSoapShotEffect());
    }
    PlayShotSound(GetRubSoapShotSound());
    DelayedCall(kStrokeTime, [](Human& h) {
        h.FinishStroke(h.isRubbingSoap, HumanWantType::RubSoap, h.wants.requireRubSoapTimes, h.wants.rubSoap,
                       &Human::StartRubSoapCooldown, h.data.rubSoapCooldown);
    });
}

// ---- excreting and sleeping ----

void Human::Excrete(bool /*forced*/) {
    // Works only on a toilet. It is the first of three steps, one second apart: this one,
    // DropPooItem and FinishExcrete, with isExcreting set for the two seconds in between.
    if (IsDoingSomething() || isExcreteCooldown || HasStatus() || !isUsingToilet) return;
    isExcreting = true;
    if (engine::SceneObject* bubble = mindDialog.Get()) bubble->SetActive(false);
    PlayShotEffectAt(GetExcreteShotEffect(), points.ass);
    PlayShotSound(GetExcreteShotSound());
    DelayedCall(1, [](Human& h) { h.DropPooItem(); });
}

// Creates the configured item at points.ass, or at the human's own position if that is unset. A
// missing template is only logged.
void Human::DropPooItem() {
    const ItemData& poo = data.PooData();
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(poo);
    Item* pooTemplate = prefab ? prefab->GetComponent<Item>() : nullptr;
    if (!pooTemplate) {
        engine::Log::Warning("Human : \"" + GetSceneObject().GetName() + "\" poo item " +
                             std::to_string(poo.typeId) + "/" + std::to_string(poo.prefabId) +
                             " has no item template; nothing is dropped");
    } else {
        Area* area = GetAreaParent();
        engine::SceneObject* ass = points.ass.Get();
        const engine::Vector3 at = ass ? ass->GetTransform().GetPosition() : GetTransform().GetPosition();
        if (Item* made = PoolExtensions::Spawn(pooTemplate, area ? area->DraggableObjectParent() : nullptr,
                                               at, engine::Quaternion{})) {
            made->Init();
            // The toilet gets the first chance to take the new item; if it does not, the item
            // drops into the area like any other.
            if (!DropPooInToilet(usingToilet, made)) DropToDragObjectParent(made, true);
        }
    }
    // Scheduled on every path, also when nothing was made, because FinishExcrete is what clears
    // isExcreting.
    DelayedCall(1, [](Human& h) { h.FinishExcrete(); });
}

// The cooldown starts whether or not the toilet was wanted; the want decides only about the
// reward.
void Human::FinishExcrete() {
    isExcreting = false;
    if (currentWant == HumanWantType::Toilet) {
        EmotionDisplay(Emotion::Happy, true);
        PayReward(wants.toilet.rewardCurrencyType, wants.toilet.rewardValue);
        SetWant(HumanWantType::None, false);
    } else {
        HideMindFor(2);
    }
    StartExcreteCooldown(data.excreteCooldown);
}

// Falls asleep even when the bed is not wanted; then there is no reward. Unlike the strokes it
// settles the want at once, without a delayed step.
void Human::DeepSleep() {
    if (!isUsingBed || HasStatus()) return;
    SleepState(true);
    PlayShotEffectAt(GetDeepSleepShotEffect(), points.head);
    PlayShotSound(GetDeepSleepShotSound());
    if (currentWant != HumanWantType::Bed) return;
    EmotionDisplay(Emotion::Happy, true);
    PayReward(wants.bed.rewardCurrencyType, wants.bed.rewardValue);
    SetWant(HumanWantType::None, false);
}

void Human::StartUseToilet(ToiletService* toilet) {
    isUsingToilet = true;
    // The cast crosses from the service interface to the object behind it and gives null if that
    // is no FixedObject. Excrete tests the flag and not this reference, so both are set and
    // cleared together.
    usingToilet = dynamic_cast<FixedObject*>(toilet);
}

void Human::StopUseToilet() {
    isUsingToilet = false;
    usingToilet = nullptr;
}

// The bed is kept as its service, without a cast. DeepSleep needs the flag set here, so use of the
// bed has to start before the sleep.
void Human::StartUseBed(BedService* bed) {
    isUsingBed = true;
    usingBed = bed;
}

void Human::StopUseBed() {
    isUsingBed = false;
    usingBed = nullptr;
}

}  // namespace game
