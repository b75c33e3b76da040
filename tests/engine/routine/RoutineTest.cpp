/*
 * Steps a real engine by hand and checks when its coroutines begin, resume, nest and stop. The
 * behaviours record what they reach, as strings, counters or frame numbers, and each test compares
 * that record with what the frames run so far should have produced. Start, stop and destroy calls
 * go between frames, except where a behaviour does them from inside its own callbacks. Two
 * parameterised suites widen this: one crosses every starting place with every kind of wait, the
 * other destroys an object whose routine is being awaited.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tweens.h"

using engine::Engine;
using engine::Routine;
using engine::SceneObject;

namespace {

// Each string is pushed right after a wait ends, so the last entry in steps tells which wait the
// routine got past.
struct Runner : engine::Behaviour {
    std::vector<std::string> steps;
    bool flag = false;

    Routine Waits() {
        steps.push_back("begin");
        co_await engine::NextFrame();
        steps.push_back("frame");
        co_await engine::NextFixedStep();
        steps.push_back("fixed");
        co_await engine::Seconds(0.5f);
        steps.push_back("seconds");
        co_await engine::Until([this] { return flag; });
        steps.push_back("until");
    }
    Routine Inner() {
        steps.push_back("inner-begin");
        co_await engine::NextFrame();
        steps.push_back("inner-end");
    }
    Routine Outer() {
        steps.push_back("outer-begin");
        co_await Inner();
        steps.push_back("outer-end");
    }
    // Has no end of its own: it adds one tick per frame until something stops it, so the number of
    // ticks equals the frames it survived.
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            steps.push_back("tick");
        }
    }
    Routine Real(float s) {
        co_await engine::RealSeconds(s);
        steps.push_back("real");
    }
};

// Members are initialised in declaration order, so eng must stay above r: the object is created
// without being handed an engine, and one has to exist by then.
struct RoutineFixture : ::testing::Test {
    Engine eng;
    Runner& r = SceneObject::Create("runner").AddComponent<Runner>();
};

TEST_F(RoutineFixture, FirstStepIsSynchronousAndEachWaitResumesInItsPhase) {
    r.StartRoutine(r.Waits());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"begin"}));
    eng.RunFrame(0.01f);  // no fixed step yet: frame phase only
    EXPECT_EQ(r.steps.back(), "frame");
    eng.RunFrame(0.01f);  // 0.02 s accumulated: one fixed step
    EXPECT_EQ(r.steps.back(), "fixed");
    float t0 = engine::Time::GetTime();
    // Frames of 0.1 s need about five rounds to cover the half second. The assertion inside bounds
    // the loop at two seconds of game time, so a wait that never ends fails instead of hanging.
    while (r.steps.back() != "seconds") {
        eng.RunFrame(0.1f);
        ASSERT_LT(engine::Time::GetTime(), t0 + 2.0f);
    }
    // The small tolerance absorbs rounding from adding up float frame times.
    EXPECT_GE(engine::Time::GetTime(), t0 + 0.5f - 1e-4f);
    // With flag still false, three more frames must not get past the condition.
    eng.RunFrames(3);
    EXPECT_EQ(r.steps.back(), "seconds");
    r.flag = true;
    eng.RunFrame(0.01f);
    EXPECT_EQ(r.steps.back(), "until");
    EXPECT_EQ(eng.Routines().Count(), 0u);
    EXPECT_EQ(r.RunningRoutineCount(), 0);
}

TEST_F(RoutineFixture, NestedRoutineRunsToItsEndFirst) {
    r.StartRoutine(r.Outer());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    // One frame is enough for both ends: the outer routine continues in the same frame in which
    // the inner one finishes.
    eng.RunFrame(0.01f);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineFixture, StopByHandle) {
    auto h = r.StartRoutine(r.Forever());
    eng.RunFrame(0.01f);
    r.StopRoutine(h);
    eng.RunFrames(3);
    // The single tick comes from the frame before the stop; the three frames after it add none.
    EXPECT_EQ(r.steps.size(), 1u);
}

TEST_F(RoutineFixture, DeactivationStopsButDisablingDoesNot) {
    r.StartRoutine(r.Forever());
    r.SetEnabled(false);
    eng.RunFrames(2);
    EXPECT_EQ(r.steps.size(), 2u);
    // Switched off and on with no frame between, so the count staying at 2 shows that the stop is
    // immediate and that reactivation does not revive the routine.
    r.GetSceneObject().SetActive(false);
    r.GetSceneObject().SetActive(true);
    eng.RunFrames(2);
    EXPECT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.RunningRoutineCount(), 0);
}

TEST_F(RoutineFixture, DestroyStopsRoutines) {
    r.StartRoutine(r.Forever());
    engine::Destroy(r.GetSceneObject());
    eng.RunFrames(2);
    EXPECT_EQ(eng.Routines().Count(), 0u);
}

TEST_F(RoutineFixture, StartingOnInactiveObjectIsRefused) {
    // Must exist before the refused start, or the message would not be captured.
    engine::LogCapture log;
    r.GetSceneObject().SetActive(false);
    auto h = r.StartRoutine(r.Forever());
    EXPECT_FALSE(h);
    EXPECT_EQ(log.Count("inactive"), 1);
}

TEST_F(RoutineFixture, RealSecondsIgnoreTimeScale) {
    engine::Time::SetTimeScale(0);
    r.StartRoutine(r.Real(0.1f));
    eng.RunFrames(4);  // 4/30 s of real time
    EXPECT_EQ(r.steps, (std::vector<std::string>{"real"}));
}

struct SelfStopper : engine::Behaviour {
    int after = 0;
    Routine Run() {
        co_await engine::NextFrame();
        GetSceneObject().SetActive(false);  // stops this very routine while it runs
        after++;
        co_await engine::NextFrame();
        after++;
    }
};

TEST(Routine, DeactivatingItsOwnObjectFromInsideIsSafe) {
    Engine eng;
    auto& s = SceneObject::Create("s").AddComponent<SelfStopper>();
    s.StartRoutine(s.Run());
    eng.RunFrames(3);
    // The increment after SetActive still runs, because a stopped routine carries on to its next
    // co_await; the one behind that wait is never reached.
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(eng.Routines().Count(), 0u);
}

}  // namespace

namespace {

// ---- waits never end in the frame that set them ----

enum class StartIn { Start, Update, FixedUpdate, LateUpdate, Invocation, TweenCallback, BetweenFrames };
// The last two are already satisfied when they are set, so they would end at once if checked again
// in the same frame.
enum class WaitFor { NextFrame, ZeroSeconds, TrueCondition };

struct FrameCase {
    const char* name;
    StartIn where;
    WaitFor wait;
};

// A frame number of -1 means "not yet", which tells a routine that never started or never resumed
// from one that did so in frame 0.
struct Waiter : engine::Behaviour {
    StartIn where = StartIn::Start;
    WaitFor wait = WaitFor::NextFrame;
    int64_t startedIn = -1;
    int64_t resumedIn = -1;

    Routine Wait() {
        startedIn = engine::Time::FrameCount();
        switch (wait) {
            case WaitFor::NextFrame: co_await engine::NextFrame(); break;
            case WaitFor::ZeroSeconds: co_await engine::Seconds(0); break;
            case WaitFor::TrueCondition: co_await engine::Until([] { return true; }); break;
        }
        resumedIn = engine::Time::FrameCount();
    }
    void Begin() {
        // The update callbacks come here again and again. Since Wait sets startedIn before its
        // first suspension, later calls are turned away and cannot overwrite the recorded frame.
        if (startedIn < 0) StartRoutine(Wait());
    }
    // Reads where, so the test has to set it before running the first frame. The 0.05 s delays
    // fall well within the eight frames the test runs.
    void Start() override {
        if (where == StartIn::Start) Begin();
        if (where == StartIn::Invocation) Invoke("Begin", 0.05f, [this] { Begin(); });
        if (where == StartIn::TweenCallback) engine::Tweens::DelayedCall(0.05f, [this] { Begin(); });
    }
    void Update() override {
        if (where == StartIn::Update) Begin();
    }
    void FixedUpdate() override {
        if (where == StartIn::FixedUpdate) Begin();
    }
    void LateUpdate() override {
        if (where == StartIn::LateUpdate) Begin();
    }
};

class FrameExactWaits : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameExactWaits, ResumeInTheNextFrameWhereverTheyWereSet) {
    const FrameCase& fc = GetParam();
    Engine eng;
    auto& w = SceneObject::Create("w").AddComponent<Waiter>();
    w.where = fc.where;
    w.wait = fc.wait;
    eng.RunFrames(3);
    if (fc.where == StartIn::BetweenFrames) w.Begin();
    eng.RunFrames(5);
    ASSERT_GE(w.startedIn, 0);
    EXPECT_EQ(w.resumedIn, w.startedIn + 1);
}

// Builds 7 x 3 = 21 cases. Each holds a bare pointer into names, which is therefore static to
// outlive the call and reserved up front: a reallocation would move the strings and leave earlier
// pointers dangling.
std::vector<FrameCase> FrameCases() {
    const std::pair<const char*, StartIn> places[] = {
        {"Start", StartIn::Start},           {"Update", StartIn::Update},
        {"FixedUpdate", StartIn::FixedUpdate}, {"LateUpdate", StartIn::LateUpdate},
        {"Invocation", StartIn::Invocation}, {"TweenCallback", StartIn::TweenCallback},
        {"BetweenFrames", StartIn::BetweenFrames}};
    const std::pair<const char*, WaitFor> waits[] = {
        {"NextFrame", WaitFor::NextFrame}, {"ZeroSeconds", WaitFor::ZeroSeconds}, {"TrueCondition", WaitFor::TrueCondition}};
    static std::vector<std::string> names;
    std::vector<FrameCase> out;
    names.reserve(std::size(places) * std::size(waits));
    for (auto& [pn, p] : places)
        for (auto& [wn, wt] : waits) {
            names.push_back(std::string(pn) + "_" + wn);
            out.push_back({names.back().c_str(), p, wt});
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Routine, FrameExactWaits, ::testing::ValuesIn(FrameCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// ---- a routine awaiting one that belongs to an object that is then destroyed ----

enum class InnerWait { Frames, Condition, Seconds, FixedSteps };

// Work loops forever in every mode, and done stays false in these tests, so only outside
// intervention can end it.
struct Helper : engine::Behaviour {
    InnerWait how = InnerWait::Frames;
    int ticks = 0;
    bool done = false;
    Routine Work() {
        for (;;) {
            switch (how) {
                case InnerWait::Frames: co_await engine::NextFrame(); break;
                case InnerWait::Condition: co_await engine::Until([this] { return done; }); break;
                case InnerWait::Seconds: co_await engine::Seconds(0.1f); break;
                case InnerWait::FixedSteps: co_await engine::NextFixedStep(); break;
            }
            ticks++;
        }
    }
};

struct Boss : engine::Behaviour {
    engine::Ref<Helper> helper;
    std::vector<std::string> steps;
    Routine Delegate() {
        steps.push_back("asked");
        // The helper is reached only here; everything after the await uses Boss's own members, so
        // it can run once the helper is gone.
        co_await helper->Work();
        steps.push_back("went on");
        co_await engine::NextFrame();
        steps.push_back("next frame");
    }
};

class AwaitingADyingObjectsRoutine : public ::testing::TestWithParam<InnerWait> {};

TEST_P(AwaitingADyingObjectsRoutine, GoesOnAsIfItHadEnded) {
    Engine eng;
    auto& boss = SceneObject::Create("boss").AddComponent<Boss>();
    auto& helper = SceneObject::Create("helper").AddComponent<Helper>();
    helper.how = GetParam();
    boss.helper = &helper;
    boss.StartRoutine(boss.Delegate());
    // Ten frames of 1/30 s outlast the 0.1 s wait several times over, so the helper has looped and
    // Boss must still be waiting.
    eng.RunFrames(10);
    EXPECT_EQ(boss.steps, (std::vector<std::string>{"asked"}));

    engine::Destroy(helper.GetSceneObject());
    eng.RunFrames(5);  // the helper is freed at the end of the first of these
    EXPECT_EQ(boss.steps, (std::vector<std::string>{"asked", "went on", "next frame"}));
    EXPECT_EQ(eng.Routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Routine, AwaitingADyingObjectsRoutine,
                         ::testing::Values(InnerWait::Frames, InnerWait::Condition, InnerWait::Seconds,
                                           InnerWait::FixedSteps));

// Here boss runs the routine but its body reads helper's members, with no outer routine to go on.
// It has to end with helper although boss lives on, since checking the condition afterwards would
// read a freed object.
TEST(Routine, ARoutineStartedOnAnotherObjectsMemberStopsWhenThatObjectIsDestroyed) {
    Engine eng;
    auto& boss = SceneObject::Create("boss").AddComponent<Boss>();
    auto& helper = SceneObject::Create("helper").AddComponent<Helper>();
    helper.how = InnerWait::Condition;
    boss.StartRoutine(helper.Work());
    eng.RunFrames(3);
    engine::Destroy(helper.GetSceneObject());
    eng.RunFrames(3);
    EXPECT_EQ(eng.Routines().Count(), 0u);
    EXPECT_EQ(boss.RunningRoutineCount(), 0);
}

}  // namespace
