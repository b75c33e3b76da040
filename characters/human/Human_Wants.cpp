// The wants of Human: the two want timers, the weighted draw, the rules of SetWant, the reward
// payment, the mind bubble and the reaction to day and night.
#include <algorithm>

#include "characters/CharacterLook.h"
#include "characters/MindBubble.h"
#include "characters/WeightedPick.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"

namespace game {

namespace {

// Reads the vector as a range: x is the lower end and y the upper.
float Between(engine::Vector2 range) {
    return engine::Random::Shared().Range(range.x, range.y);
}

std::string WhoIs(const Human& h) {
    return "Human : \"" + h.GetSceneObject().GetName() + "\" ";
}

}  // namespace

// Stops both timers before anything else, then starts at most one: the cooldown to the next want
// for None, the time-out for any other want. This keeps a time-out of the old want from ending the
// new one.
void Human::SetWant(HumanWantType want, bool forced) {
    StopWantSomethingTimer();
    StopWantTimeOutTimer();
    const bool night = GameData::World.Cycle == TimeCycle::Night;
    // A want that is already met turns into None unless forced. Night drawn during the night, for
    // instance, shows nothing and starts a new cooldown.
    if (!forced && ((want == HumanWantType::Night && night) || (want == HumanWantType::Day && !night) ||
                    (want == HumanWantType::Toilet && isUsingToilet)))
        want = HumanWantType::None;
    // Has to be set before RefreshMind, which chooses the icon from it.
    currentWant = want;
    switch (want) {
        case HumanWantType::None:
            StartWantSomethingTimer();
            RefreshMind();
            return;
        case HumanWantType::Food:
            // Chosen before the RefreshMind at the end, because the bubble shows a preview of this
            // very food.
            wants.requireFoodData = RandomFavFood();
            StopEatCooldown();
            break;
        case HumanWantType::BrushHair:
            // The number of strokes is fixed once, when the want starts; ResetWants puts it back
            // to zero. Teeth and soap work the same way.
            wants.requireBrushHairTimes =
                ContentCount(wants.brushHair.requireBrushTimes, ContentLimits::kStrokes,
                             "wants.brushHair.requireBrushTimes");
            StopBrushHairCooldown();
            break;
        case HumanWantType::BrushTeeth:
            wants.requireBrushTeethTimes =
                ContentCount(wants.brushTeeth.requireBrushTimes, ContentLimits::kStrokes,
                             "wants.brushTeeth.requireBrushTimes");
            StopBrushTeethCooldown();
            break;
        case HumanWantType::RubSoap:
            wants.requireRubSoapTimes = ContentCount(wants.rubSoap.requireRubTimes, ContentLimits::kStrokes,
                                                     "wants.rubSoap.requireRubTimes");
            StopRubSoapCooldown();
            break;
        case HumanWantType::Toilet:
            StopExcreteCooldown();
            break;
        // The remaining wants need no amount and stop no cooldown; they just get the time-out and
        // the icon.
        default:
            break;
    }
    StartWantTimeOutTimer();
    RefreshMind();
}

void Human::StartWantSomethingTimer() {
    // While the human is not free or has a status no timer starts, and nothing here tries again
    // later. ResumeWantTimer is what gets the wants going once the human is free.
    if (!IsFreeState() || HasStatus()) return;
    // Cancelling first keeps a single call pending however often this runs. The name is the key
    // that CancelInvoke and IsInvoking use, so it must be spelled the same in all of them.
    CancelInvoke("OnWantSomething");
    Invoke("OnWantSomething", Between(wants.wantCooldown), [this] { OnWantSomething(); });
}

void Human::StopWantSomethingTimer() {
    CancelInvoke("OnWantSomething");
}

void Human::StartWantTimeOutTimer() {
    // The same guard as for the cooldown: a want set while the human is busy or has a status stays
    // without a time limit until a timer is started for it.
    if (!IsFreeState() || HasStatus()) return;
    CancelInvoke("OnWantTimeOut");
    Invoke("OnWantTimeOut", Between(wants.wantDuration), [this] { OnWantTimeOut(); });
}

void Human::StopWantTimeOutTimer() {
    CancelInvoke("OnWantTimeOut");
}

void Human::OnWantSomething() {
    StopWantSomethingTimer();
    // On an inactive object no want is drawn and no new timer is started.
    if (GetSceneObject().ActiveInHierarchy()) SetWant(RandomWant(), false);
}

void Human::OnWantTimeOut() {
    StopWantTimeOutTimer();
    if (!GetSceneObject().ActiveInHierarchy()) return;
    // Clearing the want already starts the next cooldown. The draw for sickness comes after that,
    // so it acts on a human without a want.
    SetWant(HumanWantType::None, false);
    TryGetSick();
}

void Human::RefreshWantTimers() {
    // Leaving the free state stops both timers but keeps currentWant. The time already waited is
    // not kept: on return ResumeWantTimer draws a full new duration for the same want.
    if (IsFreeState()) {
        ResumeWantTimer();
        return;
    }
    StopWantSomethingTimer();
    StopWantTimeOutTimer();
}

void Human::ResumeWantTimer() {
    // Starts the timer that fits the current want and leaves one that is already running alone, so
    // repeated calls don't push its end back.
    if (currentWant != HumanWantType::None) {
        if (!IsInvoking("OnWantTimeOut")) StartWantTimeOutTimer();
    } else if (!IsInvoking("OnWantSomething")) {
        StartWantSomethingTimer();
    }
}

// A chance list longer than the wants only weighs the wants there are; the extra entries are
// reported once per draw and never drawn, so a draw always names a want.
HumanWantType Human::RandomWant() {
    const std::vector<float>& chances = wants.chances;
    // The count also goes to PickWeighted, which keeps the index within the enum for the cast
    // below.
    const size_t count = std::min(chances.size(), static_cast<size_t>(kHumanWantTypeCount));
    if (chances.size() > count)
        engine::Log::Warning(WhoIs(*this) + "wants.chances has " + std::to_string(chances.size()) +
                             " entries; only the first " + std::to_string(count) + " name a want");
    const size_t i = PickWeighted(chances, wants.wantSomethingChanceRange, NegativeWeights::AsNone, count);
    // The position in the list is the enum value: chances[3] weighs the want whose value is 3.
    // Reordering the enum therefore changes what the configured chances mean.
    return static_cast<HumanWantType>(i);
}

// An empty favourite list would leave nothing to ask for: the want asks for the empty food
// record then, and the log names the list.
FoodData Human::RandomFavFood() {
    const std::vector<FoodData>& foods = data.FavFoodsData();
    if (foods.empty()) {
        engine::Log::Warning(
            WhoIs(*this) +
            (data.useGlobalFavFoods ? "uses HumanConfig data.favFoodsData" : "data.favFoodsData") +
            ", which is empty; its food want asks for no food in particular");
        return FoodData();
    }
    // With three foods the call is Range(0, 3), so the index relies on the integer range leaving
    // out its upper bound. An empty list has already returned above.
    return foods[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(foods.size())))];
}

// Clears what the wants asked for before SetWant, which then stops the timers, starts a cooldown
// and refreshes the bubble.
void Human::ResetWants() {
    wants.requireFoodData = FoodData(0);
    wants.requireBrushHairTimes = 0;
    wants.requireBrushTeethTimes = 0;
    wants.requireRubSoapTimes = 0;
    SetWant(HumanWantType::None, false);
}

void Human::TryGetSick() {
    // The chance is a percentage: with 25, draws below 25 make the human sick. With 0 it can't
    // happen, because no draw is below 0.
    if (engine::Random::Shared().Range(0.0f, 100.0f) < data.sickChance) SetSickStatus(true);
}

void Human::PayReward(CurrencyType currency, Vector2Int value) {
    PayMoneyAboveHead(currency, DrawRewardAmount(value), points.head.Get());
}

// ---- the mind bubble ----

void Human::RefreshMind() {
    engine::SceneObject* bubble = mindDialog.Get();
    // Any one of these hides the bubble. The early return also skips the icon, so a hidden bubble
    // may hold an old one until the next call that gets past this test.
    if (isForceHideMind || isHideMind || isTouching || IsDoingSomething() || !IsFreeState()) {
        if (bubble) bubble->SetActive(false);
        return;
    }
    // The icon is rebuilt before the bubble is switched on, so it doesn't appear with the previous
    // want in it.
    RefreshMindIcon();
    if (bubble)
        bubble->SetActive(mind_bubble::Shows(currentWant != HumanWantType::None, isPoisonedStatus, isSickStatus,
                                             isBurnedStatus, isFrozenStatus));
}

void Human::RefreshMindIcon() {
    // Old previews go first, whatever is shown next; otherwise the food of an earlier want would
    // stay beside the new icon.
    mind_bubble::ClearPreviews(mindPoint.Get());
    const HumanConfig::MindConfig::MindIconConfig& icons = HumanConfig::Mind().Icon();
    // Stays in place for a food want, where the preview object is the picture, and for no want at
    // all.
    std::string icon = "blank";
    // Sickness comes before poison, and both come before the want. A sick human who wants food
    // shows the sickness icon, and no food preview is made.
    if (isSickStatus)
        icon = icons.SickStatus().Name();
    else if (isPoisonedStatus)
        icon = icons.PoisonedStatus().Name();
    else
        switch (currentWant) {
            case HumanWantType::Food: {
                engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(wants.requireFoodData);
                // A food without a template leaves the bubble blank; the want itself goes on and
                // can still time out.
                if (!prefab) {
                    engine::Log::Warning(
                        WhoIs(*this) + "wants food " + std::to_string(wants.requireFoodData.prefabId) +
                        ", which has no template in ItemConfig prefab.food; the bubble shows no food");
                } else if (engine::SceneObject* shown = mind_bubble::SpawnPreview(mindPoint.Get(), prefab)) {
                    if (Item* item = shown->GetComponent<Item>()) {
                        item->Init();
                        item->LockMode();
                        // Setting up a fresh item lands it on the ground, at the ground's depth,
                        // which draws it behind the bubble; the point's depth is what puts the
                        // preview in front.
                        shown->GetTransform().SetLocalPosition({});
                        item->PreviewState(false);
                    }
                }
                break;
            }
            case HumanWantType::BrushHair:
                icon = icons.WantBrushHair().Name();
                break;
            case HumanWantType::BrushTeeth:
                icon = icons.WantBrushTeeth().Name();
                break;
            case HumanWantType::RubSoap:
                icon = icons.WantRubSoap().Name();
                break;
            case HumanWantType::Toilet:
                icon = icons.WantToilet().Name();
                break;
            case HumanWantType::Bed:
                icon = icons.WantBed().Name();
                break;
            case HumanWantType::Day:
                icon = icons.WantDay().Name();
                break;
            case HumanWantType::Night:
                icon = icons.WantNight().Name();
                break;
            default:
                break;
        }
    // The one place where the sprite is set, so every branch above has to leave its choice in
    // icon.
    if (engine::SpriteRenderer* s = mindIcon.Get()) s->SetSprite(icon);
}

void Human::OnMindClick() {
    if (!IsFreeState() || HasStatus() || currentWant == HumanWantType::None) return;
    // A click gives the want up: a new cooldown starts as after a time-out, but without the draw
    // for sickness.
    SetWant(HumanWantType::None, false);
    EmotionDisplay(Emotion::Sad, false);
    PlayShotSound(GetClickSound());
}

void Human::HideMindFor(float seconds) {
    isHideMind = true;
    // A later call replaces the pending end, even with a shorter time. Hiding for 5 seconds and, 2
    // seconds later, for 1 second shows the bubble again after 3 seconds in all.
    CancelInvoke("OnHideMindEnd");
    Invoke("OnHideMindEnd", seconds, [this] { OnHideMindEnd(); });
    RefreshMind();
}

void Human::OnHideMindEnd() {
    // The flag must be down before RefreshMind reads it.
    StopHideMind();
    RefreshMind();
}

// Doesn't refresh the bubble itself; the caller does that, as OnHideMindEnd shows.
void Human::StopHideMind() {
    isHideMind = false;
    CancelInvoke("OnHideMindEnd");
}

void Human::EnableForceHideMind() {
    // Separate from the timed hiding: the end of HideMindFor doesn't lift it. It is a flag and not
    // a count, so one DisableForceHideMind undoes any number of calls here.
    isForceHideMind = true;
    RefreshMind();
}

void Human::DisableForceHideMind() {
    isForceHideMind = false;
    RefreshMind();
}

// ---- day and night ----

// The delayed call is not killed by a later one: a switch back and forth pays each want once.
void Human::RefreshTimeCycle(bool animate) {
    // Reads the cycle when it runs, not when it was scheduled. If night falls and day returns
    // within the delay, both pending calls see day: the first pays a day want and clears it, and
    // the second finds nothing to pay.
    const auto react = [](Human& h) {
        if (GameData::World.Cycle == TimeCycle::Night)
            h.OnNight();
        else
            h.OnDay();
    };
    if (animate)
        DelayedCall(2, react);
    else
        react(*this);
}

namespace {
void PayCycleWant(Human& h, HumanWantType want, const Human::Reward& reward) {
    // The want must still be the one the cycle answers, and the human free and without a status.
    // Otherwise nothing is paid and the want stays.
    if (!h.IsFreeState() || h.HasStatus() || h.CurrentWant() != want) return;
    if (engine::SceneObject* bubble = h.mindDialog.Get()) bubble->SetActive(false);
    h.EmotionDisplay(Emotion::Happy, true);
    h.PayReward(reward.rewardCurrencyType, reward.rewardValue);
    // Comes after the payment and clears the want, which is what stops a second call from paying
    // again. It also refreshes the bubble and starts the next cooldown.
    h.SetWant(HumanWantType::None, false);
}
}  // namespace

void Human::OnNight() {
    PayCycleWant(*this, HumanWantType::Night, wants.night);
}

void Human::OnDay() {
    PayCycleWant(*this, HumanWantType::Day, wants.day);
}

}  // namespace game
