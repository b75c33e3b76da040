// The doors: what they switch and in which order, their events, locks, the starter values that
// calls before set-up leave, and the sliding doors' late hide of what stands behind them.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "items/Item_Accessory.h"
#include "tests/environment/DoorFixture.h"

using doortest::SpotOrder;
using engine::Ref;
using engine::SceneObject;
using game::ControlSpotMode;
using game::DraggableMode;

namespace {

// Repeats the whole list, not entry by entry: "a", "b" taken twice gives a, b, a, b. A double door
// that works through its child set leaf by leaf fills the journal in this way.
std::vector<std::string> Times(std::vector<std::string> once, int n) {
    std::vector<std::string> all;
    for (int i = 0; i < n; i++) all.insert(all.end(), once.begin(), once.end());
    return all;
}

// One door kind: how to build it, the list of objects it shows (its own or its left side's), how
// many times its start and a whole-door open work through the child set, whether a closing
// hides at once, and the UI item a finger taps to change it while it stands closed or open.
struct DoorKind {
    std::string name;
    std::function<game::Door&(doortest::DoorTest&)> make;
    std::function<std::vector<Ref<SceneObject>>&(game::Door&)> shown;
    // Both double doors set their leaves one after the other at the start, which makes 2 passes. A
    // whole-door open differs: the double sliding door opens one leaf (1 pass), the double
    // swinging door both (2 passes).
    int startSwitches;
    int openSwitches;
    // False for the sliding kinds: what stands behind them is hidden once the leaf has had time to
    // shut.
    bool hidesAtOnce;
    std::function<engine::TouchItem&(game::Door&, bool open)> tapItem;
    // For the double doors this sets the left leaf's starter value, so `open` means one leaf open
    // while the right one stays as built.
    std::function<void(game::Door&, bool open)> setStarter;
};

void PrintTo(const DoorKind& k, std::ostream* os) {
    *os << k.name;
}

template <class D>
D& As(game::Door& d) {
    // The reference form of dynamic_cast throws std::bad_cast when one kind's functions get
    // another kind's door, so a mix-up in the table fails at once instead of giving null.
    return dynamic_cast<D&>(d);
}

std::vector<DoorKind> Kinds() {
    using doortest::DoorTest;
    // The entries are positional, in the order of DoorKind's fields: name, make, shown, the two
    // counts, hidesAtOnce, tapItem, setStarter. The two counts have the same type, so swapping
    // them still compiles.
    return {{"Slide", [](DoorTest& t) -> game::Door& { return t.MakeSlide(); },
             [](game::Door & d) -> auto& {return As<game::Door_Slide>(d).childObjects;
}
, 1, 1, false, [](game::Door& d, bool) -> auto& {
    return *As<game::Door_Slide>(d).uiItem;
}
, [](game::Door& d, bool open) { As<game::Door_Slide>(d).starterDoorState = open; }
}  // namespace
, {"DoubleSlide", [](DoorTest& t) -> game::Door& { return t.MakeDoubleSlide(); },
   [](game::Door& d) -> auto& {return As<game::Door_DoubleSlide>(d).childLeftSideObjects;
}
, 2, 1, false,
    // An open leaf's own item is hidden: the other leaf's item closes it.
    [](game::Door& d, bool open) -> auto& {
    auto& s = As<game::Door_DoubleSlide>(d);
    return open ? *s.rightUiItem : *s.leftUiItem;
}
, [](game::Door& d, bool open) { As<game::Door_DoubleSlide>(d).starterLeftDoorState = open; }
}
, {"Swing", [](DoorTest& t) -> game::Door& { return t.MakeSwing(); },
   [](game::Door& d) -> auto& {return As<game::Door_Swing>(d).childObjects;
}
, 1, 1, true, [](game::Door& d, bool open) -> auto& {
    auto& s = As<game::Door_Swing>(d);
    return open ? *s.onStateUiItem : *s.offStateUiItem;
}
, [](game::Door& d, bool open) { As<game::Door_Swing>(d).starterDoorState = open; }
}
, {"DoubleSwing", [](DoorTest& t) -> game::Door& { return t.MakeDoubleSwing(); },
   [](game::Door& d) -> auto& {return As<game::Door_DoubleSwing>(d).childLeftSideObjects;
}
, 2, 2, true, [](game::Door& d, bool open) -> auto& {
    auto& s = As<game::Door_DoubleSwing>(d);
    return open ? *s.onStateLeftUiItem : *s.offStateLeftUiItem;
}
, [](game::Door& d, bool open) { As<game::Door_DoubleSwing>(d).starterLeftDoorState = open; }
}
,
}
;
}

class DoorKindTest : public doortest::DoorTest, public testing::WithParamInterface<DoorKind> {};

TEST_P(DoorKindTest, StartingClosedLocksTheChildSetInOrderAndClosesChildDoorsAndDrawersSilently) {
    const DoorKind& kind = GetParam();
    Targets t = MakeTargets();
    game::Door_Swing& childDoor = MakeSwing();
    // Child door and drawer start open; otherwise the later check that they are shut would hold
    // without the parent doing anything.
    childDoor.starterDoorState = true;
    game::Drawer& drawer = MakeDrawer();
    drawer.starterDrawerState = true;
    Wake(childDoor);
    Wake(drawer);
    SceneObject& shelf = Child("Shelf", Env());
    game::Door& door = kind.make(*this);
    kind.shown(door).emplace_back(&shelf);
    kind.shown(door).emplace_back(nullptr);
    // Must be filled before Wake: the closing at start-up already works through the child set, and
    // the journal is checked for it.
    door.childSet.targets = t.lists;
    door.childSet.childDoors = {&childDoor, nullptr};
    door.childSet.childDrawers = {&drawer, nullptr};
    std::vector<ControlSpotMode> sitAtEvent;
    door.OnSetDoorState.AddFunction(nullptr, [&](bool on, bool animate) {
        events.push_back(std::string("door(") + (on ? "1" : "0") + "," + (animate ? "1" : "0") + ")");
        // Read inside the event, to tell whether the children were switched before or after it was
        // raised; afterwards the mode would be Lock in either order.
        sitAtEvent.push_back(t.sit->GetControlSpotMode());
    });
    // Entries written while the targets and the child props were set up would otherwise be counted
    // as the door's own.
    journal.clear();
    Mixer().Clear();

    Wake(door);
    // For a count of 2 the nine entries must come twice in a row: the set is worked through once
    // per leaf, not spot by spot.
    EXPECT_EQ(journal, Times(SpotOrder("Lock"), kind.startSwitches));
    EXPECT_EQ(SilentModes(t), "crop:Lock hanger:Lock stand:Lock");
    EXPECT_EQ(events, Times({"door(0,0)"}, kind.startSwitches));
    EXPECT_EQ(sitAtEvent.back(), ControlSpotMode::Lock) << "listeners see the children already switched";
    EXPECT_FALSE(childDoor.IsOn());
    EXPECT_FALSE(drawer.IsOn());
    EXPECT_EQ(Heard("Close"), 0) << "child doors and drawers close without sound";
    EXPECT_EQ(shelf.ActiveSelf(), !kind.hidesAtOnce);
    RunFor(0.3f);
    EXPECT_FALSE(shelf.ActiveSelf());

    journal.clear();
    events.clear();
    door.Open(false);
    EXPECT_TRUE(door.IsOn());
    EXPECT_EQ(journal, Times(SpotOrder("Normal"), kind.openSwitches));
    EXPECT_EQ(SilentModes(t), "crop:Normal hanger:Normal stand:Normal");
    EXPECT_EQ(events, Times({"door(1,0)"}, kind.openSwitches));
    EXPECT_TRUE(shelf.ActiveSelf());
    EXPECT_FALSE(childDoor.IsOn()) << "opening never opens child doors";
    EXPECT_FALSE(drawer.IsOn()) << "nor child drawers";

    // The current state again is not skipped.
    journal.clear();
    // Hidden by hand so that the second Open has something to restore: a door that skipped a state
    // it already has would leave the shelf hidden and the journal empty.
    shelf.SetActive(false);
    door.Open(false);
    EXPECT_EQ(journal, Times(SpotOrder("Normal"), kind.openSwitches));
    EXPECT_TRUE(shelf.ActiveSelf());
}

TEST_P(DoorKindTest, ALockedChildDoorStaysOpenWithItsOwnChildrenWhenTheParentCloses) {
    const DoorKind& kind = GetParam();
    Targets t = MakeTargets();
    game::Door_Swing& childDoor = MakeSwing();
    childDoor.starterDoorState = true;
    childDoor.starterLockState = true;
    // These spots are in the child door's set and not in the parent's, so a Lock on them could
    // come through the child door closing, not from the parent directly.
    childDoor.childSet.targets.keepSpots = t.lists.keepSpots;
    Wake(childDoor);
    game::Door& door = kind.make(*this);
    // The parent starts open, so that the Close below is a real change and not a repeat of what
    // start-up did.
    kind.setStarter(door, true);
    door.childSet.childDoors = {&childDoor};
    Wake(door);
    door.Close(true);
    EXPECT_FALSE(door.IsOn());
    EXPECT_TRUE(childDoor.IsOn());
    EXPECT_EQ(t.keep->GetControlSpotMode(), ControlSpotMode::Normal);
}

TEST_P(DoorKindTest, ALockedDoorKeepsItsStarterStateAndRefusesTapsAndCode) {
    const DoorKind& kind = GetParam();
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "starts open" : "starts closed");
        game::Door& door = kind.make(*this);
        kind.setStarter(door, open);
        door.starterLockState = true;
        Listen(door.OnSetDoorState, "door");
        Wake(door);
        EXPECT_TRUE(door.IsLocked());
        EXPECT_EQ(door.IsOn(), open);
        // A locked door still raises events for its starter state on waking. They are dropped
        // here, so that an empty list later proves that no refused request raised one.
        events.clear();
        Mixer().Clear();

        Tap(kind.tapItem(door, open));
        EXPECT_EQ(door.IsOn(), open);
        EXPECT_EQ(Heard("Lock"), 1);
        EXPECT_EQ(door.doorLockEffect->IsPlaying(), !open) << "the lock effect plays on a closed door only";
        EXPECT_EQ(Heard("Open") + Heard("Close"), 0);
        door.Close(false);
        door.Open(true);
        EXPECT_EQ(door.IsOn(), open);
        EXPECT_GT(Heard("Lock"), 1) << "the animated request sounds (once per leaf of a double door)";
        EXPECT_TRUE(events.empty());

        door.Unlock();
        door.SetDoorState(!open, true);
        EXPECT_EQ(door.IsOn(), !open);
        EXPECT_GE(Heard(open ? "Close" : "Open"), 1);
        // Each round builds its own door; this one is destroyed so that its items and state do not
        // stay beside the next.
        engine::Destroy(door.GetSceneObject());
        StepOnce();
    }
}

TEST_P(DoorKindTest, CallsBeforeSetUpOnlyChangeTheStarterValues) {
    const DoorKind& kind = GetParam();
    Targets t = MakeTargets();
    game::Door& door = kind.make(*this);
    door.childSet.targets = t.lists;
    Listen(door.OnSetDoorState, "door");
    journal.clear();
    // Were the lock in force at once, the Open after it would be refused. Both are stored instead,
    // and Wake applies the state first and the lock second.
    door.Lock();
    door.Open(true);
    EXPECT_FALSE(door.IsLocked()) << "the lock flag waits for start-up";
    EXPECT_TRUE(door.starterLockState);
    EXPECT_FALSE(door.IsOn());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(journal.empty());

    Wake(door);
    EXPECT_TRUE(door.IsOn()) << "the stored starter state, applied before the lock";
    EXPECT_TRUE(door.IsLocked());
    ASSERT_FALSE(events.empty());
    // The wish for animation is not kept: Open(true) was called, yet start-up reports (1,0). The
    // last event is compared because a double door raises more than one.
    EXPECT_EQ(events.back(), "door(1,0)");
    EXPECT_EQ(t.sit->GetControlSpotMode(), ControlSpotMode::Normal);
}

TEST_P(DoorKindTest, ADoorWithoutItsUiItemsStaysInert) {
    const DoorKind& kind = GetParam();
    Targets t = MakeTargets();
    game::Door& door = kind.make(*this);
    // The item is fetched before a reference is cleared: for the sliding door the tapped item is
    // the very one that is taken away, and fetching it afterwards would dereference null.
    engine::TouchItem& tapped = kind.tapItem(door, false);
    // One missing item is enough to keep a door inert, even when the tapped item belongs to the
    // other leaf or state. A cast gives null for a door of another kind, so the line for the kind
    // under test takes effect.
    if (auto* d = dynamic_cast<game::Door_Slide*>(&door)) d->uiItem = nullptr;
    if (auto* d = dynamic_cast<game::Door_DoubleSlide*>(&door)) d->rightUiItem = nullptr;
    if (auto* d = dynamic_cast<game::Door_Swing*>(&door)) d->onStateUiItem = nullptr;
    if (auto* d = dynamic_cast<game::Door_DoubleSwing*>(&door)) d->offStateRightUiItem = nullptr;
    door.childSet.targets = t.lists;
    Listen(door.OnSetDoorState, "door");
    journal.clear();
    Wake(door);
    Tap(tapped);
    door.Close(true);
    EXPECT_FALSE(door.IsReady());
    EXPECT_FALSE(door.IsOn());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(journal.empty()) << "the child set is never switched";
    EXPECT_EQ(Heard("Close"), 0);
}

TEST_P(DoorKindTest, ClosingLocksWhatTheCostumeStandHoldsAndWearsUntilTheDoorOpens) {
    const DoorKind& kind = GetParam();
    Targets t = MakeTargets();
    game::Item& held = MakeItem({300, -100, 0});
    held.allowHold = true;
    auto& hat = Object<game::Item_Accessory>({400, -100, 0}, "Item");
    t.mannequin->AddItemToLeftHand(&held, false);
    t.mannequin->AddAccessoryToHead(&hat, false);
    game::Human& seated = MakeHuman({500, -100, 0});
    t.sit->AddChildHuman(&seated, false);
    game::Door& door = kind.make(*this);
    kind.setStarter(door, true);
    door.childSet.targets = t.lists;
    Wake(door);
    EXPECT_EQ(held.GetDraggableMode(), DraggableMode::Child);

    // The lock travels two steps: from the door to the stand or seat, then on to what it holds,
    // wears or seats. Opening must bring back Child, not Normal, since these things are still
    // attached.
    door.Close(true);
    EXPECT_EQ(held.GetDraggableMode(), DraggableMode::Lock);
    EXPECT_EQ(hat.GetDraggableMode(), DraggableMode::Lock);
    EXPECT_EQ(seated.GetDraggableMode(), DraggableMode::Lock);
    door.Open(true);
    EXPECT_EQ(held.GetDraggableMode(), DraggableMode::Child);
    EXPECT_EQ(hat.GetDraggableMode(), DraggableMode::Child);
    EXPECT_EQ(seated.GetDraggableMode(), DraggableMode::Child);
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorKindTest, testing::ValuesIn(Kinds()), spottest::ByName());

// ---- the double doors' leaves ----

class DoubleDoorTest : public doortest::DoorTest {
public:
    template <class D>
    D& Ready(D& d, bool left, bool right) {
        d.starterLeftDoorState = left;
        d.starterRightDoorState = right;
        // Listeners are attached before Wake, and the events and sounds of start-up are dropped
        // after it, so a test sees what its own calls cause. The three events share one list,
        // which shows the order between them.
        Listen(d.OnSetDoorState, "door");
        Listen(d.OnSetLeftDoorState, "left");
        Listen(d.OnSetRightDoorState, "right");
        Wake(d);
        events.clear();
        Mixer().Clear();
        return d;
    }
};

TEST_F(DoubleDoorTest, AWholeSwingingDoorOpensBothLeavesLeftFirst) {
    auto& d = Ready(MakeDoubleSwing(), false, false);
    d.SetDoorState(true, false);
    // A leaf's change raises the door's event first and then its own, so opening two leaves gives
    // four entries, with "door" in twice.
    EXPECT_EQ(events, (std::vector<std::string>{"door(1,0)", "left(1,0)", "door(1,0)", "right(1,0)"}));
    EXPECT_TRUE(d.IsLeftDoorOn());
    EXPECT_TRUE(d.IsRightDoorOn());
    EXPECT_TRUE(d.onStateLeftDoorObject->ActiveSelf());
    EXPECT_FALSE(d.offStateLeftDoorObject->ActiveSelf());
}

TEST_F(DoubleDoorTest, TheSharedSetLocksOnlyWhenBothLeavesAreShut) {
    Targets t = MakeTargets();
    auto& swing = MakeDoubleSwing();
    swing.childSet.targets.keepSpots = t.lists.keepSpots;
    Ready(swing, true, true);
    swing.SetLeftDoorState(false, true);
    EXPECT_EQ(t.keep->GetControlSpotMode(), ControlSpotMode::Normal);
    swing.SetRightDoorState(false, true);
    EXPECT_EQ(t.keep->GetControlSpotMode(), ControlSpotMode::Lock);

    auto& slide = MakeDoubleSlide();
    slide.childSet.targets.sitSpots = t.lists.sitSpots;
    Ready(slide, true, false);
    EXPECT_EQ(t.sit->GetControlSpotMode(), ControlSpotMode::Normal);
    // The right leaf is already shut, so this is a repeated close. It must still take the left
    // leaf into account and not lock the set because its own leaf is shut.
    slide.SetRightDoorState(false, false);
    EXPECT_EQ(t.sit->GetControlSpotMode(), ControlSpotMode::Normal) << "the left leaf still stands open";
    slide.SetLeftDoorState(false, false);
    EXPECT_EQ(t.sit->GetControlSpotMode(), ControlSpotMode::Lock);
}

// What a whole-door open or a tap does to a double sliding door, from given leaf states.
struct SlideCase {
    std::string name;
    bool left, right;
    std::function<void(game::Door_DoubleSlide&)> act;
    bool leftAfter, rightAfter;
    std::vector<std::string> events;
};

void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.name;
}

class DoubleSlideCaseTest : public DoubleDoorTest, public testing::WithParamInterface<SlideCase> {};

TEST_P(DoubleSlideCaseTest, LeavesAndEvents) {
    const SlideCase& c = GetParam();
    auto& d = Ready(MakeDoubleSlide(), c.left, c.right);
    c.act(d);
    EXPECT_EQ(d.IsLeftDoorOn(), c.leftAfter);
    EXPECT_EQ(d.IsRightDoorOn(), c.rightAfter);
    EXPECT_EQ(events, c.events);
    if (!c.events.empty() && c.events.front().starts_with("door(1")) {
        EXPECT_TRUE(d.IsOn()) << "an open is never reported with the door shut";
    }
}

// A whole open leaves one leaf open: with the right leaf open it opens that one again and raises
// events for it alone; otherwise it takes the left. A whole close reports both leaves, even the
// one that was already shut.
INSTANTIATE_TEST_SUITE_P(
    Leaves, DoubleSlideCaseTest,
    testing::Values(SlideCase{"WholeOpenFromClosedOpensTheLeftLeaf",
                              false,
                              false,
                              [](game::Door_DoubleSlide& d) { d.Open(false); },
                              true,
                              false,
                              {"door(1,0)", "left(1,0)"}},
                    SlideCase{"WholeOpenKeepsAnOpenRightLeafOpen",
                              false,
                              true,
                              [](game::Door_DoubleSlide& d) { d.SetDoorState(true, false); },
                              false,
                              true,
                              {"door(1,0)", "right(1,0)"}},
                    SlideCase{"WholeOpenKeepsAnOpenLeftLeafOpen",
                              true,
                              false,
                              [](game::Door_DoubleSlide& d) { d.Open(true); },
                              true,
                              false,
                              {"door(1,1)", "left(1,1)"}},
                    SlideCase{"WholeCloseClosesBoth",
                              true,
                              false,
                              [](game::Door_DoubleSlide& d) { d.Close(false); },
                              false,
                              false,
                              {"door(0,0)", "left(0,0)", "door(0,0)", "right(0,0)"}},
                    SlideCase{"TapOnTheRightLeafClosesTheOpenLeftLeaf",
                              true,
                              false,
                              [](game::Door_DoubleSlide& d) { doortest::DoorTest::Tap(*d.rightUiItem); },
                              false,
                              false,
                              {"door(0,1)", "left(0,1)", "door(0,1)", "right(0,1)"}},
                    SlideCase{"TapOnAClosedLeafOpensIt",
                              false,
                              false,
                              [](game::Door_DoubleSlide& d) { doortest::DoorTest::Tap(*d.rightUiItem); },
                              false,
                              true,
                              {"door(1,1)", "right(1,1)"}}),
    spottest::ByName());

TEST_F(DoubleDoorTest, BothStarterLeavesOpenStartWithTheLeftLeafOpen) {
    // An open leaf stands in the other's place, so the door starts with one open at most; when
    // both are asked for, the left one wins.
    auto& d = Ready(MakeDoubleSlide(), true, true);
    EXPECT_TRUE(d.IsLeftDoorOn());
    EXPECT_FALSE(d.IsRightDoorOn());
    EXPECT_TRUE(d.IsOn());
    d.Lock();
    d.Close(false);
    d.Unlock();
    // The door is shut while unlocked, so that the Open under the second lock starts from a shut
    // door and a false IsOn() shows the refusal.
    d.SetDoorState(false, false);
    d.Lock();
    d.Open(false);
    EXPECT_FALSE(d.IsOn()) << "the whole door is refused while locked";
}

TEST_F(DoubleDoorTest, ALeafSlidesOverTheOtherLeafsPlaceAndHidesItsItem) {
    auto& d = Ready(MakeDoubleSlide(), false, false);
    Tap(*d.leftUiItem);
    EXPECT_FALSE(Shown(*d.leftUiItem)) << "an open leaf takes no taps";
    EXPECT_EQ(Heard("Open"), 1);
    RunFor(0.3f);
    // From x -50 the leaf moves by 100 to 50, the right leaf's place, and keeps its z of 1.
    EXPECT_EQ(d.leftDoorObject->GetTransform().GetLocalPosition(), (engine::Vector3{50, 0, 1}));
    Tap(*d.rightUiItem);
    // One sound, although the tap closes both leaves: the right one was shut already and adds
    // none.
    EXPECT_EQ(Heard("Close"), 1);
    RunFor(0.3f);
    EXPECT_EQ(d.leftDoorObject->GetTransform().GetLocalPosition(), (engine::Vector3{-50, 0, 1}));
    EXPECT_TRUE(Shown(*d.leftUiItem));
    // A locked door with a leaf open only sounds.
    Tap(*d.leftUiItem);
    d.Lock();
    Mixer().Clear();
    Tap(*d.rightUiItem);
    EXPECT_EQ(Heard("Lock"), 1);
    EXPECT_FALSE(d.doorLockEffect->IsPlaying());
}

// ---- the sliding doors' late hide ----

class SlideTest : public doortest::DoorTest {
public:
    game::Door_Slide& Door(bool open) {
        game::Door_Slide& d = MakeSlide();
        d.starterDoorState = open;
        // The shelf is put under the area, not under the door, so it outlives a destroyed door and
        // its state can still be read.
        d.childObjects.emplace_back(&Child("Shelf", Env()));
        Wake(d);
        return d;
    }
    static SceneObject& Shelf(game::Door_Slide& d) { return *d.childObjects[0].Get(); }
    static engine::Vector3 Leaf(game::Door_Slide& d) {
        return d.doorObject->GetTransform().GetLocalPosition();
    }
};

TEST_F(SlideTest, TheLeafSlidesBySlideRangeAndTheChildrenHideOnceItIsShut) {
    game::Door_Slide& d = Door(false);
    EXPECT_TRUE(Shelf(d).ActiveSelf()) << "hidden only slideDuration after start";
    RunFor(0.3f);
    EXPECT_FALSE(Shelf(d).ActiveSelf());
    d.SwitchDoorState(true);
    EXPECT_TRUE(Shelf(d).ActiveSelf());
    RunFor(0.3f);
    EXPECT_EQ(Leaf(d), (engine::Vector3{110, 20, 3}));
    d.Close(true);
    // The two waits of 0.15 s stand on either side of the end of the slide: first the leaf is
    // still right of x 10 with the shelf shown, then it is back at 10 with the shelf hidden.
    RunFor(0.15f);
    EXPECT_TRUE(Shelf(d).ActiveSelf());
    EXPECT_GT(Leaf(d).x, 10.0f);
    RunFor(0.15f);
    EXPECT_FALSE(Shelf(d).ActiveSelf());
    EXPECT_EQ(Leaf(d), (engine::Vector3{10, 20, 3}));
}

TEST_F(SlideTest, AReopenWithinTheSlideKeepsTheChildrenShown) {
    game::Door_Slide& d = Door(true);
    d.Close(true);
    RunFor(0.1f);
    Tap(*d.uiItem);
    // The door closes at 0 s and reopens at 0.1 s; by 0.6 s a hide left over from the close would
    // have run and taken the shelf from an open door.
    RunFor(0.5f);
    EXPECT_TRUE(d.IsOn());
    EXPECT_TRUE(Shelf(d).ActiveSelf());
    EXPECT_EQ(Leaf(d), (engine::Vector3{110, 20, 3}));
}

TEST_F(SlideTest, AnUnanimatedCloseMovesAtOnceAndStillHidesLateOnRealTime) {
    game::Door_Slide& d = Door(true);
    // At a time scale of 0 scaled time stands still, so a hide counted in it would not come during
    // the wait below.
    engine::Time::SetTimeScale(0);
    d.Close(false);
    EXPECT_EQ(Leaf(d), (engine::Vector3{10, 20, 3}));
    EXPECT_TRUE(Shelf(d).ActiveSelf());
    RunFor(0.3f);
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(Shelf(d).ActiveSelf());
    EXPECT_EQ(Heard("Close"), 0) << "an unanimated close is silent";
}

TEST_F(SlideTest, ADoorDestroyedDuringThePendingHideLeavesNothingBehind) {
    game::Door_Slide& d = Door(true);
    Ref<SceneObject> shelf = &Shelf(d);
    // The id must be taken while the door exists; it still names the pending hide after the door
    // is gone.
    const engine::TweenId hide = d.DelayedDeactivateTweenId();
    d.Close(true);
    engine::Destroy(d.GetSceneObject());
    StepOnce();
    EXPECT_FALSE(engine::Tweens::IsTweening(hide));
    RunFor(0.3f);
    EXPECT_TRUE(shelf->ActiveSelf());
}

}  // namespace
