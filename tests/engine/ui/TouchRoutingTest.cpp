/*
 * Plays scripted fingers and mouse input against items placed in the world, and compares the
 * events they raise with an expected list. Item() from the fixture makes the items and writes
 * their Down, Release and Click to the shared journal, so a check on the journal covers both which
 * events came and in what order. Script calls carry absolute times on the Now() clock and take
 * effect when frames are run, so a test first queues input, then advances the engine, then looks.
 * Touches are given in world coordinates and converted by Screen(). Some tests also press and
 * release items directly from code, or switch items off in the middle of a press.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "ToolkitFixture.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two items overlap at the origin; which one takes a touch there.
struct FrontCase {
    const char* name;
    // The front fields belong to item A and the back fields to item B, including in the cases
    // where B turns out to be in front.
    float frontZ, backZ;
    int frontOrder, backOrder;  // sorting order of a sprite renderer on each item
    bool frontEnabled, frontColliderEnabled, frontActive;
    const char* expected;  // "A" (the first item), "B" or "" for none
};

// Runs one press per FrontCase; the case decides depth, sorting order and what is switched off on
// A.
class FrontMostTest : public ToolkitTest, public ::testing::WithParamInterface<FrontCase> {};

// A is created first, so B is the newer item when depth and order are equal. With boxes of 40 by
// 40, A covers -20 to 20 and B covers -15 to 25 on both axes, so the touch at (2, 2) lies inside
// both and the result depends on the ranking alone.
TEST_P(FrontMostTest, TouchGoesToTheFrontMostEnabledItem) {
    const FrontCase& c = GetParam();
    TouchItem& a = Item("A", {0, 0, c.frontZ});
    TouchItem& b = Item("B", {5, 5, c.backZ});
    a.GetSceneObject().AddComponent<SpriteRenderer>().SetSortingOrder(c.frontOrder);
    b.GetSceneObject().AddComponent<SpriteRenderer>().SetSortingOrder(c.backOrder);
    // The three switches are set before the press is queued, so routing sees their final state.
    // Each one alone is enough to take A out of the running, as the last three cases show.
    a.SetEnabled(c.frontEnabled);
    a.GetCollider()->SetEnabled(c.frontColliderEnabled);
    a.GetSceneObject().SetActive(c.frontActive);

    Script().Press(Now(), 1, Screen(2, 2));
    eng.RunFrames(1);

    std::string expected = c.expected;
    if (expected.empty()) EXPECT_THAT(journal, IsEmpty());
    else EXPECT_THAT(journal, ElementsAre(expected + " Down"));
}

INSTANTIATE_TEST_SUITE_P(
    Routing, FrontMostTest,
    ::testing::Values(
        FrontCase{"LowerZWins", 0, 10, 0, 0, true, true, true, "A"},
        FrontCase{"LowerZWinsOverHigherOrder", 10, 0, 5, 0, true, true, true, "B"},
        FrontCase{"SameZHigherOrderWins", 0, 0, 3, 1, true, true, true, "A"},
        FrontCase{"SameZSameOrderNewerWins", 0, 0, 0, 0, true, true, true, "B"},
        FrontCase{"DisabledItemPassesTheTouchOn", 0, 10, 0, 0, false, true, true, "B"},
        FrontCase{"DisabledHitAreaPassesTheTouchOn", 0, 10, 0, 0, true, false, true, "B"},
        FrontCase{"InactiveItemPassesTheTouchOn", 0, 10, 0, 0, true, true, false, "B"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ToolkitTest, TouchOutsideEveryItemGoesNowhere) {
    Item("A", {0, 0, 0});
    // The box reaches 20 units from the origin, so x = 200 misses it by far.
    Script().Press(Now(), 1, Screen(200, 0));
    Script().Release(Now() + 0.1, 1, Screen(200, 0));
    RunFor(0.2);
    EXPECT_THAT(journal, IsEmpty());
}

// Where the finger lifts decides the click; the release comes either way.
struct ReleaseCase {
    const char* name;
    Vector2 releaseAt;  // world
    bool cancel;
    std::vector<std::string> expected;
};

// Runs a press on A followed by a move and then a release or cancel, with the end point taken from
// the case.
class ClickTest : public ToolkitTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ClickTest, ClickNeedsTheReleaseOnTheItem) {
    const ReleaseCase& c = GetParam();
    Item("A", {0, 0, 0});
    Item("B", {100, 0, 0});
    Script().Press(Now(), 1, Screen(0, 0));
    // The finger is moved to the end point before it lifts, as a real finger would be. B covers x
    // from 80 to 120, so the case that ends at x = 100 lifts over B.
    Script().Move(Now() + 0.1, 1, Screen(c.releaseAt.x, c.releaseAt.y));
    // The cancelled case ends at the origin, still on A, so the missing click there comes from the
    // cancel and not from the position.
    if (c.cancel) Script().Cancel(Now() + 0.2, 1);
    else Script().Release(Now() + 0.2, 1, Screen(c.releaseAt.x, c.releaseAt.y));
    RunFor(0.3);
    EXPECT_EQ(journal, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Routing, ClickTest,
    ::testing::Values(ReleaseCase{"OnItem", {5, -5}, false, {"A Down", "A Release", "A Click"}},
                      ReleaseCase{"OffItem", {0, 200}, false, {"A Down", "A Release"}},
                      // The item under the lifting finger gets nothing: it never had the press.
                      ReleaseCase{"OnAnotherItem", {100, 0}, false, {"A Down", "A Release"}},
                      ReleaseCase{"Cancelled", {0, 0}, true, {"A Down", "A Release"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Both events fall due within the first frame, yet they are reported over two: Down in the first,
// Release and Click in the second. That leaves one frame in which the item is seen as pressed,
// however short the tap.
TEST_F(ToolkitTest, PressAndReleaseInOneFrameIsStillAClick) {
    Item("A", {0, 0, 0});
    Script().Press(Now() + 0.001, 1, Screen(0, 0));
    Script().Release(Now() + 0.002, 1, Screen(0, 0));
    eng.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("A Down"));
    eng.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("A Down", "A Release", "A Click"));
}

// An item stays tied to the finger that pressed it. Finger 1 lifts over B, so A gets its release
// without a click, and B is still held by finger 2.
TEST_F(ToolkitTest, EachFingerKeepsItsOwnItem) {
    TouchItem& a = Item("A", {0, 0, 0});
    TouchItem& b = Item("B", {100, 0, 0});
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Press(Now(), 2, Screen(100, 0));
    // Finger 1 slides over B: it stays A's.
    Script().Move(Now() + 0.1, 1, Screen(100, 0));
    Script().Release(Now() + 0.2, 1, Screen(100, 0));
    RunFor(0.3);
    EXPECT_FALSE(a.IsPressed());
    EXPECT_TRUE(b.IsPressed());
    EXPECT_EQ(b.CurrentTouch().fingerId, 2);
    EXPECT_THAT(journal, ElementsAre("A Down", "B Down", "A Release"));
}

// The second press lands inside A but does not replace finger 1. Its release must be ignored as
// well, or A would be let go while the first finger is still down.
TEST_F(ToolkitTest, SecondFingerOnAPressedItemGoesNowhere) {
    TouchItem& a = Item("A", {0, 0, 0});
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Press(Now() + 0.1, 2, Screen(5, 0));
    Script().Release(Now() + 0.2, 2, Screen(5, 0));
    RunFor(0.3);
    EXPECT_TRUE(a.IsPressed());
    EXPECT_EQ(a.CurrentTouch().fingerId, 1);
    EXPECT_THAT(journal, ElementsAre("A Down"));
}

TEST_F(ToolkitTest, MouseActsAsFingerZero) {
    TouchItem& a = Item("A", {0, 0, 0});
    Script().MouseDown(Now(), Screen(0, 0));
    Script().MouseMove(Now() + 0.1, Screen(10, 0));
    RunFor(0.15);
    ASSERT_TRUE(a.IsPressed());
    EXPECT_EQ(a.CurrentTouch().fingerId, 0);
    EXPECT_EQ(a.CurrentTouch().position, Screen(10, 0));
    // Now() has moved on with the frames run above, so the button is released at the current time,
    // not at the time the test began.
    Script().MouseUp(Now(), Screen(10, 0));
    RunFor(0.05);
    EXPECT_THAT(journal, ElementsAre("A Down", "A Release", "A Click"));
}

// The mouse is a pointer of its own beside the fingers: a finger coming down or resting while
// the button is held does not strand what the mouse pressed.
TEST_F(ToolkitTest, TheMouseKeepsActingAsFingerZeroWhileAFingerIsDown) {
    TouchItem& a = Item("A", {0, 0, 0});
    Item("B", {100, 0, 0});
    Script().MouseDown(Now(), Screen(0, 0));
    Script().Press(Now() + 0.1, 1, Screen(100, 0));
    Script().MouseUp(Now() + 0.2, Screen(0, 0));
    RunFor(0.3);
    EXPECT_FALSE(a.IsPressed());
    EXPECT_THAT(journal, ElementsAre("A Down", "B Down", "A Release", "A Click"));
    // Clearing the journal lets the next check see the second click alone. Finger 1 has not been
    // lifted and still rests on B.
    journal.clear();
    // Pressed while the finger is down, too.
    Script().MouseDown(Now(), Screen(0, 0));
    Script().MouseUp(Now() + 0.1, Screen(0, 0));
    RunFor(0.2);
    EXPECT_THAT(journal, ElementsAre("A Down", "A Release", "A Click"));
}

// B is pressed from code with the touch that A holds, and lies 300 units away, so the finger
// itself could not have pressed it.
TEST_F(ToolkitTest, HandOverKeepsTheFinger) {
    TouchItem& a = Item("A", {0, 0, 0});
    TouchItem& b = Item("B", {300, 0, 0});
    Script().Press(Now(), 7, Screen(0, 0));
    RunFor(0.05);
    ASSERT_TRUE(a.IsPressed());

    ASSERT_TRUE(b.Press(a.CurrentTouch()));
    EXPECT_TRUE(b.IsPressedByCode());
    EXPECT_EQ(b.CurrentTouch().fingerId, 7);

    // The router keeps driving A; code feeds B.
    Script().Move(Now(), 7, Screen(50, 20));
    RunFor(0.05);
    EXPECT_EQ(a.CurrentTouch().position, Screen(50, 20));
    // The touch is passed on by hand, and finger 7 keeps its id on the way.
    b.UpdateTouch(a.CurrentTouch());
    EXPECT_EQ(b.CurrentTouch().position, Screen(50, 20));
    EXPECT_EQ(b.CurrentTouch().fingerId, 7);

    // B is released first to show that ending a press made from code leaves A's own press alone.
    b.Release();
    EXPECT_FALSE(b.IsPressed());
    EXPECT_TRUE(a.IsPressed());
    // The finger had wandered to (50, 20), outside A, and returns to the origin to lift. The click
    // depends on where it lifts, not on the path it took.
    Script().Release(Now(), 7, Screen(0, 0));
    RunFor(0.05);
    // A release from code never clicks; the finger's own item still does.
    EXPECT_THAT(journal, ElementsAre("A Down", "B Down", "B Release", "A Release", "A Click"));
}

// Press() returns whether the item took the touch. Of the three calls only the middle one
// succeeds, so one Down is written.
TEST_F(ToolkitTest, CodePressIsRefusedWhileDisabledOrPressed) {
    TouchItem& a = Item("A", {0, 0, 0});
    Touch t;
    t.fingerId = 4;
    a.SetEnabled(false);
    EXPECT_FALSE(a.Press(t));
    a.SetEnabled(true);
    EXPECT_TRUE(a.Press(t));
    EXPECT_FALSE(a.Press(t));
    EXPECT_THAT(journal, ElementsAre("A Down"));
}

TEST_F(ToolkitTest, ItemDeactivatedWhilePressedStopsReporting) {
    TouchItem& a = Item("A", {0, 0, 0});
    Script().Press(Now(), 1, Screen(0, 0));
    RunFor(0.05);
    ASSERT_TRUE(a.IsPressed());
    a.GetSceneObject().SetActive(false);
    // No frame has run since the item was deactivated: the press is dropped at once, and no
    // Release is reported for it. Activating the item again does not bring the press back, so the
    // finger's later lift goes unreported.
    EXPECT_FALSE(a.IsPressed());
    a.GetSceneObject().SetActive(true);
    Script().Release(Now(), 1, Screen(0, 0));
    RunFor(0.1);
    EXPECT_FALSE(a.IsPressed());
    EXPECT_THAT(journal, ElementsAre("A Down"));
}

TEST_F(ToolkitTest, DisabledItemDeliversNothingAndTakesNoPress) {
    TouchItem& a = Item("A", {0, 0, 0});
    Script().Press(Now(), 1, Screen(0, 0));
    RunFor(0.05);
    a.SetEnabled(false);
    // The release belongs to a press made while the item was enabled, and still nothing is
    // delivered. The new press that follows is refused too.
    Script().Release(Now(), 1, Screen(0, 0));
    Script().Press(Now() + 0.1, 1, Screen(0, 0));
    RunFor(0.2);
    EXPECT_THAT(journal, ElementsAre("A Down"));
}

// The child is in front, at z 0 against 10, so it takes the touch and the parent is told after it.
// The move to x = 150 leaves the child, which ends at 20, but stays on the parent, which ends at
// 200.
TEST_F(ToolkitTest, ParentItemReceivesTheChildsPresses) {
    TouchItem& parent = Item("Parent", {0, 0, 10}, {400, 100});
    TouchItem& child = Item("Child", {0, 0, 0});
    child.SetParentUiItem(&parent);
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Move(Now() + 0.1, 1, Screen(150, 0));
    RunFor(0.15);
    EXPECT_TRUE(parent.IsPressed());
    EXPECT_EQ(parent.CurrentTouch().position, Screen(150, 0));
    Script().Release(Now(), 1, Screen(150, 0));
    RunFor(0.05);
    // Lifted off the child but over the parent: only the parent clicks.
    EXPECT_THAT(journal, ElementsAre("Child Down", "Parent Down", "Child Release", "Parent Release", "Parent Click"));
}

// An item that one of its own release listeners turns off raises no click after it.
class OffOnReleaseTest : public ToolkitTest, public ::testing::WithParamInterface<bool> {};

// The finger lifts on A, so a click would normally follow. The listener changes the item's state
// while the release is being reported, which means the state has to be looked at again before the
// click.
TEST_P(OffOnReleaseTest, NoClickFollows) {
    const bool deactivate = GetParam();
    TouchItem& a = Item("A", {0, 0, 0});
    // The lambda holds references to locals of this test, which is fine because the frames that
    // call it run before the test returns.
    a.OnRelease.AddFunction(nullptr, [&] {
        if (deactivate) a.GetSceneObject().SetActive(false);
        else a.SetEnabled(false);
    });
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Release(Now() + 0.1, 1, Screen(0, 0));
    RunFor(0.2);
    EXPECT_THAT(journal, ElementsAre("A Down", "A Release"));
}

INSTANTIATE_TEST_SUITE_P(Routing, OffOnReleaseTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Deactivated" : "Disabled"; });

TEST_F(ToolkitTest, ChildThatStopsReportingTakesTheParentsPressWithIt) {
    TouchItem& parent = Item("Parent", {0, 0, 10}, {400, 100});
    TouchItem& child = Item("Child", {0, 0, 0});
    child.SetParentUiItem(&parent);
    Script().Press(Now(), 1, Screen(0, 0));
    RunFor(0.05);
    // Deactivating the child ends the parent's press within the same call, without a Parent
    // Release, since no finger would be left to end it later.
    child.GetSceneObject().SetActive(false);
    EXPECT_FALSE(parent.IsPressed());
    Script().Release(Now(), 1, Screen(0, 0));
    RunFor(0.05);
    EXPECT_THAT(journal, ElementsAre("Child Down", "Parent Down"));
}

TEST_F(ToolkitTest, ListenerThatDestroysItsItemOnPressIsSafe) {
    TouchItem& a = Item("A", {0, 0, 0});
    // The item is destroyed while its own event is being delivered, and the release comes due 0.1
    // seconds later with no item to receive it. The reference to the item must not be used after
    // that point.
    a.OnDown.AddFunction(nullptr, [&a] { Destroy(a.GetSceneObject()); });
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Release(Now() + 0.1, 1, Screen(0, 0));
    RunFor(0.2);
    EXPECT_THAT(journal, ElementsAre("A Down"));
}

}  // namespace
}  // namespace uitest
