/*
 * Hooks let a test move, create or destroy objects from inside OnDisable and OnDestroy, the
 * moments when the engine is walking the same hierarchy. A typical test runs one frame so that
 * everything is awake, clears the journal, triggers the teardown and compares what was written.
 * Destroy marks an object and its children at once, but their OnDestroy calls wait for the end of
 * the frame. Object counts and roots are checked too, since the journal alone can't show something
 * left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "support/Recorder.h"

// Lifecycle callbacks that change the hierarchy while objects are being torn down. Under the
// sanitizers, any freed object left reachable from a parent, a child list, the roots or the
// update list fails these tests; the journals check that every freed object got its calls once.

using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using Journal = std::vector<std::string>;

namespace {

// A recorder whose OnDisable and OnDestroy also run a test's code.
struct Hooks : testsupport::Recorder {
    // Either may be empty, which is tested before the call. The hook runs after the journal entry,
    // so whatever it causes is written after the call that caused it.
    std::function<void()> onDisable, onDestroy;
    void OnDisable() override {
        Recorder::OnDisable();
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (onDestroy) onDestroy();
    }
};

// Journal and label are set in the constructor because adding to an active object runs Awake
// inside AddComponent. Binding them on the returned reference would be too late for that first
// entry.
Hooks& AddHooks(SceneObject& o, Journal& j, std::string label) {
    struct Bound : Hooks {
        Bound(Journal* jj, std::string l) {
            journal = jj;
            label = std::move(l);
        }
    };
    return o.AddComponent<Bound>(&j, std::move(label));
}

// The journal without the per-frame calls.
Journal Calls(const Journal& j) {
    Journal out;
    // The suffix without a dot catches FixedUpdate and LateUpdate as well as Update.
    for (const std::string& s : j)
        if (!s.ends_with("Update") && !s.ends_with(".Start")) out.push_back(s);
    return out;
}

int Count(const Journal& j, const std::string& line) { return static_cast<int>(std::count(j.begin(), j.end(), line)); }

enum class When { ParentOnDisable, ParentOnDestroy };
enum class Where { UnderAnotherDyingObject, ToTheRoot, UnderALiveObject };

struct MoveCase {
    const char* name;
    When when;
    Where where;
};

class ChildMovedDuringTeardown : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChildMovedDuringTeardown, IsTornDownOnceAndLeavesNothingFreedReachable) {
    const MoveCase& mc = GetParam();
    Journal j;
    Engine eng;
    auto& live = SceneObject::Create("live");
    auto& other = SceneObject::Create("other");
    AddHooks(other, j, "other");
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent.GetTransform());
    auto& grandchild = SceneObject::Create("grandchild", &child.GetTransform());
    Hooks& p = AddHooks(parent, j, "parent");
    AddHooks(child, j, "child");
    AddHooks(grandchild, j, "grandchild");
    Ref<SceneObject> rc(&child);
    eng.RunFrame(0.01f);
    j.clear();

    // Runs inside one of parent's callbacks, when child is already marked as destroyed. With no
    // target chosen, the null parent moves it to the root.
    std::function<void()> move = [&] {
        Transform* to = nullptr;
        if (mc.where == Where::UnderAnotherDyingObject) to = &other.GetTransform();
        if (mc.where == Where::UnderALiveObject) to = &live.GetTransform();
        child.GetTransform().SetParent(to);
    };
    (mc.when == When::ParentOnDisable ? p.onDisable : p.onDestroy) = move;
    // Both calls only mark; the move itself happens during the frame that follows.
    engine::Destroy(parent);
    engine::Destroy(other);
    eng.RunFrame(0.01f);

    // Exactly one of each call: zero would mean the moved subtree was missed, and two that it was
    // reached both through its old parent and through its new place.
    for (const char* who : {"parent", "child", "grandchild", "other"}) {
        EXPECT_EQ(Count(j, std::string(who) + ".OnDisable"), 1) << who;
        EXPECT_EQ(Count(j, std::string(who) + ".OnDestroy"), 1) << who;
    }
    EXPECT_FALSE(rc);
    EXPECT_EQ(live.GetTransform().ChildCount(), 0);
    // Only live survives, wherever child was moved, because child was marked together with its
    // parent.
    EXPECT_EQ(eng.ActiveScene().Roots(), std::vector<SceneObject*>{&live});
    EXPECT_EQ(eng.ActiveScene().ObjectCount(), 1u);
    eng.RunFrames(2);  // nothing freed is still on the update list
}

INSTANTIATE_TEST_SUITE_P(
    Teardown, ChildMovedDuringTeardown,
    ::testing::Values(MoveCase{"OnDisableUnderDying", When::ParentOnDisable, Where::UnderAnotherDyingObject},
                      MoveCase{"OnDisableToRoot", When::ParentOnDisable, Where::ToTheRoot},
                      MoveCase{"OnDisableUnderLive", When::ParentOnDisable, Where::UnderALiveObject},
                      MoveCase{"OnDestroyUnderDying", When::ParentOnDestroy, Where::UnderAnotherDyingObject},
                      MoveCase{"OnDestroyToRoot", When::ParentOnDestroy, Where::ToTheRoot},
                      MoveCase{"OnDestroyUnderLive", When::ParentOnDestroy, Where::UnderALiveObject}),
    [](const auto& param) { return std::string(param.param.name); });

// A child moved out of its dying parent before the end of the frame stays destroyed (every Ref
// already reads null) and is torn down there with its calls, wherever it went.
class ChildMovedOutBeforeTeardown : public ::testing::TestWithParam<bool> {};

TEST_P(ChildMovedOutBeforeTeardown, IsStillTornDownAtTheEndOfTheFrame) {
    const bool underLive = GetParam();
    Journal j;
    Engine eng;
    auto& live = SceneObject::Create("live");
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent.GetTransform());
    AddHooks(parent, j, "parent");
    AddHooks(child, j, "child");
    eng.RunFrame(0.01f);
    j.clear();

    engine::Destroy(parent);
    // The move comes after the mark but before any teardown, so parent no longer leads to child
    // when the frame ends.
    child.GetTransform().SetParent(underLive ? &live.GetTransform() : nullptr);
    EXPECT_TRUE(child.IsDestroyed());
    eng.RunFrame(0.01f);

    // Only the order of child's own calls is fixed here. How they fall between parent's calls is
    // left open.
    Journal childCalls;
    std::copy_if(j.begin(), j.end(), std::back_inserter(childCalls),
                 [](const std::string& s) { return s.starts_with("child."); });
    EXPECT_EQ(Calls(childCalls), (Journal{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(Count(j, "parent.OnDestroy"), 1);
    EXPECT_EQ(live.GetTransform().ChildCount(), 0);
    EXPECT_EQ(eng.ActiveScene().ObjectCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Teardown, ChildMovedOutBeforeTeardown, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "UnderALiveObject" : "ToTheRoot"; });

TEST(Teardown, WhatAnOnDestroyCreatesOrMovesUnderTheDyingObjectDiesWithIt) {
    Journal j;
    Engine eng;
    auto& live = SceneObject::Create("live");
    AddHooks(live, j, "live");
    auto& parent = SceneObject::Create("parent");
    Hooks& p = AddHooks(parent, j, "parent");
    eng.RunFrame(0.01f);
    j.clear();
    // By now parent has had its OnDisable, so made arrives under an inactive object while live
    // arrives awake and enabled.
    p.onDestroy = [&] {
        auto& made = SceneObject::Create("made", &parent.GetTransform());
        AddHooks(made, j, "made");  // under an inactive parent: it never wakes
        live.GetTransform().SetParent(&parent.GetTransform());
    };
    engine::Destroy(parent);
    eng.RunFrame(0.01f);

    // made leaves no entry at all: it never woke, so it gets neither OnDisable nor OnDestroy. live
    // was never passed to Destroy, yet gets both calls after parent's OnDestroy, because it now
    // hangs under parent.
    EXPECT_EQ(Calls(j), (Journal{"parent.OnDisable", "parent.OnDestroy", "live.OnDisable", "live.OnDestroy"}));
    EXPECT_TRUE(eng.ActiveScene().Roots().empty());
    EXPECT_EQ(eng.ActiveScene().ObjectCount(), 0u);
    eng.RunFrames(2);
}

TEST(Teardown, ObjectsThatTheOldScenesTeardownSpawnsAreTornDownWithIt) {
    Journal j;
    Engine eng;
    eng.SwitchScene("first", [&](engine::Scene&) {
        auto& o = SceneObject::Create("old");
        Hooks& h = AddHooks(o, j, "old");
        // This runs long after the builder has returned, so it may use j, which belongs to the
        // test, but must not use the builder's o or h.
        h.onDestroy = [&] { AddHooks(SceneObject::Create("spawned"), j, "spawned"); };
    });
    eng.RunFrame(0.01f);
    j.clear();
    eng.SwitchScene("second", [&](engine::Scene&) { AddHooks(SceneObject::Create("new"), j, "new"); });
    eng.RunFrame(0.01f);

    // spawned wakes at once inside old's OnDestroy, then goes through its own teardown, all before
    // new wakes. An object left over from the old scene would otherwise turn up among the new
    // scene's roots.
    EXPECT_EQ(Calls(j), (Journal{"old.OnDisable", "old.OnDestroy", "spawned.Awake", "spawned.OnEnable",
                          "spawned.OnDisable", "spawned.OnDestroy", "new.Awake", "new.OnEnable"}));
    ASSERT_EQ(eng.ActiveScene().Roots().size(), 1u);
    EXPECT_EQ(eng.ActiveScene().Roots()[0]->GetName(), "new");
    j.clear();
    eng.RunFrames(2);
    EXPECT_EQ(Count(j, "spawned.Update"), 0);
}

TEST(Teardown, ASceneWhoseTeardownNeverStopsSpawningKeepsTheLastSpawnWhole) {
    Journal j;
    Engine eng;
    engine::LogCapture logs;
    // Each spawner creates its successor when it is destroyed, so tearing down the scene can never
    // empty it. The engine has to give up at some point, log that, and carry the last spawner over
    // alive.
    std::function<void()> spawn = [&] {
        Hooks& h = AddHooks(SceneObject::Create("spawner"), j, "spawner");
        h.onDestroy = [&] { spawn(); };
    };
    eng.SwitchScene("first", [&](engine::Scene&) { spawn(); });
    eng.RunFrame(0.01f);
    // The second scene builds nothing, so the one root found below must be the spawner carried
    // over.
    eng.SwitchScene("second", {});
    eng.RunFrame(0.01f);

    ASSERT_EQ(eng.ActiveScene().Roots().size(), 1u);
    SceneObject* kept = eng.ActiveScene().Roots()[0];
    EXPECT_EQ(kept->GetScene(), &eng.ActiveScene());
    EXPECT_TRUE(kept->ActiveInHierarchy());
    EXPECT_TRUE(logs.Contains("keep creating objects"));
    eng.RunFrames(2);
    // With the hook still set, the Destroy below would create yet another spawner. That one would
    // be torn down at engine shutdown, after spawn, declared later than the engine, is already
    // gone.
    kept->GetComponent<Hooks>()->onDestroy = nullptr;
    engine::Destroy(*kept);
    eng.RunFrame(0.01f);
    // The journal was never cleared, so this covers all spawners, including the kept one: each
    // that was enabled was also destroyed.
    EXPECT_EQ(Count(j, "spawner.OnEnable"), Count(j, "spawner.OnDestroy"));
}

TEST(Teardown, AChildDestroyedByItsParentsOnDisableGetsItsOwnOnDisableThen) {
    Journal j;
    Engine eng;
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent.GetTransform());
    Hooks& p = AddHooks(parent, j, "parent");
    AddHooks(child, j, "child");
    eng.RunFrame(0.01f);
    j.clear();
    // child is destroyed while SetActive is still on its way down from parent to child.
    p.onDisable = [&] { engine::Destroy(child); };

    parent.SetActive(false);
    // child's OnDisable belongs to this SetActive call and isn't put off to the teardown. The
    // frame below must then add only OnDestroy, without a second OnDisable.
    EXPECT_EQ(j, (Journal{"parent.OnDisable", "child.OnDisable"}));
    j.clear();
    eng.RunFrame(0.01f);
    EXPECT_EQ(j, (Journal{"child.OnDestroy"}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
}

// A component type that no content registers, copied by its factory.
struct Unlisted : engine::Behaviour {
    int value = 0;
};

TEST(Teardown, ACopyOfACopyKeepsEveryComponentWithFreshIds) {
    Engine eng;
    auto& original = SceneObject::Create("original");
    original.AddComponent<Unlisted>();
    SceneObject* copy = engine::Instantiate(&original);
    ASSERT_NE(copy, nullptr);
    // Copying the copy, not the original again, shows that a copy carries all that is needed to be
    // copied in turn.
    SceneObject* copyOfCopy = engine::Instantiate(copy);
    ASSERT_NE(copyOfCopy, nullptr);
    SceneObject* third = engine::Instantiate(copyOfCopy);
    ASSERT_NE(third, nullptr);
    std::vector<int> ids;
    for (SceneObject* o : {&original, copy, copyOfCopy, third}) {
        ASSERT_NE(o->GetComponent<Unlisted>(), nullptr) << o->GetName();
        ids.push_back(o->GetInstanceID());
        ids.push_back(o->GetComponent<Unlisted>()->GetInstanceID());
    }
    // Four objects with one component each give eight ids. Sorting puts equal ones side by side,
    // where adjacent_find would see them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

}  // namespace
