// Sleep, the bed and the toilet in use, and the reactions of Animal to day and night.
#include "characters/FurnitureServices.h"
#include "characters/animal/Animal.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game-data/GameData.h"

namespace game {

void Animal::LightSleep() {
    // The counterpart of DeepSleep: this one works out of bed, that one in bed, so a call to the
    // wrong one changes nothing.
    if (!isUsingBed) SleepState(true);
}

void Animal::DeepSleep() {
    if (!isUsingBed || HasStatus()) return;
    SleepState(true);
    PlayPointEffect(GetDeepSleepShotEffect(), points.head);
    PlayShotSound(GetDeepSleepShotSound());
    // Sleep, effect and sound come with any use of the bed; experience, emotion and reward need
    // the Bed want. Clearing the want afterwards keeps a second DeepSleep from paying again.
    if (currentWant != AnimalWantType::Bed) return;
    EarnExp(1);
    EmotionDisplay(Emotion::Happy, true);
    PayReward(wants.bed.rewardCurrencyType, wants.bed.rewardValue);
    SetWant(AnimalWantType::None, false);
}

void Animal::WakeUp() {
    // Call this on a sleeping animal, as both callers in these files check. Going back swaps the
    // two stored states: after Idle then Sleep, one call gives Idle with Sleep as the previous
    // state, and another call would put the animal back to sleep. An animal in bed isn't woken
    // here.
    if (!isUsingBed) ReturnToPreviousState(true);
}

// The bed is a furniture kind that is not built yet; the animal keeps the flag that its wants and
// its sleep read.
void Animal::StartUseBed(BedService* bed) {
    isUsingBed = bed != nullptr;
}
void Animal::StopUseBed() {
    usingBed = nullptr;
    isUsingBed = false;
}
void Animal::StartUseToilet(ToiletService* toilet) {
    // The flag follows the argument, while the pointer depends on the cast: a service that is not
    // a FixedObject sets the flag but leaves usingToilet null. Check the pointer before using it.
    isUsingToilet = toilet != nullptr;
    usingToilet = dynamic_cast<FixedObject*>(toilet);
}
void Animal::StopUseToilet() {
    usingToilet = nullptr;
    isUsingToilet = false;
}

void Animal::OnDay() {
    ReactToTimeCycle(false);
}

void Animal::OnNight() {
    ReactToTimeCycle(true);
}

void Animal::ReactToTimeCycle(bool night) {
    if (IsFreeState() && !HasStatus()) {
        const AnimalWantType wanted = night ? AnimalWantType::Night : AnimalWantType::Day;
        AnimalProduceTrigger trigger = night ? AnimalProduceTrigger::OnNight : AnimalProduceTrigger::OnDay;
        // A matching want is paid and cleared first, and it replaces the plain trigger with the
        // WhileWanted one. A single Produce call follows, so one change of the cycle can't roll
        // for both triggers.
        if (currentWant == wanted) {
            const CareRewardConfig& reward = night ? wants.night : wants.day;
            if (engine::SceneObject* dialog = mindDialog.Get()) dialog->SetActive(false);
            EarnExp(1);
            EmotionDisplay(Emotion::Happy, true);
            PayReward(reward.rewardCurrencyType, reward.rewardValue,
                      night ? RewardStep::Night : RewardStep::Other);
            SetWant(AnimalWantType::None, false);
            trigger =
                night ? AnimalProduceTrigger::OnNightWhileWanted : AnimalProduceTrigger::OnDayWhileWanted;
        }
        Produce(trigger, true);
        const float chance = night ? data.sleepOnNightChance : data.sleepOnDayChance;
        // Rolled after Produce and independently of its result. With a chance of 20, a roll of 15
        // sends the animal to sleep and a roll of 60 leaves it awake.
        if (engine::Random::Shared().Range(0.0f, 100.0f) < chance) LightSleep();
        return;
    }
    // Reached when the animal is not free or has a status. A sleeper wakes at nightfall as well as
    // at daybreak, unless it is in bed, where WakeUp refuses.
    if (currentState == AnimalState::Sleep) WakeUp();
}

void Animal::RefreshTimeCycle(bool animate) {
    // The cycle is read when the reaction runs, not when it is scheduled. If night turns to day
    // within the two seconds of delay, the animal reacts to day.
    auto react = [](Animal& a) {
        if (GameData::World.Cycle == TimeCycle::Night)
            a.OnNight();
        else
            a.OnDay();
    };
    if (animate)
        After(2.0f, react);
    else
        react(*this);
}

}  // namespace game
