// What every carrier of spots does alike: the mode its spots follow, and where what it holds goes
// when the carrier is collected into the dock.
#include <gtest/gtest.h>

#include "DockFixture.h"
#include "characters/human/HumanFixture.h"
#include "items/CarrierRules.h"
#include "world/World.h"

namespace {

using game::ControlSpotMode;
using game::DraggableMode;

// Lock and Collect on the carrier pass straight to the spot, and any other mode leaves the spot at
// its resting mode. A touch turns everything except Lock into Collect, so it even overrides a
// resting Lock: touched, Child, resting Lock gives Collect.
TEST(CarrierSpotModeTest, TheSpotFollowsTheCarriersTouchAndMode) {
    struct Row {
        bool touched;
        DraggableMode mode;
        ControlSpotMode resting;
        ControlSpotMode expected;
    };
    const Row rows[] = {
        {true, DraggableMode::Lock, ControlSpotMode::Normal, ControlSpotMode::Lock},
        {true, DraggableMode::Normal, ControlSpotMode::Normal, ControlSpotMode::Collect},
        {true, DraggableMode::Child, ControlSpotMode::Lock, ControlSpotMode::Collect},
        {true, DraggableMode::Collect, ControlSpotMode::Normal, ControlSpotMode::Collect},
        {false, DraggableMode::Collect, ControlSpotMode::Normal, ControlSpotMode::Collect},
        {false, DraggableMode::Lock, ControlSpotMode::Normal, ControlSpotMode::Lock},
        {false, DraggableMode::Normal, ControlSpotMode::Normal, ControlSpotMode::Normal},
        {false, DraggableMode::Child, ControlSpotMode::Normal, ControlSpotMode::Normal},
        {false, DraggableMode::Fixed, ControlSpotMode::Normal, ControlSpotMode::Normal},
        // A hanging pan rests with its spot locked.
        {false, DraggableMode::Normal, ControlSpotMode::Lock, ControlSpotMode::Lock},
        {false, DraggableMode::Fixed, ControlSpotMode::Lock, ControlSpotMode::Lock},
    };
    // The loop stops at no failure, so the message prints the three inputs, modes as numbers, to
    // tell which row broke.
    for (const Row& r : rows)
        EXPECT_EQ(game::CarrierSpotMode(r.touched, r.mode, r.resting), r.expected)
            << "touched " << r.touched << ", mode " << static_cast<int>(r.mode) << ", resting "
            << static_cast<int>(r.resting);
}

using CarriedCollectTest = itemtest::DockTest;

// An item is docked when it is registered, or when it allows collection and onlySpecialItems is
// off. Registration wins over both flags: the row false, true, true is still docked.
TEST_F(CarriedCollectTest, AnItemGoesToItsOwnBoxWhenItMayOrTheWorldKnowsIt) {
    struct Row {
        bool allowCollect;
        bool registered;
        bool onlySpecialItems;
        bool docked;
    };
    const Row rows[] = {
        {true, false, false, true},  {true, false, true, false}, {false, false, false, false},
        {false, true, true, true},   {false, true, false, true}, {true, true, true, true},
    };
    // The dock is shared by all rows, so each item needs its own name; otherwise Docked could find
    // one left by an earlier row.
    int n = 0;
    for (const Row& r : rows) {
        game::Item& item = MakeItem({.position = {1000, 0, 0}, .gravityScale = 0});
        const std::string name = "Carried" + std::to_string(n++);
        item.GetSceneObject().SetName(name);
        item.allowCollect = r.allowCollect;
        // The name has already raised n, so the registered rows get the ids 4, 5 and 6, distinct
        // and never zero.
        if (r.registered) {
            // Only a special item (one with a special id) is registered in the world.
            item.data.specialItemId = n;
            game::World::Authentication(&item);
        }
        StepOnce();
        game::CollectCarried(item, r.onlySpecialItems, false);
        EXPECT_EQ(Docked(name), r.docked) << "allow " << r.allowCollect << ", registered " << r.registered
                                          << ", only special " << r.onlySpecialItems;
    }
}

// The human's allowCollect is never set here and it is not registered, so onlySpecialItems alone
// decides.
TEST_F(CarriedCollectTest, AHumanCountsAsAllowingCollection) {
    game::Human& h = MakeHuman({.position = {800, 0, 0}, .gravityScale = 0});
    h.GetSceneObject().SetName("Rider");
    StepOnce();
    // The refusing call has to come first, because the same human is used again and would already
    // be in the dock after the other one.
    game::CollectCarried(h, true, false);
    EXPECT_FALSE(Docked("Rider"));
    game::CollectCarried(h, false, false);
    EXPECT_TRUE(Docked("Rider"));
}

}  // namespace
