// Scrolling the camera along the area by touch: drag, fling and coast.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TouchItem.h"
#include "tests/app/GameSceneFixture.h"

using game::GameManager;

namespace {

// The Play screen of the shell's scene: areas 2000 long, the camera in the middle of the starter
// area. Screen points are pixels (1280 x 720); the view is 1365.33 world units wide.
class CameraScrollTest : public shelltest::GameSceneTest {
public:
    void SetUp() override {
        GameSceneTest::SetUp();
        OpenHome();
        OpenPlay();
    }
    engine::ScriptedInput& Script() { return eng.GetModule<engine::InputModule>()->Script(); }
    double Now() const { return eng.GetTimeState().unscaledTime; }
    float PixelsToWorld() const { return camera->ScreenExtents().width / 1280.0f; }
    // Lets the camera coast until it stops, at most `seconds`.
    void Coast(float seconds) { eng.Advance(seconds); }
};

TEST_F(CameraScrollTest, DragKeepsThePointFirstTouchedUnderTheFinger) {
    const float start = CameraX();
    Script().Press(Now() + 0.01, 1, {640, 300});
    eng.RunFrames(1);
    Script().Move(Now() + 0.01, 1, {600, 300});
    eng.RunFrames(1);
    EXPECT_NEAR(CameraX(), start + 40 * PixelsToWorld(), 0.01f);
    // A slow lift (40 px in its last step) stops dead where the finger last moved it.
    Script().Release(Now() + 0.01, 1, {560, 300});
    eng.RunFrames(1);
    const float lifted = CameraX();
    EXPECT_NEAR(lifted, start + 40 * PixelsToWorld(), 0.01f);
    Coast(1);
    EXPECT_FLOAT_EQ(CameraX(), lifted);
}

TEST_F(CameraScrollTest, FlingCoastsTheSameWayAndStopsAfterThreeQuartersOfASecond) {
    const float start = CameraX();
    Script().Drag(Now() + 0.01, 1, {800, 300}, {500, 300}, 0.1, 2);
    eng.Advance(0.2f);
    // The camera followed the finger to its last move (150 px); the lift's own 150 px step is
    // the fling, which has been coasting since.
    const float lifted = CameraX();
    EXPECT_GT(lifted, start + 150 * PixelsToWorld());
    eng.Advance(0.3f);
    EXPECT_GT(CameraX(), lifted) << "the camera goes on the way the drag moved it";
    eng.Advance(0.6f);
    const float rest = CameraX();
    eng.Advance(0.5f);
    EXPECT_FLOAT_EQ(CameraX(), rest);
    EXPECT_FLOAT_EQ(Play().touchingScreenScrollVelocity, 0);
    EXPECT_LE(rest, 2000 - HalfView() + 0.01f);
    EXPECT_GE(rest, HalfView() - 0.01f);
}

TEST_F(CameraScrollTest, FlingPastTheEndOfTheAreaComesToRestAtItsEdge) {
    for (int i = 0; i < 3; i++) {
        Script().Drag(Now() + 0.01, 1, {1200, 300}, {100, 300}, 0.05, 1);
        eng.Advance(0.2f);
    }
    eng.Advance(1.0f);
    EXPECT_NEAR(CameraX(), 2000 - HalfView(), 0.01f);
}

TEST_F(CameraScrollTest, LiftInAnInstantWithoutTimeStillCoastsAFiniteWay) {
    Script().Press(Now() + 0.01, 1, {800, 300});
    eng.RunFrames(1);
    Script().Move(Now() + 0.01, 1, {790, 300});
    eng.RunFrames(1);
    // The lift comes in a frame that takes no time: the finger's time since its previous change is 0.
    Script().Release(Now(), 1, {500, 300});
    eng.RunFrame(0);
    EXPECT_TRUE(std::isfinite(Play().touchingScreenScrollVelocity));
    eng.Advance(1.0f);
    EXPECT_TRUE(std::isfinite(CameraX()));
    EXPECT_GE(CameraX(), HalfView() - 0.01f);
    EXPECT_LE(CameraX(), 2000 - HalfView() + 0.01f);
}

TEST_F(CameraScrollTest, TouchOnSomethingTouchableDoesNotScrollAndOnABareColliderDoes) {
    // A touchable object and a bare one on the probed layers, left and right of the middle.
    auto make = [&](float offset, bool touchable) {
        engine::SceneObject& o = engine::SceneObject::Create(touchable ? "Toy" : "Wall");
        o.SetLayer(11);
        o.GetTransform().SetPosition({CameraX() + offset, 0, 0});
        o.AddComponent<engine::BoxCollider2D>().SetSize({100, 100});
        if (touchable) o.AddComponent<engine::TouchItem>();
    };
    make(-300, true);
    make(300, false);
    const float start = CameraX();
    const float toyX = 640 - 300 / PixelsToWorld();
    Script().Drag(Now() + 0.01, 1, {toyX, 360}, {toyX - 100, 360}, 0.2, 4);
    eng.Advance(0.5f);
    EXPECT_FLOAT_EQ(CameraX(), start);
    const float wallX = 640 + 300 / PixelsToWorld();
    Script().Press(Now() + 0.01, 1, {wallX, 360});
    Script().Move(Now() + 0.05, 1, {wallX - 20, 360});
    Script().Release(Now() + 0.1, 1, {wallX - 20, 360});
    eng.Advance(0.5f);
    EXPECT_NEAR(CameraX(), start + 20 * PixelsToWorld(), 0.01f);
}

TEST_F(CameraScrollTest, SecondFingerIsIgnoredUntilItTouchesAgain) {
    const float start = CameraX();
    Script().Press(Now() + 0.01, 1, {640, 300});
    Script().Press(Now() + 0.01, 2, {400, 300});
    eng.RunFrames(1);
    Script().Release(Now() + 0.01, 1, {640, 300});
    eng.RunFrames(1);
    Script().Move(Now() + 0.01, 2, {300, 300});
    eng.RunFrames(1);
    EXPECT_FLOAT_EQ(CameraX(), start);
    Script().Release(Now() + 0.01, 2, {300, 300});
    eng.RunFrames(1);
    Script().Press(Now() + 0.01, 2, {300, 300});
    eng.RunFrames(1);
    Script().Move(Now() + 0.01, 2, {280, 300});
    eng.RunFrames(1);
    EXPECT_NEAR(CameraX(), start + 20 * PixelsToWorld(), 0.01f);
}

TEST_F(CameraScrollTest, MenuModeNeitherScrollsNorKeepsCoasting) {
    Script().Drag(Now() + 0.01, 1, {800, 300}, {500, 300}, 0.1, 2);
    eng.Advance(0.15f);
    ASSERT_NE(Play().touchingScreenScrollVelocity, 0);
    Play().SwitchUiMode(game::UiMode::Menu, false);
    const float stopped = CameraX();
    eng.Advance(0.5f);
    EXPECT_FLOAT_EQ(CameraX(), stopped);
    Script().Drag(Now() + 0.01, 1, {800, 300}, {500, 300}, 0.1, 2);
    eng.Advance(0.5f);
    EXPECT_FLOAT_EQ(CameraX(), stopped);
}

TEST_F(CameraScrollTest, MouseDragScrollsButNeverCoasts) {
    const float start = CameraX();
    Script().MouseDown(Now() + 0.01, {800, 300});
    eng.RunFrames(1);
    Script().MouseMove(Now() + 0.01, {600, 300});
    eng.RunFrames(1);
    Script().MouseUp(Now() + 0.01, {400, 300});
    eng.RunFrames(1);
    const float lifted = CameraX();
    EXPECT_GT(lifted, start + 190 * PixelsToWorld());
    eng.Advance(1.0f);
    EXPECT_FLOAT_EQ(CameraX(), lifted);
}

}  // namespace
