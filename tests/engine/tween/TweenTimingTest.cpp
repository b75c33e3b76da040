/*
 * Checks when tweens begin, end and call back: delays, time scale, loops, bad input, kills and
 * empty callbacks. These tests step the fixture's engine and look at values and at the order of
 * the names in calls. The later tests compare clocks: Starter sets off five timers at one moment
 * and notes the frame number in which each ends, and ClocksAgree holds those against a due frame
 * worked out from the engine's scaled clock. The fixture's frames last 1/30 s, so a duration ends
 * in the first frame that reaches it, not at its exact moment.
 */
#include "TweenFixture.h"

#include <cmath>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"

namespace tweentest {
namespace {

using engine::LoopType;

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, ADelayOfZeroFiresAtTheNextUpdateNeverAtOnce) {
    Tweens::DelayedCall(0, [this] {
        calls.emplace_back("outer");
        // Started inside the tween update: its first step is the next frame's update.
        Tweens::DelayedCall(0, Record("inner"));
    });
    // No frame has run yet: even a delay of zero must not call back from inside DelayedCall.
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"outer"});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TweenTiming, StartValuesAreReadWhenTheDelayHasPassed) {
    Tweens::MoveLocalX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    // Five frames are 0.167 s, still inside the delay.
    Frames(5);
    t.SetLocalPosition({4, 1, 0});  // moved by something else before the tween begins
    // Now at 0.667 s, 0.167 s into the move: 4 + 6 * 0.167 is about 5. A start read at creation as
    // 0 would give about 1.7, below the lower bound.
    Seconds(0.5f);
    // Began at 4 around 0.5 s; a third of the way at ~0.83 s.
    EXPECT_GT(t.GetLocalPosition().x, 4);
    EXPECT_LT(t.GetLocalPosition().x, 7);
    // The y set by hand survives, since the tween writes x alone.
    EXPECT_EQ(t.GetLocalPosition().y, 1);
    Seconds(1);
    EXPECT_EQ(t.GetLocalPosition().x, 10);
}

TEST_F(TweenTiming, IgnoringTheTimeScaleKeepsRunningAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    // With the scale at zero this call is held, not dropped: it fires once scaled time moves
    // again.
    Tweens::DelayedCall(0.1f, Record("scaled"));
    Tweens::DelayedCall(0.1f, Record("unscaled")).SetIgnoreTimeScale();
    Tweens::MoveLocalX(t, 1, 0.1f).SetIgnoreTimeScale();
    Seconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});
    EXPECT_EQ(t.GetLocalPosition().x, 1);
    // Scaled time resumes, and 0.2 s is enough for the whole 0.1 s still owed to the held call.
    engine::Time::SetTimeScale(1);
    Seconds(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(TweenTiming, ATweenEndsWithinAFrameOfItsDurationAndCompletesOnce) {
    Tweens::MoveLocalY(t, 3, 0.25f).OnComplete(Record("done"));
    Frames(7);  // 0.233 s
    EXPECT_LT(t.GetLocalPosition().y, 3);
    EXPECT_TRUE(calls.empty());
    Frames(1);  // 0.267 s
    // 0.25 s falls between frames 7 and 8. The overshoot of 0.017 s is cut off, so the value is
    // exactly 3.
    EXPECT_EQ(t.GetLocalPosition().y, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    // Further frames show that the completion does not run again.
    Frames(5);
    EXPECT_EQ(calls.size(), 1u);
}

// One loop setting and what it should produce. A loops value of -1 repeats without end; completes
// says whether OnComplete has run by the last entry of values.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // The value after each quarter second of a one-second linear tween from 0 to 1.
    std::vector<float> values;
    bool completes;
};

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, RepeatAsAsked) {
    const LoopCase& c = GetParam();
    // Outside the range 0 to 1, so the check for 0 proves that the callback ran with the start
    // value.
    float value = -1;
    int completions = 0;
    Tweens::Value(0.0f, 1.0f, 1, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { completions++; });
    eng.RunFrame(0);  // the first update reads the start: no time has passed yet
    EXPECT_EQ(value, 0);
    for (size_t i = 0; i < c.values.size(); i++) {
        eng.RunFrame(0.25f);
        EXPECT_NEAR(value, c.values[i], 1e-5f) << "after " << (i + 1) * 0.25f << " s";
    }
    // Counts exactly: "Once" and "YoyoThrice" carry an extra entry after their end, which would
    // expose a second completion or a value that moves on.
    EXPECT_EQ(completions, c.completes ? 1 : 0);
}

// On the boundary between two rounds Restart already shows the new round's start, so RestartTwice
// reads 0 at 1 s; Yoyo turns there and reads 1. The last round has no successor and stays on its
// end: 1 after two restarts, 0 after two yoyos.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenLoops,
    ::testing::Values(
        LoopCase{"Once", 1, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1, 1}, true},
        LoopCase{"RestartTwice", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}, true},
        LoopCase{"YoyoTwice", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}, true},
        LoopCase{"YoyoThrice",
                 3,
                 LoopType::Yoyo,
                 {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 1},
                 true},
        LoopCase{"YoyoForever",
                 -1,
                 LoopType::Yoyo,
                 {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0,
                  0.25f},
                 false},
        LoopCase{"RestartForever",
                 -1,
                 LoopType::Restart,
                 {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f},
                 false}),
    [](const ::testing::TestParamInfo<LoopCase>& p) { return std::string(p.param.name); });

TEST_F(TweenTiming, EndlessLoopsCompleteToTheirEndValueWhenKilledWithCompletion) {
    float value = -1;
    Tweens::Value(0.0f, 2.0f, 1, [&](float v) { value = v; })
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(1)
        .OnComplete(Record("done"));
    // Ten passes are over and the eleventh has just begun, so the value is well short of 2 when
    // the kill comes.
    Seconds(10.1f);
    Tweens::Kill(1, true);
    // A loop without end has no last pass to finish, so completing uses the end value of the
    // forward pass.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

// Arguments for one tween and the log line they should cause. Each case has one bad argument; the
// others are valid.
struct BadInputCase {
    const char* name;
    float duration;
    float delay;
    const char* ease;
    const char* logLine;
};

class TweenBadInput : public TweenFixture, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(TweenBadInput, GivesALogLineAndASafeValue) {
    const BadInputCase& c = GetParam();
    // Must exist before the tween is made: the line is logged while the tween is set up, before
    // any frame runs.
    engine::LogCapture log;
    float value = -1;
    Tweens::Value(0.0f, 1.0f, c.duration, [&](float v) { value = v; })
        .SetDelay(c.delay)
        .SetEase(c.ease)
        .OnComplete(Record("done"));
    EXPECT_EQ(log.Count(c.logLine), 1) << (log.Lines().empty() ? "" : log.Lines().front());
    eng.RunFrame(0.1f);
    // Only the unknown ease takes this branch. NaN compares false with everything, so it goes to
    // the other one together with the negative and zero durations. OutQuad at 0.1 is 1 - 0.9 * 0.9
    // = 0.19.
    if (c.duration > 0) {
        // Unknown ease: the default's value at 0.1 of the way.
        EXPECT_NEAR(value, engine::EvaluateEase(engine::kDefaultEase, 0.1f), 1e-6f);
    } else {
        // A duration or delay treated as 0: the tween ends at its first update.
        EXPECT_EQ(value, 1);
        EXPECT_EQ(calls, std::vector<std::string>{"done"});
    }
}

// The negative delay is paired with duration 0, so nothing but the delay could keep that tween
// from ending in the first update.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenBadInput,
    ::testing::Values(
        BadInputCase{"NegativeDuration", -0.5f, 0, "Linear", "negative duration -0.5 treated as 0"},
        BadInputCase{"NotANumberDuration", NAN, 0, "Linear", "invalid duration nan treated as 0"},
        BadInputCase{"NegativeDelay", 0, -2, "Linear", "negative delay -2 treated as 0"},
        BadInputCase{"UnknownEase", 1, 0, "Springy", "unknown ease \"Springy\", using OutQuad"}),
    [](const ::testing::TestParamInfo<BadInputCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tweentest

namespace tweentest {
namespace {

// When the call is killed, if at all, and the names expected in calls, in order. The completing
// flag matters only together with killFirst.
struct ChainCase {
    const char* name;
    bool killFirst;   // kill the id before the call is due
    bool completing;  // and complete it
    std::vector<std::string> calls;
};

class DelayedCallChain : public TweenFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(DelayedCallChain, AnOnCompleteRunsAfterTheCall) {
    const ChainCase& cc = GetParam();
    Tweens::DelayedCall(0.5f, Record("call")).SetId(9).OnComplete(Record("complete"));
    Frames(2);
    // Two frames are 0.067 s, so the call is still pending. A completing kill must run the delayed
    // call itself and then its OnComplete; a plain kill runs neither.
    if (cc.killFirst) Tweens::Kill(9, cc.completing);
    // Goes well past the 0.5 s, so a call that survived its kill would show up.
    Seconds(1);
    EXPECT_EQ(calls, cc.calls);
    EXPECT_FALSE(Tweens::IsTweening(9));
}

INSTANTIATE_TEST_SUITE_P(
    Tween, DelayedCallChain,
    ::testing::Values(ChainCase{"Due", false, false, {"call", "complete"}},
                      ChainCase{"KilledCompleting", true, true, {"call", "complete"}},
                      ChainCase{"Killed", true, false, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenFixture, EmptyCallbacksAreIgnored) {
    std::function<void()> empty;
    // A third form of nothing, beside nullptr and an empty std::function. Calling an empty
    // std::function throws, so each form has to be recognised before it is called.
    void (*none)() = nullptr;
    Tweens::MoveLocalX(t, 1, 0.1f).OnComplete(nullptr).OnUpdate(empty);
    Tweens::DelayedCall(0.1f, Record("call")).OnComplete(empty).OnUpdate(none);
    Tweens::Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete(none).OnUpdate(nullptr).SetId(3);
    Tweens::DelayedCall(0.1f, empty);
    // Too long to end by itself: it reaches its empty completion through the completing kill
    // below, a different path from running out.
    Tweens::Value(0.0f, 1.0f, 5, [](float) {}).OnComplete(empty).SetId(4);
    Seconds(0.5f);
    Tweens::Kill(4, true);
    EXPECT_EQ(t.GetLocalPosition().x, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"call"});
    // None of the tweens may stay behind because its callback was empty.
    EXPECT_EQ(eng.Tweens().ActiveCount(), 0);
}

// Every clock agrees on when a duration ends. The starter sets off one timer of each clock, all
// of the same length, at a chosen moment, and notes the frame in which each ends.
enum class Moment { BetweenFrames, Update, LateUpdate, TweenCallback, FixedStep };

// Runs five kinds of timer side by side and keeps the frame numbers in which they end. A test
// either calls StartAll directly or sets armed, and the engine callback for that moment then
// starts them.
struct Starter : engine::Behaviour {
    float seconds = 0;
    std::optional<Moment> armed;  // starts the timers at that moment of the next frame
    double startedAt = -1;         // the scaled clock when they started
    int64_t startFrame = -1;
    // One entry for each ending, so a timer that fires twice shows up as well as one that is late.
    std::vector<int64_t> scaledCall, unscaledCall, move, invoke, wait;

    // Takes the length by value: a coroutine keeps its own copy of such a parameter across the
    // wait.
    engine::Routine Wait(float s) {
        co_await engine::Seconds(s);
        wait.push_back(engine::Time::FrameCount());
    }
    // The returned callback refers to the vector itself, so it must not outlive this object.
    auto Note(std::vector<int64_t>& into) {
        return [&into] { into.push_back(engine::Time::FrameCount()); };
    }
    void StartAll() {
        // Time and frame are noted before the timers start, so all five are measured from the same
        // moment.
        startedAt = engine::Engine::Current().GetTimeState().time;
        startFrame = engine::Time::FrameCount();
        Tweens::DelayedCall(seconds, Note(scaledCall));
        Tweens::DelayedCall(seconds, Note(unscaledCall)).SetIgnoreTimeScale();
        Tweens::MoveLocalX(GetTransform(), 10, seconds).OnComplete(Note(move));
        Invoke("Fire", seconds, Note(invoke));
        StartRoutine(Wait(seconds));
    }
    void At(Moment now) {
        // An empty optional equals no moment, so nothing happens while unarmed.
        if (armed != now) return;
        // Cleared first, so the timers start once; otherwise every later callback of this kind,
        // including a second fixed step in one frame, would start another set.
        armed.reset();
        StartAll();
    }
    void FixedUpdate() override { At(Moment::FixedStep); }
    void Update() override { At(Moment::Update); }
    void LateUpdate() override { At(Moment::LateUpdate); }
    std::vector<std::vector<int64_t>*> Ends() { return {&scaledCall, &unscaledCall, &move, &invoke, &wait}; }
};

struct ClockCase {
    Moment moment;
    float frame;  // the length of every frame
    float seconds;
};

class ClocksAgree : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClocksAgree, EveryTimerEndsInTheFirstFrameThatReachesItsDuration) {
    const ClockCase& c = GetParam();
    engine::Engine eng;
    auto& s = engine::SceneObject::Create("s").AddComponent<Starter>();
    // Gives the new component its first frame before anything is timed.
    eng.RunFrame(c.frame);  // the starter's Start
    s.seconds = c.seconds;
    // Between frames the test starts the timers itself; for a tween callback a zero delay starts
    // them inside the next tween update; the other moments wait for the matching engine callback.
    if (c.moment == Moment::BetweenFrames)
        s.StartAll();
    else if (c.moment == Moment::TweenCallback)
        Tweens::DelayedCall(0, [&s] { s.StartAll(); });
    else
        s.armed = c.moment;

    // The frame in which the clock first reaches the start plus the duration.
    int64_t due = -1;
    // Runs one frame beyond the due frame, so that a second firing right after it is caught. The
    // limit of 200 is ample: 2 s in frames of 0.02 s takes about 100.
    for (int n = 0; n < 200 && (due < 0 || engine::Time::FrameCount() <= due); n++) {
        eng.RunFrame(c.frame);
        // Time decides, not a count of frames: for 0.25 s in frames of 0.02 s, 12 frames give 0.24
        // and the 13th is due. The starting frame itself never counts.
        if (due < 0 && s.startFrame >= 0 && engine::Time::FrameCount() > s.startFrame &&
            eng.GetTimeState().time >= s.startedAt + c.seconds)
            due = engine::Time::FrameCount();
    }
    ASSERT_GE(due, 0);
    const char* names[] = {"scaled delayed call", "unscaled delayed call", "move", "invocation", "routine wait"};
    int k = 0;
    for (const std::vector<int64_t>* ends : s.Ends())
        EXPECT_EQ(*ends, std::vector<int64_t>{due}) << names[k++] << ", started in frame " << s.startFrame;
    EXPECT_EQ(s.GetTransform().GetLocalPosition().x, 10);
}

// 5 moments, 2 frame lengths and 4 durations give 40 cases.
std::vector<ClockCase> AllClockCases() {
    std::vector<ClockCase> cases;
    for (Moment m : {Moment::BetweenFrames, Moment::Update, Moment::LateUpdate, Moment::TweenCallback,
                     Moment::FixedStep})
        for (float frame : {0.02f, 1.0f / 30})
            for (float seconds : {0.02f, 0.25f, 1.0f, 2.0f}) cases.push_back({m, frame, seconds});
    return cases;
}

std::string ClockCaseName(const ClockCase& c) {
    // Indexed by the enum's value, so the order must follow Moment.
    static const char* moments[] = {"BetweenFrames", "InUpdate", "InLateUpdate", "InATweenCallback", "InAFixedStep"};
    // Whole hundredths, since a test name cannot hold a decimal point: 0.25 becomes 25. Rounded,
    // because a float such as 0.02 times 100 may land just below 2 and be cut to 1.
    std::string seconds = std::to_string(static_cast<int>(std::lround(c.seconds * 100)));
    return std::string(moments[static_cast<int>(c.moment)]) + (c.frame < 0.025f ? "_StepFrames_" : "_ThirtyFrames_") +
           seconds + "cs";
}
// GoogleTest finds this by argument type and prints the case by name in failures, not as raw
// bytes.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << ClockCaseName(c); }

INSTANTIATE_TEST_SUITE_P(Tween, ClocksAgree, ::testing::ValuesIn(AllClockCases()),
                         [](const auto& p) { return ClockCaseName(p.param); });

// After an hour of play the clocks still agree: each keeps its time in double precision.
TEST(TweenClock, AgreesWithInvocationsAndRoutineWaitsAfterAnHour) {
    engine::Engine eng;
    auto& s = engine::SceneObject::Create("s").AddComponent<Starter>();
    // Near 3600 neighbouring floats are about 0.00024 s apart, enough to tip an ending into
    // another frame; this is where a clock kept in float would begin to disagree.
    eng.Advance(3600);
    for (float seconds : {1.5f, 2.0f, 2.5f, 5.0f}) {
        // Endings of the round before must go, or the lists would hold more than one frame.
        for (std::vector<int64_t>* ends : s.Ends()) ends->clear();
        s.seconds = seconds;
        s.armed = Moment::Update;
        eng.Advance(seconds + 1);
        // The other timers are compared with this list, so it must hold exactly one ending first;
        // otherwise empty lists would agree with each other.
        ASSERT_EQ(s.invoke.size(), 1u);
        for (std::vector<int64_t>* ends : s.Ends()) EXPECT_EQ(*ends, s.invoke) << seconds << " s";
    }
}

}  // namespace
}  // namespace tweentest
