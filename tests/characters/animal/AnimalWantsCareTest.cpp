// The animal's wants, want timers, mind bubble and care actions.
#include <gtest/gtest.h>

#include <array>

#include "characters/animal/AnimalLifeFixture.h"
#include "engine/physics/Collider2D.h"
#include "world/Detector.h"

namespace {

using animaltest::AnimalLifeTest;
using animaltest::RecordingAnimal;
using game::AnimalProduceTrigger;
using game::AnimalWantType;
using game::TimeCycle;

// An empty subclass gives these tests a suite name of their own on the set-up of AnimalLifeTest;
// gtest wants all tests of one suite to use the same fixture class.
class AnimalWantsTest : public AnimalLifeTest {};

// SetWant judges a want against the time of day and the toilet flag at the moment of the call, so
// every row sets both first. A Day want by day is refused, the same want at night stands, and
// forcing it by day lets it through. The last row shows that Brush is bound by neither condition.
TEST_F(AnimalWantsTest, TheGateRefusesTheWantsThatCannotBeMetNow) {
    struct Case {
        AnimalWantType want;
        bool forced;
        TimeCycle cycle;
        bool onToilet;
        AnimalWantType result;
    };
    const Case cases[] = {
        {AnimalWantType::Day, false, TimeCycle::Day, false, AnimalWantType::None},
        {AnimalWantType::Day, true, TimeCycle::Day, false, AnimalWantType::Day},
        {AnimalWantType::Day, false, TimeCycle::Night, false, AnimalWantType::Day},
        {AnimalWantType::Night, false, TimeCycle::Night, false, AnimalWantType::None},
        {AnimalWantType::Night, false, TimeCycle::Day, false, AnimalWantType::Night},
        {AnimalWantType::Excrete, false, TimeCycle::Day, true, AnimalWantType::None},
        {AnimalWantType::Toilet, false, TimeCycle::Day, true, AnimalWantType::None},
        {AnimalWantType::Toilet, true, TimeCycle::Day, true, AnimalWantType::Toilet},
        {AnimalWantType::Excrete, false, TimeCycle::Day, false, AnimalWantType::Excrete},
        {AnimalWantType::Brush, false, TimeCycle::Night, true, AnimalWantType::Brush},
    };
    // The rows share one animal, so a refusal must also clear the want that the row before left:
    // the fourth row expects None although the third ended on Day.
    RecordingAnimal& a = Kitten();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(c.want)) + (c.forced ? " forced" : ""));
        game::GameData::World.Cycle = c.cycle;
        a.isUsingToilet = c.onToilet;
        a.SetWant(c.want, c.forced);
        EXPECT_EQ(a.CurrentWant(), c.result);
        // A refused want starts the wait for the next one.
        if (c.result == AnimalWantType::None) {
            EXPECT_TRUE(a.IsInvoking("OnWantSomething"));
        }
    }
}

TEST_F(AnimalWantsTest, TheWeightedDrawFollowsTheWeightsOverSeeds) {
    RecordingAnimal& a = Kitten();
    // The only weight stands at index 5, so each seed must give 5, however large the weight is.
    a.wants.chances = {0, 0, 0, 0, 0, 7, 0, 0, 0, 0};
    for (int seed = 1; seed <= 50; seed++) {
        engine::Random::Shared().Seed(static_cast<uint64_t>(seed));
        EXPECT_EQ(a.RandomWant(), 5);
    }
    // An all-zero list keeps the range at 0 and always answers the first index.
    a.wants.chances = {0, 0, 0};
    // The draws above may have left a positive range, and a positive range is kept, so it is put
    // back to 0 by hand to have the sum taken again.
    a.wants.wantSomethingChanceRange = 0;
    EXPECT_EQ(a.RandomWant(), 0);
    EXPECT_EQ(a.wants.wantSomethingChanceRange, 0);
    // The default weights, drawn over many seeds, land near their shares.
    a.wants = game::Animal::AnimalWant();
    // The answer of RandomWant indexes these ten counters directly, so it has to stay within 0 to
    // 9 here.
    std::array<int, 10> counts{};
    // With 4000 draws the standard deviation of a share is at most sqrt(0.25 / 4000), about 0.008,
    // so the tolerance of 0.03 below leaves more than three deviations.
    const int draws = 4000;
    for (int i = 0; i < draws; i++) {
        // A fixed seed for each draw gives the same counts on every run, so the check on the
        // shares does not pass or fail by chance.
        engine::Random::Shared().Seed(static_cast<uint64_t>(1000 + i));
        counts[static_cast<size_t>(a.RandomWant())]++;
    }
    // The draws have stored the sum of the default weights as the range, which is why the shares
    // below are weights divided by 100.
    EXPECT_FLOAT_EQ(a.wants.wantSomethingChanceRange, 100);
    for (size_t i = 0; i < counts.size(); i++)
        EXPECT_NEAR(counts[i] / static_cast<float>(draws), a.wants.chances[i] / 100.0f, 0.03f) << i;
    // A cached positive range is kept even when it differs from the sum.
    a.wants.chances = {0, 10};
    a.wants.wantSomethingChanceRange = 1000;
    int nones = 0;
    // The weights sum to 10 in a range of 1000, so about 1 draw in 100 meets index 1 and the rest
    // end at index 0. That makes about 198 of 200, and the limit of 150 leaves a wide margin.
    for (int i = 0; i < 200; i++) nones += a.RandomWant() == 0 ? 1 : 0;
    EXPECT_GT(nones, 150);
}

TEST_F(AnimalWantsTest, AWantComesAfterTheCooldownAndLapsesAfterItsDuration) {
    RecordingAnimal& a = Kitten();
    // Index 2 is Brush, so the draw has one possible outcome.
    a.wants.chances = {0, 0, 100};
    // A chance of 100 makes the sick roll at the lapse certain.
    a.data.sickChance = 100;
    a.ResetWants();
    // The two runs bracket the 5 s wait: no want at 4.9 s, Brush by 5.1 s. The run of 10 s further
    // down then outlasts the want itself.
    RunFor(4.9f);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    RunFor(0.2f);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::Brush);
    // The want brings its own count of strokes, which starts at 5 and which later strokes bring
    // down.
    EXPECT_EQ(a.wants.requireBrushTimes, 5);
    EXPECT_TRUE(MindShown(a));
    EXPECT_EQ(a.mindIcon->GetSprite(), game::AnimalConfig::Mind().Icon().WantBrush().Name());
    RunFor(10.0f);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    // The lapse rolled the sick chance: the sick icon shows and no new want comes.
    EXPECT_TRUE(a.IsSickStatus());
    EXPECT_FALSE(a.IsInvoking("OnWantSomething"));
}

TEST_F(AnimalWantsTest, TheExcreteTimeOutExcretesOrRetriesEveryTwoSeconds) {
    RecordingAnimal& a = Kitten();
    a.SetWant(AnimalWantType::Excrete, false);
    // Excrete runs on its own timer, OnWantExcreteTimeOut, because running out leads to an act and
    // not to a plain lapse.
    EXPECT_FALSE(a.IsInvoking("OnWantTimeOut"));
    // The timer comes due at about 3 s while the animal is touched, so it only sets itself again
    // for 2 s later. With the touch gone, nothing happens up to 4.95 s, and by 5.15 s the retry
    // has started the act.
    a.isTouching = true;
    RunFor(3.05f);
    EXPECT_FALSE(a.isExcreting);
    EXPECT_TRUE(a.IsInvoking("OnWantExcreteTimeOut"));
    a.isTouching = false;
    RunFor(1.9f);
    EXPECT_FALSE(a.isExcreting);
    RunFor(0.2f);
    EXPECT_TRUE(a.isExcreting);
    // On its own the animal gets rid of the want without a reward.
    const int before = Hearts();
    RunFor(2.1f);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    EXPECT_EQ(Hearts(), before);
    EXPECT_TRUE(a.isExcreteCooldown);
}

TEST_F(AnimalWantsTest, AHeldAnimalKeepsItsWantWithoutBubbleOrTimer) {
    RecordingAnimal& a = Kitten();
    a.SetWant(AnimalWantType::Brush, false);
    a.HoldState(false);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::Brush);
    EXPECT_FALSE(MindShown(a));
    EXPECT_FALSE(a.IsInvoking("OnWantTimeOut"));
    // Brush lapses within 10 s on an animal that is left alone, so a want still there after 20 s
    // shows that holding stopped the timer and did not just hide the bubble.
    RunFor(20);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::Brush);
    // Going back to idle starts the timer again and brings the bubble back for the want that was
    // kept.
    a.IdleState(false);
    EXPECT_TRUE(a.IsInvoking("OnWantTimeOut"));
    EXPECT_TRUE(MindShown(a));
}

TEST_F(AnimalWantsTest, TheBubbleShowsStatusesFirstAndHidesWhenBurnedOrFrozen) {
    RecordingAnimal& a = Kitten();
    const auto& icons = game::AnimalConfig::Mind().Icon();
    a.SetPoisonedStatus(true);
    EXPECT_TRUE(MindShown(a));
    EXPECT_EQ(a.mindIcon->GetSprite(), icons.PoisonedStatus().Name());
    // The bubble has a single icon, and the sick one takes the place of the poisoned one.
    a.SetSickStatus(true);
    EXPECT_EQ(a.mindIcon->GetSprite(), icons.SickStatus().Name());
    // Being burned hides the bubble altogether, although statuses with icons were set before.
    a.SetBurnedStatus(true, 3);
    EXPECT_FALSE(MindShown(a));
}

TEST_F(AnimalWantsTest, TappingTheBubbleExcretesAtOnceOrDropsTheWantSadly) {
    RecordingAnimal& a = Kitten();
    a.SetWant(AnimalWantType::Excrete, false);
    const int before = Hearts();
    // A tap starts the act at once without waiting for the timer. Because the player caused it, it
    // pays a heart and earns 1, while the same act started by the timer pays nothing.
    a.OnMindClick();
    EXPECT_TRUE(a.isExcreting);
    RunFor(2.1f);
    EXPECT_EQ(Hearts(), before + 1);
    EXPECT_EQ(a.earned, std::vector<int>{1});
    a.SetWant(AnimalWantType::Bed, false);
    // A tap cannot meet a Bed want, so the want is dropped and the face shows it.
    a.OnMindClick();
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    EXPECT_EQ(a.faceAnim->GetCurrentStateName(0), "sad");
}

class AnimalCareTest : public AnimalLifeTest {};

TEST_F(AnimalCareTest, FiveBrushStrokesMeetTheBrushWant) {
    RecordingAnimal& a = Kitten();
    a.SetWant(AnimalWantType::Brush, false);
    const int before = Hearts();
    // Each round calls Brush twice but only the first call counts, so five rounds bring the count
    // from 5 to 0. If the second call counted as well, the want would already be met in the third
    // round and the list of triggers would differ.
    for (int i = 0; i < 5; i++) {
        a.Brush();
        // A stroke during the 0.1 s of the last one is refused.
        a.Brush();
        RunFor(0.15f);
    }
    EXPECT_EQ(Hearts(), before + 1);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    EXPECT_TRUE(a.isBrushCooldown);
    EXPECT_EQ(a.earned, std::vector<int>{1});
    const std::vector<AnimalProduceTrigger> expected{
        AnimalProduceTrigger::OnBrushWhileWanted, AnimalProduceTrigger::OnBrushWhileWanted,
        AnimalProduceTrigger::OnBrushWhileWanted, AnimalProduceTrigger::OnBrushWhileWanted,
        AnimalProduceTrigger::OnBrushCompleteWhileWanted};
    // The last stroke reports the completion trigger in place of the plain one, so five strokes
    // give five entries and not six.
    EXPECT_EQ(a.produced, expected);
    // The cooldown refuses strokes until brushCooldown has passed.
    a.Brush();
    EXPECT_FALSE(a.isBrushing);
    RunFor(a.data.brushCooldown + 0.1f);
    a.Brush();
    EXPECT_TRUE(a.isBrushing);
}

TEST_F(AnimalCareTest, APetBrushCountsOnEnteringAndOnLeavingTheBody) {
    RecordingAnimal& a = Kitten();
    a.SetWant(AnimalWantType::Brush, false);
    engine::SceneObject& tool = engine::SceneObject::Create("Brush", &Objects());
    tool.SetTag("Ability");
    // The tool starts 300 away from the spot it is moved to later, so that the move there makes an
    // enter and the move back an exit.
    tool.GetTransform().SetPosition({1300, 0, 0});
    auto& box = tool.AddComponent<engine::BoxCollider2D>();
    box.SetSize({10, 10});
    box.SetTrigger(true);
    auto& point = tool.AddComponent<game::AbilityPoint>();
    point.ability = game::Ability::PetBrush;
    point.abilityCollider = &box;
    int answered = 0;
    point.OnAbilityWork.AddFunction(nullptr, [&answered](game::Ability) { answered++; });
    RunFor(0.1f);
    tool.GetTransform().SetPosition({1000, 0, 0});
    // The wait gives the physics time to report the contact, and it outlasts the 0.1 s in which a
    // further stroke would be refused.
    RunFor(0.2f);
    tool.GetTransform().SetPosition({1300, 0, 0});
    RunFor(0.2f);
    EXPECT_EQ(answered, 2);
    // Enter and exit are a full stroke each: 5 - 2 leaves 3.
    EXPECT_EQ(a.wants.requireBrushTimes, 3);
}

TEST_F(AnimalCareTest, TeethAndSoapCountDownAndPayWithoutExperience) {
    struct Case {
        AnimalWantType want;
        // Pointers to members let one loop body run both kinds of care: the stroke is called, and
        // the cooldown flag read, through the row.
        void (game::Animal::*stroke)();
        bool game::Animal::*cooldown;
    };
    const Case cases[] = {
        {AnimalWantType::BrushTeeth, &game::Animal::BrushTeeth, &game::Animal::isBrushTeethCooldown},
        {AnimalWantType::RubSoap, &game::Animal::RubSoap, &game::Animal::isRubSoapCooldown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(c.want)));
        RecordingAnimal& a = Kitten();
        a.SetWant(c.want, false);
        const int before = Hearts();
        for (int i = 0; i < 5; i++) {
            (a.*c.stroke)();
            RunFor(0.15f);
        }
        EXPECT_EQ(Hearts(), before + 1);
        EXPECT_TRUE(a.*c.cooldown);
        // The heart is the whole reward here; fur brushing also earns and sets off production.
        EXPECT_TRUE(a.earned.empty());
        EXPECT_TRUE(a.produced.empty());
        RunFor(10.1f);
        EXPECT_FALSE(a.*c.cooldown);
    }
}

// Foods are told apart by their special item id here, which stands for the food's identity.
class AnimalEatTest : public AnimalCareTest {
public:
    int consumed = 0;
    void SetUp() override {
        AnimalCareTest::SetUp();
        game::AnimalSeams& seams = game::AnimalSeams::Current();
        seams.foodIdentity = [](const game::Item& item) { return game::FoodData(item.data.specialItemId); };
        auto standIn = seams.consumed;
        // The hook that the base set-up installed is copied and then called from the new one, so
        // meals are counted and its work is still done. This is why the base SetUp must run first.
        // The lambda keeps a pointer to this fixture and must not be called after the fixture is
        // gone.
        seams.consumed = [this, standIn](game::Item& item, game::Animal& eater, bool ignore) {
            consumed++;
            standIn(item, eater, ignore);
        };
    }
    // With the global lists off, 3 is the only favourite and 9 the only hated food, and another id
    // such as 4 is neutral. A Food want can then ask for nothing but 3.
    RecordingAnimal& Eater() {
        RecordingAnimal& a = Kitten();
        a.data.useGlobalFavFoods = false;
        a.data.favFoodsData = {game::FoodData(3)};
        a.data.useGlobalHateFoods = false;
        a.data.hateFoodsData = {game::FoodData(9)};
        return a;
    }
    game::Item& Food(int id) {
        game::Item& food = LooseItem(1, {1000, 300, 0});
        // foodIdentity reads this id when the animal looks at the food, so it has to be set before
        // the item goes to Eat.
        food.data.specialItemId = id;
        return food;
    }
};

TEST_F(AnimalEatTest, TheWantedFoodPaysFiveTimesApartAndEarnsTwoOnce) {
    RecordingAnimal& a = Eater();
    a.SetWant(AnimalWantType::Food, false);
    // If the want asked for another food, the rest would test the normal reward, so the test stops
    // here.
    ASSERT_TRUE(game::SameKind(a.wants.requireFoodData, game::FoodData(3)));
    const int before = Hearts();
    a.Eat(&Food(3));
    EXPECT_TRUE(a.isEating);
    EXPECT_EQ(consumed, 1);
    // The meal ends and clears the want by 2.1 s, but the hearts follow later and one by one: the
    // first by 2.3 s, all five by 3.1 s.
    RunFor(2.1f);
    EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
    EXPECT_EQ(Hearts(), before);
    RunFor(0.2f);
    EXPECT_EQ(Hearts(), before + 1);
    RunFor(0.8f);
    EXPECT_EQ(Hearts(), before + 5);
    EXPECT_EQ(a.earned, std::vector<int>{2});
    EXPECT_EQ(a.produced,
              std::vector<AnimalProduceTrigger>{AnimalProduceTrigger::OnEatRequiredFoodWhileWanted});
}

TEST_F(AnimalEatTest, AnotherFoodMeetsTheWantForTheNormalReward) {
    RecordingAnimal& a = Eater();
    a.SetWant(AnimalWantType::Food, false);
    const int before = Hearts();
    a.Eat(&Food(4));
    RunFor(2.1f);
    // The normal reward is a single heart and is there as soon as the meal ends, without the delay
    // of the wanted food.
    EXPECT_EQ(Hearts(), before + 1);
    EXPECT_EQ(a.earned, std::vector<int>{1});
    EXPECT_EQ(a.produced, std::vector<AnimalProduceTrigger>{AnimalProduceTrigger::OnEatWhileWanted});
}

TEST_F(AnimalEatTest, TheFifthMealStartsTheCooldownAndTheSixthIsDroppedSadly) {
    RecordingAnimal& a = Eater();
    for (int i = 0; i < 5; i++) {
        a.Eat(&Food(4));
        // Each meal must be over before the next begins, and 2.1 s outlasts one.
        RunFor(2.1f);
    }
    // The fifth meal puts the counter back to 0, so it is the cooldown flag and not the counter
    // that refuses the sixth.
    EXPECT_EQ(a.eatTimes, 0);
    EXPECT_TRUE(a.isEatCooldown);
    EXPECT_EQ(a.produced.size(), 5u);
    game::Item& sixth = Food(4);
    a.Eat(&sixth);
    EXPECT_EQ(consumed, 5);
    EXPECT_FALSE(a.isEating);
    EXPECT_EQ(a.faceAnim->GetCurrentStateName(0), "sad");
}

TEST_F(AnimalEatTest, AHatedFoodAngersAndStartsTheCooldownWithoutProduction) {
    RecordingAnimal& a = Eater();
    a.Eat(&Food(9));
    RunFor(2.1f);
    // The hated food is used up like any other, and this one meal starts the cooldown that neutral
    // food starts only after five.
    EXPECT_EQ(consumed, 1);
    EXPECT_TRUE(a.isEatCooldown);
    EXPECT_TRUE(a.produced.empty());
    EXPECT_EQ(a.faceAnim->GetCurrentStateName(0), "anger");
}

TEST_F(AnimalEatTest, APoisonedAnimalEatsAndASickOneDoesNot) {
    RecordingAnimal& poisoned = Eater();
    poisoned.SetPoisonedStatus(true);
    poisoned.Eat(&Food(4));
    EXPECT_TRUE(poisoned.isEating);
    RecordingAnimal& sick = Eater();
    sick.SetSickStatus(true);
    sick.Eat(&Food(4));
    EXPECT_FALSE(sick.isEating);
    // The one food used up is that of the poisoned animal; the sick one refuses before its food is
    // consumed.
    EXPECT_EQ(consumed, 1);
}

}  // namespace

namespace {

class AnimalToiletTest : public animaltest::AnimalLifeTest {};

TEST_F(AnimalToiletTest, OnAToiletTheToiletAndExcreteWantsPayAndAwayOnlyTheForcedOne) {
    struct Case {
        AnimalWantType want;
        bool onToilet;
        bool forced;
        int paid;
        std::vector<int> earned;
    };
    // Away from a toilet a Toilet want goes unpaid even when the act is forced, while an Excrete
    // want is paid if it is forced. In each row the want still ends and the cooldown starts.
    const Case cases[] = {
        {AnimalWantType::Toilet, true, false, 1, {1}},  {AnimalWantType::Toilet, false, true, 0, {}},
        {AnimalWantType::Excrete, true, false, 1, {1}}, {AnimalWantType::Excrete, false, true, 1, {1}},
        {AnimalWantType::Excrete, false, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(c.want)) + (c.onToilet ? " on a toilet" : " away"));
        RecordingAnimal& a = Kitten();
        // The want is forced and set before the toilet flag, because the gate refuses both wants
        // on a toilet.
        a.SetWant(c.want, true);
        a.isUsingToilet = c.onToilet;
        const int before = Hearts();
        a.Excrete(c.forced);
        RunFor(2.1f);
        EXPECT_EQ(Hearts() - before, c.paid);
        EXPECT_EQ(a.earned, c.earned);
        EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
        EXPECT_TRUE(a.isExcreteCooldown);
    }
}

}  // namespace
