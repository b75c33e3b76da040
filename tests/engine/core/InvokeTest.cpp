/*
 * Checks the delayed calls a Behaviour can schedule by name. Callbacks note their names in
 * `fired`, and time moves only when a test runs frames or advances the engine. Each test gets a
 * new fixture, and so its own engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using engine::Engine;
using engine::SceneObject;

namespace {

// Member order matters. `b` is created in the running engine, so `eng` comes before it, and
// `fired` comes first so that it outlives the engine holding callbacks that write to it.
struct InvokeFixture : ::testing::Test {
    std::vector<std::string> fired;
    Engine eng;
    engine::Behaviour& b = SceneObject::Create("b").AddComponent<engine::Behaviour>();
};

TEST_F(InvokeFixture, FiresAfterTheDelayEvenWhileInactiveOrDisabled) {
    b.Invoke("A", 0.1f, [&] { fired.push_back("A"); });
    b.GetSceneObject().SetActive(false);
    b.SetEnabled(false);
    EXPECT_TRUE(b.IsInvoking("A"));
    eng.RunFrames(2);  // 0.067 s
    EXPECT_TRUE(fired.empty());
    eng.RunFrames(2);  // 0.133 s
    EXPECT_EQ(fired, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(b.IsInvoking("A"));
}

TEST_F(InvokeFixture, CancelByNameAndAll) {
    b.Invoke("A", 0.05f, [&] { fired.push_back("A"); });
    b.Invoke("B", 0.05f, [&] { fired.push_back("B"); });
    b.Invoke("C", 0.05f, [&] { fired.push_back("C"); });
    b.CancelInvoke("A");
    EXPECT_FALSE(b.IsInvoking("A"));
    EXPECT_TRUE(b.IsInvoking());
    eng.RunFrames(3);
    // Calls due at the same time fire in the order they were made.
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "C"}));
    b.Invoke("D", 0.05f, [&] { fired.push_back("D"); });
    b.CancelInvoke();
    eng.RunFrames(3);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(InvokeFixture, RepeatingFiresEachPeriodUntilCancelled) {
    b.InvokeRepeating("R", 0.1f, 0.2f, [&] { fired.push_back("R"); });
    // Ends between two calls: the next would be due at 0.7.
    eng.Advance(0.55f);  // 0.1, 0.3, 0.5
    EXPECT_EQ(fired.size(), 3u);
    b.CancelInvoke("R");
    eng.Advance(1.0f);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(InvokeFixture, DestructionCancels) {
    b.Invoke("A", 0.05f, [&] { fired.push_back("A"); });
    // `b` is not touched after this.
    engine::Destroy(b.GetSceneObject());
    eng.RunFrames(3);
    EXPECT_TRUE(fired.empty());
}

TEST_F(InvokeFixture, NegativeDelayIsZeroWithALogLine) {
    engine::LogCapture log;
    b.Invoke("N", -3.0f, [&] { fired.push_back("N"); });
    EXPECT_EQ(log.Count("negative delay"), 1);
    // Even a frame of zero length fires a call that is due.
    eng.RunFrame(0.0f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(InvokeFixture, DueCallsFireInDueOrder) {
    b.Invoke("late", 0.06f, [&] { fired.push_back("late"); });
    b.Invoke("early", 0.02f, [&] { fired.push_back("early"); });
    // One frame passes both due times, so 0.02 goes before 0.06 although it was scheduled second.
    eng.RunFrame(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
}

}  // namespace
