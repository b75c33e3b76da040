// The item spawner as the player meets it: one apple offered in its keep spot, the next one a
// second after it is taken out, the limit on the apples about in the world, and the removals that
// must not stall it.
#include <gtest/gtest.h>

#include <string>

#include "SampleItemRun.h"
#include "characters/human/HumanFixture.h"
#include "items/Item_Spawner.h"
#include "spots/KeepSpot.h"
#include "support/SpotParts.h"

namespace {

using engine::SceneObject;
using game::Item;
using game::Item_Spawner;
using game::KeepSpot;

const game::ItemData kApple(1, 0, 0, 7);
const game::ItemData kApplePie(1, 0, 0, 65);

class SpawnerTest : public humantest::HumanTest {
public:
    // A spawner of apples with its keep spot and a sparkle; `prepare` sets the rest before it
    // wakes. One fixed step later its keep spot has adopted the first apple.
    Item_Spawner& MakeSpawner(const std::function<void(Item_Spawner&)>& prepare = {}) {
        Item_Spawner& s =
            MakeItem<Item_Spawner>({.position = {1000, 0, 0}, .gravityScale = 0}, [&](Item_Spawner& i) {
                SceneObject& spotObject = Child("KeepSpot", i.GetSceneObject());
                KeepSpot& spot = spotObject.AddComponent<KeepSpot>();
                spottest::BuildSpotParts(spotObject, spot);
                i.keepSpot = &spot;
                i.spawnObject = &Child("Sparkle", i.GetSceneObject());
                i.spawnItemData = kApple;
                if (prepare) prepare(i);
            });
        StepOnce(2);
        return s;
    }
    static KeepSpot& Spot(Item_Spawner& s) { return *s.keepSpot.Get(); }
    static Item* Offered(Item_Spawner& s) {
        const auto& kept = Spot(s).ChildItems();
        return kept.empty() ? nullptr : kept.front().Get();
    }
    static bool SparkleShows(Item_Spawner& s) { return s.spawnObject->ActiveSelf(); }
    // What a drag of the offered apple does: the spot lets it go.
    static Item& Take(Item_Spawner& s) {
        Item* offered = Offered(s);
        EXPECT_NE(offered, nullptr);
        Spot(s).OnChildDragStart(*offered);
        return *offered;
    }
    static size_t Watched(Item_Spawner& s) { return s.SpawnedItems().size(); }
};

// With a limit of 2: two taken, no third; one binned, a third a second later.
TEST_F(SpawnerTest, ALimitedSpawnerWaitsForOneOfItsItemsToLeaveTheWorld) {
    Item_Spawner& s = MakeSpawner([](Item_Spawner& i) {
        i.limitSpawn = true;
        i.maxSpawnItem = 2;
    });
    ASSERT_NE(Offered(s), nullptr) << "the first apple is offered at creation";
    EXPECT_EQ(Offered(s)->data.ToItemData().prefabId, 7);
    EXPECT_EQ(Offered(s)->CurrentState(), game::ItemState::Keep);
    EXPECT_EQ(Spot(s).GetControlSpotMode(), game::ControlSpotMode::Collect);

    Item& first = Take(s);
    EXPECT_EQ(s.SpawnedCount(), 1);
    EXPECT_TRUE(s.IsSpawnPending());
    RunFor(0.9f);
    EXPECT_EQ(Offered(s), nullptr);
    RunFor(0.2f);
    ASSERT_NE(Offered(s), nullptr) << "the next apple a second after the first was taken";
    EXPECT_NE(Offered(s), &first);

    Take(s);
    EXPECT_EQ(s.SpawnedCount(), 2);
    EXPECT_FALSE(s.IsSpawnPending());
    RunFor(5);
    EXPECT_EQ(Offered(s), nullptr) << "two apples are about: no third";

    first.Remove();
    EXPECT_EQ(s.SpawnedCount(), 1);
    EXPECT_EQ(Watched(s), 1u);
    RunFor(0.9f);
    EXPECT_EQ(Offered(s), nullptr);
    RunFor(0.2f);
    EXPECT_NE(Offered(s), nullptr) << "a third apple a second after one was binned";
}

// An offered item that leaves the spot because it is being removed (eaten on the spot, binned,
// turned into something else) was never taken out: it is not counted, and the spawner goes on
// offering however often it happens.
TEST_F(SpawnerTest, AnOfferedItemRemovedInTheSpotIsNotCounted) {
    struct Case {
        const char* name;
        void (*remove)(Item& offered);
    };
    const Case cases[] = {
        {"removed", [](Item& i) { i.Remove(); }},
        {"turned into a pie",
         [](Item& i) {
             i.transformations.events = {{true, kApplePie}};
             i.Transformation(game::TransformationTrigger::OnClick, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item_Spawner& s = MakeSpawner([](Item_Spawner& i) {
            i.limitSpawn = true;
            i.maxSpawnItem = 2;
            i.spawnAnimation = false;
        });
        for (int round = 0; round < 3; round++) {
            Item* offered = Offered(s);
            if (!offered) {
                ADD_FAILURE() << "nothing offered in round " << round;
                break;
            }
            c.remove(*offered);
            EXPECT_EQ(s.SpawnedCount(), 0) << "round " << round;
            EXPECT_EQ(Watched(s), 0u) << "round " << round;
            RunFor(1.1f);
            // What a transformation makes goes back to the spot: take it out and bin it.
            if (Offered(s) && Offered(s)->data.ToItemData().prefabId == 65) {
                Take(s).Remove();
                RunFor(1.1f);
            }
        }
        EXPECT_NE(Offered(s), nullptr);
        s.Remove();
        RunFor(1.5f);
    }
}

// Taken out, put back, taken out again: one apple about, counted once, and uncounted when it goes.
TEST_F(SpawnerTest, AnItemPutBackAndTakenAgainCountsOnce) {
    Item_Spawner& s = MakeSpawner([](Item_Spawner& i) {
        i.limitSpawn = true;
        i.maxSpawnItem = 2;
        i.spawnAnimation = false;
    });
    Item& apple = Take(s);
    Spot(s).AddChildItem(&apple, false);
    ASSERT_EQ(Offered(s), &apple);
    Take(s);
    EXPECT_EQ(s.SpawnedCount(), 1);
    EXPECT_EQ(Watched(s), 1u);
    RunFor(1.1f);
    ASSERT_NE(Offered(s), nullptr) << "the scheduled spawn found the spot empty again";
    apple.Remove();
    EXPECT_EQ(s.SpawnedCount(), 0);
    EXPECT_EQ(Watched(s), 0u);
    // Two more can be taken before it stops.
    Take(s);
    RunFor(1.1f);
    Take(s);
    RunFor(1.1f);
    EXPECT_EQ(s.SpawnedCount(), 2);
    EXPECT_EQ(Offered(s), nullptr);
}

// Without a limit removals do not lower the count, and after a thousand items taken it stops.
TEST_F(SpawnerTest, AnUnlimitedSpawnerStopsAfterAThousandItemsTaken) {
    Item_Spawner& s = MakeSpawner([](Item_Spawner& i) {
        i.spawnDelay = 0;
        i.spawnAnimation = false;
    });
    Take(s).Remove();
    EXPECT_EQ(s.SpawnedCount(), 1) << "the removal of a taken item is not heard";
    EXPECT_EQ(Watched(s), 0u);
    for (int taken = 1; taken < 1000; taken++) {
        for (int frame = 0; frame < 10 && !Offered(s); frame++) StepOnce();
        ASSERT_NE(Offered(s), nullptr) << taken << " taken";
        Take(s).Remove();
    }
    EXPECT_EQ(s.SpawnedCount(), 1000);
    EXPECT_FALSE(s.IsSpawnPending());
    RunFor(3);
    EXPECT_EQ(Offered(s), nullptr);
}

// The sparkle is off from the moment the apple is taken until the next one has settled in the
// spot (its placing takes half a second).
TEST_F(SpawnerTest, TheSpawnObjectShowsOnlyWhileAnItemLiesSettledInTheSpot) {
    Item_Spawner& s = MakeSpawner();
    EXPECT_TRUE(SparkleShows(s));
    Take(s);
    EXPECT_FALSE(SparkleShows(s));
    RunFor(1.05f);
    ASSERT_NE(Offered(s), nullptr);
    EXPECT_FALSE(SparkleShows(s)) << "the new apple is still moving into place";
    RunFor(0.6f);
    EXPECT_TRUE(SparkleShows(s));
}

// Removing the spawner removes the apple it offers, not the one already taken, and stops
// listening to it.
TEST_F(SpawnerTest, RemovingTheSpawnerRemovesOnlyTheOfferedItem) {
    Item_Spawner& s = MakeSpawner([](Item_Spawner& i) {
        i.limitSpawn = true;
        i.spawnAnimation = false;
    });
    Item& taken = Take(s);
    RunFor(1.1f);
    Item* offered = Offered(s);
    ASSERT_NE(offered, nullptr);
    s.Remove();
    EXPECT_TRUE(offered->IsRemoving());
    EXPECT_FALSE(taken.IsRemoving());
    EXPECT_EQ(Watched(s), 0u);
    EXPECT_FALSE(s.IsSpawnPending());
    const int count = s.SpawnedCount();
    taken.Remove();
    EXPECT_EQ(s.SpawnedCount(), count) << "an item removed after the spawner stopped watching it";
}

// Bad content: an item with no template is named once, with the spawner and the ids; nothing is
// offered and the game goes on.
TEST_F(SpawnerTest, ASpawnerOfAnItemWithNoTemplateSaysSoOnce) {
    Item_Spawner& s = MakeSpawner([](Item_Spawner& i) {
        i.GetSceneObject().SetName("Orchard");
        i.spawnItemData = game::ItemData(1, 0, 0, 311);
    });
    RunFor(3);
    EXPECT_EQ(Offered(s), nullptr);
    EXPECT_EQ(log.Count("\"Orchard\" spawnItemData names item 1/0/0/311, which has no item template"), 1);
}

TEST_F(SpawnerTest, ASpawnerWithNoKeepSpotSaysSoAndOffersNothing) {
    Item_Spawner& s = MakeSpawner([](Item_Spawner& i) {
        i.GetSceneObject().SetName("EmptyBasket");
        i.keepSpot = nullptr;
    });
    RunFor(3);
    EXPECT_EQ(log.Count("Item_Spawner : \"EmptyBasket\" sets no keepSpot; it offers nothing"), 1);
    s.Remove();
    RunFor(1.5f);
}

// The sample world's apple basket on the top deck: an apple lies in it when the deck is first
// shown, a second one follows the first taken out, and no third while both are about.
TEST(SampleSpawnerTest, TheTopDecksBasketOffersAnAppleAtATime) {
    itemtest::SampleItemRun run;
    engine::LogCapture log;
    game::Area& deck = run.ShowArea(game::AreaId::TopDeck);
    ASSERT_EQ(deck.areaId, static_cast<int>(game::AreaId::TopDeck));
    Item_Spawner* found = itemtest::SampleItemRun::FindIn<Item_Spawner>(deck, "AppleBasket");
    ASSERT_NE(found, nullptr);
    Item_Spawner& basket = *found;
    ASSERT_NE(SpawnerTest::Offered(basket), nullptr) << itemtest::Joined(log);
    EXPECT_EQ(SpawnerTest::Offered(basket)->data.name, "Apple");
    EXPECT_TRUE(basket.spawnObject->ActiveSelf());
    SpawnerTest::Take(basket);
    run.Advance(2);
    ASSERT_NE(SpawnerTest::Offered(basket), nullptr);
    SpawnerTest::Take(basket);
    run.Advance(3);
    EXPECT_EQ(SpawnerTest::Offered(basket), nullptr);
    EXPECT_EQ(basket.SpawnedCount(), 2);
    EXPECT_EQ(log.Count("AppleBasket"), 0) << itemtest::Joined(log);
    EXPECT_EQ(log.Count("KeepSpot"), 0) << itemtest::Joined(log);
}

}  // namespace
