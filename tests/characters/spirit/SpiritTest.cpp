// Spirits and fairies: states, facing, removal, and the fairies' flight.
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterFixture.h"
#include "engine/core/Random.h"
#include "spots/IdleSpot.h"
#include "world/WorldGeometry.h"

namespace {

using charactertest::CharacterTest;
using game::SpiritState;

class SpiritTest : public CharacterTest {};

// Runs one spirit through three setters in a row without rebuilding it, so each row also checks
// that the flags, image and shadow left by the row before are overwritten.
TEST_F(SpiritTest, EachStateSwitchesItsCommandsAnimatorAndShadow) {
    struct Row {
        void (game::Spirit::*setter)(bool);
        SpiritState state;
        bool interactive, idleBool, collectBool;
        const char* clip;
        const char* image;
        bool shadow;
    };
    const Row rows[] = {
        {&game::Spirit::PreviewState, SpiritState::Preview, false, true, false, "idle", "img_previewing",
         false},
        {&game::Spirit::CollectState, SpiritState::Collect, false, false, true, "collect", "img_collecting",
         false},
        {&game::Spirit::IdleState, SpiritState::Idle, true, true, false, "idle", "img_idle", true},
    };
    // The image slots go idle, preview, collect, while the rows start with preview. A distinct
    // name in each slot makes a wrong index show up as a wrong image.
    game::Spirit& s = MakeSpirit({.gravityScale = 0}, [](game::Spirit& x) {
        x.images[0] = game::Texture2dString("img_idle");
        x.images[1] = game::Texture2dString("img_previewing");
        x.images[2] = game::Texture2dString("img_collecting");
    });
    int changes = 0;
    s.spiritEvents.OnStateChange.AddFunction(nullptr, [&changes](game::Spirit&, bool) { changes++; });
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(r.state)));
        // Has to be read before the setter runs, since previousState is compared with it
        // afterwards.
        const SpiritState before = s.CurrentState();
        // The listener stays attached for the whole test, so the count restarts for each row;
        // exactly one event per setter call is expected.
        changes = 0;
        (s.*r.setter)(false);
        EXPECT_EQ(s.CurrentState(), r.state);
        EXPECT_EQ(s.previousState, before);
        EXPECT_EQ(s.IsEnableMovementCommand(), r.interactive);
        EXPECT_EQ(s.IsEnableDestroyCommand(), r.interactive);
        EXPECT_EQ(s.anim->GetBool("isIdleState"), r.idleBool);
        EXPECT_EQ(s.anim->GetBool("isCollectState"), r.collectBool);
        EXPECT_EQ(s.anim->GetCurrentStateName(0), r.clip);
        EXPECT_EQ(s.sprite->GetSprite(), r.image);
        EXPECT_EQ(s.shadow->GetSceneObject().ActiveSelf(), r.shadow);
        EXPECT_EQ(changes, 1);
    }
    // Custom and values outside the four read the fallback.
    EXPECT_EQ(s.GetImage(SpiritState::Custom), "blank");
    // 9 names no state, so the scale must come from the fallback of 1.
    EXPECT_FLOAT_EQ(s.GetScale(static_cast<SpiritState>(9)), 1);
}

TEST_F(SpiritTest, SetUpOnceAtCreationInitChangesNothing) {
    int changes = 0;
    // The listener is attached in the preparing callback so that it also hears the state change
    // made during creation. Attached after MakeSpirit returns, it would miss that one.
    game::Spirit& s = MakeSpirit({}, [&changes](game::Spirit& x) {
        x.spiritEvents.OnStateChange.AddFunction(nullptr, [&changes](game::Spirit&, bool) { changes++; });
    });
    s.Init();
    // The single change belongs to creation; a second one would mean that the explicit Init call
    // set the spirit up again.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(s.GetSceneObject().CompareTag("Spirit"));
    EXPECT_FALSE(s.anim->IsEnabled());
}

// A spot hands a spirit back with its own x scale as the direction: a fairy of scale 0.8 keeps
// facing the way it faced.
TEST_F(SpiritTest, FlipMirrorsOnlyWhenTheFacingChanges) {
    game::Spirit& s = MakeSpirit({}, [](game::Spirit& x) {
        x.scales[0] = 0.8f;
        x.rotations[0] = 90;
    });
    ASSERT_FLOAT_EQ(s.GetTransform().GetLocalScale().x, 0.8f);
    s.Flip(s.GetTransform().GetLocalScale().x, false);
    EXPECT_FLOAT_EQ(s.GetTransform().GetLocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(s.GetTransform().GetLocalEulerAngles().z, 90);
    // Zero counts as facing the negative way: the sign of x turns while its size stays 0.8, and
    // the angle is mirrored from 90 to 360 - 90 = 270.
    s.Flip(0, false);
    EXPECT_FLOAT_EQ(s.GetTransform().GetLocalScale().x, -0.8f);
    EXPECT_FLOAT_EQ(s.GetTransform().GetLocalEulerAngles().z, 270);
    s.Flip(-0.8f, false);
    EXPECT_FLOAT_EQ(s.GetTransform().GetLocalScale().x, -0.8f);
    s.Flip(0.8f, false);
    EXPECT_FLOAT_EQ(s.GetTransform().GetLocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(s.GetTransform().GetLocalEulerAngles().z, 90);

    // Lying at 90, the footprint swaps; flipped, the bottom extent stays (W/2 - ox) s.
    s.objectSize = {100, 60, 10};
    s.offsets[0] = {10, 0};
    s.IdleState(false);
    EXPECT_FLOAT_EQ(s.GetSize().x, 48);
    EXPECT_FLOAT_EQ(s.GetBottomExtents(false), 32);
    s.Flip(0, false);
    EXPECT_FLOAT_EQ(s.GetBottomExtents(false), 32);
}

// The two spirits differ only in the OnRecycle listener. With one, the spirit is handed over and
// lives on; without one, it goes to the pool.
TEST_F(SpiritTest, RemovalEitherPoolsOrHandsOverNeverBoth) {
    game::Spirit& kept = MakeSpirit();
    int recycled = 0;
    kept.spiritEvents.OnRecycle.AddFunction(nullptr, [&recycled](game::Spirit&) { recycled++; });
    game::Spirit& pooled = MakeSpirit();
    // Taken before removal, because the plain reference must not be used once the spirit is gone;
    // the Ref then reads as empty.
    const engine::Ref<game::Spirit> pooledRef(pooled);
    kept.Remove();
    pooled.Remove();
    // A second Remove while the first is still running must not raise OnRecycle again, hence the
    // count of 1 below.
    kept.Remove();
    EXPECT_EQ(kept.GetDraggableMode(), game::DraggableMode::Lock);
    StepOnce(2);
    EXPECT_FALSE(kept.GetSceneObject().ActiveSelf());
    RunFor(1.1f);
    EXPECT_EQ(recycled, 1);
    EXPECT_FALSE(kept.IsRemoving());
    // Left to its listener, the spirit stays where it was.
    EXPECT_EQ(kept.GetTransform().GetParent(), &Objects());
    EXPECT_FALSE(pooledRef);
}

TEST_F(SpiritTest, TheSpotItStandsOnIsItsOnlyParent) {
    game::Spirit& s = MakeSpirit();
    auto& spot = MakeSpot<game::IdleSpot>({900, -100, 0});
    spot.AddChildSpirit(&s, false);
    EXPECT_EQ(s.IdleSpotParent(), &spot);
    EXPECT_EQ(s.GetDraggableMode(), game::DraggableMode::Child);
    // Releasing has to undo both effects of AddChildSpirit, the parent link and the Child mode, or
    // the spirit could not be dragged normally again.
    s.ReleaseParent();
    EXPECT_FALSE(s.IsHasParent());
    EXPECT_EQ(s.GetDraggableMode(), game::DraggableMode::Normal);
}

// ---- fairies ----

class SkyFairyProbe : public game::Spirit_SkyFairy {
public:
    using FlyingFairy::EdgeFactor;
    const FlightBounds& Bounds() const { return bounds; }
};

class FairyTest : public CharacterTest {
public:
    template <class T>
    T& MakeFairy(engine::Vector3 position) {
        return MakeSpirit<T>({.position = position, .gravityScale = 0}, [](T& f) {
            // The check lets fairy types without a flyDelay use the same helper. Equal ends of the
            // range fix the delay at 0.5 s, so RunFor(0.6f) in the tests below ends just after
            // take-off.
            if constexpr (requires { f.flyDelay; }) f.flyDelay = {0.5f, 0.5f};
            // A 60-unit box reaches 30 to each side of the position, which is where the 30s in the
            // position checks come from.
            f.objectSize = {60, 60, 10};
        });
    }
};

TEST_F(FairyTest, FairiesLevitateAndShowNoShadow) {
    auto& mystic = MakeFairy<game::Spirit_MysticFairy>({900, 0, 0});
    auto& sky = MakeFairy<game::Spirit_SkyFairy>({1000, 0, 0});
    EXPECT_TRUE(mystic.Levitate());
    EXPECT_TRUE(sky.Levitate());
    // IdleState shows the shadow of a plain spirit; a fairy must keep it hidden even then.
    sky.IdleState(true);
    EXPECT_FALSE(sky.shadow->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(sky.isFlying);
}

// The sample fairies' templates give their bodies gravity, as every draggable's; levitating takes
// it away, so a fairy left in the air stays there.
TEST_F(FairyTest, AFairyOnAFallingBodyStaysInTheAir) {
    auto& mystic = MakeSpirit<game::Spirit_MysticFairy>({.position = {900, 100, 0}, .gravityScale = 1},
                                                        [](game::Spirit_MysticFairy& f) {
                                                            f.objectSize = {60, 60, 10};
                                                        });
    RunFor(2);
    EXPECT_TRUE(mystic.IsNoGravity());
    EXPECT_FLOAT_EQ(mystic.GetTransform().GetPosition().y, 100);
}

// Near a bound the fairy slows to its depth into the 50-unit margin, doubled heading away, kept
// between 0.1 and 1.
TEST_F(FairyTest, EdgeFactorSlowsNearABound) {
    struct Case {
        float low, high, d, factor;
    };
    // The bounds are 0 and 1000. At 25..85 heading down, the depth is 25 / 50 = 0.5; heading up
    // doubles it to 1. At 2..62 the result 0.04 is raised to 0.1. At 960..980 the upper bound is
    // 20 away: 0.4 towards it, 0.8 away from it.
    const Case cases[] = {
        {25, 85, -1, 0.5f}, {25, 85, 1, 1},      {2, 62, -1, 0.1f},    {10, 70, 1, 0.4f},
        {500, 560, 1, 1},   {960, 980, 1, 0.4f}, {960, 980, -1, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " d " << c.d);
        EXPECT_NEAR(SkyFairyProbe::EdgeFactor(c.low, c.high, 0, 1000, c.d), c.factor, 1e-5f);
    }
}

TEST_F(FairyTest, ASkyFairyStaysInsideTheAreaAndTheScreen) {
    // A fixed seed makes the random legs the same on each run, so a failing step index can be
    // reproduced.
    engine::Random::Shared().Seed(7);
    // At x 20 the left edge starts at -10, already past the bound, so the flight must also bring
    // the fairy back in.
    auto& sky = MakeFairy<game::Spirit_SkyFairy>({20, 0, 0});
    RunFor(0.6f);
    ASSERT_TRUE(sky.isFlying);
    const float h = game::WorldGeometry::ScreenHeight();
    for (int i = 0; i < 600; i++) {
        StepOnce();
        const engine::Vector3 p = sky.GetTransform().GetLocalPosition();
        // The edges may overrun a bound by 5 units; the extra 0.01 absorbs float rounding.
        ASSERT_GE(p.x - 30, -5.01f) << i;
        ASSERT_LE(p.x + 30, kAreaLength + 5.01f) << i;
        ASSERT_GE(p.y - 30, game::WorldGeometry::Floor() - 5.01f) << i;
        ASSERT_LE(p.y + 30, h / 2 + 5.01f) << i;
    }
}

TEST_F(FairyTest, ASkyFairyPushedOutsideIsPutBackAndStartsANewLeg) {
    auto& sky = MakeFairy<game::Spirit_SkyFairy>({1000, 0, 0});
    RunFor(0.6f);
    ASSERT_TRUE(sky.isFlying);
    sky.GetTransform().SetLocalPosition({-200, 0, 0});
    StepOnce();
    // Put back with its left edge exactly on the bound: 0 + 30. The new leg is checked only after
    // one more step.
    EXPECT_FLOAT_EQ(sky.GetTransform().GetLocalPosition().x, 30);
    StepOnce();
    EXPECT_GT(sky.flyLegTimer, 0.9f);
}

// Stopping and starting again within the first leg's delay leaves one flight, not two.
TEST_F(FairyTest, StoppingAndRestartingWithinTheDelayRunsOneFlight) {
    auto& sky = MakeFairy<game::Spirit_SkyFairy>({1000, 0, 0});
    ASSERT_TRUE(sky.isFlying);
    RunFor(0.2f);
    sky.StopFlight();
    sky.StartFlight();
    // This reaches 0.6 s, past the 0.5 s at which the first wait would have ended but before the
    // restarted one ends at 0.7 s. The next run goes past that too, so a leftover first flight
    // would be counted at either check.
    RunFor(0.4f);
    EXPECT_EQ(sky.RunningRoutineCount(), 1);
    RunFor(0.4f);
    EXPECT_EQ(sky.RunningRoutineCount(), 1);
}

TEST_F(FairyTest, ALampFairyClimbsEveryStepAndRemovesItselfAboveTheScreen) {
    auto& lamp = MakeSpirit<game::Spirit_LampFairy>({.position = {1000, 0, 0}, .gravityScale = 0},
                                                    [](game::Spirit_LampFairy& f) {
                                                        f.flyDelay = {0.1f, 0.1f};
                                                        // The speed is in units per step, not per second,
                                                        // and equal ends of the range make each step exactly
                                                        // 10.
                                                        f.flyUpSpeed = {10, 10};
                                                        f.objectSize = {60, 60, 10};
                                                    });
    RunFor(0.2f);
    float y = lamp.GetTransform().GetLocalPosition().y;
    for (int i = 0; i < 5; i++) {
        StepOnce();
        const float next = lamp.GetTransform().GetLocalPosition().y;
        EXPECT_FLOAT_EQ(next, y + 10);
        y = next;
    }
    const float top = game::WorldGeometry::ScreenHeight() / 2 + 50;
    // The height limit only ends the loop if the fairy never removes itself; the expectation after
    // it then fails instead of the test hanging.
    while (!lamp.IsRemoving() && y < 2 * top) {
        StepOnce();
        y = lamp.GetTransform().GetLocalPosition().y;
    }
    EXPECT_TRUE(lamp.IsRemoving());
    // Removal waits until the bottom edge, y - 30, has passed 50 units above the screen. As the
    // climb is 10 per step, it can be at most 10 beyond that.
    EXPECT_GT(y - 30, top);
    EXPECT_LE(y - 30, top + 10);
}

TEST_F(FairyTest, ALampFairyLeavesAnIdleSpotAfterASecondAndRemovesItselfWhenSwitchedOff) {
    auto& lamp = MakeFairy<game::Spirit_LampFairy>({1000, 0, 0});
    auto& spot = MakeSpot<game::IdleSpot>({900, -100, 0});
    spot.AddChildSpirit(&lamp, false);
    EXPECT_FALSE(lamp.isFlying);
    // The two runs bracket the one-second stay: at 0.9 s the lamp is still on the spot, at 1.1 s
    // it has left and flies.
    RunFor(0.9f);
    EXPECT_EQ(lamp.IdleSpotParent(), &spot);
    RunFor(0.2f);
    EXPECT_FALSE(lamp.IsHasParent());
    EXPECT_TRUE(lamp.isFlying);

    // The sky fairy is the contrast: switching it off only stops its flight, which resumes when it
    // is switched on, while the lamp fairy starts its removal.
    auto& sky = MakeFairy<game::Spirit_SkyFairy>({1200, 0, 0});
    lamp.GetSceneObject().SetActive(false);
    sky.GetSceneObject().SetActive(false);
    EXPECT_TRUE(lamp.IsRemoving());
    EXPECT_FALSE(sky.IsRemoving());
    EXPECT_FALSE(sky.isFlying);
    sky.GetSceneObject().SetActive(true);
    EXPECT_TRUE(sky.isFlying);
}

}  // namespace
