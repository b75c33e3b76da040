// Starters adopted one fixed step after set-up, the saved spot ids handed over by the area,
// used-up starter items coming back, the oldest item dropped, and the spot's delayed calls dying
// with it.
#include <gtest/gtest.h>

#include "game-data/GameData.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "tests/spots/SpotFixture.h"

using game::DraggableMode;
using spottest::Vector3;

namespace {

// The stand position shared by the spots below. Its y of -150 lies 50 above the fixture's ground
// line at -200, and most occupants are made at y = -100, another 50 higher.
constexpr Vector3 kAt{1000, -150, 0};

class StartersTest : public spottest::SpotTest {};

// With a single place and two starters of different kinds, the result shows the order of adoption:
// the human takes the place and the item is left out.
TEST_F(StartersTest, StartersAreLockedAtSetUpAndAdoptedQuietlyOneFixedStepLater) {
    game::Human& human = MakeHuman({1000, -100, 0});
    game::Item& item = MakeItem({1050, -100, 0});
    // The lambda runs while the spot's object is still inactive, so both starters are in their
    // lists when activation sets the spot up. Filling the lists after this call would be too late.
    game::IdleSpot& spot = MakeSpotOf<game::IdleSpot>(kAt, [&](game::IdleSpot& s, Parts& p) {
        s.idlePoint = p.point;
        s.maxChildObject = 1;
        s.starterHumans.emplace_back(human);
        s.starterItems.emplace_back(item);
    });
    // Listening after the spot woke loses nothing, because adoption waits for a fixed step and no
    // time has run yet. The next two checks rely on the same gap: the human is locked but not yet
    // a child.
    Journal(spot.OnOrganizeChildHumanComplete, "human");
    EXPECT_EQ(human.GetDraggableMode(), DraggableMode::Lock);
    EXPECT_TRUE(spot.childHumans.empty());
    StepOnce(2);
    ASSERT_EQ(spot.childHumans.size(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"human:0"})) << "no animation at start-up";
    EXPECT_TRUE(spot.childItems.empty()) << "humans come first; the item finds no room";
}

// Both spots are made with activate set to false, so an add can't seat anyone and has to change
// the starters instead. The idle spot keeps a list, where adding a and then b gives b, a; the seat
// keeps one starter across humans and animals, so the kitten displaces the human.
TEST_F(StartersTest, AddsBeforeSetUpQueueAtTheFrontOrReplaceTheOneStarter) {
    game::IdleSpot& idle = MakeSpotOf<game::IdleSpot>(
        kAt, [](game::IdleSpot& s, Parts& p) { s.idlePoint = p.point; }, false);
    game::Human& a = MakeHuman({900, -100, 0});
    game::Human& b = MakeHuman({950, -100, 0});
    idle.AddChildHuman(&a, true);
    idle.AddChildHuman(&b, true);
    ASSERT_EQ(idle.starterHumans.size(), 2u);
    EXPECT_EQ(idle.starterHumans[0].Get(), &b);

    game::SitSpot& sit = MakeSpotOf<game::SitSpot>(
        {2000, -150, 0}, [](game::SitSpot& s, Parts& p) { s.seatPoint = p.point; }, false);
    game::Human& first = MakeHuman({2000, -100, 0});
    game::Animal& second = MakeKitten({2050, -100, 0});
    sit.AddChildHuman(&first, true);
    sit.AddChildAnimal(&second, true);
    EXPECT_EQ(sit.StarterHuman(), nullptr) << "the human is handed to the push-out";
    EXPECT_EQ(sit.StarterAnimal(), &second);
}

// The cup goes through a whole cycle here: adopted, used up, due back while another item has its
// place, and restored by the removal of that item.
TEST_F(StartersTest, StarterItemComesBackWhereItStoodAfterItWasUsedUpAndWaitsForRoom) {
    game::Item& cup = MakeItem({1000, -100, 0});
    game::KeepSpot& table = MakeSpotOf<game::KeepSpot>(kAt, [&](game::KeepSpot& s, Parts& p) {
        s.layoutPoint = p.point;
        s.starterItems.emplace_back(cup);
        s.recycleStarterItem = true;
        s.recycleDelay = 3;
    });
    RunFor(0.1f);
    ASSERT_EQ(table.childItems.size(), 1u);
    // Read after adoption, so the last position check compares with where the cup stood on the
    // table, not with where it was made.
    const Vector3 home = WorldOf(cup);
    ASSERT_EQ(table.recycleItemDatas.size(), 1u);

    // Used up: the spot lets it go, it hides, and one second later it is handed back.
    cup.GetSceneObject().SetActive(false);
    table.RemoveChildItem(&cup, false);
    // Raised by hand, so the 3 second delay counts from this point. At 2.9 seconds the cup is not
    // due yet; at 3.1 it is, but the other item holds the place.
    cup.itemEvents.OnRecycle.Raise(cup);
    game::Item& other = MakeItem({1100, -100, 0});
    table.AddChildItem(&other, false);
    RunFor(2.9f);
    EXPECT_FALSE(cup.GetSceneObject().ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(cup.GetSceneObject().ActiveSelf()) << "the table is full: it waits";
    ASSERT_EQ(table.waitingRecycleItems.size(), 1u);

    // The scale is checked straight after this call, with no time run in between, since the cup
    // starts at 0.001 and grows from there. The 0.6 seconds that follow let it reach its place.
    table.RemoveChildItem(&other, false);
    EXPECT_TRUE(cup.GetSceneObject().ActiveSelf()) << "back as soon as there is room";
    EXPECT_EQ(cup.keepSpotParent.Get(), &table);
    EXPECT_NEAR(cup.GetTransform().GetLocalScale().x, 0.001f, 1e-4f) << "it grows back from nothing";
    RunFor(0.6f);
    EXPECT_NEAR(WorldOf(cup).x, home.x, 0.01f);
    EXPECT_TRUE(table.waitingRecycleItems.empty());
}

TEST_F(StartersTest, FullTableWithOldestDropLetsTheOldestFallAndKeepsTheNewOne) {
    game::KeepSpot& table = MakeSpotOf<game::KeepSpot>(kAt, [](game::KeepSpot& s, Parts& p) {
        s.layoutPoint = p.point;
        s.maxChildItem = 3;
        s.autoDropOldestItem = true;
    });
    Journal(table.OnRemoveChildItem, "remove");
    Journal(table.OnAddChildItem, "add");
    std::vector<game::Item*> items;
    for (int i = 0; i < 4; i++) items.push_back(&MakeItem({900.0f + 50 * i, -100, 0}));
    for (int i = 0; i < 3; i++) table.AddChildItem(items[i], false);
    // Clears the three "add:0" entries of the filling, so the journal shows just what the fourth
    // add causes: first the removal of the oldest, then the add.
    journal.clear();
    table.AddChildItem(items[3], true);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove:1", "add:1"}));
    ASSERT_EQ(table.childItems.size(), 3u);
    // The list keeps the order of adding. Items 0, 1, 2 become 1, 2, 3, so index 0 now holds
    // items[1] and index 2 holds items[3].
    EXPECT_EQ(table.childItems[0].Get(), items[1]);
    EXPECT_EQ(table.childItems[2].Get(), items[3]);
    EXPECT_EQ(items[0]->keepSpotParent.Get(), nullptr);
    // The items are made with a gravity scale of 0, so a lower y later on shows that being let go
    // is what set this one falling.
    const float before = WorldOf(*items[0]).y;
    RunFor(1.5f);
    EXPECT_EQ(items[0]->GetDraggableMode(), DraggableMode::Normal);
    EXPECT_LT(WorldOf(*items[0]).y, before) << "it fell off";
}

// A full spot that drops its oldest item to take a new one, with a used-up starter item waiting
// to come back: the place the drop makes is the new item's, and the starter comes back at the
// next removal. Both item spots share this; the starter is used up as the game uses items up.
struct FullSpotCase {
    // Becomes the last part of the test's name through ByName, so it must be unique among the
    // cases and hold just letters, digits or underscores.
    const char* name;
    // Builds the spot in the given fixture and returns it as the common base, so that one test
    // body can drive both kinds. The callback sets the spot up before it wakes.
    std::function<game::ItemListSpot&(spottest::SpotTest&, Vector3,
                                      const std::function<void(game::ItemListSpot&)>&)>
        make;
    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
    // case would be shown as raw bytes.
    friend void PrintTo(const FullSpotCase& c, std::ostream* os) { *os << c.name; }
};

// MakeSpotOf is a template and can't be stored as it is, so the lambda fixes T and hides it behind
// the base type. The fixture comes in as an argument because the cases are created before any test
// object exists.
template <class T>
FullSpotCase FullSpotOf(const char* name) {
    return {name,
            [](spottest::SpotTest& test, Vector3 at,
               const std::function<void(game::ItemListSpot&)>& prepare) -> game::ItemListSpot& {
                return test.MakeSpotOf<T>(at, [&](T& s, spottest::SpotTest::Parts&) { prepare(s); });
            }};
}

// SpotTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class FullSpotTest : public spottest::SpotTest, public testing::WithParamInterface<FullSpotCase> {};

TEST_P(FullSpotTest, DroppingTheOldestMakesRoomForTheNewItemAndTheWaitingStarterWaitsOn) {
    for (const int capacity : {1, 2}) {
        SCOPED_TRACE(capacity);
        // Both rounds share one scene and the first spot is not removed, so the spots stand at x =
        // 1000 and x = 2000.
        const float x = 1000.0f * static_cast<float>(capacity);  // one spot apart from the other
        game::Item& cup = MakeItem({x, -100, 0});
        game::ItemListSpot& spot = GetParam().make(*this, {x, kAt.y, 0}, [&](game::ItemListSpot& s) {
            s.maxChildItem = capacity;
            s.autoDropOldestItem = true;
            s.starterItems.emplace_back(cup);
            s.recycleStarterItem = true;
            s.recycleDelay = 0.5f;
        });
        RunFor(0.1f);
        ASSERT_EQ(spot.childItems.size(), 1u);

        cup.Remove();  // used up: off the spot, hidden, handed back a second later
        ASSERT_TRUE(spot.childItems.empty());
        std::vector<game::Item*> others;
        // Fills the spot before any time passes, so no place is free when the cup falls due.
        for (int i = 0; i < capacity; i++) {
            others.push_back(&MakeItem({x - 100 + 40 * static_cast<float>(i), -100, 0}));
            spot.AddChildItem(others.back(), false);
        }
        // Covers the second until the cup is handed back plus the recycle delay of 0.5, about 1.5
        // seconds in all.
        RunFor(2);
        ASSERT_FALSE(cup.GetSceneObject().ActiveSelf());
        ASSERT_EQ(spot.waitingRecycleItems.size(), 1u) << "the spot is full: the cup waits";

        game::Item& fresh = MakeItem({x + 100, -100, 0});
        // The drop inside this call is a removal too, and a removal is what brings a waiting
        // starter back. The cup must not slip in at that moment, or the spot would hold one too
        // many. With capacity 2 the children go from others[0], others[1] to others[1], fresh.
        spot.AddChildItem(&fresh, false);
        EXPECT_EQ(spot.childItems.size(), static_cast<size_t>(capacity)) << "never more than it holds";
        EXPECT_EQ(spot.childItems.back().Get(), &fresh);
        EXPECT_EQ(spot.IndexOfChildItem(others.front()), -1) << "the oldest fell off";
        EXPECT_EQ(spot.IndexOfChildItem(&cup), -1);
        EXPECT_FALSE(cup.GetSceneObject().ActiveSelf());
        EXPECT_EQ(spot.waitingRecycleItems.size(), 1u) << "the cup waits for the next free place";

        // Now the place is really free. With capacity 1 the cup is the sole child again; with
        // capacity 2 it joins others[1].
        spot.RemoveChildItem(&fresh, false);
        EXPECT_TRUE(cup.GetSceneObject().ActiveSelf()) << "back at the next removal";
        EXPECT_GE(spot.IndexOfChildItem(&cup), 0);
        EXPECT_EQ(spot.childItems.size(), static_cast<size_t>(capacity));
        EXPECT_TRUE(spot.waitingRecycleItems.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(ItemSpots, FullSpotTest,
                         testing::Values(FullSpotOf<game::KeepSpot>("KeepSpot"),
                                         FullSpotOf<game::HangSpot>("HangSpot")),
                         spottest::ByName());

// The table is destroyed before the first fixed step, while the adoption of its starter is still
// pending. The cup is not yet the table's child, so it outlives the table and can still be
// examined.
TEST_F(StartersTest, DestroyedSpotsDelayedCallsDieWithIt) {
    game::Item& cup = MakeItem({1000, -100, 0});
    game::KeepSpot& table = MakeSpotOf<game::KeepSpot>(kAt, [&](game::KeepSpot& s, Parts& p) {
        s.layoutPoint = p.point;
        s.starterItems.emplace_back(cup);
    });
    engine::Destroy(table.GetSceneObject());
    RunFor(0.1f);
    EXPECT_EQ(cup.keepSpotParent.Get(), nullptr) << "the adoption was dropped";
}

TEST_F(StartersTest, StarterHandedToASeatBeforeSetUpIsSeatedQuietlyAndOneGivenLaterIsNot) {
    // As an area's restore does: the saved occupant becomes the seat's starter before it wakes.
    game::SitSpot& chair = MakeSpotOf<game::SitSpot>(kAt, {}, false);
    game::Animal& kitten = MakeKitten({900, -100, 0});
    chair.starterAnimal = &kitten;
    // Connected before the chair wakes, so nothing raised during set-up could be missed.
    Journal(chair.OnOrganizeChildAnimalComplete, "seated");
    chair.GetSceneObject().SetActive(true);
    EXPECT_EQ(kitten.GetDraggableMode(), DraggableMode::Lock) << "locked until it is seated";
    RunFor(0.1f);
    EXPECT_EQ(chair.ChildAnimal(), &kitten);
    EXPECT_EQ(kitten.CurrentState(), game::AnimalState::Sit);
    EXPECT_EQ(journal, (std::vector<std::string>{"seated:0"})) << "a chair plays nothing at start-up";

    // This spot is active on return, so its set-up is over before the starter is assigned. That no
    // fixed step has run yet makes no difference: starters are picked up at set-up, not at the
    // later adoption.
    game::SleepSpot& bed = MakeSpotOf<game::SleepSpot>({2000, -150, 0});
    game::Human& late = MakeHuman({2000, -100, 0});
    bed.starterHuman = &late;
    RunFor(0.1f);
    EXPECT_EQ(bed.ChildHuman(), nullptr) << "a starter set after set-up is not looked at again";
}

// Touching a child lifts it out without a removal event; where its base is on release decides
// between the two endings.
TEST_F(StartersTest, TappedChildGoesBackInPlaceReleasedElsewhereItIsLetGoAndPushedOut) {
    game::KeepSpot& table =
        MakeSpotOf<game::KeepSpot>(kAt, [](game::KeepSpot& s, Parts&) { s.maxChildItem = 2; });
    game::Item& cup = MakeItem({1000, -100, 0});
    // Added before the journal listens, so that just the events of the two touches are recorded.
    table.AddChildItem(&cup, false);
    Journal(table.OnOrganizeChildItemComplete, "organized");
    Journal(table.OnRemoveChildItem, "removed");
    table.OnChildTouchStart(cup);
    EXPECT_EQ(cup.GetTransform().GetParent(), &Objects()) << "lifted out of the spot while touched";
    // A small shift of 20 across and 40 up keeps the cup over the table, so the release organizes
    // it back with animation and raises no removal.
    cup.GetTransform().SetPosition({1020, -60, 0});
    table.OnChildTouchEnd(cup);
    RunFor(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"organized:1"}));
    EXPECT_TRUE(UnderParent(cup, *last.point));

    journal.clear();
    table.OnChildTouchStart(cup);
    cup.GetTransform().SetPosition({1400, -100, 0});  // its base outside the detector
    table.OnChildTouchEnd(cup);
    // Checked with no time run since the release, so the letting go happens within OnChildTouchEnd
    // itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"removed:1"}));
    EXPECT_EQ(cup.keepSpotParent.Get(), nullptr);
}

}  // namespace
