// The push-out routine and the block zone.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "tests/world/WorldFixture.h"
#include "world/BlockArea.h"
#include "world/BlockObject.h"

using game::AreaId;
using game::BlockDirection;
using game::DraggableMode;
using game::DraggableObject;
using worldtest::DraggableSetup;

namespace {

// The starter area of the fixture: 3000 long, its ground line at -200, its floor at -359, the
// bottom of the screen at -384. Objects are 100 x 100 with a footprint 10 deep.
class BlockTest : public worldtest::WorldTest {
public:
    // The push tests need a shown area, because the ground, the floor and the sides they measure
    // against are those of FrontManor.
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(AreaId::FrontManor);
    }
    // An extent box on the layer "Extent" at depth 5.
    engine::BoxCollider2D& Extent(engine::Vector2 centre, engine::Vector2 size) {
        engine::SceneObject& o =
            Child("Extent", AreaOf(AreaId::FrontManor).EnvironmentParent()->GetSceneObject());
        o.SetLayer(12);
        o.GetTransform().SetPosition({centre.x, centre.y, 5});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    // Without gravity the object stays where it is put, so any later change of place comes from a
    // push. Two steps pass before it is handed out, which lets its start settle before the test
    // acts.
    DraggableObject& Still(engine::Vector2 centre) {
        DraggableSetup setup;
        setup.position = {centre.x, centre.y, 0};
        setup.gravityScale = 0;
        DraggableObject& d = MakeDraggable(Objects(), setup);
        StepOnce(2);
        return d;
    }
    static engine::Vector2 XY(const DraggableObject& d) { return d.GetTransform().GetPosition().XY(); }
};

// One push: the region to leave, the direction, where the object's centre starts and where it
// should end. The region is given by its centre and full size, so 1500 with a width of 200 spans
// 1400 to 1600.
struct PushCase {
    const char* name;
    engine::Vector2 extentCentre, extentSize;
    BlockDirection mode;
    engine::Vector2 object;
    engine::Vector2 target;
};

class PushOutTest : public BlockTest, public testing::WithParamInterface<PushCase> {};

// Sideways the object's near side stops 10 units from the region: 1400 - 10 - 50 gives 1340.
// Upwards its base stops 10 above the top: -260 + 10 + 50 gives -200. Downwards the top of the 10
// deep footprint meets the lower edge: -260 - 10 + 50 gives -220. The area wins over the region:
// 30 - 10 - 50 would be -30 but is held at 50, and -360 - 10 + 50 would be -320 but is held at
// -309.
TEST_P(PushOutTest, EndsWhereTheDirectionTakesIt) {
    const PushCase& c = GetParam();
    engine::BoxCollider2D& extent = Extent(c.extentCentre, c.extentSize);
    DraggableObject& d = Still(c.object);
    game::BlockSettings settings;
    settings.extentCollider = &extent;
    settings.blockMode = c.mode;
    game::BlockObject(d, settings);
    // The lock comes at once, within the call, so nothing else can move the object before its
    // first step.
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Lock);
    eng.Advance(0.2f);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Lock) << "the move takes 0.25 s";
    // Together with the 0.2 s before, this passes the end of the move, which also gives the mode
    // back.
    eng.Advance(0.1f);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_NEAR(XY(d).x, c.target.x, 0.01f);
    EXPECT_NEAR(XY(d).y, c.target.y, 0.01f);
}

// After the first push the right side is at 1390, ten units short of the wall. The second call
// finds no overlap and changes nothing; otherwise an object could be locked again and again.
TEST_F(BlockTest, ObjectPushedClearIsNotPushedAgain) {
    engine::BoxCollider2D& extent = Extent({1500, -100}, {200, 300});
    DraggableObject& d = Still({1450, -150});
    game::BlockSettings settings;
    settings.extentCollider = &extent;
    settings.blockMode = BlockDirection::ToLeft;
    game::BlockObject(d, settings);
    eng.Advance(0.3f);
    game::BlockObject(d, settings);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
}

// Region rows: a wall from x 1400 to 1600 and y -250 to 50; a sunken box from y -380 to -260; a
// shelf from y -260 to 60; a deep shelf from y -360 to 60; a wall from x 30 to 130.
INSTANTIATE_TEST_SUITE_P(Directions, PushOutTest,
                         testing::Values(PushCase{"ToLeftKeepsTenUnitsFromTheWall",
                                                  {1500, -100},
                                                  {200, 300},
                                                  BlockDirection::ToLeft,
                                                  {1450, -150},
                                                  {1340, -150}},
                                         PushCase{"ToRightKeepsTenUnitsFromTheWall",
                                                  {1500, -100},
                                                  {200, 300},
                                                  BlockDirection::ToRight,
                                                  {1550, -150},
                                                  {1660, -150}},
                                         PushCase{"HorizontalLeftOfTheCentreGoesLeft",
                                                  {1500, -100},
                                                  {200, 300},
                                                  BlockDirection::Horizontal,
                                                  {1450, -150},
                                                  {1340, -150}},
                                         PushCase{"HorizontalRightOfTheCentreGoesRight",
                                                  {1500, -100},
                                                  {200, 300},
                                                  BlockDirection::Horizontal,
                                                  {1550, -150},
                                                  {1660, -150}},
                                         PushCase{"ToLeftStaysInsideTheArea",
                                                  {80, -100},
                                                  {100, 300},
                                                  BlockDirection::ToLeft,
                                                  {100, -150},
                                                  {50, -150}},
                                         PushCase{"ToTopLeavesTenUnitsAboveTheRegion",
                                                  {1500, -320},
                                                  {200, 120},
                                                  BlockDirection::ToTop,
                                                  {1500, -250},
                                                  {1500, -200}},
                                         PushCase{"ToBottomPutsTheFootprintsTopOnTheRegionsEdge",
                                                  {1500, -100},
                                                  {200, 320},
                                                  BlockDirection::ToBottom,
                                                  {1500, -190},
                                                  {1500, -220}},
                                         PushCase{"VerticalBelowTheCentreGoesDown",
                                                  {1500, -100},
                                                  {200, 320},
                                                  BlockDirection::Vertical,
                                                  {1500, -190},
                                                  {1500, -220}},
                                         PushCase{"VerticalAboveTheCentreGoesUp",
                                                  {1500, -320},
                                                  {200, 120},
                                                  BlockDirection::Vertical,
                                                  {1500, -250},
                                                  {1500, -200}},
                                         PushCase{"ToBottomNeverBelowTheFloor",
                                                  {1500, -150},
                                                  {200, 420},
                                                  BlockDirection::ToBottom,
                                                  {1500, -190},
                                                  {1500, -309}}),
                         [](const testing::TestParamInfo<PushCase>& p) { return std::string(p.param.name); });

// Depth follows the base of the object: (y - 50) / 5. The target -220 gives -54, where the
// starting height of -190 would give -48. No time has passed at the check, so the depth is that of
// the destination from the start of the move.
TEST_F(BlockTest, DownwardPushWithoutFocusMovesAtTheNewGroundDepth) {
    engine::BoxCollider2D& extent = Extent({1500, -100}, {200, 320});
    DraggableObject& d = Still({1500, -190});
    game::BlockSettings settings;
    settings.extentCollider = &extent;
    settings.blockMode = BlockDirection::ToBottom;
    game::BlockObject(d, settings);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, (-220 - 50) / 5.0f);
}

// With focusZPosition on and continuousBlock off the mode during the move is Fixed, not Lock, and
// the depth is held at -400. Afterwards the depth goes back to the one its height gives, (-150 -
// 50) / 5, which is -40.
TEST_F(BlockTest, FocusedPushHoldsTheFocusDepthThenSettlesAStepAfterTheMove) {
    engine::BoxCollider2D& extent = Extent({1500, -100}, {200, 300});
    DraggableObject& d = Still({1450, -150});
    game::BlockSettings settings;
    settings.extentCollider = &extent;
    settings.blockMode = BlockDirection::ToLeft;
    settings.focusZPosition = true;
    settings.continuousBlock = false;
    game::BlockObject(d, settings);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Fixed);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, -400);
    // The move takes 0.25 s and settling needs a further step, so the wait is longer than in the
    // plain push.
    eng.Advance(0.4f);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_FALSE(d.isFocusZPosition);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, (-150 - 50) / 5.0f);
}

TEST_F(BlockTest, HolderFormCapsTheDepthAtTheOwnersMask) {
    engine::BoxCollider2D& extent = Extent({1500, -100}, {200, 300});
    DraggableObject& d = Still({1450, -150});
    // The -70 is the mask depth of the owner.
    auto settings = game::BlockSettings::Held(&extent, BlockDirection::ToLeft, true, false, -70, 0);
    game::BlockObject(d, settings);
    // By its height the object would lie at -40. The holder form takes it to one unit below the
    // mask instead, -70 - 1.
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, -71);
    d.levitate = true;
    eng.Advance(0.3f);
    game::BlockObject(d, settings);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal) << "the holder form leaves levitating objects";
}

// Two separate reasons for a refusal. The first object is inside the region but in Child mode,
// held by something else; the second is free but ends at 950, far left of the wall at 1400. Both
// keep their mode and their place.
TEST_F(BlockTest, RefusedWithoutAnyChange) {
    engine::BoxCollider2D& extent = Extent({1500, -100}, {200, 300});
    DraggableObject& held = Still({1450, -150});
    held.ChildMode();
    DraggableObject& away = Still({900, -150});
    game::BlockSettings settings;
    settings.extentCollider = &extent;
    settings.blockMode = BlockDirection::ToLeft;
    game::BlockObject(held, settings);
    game::BlockObject(away, settings);
    EXPECT_EQ(held.GetDraggableMode(), DraggableMode::Child);
    EXPECT_EQ(away.GetDraggableMode(), DraggableMode::Normal);
    eng.Advance(0.3f);
    EXPECT_FLOAT_EQ(XY(held).x, 1450);
    EXPECT_FLOAT_EQ(XY(away).x, 900);
}

// The zone: an extent from x 1400 to 1600 and a sensor over it, pushing to the left.
class BlockZoneTest : public BlockTest {
public:
    // Null until MakeZone has run, which each test calls for itself. The scene object owns the
    // component.
    game::BlockArea* zone = nullptr;
    // The zone is inactive until its extent, its sensor and its direction are set, since a
    // BlockArea that lacks the first two stays inert. The sensor has no offset of its own and so
    // lies exactly over the extent: the sensor notices objects, and the extent is what they are
    // pushed out of.
    void MakeZone(bool autoBlock = true) {
        engine::SceneObject& o =
            Child("Zone", AreaOf(AreaId::FrontManor).EnvironmentParent()->GetSceneObject());
        o.SetActive(false);
        o.GetTransform().SetPosition({1500, -100, 0});
        engine::SceneObject& sensor = Child("Sensor", o);
        auto& box = sensor.AddComponent<engine::BoxCollider2D>();
        // The sensor only reports overlaps, so it is a trigger and does not act as a solid wall.
        box.SetTrigger(true);
        box.SetSize({200, 300});
        auto& detector = sensor.AddComponent<game::Detector>();
        detector.detectorCollider = &box;
        zone = &o.AddComponent<game::BlockArea>();
        zone->extentCollider = &Extent({1500, -100}, {200, 300});
        zone->detector = &detector;
        zone->blockMode = BlockDirection::ToLeft;
        zone->autoBlockOnTrigger = autoBlock;
        o.SetActive(true);
    }
    // A press held by code (the touch item pressed with a handed-over touch); the drag item lets
    // go, so that the test moves the object itself.
    void Hold(DraggableObject& d) {
        d.uiItem->Press({});
        d.uiDragItem->Release();
    }
    void LetGo(DraggableObject& d) { d.uiItem->Release(); }
};

// The object starts well outside and is moved in by code, so the zone sees a real arrival. One
// step is enough for the sensor to report it, and as nobody is holding it the push begins without
// waiting for a release.
TEST_F(BlockZoneTest, ObjectArrivingUntouchedIsPushedOutAtOnce) {
    MakeZone();
    DraggableObject& d = Still({900, -150});
    d.GetTransform().SetPosition({1450, -150, 0});
    StepOnce();
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Lock);
    eng.Advance(0.3f);
    EXPECT_NEAR(XY(d).x, 1340, 0.01f);
}

// While the object is held the zone only tracks it and listens for the end of the touch. The push
// comes with the release, and tracking ends at that moment.
TEST_F(BlockZoneTest, HeldObjectIsPushedOnlyWhenLetGoInsideAndAtTheFocusDepth) {
    MakeZone();
    DraggableObject& d = Still({900, -150});
    Hold(d);
    d.GetTransform().SetPosition({1450, -150, 0});
    StepOnce(3);
    // Three steps inside the zone and still Normal: the push does not fight the hand that holds
    // the object.
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
    ASSERT_EQ(zone->trackedObjects.size(), 1u);
    // The press refreshes the collider at the drag start: the object is seen entering again, and
    // still tracked once.
    d.RefreshObjectCollider();
    StepOnce();
    EXPECT_EQ(zone->trackedObjects.size(), 1u);
    // A second listener would make one release run the handler twice, so entering again must not
    // subscribe again.
    EXPECT_EQ(d.objectEvents.OnTouchEnd.ListenerCount(), 1);
    LetGo(d);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Lock);
    // A push after a release runs at the focus depth, while its mode is Lock, unlike the focused
    // push called directly above.
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, -400);
    EXPECT_TRUE(zone->trackedObjects.empty());
    eng.Advance(0.4f);
    EXPECT_NEAR(XY(d).x, 1340, 0.01f);
    EXPECT_FALSE(d.isFocusZPosition);
}

// Leaving the sensor ends the tracking, so the release at 900 finds no zone interested in it.
TEST_F(BlockZoneTest, HeldObjectThatLeavesBeforeItIsLetGoIsLeftAlone) {
    MakeZone();
    DraggableObject& d = Still({900, -150});
    Hold(d);
    d.GetTransform().SetPosition({1450, -150, 0});
    StepOnce(2);
    d.GetTransform().SetPosition({900, -150, 0});
    StepOnce(2);
    EXPECT_TRUE(zone->trackedObjects.empty());
    LetGo(d);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
}

// Two filters are tried at once, blockItem switched off for the first object and levitation for
// the second. Both are moved into the middle of the zone, where an object that is not exempt would
// be locked.
TEST_F(BlockZoneTest, ZoneLetsThroughWhatItDoesNotBlock) {
    MakeZone();
    zone->blockItem = false;
    DraggableObject& item = Still({900, -150});
    DraggableSetup setup;
    setup.tag = "Human";
    setup.levitate = true;
    setup.position = {900, -100, 0};
    DraggableObject& floating = MakeDraggable(Objects(), setup, "Floating");
    StepOnce(2);
    item.GetTransform().SetPosition({1450, -150, 0});
    floating.GetTransform().SetPosition({1450, -150, 0});
    StepOnce(2);
    EXPECT_EQ(item.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(floating.GetDraggableMode(), DraggableMode::Normal);
    // Levitating objects are blocked when the zone says so.
    zone->blockLevitateObject = true;
    // Changing the setting does not by itself affect an object already inside. Refreshing the
    // collider makes the sensor see it enter again, and the new setting applies to that entry.
    floating.RefreshObjectCollider();
    StepOnce();
    EXPECT_EQ(floating.GetDraggableMode(), DraggableMode::Lock);
}

// Disabling the zone must also take its listener off the object. Otherwise the release that
// follows would still reach a zone that is switched off, and push the object.
TEST_F(BlockZoneTest, DisabledZoneForgetsWhatItTracked) {
    MakeZone();
    DraggableObject& d = Still({900, -150});
    Hold(d);
    d.GetTransform().SetPosition({1450, -150, 0});
    StepOnce(2);
    ASSERT_EQ(zone->trackedObjects.size(), 1u);
    zone->SetEnabled(false);
    EXPECT_TRUE(zone->trackedObjects.empty());
    EXPECT_EQ(d.objectEvents.OnTouchEnd.ListenerCount(), 0);
    LetGo(d);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
}

// Neither field is set, so isValid stays false. The two public calls made here must return without
// using the missing extent or sensor, and the object must keep its mode.
TEST_F(BlockZoneTest, ZoneWithoutItsExtentOrSensorStaysInert) {
    engine::SceneObject& o = Child("Zone", AreaOf(AreaId::FrontManor).EnvironmentParent()->GetSceneObject());
    auto& inert = o.AddComponent<game::BlockArea>();
    EXPECT_FALSE(inert.isValid);
    inert.RefreshDetector();
    DraggableObject& d = Still({900, -150});
    inert.BlockObject(d, false);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
}

}  // namespace
