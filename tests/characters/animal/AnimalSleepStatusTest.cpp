// The animal's sleep and day/night reactions, its statuses, cures, emotions and enhance effects.
#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "characters/animal/AnimalLifeFixture.h"
#include "engine/render/ParticleEffect.h"

namespace {

using animaltest::AnimalLifeTest;
using animaltest::RecordingAnimal;
using game::AnimalProduceTrigger;
using game::AnimalState;
using game::AnimalWantType;
using game::TimeCycle;

// Checks how an animal sleeps and reacts to day and night, and how statuses come, exclude each
// other and are cured. Each test takes a kitten with fixed want timings, sets chances to 0 or 100
// so the outcome is certain, and moves the clock to either side of a delay. RecordingAnimal notes
// each production and experience request before passing it on, so tests compare those lists as
// well as state and money. Balances are global, so a test reads them first and compares
// differences.
class AnimalSleepTest : public AnimalLifeTest {
public:
    void SwitchTo(TimeCycle cycle) {
        // The cycle is set before the event is raised, because a listener that reads the cycle
        // must already find the new one.
        game::GameData::World.Cycle = cycle;
        game::GameManager::TriggerEvent(game::GameEvent::SwitchTimeCycle);
    }
};

TEST_F(AnimalSleepTest, NightFallsAsleepAfterTwoSecondsAndDayWakesTheSleepers) {
    RecordingAnimal& a = Kitten();
    a.data.sleepOnNightChance = 100;
    SwitchTo(TimeCycle::Night);
    // The reaction is due 2 s after the switch: at 1.9 s the animal is still idle, at 2.1 s it
    // sleeps.
    RunFor(1.9f);
    EXPECT_EQ(a.CurrentState(), AnimalState::Idle);
    RunFor(0.2f);
    EXPECT_EQ(a.CurrentState(), AnimalState::Sleep);
    EXPECT_EQ(a.produced, std::vector<AnimalProduceTrigger>{AnimalProduceTrigger::OnNight});
    SwitchTo(TimeCycle::Day);
    RunFor(2.1f);
    EXPECT_EQ(a.CurrentState(), AnimalState::Idle);
    // Woken, not reacting: no production by day.
    EXPECT_EQ(a.produced.size(), 1u);
}

TEST_F(AnimalSleepTest, TheNightWantIsMetAtNightfallUnlessTheAnimalSleeps) {
    RecordingAnimal& awake = Kitten();
    // With a chance of 0 this animal stays awake through nightfall, so its want can be met.
    awake.data.sleepOnNightChance = 0;
    awake.SetWant(AnimalWantType::Night, false);
    RecordingAnimal& asleep = Kitten({1400, 0, 0});
    asleep.SetWant(AnimalWantType::Night, false);
    // It has to sleep before the switch; this is the one difference in setup that should cost it
    // the reward.
    asleep.LightSleep();
    const int before = Hearts();
    SwitchTo(TimeCycle::Night);
    RunFor(2.1f);
    // Both animals had the same want, so a gain of exactly one heart shows that only one was paid.
    EXPECT_EQ(Hearts(), before + 1);
    EXPECT_EQ(awake.CurrentWant(), AnimalWantType::None);
    EXPECT_EQ(awake.earned, std::vector<int>{1});
    // The trigger for a wanted night comes in place of OnNight, not in addition to it.
    EXPECT_EQ(awake.produced, std::vector<AnimalProduceTrigger>{AnimalProduceTrigger::OnNightWhileWanted});
    // Nightfall wakes the sleeper, yet its want stays open.
    EXPECT_EQ(asleep.CurrentState(), AnimalState::Idle);
    EXPECT_EQ(asleep.CurrentWant(), AnimalWantType::Night);
}

TEST_F(AnimalSleepTest, ABedGivesDeepSleepAndTheBedRewardAndATapOnlyFrightens) {
    RecordingAnimal& a = Kitten();
    a.SetWant(AnimalWantType::Bed, false);
    // Without a bed in use, DeepSleep is refused and the animal stays idle; the same call after
    // isUsingBed is set succeeds.
    a.DeepSleep();
    EXPECT_EQ(a.CurrentState(), AnimalState::Idle);
    a.isUsingBed = true;
    const int before = Hearts();
    a.DeepSleep();
    EXPECT_EQ(a.CurrentState(), AnimalState::Sleep);
    EXPECT_EQ(Hearts(), before + 1);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    a.ClickHook();
    EXPECT_EQ(a.CurrentState(), AnimalState::Sleep);
    EXPECT_EQ(a.faceAnim->GetCurrentStateName(0), "frightened");
    // Neither a light sleep requested on top nor a wake-up call ends deep sleep while the bed is
    // in use.
    a.LightSleep();
    a.WakeUp();
    EXPECT_EQ(a.CurrentState(), AnimalState::Sleep);
    // Out of bed, a tap wakes it.
    a.StopUseBed();
    a.ClickHook();
    EXPECT_EQ(a.CurrentState(), AnimalState::Idle);
}

class AnimalStatusTest : public AnimalLifeTest {};

TEST_F(AnimalStatusTest, StatusesExcludeTheirPartnerAndDropTheWant) {
    RecordingAnimal& a = Kitten();
    a.SetWant(AnimalWantType::Brush, false);
    a.SetBurnedStatus(true, 3);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    EXPECT_TRUE(a.anim->GetBool("isBurnedStatus"));
    // Burned and frozen are one pair, poisoned and sick the other. Setting one member clears its
    // partner along with the animator flag, but leaves the other pair alone, so frozen and sick
    // can last together.
    a.SetFrozenStatus(true, 3);
    EXPECT_FALSE(a.IsBurnedStatus());
    EXPECT_TRUE(a.IsFrozenStatus());
    EXPECT_FALSE(a.anim->GetBool("isBurnedStatus"));
    a.SetPoisonedStatus(true);
    a.SetSickStatus(true);
    EXPECT_FALSE(a.IsPoisonedStatus());
    EXPECT_TRUE(a.IsSickStatus());
    // Frozen and sick together: no want comes while a status is set.
    EXPECT_FALSE(a.IsInvoking("OnWantSomething"));
    // An animal with a status refuses brushing, so the flag must stay off after the call.
    a.Brush();
    EXPECT_FALSE(a.isBrushing);
}

TEST_F(AnimalStatusTest, BurnedClearsItselfAndASecondBurnRestartsTheTimer) {
    RecordingAnimal& a = Kitten();
    a.SetBurnedStatus(true, 3);
    RunFor(2);
    // The first burn alone would end at 3 s. Restarted at 2 s it ends at 5 s, so the animal still
    // burns at 4 s and is clear at 5.1 s.
    a.SetBurnedStatus(true, 3);
    RunFor(2);
    EXPECT_TRUE(a.IsBurnedStatus());
    RunFor(1.1f);
    EXPECT_FALSE(a.IsBurnedStatus());
    // The last status cleared, the wait for a want runs again.
    EXPECT_TRUE(a.IsInvoking("OnWantSomething"));
}

TEST_F(AnimalStatusTest, EachCureTakesASecondPaysAndOnlyTheHealEarns) {
    using Setter = std::function<void(RecordingAnimal&)>;
    // Member pointers let one loop run all four cures. The reward is a reference into the shared
    // config, not a copy.
    struct Row {
        const char* name;
        Setter set;
        void (game::Animal::*cure)();
        bool (game::Animal::*has)() const;
        std::vector<int> earned;
        const game::CareRewardConfig& reward;
    };
    const auto& data = game::AnimalConfig::Data();
    // Burned and frozen get 60 s so that they cannot run out by themselves during the 1.1 s each
    // cure is watched.
    const Row rows[] = {
        {"extinguish",
         [](RecordingAnimal& a) { a.SetBurnedStatus(true, 60); },
         &game::Animal::Extinguish,
         &game::Animal::IsBurnedStatus,
         {},
         data.Extinguish()},
        {"defrost",
         [](RecordingAnimal& a) { a.SetFrozenStatus(true, 60); },
         &game::Animal::Defrost,
         &game::Animal::IsFrozenStatus,
         {},
         data.Defrost()},
        {"detoxify",
         [](RecordingAnimal& a) { a.SetPoisonedStatus(true); },
         &game::Animal::Detoxify,
         &game::Animal::IsPoisonedStatus,
         {},
         data.Detoxify()},
        {"heal",
         [](RecordingAnimal& a) { a.SetSickStatus(true); },
         &game::Animal::Heal,
         &game::Animal::IsSickStatus,
         {1},
         data.Heal()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new kitten for each row keeps earned empty at the start, so one cure's experience
        // cannot show up in the next row.
        RecordingAnimal& a = Kitten();
        // Without the status the cure does nothing.
        (a.*r.cure)();
        EXPECT_FALSE(a.IsDoingSomething());
        r.set(a);
        // Rewards may differ in currency, so the balance is read in the row's own one.
        const auto money = [&r] { return game::GameMoney::Amount(r.reward.RewardCurrencyType()); };
        const int before = money();
        (a.*r.cure)();
        EXPECT_TRUE(a.IsDoingSomething());
        RunFor(0.9f);
        EXPECT_TRUE((a.*r.has)());
        RunFor(0.2f);
        EXPECT_FALSE((a.*r.has)());
        // RewardValue holds a range, x the least and y the most, so the gain is checked against
        // both ends.
        EXPECT_GE(money() - before, r.reward.RewardValue().x);
        EXPECT_LE(money() - before, r.reward.RewardValue().y);
        EXPECT_EQ(a.earned, r.earned);
        EXPECT_EQ(a.faceAnim->GetCurrentStateName(0), "happy");
    }
}

TEST_F(AnimalStatusTest, EnhanceEffectsKeepTheFirstPerKeyAndScale) {
    RecordingAnimal& a = Kitten();
    // The scale has to be set before the effect is added, since it is expected on the added copy.
    a.data.enhanceEffectScale = 2;
    engine::SceneObject& templ = engine::SceneObject::Create("Glow", &Objects());
    templ.SetActive(false);
    auto& effect = templ.AddComponent<engine::ParticleEffect>();
    a.AddEnhanceEffect("Glow", &effect);
    a.AddEnhanceEffect("Glow", &effect);
    a.AddEnhanceEffect("", &effect);
    // Asserted, not just expected, because the at call below throws when the key is absent.
    ASSERT_EQ(a.enhanceEffects.size(), 1u);
    engine::ParticleEffect* copy = a.enhanceEffects.at("Glow").Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->GetTransform().GetLocalScale().x, 2);
    a.RemoveEnhanceEffect("Glow");
    EXPECT_TRUE(a.enhanceEffects.empty());
}

TEST_F(AnimalStatusTest, ALapsedWantMakesSickByChance) {
    RecordingAnimal& a = Kitten();
    // The fixture's wants last 10 s, so this one lapses within 10.1 s. A chance of 0 rules out
    // sickness then, and 100 makes the direct roll below certain.
    a.data.sickChance = 0;
    a.SetWant(AnimalWantType::Bed, false);
    RunFor(10.1f);
    EXPECT_FALSE(a.IsSickStatus());
    a.data.sickChance = 100;
    a.TryGetSick();
    EXPECT_TRUE(a.IsSickStatus());
}

}  // namespace
