/*
 * Runs particle effects on a real engine clock and checks when they count as playing, as alive and
 * as finished. The fixture builds an effect and counts its finished callbacks, and the tests
 * advance time to just before and just after the expected end. An effect ends when its emission,
 * its last particles and its children are done. Stopping, clearing and deactivating are checked as
 * ways to cut that short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

namespace {

using namespace engine;

class ParticleTest : public ::testing::Test {
protected:
    Engine eng;
    int finished = 0;

    // Durations are multiples of the 1/30 s frame so that the frame counts below are exact.
    ParticleEffect& Effect(const std::string& name, bool looping, float duration, float lifetime,
                           bool playOnAwake = true, Transform* parent = nullptr) {
        // The object stays inactive until the effect is set up, because activation is what starts
        // play on awake. Activated earlier, the effect would begin with default settings.
        SceneObject& o = SceneObject::Create(name, parent);
        o.SetActive(false);
        auto& e = o.AddComponent<ParticleEffect>();
        e.SetLooping(looping);
        e.SetDuration(duration);
        e.SetStartLifetime(lifetime);
        e.SetPlayOnAwake(playOnAwake);
        o.SetActive(true);
        return e;
    }
    void Count(ParticleEffect& e) {
        // Adds to one counter shared by the fixture, so a test should hook a single effect or
        // expect a sum.
        e.OnFinished.AddFunction(nullptr, [this](ParticleEffect&) { finished++; });
    }
};

TEST_F(ParticleTest, OneShotFinishesAfterItsDurationAndLifetime) {
    // Emission ends at 0.5 s and the last particles 0.5 s later, at 1.0 s. The checks at 0.9 s and
    // 1.1 s sit on either side.
    ParticleEffect& e = Effect("Puff", false, 0.5f, 0.5f);
    Count(e);
    EXPECT_TRUE(e.IsPlaying());
    eng.Advance(0.9f);
    EXPECT_TRUE(e.IsPlaying());  // emission over, particles still alive
    EXPECT_EQ(finished, 0);
    eng.Advance(0.2f);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_FALSE(e.IsAlive());
    EXPECT_EQ(finished, 1);
    eng.Advance(2);
    EXPECT_EQ(finished, 1);  // once per play

    e.Play();
    eng.Advance(1.1f);
    EXPECT_EQ(finished, 2);
}

TEST_F(ParticleTest, LoopingEffectRunsUntilStopped) {
    ParticleEffect& e = Effect("Sparkles", true, 0.5f, 0.5f);
    Count(e);
    eng.Advance(5);
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_EQ(finished, 0);

    // Stopped without clearing: the particles run out first.
    e.Stop(true, false);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_TRUE(e.IsAlive());
    // Particles born just before the stop live 0.5 s more, so 0.4 s is too early and 0.6 s is past
    // the end.
    eng.Advance(0.4f);
    EXPECT_EQ(finished, 0);
    eng.Advance(0.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, StopWithClearFinishesAtOnce) {
    // The 3 s lifetime means that only clearing can end the effect within the few frames run here.
    ParticleEffect& e = Effect("Sparkles", true, 0.5f, 3);
    Count(e);
    eng.RunFrames(2);
    e.Stop(true, true);
    EXPECT_FALSE(e.IsAlive());
    eng.RunFrames(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, NoPlayOnAwakeWaitsForPlay) {
    ParticleEffect& e = Effect("Idle", false, 0.5f, 0, false);
    Count(e);
    eng.Advance(1);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_EQ(finished, 0);
}

TEST_F(ParticleTest, ParentFinishesWhenItsChildrenHaveToo) {
    ParticleEffect& root = Effect("Burst", false, 0.2f, 0);
    Effect("Trail", false, 1.0f, 0, true, &root.GetTransform());
    Count(root);
    // At 0.5 s the root's own 0.2 s are over but the child runs until 1.0 s, so only the check
    // that includes children reports life.
    eng.Advance(0.5f);
    EXPECT_FALSE(root.IsAlive(false));
    EXPECT_TRUE(root.IsAlive(true));
    EXPECT_EQ(finished, 0);
    eng.Advance(0.6f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, StopAndLoopingReachChildren) {
    ParticleEffect& root = Effect("Fire", true, 1, 0);
    ParticleEffect& child = Effect("Smoke", true, 1, 0, true, &root.GetTransform());
    ParticleEffect& hidden = Effect("Embers", true, 1, 0, true, &root.GetTransform());
    hidden.GetSceneObject().SetActive(false);

    root.SetLoopingInChildren(false);
    EXPECT_FALSE(child.GetLooping());
    EXPECT_FALSE(hidden.GetLooping());  // inactive ones too

    root.Play();
    // The first argument decides whether the children stop too, the second whether live particles
    // are removed.
    root.Stop(false, true);
    EXPECT_TRUE(child.IsPlaying());
    root.Play();
    root.Stop(true, true);
    EXPECT_FALSE(child.IsAlive());
}

TEST_F(ParticleTest, DeactivatingClearsSilentlyAndReactivatingReplays) {
    ParticleEffect& e = Effect("Pooled", false, 0.5f, 0.5f);
    Count(e);
    eng.RunFrames(2);
    e.GetSceneObject().SetActive(false);
    EXPECT_FALSE(e.IsAlive());
    // Longer than the whole effect would have taken, so a late callback from the cleared play
    // would be counted.
    eng.Advance(2);
    EXPECT_EQ(finished, 0);
    e.GetSceneObject().SetActive(true);
    EXPECT_TRUE(e.IsPlaying());
    eng.Advance(1.1f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
