/*
 * Checks that a Ref stops reaching its object as soon as that object is destroyed, and that events
 * rely on the same rule to drop listeners whose owner is gone. Destroy only marks; teardown comes
 * with the next RunFrame, so several tests look at the state between the two. The event tests
 * share a fixture whose listeners write to one log, which shows both who was called and in what
 * order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

using engine::Engine;
using engine::Ref;
using engine::SceneObject;

namespace {

TEST(Ref, ReadsNullAfterDestroyAndStaysNullWhenSlotsAreReused) {
    Engine eng;
    auto& o = SceneObject::Create("victim");
    Ref<SceneObject> r(&o);
    // The id is copied out now because o must not be read once the frame below has torn it down.
    int id = o.GetInstanceID();
    ASSERT_TRUE(r);
    engine::Destroy(o);
    EXPECT_FALSE(r);
    eng.RunFrame(0.01f);
    // Many new objects reuse freed slots and memory; none may be reached through the old handle.
    for (int i = 0; i < 2000; i++) {
        auto& n = SceneObject::Create("new");
        EXPECT_NE(n.GetInstanceID(), id);
        EXPECT_EQ(r.Get(), nullptr);
        // Every second object is destroyed, and a frame every hundred rounds tears those down, so
        // slots keep coming free for reuse while the other objects stay alive.
        if (i % 2 == 0) engine::Destroy(n);
        if (i % 100 == 0) eng.RunFrame(0.01f);
    }
}

TEST(Ref, InstanceIdsAreUniqueAcrossObjectsAndComponents) {
    Engine eng;
    std::set<int> ids;
    for (int i = 0; i < 50; i++) {
        auto& o = SceneObject::Create("o");
        auto& b = o.AddComponent<engine::Behaviour>();
        // The set's insert reports false for an id seen before. Each round destroys its object
        // before the next one is created, so an id that came back with a reused slot would be
        // caught here.
        EXPECT_TRUE(ids.insert(o.GetInstanceID()).second);
        EXPECT_TRUE(ids.insert(b.GetInstanceID()).second);
        engine::Destroy(o);
        eng.RunFrame(0.01f);
    }
}

TEST(Ref, UpcastAndDowncast) {
    Engine eng;
    auto& o = SceneObject::Create("o");
    auto& b = o.AddComponent<engine::Behaviour>();
    // Going to the base type is an implicit conversion, while the way back needs RefCast. Refs of
    // different static types still compare equal when they hold the same object.
    Ref<engine::Component> c = Ref<engine::Behaviour>(&b);
    EXPECT_EQ(c.Get(), &b);
    EXPECT_EQ(engine::RefCast<engine::Behaviour>(c).Get(), &b);
    EXPECT_TRUE(c == Ref<engine::Behaviour>(&b));
}

struct Listener : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string label;
    engine::Event<int>* ev = nullptr;
    // Runs after the log entry is written, so a test can change the listener list in the middle of
    // a raise.
    std::function<void()> onHit;
    void Hit(int v) {
        log->push_back(label + std::to_string(v));
        if (onHit) onHit();
    }
    void Other(int v) { log->push_back(label + "other" + std::to_string(v)); }
};

// Members are destroyed in reverse order, so the engine goes down first, while the event and the
// log its listeners point to still exist.
struct EventFixture : ::testing::Test {
    std::vector<std::string> log;
    engine::Event<int> ev;
    Engine eng;
    Listener& Make(const std::string& label) {
        auto& l = SceneObject::Create(label).AddComponent<Listener>();
        l.log = &log;
        l.label = label;
        l.ev = &ev;
        return l;
    }
};

TEST_F(EventFixture, DuplicateAddRunsTwiceAndRemoveTakesOneOccurrence) {
    auto& a = Make("a");
    ev.Add(&a, &Listener::Hit);
    ev.Add(&a, &Listener::Hit);
    ev.Add(&a, &Listener::Other);
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a1", "aother1"}));
    log.clear();
    // One of the two Hit entries goes and the other stays, so the next raise logs a2 once,
    // followed by aother2.
    ev.Remove(&a, &Listener::Hit);
    ev.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "aother2"}));
    ev.Remove(&a, &Listener::Hit);
    ev.Remove(&a, &Listener::Hit);  // nothing left to remove: harmless
    ev.Remove(&a, &Listener::Other);
    EXPECT_FALSE(ev.HasListeners());
}

TEST_F(EventFixture, SameMethodOnAnotherOwnerIsADifferentListener) {
    auto& a = Make("a");
    auto& b = Make("b");
    ev.Add(&a, &Listener::Hit);
    ev.Add(&b, &Listener::Hit);
    ev.Remove(&a, &Listener::Hit);
    ev.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b3"}));
}

TEST_F(EventFixture, ListenersChangingTheListDuringARaiseSeeTheSnapshot) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    // a removes itself and b, and adds c: this raise still calls a and b (the snapshot), and
    // c only from the next raise on.
    a.onHit = [&] {
        ev.Remove(&a, &Listener::Hit);
        ev.Remove(&b, &Listener::Hit);
        ev.Add(&c, &Listener::Hit);
    };
    ev.Add(&a, &Listener::Hit);
    ev.Add(&b, &Listener::Hit);
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
    log.clear();
    ev.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c2"}));
}

TEST_F(EventFixture, ListenersOfDestroyedOwnersAreSkipped) {
    auto& a = Make("a");
    auto& b = Make("b");
    ev.Add(&a, &Listener::Hit);
    ev.Add(&b, &Listener::Hit);
    // No frame is run before the raise: the mark alone must be enough to silence a's listener.
    engine::Destroy(a.GetSceneObject());
    ev.Raise(5);
    EXPECT_EQ(log, (std::vector<std::string>{"b5"}));
}

TEST_F(EventFixture, NoListenersRemainOnceEveryOwnerIsDestroyed) {
    auto& a = Make("a");
    auto& b = Make("b");
    ev.Add(&a, &Listener::Hit);
    ev.AddFunction(&b, [](int) {});
    EXPECT_TRUE(ev.HasListeners());
    engine::Destroy(a.GetSceneObject());
    EXPECT_TRUE(ev.HasListeners());
    // Listeners of destroyed owners leave the count at once, so only b's function is still counted
    // although a hasn't been torn down yet.
    EXPECT_EQ(ev.ListenerCount(), 1);
    engine::Destroy(b.GetSceneObject());
    EXPECT_FALSE(ev.HasListeners());  // before teardown, and after it
    eng.RunFrame(0.01f);
    EXPECT_FALSE(ev.HasListeners());
    EXPECT_EQ(ev.ListenerCount(), 0);
    ev.AddFunction(nullptr, [](int) {});  // no owner: lives as long as the event
    EXPECT_TRUE(ev.HasListeners());
}

TEST_F(EventFixture, FunctionListenersAreRemovedByToken) {
    int calls = 0;
    // Lambdas can't be compared with each other, so the returned token is the only handle for
    // taking this one off again.
    int t = ev.AddFunction(nullptr, [&](int) { calls++; });
    ev.Raise(0);
    ev.RemoveFunction(t);
    ev.Raise(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
