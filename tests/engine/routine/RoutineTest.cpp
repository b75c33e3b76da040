#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

using engine::Engine;
using engine::Routine;
using engine::SceneObject;

namespace {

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
    while (r.steps.back() != "seconds") {
        eng.RunFrame(0.1f);
        ASSERT_LT(engine::Time::GetTime(), t0 + 2.0f);
    }
    EXPECT_GE(engine::Time::GetTime(), t0 + 0.5f - 1e-4f);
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
    eng.RunFrame(0.01f);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineFixture, StopByHandle) {
    auto h = r.StartRoutine(r.Forever());
    eng.RunFrame(0.01f);
    r.StopRoutine(h);
    eng.RunFrames(3);
    EXPECT_EQ(r.steps.size(), 1u);
}

TEST_F(RoutineFixture, DeactivationStopsButDisablingDoesNot) {
    r.StartRoutine(r.Forever());
    r.SetEnabled(false);
    eng.RunFrames(2);
    EXPECT_EQ(r.steps.size(), 2u);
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
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(eng.Routines().Count(), 0u);
}

}  // namespace
