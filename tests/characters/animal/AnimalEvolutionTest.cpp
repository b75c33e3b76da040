// The animal's experience, evolution, rollback and stones on the sample content's fire dragon
// line, its production per trigger, and the tutorial animal.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/PoolExtensions.h"
#include "app/PoolManager.h"
#include "characters/animal/AnimalLifeFixture.h"
#include "characters/animal/Animal_Tutor.h"
#include "engine/core/Log.h"
#include "game-data/AnimalConfig.h"
#include "spots/SitSpot.h"
#include "support/TempDir.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

using animaltest::AnimalLifeTest;
using animaltest::RecordingAnimal;
using game::AnimalData;
using game::AnimalProduceTrigger;
using game::AnimalWantType;

// Spawns animals from the configured templates and remembers the latest replacement. Evolution and
// rollback write the same two pointers, so a test that expects a second replacement either
// compares them with the earlier animals or clears evolvedTo first.
class AnimalEvolutionTest : public AnimalLifeTest {
public:
    game::Animal* evolvedFrom = nullptr;
    game::Animal* evolvedTo = nullptr;

    static AnimalData Stage(int i) {
        return game::AnimalConfig::Evolution().Lines().at(0).Stages().at(static_cast<size_t>(i)).AnimalData();
    }
    // Follows the animal before returning it, so no later evolution goes unrecorded. The template
    // check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    game::Animal& Spawn(const AnimalData& identity, engine::Vector3 at = {1000, 0, 0}) {
        engine::SceneObject* prefab = game::AnimalConfig::Prefab().GetPrefab(identity);
        EXPECT_NE(prefab, nullptr);
        game::Area& area = AreaOf(game::AreaId::FrontManor);
        engine::SceneObject* copy = game::PoolExtensions::Spawn(prefab, area.DraggableObjectParent(), at, {});
        game::Animal* a = copy->GetComponent<game::Animal>();
        Follow(*a);
        return *a;
    }
    // The recorder subscribes itself to the replacement too, so a chain such as baby to junior and
    // back to baby is tracked without further calls. It captures the fixture, whose pointers it
    // writes.
    void Follow(game::Animal& a) {
        auto record = [this](game::Animal& from, game::Animal& to) {
            evolvedFrom = &from;
            evolvedTo = &to;
            Follow(to);
        };
        a.animalEvents.OnEvolution.AddFunction(nullptr, record);
        a.animalEvents.OnRollbackEvolution.AddFunction(nullptr, record);
    }
};

// The last point gets 1.1 seconds to be applied. The checks then fall 2.9 and 3.2 seconds after it
// was earned, on either side of one second for applying it plus two for evolving.
TEST_F(AnimalEvolutionTest, ThreeExperienceEvolveTheBabyTwoSecondsAfterTheLastIsApplied) {
    game::Animal& baby = Spawn(Stage(0));
    ASSERT_EQ(baby.evolutionLineIndex, 0);
    ASSERT_EQ(baby.evolutionStageIndex, 0);
    EXPECT_EQ(baby.remainingExp, 3);
    baby.EarnExp(1);
    baby.EarnExp(1);
    RunFor(1.1f);
    // Two of the three points are spent by now, 3 - 2 = 1, so the baby must not be evolving yet.
    EXPECT_EQ(baby.remainingExp, 1);
    baby.EarnExp(1);
    RunFor(1.1f);
    EXPECT_TRUE(baby.isEvolving);
    EXPECT_TRUE(baby.IsDoingSomething());
    RunFor(1.8f);
    EXPECT_EQ(evolvedTo, nullptr);
    RunFor(0.3f);
    ASSERT_NE(evolvedTo, nullptr);
    EXPECT_EQ(evolvedFrom, &baby);
    EXPECT_TRUE(baby.IsRemoving());
    EXPECT_TRUE(game::SameKind(evolvedTo->data.Identity(), Stage(1)));
    EXPECT_EQ(evolvedTo->evolutionStageIndex, 1);
    // The new stage starts with its own full requirement of 6; nothing is carried over from the
    // baby's count.
    EXPECT_EQ(evolvedTo->remainingExp, 6);
}

TEST_F(AnimalEvolutionTest, ARegisteredAnimalHandsItsRegistrationUnlockAndDiscoveryOn) {
    game::Animal& baby = Spawn(Stage(0));
    game::World::Authentication(&baby);
    ASSERT_TRUE(game::World::IsAuthentication(&baby));
    // The unlock is set on record 2 and looked for on record 3, so it can only pass if the
    // evolution hands it on. Discovery is cleared on record 3 because the evolution itself has to
    // set it.
    game::GameData::AnimalCharacters.at(2).IsUnlocked = true;
    game::GameData::AnimalCharacters.at(3).IsDiscovered = false;
    baby.Evolution(false);
    RunFor(2.1f);
    ASSERT_NE(evolvedTo, nullptr);
    EXPECT_TRUE(game::World::IsAuthentication(evolvedTo));
    EXPECT_FALSE(game::World::IsAuthentication(&baby));
    EXPECT_TRUE(game::GameData::AnimalCharacters.at(3).IsUnlocked);
    EXPECT_TRUE(game::GameData::AnimalCharacters.at(3).IsDiscovered);
    // Rolled back, the baby comes again after half a second.
    game::Animal* junior = evolvedTo;
    junior->RollbackEvolution(false);
    RunFor(0.4f);
    // At 0.4 seconds the pointers still hold the first evolution, so the rollback has not replaced
    // anything; at 0.6 seconds the junior is the one replaced.
    EXPECT_EQ(evolvedFrom, &baby);
    RunFor(0.2f);
    EXPECT_EQ(evolvedFrom, junior);
    EXPECT_TRUE(game::SameKind(evolvedTo->data.Identity(), Stage(0)));
    EXPECT_TRUE(game::World::IsAuthentication(evolvedTo));
}

TEST_F(AnimalEvolutionTest, AStageZeroAnimalRefusesRollbackAndTheLastStageDoesNotReplace) {
    game::Animal& baby = Spawn(Stage(0));
    baby.RollbackEvolution(false);
    EXPECT_FALSE(baby.isEvolving);
    game::Animal& grown = Spawn(Stage(2), {1400, 0, 0});
    // The last stage still goes through the evolving phase, but when the two seconds are over it
    // ends with the same animal in place.
    grown.Evolution(false);
    EXPECT_TRUE(grown.isEvolving);
    RunFor(2.1f);
    EXPECT_FALSE(grown.isEvolving);
    EXPECT_FALSE(grown.IsRemoving());
    EXPECT_EQ(evolvedTo, nullptr);
}

TEST_F(AnimalEvolutionTest, AForceStoppedAnimalNeverEvolves) {
    game::Animal& baby = Spawn(Stage(0));
    baby.EnableForceStopEvoluton();
    // Five points exceed the three needed, yet the count stops at 1 instead of reaching 0. The
    // four seconds that follow are longer than the roughly three a normal evolution takes.
    baby.EarnExp(5);
    RunFor(4);
    EXPECT_EQ(evolvedTo, nullptr);
    EXPECT_EQ(baby.remainingExp, 1);
}

TEST_F(AnimalEvolutionTest, AMissingTemplateKeepsTheAnimalAndLogsIt) {
    // The horse line's second stage has no template in the sample content.
    RecordingAnimal& foal = Kitten();
    foal.data.typeId = 3;
    foal.data.prefabId = game::AnimalConfig::Evolution().Lines().at(1).Stages().at(0).AnimalData().prefabId;
    // The line and stage are looked up from the identity, so InitEvolution has to run after typeId
    // and prefabId are changed.
    foal.InitEvolution();
    ASSERT_EQ(foal.evolutionLineIndex, 1);
    ASSERT_EQ(foal.evolutionStageIndex, 0);
    foal.Evolution(false);
    RunFor(2.1f);
    EXPECT_FALSE(foal.IsRemoving());
    EXPECT_FALSE(foal.isEvolving);
    EXPECT_EQ(foal.evolutionStageIndex, 0);
    EXPECT_EQ(evolvedTo, nullptr);
    EXPECT_TRUE(log.Contains("cannot evolve into"));
}

// A line whose next stage is the kind of an earlier one would make the animal young again and
// evolve it round and round: the line ends before that stage, said once, and the animal stays.
TEST_F(AnimalEvolutionTest, AStageOfAnEarlierKindEndsTheLine) {
    // The test works on a copy of the content, so the edited config never touches the real one.
    // The directory must live until the old content root is back.
    testsupport::TempDir dir;
    const std::string content = dir.File("content");
    std::filesystem::copy(GAME_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string config = content + "/config/AnimalConfig.json";
    // The last two arguments make the parser throw on bad input and accept comments in the JSON.
    nlohmann::json j = nlohmann::json::parse(testsupport::ReadFileBytes(config), nullptr, true, true);
    // Makes stage 1 the same kind as stage 0, which turns the line into a loop.
    j["evolution"]["lines"][0]["stages"][1]["animalData"] = "DragonPrefab:FireDragon_Baby";
    testsupport::WriteFileBytes(config, j.dump());
    // The old root is kept for the end of the test. Unloading the config after the switch is what
    // makes the next access read the edited copy.
    const std::string previous = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(content);
    game::AnimalConfig::Unload();

    game::Animal& baby = Spawn(Stage(0));
    ASSERT_EQ(baby.evolutionStageIndex, 0);
    baby.EarnExp(3);
    // Together 3.6 seconds, more than applying the points and evolving would take, so an evolution
    // that was going to happen would have shown.
    RunFor(1.1f);
    RunFor(2.5f);
    EXPECT_EQ(evolvedTo, nullptr);
    EXPECT_FALSE(baby.IsRemoving());
    EXPECT_FALSE(baby.isEvolving);
    EXPECT_EQ(log.Count("does not evolve: stage 1 of evolution line 0 is the kind of an earlier stage"), 1);

    // The baby came from the copied content, so it is destroyed and a step is run before that
    // content's config is unloaded. Later tests then find the previous root and a config to be
    // loaded afresh.
    engine::Destroy(baby.GetSceneObject());
    StepOnce();
    engine::Assets::SetContentRoot(previous);
    game::AnimalConfig::Unload();
}

TEST_F(AnimalEvolutionTest, TheNewAnimalTakesTheSitSpotBackOnlyIfTheOldOneStayed) {
    auto& spot = MakeSpot<game::SitSpot>({1000, 0, 0});
    game::Animal& baby = Spawn(Stage(0));
    spot.AddChildAnimal(&baby, false);
    baby.Evolution(false);
    EXPECT_TRUE(baby.isEvolving);
    // The replacement exists just after two seconds, but it is seated a moment later, hence the
    // separate short run before the spot is checked.
    RunFor(2.06f);
    ASSERT_NE(evolvedTo, nullptr);
    RunFor(0.1f);
    EXPECT_EQ(spot.childAnimal.Get(), evolvedTo);
    EXPECT_EQ(evolvedTo->SitSpotParent(), &spot);
    // One that leaves the spot while evolving is not put back into it.
    game::Animal* junior = evolvedTo;
    // Cleared so that the later ASSERT proves a second evolution and does not pass on the first
    // one's result.
    evolvedTo = nullptr;
    junior->Evolution(false);
    // The junior is taken out while it is evolving; the evolution still completes, but the spot
    // must stay empty.
    spot.RemoveChildAnimal(false);
    RunFor(2.2f);
    ASSERT_NE(evolvedTo, nullptr);
    EXPECT_EQ(spot.childAnimal.Get(), nullptr);
    EXPECT_EQ(evolvedTo->SitSpotParent(), nullptr);
}

TEST_F(AnimalEvolutionTest, StonesEvolveOrRollBackAndAWrongStoneFalls) {
    const game::ItemData jewel = game::AnimalConfig::Evolution().Lines().at(0).EvolutionStoneData();
    const game::ItemData crystal = game::AnimalConfig::Evolution().RollBackStoneData();
    // Id 1 stands for the evolution stone and any other id for the rollback stone. Both identities
    // are captured by value, so the seam does not depend on these locals.
    game::AnimalSeams::Current().itemIdentity = [jewel, crystal](const game::Item& item) {
        return item.data.specialItemId == 1 ? jewel : crystal;
    };
    game::Animal& baby = Spawn(Stage(0));
    game::Item& rollback = LooseItem(14);
    rollback.data.specialItemId = 2;
    // A stage 0 animal has no earlier stage, so the stone is refused, and a refused stone must not
    // be used up.
    EXPECT_FALSE(baby.VerifyRollbackStone(&rollback));
    baby.UseRollbackStone(&rollback, false);
    EXPECT_FALSE(rollback.isRemoving);
    EXPECT_FALSE(baby.isEvolving);
    game::Item& stone = LooseItem(14);
    stone.data.specialItemId = 1;
    ASSERT_TRUE(baby.VerifyEvolutionStone(&stone));
    baby.UseEvolutionStone(&stone, false);
    EXPECT_TRUE(stone.isRemoving);
    EXPECT_TRUE(baby.isEvolving);
    RunFor(2.1f);
    ASSERT_NE(evolvedTo, nullptr);
    // The very crystal the baby refused is valid for the junior, which now has a stage to go back
    // to.
    EXPECT_TRUE(evolvedTo->VerifyRollbackStone(&rollback));
}

// A baby taken from its pool again starts its evolution afresh, whatever its last use left on it:
// its stage, the experience it had spent, a force stop from whoever held it before.
TEST_F(AnimalEvolutionTest, ABabyTakenFromItsPoolAgainEvolvesAfresh) {
    // The lambdas take the fixture as a parameter because they are built in a table and need its
    // clock and its recorded animals.
    struct Row {
        const char* name;
        // Ends the baby's first use; it is back in its pool afterwards.
        std::function<void(AnimalEvolutionTest&, game::Animal&)> use;
    };
    const Row rows[] = {
        {"it evolved away",
         [](AnimalEvolutionTest& t, game::Animal& baby) {
             baby.Evolution(false);
             t.RunFor(2.1f);
             // A failed ASSERT inside a lambda returns from the lambda only, not from the test.
             ASSERT_NE(t.evolvedTo, nullptr);
             // The baby is not back in its pool the moment it is replaced; this run gives it the
             // time to get there.
             t.RunFor(1.2f);
         }},
        {"it was force-stopped and given back by the pools",
         [](AnimalEvolutionTest&, game::Animal& baby) {
             baby.EnableForceStopEvoluton();
             game::PoolManager::Recycle(&baby);
         }},
    };
    engine::SceneObject* prefab = game::AnimalConfig::Prefab().GetPrefab(Stage(0));
    ASSERT_NE(prefab, nullptr);
    // The pool starts empty, so the first Spawn has to create the baby, and a count of 1 after its
    // use can only mean that it came back.
    game::PoolManager::CreatePool(prefab, 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        evolvedTo = nullptr;
        game::Animal& baby = Spawn(Stage(0));
        r.use(*this, baby);
        ASSERT_EQ(game::PoolManager::CountPooled(prefab), 1);
        game::Animal& again = Spawn(Stage(0));
        // Without this the checks below could pass on a newly made animal that never had a first
        // use.
        ASSERT_EQ(&again, &baby) << "the same object, from the pool";
        EXPECT_EQ(again.evolutionStageIndex, 0);
        EXPECT_EQ(again.remainingExp, 3);
        EXPECT_FALSE(again.isForceStopEvolution);
        // The first row has left its own junior here, so the pointer is cleared before the second
        // evolution is awaited.
        evolvedTo = nullptr;
        again.EarnExp(3);
        RunFor(3.2f);
        ASSERT_NE(evolvedTo, nullptr);
        EXPECT_TRUE(game::SameKind(evolvedTo->data.Identity(), Stage(1)));
        // The junior goes, and the baby is back in its pool for the next row.
        game::PoolManager::Recycle(evolvedTo);
        RunFor(1.2f);
    }
}

// ---- production ----

class AnimalProduceTest : public AnimalLifeTest {
public:
    engine::SceneObject* templ = nullptr;
    int spawned = 0;
    // The item template stays inactive because it is only copied from. The seam ignores the
    // identity it is asked for and counts the requests, so spawned goes up once per template
    // lookup.
    void SetUp() override {
        AnimalLifeTest::SetUp();
        templ = &engine::SceneObject::Create("Product", &Objects());
        templ->SetActive(false);
        templ->AddComponent<game::Item>().data.specialItemId = 1;
        game::AnimalSeams::Current().itemTemplate = [this](const game::IdentityRecord&) {
            spawned++;
            return templ;
        };
    }
    // Enables each entry of the list. Fewer entries than triggers leave the later triggers without
    // one.
    RecordingAnimal& Producer(size_t entries = game::kAnimalProduceTriggerCount) {
        RecordingAnimal& a = Kitten();
        a.produces.events.resize(entries);
        for (auto& e : a.produces.events) e.enabled = true;
        return a;
    }
};

TEST_F(AnimalProduceTest, EachTriggerProducesOnceAndTheCooldownIsShared) {
    for (int t = 0; t < game::kAnimalProduceTriggerCount; t++) {
        const auto trigger = static_cast<AnimalProduceTrigger>(t);
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(trigger)));
        // A new animal for each trigger, because the cooldown belongs to the animal and would
        // block the next round.
        RecordingAnimal& a = Producer();
        spawned = 0;
        a.Produce(trigger, true);
        EXPECT_EQ(spawned, 1);
        EXPECT_TRUE(a.isProduceCooldown);
        // A click right after is refused whichever trigger came first, which shows that there is
        // one cooldown and not one per trigger.
        a.Produce(game::AnimalProduceTrigger::OnClick, true);
        EXPECT_EQ(spawned, 1);
    }
}

TEST_F(AnimalProduceTest, ShortListsDisabledEntriesMissedChancesAndStatusesProduceNothing) {
    struct Case {
        const char* name;
        size_t entries;
        bool enabled;
        float chance;
        bool sick;
        AnimalProduceTrigger trigger;
    };
    // Each row spoils one condition and leaves the others good. The first two ask for triggers
    // that lie beyond a list of seven entries, which must be skipped and not read.
    const Case cases[] = {
        {"seven entries, day", 7, true, 100, false, AnimalProduceTrigger::OnDay},
        {"seven entries, night wanted", 7, true, 100, false, AnimalProduceTrigger::OnNightWhileWanted},
        {"disabled", 11, false, 100, false, AnimalProduceTrigger::OnClick},
        {"no chance", 11, true, 0, false, AnimalProduceTrigger::OnClick},
        {"sick", 11, true, 100, true, AnimalProduceTrigger::OnEat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingAnimal& a = Producer(c.entries);
        for (auto& e : a.produces.events) {
            e.enabled = c.enabled;
            e.produceChance = c.chance;
        }
        if (c.sick) a.SetSickStatus(true);
        spawned = 0;
        a.Produce(c.trigger, true);
        EXPECT_EQ(spawned, 0);
        // An attempt that yields nothing must not start the cooldown, or a missed chance would
        // block the next trigger.
        EXPECT_FALSE(a.isProduceCooldown);
    }
}

TEST_F(AnimalProduceTest, TappingAFreeAnimalProducesAndAFirstSpecialItemIsDiscovered) {
    RecordingAnimal& a = Producer();
    // Record 1 matches the special item id that SetUp gives the template, so producing that item
    // is what marks it discovered.
    game::GameData::SpecialItems.at(1).IsDiscovered = false;
    a.ClickHook();
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(game::GameData::SpecialItems.at(1).IsDiscovered);
    RunFor(1);
    // One second later the cooldown still holds; the next tap comes 61 seconds after the first and
    // produces again.
    a.ClickHook();
    EXPECT_EQ(spawned, 1);
    RunFor(60);
    a.ClickHook();
    EXPECT_EQ(spawned, 2);
}

// ---- the tutorial animal ----

class AnimalTutorTest : public AnimalLifeTest {};

TEST_F(AnimalTutorTest, ItNeverWantsOnItsOwnAndNeverFallsSickFromALapse) {
    game::Animal_Tutor& t = Kitten<game::Animal_Tutor>();
    // With a sick chance of 100 an ordinary lapse would make the animal ill, so staying healthy
    // cannot be luck here.
    t.data.sickChance = 100;
    RunFor(300);
    EXPECT_EQ(t.CurrentWant(), AnimalWantType::None);
    t.SetWant(AnimalWantType::Night, true);
    RunFor(300);
    EXPECT_EQ(t.CurrentWant(), AnimalWantType::Night);
    EXPECT_FALSE(t.IsSickStatus());
}

TEST_F(AnimalTutorTest, TheBrushAndNightEventsComeAfterTheRewardWithTheWantCleared) {
    game::Animal_Tutor& t = Kitten<game::Animal_Tutor>();
    t.wants.brush.rewardValue = {1, 3};
    int brushed = 0;
    // The checks run inside the handler because they are about order: by the time the event is
    // raised, the want is cleared and the hearts are paid.
    t.tutorEvents.OnBrushCompleteWhileWanted.AddFunction(nullptr, [&brushed](game::Animal& a) {
        brushed++;
        EXPECT_EQ(a.CurrentWant(), AnimalWantType::None);
        EXPECT_GE(Hearts(), 1);
    });
    // Brushing without the want raises nothing.
    t.Brush();
    RunFor(0.15f);
    EXPECT_EQ(brushed, 0);
    t.SetWant(AnimalWantType::Brush, true);
    const int before = Hearts();
    // One stroke does not fulfil the want. The five strokes together must raise the event exactly
    // once.
    for (int i = 0; i < 5; i++) {
        t.Brush();
        RunFor(0.15f);
    }
    EXPECT_EQ(brushed, 1);
    // The tutorial's own range leaves its top out: 1 to 3 pays 1 or 2.
    EXPECT_GE(Hearts() - before, 1);
    EXPECT_LE(Hearts() - before, 2);
    int nights = 0;
    t.tutorEvents.OnNightWhileWanted.AddFunction(nullptr, [&nights](game::Animal&) { nights++; });
    t.SetWant(AnimalWantType::Night, true);
    // The night is handled within the call, so the results are checked without running any time.
    t.OnNight();
    EXPECT_EQ(nights, 1);
    EXPECT_EQ(t.CurrentWant(), AnimalWantType::None);
}

TEST_F(AnimalTutorTest, ARangeOfOneToOnePaysOneAndTheOtherStepsIncludeTheTop) {
    game::Animal_Tutor& t = Kitten<game::Animal_Tutor>();
    // With the top left out, a range of 1 to 1 would be empty; it must still pay 1.
    t.wants.night.rewardValue = {1, 1};
    t.wants.excrete.rewardValue = {2, 3};
    t.SetWant(AnimalWantType::Night, true);
    int before = Hearts();
    t.OnNight();
    EXPECT_EQ(Hearts() - before, 1);
    bool sawTop = false;
    // The reward is random, so up to 20 rounds are tried until the top value 3 appears. If 2 and 3
    // are equally likely, missing it each time has a chance of about one in a million.
    for (int i = 0; i < 20 && !sawTop; i++) {
        t.SetWant(AnimalWantType::Excrete, true);
        before = Hearts();
        t.OnMindClick();
        RunFor(2.1f);
        RunFor(10.1f);
        sawTop = Hearts() - before == 3;
    }
    EXPECT_TRUE(sawTop);
}

TEST_F(AnimalTutorTest, AnyFoodButAHatedOneRaisesTheMealEventAndItsEffectsAreIgnored) {
    game::Animal_Tutor& t = Kitten<game::Animal_Tutor>();
    // The global hate list is switched off so that food 9 is the only hated one, and food 4 is
    // sure to be accepted.
    t.data.useGlobalHateFoods = false;
    t.data.hateFoodsData = {game::FoodData(9)};
    bool ignored = false;
    game::AnimalSeams& seams = game::AnimalSeams::Current();
    seams.foodIdentity = [](const game::Item& item) { return game::FoodData(item.data.specialItemId); };
    seams.consumed = [&ignored](game::Item&, game::Animal&, bool ignore) { ignored = ignore; };
    int meals = 0;
    t.tutorEvents.OnEatWhileWanted.AddFunction(nullptr, [&meals](game::Animal&) { meals++; });
    t.SetWant(AnimalWantType::Food, true);
    game::Item& other = LooseItem(1);
    other.data.specialItemId = 4;
    t.Eat(&other);
    EXPECT_TRUE(ignored);
    RunFor(2.1f);
    EXPECT_EQ(meals, 1);
    // Lets the first meal pass completely before the want is set again for the hated food.
    RunFor(10.1f);
    t.SetWant(AnimalWantType::Food, true);
    game::Item& hated = LooseItem(1);
    hated.data.specialItemId = 9;
    t.Eat(&hated);
    RunFor(2.1f);
    // The count stays at 1 from the first meal: the hated food raises no meal event, even though
    // food was wanted.
    EXPECT_EQ(meals, 1);
}

}  // namespace
