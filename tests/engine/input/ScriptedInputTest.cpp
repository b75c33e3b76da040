#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

namespace {

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    Engine eng;
    InputModule& input = eng.AddModule<InputModule>();
    ScriptedInput& script = input.Script();
    static constexpr double kFrame = 1.0 / 30;

    // The frame's only touch (fails the test when there is not exactly one).
    Touch Only() {
        const auto& t = Input::Touches();
        EXPECT_EQ(t.size(), 1u);
        return t.empty() ? Touch{} : t[0];
    }
};

TEST_F(InputTest, FingerReportsItsPhasesDeltasAndTimes) {
    script.Press(0.01, 3, {100, 200});
    script.Move(0.04, 3, {130, 190});
    script.Move(0.05, 3, {150, 180});  // same frame: the moves merge
    script.Release(0.12, 3, {160, 180});

    eng.RunFrame(static_cast<float>(kFrame));
    Touch t = Only();
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));
    EXPECT_FLOAT_EQ(t.deltaTime, 0);

    eng.RunFrame(static_cast<float>(kFrame));
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(150, 180));
    EXPECT_EQ(t.deltaPosition, Vector2(50, -20));
    EXPECT_NEAR(t.deltaTime, kFrame, 1e-6);

    eng.RunFrame(static_cast<float>(kFrame));
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_NEAR(t.deltaTime, kFrame, 1e-6);

    // A long frame after a still one: the time counts from the finger's last change (the move
    // two frames back), so a fling divides the lift's movement by all of it.
    eng.RunFrame(0.1f);
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.deltaPosition, Vector2(10, 0));
    EXPECT_NEAR(t.deltaTime, kFrame + 0.1, 1e-6);

    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ReleaseInThePressFrameIsReportedNextFrame) {
    script.Press(0.01, 1, {10, 10});
    script.Release(0.02, 1);  // no point: where the finger was
    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    eng.RunFrame(static_cast<float>(kFrame));
    Touch t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(10, 10));
}

TEST_F(InputTest, MoveInThePressFrameKeepsThePressPointAndIsReportedNextFrame) {
    // A quick swipe off a small item: the press must land where the finger went down.
    script.Press(0.01, 1, {10, 10});
    script.Move(0.02, 1, {40, 10});
    script.MouseDown(0.01, {5, 5});
    script.MouseMove(0.02, {25, 5});
    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, Vector2(10, 10));
    EXPECT_EQ(Input::MousePosition().x, 5.0f);
    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    EXPECT_EQ(Only().position, Vector2(40, 10));
    EXPECT_EQ(Input::MousePosition().x, 25.0f);
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyWentDown) {
    script.Press(0.05, 2, {0, 0});
    script.Press(0.01, 9, {5, 5});  // added later, earlier in time
    script.Cancel(0.11, 9);
    eng.Advance(0.1f);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, MouseButtonStatesFollowThePrimaryPointer) {
    script.MouseDown(0.01, {40, 50});
    script.MouseMove(0.05, {60, 50});
    script.MouseUp(0.08, {70, 55});
    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(60, 50, 0));
    eng.RunFrame(static_cast<float>(kFrame));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(70, 55, 0));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ThePrimaryPointerIsTheHeldMouseElseTheFirstFingerStillDown) {
    // Frame by frame: the first takes the events up to 1/30 s, the next those up to 2/30 s ...
    script.Press(0.01, 4, {10, 10});
    script.Press(0.02, 7, {90, 90});
    script.Release(0.04, 4, {15, 10});  // lifted in the second frame: finger 7 takes over
    script.MouseDown(0.11, {300, 300});
    script.MouseUp(0.14, {310, 300});
    script.Release(0.17, 7, {95, 90});
    struct Expected {
        bool down;
        Vector2 position;
    };
    const Expected frames[] = {
        {true, {10, 10}},    // finger 4 went down first
        {true, {90, 90}},    // its lift no longer counts
        {true, {90, 90}},
        {true, {300, 300}},  // the held mouse comes first
        {true, {90, 90}},    // the mouse button lifted
        {false, {90, 90}},   // every finger lifted: where the pointer was last seen
    };
    for (size_t i = 0; i < std::size(frames); i++) {
        eng.RunFrame(static_cast<float>(kFrame));
        const PointerState p = Input::PrimaryPointer();
        EXPECT_EQ(p.down, frames[i].down) << "frame " << i;
        EXPECT_EQ(p.position, frames[i].position) << "frame " << i;
    }
}

TEST_F(InputTest, NoInputModuleMeansNoInput) {
    Engine other;
    other.RunFrame(0.1f);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::PrimaryPointer().down);
}

TEST_F(InputTest, ScriptTextLoadsGoodLinesAndNamesBadOnes) {
    LogCapture log;
    int added = script.Parse(
        "# a tap and a drag\n"
        "0.0  press   1 100 200\n"
        "0.05 release 1\n"
        "\n"
        "0.2  drag 2 0 0 100 0 0.1 4   # press, 4 moves, release\n"
        "0.3  mouse-down 5 6\n"
        "0.4  mouse-up\n"
        "x    press 1 0 0\n"
        "0.5  press 1 0\n"
        "0.5  jump 1 0 0\n"
        "-1   press 1 0 0\n"
        "0.6  press -2 0 0\n"
        "0.6  drag 1 0 0 1 1 -3\n",
        "taps.txt");
    EXPECT_EQ(added, 2 + 6 + 2);
    EXPECT_EQ(log.Lines().size(), 6u);
    EXPECT_TRUE(log.Contains("taps.txt line 8"));
    EXPECT_TRUE(log.Contains("taps.txt line 9"));
    EXPECT_TRUE(log.Contains("taps.txt line 10: unknown action 'jump'"));
    EXPECT_TRUE(log.Contains("taps.txt line 13"));

    // The drag's moves run evenly from start to end.
    eng.Advance(0.26f);
    const auto& t = Input::Touches();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fingerId, 2);
    EXPECT_GT(t[0].position.x, 0);
    eng.Advance(0.2f);
    EXPECT_TRUE(Input::Touches().empty());
}

// A drag line expands into its steps: a step count from a file is bounded, so that a line never
// asks for billions of events.
TEST_F(InputTest, ADragOfTooManyStepsIsRefusedAndNamed) {
    struct Case {
        const char* line;
        int events;
        const char* problem;  // empty: none
    };
    const Case cases[] = {
        {"0 drag 0 0 0 1280 720 1 2000000000", 0, "line 1: a drag takes at most 10000 steps, not 2000000000"},
        {"0 drag 0 0 0 1280 720 1 10001", 0, "line 1: a drag takes at most 10000 steps, not 10001"},
        {"0 drag 0 0 0 1280 720 1 10000", 10002, ""},
        {"0 drag 0 0 0 1280 720 1 99999999999", 0, "line 1: bad step count '99999999999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptedInput fresh;
        LogCapture log;
        EXPECT_EQ(fresh.Parse(c.line, "drags.txt"), c.events);
        EXPECT_EQ(fresh.PendingCount(), static_cast<size_t>(c.events));
        if (*c.problem != '\0') {
            EXPECT_EQ(log.Count(std::string("drags.txt ") + c.problem), 1) << (log.Lines().empty() ? "" : log.Lines()[0]);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
    // From code, too many steps are cut to the most a drag takes.
    LogCapture log;
    ScriptedInput fresh;
    fresh.Drag(0, 1, {0, 0}, {1, 1}, 1, 2'000'000'000);
    EXPECT_EQ(fresh.PendingCount(), static_cast<size_t>(ScriptedInput::MaxDragSteps + 2));
    EXPECT_EQ(log.Count("a drag of 2000000000 steps is cut to 10000"), 1);
}

TEST_F(InputTest, EventsGivenInAnyOrderComeOutInTimeOrderTiesAsGiven) {
    std::string text;
    for (int i = 2000; i > 0; i--) {
        text += std::to_string(i * 0.001) + " move 1 " + std::to_string(i) + " 0\n";
        text += std::to_string(i * 0.001) + " move 1 " + std::to_string(-i) + " 0\n";
    }
    ScriptedInput fresh;
    ASSERT_EQ(fresh.Parse(text, "falling.txt"), 4000);
    fresh.Move(0.0005, 2, {7, 7});  // added last, due first
    std::vector<PointerEvent> out;
    fresh.Collect(1.0, out);
    fresh.Collect(3.0, out);
    ASSERT_EQ(out.size(), 4001u);
    EXPECT_EQ(out[0].finger, 2);
    for (size_t i = 1; i + 1 < out.size(); i += 2) {
        EXPECT_LE(out[i].time, out[i + 1].time);
        // Two moves of one time: in the order the script gives them.
        EXPECT_EQ(out[i].position.x, -out[i + 1].position.x) << i;
        EXPECT_GT(out[i].position.x, 0) << i;
    }
    for (size_t i = 1; i < out.size(); i++) EXPECT_LE(out[i - 1].time, out[i].time) << i;
}

TEST_F(InputTest, MissingScriptFileIsLogged) {
    LogCapture log;
    EXPECT_FALSE(script.LoadFile("/nonexistent/touches.txt"));
    EXPECT_TRUE(log.Contains("/nonexistent/touches.txt"));
}

}  // namespace
