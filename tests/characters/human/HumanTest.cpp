// The human: its states, wants, meals, statuses, cures and the reactions at its body points.
#include <gtest/gtest.h>

#include "characters/human/HumanFixture.h"
#include "engine/core/Random.h"
#include "fixed-objects/Toilet.h"
#include "game-data/GameData.h"
#include "game-data/HumanConfig.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"

namespace {

using game::CurrencyType;
using game::Emotion;
using game::Human;
using game::HumanState;
using game::HumanWantType;
using humantest::HumanTest;

class HumanStatesTest : public HumanTest {};

// One row per state setter: the commands it switches, the body's state flag, the face's sleep
// flag, the clips shown without animation, the scale, the rotation and the shadow.
TEST_F(HumanStatesTest, EachStateSwitchesItsCommandsAnimatorsScaleRotationAndShadow) {
    // The setter is a member pointer, so one loop can call all six states and check them alike.
    struct Row {
        void (Human::*setter)(bool);
        HumanState state;
        bool commands;
        const char* bodyFlag;
        bool faceSleep;
        const char* bodyClip;
        const char* faceClip;
        float scale, rotation;
        bool shadow;
    };
    const Row rows[] = {
        {&Human::IdleState, HumanState::Idle, true, "isIdleState", false, "idle", "idle", 1, 0, true},
        {&Human::PreviewState, HumanState::Preview, false, "isPreviewState", false, "preview", "idle", 1, 0,
         false},
        {&Human::CollectState, HumanState::Collect, false, "isCollectState", false, "collect", "idle", 0.9f,
         0, false},
        {&Human::SitState, HumanState::Sit, false, "isSitState", false, "sit", "idle", 1, 0, false},
        {&Human::SleepState, HumanState::Sleep, false, "isSleepState", true, "sleep", "sleep", 1, 90, false},
        {&Human::SwimState, HumanState::Swim, false, "isSwimState", false, "swim", "idle", 1, 0, false},
    };
    // All rows share this human, so each row also checks that the state before it was left: a
    // flag, scale, rotation or shadow left over from the previous row fails the next one.
    Human& h = MakeHuman({.gravityScale = 0});
    int changes = 0;
    h.humanEvents.OnStateChange.AddFunction(nullptr, [&changes](Human&, bool) { changes++; });
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(r.state)));
        changes = 0;
        (h.*r.setter)(false);
        // No time is run between the setter and these checks. With false passed, the clips, scale
        // and rotation must already be in place when the setter returns.
        EXPECT_EQ(h.CurrentState(), r.state);
        EXPECT_EQ(h.IsEnableMovementCommand(), r.commands);
        EXPECT_EQ(h.IsEnableDestroyCommand(), r.commands);
        for (const char* flag :
             {"isIdleState", "isPreviewState", "isCollectState", "isSitState", "isSleepState", "isSwimState"})
            EXPECT_EQ(h.anim->GetBool(flag), std::string_view(flag) == r.bodyFlag) << flag;
        EXPECT_EQ(h.faceAnim->GetBool("isSleepState"), r.faceSleep);
        // The hair has no clip of its own for the other states: its animator keeps the idle flag
        // in all six rows.
        EXPECT_TRUE(h.hairAnim->GetBool("isIdleState"));
        EXPECT_EQ(h.anim->GetCurrentStateName(0), r.bodyClip);
        EXPECT_EQ(h.faceAnim->GetCurrentStateName(0), r.faceClip);
        EXPECT_FLOAT_EQ(h.GetTransform().GetLocalScale().y, r.scale);
        EXPECT_FLOAT_EQ(h.GetTransform().GetLocalEulerAngles().z, r.rotation);
        EXPECT_EQ(h.shadow->GetSceneObject().ActiveSelf(), r.shadow);
        // One call raises the event once, even though it switches several animators, commands and
        // the shadow.
        EXPECT_EQ(changes, 1);
    }
}

// Facing right a sleeper is turned by 90 degrees; facing left it is turned by 360 - 90 = 270.
// GetRotation(true) still gives the unmirrored 90.
TEST_F(HumanStatesTest, ASleeperFacingLeftLiesTheOtherWayAndTheSizeFollowsTheStateScale) {
    Human& h = MakeHuman({.gravityScale = 0});
    h.objectSize = {60, 160, 10};
    h.Flip(-1, false);
    h.SleepState(false);
    EXPECT_FLOAT_EQ(h.GetTransform().GetLocalEulerAngles().z, 270);
    EXPECT_FLOAT_EQ(h.GetRotation(true), 90);
    h.CollectState(false);
    // The collect scale is 0.9, so the width is 60 * 0.9 = 54. Asking for the idle size while
    // collected uses scale 1 and gives the full height of 160. The top extent is half the scaled
    // height: 160 * 0.9 / 2 = 72.
    EXPECT_FLOAT_EQ(h.GetSize().x, 54);
    EXPECT_FLOAT_EQ(h.GetSize(HumanState::Idle, false).y, 160);
    EXPECT_FLOAT_EQ(h.GetTopExtents(false), 72);
}

TEST_F(HumanStatesTest, SetUpOnceTaggedIdleWithAnimatorsOffUntilSeen) {
    Human& h = MakeHuman();
    EXPECT_TRUE(h.IsInitHuman());
    EXPECT_TRUE(h.GetSceneObject().CompareTag("Human"));
    EXPECT_EQ(h.CurrentState(), HumanState::Idle);
    EXPECT_FALSE(h.faceAnim->IsEnabled());
    // Init is called a second time on a human that is already set up. It must leave the state
    // alone: a repeated set-up would put the sitting human back to idle.
    h.SitState(false);
    h.Init();
    EXPECT_EQ(h.CurrentState(), HumanState::Sit);
    // Animators start disabled and are switched on by this call, which the test makes by hand in
    // place of a renderer coming into view.
    h.OnRendererVisible();
    EXPECT_TRUE(h.hairAnim->IsEnabled());
}

TEST_F(HumanStatesTest, ATemplateWithoutADetectorOrAnAnimatorIsNamedAndStillPlays) {
    // The parts are removed in prepare because the missing ones are reported during set-up;
    // removed later, they would be too late for these log lines.
    Human& h = MakeHuman({}, [](Human& x) {
        x.specialDetectors.mouth = nullptr;
        x.hairAnim = nullptr;
    });
    EXPECT_TRUE(log.Contains("Human : \"Human\" sets no specialDetectors.mouth with a detectorCollider"));
    EXPECT_TRUE(log.Contains("Human : \"Human\" sets no hairAnim"));
    // An animated change is followed at once by an immediate one, so both paths run without a hair
    // animator, and the later state must win.
    h.SleepState(true);
    h.IdleState(false);
    EXPECT_EQ(h.CurrentState(), HumanState::Idle);
}

class HumanWantsTest : public HumanTest {};

// The draw over many seeds follows the weights; zero weights never come up.
TEST_F(HumanWantsTest, TheWeightedDrawFollowsTheChances) {
    Human& h = MakeHuman();
    // The index is the want: 1 is Food with weight 3, 2 is BrushHair with weight 1. Food should
    // therefore come up in 3 / (3 + 1) = 0.75 of the draws.
    h.wants.chances = {0, 3, 1, 0, 0, 0, 0, 0, 0};
    h.wants.wantSomethingChanceRange = 0;
    int food = 0, hair = 0;
    for (uint64_t seed = 1; seed <= 400; seed++) {
        // Seeding before every draw makes the 400 results the same on each run, so the tolerance
        // below cannot fail by chance from one run to the next.
        engine::Random::Shared().Seed(seed);
        const HumanWantType w = h.RandomWant();
        ASSERT_TRUE(w == HumanWantType::Food || w == HumanWantType::BrushHair);
        (w == HumanWantType::Food ? food : hair)++;
    }
    EXPECT_NEAR(food / 400.0, 0.75, 0.07);
    // With all nine weights at zero the draw has nothing to choose from and must give None, not
    // the first or last entry.
    h.wants.chances.assign(9, 0);
    h.wants.wantSomethingChanceRange = 0;
    EXPECT_EQ(h.RandomWant(), HumanWantType::None);
}

// A negative chance is drawn as none: it takes nothing from the chances after it.
TEST_F(HumanWantsTest, ANegativeChanceIsDrawnAsNone) {
    Human& h = MakeHuman();
    // With the -10 taken as 0 the total is 20, and the wants at 1 and 3 get 10 / 20 = 0.5 each.
    // Added as it stands, the running sum would go 10, 0, 10, and the first want would take the
    // whole range.
    h.wants.chances = {0, 10, -10, 10, 0, 0, 0, 0, 0};
    h.wants.wantSomethingChanceRange = 0;
    int food = 0, teeth = 0;
    for (uint64_t seed = 1; seed <= 400; seed++) {
        engine::Random::Shared().Seed(seed);
        const HumanWantType w = h.RandomWant();
        ASSERT_NE(w, HumanWantType::BrushHair);
        (w == HumanWantType::Food ? food : teeth)++;
    }
    EXPECT_NEAR(teeth / 400.0, 0.5, 0.07);
}

// Chances that cannot draw a want are said once, when the human is set up.
TEST_F(HumanWantsTest, ChancesThatCannotDrawAWantAreSaidAtSetUp) {
    // The list is set in prepare, before the set-up check reads it. The single entry that is not
    // zero is negative and counts as none, so both messages are due, once each.
    MakeHuman({}, [](Human& h) { h.wants.chances = {0, -5, 0, 0, 0, 0, 0, 0, 0}; });
    EXPECT_EQ(log.Count("wants.chances[1] is -5.000000; a chance cannot be negative"), 1);
    EXPECT_EQ(log.Count("wants.chances has no chance above 0, so no want ever comes"), 1);
}

TEST_F(HumanWantsTest, AChanceListLongerThanTheWantsNeverDrawsBeyondThem) {
    Human& h = MakeHuman();
    // The two weights of 100 stand at indexes 9 and 10, past the nine wants. If they took part in
    // the draw, the result would be a number that names no want; ignored, they leave nine zeros
    // and so None.
    h.wants.chances = {0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100};
    h.wants.wantSomethingChanceRange = 0;
    EXPECT_EQ(h.RandomWant(), HumanWantType::None);
    EXPECT_TRUE(log.Contains("wants.chances has 11 entries; only the first 9 name a want"));
}

TEST_F(HumanWantsTest, DayNightAndToiletWantsThatCannotBeMetNowBecomeNoneUnlessForced) {
    Human& h = MakeHuman();
    // It is day, so a wish for night can still be met later and stands, while a wish for day is
    // already fulfilled and becomes None. The second argument forces the want past this check.
    game::GameData::World.Cycle = game::TimeCycle::Day;
    h.SetWant(HumanWantType::Night, false);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::Night);
    h.SetWant(HumanWantType::Day, false);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::None);
    h.SetWant(HumanWantType::Day, true);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::Day);
    // Being on a toilet is a state of the human and does not depend on which toilet is given: even
    // with null, the unforced toilet want is dropped.
    h.StartUseToilet(nullptr);
    h.SetWant(HumanWantType::Toilet, false);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::None);
}

TEST_F(HumanWantsTest, AWantComesAfterItsCooldownShowsInTheBubbleAndLapsesIntoSickness) {
    Human& h = MakeHuman({.gravityScale = 0}, [](Human& x) {
        // Both ends of each range are equal, so the random waits are fixed: the want comes after 1
        // second and lapses 2 seconds later. With one weight above zero the want is fixed as well.
        x.wants.wantCooldown = {1, 1};
        x.wants.wantDuration = {2, 2};
        x.wants.chances = {0, 0, 1, 0, 0, 0, 0, 0, 0};
        x.data.sickChance = 101;
    });
    h.IdleState(false);
    RunFor(1.1f);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::BrushHair);
    EXPECT_TRUE(h.mindDialog->ActiveSelf());
    EXPECT_EQ(h.mindIcon->GetSprite(), game::HumanConfig::Mind().Icon().WantBrushHair().Name());
    // The clock now stands at 3.2 seconds, just past the lapse at 1 + 2 = 3 and well before
    // another 1-second cooldown could bring the next want.
    RunFor(2.1f);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::None);
    EXPECT_TRUE(h.IsSickStatus());
    EXPECT_EQ(h.mindIcon->GetSprite(), game::HumanConfig::Mind().Icon().SickStatus().Name());
}

TEST_F(HumanWantsTest, AnEmptyFavouriteListIsNamedAndTheWantAsksForNoFood) {
    Human& h = MakeHuman({}, [](Human& x) {
        // With the global list switched off, the human's own list is used, and it is empty. The
        // want is still set; what is missing is the food to ask for, and the log names the list to
        // fill.
        x.data.useGlobalFavFoods = false;
        x.data.favFoodsData.clear();
    });
    h.SetWant(HumanWantType::Food, false);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::Food);
    EXPECT_TRUE(log.Contains("data.favFoodsData, which is empty"));
}

class HumanCareTest : public HumanTest {
public:
    // Food 75 is hated, food 7 is the favourite and so the one asked for, and any other, such as
    // 39, is neither. A match pays 2 stars three times; a normal payment is in diamonds, so a test
    // can tell from the currency which reward was given. Two meals fill the human up.
    Human& Eater() {
        return MakeHuman({.gravityScale = 0}, [](Human& x) {
            x.data.useGlobalHateFoods = false;
            x.data.hateFoodsData = {game::FoodData(75)};
            x.data.useGlobalFavFoods = false;
            x.data.favFoodsData = {game::FoodData(7)};
            x.data.maxEatTimes = 2;
            x.wants.food.matchRewardCurrencyType = CurrencyType::Star;
            x.wants.food.matchRewardValue = {2, 2};
            x.wants.food.matchRewardTimes = 3;
            x.wants.food.normalRewardCurrencyType = CurrencyType::Diamond;
        });
    }
};

TEST_F(HumanCareTest, TheAskedFoodPaysItsMatchRewardSeveralTimesAFifthOfASecondApart) {
    Human& h = Eater();
    h.SetWant(HumanWantType::Food, false);
    const int before = Money(CurrencyType::Star);
    h.Eat(&MakeFood(7));
    EXPECT_TRUE(h.IsDoingSomething());
    // Long enough for the meal to end but not for the first payment: the want is cleared and the
    // face is happy before any money arrives.
    RunFor(2.05f);
    EXPECT_FALSE(h.isEating);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::None);
    EXPECT_EQ(h.faceAnim->GetCurrentStateName(0), "very-happy");
    // At 2.35 seconds one payment of 2 has come; at 2.75 seconds all three have, 3 * 2 = 6.
    // Checking between them shows that the reward is not paid in one sum.
    RunFor(0.3f);
    EXPECT_EQ(Money(CurrencyType::Star), before + 2);
    RunFor(0.4f);
    EXPECT_EQ(Money(CurrencyType::Star), before + 6);
}

TEST_F(HumanCareTest, AnotherFoodMeetsTheWantWithOneNormalPayment) {
    Human& h = Eater();
    h.SetWant(HumanWantType::Food, false);
    const int before = Money(CurrencyType::Diamond);
    // Food 39 is not the one asked for, yet it still satisfies the want. It pays in diamonds,
    // once, instead of the three star payments.
    h.Eat(&MakeFood(39));
    RunFor(2.5f);
    EXPECT_EQ(Money(CurrencyType::Diamond), before + 1);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::None);
}

TEST_F(HumanCareTest, AHatedFoodAngersAndTheNextIsRefusedDuringTheCooldown) {
    Human& h = Eater();
    h.SetWant(HumanWantType::Food, false);
    h.Eat(&MakeFood(75));
    RunFor(2.1f);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::Food);  // a hated food meets no want
    EXPECT_TRUE(h.isEatCooldown);
    // This is the favourite, and the food want still stands, so nothing but the cooldown can be
    // the reason for the refusal. The refused food must not be marked as being consumed.
    game::Item_Food& next = MakeFood(7, {1000, 100, 0});
    h.Eat(&next);
    EXPECT_FALSE(h.isEating);
    EXPECT_FALSE(next.isConsuming);
    EXPECT_EQ(h.faceAnim->GetCurrentStateName(0), "sad");
}

TEST_F(HumanCareTest, WithoutAFoodWantTheLastOfTheMealsStartsTheCooldown) {
    Human& h = Eater();
    // With maxEatTimes at 2, the first meal only counts. The second reaches the limit, which
    // starts the cooldown and sets eatTimes back to 0 for the next round.
    h.Eat(&MakeFood(39, {900, 0, 0}));
    RunFor(2.1f);
    EXPECT_FALSE(h.isEatCooldown);
    h.Eat(&MakeFood(39, {1100, 0, 0}));
    RunFor(2.1f);
    EXPECT_TRUE(h.isEatCooldown);
    EXPECT_EQ(h.eatTimes, 0);
}

TEST_F(HumanCareTest, AMealWhoseFoodIsGoneEarlyStillEndsAndLeavesNothingBehind) {
    Human& h = Eater();
    game::Item_Food& food = MakeFood(39);
    h.Eat(&food);
    // The food is destroyed right after the meal starts. The end of the meal must not depend on
    // it, or isEating would stay set and block the human; the meal still counts as one.
    engine::Destroy(food.GetSceneObject());
    RunFor(3);
    EXPECT_FALSE(h.isEating);
    EXPECT_EQ(h.eatTimes, 1);
}

TEST_F(HumanCareTest, FiveHairStrokesMeetTheWantAndTheCooldownRefusesTheNext) {
    Human& h = MakeHuman();
    h.SetWant(HumanWantType::BrushHair, false);
    const int before = Money(CurrencyType::Heart);
    // Each pass calls twice, but the second call falls within the stroke and is dropped, so ten
    // calls make five strokes. The wait lets one stroke finish before the next begins.
    for (int i = 0; i < 5; i++) {
        h.BrushHair();
        h.BrushHair();  // refused while the stroke is under way
        RunFor(0.15f);
    }
    EXPECT_EQ(h.CurrentWant(), HumanWantType::None);
    EXPECT_EQ(Money(CurrencyType::Heart), before + 1);
    // The want is already met and no stroke is under way here, so this refusal comes from the
    // cooldown.
    h.BrushHair();
    EXPECT_FALSE(h.isBrushingHair);
}

class HumanStatusTest : public HumanTest {};

TEST_F(HumanStatusTest, BurnedAndFrozenExcludeEachOtherPoisonedAndSickToo) {
    Human& h = MakeHuman();
    // The frost would last 10 seconds and the burn 3, so the burn must have replaced the frost for
    // the later checks to hold; the frost has not run out by itself.
    h.SetFrozenStatus(true, 10);
    h.SetBurnedStatus(true, 3);
    EXPECT_FALSE(h.IsFrozenStatus());
    EXPECT_TRUE(h.IsBurnedStatus());
    h.SetSickStatus(true);
    h.SetPoisonedStatus(true);
    EXPECT_FALSE(h.IsSickStatus());
    EXPECT_TRUE(h.IsPoisonedStatus());
    // Effects are kept under the status name, and a status that is pushed out takes its effect
    // with it.
    EXPECT_TRUE(h.enhanceEffects.contains("BurnedStatus"));
    EXPECT_TRUE(h.enhanceEffects.contains("PoisonedStatus"));
    EXPECT_FALSE(h.enhanceEffects.contains("FrozenStatus"));
    // The burn wears off by itself; the frost's timer was stopped with it.
    RunFor(3.1f);
    EXPECT_FALSE(h.IsBurnedStatus());
    // A frost timer left running would fire at 10 seconds and could end a later frost too soon.
    EXPECT_FALSE(h.IsInvoking("OnFrozenTimerEnd"));
    EXPECT_FALSE(h.enhanceEffects.contains("BurnedStatus"));
}

TEST_F(HumanStatusTest, ACurePaysItsRewardASecondLaterAndNothingWithoutTheStatus) {
    Human& h = MakeHuman();
    // The reward is read from the game's own configuration, so the test checks that the payment
    // lies within its range instead of expecting a fixed amount.
    const game::CareRewardConfig& reward = game::HumanConfig::Data().Extinguish();
    const int before = Money(reward.RewardCurrencyType());
    h.Extinguish();
    EXPECT_FALSE(h.isExtinguishing);
    // The burn is set to last 30 seconds, so when it is gone after about one second, the cure has
    // ended it and not its own timer.
    h.SetBurnedStatus(true, 30);
    h.Extinguish();
    EXPECT_TRUE(h.isExtinguishing);
    RunFor(1.05f);
    EXPECT_FALSE(h.IsBurnedStatus());
    const int paid = Money(reward.RewardCurrencyType()) - before;
    EXPECT_GE(paid, reward.RewardValue().x);
    EXPECT_LE(paid, reward.RewardValue().y);
}

TEST_F(HumanStatusTest, TheFirstEnhanceEffectUnderAKeyStaysAndRemovingItGivesItBack) {
    Human& h = MakeHuman();
    auto& effect = engine::SceneObject::Create("Glow").AddComponent<engine::ParticleEffect>();
    h.AddEnhanceEffect("Glow", &effect);
    engine::ParticleEffect* first = h.enhanceEffects.at("Glow").Get();
    // Adding under a key that is in use must change nothing: the effect already showing stays, and
    // the map does not grow.
    h.AddEnhanceEffect("Glow", &effect);
    EXPECT_EQ(h.enhanceEffects.at("Glow").Get(), first);
    EXPECT_EQ(h.enhanceEffects.size(), 1u);
    h.RemoveEnhanceEffect("Glow");
    EXPECT_TRUE(h.enhanceEffects.empty());
    // Removing a key that is no longer there must do nothing, so callers need not check first.
    h.RemoveEnhanceEffect("Glow");
}

class HumanBodyTest : public HumanTest {};

// One row per ability at the body: the status it needs and what it does half a second later.
TEST_F(HumanBodyTest, EachAbilityAtTheBodyCuresItsStatusOnlyWhenTheStatusIsThere) {
    // The unary plus turns a lambda without captures into a plain function pointer, which is what
    // the give field holds. The 60 seconds keep the status from wearing off during the test.
    const auto burn = +[](Human& x) { x.SetBurnedStatus(true, 60); };
    const auto freeze = +[](Human& x) { x.SetFrozenStatus(true, 60); };
    const auto sicken = +[](Human& x) { x.SetSickStatus(true); };
    struct Case {
        game::Ability ability;
        void (*give)(Human&);
        bool (Human::*status)() const;
    };
    const Case cases[] = {{game::Ability::Water, burn, &Human::IsBurnedStatus},
                          {game::Ability::Fire, freeze, &Human::IsFrozenStatus},
                          {game::Ability::MagicInjectionNeedle, sicken, &Human::IsSickStatus}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(c.ability)));
        Human& h = MakeHuman();
        game::AbilityPoint& tip = MakeAbility(c.ability);
        int worked = 0;
        // The tip raises this event when its ability has taken effect on something. The count
        // shows that a touch without the status gives the tip no answer.
        tip.OnAbilityWork.AddFunction(nullptr, [&worked](game::Ability) { worked++; });
        h.OnBodyDetectorEnter(ColliderOf(tip));
        EXPECT_EQ(worked, 0);  // nothing to cure, nothing answered
        c.give(h);
        h.OnBodyDetectorEnter(ColliderOf(tip));
        EXPECT_EQ(worked, 1);
        // The cure begins half a second after the touch and takes one more second. At 0.55 seconds
        // the status is still there; at 0.55 + 1.1 = 1.65 it is past the end at 1.5 and must be
        // gone.
        RunFor(0.55f);
        EXPECT_TRUE((h.*c.status)());  // the cure is under way
        RunFor(1.1f);
        EXPECT_FALSE((h.*c.status)());
    }
}

TEST_F(HumanBodyTest, SoapInAndOutIsTwoStrokesAndNothingReactsInPreview) {
    Human& h = MakeHuman();
    h.SetWant(HumanWantType::RubSoap, false);
    game::AbilityPoint& soap = MakeAbility(game::Ability::Soap);
    h.OnBodyDetectorEnter(ColliderOf(soap));
    // Entering and leaving each count as a stroke, so the count of strokes still required goes
    // from 5 to 3. The pause lets the first stroke end before the second is asked for.
    RunFor(0.15f);
    h.OnBodyDetectorExit(ColliderOf(soap));
    RunFor(0.15f);
    EXPECT_EQ(h.wants.requireRubSoapTimes, 3);
    // The same contact that began a stroke above must be ignored in this state.
    h.PreviewState(false);
    h.OnBodyDetectorEnter(ColliderOf(soap));
    EXPECT_FALSE(h.isRubbingSoap);
}

// A food over the mouth opens it; let go there the human eats. Let go while the human is held
// (not in Normal mode) the mouth still forgets the food and closes.
TEST_F(HumanBodyTest, AFoodOverTheMouthOpensItAndIsEatenOrForgottenOnRelease) {
    Human& h = MakeHuman({.gravityScale = 0});
    game::Item_Food& apple = MakeFood(7, h.specialDetectors.mouth->GetTransform().GetPosition());
    // Touching and dragging are set by hand to stand for a finger holding the food. The release
    // below clears both flags first and then raises the event, so its listeners see a food that is
    // already let go.
    apple.isTouching = apple.isDragging = true;
    h.OnMouthDetectorEnter(ColliderOf(apple));
    EXPECT_TRUE(h.faceAnim->GetBool("isOpenMouth"));
    EXPECT_EQ(h.mouthDetectedItem.Get(), &apple);
    apple.isTouching = apple.isDragging = false;
    apple.objectEvents.OnTouchEnd.Raise(apple);
    EXPECT_TRUE(h.isEating);
    EXPECT_FALSE(h.mouthDetectedItem);

    // Stands 500 units or more from the default food position, as a separate human with its own
    // mouth detector and its own food.
    Human& held = MakeHuman({.position = {1500, 0, 0}, .gravityScale = 0});
    held.ChildMode();
    held.SetBurnedStatus(true, 60);
    game::Item_Food& cake = MakeFood(75, held.specialDetectors.mouth->GetTransform().GetPosition());
    cake.isTouching = cake.isDragging = true;
    held.OnMouthDetectorEnter(ColliderOf(cake));
    cake.isTouching = cake.isDragging = false;
    cake.objectEvents.OnTouchEnd.Raise(cake);
    EXPECT_FALSE(held.mouthDetectedItem);
    EXPECT_FALSE(held.faceAnim->GetBool("isOpenMouth"));
    // The mouth listens to the food's release from the moment it enters. It must stop listening
    // afterwards, or a later release of the same food elsewhere would still reach this human.
    EXPECT_FALSE(cake.objectEvents.OnTouchEnd.HasListeners());
}

}  // namespace

namespace {

TEST_F(HumanWantsTest, AFoodWantShowsThePreviewOfTheAskedFoodInTheBubble) {
    Human& h = MakeHuman({}, [](Human& x) {
        x.data.useGlobalFavFoods = false;
        x.data.favFoodsData = {game::FoodData(7)};
        x.mindDialog->SetActive(false);  // as the templates have it until there is something to show
    });
    h.SetWant(HumanWantType::Food, false);
    // The preview is a real item placed under the bubble's point, so it is looked up there.
    // Exactly one child also means that no second preview was made.
    ASSERT_EQ(h.mindPoint->GetTransform().ChildCount(), 1);
    engine::SceneObject& shown = h.mindPoint->GetTransform().GetChild(0)->GetSceneObject();
    auto* preview = shown.GetComponent<game::Item>();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(shown.ActiveInHierarchy());
    EXPECT_EQ(preview->data.prefabId, 7);
    EXPECT_EQ(preview->CurrentState(), game::ItemState::Preview);
    EXPECT_EQ(preview->GetDraggableMode(), game::DraggableMode::Lock);
    // The item itself shows what is wanted, so the icon sprite is blank and does not cover it.
    EXPECT_EQ(h.mindIcon->GetSprite(), "blank");
    // A second passes so that a preview that falls or drifts away from the bubble would be caught
    // by the position checks.
    RunFor(1);
    const engine::Vector3 at = shown.GetTransform().GetPosition();
    const engine::Vector3 point = h.mindPoint->GetTransform().GetPosition();
    EXPECT_NEAR(at.x, point.x, 0.01);
    EXPECT_NEAR(at.y, point.y, 0.01);
    EXPECT_TRUE(preview->sprite->IsVisible());
    EXPECT_TRUE(preview->sprite->IsActiveAndEnabled());
    EXPECT_EQ(preview->sprite->GetSprite(), "food_apple");
    // Met, the preview goes back to its pool.
    h.SetWant(HumanWantType::None, false);
    // The bubble is opened and its icon refreshed with no want left, then one step is run before
    // the children are counted.
    h.mindDialog->SetActive(true);
    h.RefreshMindIcon();
    StepOnce();
    EXPECT_EQ(h.mindPoint->GetTransform().ChildCount(), 0);
}

}  // namespace

namespace {

// On a toilet the human excretes: the poo goes to the toilet's keep spot a second later and the
// cooldown starts; a poo naming no template is logged and nothing is dropped.
TEST_F(HumanCareTest, OnAToiletThePooGoesToItsKeepSpotAndAMissingPooTemplateIsNamed) {
    Human& h = MakeHuman({.gravityScale = 0}, [](Human& x) {
        x.data.useGlobalPoo = false;
        // The first number is the item type and the last the prefab id, so this names item 1/3,
        // which is looked for in the keep spot below.
        x.data.pooData = game::ItemData(1, 0, 0, 3);
    });
    h.Excrete(false);
    EXPECT_FALSE(h.isExcreting);  // not on a toilet
    engine::SceneObject& seat = engine::SceneObject::Create("Toilet", &Objects());
    // The toilet is kept inactive until both spots are set, so that it does not become active
    // without them.
    seat.SetActive(false);
    auto& toilet = seat.AddComponent<game::Toilet>();
    toilet.keepSpot = &MakeSpot<game::KeepSpot>({1000, -150, 0}, "TheToiletsKeepSpot");
    toilet.sitSpot = &MakeSpot<game::SitSpot>({1000, -100, 0}, "TheToiletsSeat");
    seat.SetActive(true);
    h.StartUseToilet(&toilet);
    // The want is forced because a human already on a toilet would otherwise have it turned into
    // None.
    h.SetWant(HumanWantType::Toilet, true);
    h.Excrete(false);
    EXPECT_TRUE(h.isExcreting);
    RunFor(1.05f);
    // Held by reference, so the size check at the end sees the spot's list as it is then, not as
    // it was here.
    const auto& kept = toilet.keepSpot->ChildItems();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->data.prefabId, 3);
    // The poo lands after one second, but the act lasts about one more; only then do the cooldown
    // and the end of the want follow.
    RunFor(1.05f);
    EXPECT_FALSE(h.isExcreting);
    EXPECT_TRUE(h.isExcreteCooldown);
    EXPECT_EQ(h.CurrentWant(), HumanWantType::None);

    // Without this the running cooldown would refuse the second call, and the missing template
    // would never be looked up.
    h.StopExcreteCooldown();
    h.data.pooData = game::ItemData(1, 0, 0, 311);
    h.Excrete(false);
    RunFor(1.05f);
    EXPECT_TRUE(log.Contains("Human : \"Human\" poo item 1/311 has no item template; nothing is dropped"));
    EXPECT_EQ(kept.size(), 1u);
}

}  // namespace
