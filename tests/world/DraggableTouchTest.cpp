// The touch model of draggable objects, driven one fixed step at a time: every frame of these
// tests runs exactly one fixed step (0.02 s), and touches come from the scripted input.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "tests/world/WorldFixture.h"

using game::AreaId;
using game::DraggableObject;
using worldtest::DraggableSetup;
using Journal = std::vector<std::string>;

namespace {

class DraggableTouchTest : public worldtest::WorldTest {
public:
    DraggableObject* crate = nullptr;
    Journal journal;
    int finger = 1;

    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(AreaId::FrontManor);
    }

    DraggableObject& Place(const DraggableSetup& setup = {}) {
        crate = &MakeDraggable(Objects(), setup, "Crate");
        worldtest::JournalEvents(*crate, journal);
        StepOnce(3);  // woken, started, resting
        return *crate;
    }
    engine::Vector2 CrateOnScreen() const { return ScreenOf(crate->GetTransform().GetPosition()); }

    // Each touch lands in the next frame's input phase (after that frame's fixed step).
    void Press() {
        Script().Press(Now() + Step() / 2, finger, CrateOnScreen());
        StepOnce();
    }
    void MoveBy(engine::Vector2 pixels) {
        Script().Move(Now() + Step() / 2, finger, CrateOnScreen() + pixels);
        StepOnce();
    }
    // Released in a frame that runs no fixed step.
    void ReleaseBetweenSteps() {
        Script().Release(Now(), finger);
        eng.RunFrame(0);
    }
};

TEST_F(DraggableTouchTest, ShortPressIsAClickBetweenTouchStartAndTouchEnd) {
    Place();
    Press();
    EXPECT_TRUE(crate->IsTouching());
    EXPECT_EQ(crate->sortingGroup->GetSortingLayerName(), "Focus");
    StepOnce(3);
    ReleaseBetweenSteps();
    EXPECT_EQ(journal, (Journal{"TouchStart", "Click", "TouchEnd"}));
    EXPECT_FALSE(crate->IsTouching());
    EXPECT_EQ(crate->sortingGroup->GetSortingLayerName(), "Default");
    EXPECT_EQ(crate->sortingGroup->GetSortingOrder(), 0);
}

TEST_F(DraggableTouchTest, PressBecomesADragOnTheThirteenthFixedStep) {
    Place();
    Press();
    // The press itself counts the first step's time.
    EXPECT_FLOAT_EQ(crate->touchTime, 0.02f);
    StepOnce(12);
    EXPECT_FALSE(crate->IsDragging());
    EXPECT_EQ(journal, (Journal{"TouchStart"}));
    StepOnce();
    EXPECT_TRUE(crate->IsDragging());
    EXPECT_EQ(journal, (Journal{"TouchStart", "DragStart"}));
    ReleaseBetweenSteps();
    EXPECT_EQ(journal, (Journal{"TouchStart", "DragStart", "DragEnd", "TouchEnd"}));
    EXPECT_FALSE(crate->IsDragging());
}

TEST_F(DraggableTouchTest, ReleaseAfterTheHoldButBeforeTheDragStepIsADragEndWithoutAStart) {
    Place();
    Press();
    StepOnce(12);
    ASSERT_GE(crate->touchTime, 0.25f);
    ReleaseBetweenSteps();
    EXPECT_EQ(journal, (Journal{"TouchStart", "DragEnd", "TouchEnd"}));
    // The routine sees the press over at the next step and starts nothing.
    StepOnce(2);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(DraggableTouchTest, HoldWithoutADragItemNeverDragsAndEndsAsAClick) {
    Place();
    crate->FixedMode();
    Press();
    StepOnce(20);
    ReleaseBetweenSteps();
    EXPECT_EQ(journal, (Journal{"TouchStart", "Click", "TouchEnd"}));
}

TEST_F(DraggableTouchTest, ClicksWithinTheCooldownRaiseNoClick) {
    Place();
    for (int i = 0; i < 2; i++) {
        Press();
        ReleaseBetweenSteps();
        StepOnce();
    }
    EXPECT_EQ(journal, (Journal{"TouchStart", "Click", "TouchEnd", "TouchStart", "TouchEnd"}));
    // The cooldown (1 s of game time) ends, and the next click counts.
    eng.Advance(1.0f);
    journal.clear();
    Press();
    ReleaseBetweenSteps();
    EXPECT_EQ(journal, (Journal{"TouchStart", "Click", "TouchEnd"}));
}

// Dragged with invertScaleOnDrag, the object turns to face its motion once it has moved one way
// for more than 0.1 s of fixed steps, that is six steps; turning back resets the count.
struct FlipCase {
    const char* name;
    float startScale;
    const char* moves;  // one step each: R right, L left, . still
    float endScale;
};

class DraggableFlipTest : public DraggableTouchTest, public testing::WithParamInterface<FlipCase> {};

TEST_P(DraggableFlipTest, FacesTheWayItIsDraggedAfterSixMovingSteps) {
    const FlipCase& c = GetParam();
    DraggableSetup setup;
    setup.invertScaleOnDrag = true;
    Place(setup);
    crate->GetTransform().SetLocalScale({c.startScale, 1, 1});
    Press();
    StepOnce(13);
    ASSERT_TRUE(crate->IsDragging());
    // Each frame's drag is seen by the next frame's step: one more still frame at the end.
    for (const char* m = c.moves; *m; m++) MoveBy({*m == 'R' ? 10.0f : *m == 'L' ? -10.0f : 0.0f, 0});
    StepOnce();
    EXPECT_EQ(crate->GetTransform().GetLocalScale().x, c.endScale);
}

INSTANTIATE_TEST_SUITE_P(Moves, DraggableFlipTest,
                         testing::Values(FlipCase{"SixRightTurnsRight", 1, "RRRRRR", -1},
                                         FlipCase{"FiveRightDoNot", 1, "RRRRR", 1},
                                         FlipCase{"SixLeftTurnsLeft", -1, "LLLLLL", 1},
                                         FlipCase{"PausesDoNotCount", 1, "RR.RR.R", 1},
                                         FlipCase{"TurningBackResetsTheCount", 1, "RRRRLRRRRR", 1},
                                         FlipCase{"KeepsFacingTheWayAlreadyFaced", -1, "RRRRRRRR", -1}),
                         [](const testing::TestParamInfo<FlipCase>& p) { return std::string(p.param.name); });

TEST_F(DraggableTouchTest, DisabledWhilePressedReleasesOneFixedStepLater) {
    Place();
    Press();
    StepOnce(2);
    crate->GetSceneObject().SetActive(false);
    EXPECT_TRUE(crate->IsTouching());
    EXPECT_EQ(journal, (Journal{"TouchStart"}));
    // Unscaled: a stopped clock still lets the release through.
    engine::Time::SetTimeScale(0);
    StepOnce();
    EXPECT_EQ(journal, (Journal{"TouchStart", "Click", "TouchEnd"}));
    EXPECT_FALSE(crate->IsTouching());
    engine::Time::SetTimeScale(1);
}

TEST_F(DraggableTouchTest, DestroyedWhilePressedNeverReleases) {
    Place();
    Press();
    StepOnce(2);
    engine::Destroy(crate->GetSceneObject());
    StepOnce(5);
    EXPECT_EQ(journal, (Journal{"TouchStart"}));
}

TEST_F(DraggableTouchTest, SnapToTheFingerTakesAQuarterSecondAndDraggingGoesOn) {
    DraggableSetup setup;
    setup.forceTouchPosition = true;
    Place(setup);
    const engine::Vector3 start = crate->GetTransform().GetPosition();
    // Pressed 40 units right of the centre, held still: the drag start pulls the centre under the
    // finger over 0.25 s.
    const engine::Vector3 grab = start + engine::Vector3{40, 0, 0};
    Script().Press(Now() + Step() / 2, finger, ScreenOf(grab));
    StepOnce();
    StepOnce(13);
    ASSERT_TRUE(crate->IsDragging());
    EXPECT_LT(crate->GetTransform().GetPosition().x, grab.x - 1);
    StepOnce(13);
    EXPECT_NEAR(crate->GetTransform().GetPosition().x, grab.x, 0.01f);
    // The drag item holds again: the object follows the finger from there.
    Script().Move(Now() + Step() / 2, finger, ScreenOf(grab + engine::Vector3{100, 0, 0}));
    StepOnce();
    EXPECT_NEAR(crate->GetTransform().GetPosition().x, grab.x + 100, 0.5f);
}

}  // namespace
