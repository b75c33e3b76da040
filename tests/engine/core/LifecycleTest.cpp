#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "support/Recorder.h"

using engine::Engine;
using engine::SceneObject;
using testsupport::AddRecorder;
using Journal = std::vector<std::string>;

namespace {

TEST(Lifecycle, AddingToActiveObjectRunsAwakeThenOnEnableAtOnceAndStartNextFrame) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("a");
    AddRecorder(o, j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();
    eng.RunFrame(0.01f);  // shorter than a fixed step: no FixedUpdate
    EXPECT_EQ(j, (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
}

// A behaviour that adds a component to its own object in Awake (as bases that add a missing sound
// source do): the new one wakes at once, and the adder's OnEnable still follows its own Awake.
struct AddsInAwake : testsupport::Recorder {
    void Awake() override {
        Note("Awake");
        AddRecorder(GetSceneObject(), *journal, "added");
        Note("AwakeEnd");
    }
};

TEST(Lifecycle, ComponentAddedInAwakeWakesAtOnceAndTheAddersOnEnableWaitsForItsAwake) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    // The journal is bound while the object is inactive, before Awake can run.
    auto& b = SceneObject::Create("b");
    b.SetActive(false);
    auto& late = b.AddComponent<AddsInAwake>();
    late.journal = &j;
    late.label = "b";
    b.SetActive(true);
    EXPECT_EQ(j, (Journal{"b.Awake", "added.Awake", "added.OnEnable", "b.AwakeEnd", "b.OnEnable"}));
}

TEST(Lifecycle, ActivationUnderInactiveParentIsDeferredUntilTheParentActivates) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& parent = SceneObject::Create("p");
    parent.SetActive(false);
    auto& child = SceneObject::Create("c", &parent.GetTransform());
    AddRecorder(child, j, "c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_TRUE(j.empty());
    AddRecorder(parent, j, "p");
    EXPECT_TRUE(j.empty());

    parent.SetActive(true);
    // Parent before children, Awake then OnEnable per component.
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    j.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisablesTheMovedSubtree) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& parked = SceneObject::Create("parked");
    parked.SetActive(false);
    auto& o = SceneObject::Create("o");
    auto& kid = SceneObject::Create("kid", &o.GetTransform());
    AddRecorder(o, j, "o");
    AddRecorder(kid, j, "kid");
    j.clear();

    o.GetTransform().SetParent(&parked.GetTransform());
    EXPECT_EQ(j, (Journal{"o.OnDisable", "kid.OnDisable"}));
    EXPECT_FALSE(kid.ActiveInHierarchy());
    j.clear();
    o.GetTransform().SetParent(nullptr);
    EXPECT_EQ(j, (Journal{"o.OnEnable", "kid.OnEnable"}));
}

TEST(Lifecycle, DestroyMarksAtOnceAndTearsDownAtEndOfFrameChildrenFirst) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("o");
    auto& kid = SceneObject::Create("kid", &o.GetTransform());
    AddRecorder(o, j, "o");
    AddRecorder(kid, j, "kid");
    engine::Ref<SceneObject> ro(&o), rk(&kid);
    eng.RunFrame(0.01f);
    j.clear();

    engine::Destroy(o);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rk);
    EXPECT_TRUE(j.empty());  // nothing runs until the end of the frame
    eng.RunFrame(0.01f);
    EXPECT_EQ(j, (Journal{"o.OnDisable", "kid.OnDisable", "kid.OnDestroy", "o.OnDestroy"}));
    EXPECT_EQ(eng.ActiveScene().Roots().size(), 0u);
}

TEST(Lifecycle, DestroyedObjectsGetNoMoreUpdates) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("o");
    AddRecorder(o, j, "o");
    eng.RunFrame(0.01f);
    j.clear();
    engine::Destroy(o);
    eng.RunFrame(0.01f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "o.Update"), 0);
}

TEST(Lifecycle, StartRunsOnlyOnceAndWaitsForEnabling) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("o");
    auto& r = AddRecorder(o, j, "o");
    r.SetEnabled(false);
    eng.RunFrame(0.01f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "o.Start"), 0);
    r.SetEnabled(true);
    eng.RunFrame(0.01f);
    r.SetEnabled(false);
    r.SetEnabled(true);
    eng.RunFrame(0.01f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "o.Start"), 1);
}

TEST(Lifecycle, AwakeRunsForDisabledBehaviourButOnEnableDoesNot) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("o");
    o.SetActive(false);
    auto& r = AddRecorder(o, j, "o");
    r.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(j, (Journal{"o.Awake"}));
}

TEST(Lifecycle, ExecutionOrderDecidesWakeOrderInABatchAndUpdateOrder) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& root = SceneObject::Create("root");
    root.SetActive(false);
    auto& a = SceneObject::Create("a", &root.GetTransform());
    auto& b = SceneObject::Create("b", &root.GetTransform());
    AddRecorder(a, j, "listener", 0);
    AddRecorder(b, j, "manager", -100);
    root.SetActive(true);
    EXPECT_EQ(j, (Journal{"manager.Awake", "manager.OnEnable", "listener.Awake", "listener.OnEnable"}));
    j.clear();
    eng.RunFrame(0.01f);
    eng.RunFrame(0.01f);
    std::vector<std::string> updates;
    for (auto& s : j)
        if (s.ends_with(".Update")) updates.push_back(s);
    EXPECT_EQ(updates, (Journal{"manager.Update", "listener.Update", "manager.Update", "listener.Update"}));
}

TEST(Lifecycle, ApplicationNoticesReachActiveBehaviours) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("o");
    AddRecorder(o, j, "o");
    auto& off = SceneObject::Create("off");
    AddRecorder(off, j, "off");
    off.SetActive(false);
    j.clear();
    eng.SendApplicationPause(true);
    eng.SendApplicationPause(false);
    eng.SendApplicationQuit();
    EXPECT_EQ(j, (Journal{"o.Pause", "o.Resume", "o.Quit"}));
}

TEST(Lifecycle, FixedStepsAreCappedPerFrame) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("o");
    AddRecorder(o, j, "o");
    eng.RunFrame(0.0f);  // Start
    j.clear();
    eng.GetTimeState().maximumDeltaTime = 10.0f;
    eng.RunFrame(1.0f);  // 50 steps due, at most 5 run
    EXPECT_EQ(std::count(j.begin(), j.end(), "o.FixedUpdate"), 5);
    j.clear();
    eng.RunFrame(0.04f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "o.FixedUpdate"), 2);
}

TEST(Lifecycle, DestroyingAComponentAloneRemovesIt) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    auto& o = SceneObject::Create("o");
    auto& r = AddRecorder(o, j, "o");
    j.clear();
    engine::Destroy(r);
    EXPECT_EQ(o.GetComponent<testsupport::Recorder>(), nullptr);
    eng.RunFrame(0.01f);
    EXPECT_EQ(j, (Journal{"o.OnDisable", "o.OnDestroy"}));
    EXPECT_TRUE(o.Components().empty());
}

TEST(Lifecycle, EngineShutdownRunsDisableAndDestroy) {
    Journal j;
    {
        Engine eng;
        auto& o = SceneObject::Create("o");
        AddRecorder(o, j, "o");
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"o.OnDisable", "o.OnDestroy"}));
}

TEST(Lifecycle, LifecycleBatchDefersWakingUntilItEnds) {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    Engine eng;
    {
        engine::LifecycleBatch batch;
        auto& o = SceneObject::Create("o");
        AddRecorder(o, j, "o");
        EXPECT_TRUE(j.empty());
        batch.Wake(o);
    }
    EXPECT_EQ(j, (Journal{"o.Awake", "o.OnEnable"}));
}

}  // namespace
