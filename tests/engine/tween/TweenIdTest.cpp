/*
 * Exercises tween ids: how integer and text ids are matched, and what killing by id does to
 * positions, callbacks and later lookups. Most tests start tweens through the static Tweens calls,
 * run the fixture's engine for some frames, kill by id, and then compare the recorded callback
 * names with an exact list, which checks their order as well. Later tests kill and start tweens
 * from inside callbacks, then strain stale handles, the id index and the pool. The last test does
 * without the fixture, so that no engine exists.
 */
#include "TweenFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tweentest {
namespace {

using engine::TweenId;

using TweenIds = TweenFixture;

TEST_F(TweenIds, IntegerAndStringIdsAreSeparateKeySpaces) {
    Tweens::DelayedCall(0.1f, Record("int")).SetId(123);
    Tweens::DelayedCall(0.1f, Record("string")).SetId("123");
    EXPECT_TRUE(Tweens::IsTweening(123));
    EXPECT_TRUE(Tweens::IsTweening("123"));

    // Kill() returns how many tweens it ended. The integer's callback is dropped with its tween,
    // so only "string" is recorded once both delays have passed.
    EXPECT_EQ(Tweens::Kill(123), 1);
    EXPECT_FALSE(Tweens::IsTweening(123));
    EXPECT_TRUE(Tweens::IsTweening("123"));
    EXPECT_TRUE(Tweens::IsTweening(TweenId::Text(12, "3")));  // the same string, built in place
    EXPECT_EQ(Tweens::Kill(123), 0);

    Seconds(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"string"});
}

TEST_F(TweenIds, InstanceIdWithSuffixMatchesTheWrittenString) {
    const int id = obj.GetInstanceID();
    Tweens::DelayedCall(1, Record("a")).SetId(std::to_string(id) + "_delayed-call");
    // The minus sign is part of the text: for an object id of 42 this is "-42_delayed-call", a
    // different key from the one above, so it survives the kill below. The test relies on the
    // object's id being positive.
    Tweens::DelayedCall(1, Record("b")).SetId(TweenId::Text(-id, "_delayed-call"));
    EXPECT_TRUE(Tweens::IsTweening(TweenId::Text(id, "_delayed-call")));
    EXPECT_FALSE(Tweens::IsTweening(TweenId::Text(id, "_delayed-calls")));
    EXPECT_FALSE(Tweens::IsTweening(id));
    EXPECT_EQ(Tweens::Kill(TweenId::Text(id, "_delayed-call")), 1);
    std::string negative = "-";
    negative += std::to_string(id);
    negative += "_delayed-call";
    EXPECT_TRUE(Tweens::IsTweening(negative));
}

TEST_F(TweenIds, KillStopsWhereItIsAndKillWithCompletionJumpsToTheEnd) {
    engine::SceneObject& other = engine::SceneObject::Create("other");
    Tweens::MoveLocal(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetId(1).OnComplete(Record("plain done"));
    Tweens::MoveLocal(other.GetTransform(), {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetId(2)
        .OnComplete(Record("done"));
    Frames(15);  // half-way

    // After 15 of 30 frames both objects are at x = 5. A plain kill leaves the first there and
    // runs nothing; the kill with completion puts the second at exactly 10 and runs its
    // on-complete before returning.
    EXPECT_EQ(Tweens::Kill(1), 1);
    EXPECT_EQ(Tweens::Kill(2, true), 1);
    EXPECT_NEAR(t.GetLocalPosition().x, 5, 1e-3f);
    EXPECT_EQ(other.GetTransform().GetLocalPosition().x, 10);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});

    // Runs past the full duration, to show that the killed tween neither moves the object again
    // nor completes late.
    Seconds(1);
    EXPECT_NEAR(t.GetLocalPosition().x, 5, 1e-3f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenIds, CompletingATweenStillInItsDelayReadsItsStartFirst) {
    t.SetLocalPosition({1, 2, 3});
    Tweens::MoveLocal(t, {10, 0, 0}, 1).SetRelative().SetDelay(5).SetId(4).OnComplete(Record("done"));
    Frames(2);
    // Two frames are far short of the 5 second delay, so the tween has not begun. A relative end
    // needs a start to add to: (1, 2, 3) + (10, 0, 0) = (11, 2, 3). Without reading the start
    // first, the object would land elsewhere.
    EXPECT_EQ(Tweens::Kill(4, true), 1);
    ExpectNear(t.GetLocalPosition(), {11, 2, 3});
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenIds, ManyTweensShareAnIdAndOneKillEndsThemAll) {
    engine::SceneObject& other = engine::SceneObject::Create("other");
    Tweens::MoveLocalX(t, 10, 1).SetId(7).OnComplete(Record("a"));
    // Starting a second tween under the same id leaves the first one running.
    Tweens::MoveLocalX(other.GetTransform(), 10, 1).SetId(7).OnComplete(Record("b"));
    Tweens::DelayedCall(0.5f, Record("c")).SetId(7);
    Frames(5);
    EXPECT_GT(t.GetLocalPosition().x, 0);
    EXPECT_GT(other.GetTransform().GetLocalPosition().x, 0);

    EXPECT_EQ(Tweens::Kill(7), 3);
    const float x = t.GetLocalPosition().x;
    // Longer than all three durations, so a tween that had survived the kill would have moved its
    // object or recorded a call by now.
    Seconds(1.5f);
    EXPECT_EQ(t.GetLocalPosition().x, x);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Tweens::IsTweening(7));
}

TEST_F(TweenIds, CompletingASharedIdRunsEveryOnCompleteInStartOrder) {
    for (const char* name : {"a", "b", "c"}) Tweens::DelayedCall(3, Record(name)).SetId("_animate-money");
    // No frame has run, so the three calls come from the kill itself, in the order the tweens were
    // started.
    EXPECT_EQ(Tweens::Kill("_animate-money", true), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Tweens::Kill("_animate-money", true), 0);
}

TEST_F(TweenIds, ACallbackMayKillItsOwnIdAndStartANewTweenUnderIt) {
    int updates = 0;
    // Killing its own id from on-update: no more updates and no on-complete.
    Tweens::Value(0.0f, 1.0f, 1, [](float) {})
        .SetId(1)
        .OnUpdate([&] {
            // The kill arrives while this tween's own update is running. The 1.5 seconds run below
            // exceed its 1 second duration, so a count of 3 and no completion record show that it
            // really ended here.
            if (++updates == 3) Tweens::Kill(1);
        })
        .OnComplete(Record("killed one completed"));
    // From on-complete: its own id is already free, and the new tween under it runs.
    Tweens::DelayedCall(0.1f, [this] {
        calls.emplace_back("first");
        // Returns 0 because the finished tween gives up its id before its on-complete runs.
        // Otherwise the callback would find itself here, and a later kill of id 2 could not be
        // told to mean just the new tween.
        EXPECT_EQ(Tweens::Kill(2), 0);
        Tweens::DelayedCall(0.1f, Record("second")).SetId(2);
        EXPECT_TRUE(Tweens::IsTweening(2));
    }).SetId(2);
    Seconds(1.5f);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenIds, CompletingItselfFromItsOwnUpdateRunsOnCompleteOnce) {
    int updates = 0;
    Tweens::MoveLocalX(t, 10, 1)
        .SetId(3)
        .OnUpdate([&] {
            ++updates;
            // Completing applies the final step, which calls this on-update again and so reaches
            // this line a second time. That nested kill must not complete the tween again, or
            // "done" would be recorded twice.
            Tweens::Kill(3, true);
        })
        .OnComplete(Record("done"));
    Frames(5);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_EQ(t.GetLocalPosition().x, 10);
    EXPECT_EQ(updates, 2);  // the first step, then the final one the completion applies
}

TEST_F(TweenIds, ACallbackMayKillOthersThatWereDueInTheSameUpdate) {
    Tweens::DelayedCall(0, [this] {
        calls.emplace_back("a");
        Tweens::Kill("later", true);  // b completes now, inside a's call
        Tweens::Kill("never");
    });
    Tweens::DelayedCall(0, Record("b")).SetId("later");
    Tweens::DelayedCall(0, Record("c")).SetId("never");
    // All three are due in the same update. Once a's callback has run, the update must pass over
    // b, which has already completed, and c, which was killed without completion.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenIds, KillAllWithAndWithoutCompletion) {
    Tweens::DelayedCall(1, Record("a"));
    Tweens::MoveLocalX(t, 4, 1).OnComplete(Record("b"));
    // Completes tweens without an id too, in start order, and moves the object to its end value of
    // 4.
    Tweens::KillAll(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t.GetLocalPosition().x, 4);

    Tweens::DelayedCall(0.1f, Record("c")).SetId(1);
    Tweens::KillAll();
    Seconds(0.5f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(Tweens::IsTweening(1));
    EXPECT_EQ(eng.Tweens().ActiveCount(), 0);
}

TEST_F(TweenIds, ADestroyedTargetEndsItsTweensQuietly) {
    engine::SceneObject& owner = engine::SceneObject::Create("owner");
    Tweens::MoveLocalX(t, 10, 1).SetId(5).OnUpdate(Record("move update")).OnComplete(Record("move done"));
    Tweens::DelayedCall(0.5f, Record("call")).SetTarget(owner).SetId(6);
    Frames(3);
    // Clears the updates recorded during the first three frames, so that the check for no calls
    // covers just the time after the objects are destroyed.
    calls.clear();

    engine::Destroy(obj);
    engine::Destroy(owner);
    EXPECT_EQ(Tweens::Kill(6, true), 1);  // it ends, but a tween whose target is gone runs nothing
    // The move was not killed by hand: it has to end by itself once its target is gone.
    Seconds(1.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Tweens::IsTweening(5));
    EXPECT_FALSE(Tweens::IsTweening(6));
}

TEST_F(TweenIds, AHandleOutlivesItsTweenHarmlessly) {
    Tween handle = Tweens::DelayedCall(0, Record("a")).SetId(9);
    EXPECT_TRUE(handle.IsActive());
    Frames(1);
    EXPECT_FALSE(handle.IsActive());
    // The record is reused by the next tween; the old handle must not reach it.
    Tween next = Tweens::DelayedCall(0, Record("b"));
    // Had these calls reached the new tween, it would have taken id 9 and a 5 second delay and
    // then been killed, and "b" would be missing from the list below.
    handle.SetId(9).SetDelay(5).Kill();
    EXPECT_FALSE(Tweens::IsTweening(9));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenIds, IdsAreKeptAfterTheStringThatNamedThemIsGone) {
    const std::string name = "temporary-id-with-a-name-too-long-for-the-inline-buffer";
    {
        std::string id = name;
        Tweens::DelayedCall(1, Record("a")).SetId(id);
        // The new text has the same length, so it overwrites the characters in place. A tween that
        // had kept a pointer to them, not a copy, would no longer match the name.
        id.assign(id.size(), 'x');
    }
    EXPECT_TRUE(Tweens::IsTweening(name));
}

TEST_F(TweenIds, EveryIdStaysFindableWhileOthersComeAndGo) {
    // Enough ids to grow the index several times; removals in scrambled order shuffle its slots.
    constexpr int kIds = 3000;
    for (int i = 0; i < kIds; i++) {
        Tweens::DelayedCall(10, [] {}).SetId(i);
        Tweens::DelayedCall(10, [] {}).SetId(TweenId::Text(i, "_s"));
    }
    for (int k = 0; k < kIds; k++) {
        // 1237 and 3000 share no factor, so each i comes up exactly once, in scattered order: 0,
        // 1237, 2474, 711 and so on. Of these four, 0 and 711 are multiples of 3 and get killed.
        const int i = (k * 1237) % kIds;
        if (i % 3 == 0) {
            ASSERT_EQ(Tweens::Kill(i), 1) << i;
            ASSERT_EQ(Tweens::Kill(TweenId::Text(i, "_s")), 1) << i;
        }
    }
    for (int i = 0; i < kIds; i++) {
        ASSERT_EQ(Tweens::IsTweening(i), i % 3 != 0) << i;
        ASSERT_EQ(Tweens::IsTweening(TweenId::Text(i, "_s")), i % 3 != 0) << i;
    }
    // A third of the 3000 numbers are gone, and each of the 2000 left has an integer and a text
    // id, so 4000 tweens remain. No frame has run, so none ended on its own.
    EXPECT_EQ(eng.Tweens().ActiveCount(), 2 * (kIds - kIds / 3));
}

TEST_F(TweenIds, PoolsGrowPastTheirCapacityWhileTweensRun) {
    eng.Tweens().SetCapacity(8);
    int started = 0;
    // A callback that starts many tweens makes the pool grow under the running update.
    Tweens::MoveLocalX(t, 10, 0.5f).SetEase(Ease::Linear).SetId("grower").OnUpdate([&] {
        for (int i = 0; i < 100; i++, started++) Tweens::DelayedCall(0.2f, [] {}).SetId(started % 7);
    });
    Seconds(0.6f);
    EXPECT_EQ(t.GetLocalPosition().x, 10);
    // Half a second is 15 frames, and 100 starts in each make 1500, far beyond the capacity of 8.
    EXPECT_GE(started, 1500);
    EXPECT_FALSE(Tweens::IsTweening("grower"));
    // The last calls start at about 0.5 seconds and are due 0.2 later, so by 0.9 the pool must be
    // empty.
    Seconds(0.3f);
    EXPECT_EQ(eng.Tweens().ActiveCount(), 0);
}

TEST(TweensWithoutEngine, StartNothingAndSayWhy) {
    engine::LogCapture log;
    int calls = 0;
    // Even with no engine a handle comes back, and chaining SetId() on it does nothing harmful; it
    // is simply never active.
    Tween t = Tweens::DelayedCall(0, [&] { calls++; }).SetId(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(1));
    EXPECT_EQ(Tweens::Kill(1), 0);
    EXPECT_TRUE(log.Contains("no engine is running"));
}

}  // namespace
}  // namespace tweentest
