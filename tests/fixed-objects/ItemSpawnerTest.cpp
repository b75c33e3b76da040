// The item spawner machine: one apple offered in its keep spot, the next one a second (real
// time) after it is taken out; a limited spawner stops while as many of its apples as the limit
// are about and refills when one of them leaves the world; an apple put back and taken out again
// is one apple out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/ItemSpawner.h"
#include "spots/KeepSpot.h"
#include "tests/fixed-objects/FurnitureFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Item;
using game::ItemSpawner;
using game::KeepSpot;

namespace {

const game::ItemData kApple(1, 0, 0, 7);
constexpr Vector3 kAt{1000, -150, 0};

class ItemSpawnerTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Pop"}, 0.3f);
    }

    // A spawner of apples at kAt with its keep spot and a sparkle; `prepare` sets the rest
    // before it wakes.
    ItemSpawner& MakeSpawner(const std::function<void(ItemSpawner&)>& prepare = {}) {
        spot = &MakeSpotOf<KeepSpot>(kAt, [](KeepSpot& s, Parts&) { s.maxChildItem = 2; });
        SceneObject& o = SceneObject::Create("AppleSpawner", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        ItemSpawner& s = o.AddComponent<ItemSpawner>();
        s.keepSpot = spot;
        s.spawnObject = &Child("Sparkle", o);
        s.spawnEffect = &Loop(Child("Effect", o));
        s.spawnShotSound = {"Pop"};
        s.spawnItemData = kApple;
        s.spawnAnimation = false;
        if (prepare) prepare(s);
        o.SetActive(true);
        StepOnce(2);
        return s;
    }
    Item* Offered() const {
        for (const auto& i : spot->ChildItems())
            if (i) return i.Get();
        return nullptr;
    }
    // What a drag of the offered apple does: the spot lets it go.
    Item& Take() {
        Item* offered = Offered();
        EXPECT_NE(offered, nullptr);
        spot->OnChildDragStart(*offered);
        return *offered;
    }

    KeepSpot* spot = nullptr;
};

// Limited to 2: two taken, the spot stays empty; one removed from the world, a new apple after
// spawnDelay, with the effect and the sound; the refill runs on real time.
TEST_F(ItemSpawnerTest, ALimitedSpawnerRefillsOnlyWhenOneOfItsItemsIsRemoved) {
    ItemSpawner& s = MakeSpawner([](ItemSpawner& i) {
        i.limitSpawn = true;
        i.maxSpawnItem = 2;
    });
    ASSERT_NE(Offered(), nullptr) << "an apple at creation";
    EXPECT_EQ(Offered()->data.ToItemData().prefabId, 7);
    EXPECT_EQ(Offered()->CurrentState(), game::ItemState::Keep);
    EXPECT_EQ(Heard("Pop"), 0) << "the first apple comes without a sound";

    engine::Time::SetTimeScale(0.1f);
    Item& first = Take();
    EXPECT_EQ(s.TakenCount(), 1);
    EXPECT_TRUE(s.isSpawnPending);
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId::Text(s.GetInstanceID(), "_delayed-call")));
    RunFor(0.9f);
    EXPECT_EQ(Offered(), nullptr);
    RunFor(0.2f);
    ASSERT_NE(Offered(), nullptr) << "a second after, whatever the time scale";
    EXPECT_FALSE(s.isSpawnPending);
    EXPECT_EQ(Heard("Pop"), 1);
    engine::Time::SetTimeScale(1);

    Take();
    EXPECT_EQ(s.TakenCount(), 2);
    RunFor(3);
    EXPECT_EQ(Offered(), nullptr) << "two apples about: no third";
    EXPECT_FALSE(s.isSpawnPending);

    first.Remove();
    EXPECT_EQ(s.TakenCount(), 1);
    EXPECT_EQ(s.TrackedItems().size(), 1u);
    RunFor(1.1f);
    EXPECT_NE(Offered(), nullptr) << "a place was freed";
}

// Taken out, put back, taken out again: one apple is out, so the spawner keeps its second place.
TEST_F(ItemSpawnerTest, AnItemPutBackAndTakenAgainIsOneItemOut) {
    ItemSpawner& s = MakeSpawner([](ItemSpawner& i) {
        i.limitSpawn = true;
        i.maxSpawnItem = 2;
    });
    Item& apple = Take();
    spot->AddChildItem(&apple, false);
    ASSERT_EQ(Offered(), &apple);
    Take();
    EXPECT_EQ(s.TakenCount(), 1);
    EXPECT_EQ(s.TrackedItems().size(), 1u);
    RunFor(1.1f);
    ASSERT_NE(Offered(), nullptr);
    Take();
    EXPECT_EQ(s.TakenCount(), 2);
    apple.Remove();
    EXPECT_EQ(s.TakenCount(), 1) << "the put-back apple is uncounted when it goes";
    RunFor(1.1f);
    EXPECT_NE(Offered(), nullptr) << "one place is free: one more apple";
}

// A refill scheduled while the player drops another apple into the empty spot finds the spot
// taken: nothing is spawned. The sparkle follows whether the spot holds an item.
TEST_F(ItemSpawnerTest, ARefillFindingTheSpotTakenSpawnsNothing) {
    ItemSpawner& s = MakeSpawner();
    EXPECT_TRUE(s.spawnObject->ActiveSelf());
    Item& apple = Take();
    EXPECT_FALSE(s.spawnObject->ActiveSelf());
    Item& other = Allowed(MakeItem({700, -150, 0}));
    spot->AddChildItem(&other, false);
    RunFor(1.5f);
    ASSERT_EQ(spot->ChildItems().size(), 1u);
    EXPECT_EQ(Offered(), &other);
    EXPECT_TRUE(s.spawnObject->ActiveSelf());
    EXPECT_FALSE(apple.IsRemoving());
}

// Without a limit a removed item is not uncounted, nor watched.
TEST_F(ItemSpawnerTest, AnUnlimitedSpawnerOnlyCountsUp) {
    ItemSpawner& s = MakeSpawner();
    Take().Remove();
    EXPECT_EQ(s.TakenCount(), 1);
    EXPECT_TRUE(s.TrackedItems().empty());
    RunFor(1.1f);
    EXPECT_NE(Offered(), nullptr);
}

// Bad content: an unknown item is named once, with the spawner and the field; the spot stays
// empty and nothing locks. A spawner without its keep spot says so and does nothing.
TEST_F(ItemSpawnerTest, BadContentIsNamedAndTheSpawnerStaysEmpty) {
    ItemSpawner& s = MakeSpawner([](ItemSpawner& i) { i.spawnItemData = game::ItemData(1, 0, 0, 311); });
    RunFor(3);
    EXPECT_EQ(Offered(), nullptr);
    EXPECT_FALSE(s.isSpawnPending);
    EXPECT_EQ(log.Count("AppleSpawner\" spawnItemData names item 1/0/0/311, which has no item template"), 1);
    EXPECT_EQ(spot->GetControlSpotMode(), game::ControlSpotMode::Normal);

    ItemSpawner& none = MakeSpawner([](ItemSpawner& i) {
        i.GetSceneObject().SetName("NoSpot");
        i.keepSpot = nullptr;
    });
    EXPECT_FALSE(none.isInitialized);
    EXPECT_EQ(log.Count("NoSpot\" sets no keepSpot; it offers nothing"), 1);
    EXPECT_EQ(Offered(), nullptr);
}

}  // namespace
