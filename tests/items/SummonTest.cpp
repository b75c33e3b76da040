// The summoning book and the summon orb: what comes out, when, and when it goes back.
#include <gtest/gtest.h>

#include "SampleItemRun.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "items/Item_Reveal.h"
#include "items/Item_Summon.h"

namespace itemtest {
namespace {

using game::Item_BookOfSummon;
using game::Item_Summon;

// The weighted draw: with weights (1, 3) a roll of exactly 1 chooses the first kind, one a hair
// above it the second, and the total 4 the second; no weights choose index 0.
TEST(SummonTest, TheWeightedDrawTakesTheFirstIndexWhoseRunningSumReachesTheRoll) {
    const std::vector<float> weights{1, 3};
    EXPECT_EQ(game::item_reveal::IndexForRoll(weights, 0), 0u);
    EXPECT_EQ(game::item_reveal::IndexForRoll(weights, 1), 0u);
    EXPECT_EQ(game::item_reveal::IndexForRoll(weights, 1.0001f), 1u);
    EXPECT_EQ(game::item_reveal::IndexForRoll(weights, 4), 1u);
    EXPECT_EQ(game::item_reveal::IndexForRoll({}, 0), 0u);
    EXPECT_EQ(game::item_reveal::IndexForRoll({0, 0}, 0), 0u);
}

// Opening the book brings an animal out after its delay, below the book, not registered in the
// world (so never saved); closing the book takes it back. Opening again brings one out again.
TEST(SummonTest, OpeningTheBookBringsAnAnimalOutAndClosingItTakesItBack) {
    SampleItemRun run;
    Item_BookOfSummon& book = run.Object<Item_BookOfSummon>("SummoningBook");
    run.BringIntoView(book);
    run.Tap(book, 0.5f);
    EXPECT_TRUE(book.IsBookOpened());
    EXPECT_TRUE(book.IsSummoning());
    EXPECT_EQ(book.SummonedAnimal(), nullptr);
    run.Advance(0.6f);
    game::Animal* animal = book.SummonedAnimal();
    ASSERT_NE(animal, nullptr);
    EXPECT_FALSE(game::World::IsAuthentication(animal));
    EXPECT_TRUE(animal->isForceStopEvolution);
    EXPECT_TRUE(book.duringSummonObject->ActiveSelf());
    // A second start while one is out does nothing.
    book.StartSummon(true);
    EXPECT_FALSE(book.IsSummoning());

    // The animal stands in front of the book's lower half: the book is tapped near its top.
    run.Tap(book, 1.05f, 35);
    EXPECT_FALSE(book.IsBookOpened());
    EXPECT_EQ(book.SummonedAnimal(), nullptr);
    EXPECT_TRUE(animal->IsRemoving());
    EXPECT_FALSE(book.duringSummonObject->ActiveSelf());

    run.Tap(book, 1.1f, 35);
    EXPECT_NE(book.SummonedAnimal(), nullptr);
}

// Closing the book during its delay: the summon is abandoned when the delay ends (the book is
// neither open nor held). An animal removed by someone else gives the book its normal look back.
TEST(SummonTest, ABookClosedDuringTheDelayBringsNothingAndAnAnimalRemovedElsewhereIsForgotten) {
    SampleItemRun run;
    Item_BookOfSummon& book = run.Object<Item_BookOfSummon>("SummoningBook");
    book.SetBookState(true, true);
    run.Advance(0.5f);
    book.SetBookState(false, true);
    run.Advance(0.7f);
    EXPECT_EQ(book.SummonedAnimal(), nullptr);
    EXPECT_FALSE(book.IsSummoning());

    book.SetBookState(true, true);
    run.Advance(1.1f);
    game::Animal* animal = book.SummonedAnimal();
    ASSERT_NE(animal, nullptr);
    animal->Remove();
    EXPECT_EQ(book.SummonedAnimal(), nullptr);
    EXPECT_FALSE(book.duringSummonObject->ActiveSelf());
    EXPECT_TRUE(book.IsBookOpened());
}

// Held by the duchess, the book summons half a second after the grip and its delay; let go, it
// takes the animal back.
TEST(SummonTest, AHeldBookSummonsAndLettingItGoTakesTheAnimalBack) {
    SampleItemRun run;
    Item_BookOfSummon& book = run.Object<Item_BookOfSummon>("SummoningBook");
    game::Human& duchess = run.Object<game::Human>("Duchess");
    ASSERT_TRUE(duchess.IsInitHuman());
    duchess.AddItemToRightHand(&book, false);
    run.Advance(0.4f);
    EXPECT_FALSE(book.IsSummoning());
    run.Advance(0.2f);
    EXPECT_TRUE(book.IsSummoning());
    run.Advance(1.0f);
    game::Animal* animal = book.SummonedAnimal();
    ASSERT_NE(animal, nullptr);
    duchess.RemoveItemFromRightHand(false);
    EXPECT_EQ(book.SummonedAnimal(), nullptr);
    EXPECT_TRUE(animal->IsRemoving());
}

// The orb: a tap calls a spirit after its delay; a second tap sends it home; left alone, it
// leaves after the summon's duration. A tap while it floats does nothing.
TEST(SummonTest, TheOrbCallsASpiritOnATapAndEndsTheSummonOnASecondTapOrAfterItsTime) {
    SampleItemRun run;
    Item_Summon& orb = run.Object<Item_Summon>("SummonOrb");
    orb.OnItemClick();
    run.Advance(0.6f);
    game::Spirit* spirit = orb.SummonedSpirit();
    ASSERT_NE(spirit, nullptr);
    orb.OnItemClick();
    EXPECT_EQ(orb.SummonedSpirit(), nullptr);
    EXPECT_TRUE(spirit->IsRemoving());

    orb.clickAgainToStopSummon = false;
    orb.summonDuration = 3;
    orb.OnItemClick();
    run.Advance(0.6f);
    spirit = orb.SummonedSpirit();
    ASSERT_NE(spirit, nullptr);
    orb.OnItemClick();
    EXPECT_EQ(orb.SummonedSpirit(), spirit) << "a second tap is ignored";
    run.Advance(2.0f);
    EXPECT_EQ(orb.SummonedSpirit(), spirit);
    run.Advance(1.2f);
    EXPECT_EQ(orb.SummonedSpirit(), nullptr);
    EXPECT_TRUE(spirit->IsRemoving());

    orb.currentState = game::ItemState::Float;
    orb.OnItemClick();
    EXPECT_FALSE(orb.IsSummoning());
}

// A kind the spirit configuration has no template for: the summon says so and nothing is out.
TEST(SummonTest, AKindWithoutTemplateSummonsNothingAndSaysSo) {
    SampleItemRun run;
    Item_Summon& orb = run.Object<Item_Summon>("SummonOrb");
    orb.resultSpiritsData = {game::SpiritData(1, 0, 0, 60)};
    orb.resultSpiritChances = {1};
    orb.totalSpiritChance = 0;
    engine::LogCapture log;
    orb.OnItemClick();
    run.Advance(0.6f);
    EXPECT_EQ(orb.SummonedSpirit(), nullptr);
    EXPECT_FALSE(orb.IsSummoning());
    EXPECT_EQ(log.Count("\"SummonOrb\" resultSpiritsData names spirit 1/0/0/60"), 1) << Joined(log);
}


// A character summoned for the first time is recorded as found (and the dialog opens for it two
// seconds later, while it is still out); the next summon of that kind finds it known.
TEST(SummonTest, AFirstSummonRecordsTheAnimalAsFound) {
    SampleItemRun run;
    game::Item_BookOfSummon& book = run.Object<game::Item_BookOfSummon>("SummoningBook");
    game::AnimalData dog;
    for (const game::AnimalData& kind : book.resultAnimalsData)
        if (kind.GetPrefabName() == "ShibaDog") dog = kind;
    ASSERT_EQ(dog.GetPrefabName(), "ShibaDog");
    book.resultAnimalsData = {dog};
    book.resultAnimalChances = {1};
    book.totalAnimalChance = 0;
    auto& record = game::GameData::AnimalCharacters.at(1);
    record.IsDiscovered = false;
    book.SetBookState(true, true);
    run.Advance(1.1f);
    ASSERT_NE(book.SummonedAnimal(), nullptr);
    EXPECT_EQ(book.SummonedAnimal()->data.animalCharacterId, 1);
    EXPECT_TRUE(record.IsDiscovered);
    book.SetBookState(false, true);
    run.Advance(1.2f);
    book.SetBookState(true, true);
    run.Advance(1.1f);
    EXPECT_NE(book.SummonedAnimal(), nullptr);
    EXPECT_TRUE(record.IsDiscovered);
}

}  // namespace
}  // namespace itemtest
