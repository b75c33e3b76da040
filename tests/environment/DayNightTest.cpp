// The day/night listeners: objects shown or hidden after a delay, sprites tinted over 2 s, and
// the sun/moon disc that the player taps to switch the phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "environment/Cycle_Activate.h"
#include "environment/Cycle_Color.h"
#include "environment/SunMoon.h"
#include "tests/environment/EnvironmentFixture.h"

using game::AreaId;
using game::TimeCycle;

namespace {

// Red runs from 1 down to 0.2 between the two tints, which leaves room for the check that a tint
// is under way on red alone.
constexpr engine::Color kDayTint{1, 1, 1, 1};
constexpr engine::Color kNightTint{0.2f, 0.2f, 0.6f, 1};

void ExpectNear(engine::Color seen, engine::Color expected) {
    EXPECT_NEAR(seen.r, expected.r, 1e-4f);
    EXPECT_NEAR(seen.g, expected.g, 1e-4f);
    EXPECT_NEAR(seen.b, expected.b, 1e-4f);
    EXPECT_NEAR(seen.a, expected.a, 1e-4f);
}

class DayNightTest : public envtest::EnvironmentTest {
public:
    // Stars: hidden by day, shown by night.
    game::Cycle_Activate& MakeStars(engine::Transform& parent, float nightDelay, float dayDelay = 0) {
        // The object is built inactive so that target, flags and delays are in place before the
        // component wakes; SetActive(true) at the end lets it apply the current phase with them.
        engine::SceneObject& o = Inactive("Stars", parent);
        auto& c = o.AddComponent<game::Cycle_Activate>();
        // The star hangs under `parent`, beside the listener and not below it, so hiding the star
        // does not switch off the component that must show it again.
        target = &engine::SceneObject::Create("Star", &parent);
        c.targetObjects.emplace_back(target);
        c.dayActivate = false;
        c.nightActivate = true;
        c.dayDelay = dayDelay;
        c.nightDelay = nightDelay;
        o.SetActive(true);
        return c;
    }
    game::Cycle_Color& MakeWindows(engine::Transform& parent, float delay) {
        engine::SceneObject& o = Inactive("Windows", parent);
        auto& c = o.AddComponent<game::Cycle_Color>();
        toolkitSprite = &engine::SceneObject::Create("Pane", &parent).AddComponent<engine::Sprite>();
        engineSprite = &Glow("Frame", parent, engine::Color::White());
        c.targetSprites.emplace_back(toolkitSprite);
        c.targetSprites.emplace_back();  // an empty entry is skipped
        c.targetUnitySprites.emplace_back(engineSprite);
        c.dayColor = kDayTint;
        c.nightColor = kNightTint;
        c.dayDelay = delay;
        c.nightDelay = delay;
        o.SetActive(true);
        return c;
    }
    // The disc with the sun on top and the moon below, each with its own tap item.
    game::SunMoon& MakeDisc(engine::Transform& parent, bool withMoon = true) {
        engine::SceneObject& o = Inactive("SunMoon", parent);
        o.GetTransform().SetPosition({1000, 260, 0});
        auto& d = o.AddComponent<game::SunMoon>();
        sun = &TapItem("Sun", o.GetTransform());
        // The faces sit 70 above and 70 below the disc's centre, so half a turn of the disc swaps
        // them: the moon at (0, -70) comes to (0, 70).
        sun->GetTransform().SetLocalPosition({0, 70, 0});
        d.sunUiItem = sun;
        if (withMoon) {
            moon = &TapItem("Moon", o.GetTransform());
            moon->GetTransform().SetLocalPosition({0, -70, 0});
            d.moonUiItem = moon;
        }
        o.SetActive(true);
        return d;
    }
    // Runs the clock to each moment (seconds after the first) and hands it to `at` there.
    template <class T, class F>
    void AtEach(const std::vector<std::pair<float, T>>& moments, F&& at) {
        // Moments are absolute while Advance takes a difference: 0.9 and 1.1 advance the clock by
        // 0.9 and then by 0.2. They must stand in rising order, or a step would be negative.
        float now = 0;
        for (const auto& [when, what] : moments) {
            eng.Advance(when - now);
            now = when;
            SCOPED_TRACE(testing::Message() << "at " << when << " s");
            at(what);
        }
    }
    // How far the disc stands turned from the day's position, 0 to 180 degrees either way.
    static float Turn(const game::SunMoon& d) {
        // fmod keeps the sign, so a turn of -90 becomes 270 and then min(270, 90) = 90; 350 gives
        // 10. The tests thus do not depend on which way the disc turns.
        float z = std::fmod(d.GetTransform().GetLocalEulerAngles().z, 360.0f);
        if (z < 0) z += 360;
        return std::min(z, 360 - z);
    }

    // Filled by the Make functions and null before that; a second call overwrites them, so they
    // point at the objects built last.
    engine::SceneObject* target = nullptr;
    engine::Sprite* toolkitSprite = nullptr;
    engine::SpriteRenderer* engineSprite = nullptr;
    engine::TouchItem* sun = nullptr;
    engine::TouchItem* moon = nullptr;
};

// ---- shown and hidden objects ----

// What a moment after the switch to night holds: the star shown or hidden, or the day back.
enum class Star { Shown, Hidden, DayAgain };

struct ActivateCase {
    const char* name;
    float nightDelay;
    float timeScale;
    // Seconds after the switch to night, in order.
    std::vector<std::pair<float, Star>> moments;
};

class CycleActivateTest : public DayNightTest, public testing::WithParamInterface<ActivateCase> {};

// The day state must be there without a clock step, while the change to night must wait even with
// a delay of 0: the first is set on enable, the second is scheduled.
TEST_P(CycleActivateTest, TargetsSwitchAfterThePhaseDelayOnRealTime) {
    const ActivateCase& c = GetParam();
    MakeStars(Props(), c.nightDelay);
    ASSERT_FALSE(target->ActiveSelf()) << "the day's state at once when enabled";
    engine::Time::SetTimeScale(c.timeScale);
    world->SwitchTimeCycle(TimeCycle::Night);
    EXPECT_FALSE(target->ActiveSelf()) << "never at the switch itself";
    // A DayAgain moment acts instead of checking: it switches the phase at that time, and the
    // moments after it see the result.
    AtEach(c.moments, [this](Star s) {
        if (s == Star::DayAgain)
            world->SwitchTimeCycle(TimeCycle::Day);
        else
            EXPECT_EQ(target->ActiveSelf(), s == Star::Shown);
    });
}

// With the day back at 0.5 s, a star still hidden at 1.1 s and 3 s means that the show due at 1 s
// was dropped. At a time scale of 0.25 a scaled delay of 1 s would last 4 s, so a star shown at
// 1.1 s proves real time.
INSTANTIATE_TEST_SUITE_P(
    Delays, CycleActivateTest,
    testing::Values(
        ActivateCase{"OneSecond", 1, 1, {{0.9f, Star::Hidden}, {1.1f, Star::Shown}}},
        ActivateCase{"NoDelayAtTheNextUpdate", 0, 1, {{0.04f, Star::Shown}}},
        ActivateCase{"DayBackWithinTheDelay", 1, 1, {{0.5f, Star::DayAgain}, {1.1f, Star::Hidden}, {3, Star::Hidden}}},
        ActivateCase{"SlowTimeDoesNotStretchIt", 1, 0.25f, {{0.9f, Star::Hidden}, {1.1f, Star::Shown}}}),
    [](const testing::TestParamInfo<ActivateCase>& p) { return std::string(p.param.name); });

// ---- tinted sprites ----

enum class Tint { Day, Between, Night };

struct ColorCase {
    const char* name;
    float delay;
    std::vector<std::pair<float, Tint>> tints;
};

class CycleColorTest : public DayNightTest, public testing::WithParamInterface<ColorCase> {};

TEST_P(CycleColorTest, TintTakesTwoSecondsAfterThePhaseDelay) {
    const ColorCase& c = GetParam();
    MakeWindows(Props(), c.delay);
    ASSERT_EQ(toolkitSprite->GetColor(), kDayTint);
    world->SwitchTimeCycle(TimeCycle::Night);
    AtEach(c.tints, [this](Tint tint) {
        const engine::Color seen = toolkitSprite->GetColor();
        EXPECT_EQ(engineSprite->GetColor(), seen) << "both kinds of sprite take the same colour";
        switch (tint) {
            case Tint::Day: ExpectNear(seen, kDayTint); break;
            case Tint::Night: ExpectNear(seen, kNightTint); break;
            case Tint::Between:
                // Both bounds are strict: a tint that has not started (red 1) or has already ended
                // (red 0.2) fails. Nothing more is asked, so the easing curve may change.
                EXPECT_LT(seen.r, kDayTint.r);
                EXPECT_GT(seen.r, kNightTint.r);
                break;
        }
    });
}

// With a delay of 1 s the tint runs from 1 s to 3 s: still day at 0.9, under way at 2.0 and 2.9,
// night at 3.05.
INSTANTIATE_TEST_SUITE_P(
    Delays, CycleColorTest,
    testing::Values(ColorCase{"NoDelay", 0, {{1.0f, Tint::Between}, {1.9f, Tint::Between}, {2.05f, Tint::Night}}},
                    ColorCase{"OneSecond",
                              1,
                              {{0.9f, Tint::Day}, {2.0f, Tint::Between}, {2.9f, Tint::Between}, {3.05f, Tint::Night}}}),
    [](const testing::TestParamInfo<ColorCase>& p) { return std::string(p.param.name); });

TEST_F(DayNightTest, InterruptedTintStartsTheNextOneFromWhereItStopped) {
    game::Cycle_Color& windows = MakeWindows(Props(), 0);
    world->SwitchTimeCycle(TimeCycle::Night);
    eng.Advance(1.0f);
    const engine::Color reached = windows.CurrentColor();
    world->SwitchTimeCycle(TimeCycle::Day);
    StepOnce();
    // One step of the way back has already run, hence the margin of 0.05. A restart from the full
    // night tint would put red near 0.2 instead of near `reached`.
    EXPECT_NEAR(toolkitSprite->GetColor().r, reached.r, 0.05f);
    eng.Advance(2.05f);
    ExpectNear(toolkitSprite->GetColor(), kDayTint);
}

// ---- the sun/moon disc ----

TEST_F(DayNightTest, SunTapSwitchesToNightAndTheDiscTurnsInTwoSeconds) {
    game::SunMoon& disc = MakeDisc(Props());
    ASSERT_TRUE(sun->IsEnabled());
    ASSERT_FALSE(moon->IsEnabled());
    EXPECT_FLOAT_EQ(Turn(disc), 0);

    sun->OnClick.Raise();
    EXPECT_EQ(Cycle(), TimeCycle::Night);
    EXPECT_FALSE(sun->IsEnabled()) << "the sun stops taking taps at once";
    EXPECT_FALSE(moon->IsEnabled());
    eng.Advance(1.0f);
    EXPECT_GT(Turn(disc), 10);
    EXPECT_LT(Turn(disc), 170);
    EXPECT_FALSE(moon->IsEnabled()) << "neither face takes taps while the disc turns";
    // 1.0 + 1.05 s is just past the two-second turn, so the disc must stand at its end and the
    // moon must take taps.
    eng.Advance(1.05f);
    EXPECT_NEAR(Turn(disc), 180, 1e-3f);
    EXPECT_TRUE(moon->IsEnabled());
    EXPECT_FALSE(sun->IsEnabled());

    moon->OnClick.Raise();
    EXPECT_EQ(Cycle(), TimeCycle::Day);
    EXPECT_FALSE(moon->IsEnabled());
    eng.Advance(1.9f);
    EXPECT_FALSE(sun->IsEnabled());
    eng.Advance(0.15f);
    EXPECT_NEAR(Turn(disc), 0, 1e-3f);
    EXPECT_TRUE(sun->IsEnabled());
    EXPECT_FALSE(moon->IsEnabled());
}

// A request that the disc or the game manager refuses changes nothing: no phase, no turn.
TEST_F(DayNightTest, RefusedRequestsLeaveThePhaseAndTheDiscAsTheyWere) {
    struct Case {
        const char* name;
        void (*refuse)(game::SunMoon&);
    };
    const Case cases[] = {
        {"Locked", [](game::SunMoon& d) { d.Lock(); }},
        // An area switch starts the game manager's one-second guard.
        {"WithinTheSwitchGuard",
         [](game::SunMoon&) { game::GameManager::SwitchArea(AreaId::FrontManor, 0.5f, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::SunMoon& disc = MakeDisc(Props());
        c.refuse(disc);
        StepOnce();
        // An inactive disc could keep its state for another reason, so the test first makes sure
        // that it is active and that the refusal explains what follows.
        ASSERT_TRUE(disc.IsActiveAndEnabled());
        sun->OnClick.Raise();
        disc.SwitchTimeCycle(TimeCycle::Night, false);
        eng.Advance(2.1f);
        EXPECT_EQ(Cycle(), TimeCycle::Day);
        EXPECT_FLOAT_EQ(Turn(disc), 0);
        EXPECT_TRUE(sun->IsEnabled());
        EXPECT_FALSE(moon->IsEnabled());
        // The next case builds its own disc, so this one must go, or two discs would follow the
        // same world.
        engine::Destroy(disc.GetSceneObject());
        eng.Advance(1.1f);
    }
}

TEST_F(DayNightTest, LockedDiscStillFollowsAPhaseChangedByOthersAndUnlocks) {
    game::SunMoon& disc = MakeDisc(Props());
    // The lock stops requests that go through the disc, not its reaction to the world: the turn
    // happens and the moon is enabled, yet its tap is refused until Unlock().
    disc.Lock();
    EXPECT_TRUE(disc.IsLocked());
    world->SwitchTimeCycle(TimeCycle::Night);
    eng.Advance(2.1f);
    EXPECT_NEAR(Turn(disc), 180, 1e-3f);
    EXPECT_TRUE(moon->IsEnabled());
    moon->OnClick.Raise();
    EXPECT_EQ(Cycle(), TimeCycle::Night);
    disc.Unlock();
    moon->OnClick.Raise();
    EXPECT_EQ(Cycle(), TimeCycle::Day);
}

TEST_F(DayNightTest, LockBeforeTheDiscWakesBecomesItsStarterLock) {
    engine::SceneObject& o = Inactive("SunMoon", Props());
    auto& disc = o.AddComponent<game::SunMoon>();
    disc.sunUiItem = &TapItem("Sun", o.GetTransform());
    disc.moonUiItem = &TapItem("Moon", o.GetTransform());
    // Before the component wakes, Lock() is kept in `starterLockState` and IsLocked() stays false
    // until activation applies it. Code that locks early must not read the result back from
    // IsLocked().
    disc.Lock();
    EXPECT_FALSE(disc.IsLocked());
    EXPECT_TRUE(disc.starterLockState);
    o.SetActive(true);
    EXPECT_TRUE(disc.IsLocked());
}

TEST_F(DayNightTest, DiscWithoutItsMoonStaysInert) {
    game::SunMoon& disc = MakeDisc(Props(), false);
    // The object is active here, yet Lock() still goes to the starter value: with a face missing,
    // neither a tap, nor code, nor a phase changed in the world moves the disc.
    disc.Lock();
    EXPECT_FALSE(disc.IsLocked());
    EXPECT_TRUE(disc.starterLockState);
    sun->OnClick.Raise();
    disc.SwitchTimeCycle(TimeCycle::Night, true);
    EXPECT_EQ(Cycle(), TimeCycle::Day);
    world->SwitchTimeCycle(TimeCycle::Night);
    eng.Advance(2.1f);
    EXPECT_FLOAT_EQ(Turn(disc), 0);
}

// The world record is the only source: listeners of an area shown by night take the night at
// once, without animation, whatever happened while they were hidden.
TEST_F(DayNightTest, ListenersOfAnAreaShownByNightShowTheNightAtOnce) {
    // The delays of 5 s make a wrong path visible: the test does not advance the clock after
    // ShowArea, so a delayed change would still be pending at the checks.
    MakeStars(Props(AreaId::Kitchen), 5);
    MakeWindows(Props(AreaId::Kitchen), 5);
    game::SunMoon& disc = MakeDisc(Props(AreaId::Kitchen));
    world->SwitchTimeCycle(TimeCycle::Night);
    ShowArea(AreaId::Kitchen);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(toolkitSprite->GetColor(), kNightTint);
    EXPECT_EQ(engineSprite->GetColor(), kNightTint);
    EXPECT_NEAR(Turn(disc), 180, 1e-3f);
    EXPECT_TRUE(moon->IsEnabled());
    EXPECT_FALSE(sun->IsEnabled());
}

TEST_F(DayNightTest, ListenersWithoutTargetsNeitherListenNorAct) {
    engine::SceneObject& o = Inactive("Empty", Props());
    auto& stars = o.AddComponent<game::Cycle_Activate>();
    auto& windows = o.AddComponent<game::Cycle_Color>();
    // The day colour is set to something other than white, so the white read at the end shows that
    // it was not applied on enable.
    windows.dayColor = kNightTint;
    o.SetActive(true);
    world->SwitchTimeCycle(TimeCycle::Night);
    eng.Advance(2.1f);
    EXPECT_EQ(windows.CurrentColor(), engine::Color::White());
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Text(stars.GetInstanceID(), "_animate-cycle")));
}

}  // namespace
