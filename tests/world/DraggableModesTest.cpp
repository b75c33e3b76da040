// Set-up, modes, gravity, geometry, drops and depth of draggable objects.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "tests/world/WorldFixture.h"

using game::AreaId;
using game::DraggableMode;
using game::DraggableObject;
using worldtest::DraggableSetup;
// The test tables stand outside the fixture class and need the ground height there too.
constexpr float kGroundY = worldtest::WorldTest::kGroundY;

namespace {

class DraggableModesTest : public worldtest::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(AreaId::FrontManor);
    }
    // In the air above the ground, not falling (editor gravity scale 0 unless asked).
    DraggableObject& Floating(float y = 0, float gravityScale = 0) {
        DraggableSetup setup;
        setup.position = {1000, y, 0};
        setup.gravityScale = gravityScale;
        DraggableObject& d = MakeDraggable(Objects(), setup);
        StepOnce(2);
        return d;
    }
    static float Y(DraggableObject& d) { return d.GetTransform().GetPosition().y; }
};

TEST_F(DraggableModesTest, SetUpDoublesTheGravityOnceMakesTheObjectColliderATriggerAndTheBodySolid) {
    DraggableObject& d = Floating(0, 1);
    EXPECT_FLOAT_EQ(d.objectRigidbody->GetGravityScale(), 2);
    // Repeating the set-up must change nothing: the editor scale of 1 became 2, and doubling it
    // once more would give 4.
    d.Init();
    d.AwakeSetup();
    EXPECT_FLOAT_EQ(d.defaultGravityScale, 2);
    EXPECT_TRUE(d.objectCollider->IsTrigger());
    EXPECT_FALSE(d.physicalDetector->detectorCollider->IsTrigger());
    EXPECT_EQ(d.GetSceneObject().GetLayer(), 11);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
    // A levitating object gets no gravity back from RestoreGravity. The default of 2 is kept
    // meanwhile and returns once levitate is off.
    d.levitate = true;
    d.RestoreGravity();
    EXPECT_FLOAT_EQ(d.objectRigidbody->GetGravityScale(), 0);
    d.levitate = false;
    d.RestoreGravity();
    EXPECT_FLOAT_EQ(d.objectRigidbody->GetGravityScale(), 2);
}

TEST_F(DraggableModesTest, InitBeforeWakingRunsTheSetUpOnce) {
    engine::SceneObject& holder = Child("Holder", Objects().GetSceneObject());
    // Under an inactive holder the object does not wake when it is made, which leaves Init as the
    // first to set it up.
    holder.SetActive(false);
    DraggableSetup setup;
    DraggableObject& d = MakeDraggable(holder.GetTransform(), setup);
    ASSERT_FALSE(d.IsAwake());
    d.Init();
    EXPECT_TRUE(d.IsInitObject());
    EXPECT_FLOAT_EQ(d.objectRigidbody->GetGravityScale(), 2);
    // Waking comes after Init here and must find the set-up done; running it again would take the
    // scale from 2 to 4.
    holder.SetActive(true);
    EXPECT_TRUE(d.IsAwake());
    EXPECT_FLOAT_EQ(d.objectRigidbody->GetGravityScale(), 2);
}

// Each switch sets the touch item, drag item, object collider, physical detector and body as its
// row says, keeps the sorting order (Normal resets it to 0) and raises OnDraggableModeChange once.
struct ModeCase {
    // Also the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits, as GoogleTest requires.
    const char* name;
    // A pointer to the method that enters the mode, so one test body can run every row.
    void (DraggableObject::*switchTo)();
    DraggableMode mode;
    bool uiItem, dragItem, objectCollider, physicalDetector, kinematic;
    float gravityScale;
    int sortingOrder;
};

class DraggableModeSwitchTest : public DraggableModesTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(DraggableModeSwitchTest, SwitchesWhatTheModeSays) {
    const ModeCase& c = GetParam();
    // In the air, so that Normal mode lets it fall.
    DraggableObject& d = Floating(100, 1);
    int changes = 0;
    d.objectEvents.OnDraggableModeChange.AddFunction(nullptr, [&changes](DraggableObject&) { changes++; });
    // A value other than 0 tells a kept order apart from one reset to 0.
    d.SetSortingOrder(7);
    (d.*c.switchTo)();
    EXPECT_EQ(d.GetDraggableMode(), c.mode);
    EXPECT_EQ(d.uiItem->IsEnabled(), c.uiItem);
    EXPECT_EQ(d.uiDragItem->IsEnabled(), c.dragItem);
    EXPECT_EQ(d.objectCollider->IsEnabled(), c.objectCollider);
    EXPECT_EQ(d.physicalDetector->detectorCollider->IsEnabled(), c.physicalDetector);
    EXPECT_EQ(d.objectRigidbody->IsKinematic(), c.kinematic);
    EXPECT_FLOAT_EQ(d.objectRigidbody->GetGravityScale(), c.gravityScale);
    EXPECT_EQ(d.sortingGroup->GetSortingOrder(), c.sortingOrder);
    EXPECT_EQ(changes, 1);
    (d.*c.switchTo)();
    // Switching to the mode the object is already in raises the event again, so listeners cannot
    // take it as proof that the mode differs from before.
    EXPECT_EQ(changes, 2);
}

// After the mode come the touch item, drag item, object collider, physical detector, kinematic
// flag, gravity scale and sorting order. Normal is the one row with a solid, falling body. Child
// and Collect differ in nothing but the mode itself, Fixed also turns dragging off, and Lock turns
// off touch and both colliders as well.
INSTANTIATE_TEST_SUITE_P(Modes, DraggableModeSwitchTest,
                         testing::Values(ModeCase{"Normal", &DraggableObject::NormalMode,
                                                  DraggableMode::Normal, true, true, true, true, false, 2, 0},
                                         ModeCase{"Child", &DraggableObject::ChildMode, DraggableMode::Child,
                                                  true, true, true, false, true, 0, 7},
                                         ModeCase{"Collect", &DraggableObject::CollectMode,
                                                  DraggableMode::Collect, true, true, true, false, true, 0,
                                                  7},
                                         ModeCase{"Fixed", &DraggableObject::FixedMode, DraggableMode::Fixed,
                                                  true, false, true, false, true, 0, 7},
                                         ModeCase{"Lock", &DraggableObject::LockMode, DraggableMode::Lock,
                                                  false, false, false, false, true, 0, 7}),
                         [](const testing::TestParamInfo<ModeCase>& p) { return std::string(p.param.name); });

TEST_F(DraggableModesTest, LockedObjectIgnoresPressesAndKeepsItsColliderOff) {
    DraggableObject& d = Floating();
    d.LockMode();
    d.HandlePress();
    EXPECT_FALSE(d.IsTouching());
    // The refresh must respect the lock; turning the collider on again would let a locked object
    // be hit.
    d.RefreshObjectCollider();
    EXPECT_FALSE(d.objectCollider->IsEnabled());
}

TEST_F(DraggableModesTest, ReleasedObjectFallsWithDoubleGravityAndRestsOnTheField) {
    DraggableObject& d = Floating(200, 1);
    // Three heights give two successive falls. Their difference leaves out the speed gained before
    // the first reading and keeps just the gain of one step: for a step of 0.02 s, 2 * 980 *
    // 0.0004 = 0.784.
    const float y0 = Y(d);
    StepOnce();
    const float y1 = Y(d);
    StepOnce();
    // Semi-implicit Euler at twice the project gravity (-980): each step falls 2 g dt^2 further.
    EXPECT_NEAR((y1 - Y(d)) - (y0 - y1), 2 * 980 * Step() * Step(), 0.01f);
    StepOnce(60);
    // Landing takes gravity away, which is why the object stays at the same height during the 30
    // steps below.
    EXPECT_FLOAT_EQ(d.objectRigidbody->GetGravityScale(), 0);
    EXPECT_TRUE(d.IsOnField());
    // Its foot reached the ground line within a step's fall; the ground cast from a base inside
    // the Field meets it where it starts, so the depth is the base's.
    const float base = d.GetBasePosition().y;
    EXPECT_LE(base, kGroundY + 5);
    EXPECT_GT(base, kGroundY - 40);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, base / 5);
    const float rest = Y(d);
    StepOnce(30);
    EXPECT_FLOAT_EQ(Y(d), rest);
}

// The depth is (ground height - levitation) / 5: 50 / 5 = 10, and with a levitation of 100, (50 -
// 100) / 5 = -10.
TEST_F(DraggableModesTest, LandingDepthIsTheGroundHeightLessTheLevitationOverFive) {
    DraggableObject& d = Floating();
    d.LandOnField(50);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, 10);
    d.levitate = true;
    d.levitateHeight = 100;
    d.LandOnField(50);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, -10);
    d.EnableFocusZPosition();
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, -400);
    // In Child mode landing leaves the depth alone. The focus depth of -400 set before makes this
    // visible, since a landing that counted would put it back to -10.
    d.ChildMode();
    d.LandOnField(50);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().z, -400);
}

// The object is 100 high and wide with its centre at 0, so its edges lie 50 away. Base and bottom
// meet because it does not levitate.
TEST_F(DraggableModesTest, ReferencePointsOfTheBaseSize) {
    DraggableObject& d = Floating(0);
    EXPECT_FLOAT_EQ(d.GetBasePosition().y, -50);
    EXPECT_FLOAT_EQ(d.GetBottomPosition().y, -50);
    EXPECT_FLOAT_EQ(d.GetTopPosition().y, 50);
    EXPECT_FLOAT_EQ(d.GetCenterPosition().y, 0);
    EXPECT_FLOAT_EQ(d.GetLeftExtents(false), 50);
    EXPECT_FLOAT_EQ(d.GetLevitateHeight(), 0);
}

TEST_F(DraggableModesTest, OutermostDraggableAncestorIsTheDragParent) {
    // The spot is a plain scene object above the human, so the search up the parents has to end at
    // the outermost draggable one and not at the root.
    engine::SceneObject& spot = Child("Spot", Objects().GetSceneObject());
    DraggableSetup setup;
    setup.gravityScale = 0;
    DraggableObject& human = MakeDraggable(spot.GetTransform(), setup, "Human");
    DraggableObject& item = MakeDraggable(human.GetTransform(), setup, "Item");
    EXPECT_EQ(item.GetDragObjectParent(), &human);
    EXPECT_EQ(human.GetDragObjectParent(), &human);
    // The drag parent must not change when it is inactive, so the search has to take in inactive
    // objects.
    human.GetSceneObject().SetActive(false);
    EXPECT_EQ(item.GetDragObjectParent(), &human);
}

// Drop(y): down to y or to the Field below, whichever is lower, never below the floor (-359);
// nothing when the base is at or below the target; a base below the floor is lifted instead.
struct DropCase {
    const char* name;
    float startY;  // centre; the base is 50 lower
    float dropY;
    bool ignoreField;
    bool levitate;
    bool fixedMode;
    // The centre again, so it lies 50 above where the base lands: a base at -300 gives -250, and
    // one at the floor of -359 gives -309.
    float endY;
};

class DraggableDropTest : public DraggableModesTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DraggableDropTest, LandsWhereTheRowSays) {
    const DropCase& c = GetParam();
    DraggableObject& d = Floating(c.startY);
    d.levitate = c.levitate;
    // The mode is set before the drop, because the row expects Fixed mode to refuse it.
    if (c.fixedMode) d.FixedMode();
    d.Drop(c.dropY, c.ignoreField, false);
    // Read straight after the call with no step between, so a drop without animation has to be
    // finished when it returns.
    EXPECT_FLOAT_EQ(Y(d), c.endY);
}

// In the first row the target of 100 lies above the base at -50, yet the object falls, because the
// Field below is lower and takes its place. Ignoring the Field leaves 100 as the target, so the
// same object stays. In the lifted row the base starts at -500, under the floor, and comes up to
// -359.
INSTANTIATE_TEST_SUITE_P(
    Drops, DraggableDropTest,
    testing::Values(DropCase{"OntoTheField", 0, 100, false, false, false, kGroundY + 50},
                    DropCase{"BelowTheFieldWhenAskedLower", 0, -300, false, false, false, -250},
                    DropCase{"NeverBelowTheFloor", 0, -1000, false, false, false, -309},
                    DropCase{"IgnoringTheFieldStaysAboveATargetOverIt", 0, 100, true, false, false, 0},
                    DropCase{"BaseAtTheTargetStays", kGroundY + 50, 100, false, false, false, kGroundY + 50},
                    DropCase{"BaseBelowTheFloorIsLifted", -450, -1000, false, false, false, -309},
                    DropCase{"LevitatingStays", 0, -300, false, true, false, 0},
                    DropCase{"FixedModeStays", 0, -300, false, false, true, 0}),
    [](const testing::TestParamInfo<DropCase>& p) { return std::string(p.param.name); });

TEST_F(DraggableModesTest, AnimatedDropIsLockedForAQuarterSecondWithItsEffectAndSound) {
    // The clip is registered before the drop, which plays it at once and not on landing: the count
    // is checked before any time passes.
    engine::AudioClip::Register("Thud", 0.2f);
    DraggableObject& d = Floating(0);
    d.objectShotSounds.drop = {"Thud"};
    d.Drop(100, true);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Lock);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Thud"), 1);
    // 0.3 s is just past the quarter second, so the lock must be gone and the object back in
    // Normal mode on the ground.
    eng.Advance(0.3f);
    EXPECT_EQ(d.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_NEAR(Y(d), kGroundY + 50, 0.01f);
}

}  // namespace
