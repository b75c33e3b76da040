// When the world's timers run out: the showing of a new area and the release of a disabled pressed
// object (one fixed step each), the animated UI mode switch's guard (1 s) and the 0.25 s moves of
// a drop and a push-out. Each ends in the first frame whose clock has reached its length since it
// was started, wherever in a frame it was started and however long the frames are.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "tests/world/WorldFixture.h"
#include "world/BlockObject.h"

using game::AreaId;
using game::DraggableMode;
using game::DraggableObject;
using worldtest::DraggableSetup;

namespace {

// Each case prepares one timer, starts it at a chosen moment of the engine loop, then runs equal
// frames and compares the state seen in the world with a due time worked out from the clock at the
// start. Prepare, Start, Length and Ended switch over the same Timer value, so a new timer needs a
// branch in all four, an entry in AllTimingCases and a name in TimingCaseName. The fixture members
// crate, wall and released carry state from Prepare to Start and Ended.
enum class Timer { AreaShows, TouchRefresh, ModeGuard, DropMove, PushOutMove };
// A BetweenFrames start runs straight from the test body; the other two are queued first and run
// inside the first RunFrame of the loop.
enum class Moment { BetweenFrames, InUpdate, InATweenCallback };

struct TimingCase {
    Timer timer;
    Moment moment;
    float frame;  // the length of every frame from the start on
};

// Runs its action in its next Update.
struct NextUpdate : engine::Behaviour {
    std::function<void()> action;
    void Update() override {
        if (!action) return;
        // Moved out and cleared before the call, so it runs once and an action set from within the
        // call is kept for a later Update.
        auto run = std::move(action);
        action = nullptr;
        run();
    }
};

class WorldTimingTest : public worldtest::WorldTest, public testing::WithParamInterface<TimingCase> {
public:
    // Stays null for AreaShows and ModeGuard, which need no object.
    DraggableObject* crate = nullptr;
    engine::BoxCollider2D* wall = nullptr;
    bool released = false;
    NextUpdate* later = nullptr;

    void SetUp() override {
        WorldTest::SetUp();
        later = &Child("Later", *root).AddComponent<NextUpdate>();
        Wake();
        ShowArea(AreaId::FrontManor);
    }

    // Zero gravity keeps the crate where it was put until the move under test starts.
    DraggableObject& Still(engine::Vector2 centre) {
        DraggableSetup setup;
        setup.position = {centre.x, centre.y, 0};
        setup.gravityScale = 0;
        DraggableObject& d = MakeDraggable(Objects(), setup, "Crate");
        StepOnce(2);
        return d;
    }

    // Everything the timer needs before it starts, on frames of one fixed step.
    void Prepare(Timer timer) {
        switch (timer) {
            case Timer::AreaShows:
            case Timer::ModeGuard:
                break;
            case Timer::TouchRefresh:
                crate = &MakeDraggable(Objects(), {}, "Crate");
                crate->objectEvents.OnTouchEnd.AddFunction(nullptr, [this](DraggableObject&) { released = true; });
                StepOnce(3);
                // The press is due half a step ahead: with a 0.02 s step and the clock at 0.10 it
                // falls at 0.11, before the step that ends at 0.12.
                Script().Press(Now() + Step() / 2, 1, ScreenOf(crate->GetTransform().GetPosition()));
                StepOnce(3);
                ASSERT_TRUE(crate->IsTouching());
                break;
            case Timer::DropMove:
                crate = &Still({1000, 0});
                break;
            case Timer::PushOutMove: {
                // An extent wall (layer "Extent", depth 5) that the crate reaches into from the left.
                engine::SceneObject& o =
                    Child("Wall", AreaOf(AreaId::FrontManor).EnvironmentParent()->GetSceneObject());
                o.SetLayer(12);
                o.GetTransform().SetPosition({1500, -100, 5});
                wall = &o.AddComponent<engine::BoxCollider2D>();
                wall->SetSize({200, 300});
                // The wall is 200 wide around x 1500, so it spans 1400 to 1600 and the crate's
                // centre at 1450 begins 50 inside its left edge.
                crate = &Still({1450, -150});
                StepOnce();
                break;
            }
        }
    }
    void Start(Timer timer) {
        switch (timer) {
            case Timer::AreaShows:
                // SetUp showed FrontManor, so Kitchen is a real change of area.
                world->SwitchArea(AreaId::Kitchen);
                break;
            case Timer::TouchRefresh:
                crate->GetSceneObject().SetActive(false);
                break;
            case Timer::ModeGuard:
                gm->screens.play.SwitchUiMode(game::UiMode::Menu, true);
                break;
            case Timer::DropMove:
                crate->Drop(100, true);
                break;
            case Timer::PushOutMove: {
                game::BlockSettings settings;
                settings.extentCollider = wall;
                settings.blockMode = game::BlockDirection::ToLeft;
                game::BlockObject(*crate, settings);
                break;
            }
        }
    }
    double Length(Timer timer) const {
        switch (timer) {
            case Timer::AreaShows:
            case Timer::TouchRefresh:
                return Step();
            case Timer::ModeGuard:
                return 1;
            case Timer::DropMove:
            case Timer::PushOutMove:
                // 0.25 is exact in binary, so widening the float to double adds no rounding to the
                // due time.
                return 0.25f;
        }
        return 0;
    }
    bool Ended(Timer timer) {
        switch (timer) {
            case Timer::AreaShows:
                return AreaOf(AreaId::Kitchen).GetSceneObject().ActiveInHierarchy();
            case Timer::TouchRefresh:
                return released;
            case Timer::ModeGuard:
                return !gm->screens.play.isAnimating;
            case Timer::DropMove:
            case Timer::PushOutMove:
                // Both moves are recognised by the mode alone, so the check in the start action
                // that the mode has left Normal is what shows that a move began.
                return crate->GetDraggableMode() == DraggableMode::Normal;
        }
        return false;
    }
};

// Comparing on each frame catches an early end as well as a late one. A drop on 1/30 s frames has
// run 7/30 = 0.233 s after seven frames and 8/30 = 0.267 s after eight, so it must end in the
// eighth; on 0.02 s frames it is the thirteenth (0.26 s).
TEST_P(WorldTimingTest, EndsInTheFirstFrameThatReachesItsLength) {
    const TimingCase& c = GetParam();
    Prepare(c.timer);
    // A failed ASSERT inside Prepare returns from Prepare alone, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    double startedAt = -1;
    // Negative until the start action has run; the loop asserts on it after the first frame, so a
    // queued start that never fired is reported as such.
    int64_t startFrame = -1;
    // Holds references to locals of the test body, so the copies handed to later or to the tween
    // must run while the test is still in its loop.
    auto start = [this, &c, &startedAt, &startFrame] {
        startedAt = eng.GetTimeState().time;
        startFrame = engine::Time::FrameCount();
        Start(c.timer);
        EXPECT_FALSE(Ended(c.timer)) << "at the start";
    };
    if (c.moment == Moment::BetweenFrames)
        start();
    else if (c.moment == Moment::InUpdate)
        later->action = start;
    else
        engine::Tweens::DelayedCall(0, start);

    // The longest timer, 1 s, takes about 50 frames of 0.02 s, so 100 leaves ample room.
    for (int n = 0; n < 100; n++) {
        eng.RunFrame(c.frame);
        ASSERT_GE(startFrame, 0);
        const int64_t frame = engine::Time::FrameCount() - startFrame;
        // A start made inside the first frame gives frame 0 there, and the starting frame never
        // counts as the end. After a start between frames the first count is already 1.
        const bool due = frame > 0 && eng.GetTimeState().time >= startedAt + Length(c.timer);
        ASSERT_EQ(Ended(c.timer), due) << frame << " frames after the start";
        if (due) break;
    }
    // If the clock never reached the due time, both sides of the comparison would stay false for
    // all 100 frames; this line fails such a run.
    EXPECT_TRUE(Ended(c.timer));
}

// Five timers, three moments and two frame lengths give 30 cases.
std::vector<TimingCase> AllTimingCases() {
    std::vector<TimingCase> cases;
    for (Timer t : {Timer::AreaShows, Timer::TouchRefresh, Timer::ModeGuard, Timer::DropMove, Timer::PushOutMove})
        for (Moment m : {Moment::BetweenFrames, Moment::InUpdate, Moment::InATweenCallback})
            for (float frame : {0.02f, 1.0f / 30}) cases.push_back({t, m, frame});
    return cases;
}

// Builds the test name GoogleTest shows, which must be unique: DropMove, InUpdate and 0.02 give
// "DropMove_InUpdate_StepFrames". The 0.025 limit lies between the two frame lengths in use.
std::string TimingCaseName(const TimingCase& c) {
    // Both tables are indexed by enum value, so their order must follow Timer and Moment.
    static const char* timers[] = {"AreaShows", "TouchRefresh", "ModeGuard", "DropMove", "PushOutMove"};
    static const char* moments[] = {"BetweenFrames", "InUpdate", "InATweenCallback"};
    return std::string(timers[static_cast<int>(c.timer)]) + "_" + moments[static_cast<int>(c.moment)] +
           (c.frame < 0.025f ? "_StepFrames" : "_ThirtyFrames");
}
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << TimingCaseName(c); }

INSTANTIATE_TEST_SUITE_P(Timers, WorldTimingTest, testing::ValuesIn(AllTimingCases()),
                         [](const auto& p) { return TimingCaseName(p.param); });

}  // namespace
