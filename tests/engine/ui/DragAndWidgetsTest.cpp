/*
 * Sends scripted touches to the toolkit and checks how drag items, toggle buttons, scroll areas
 * and progress bars respond. Item builds a touchable object, Script queues presses, moves and
 * lifts under a time and a finger number, and Screen turns a world point into a touch position. A
 * test queues its touches and then runs frames past their times before it looks at the result.
 * Where a widget is set from code instead, the effect is checked at once, and event handlers count
 * how often it reported a change.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollableArea.h"
#include "engine/ui/ToggleButton.h"
#include "ToolkitFixture.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

// One drag under a given parent. Grab and start may differ, so the object must keep its offset
// from the finger and not jump to centre itself there.
struct DragCase {
    const char* name;
    Vector3 parentPosition;
    Vector3 parentScale;
    Vector3 start;    // the object's world position
    Vector2 grab;     // world point pressed
    Vector2 finger;   // world point the finger moves to
};

class DragTest : public ToolkitTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, GrabbedPointStaysUnderTheFinger) {
    const DragCase& c = GetParam();
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetPosition(c.parentPosition);
    holder.GetTransform().SetLocalScale(c.parentScale);
    TouchItem& item = Item("Toy", c.start, {60, 60}, &holder.GetTransform());
    // Set again in world space once the parent is in place, so that start is the world position
    // under a moved or scaled parent too.
    item.GetSceneObject().GetTransform().SetPosition(c.start);
    item.GetSceneObject().AddComponent<DragItem>();

    Script().Press(Now(), 1, Screen(c.grab.x, c.grab.y));
    Script().Move(Now() + 0.05, 1, Screen(c.finger.x, c.finger.y));
    RunFor(0.1);

    Vector3 p = item.GetTransform().GetPosition();
    // The grabbed point moves as far as the object does. In the Root case the finger goes from
    // (110, 60) to (300, -20), so the object goes by (190, -80) to (290, -30).
    Vector2 grabbedNow = c.grab + (p.XY() - c.start.XY());
    EXPECT_NEAR(grabbedNow.x, c.finger.x, 1e-3f);
    EXPECT_NEAR(grabbedNow.y, c.finger.y, 1e-3f);
    // Dragging works in the plane; the depth stays as it was.
    EXPECT_FLOAT_EQ(p.z, c.start.z);
}

// Under the parent of scale 2 a world move of (-240, 90) is a local one of (-120, 45), and under
// the mirrored parent a move to the right is one to the left in local x. A drag that added the
// finger's movement to the local position would fail both.
INSTANTIATE_TEST_SUITE_P(
    Drag, DragTest,
    ::testing::Values(DragCase{"Root", {0, 0, 0}, {1, 1, 1}, {100, 50, 7}, {110, 60}, {300, -20}},
                      DragCase{"OffCentreGrab", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {-25, 20}, {-200, 100}},
                      DragCase{"UnderMovedScaledParent", {50, -30, 5}, {2, 2, 1}, {100, 50, 20}, {90, 40}, {-150, 130}},
                      DragCase{"UnderMirroredParent", {10, 0, 0}, {-1, 1, 1}, {40, 0, 3}, {45, 5}, {200, 200}}),
    [](const auto& p) { return std::string(p.param.name); });

// A lift that carries the finger's last move leaves the dragged object under it, whether the
// drag's item was pressed directly or through a child item.
class DragLiftTest : public ToolkitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DragLiftTest, ADragEndsUnderTheLift) {
    const bool throughChild = GetParam();
    TouchItem& item = Item("Toy", {0, 0, 10}, {60, 60});
    item.GetSceneObject().AddComponent<DragItem>();
    if (throughChild) {
        TouchItem& handle = Item("Handle", {0, 0, 0}, {20, 20}, &item.GetTransform());
        // The press lands on the handle; this link is how it reaches the toy.
        handle.SetParentUiItem(&item);
    }
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Move(Now() + 0.05, 1, Screen(50, 0));
    // No move comes before this at the new point: the last one was at (50, 0), so (80, 5) is known
    // from the lift alone. The toy was grabbed at its centre, so it must end exactly there.
    Script().Release(Now() + 0.2, 1, Screen(80, 5));
    RunFor(0.3);
    EXPECT_FALSE(item.IsPressed());
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().x, 80);
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().y, 5);
}

INSTANTIATE_TEST_SUITE_P(Drag, DragLiftTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "ThroughAChild" : "Directly"; });

TEST_F(ToolkitTest, DragReleasedFromCodeStopsUntilPressedAgain) {
    TouchItem& item = Item("Toy", {0, 0, 0}, {60, 60});
    DragItem& drag = item.GetSceneObject().AddComponent<DragItem>();
    Script().Press(Now(), 1, Screen(10, 0));
    Script().Move(Now() + 0.05, 1, Screen(60, 0));
    RunFor(0.1);
    // Grabbed 10 right of the centre: with the finger at 60, the object is at 50.
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().x, 50);
    EXPECT_TRUE(drag.IsDragging());

    drag.Release();
    EXPECT_FALSE(drag.IsDragging());
    // The finger is still down and goes on moving; a drag still active would carry the object to
    // 150.
    Script().Move(Now(), 1, Screen(160, 0));
    RunFor(0.05);
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().x, 50);  // the press goes on, the object stays

    // Pressed again: it follows from where it is, with the finger's current point grabbed.
    drag.Press();
    // Grabbed anew with the finger at 160 and the object at 50, an offset of 110: at 180 the
    // object is at 70. The old offset of 10 would have made it jump to 170.
    Script().Move(Now(), 1, Screen(180, 30));
    RunFor(0.05);
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().x, 70);
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().y, 30);
}

TEST_F(ToolkitTest, DragFollowsAHandedOverTouch) {
    TouchItem& handle = Item("Handle", {0, 0, 0});
    TouchItem& item = Item("Pulled", {200, 0, 0});
    item.GetSceneObject().AddComponent<DragItem>();
    Script().Press(Now(), 2, Screen(0, 0));
    RunFor(0.05);
    // A copy of the touch that began on the handle. The test changes its position and passes it on
    // by hand, while the scripted finger stays where it was pressed.
    Touch t = handle.CurrentTouch();
    t.position = Screen(200, 0);
    ASSERT_TRUE(item.Press(t));
    t.position = Screen(230, -40);
    // From the grab at (200, 0) to (230, -40): the object follows the touch it was given, though
    // no move was ever scripted.
    item.UpdateTouch(t);
    RunFor(0.05);
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().x, 230);
    EXPECT_FLOAT_EQ(item.GetTransform().GetPosition().y, -40);
}

TEST_F(ToolkitTest, DisabledDragItemLeavesTheObject) {
    TouchItem& item = Item("Toy", {0, 0, 0}, {60, 60});
    item.GetSceneObject().AddComponent<DragItem>().SetEnabled(false);
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Move(Now() + 0.05, 1, Screen(100, 0));
    RunFor(0.1);
    EXPECT_EQ(item.GetTransform().GetPosition(), Vector3(0, 0, 0));
    // Disabling the drag stops the movement alone; the item still takes the press.
    EXPECT_TRUE(item.IsPressed());
}

TEST_F(ToolkitTest, ToggleButtonFlipsOnItsOwnClick) {
    TouchItem& item = Item("Music", {0, 0, 0});
    SceneObject& on = SceneObject::Create("On", &item.GetTransform());
    SceneObject& off = SceneObject::Create("Off", &item.GetTransform());
    ToggleButton& toggle = item.GetSceneObject().AddComponent<ToggleButton>();
    toggle.SetStateObjects(&on, &off);
    // The state objects are switched as soon as they are set, without waiting for a first click.
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    int toggles = 0;
    toggle.OnToggle.AddFunction(nullptr, [&] { toggles++; });
    Script().Press(Now(), 1, Screen(0, 0));
    Script().Release(Now() + 0.05, 1, Screen(0, 0));
    RunFor(0.1);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    toggle.SetIsOn(true);  // no change, no event
    toggle.SetIsOn(false);
    EXPECT_FALSE(toggle.IsOn());
    // One event for the click and one for switching off; setting the state it already had raised
    // none.
    EXPECT_EQ(toggles, 2);
}

// A list of length 1400 seen through a window of 400, with a count of its scroll events. The
// members are references to objects made in the scene and are initialised in the order written,
// before the constructor body links them.
class ScrollTest : public ToolkitTest {
protected:
    SceneObject& content = SceneObject::Create("Content");
    TouchItem& background = Item("Background", {0, 0, 10}, {1000, 200});
    ScrollableArea& area = SceneObject::Create("List").AddComponent<ScrollableArea>();
    int scrolls = 0;

    ScrollTest() {
        // The odd y and z are there to show that scrolling changes x alone.
        content.GetTransform().SetLocalPosition({0, 7, 3});
        area.SetContentContainer(&content);
        area.SetBackgroundUiItem(&background);
        area.SetVisibleAreaLength(400);
        // 1400 - 400: a value of 0.01 stands for 10 units of movement.
        area.SetContentLength(1400);  // range 1000
        // Added last, so events from the setup above would not be counted.
        area.OnScroll.AddFunction(nullptr, [this] { scrolls++; });
    }
};

TEST_F(ScrollTest, ValuePlacesTheContentAndRaisesOnlyWhenAsked) {
    area.SetValue(0.25f);
    // A quarter of the range of 1000, to the left.
    EXPECT_EQ(content.GetTransform().GetLocalPosition(), Vector3(-250, 7, 3));
    area.SetValueWithoutEvent(0.5f);
    EXPECT_FLOAT_EQ(content.GetTransform().GetLocalPosition().x, -500);
    area.SetValue(2);
    // Values above 1 are cut to 1.
    EXPECT_FLOAT_EQ(area.GetValue(), 1);
    area.SetValue(1);  // unchanged
    // Counted: the 0.25 and the 2 that became 1. The silent set and the repeated 1 add nothing.
    EXPECT_EQ(scrolls, 2);
    // 300 is shorter than the window of 400, so the content goes back to its start although the
    // value was at the end.
    area.SetContentLength(300);  // fits: no range
    EXPECT_FLOAT_EQ(content.GetTransform().GetLocalPosition().x, 0);
}

TEST_F(ScrollTest, DraggingTheBackgroundScrollsWithTheFingerThenCoastsToRest) {
    Script().Press(Now(), 1, Screen(100, 0));
    Script().Move(Now() + 0.05, 1, Screen(70, 0));
    RunFor(0.07);
    // The finger moved 30 to the left: 30 / 1000 = 0.03, and the content moves with it.
    EXPECT_NEAR(area.GetValue(), 0.03f, 1e-4f);
    EXPECT_NEAR(content.GetTransform().GetLocalPosition().x, -30, 1e-2f);
    EXPECT_EQ(scrolls, 1);

    // The finger lifts while still moving: its last movement counts, then the list coasts on.
    Script().Release(Now(), 1, Screen(40, 0));
    // A single frame, to see the lift's own 30 units (0.03 + 0.03) before coasting adds to them.
    eng.RunFrames(1);
    EXPECT_NEAR(area.GetValue(), 0.06f, 1e-4f);
    EXPECT_TRUE(area.IsCoasting());
    RunFor(3);
    EXPECT_FALSE(area.IsCoasting());
    // It coasted at least 90 units past the lift and came to rest by slowing down, not by reaching
    // the end of the list.
    EXPECT_GT(area.GetValue(), 0.15f);
    EXPECT_LT(area.GetValue(), 1.0f);
}

TEST_F(ScrollTest, NoCoastingWhenTheFingerStoppedBeforeLifting) {
    Script().Press(Now(), 1, Screen(100, 0));
    Script().Move(Now() + 0.05, 1, Screen(70, 0));
    // The finger rests at the same point for 0.25 s before it lifts, so no speed is left to coast
    // on.
    Script().Release(Now() + 0.3, 1, Screen(70, 0));
    RunFor(0.4);
    EXPECT_FALSE(area.IsCoasting());
    EXPECT_NEAR(area.GetValue(), 0.03f, 1e-4f);
}

TEST_F(ToolkitTest, ProgressBarSetsTheFillWidth) {
    SceneObject& o = SceneObject::Create("Bar");
    Sprite& fill = o.AddComponent<Sprite>();
    // Sized before it is handed to the bar, which takes this width as that of a full bar.
    fill.SetDimensions({200, 20});
    ProgressBar& bar = o.AddComponent<ProgressBar>();
    bar.SetSlicedSpriteBar(&fill);
    int completes = 0;
    bar.OnProgressComplete.AddFunction(nullptr, [&] { completes++; });
    // The bar starts at zero and shrinks the fill as soon as it gets it.
    EXPECT_FLOAT_EQ(fill.GetDimensions().x, 0);
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(fill.GetDimensions().x, 200);
    bar.SetValue(1.0f / 3);
    EXPECT_FLOAT_EQ(fill.GetDimensions().x, 200.0f / 3);
    EXPECT_FLOAT_EQ(fill.GetDimensions().y, 20);
    // The full width is remembered; taken from the fill as it is now, it would be 66.7.
    EXPECT_FLOAT_EQ(bar.FullWidth(), 200);
    bar.SetValue(5);
    EXPECT_FLOAT_EQ(bar.GetValue(), 1);
    // Filled twice: by the 1, and by the 5 that was cut to 1 after the bar had dropped to a third.
    EXPECT_EQ(completes, 2);
}

// A fill on an object of its own grows from the left: its left edge stays where the full fill's
// stood (a scaled fill object moves by its scaled width), and the bar's own object stays put.
TEST_F(ToolkitTest, ProgressBarFillOfItsOwnGrowsFromTheLeft) {
    SceneObject& o = SceneObject::Create("Bar");
    SceneObject& fillObject = SceneObject::Create("Fill", &o.GetTransform());
    fillObject.GetTransform().SetLocalPosition({10, 5, 0});
    fillObject.GetTransform().SetLocalScale({2, 1, 1});
    Sprite& fill = fillObject.AddComponent<Sprite>();
    fill.SetDimensions({100, 20});
    ProgressBar& bar = o.AddComponent<ProgressBar>();
    bar.SetSlicedSpriteBar(&fill);
    // Half of 100 * 2 is 100, so the full fill's left edge stands at 10 - 100 = -90.
    const float fullLeft = 10 - 100;  // 100 wide at scale 2
    for (float value : {0.0f, 0.25f, 0.5f, 1.0f}) {
        bar.SetValue(value);
        const Vector3 p = fillObject.GetTransform().GetLocalPosition();
        // Half the width times the scale of 2 is the width itself, so this is the left edge. At
        // 0.25 the fill is 25 wide and its centre must be at -65.
        EXPECT_FLOAT_EQ(p.x - fill.GetDimensions().x, fullLeft) << value;
        EXPECT_FLOAT_EQ(p.y, 5) << value;
    }
    EXPECT_EQ(o.GetTransform().GetLocalPosition(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace uitest
