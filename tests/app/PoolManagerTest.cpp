/*
 * Follows copies of a template through the pool: handed out by Spawn, given back by Recycle,
 * reused, or destroyed. Whether CreatePool ran first decides a copy's fate: without a pool it is
 * untracked and destroyed on return, with one it is tracked and waits under the manager for the
 * next Spawn. The tests read this from the pooled and spawned counts, from object identity and
 * from a component that counts its wake-ups. Later tests cover placing and scaling, the component
 * overloads, finding the manager, start-up pools and effects that return themselves.
 */
#include <gtest/gtest.h>

#include "app/PoolExtensions.h"
#include "app/PoolManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using game::PoolManager;

namespace {

// Counts its wake-ups, so a test can tell a reused copy from a fresh one.
struct Counter : engine::Behaviour {
    // Counted per copy from 0, so a fresh copy reads 1 after its first spawn and a reused one
    // reads more.
    int enables = 0;
    void OnEnable() override { enables++; }
};

class PoolManagerTest : public testing::Test {
protected:
    // Declared first, so it exists before any object is made and outlives the log capture, as
    // members are destroyed in reverse order.
    engine::Engine eng;
    engine::LogCapture log;
    SceneObject* templ = nullptr;

    void SetUp() override {
        // Templates live in the asset scene, where nothing wakes.
        templ = &SceneObject::CreateIn(eng.AssetScene(), "Spark");
        templ->AddComponent<Counter>();
    }
};

TEST_F(PoolManagerTest, TemplateWithoutPoolIsServedByUntrackedCopiesThatRecycleDestroys) {
    SceneObject* copy = PoolManager::Spawn(templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templ);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_FALSE(PoolManager::IsSpawned(copy));
    // Taken while the copy is alive: after the recycle the raw pointer may no longer be followed,
    // but the handle can still be asked whether its object is gone.
    Ref<SceneObject> handle(copy);
    PoolManager::Recycle(copy);
    EXPECT_TRUE(handle.IsNull());
    EXPECT_EQ(PoolManager::CountPooled(templ), 0);
}

TEST_F(PoolManagerTest, EmptyPoolHandsOutTrackedCopyThatComesBackForReuse) {
    PoolManager::CreatePool(templ, 0);
    SceneObject* first = PoolManager::Spawn(templ);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(PoolManager::IsSpawned(first));
    EXPECT_EQ(PoolManager::CountSpawned(templ), 1);

    PoolManager::Recycle(first);
    EXPECT_EQ(PoolManager::CountPooled(templ), 1);
    EXPECT_EQ(PoolManager::CountSpawned(templ), 0);
    EXPECT_FALSE(first->ActiveSelf());
    // A waiting copy is parked under the manager, away from whatever parent it was spawned for.
    EXPECT_EQ(first->GetTransform().GetParent(), &PoolManager::Instance().GetTransform());

    SceneObject* again = PoolManager::Spawn(templ);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveInHierarchy());
    // One wake-up for each of the two spawns. A fresh copy would show 1, so this confirms the
    // reuse along with the pointer check.
    EXPECT_EQ(again->GetComponent<Counter>()->enables, 2);
    EXPECT_EQ(PoolManager::CountPooled(templ), 0);
}

// The pool is a queue, not a stack: a went in first, so a comes out first.
TEST_F(PoolManagerTest, CopiesComeBackOutInTheOrderTheyWentIn) {
    PoolManager::CreatePool(templ, 0);
    SceneObject* a = PoolManager::Spawn(templ);
    SceneObject* b = PoolManager::Spawn(templ);
    PoolManager::Recycle(a);
    PoolManager::Recycle(b);
    EXPECT_EQ(PoolManager::GetPooled(templ), (std::vector<SceneObject*>{a, b}));
    EXPECT_EQ(PoolManager::Spawn(templ), a);
    EXPECT_EQ(PoolManager::Spawn(templ), b);
}

TEST_F(PoolManagerTest, CreatePoolOnceOnlyAndLeavesTheTemplateAsItWas) {
    // Both states are tried because the copies must come out inactive either way, while the
    // template keeps the state it had.
    for (bool templateActive : {true, false}) {
        SCOPED_TRACE(templateActive);
        SceneObject& t = SceneObject::CreateIn(eng.AssetScene(), "Leaf");
        t.SetActive(templateActive);
        PoolManager::CreatePool(&t, 3);
        EXPECT_EQ(t.ActiveSelf(), templateActive);
        const auto pooled = PoolManager::GetPooled(&t);
        ASSERT_EQ(pooled.size(), 3u);
        for (SceneObject* copy : pooled) {
            EXPECT_FALSE(copy->ActiveSelf());
            EXPECT_EQ(copy->GetTransform().GetParent(), &PoolManager::Instance().GetTransform());
        }
        // A second call for the same template is ignored: the pool stays at 3 and is neither
        // topped up to 5 nor grown to 8.
        PoolManager::CreatePool(&t, 5);
        EXPECT_EQ(PoolManager::CountPooled(&t), 3);
    }
    // Two templates with 3 copies each.
    EXPECT_EQ(PoolManager::CountAllPooled(), 6);
}

TEST_F(PoolManagerTest, DestroyAllTakesBackAndDestroysEveryCopy) {
    PoolManager::CreatePool(templ, 2);
    Ref<SceneObject> out1(PoolManager::Spawn(templ));
    Ref<SceneObject> out2(PoolManager::Spawn(templ));
    Ref<SceneObject> out3(PoolManager::Spawn(templ));  // the pool was empty: a fresh tracked copy
    // One copy is now waiting and two are still out, so DestroyAll has to deal with both kinds.
    PoolManager::Recycle(out1.Get());
    PoolManager::DestroyAll(templ);
    EXPECT_EQ(PoolManager::CountPooled(templ), 0);
    EXPECT_EQ(PoolManager::CountSpawned(templ), 0);
    EXPECT_TRUE(out1.IsNull());
    EXPECT_TRUE(out2.IsNull());
    EXPECT_TRUE(out3.IsNull());
    // The pool itself stays: what is handed out next is tracked.
    SceneObject* next = PoolManager::Spawn(templ);
    EXPECT_TRUE(PoolManager::IsSpawned(next));
}

TEST_F(PoolManagerTest, CopyDestroyedWhileWaitingIsSkipped) {
    PoolManager::CreatePool(templ, 2);
    // Oldest first, so entry 0 is the copy that the next Spawn would have handed out.
    auto pooled = PoolManager::GetPooled(templ);
    engine::Destroy(*pooled[0]);
    // The dead entry is passed over and the next waiting copy is used, rather than a null or a
    // fresh copy.
    EXPECT_EQ(PoolManager::Spawn(templ), pooled[1]);
}

TEST_F(PoolManagerTest, RecycleAllGivesBackOneTemplateOrEverything) {
    SceneObject& other = SceneObject::CreateIn(eng.AssetScene(), "Other");
    PoolManager::CreatePool(templ, 0);
    PoolManager::CreatePool(&other, 0);
    PoolManager::Spawn(templ);
    PoolManager::Spawn(templ);
    PoolManager::Spawn(&other);
    PoolManager::RecycleAll(templ);
    EXPECT_EQ(PoolManager::CountPooled(templ), 2);
    // Recycling by template must leave the copies of other templates out.
    EXPECT_EQ(PoolManager::CountSpawned(&other), 1);
    PoolManager::RecycleAll();
    // The two copies of the first template, already back, plus the one of the other.
    EXPECT_EQ(PoolManager::CountAllPooled(), 3);
}

TEST_F(PoolManagerTest, SpawnFormsPlaceTheCopy) {
    SceneObject& parent = SceneObject::Create("Parent");
    // Off the origin, so that mixing up local and world positions shows: a local x of 5 under this
    // parent would be 105 in the world.
    parent.GetTransform().SetPosition({100, 0, 0});
    const Vector3 at{5, 6, 7};
    const Quaternion turned = Quaternion::Euler({0, 0, 90});
    // One row for each Spawn overload. The lambdas capture nothing, so they convert to a plain
    // function pointer, and each ignores the arguments its overload does not take. Those must then
    // fall back to the defaults: no parent, the world origin, no rotation.
    struct Case {
        const char* name;
        SceneObject* (*spawn)(SceneObject*, engine::Transform*, Vector3, Quaternion);
        bool hasParent;
        Vector3 position;
        float angle;
    };
    const Case cases[] = {
        {"template",
         [](SceneObject* t, engine::Transform*, Vector3, Quaternion) { return PoolManager::Spawn(t); },
         false,
         {0, 0, 0},
         0},
        {"parent",
         [](SceneObject* t, engine::Transform* p, Vector3, Quaternion) { return PoolManager::Spawn(t, p); },
         true,
         {0, 0, 0},
         0},
        {"position",
         [](SceneObject* t, engine::Transform*, Vector3 x, Quaternion) { return PoolManager::Spawn(t, x); },
         false, at, 0},
        {"parent+position",
         [](SceneObject* t, engine::Transform* p, Vector3 x, Quaternion) {
             return PoolManager::Spawn(t, p, x);
         },
         true, at, 0},
        {"position+rotation",
         [](SceneObject* t, engine::Transform*, Vector3 x, Quaternion r) {
             return PoolManager::Spawn(t, x, r);
         },
         false, at, 90},
        {"all",
         [](SceneObject* t, engine::Transform* p, Vector3 x, Quaternion r) {
             return PoolManager::Spawn(t, p, x, r);
         },
         true, at, 90},
    };
    // The round without a pool has to come first, since once the pool exists every copy is
    // tracked.
    for (bool pooled : {false, true}) {
        // Six copies for six rows, none given back in between, so each row gets a copy that was
        // waiting.
        if (pooled) PoolManager::CreatePool(templ, 6);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pooled ? " pooled" : " fresh"));
            SceneObject* copy = c.spawn(templ, &parent.GetTransform(), at, turned);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->GetTransform().GetParent(), c.hasParent ? &parent.GetTransform() : nullptr);
            const Vector3 p = copy->GetTransform().GetPosition();  // world position, whatever the parent
            EXPECT_NEAR(p.x, c.position.x, 1e-4);
            EXPECT_NEAR(p.y, c.position.y, 1e-4);
            EXPECT_NEAR(p.z, c.position.z, 1e-4);
            EXPECT_NEAR(copy->GetTransform().GetEulerAngles().z, c.angle, 1e-3);
            EXPECT_EQ(PoolManager::IsSpawned(copy), pooled);
        }
    }
}

// Under a scaled parent every copy keeps the template's world scale: a fresh one (no pool, or an
// empty pool) as well as one that waited in the pool.
TEST_F(PoolManagerTest, CopiesKeepTheTemplatesWorldScaleUnderAScaledParent) {
    SceneObject& parent = SceneObject::Create("Shelf");
    // Uneven and partly negative, so each axis needs its own correction: the local scale must
    // become 3 / 2 = 1.5 and 1.5 / -4 = -0.375 for the world scale to stay 3 and 1.5.
    parent.GetTransform().SetLocalScale({2, -4, 1});
    enum class From { NoPool, EmptyPool, Pool };
    for (From from : {From::NoPool, From::EmptyPool, From::Pool}) {
        // A new template for each round, so that the pool of one round cannot serve the next.
        SceneObject* t = &SceneObject::CreateIn(eng.AssetScene(), "Sized");
        t->GetTransform().SetLocalScale({3, 1.5f, 1});
        if (from == From::EmptyPool) PoolManager::CreatePool(t, 0);
        if (from == From::Pool) PoolManager::CreatePool(t, 1);
        SceneObject* copy = PoolManager::Spawn(t, &parent.GetTransform(), {10, 20, 0}, Quaternion{});
        ASSERT_NE(copy, nullptr);
        const Vector3 s = copy->GetTransform().GetLossyScale();
        EXPECT_FLOAT_EQ(s.x, 3) << static_cast<int>(from);
        EXPECT_FLOAT_EQ(s.y, 1.5f) << static_cast<int>(from);
        EXPECT_FLOAT_EQ(s.z, 1) << static_cast<int>(from);
        EXPECT_NEAR(copy->GetTransform().GetPosition().x, 10, 1e-4);
    }
}

TEST_F(PoolManagerTest, ComponentFormsUseTheComponentsObject) {
    Counter* templateCounter = templ->GetComponent<Counter>();
    game::PoolExtensions::Spawn(templateCounter, nullptr, {}, Quaternion{});  // no pool yet: untracked
    PoolManager::CreatePool(templateCounter, 1);
    // Counted through the object although the pool was made through the component: both lead to
    // the same pool.
    EXPECT_EQ(PoolManager::CountPooled(templ), 1);
    Counter* copy = game::PoolExtensions::Spawn(templateCounter, nullptr, {1, 2, 3}, Quaternion{});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templateCounter);
    // Only the tracked copy is listed; the one spawned before the pool existed is not.
    EXPECT_EQ(PoolManager::GetSpawned(templateCounter), std::vector<Counter*>{copy});
    game::PoolExtensions::Recycle(copy);
    EXPECT_EQ(PoolManager::GetPooled(templateCounter), std::vector<Counter*>{copy});
}

TEST_F(PoolManagerTest, InstanceIsFoundInTheSceneOrMadeOnFirstUse) {
    SceneObject& holder = SceneObject::Create("Pools");
    PoolManager& placed = holder.AddComponent<PoolManager>();
    EXPECT_EQ(&PoolManager::Instance(), &placed);
    engine::Destroy(holder);
    // Lets a frame pass after the destruction, before the manager is asked for again.
    eng.RunFrame(0.02f);
    PoolManager& made = PoolManager::Instance();
    // The name tells the manager made on demand from the placed one, whose object was called
    // Pools.
    EXPECT_EQ(made.GetSceneObject().GetName(), "Pool");
    EXPECT_EQ(&PoolManager::Instance(), &made);
}

TEST_F(PoolManagerTest, StartupPoolsAreMadeWhenTheModeSays) {
    struct Case {
        game::StartupPoolMode mode;
        // Copies waiting after each stage: waking the manager, running one frame, and calling
        // CreateStartupPools by hand.
        int afterCreate, afterFirstFrame, afterManualCall;
    };
    for (const Case c :
         {Case{game::StartupPoolMode::OnCreate, 2, 2, 2}, Case{game::StartupPoolMode::OnFirstFrame, 0, 2, 2},
          Case{game::StartupPoolMode::CallManually, 0, 0, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new engine for each mode, so that no manager or pool from the previous case is left to
        // answer.
        engine::Engine local;
        SceneObject& t = SceneObject::CreateIn(local.AssetScene(), "Drop");
        SceneObject& holder = SceneObject::Create("Pools");
        // Kept inactive while the mode and the list are filled in. Otherwise the manager would
        // wake on being added, and OnCreate would find nothing to make.
        holder.SetActive(false);
        PoolManager& pm = holder.AddComponent<PoolManager>();
        pm.startupPoolMode = c.mode;
        pm.startupPools = {{Ref<SceneObject>(&t), 2}};
        holder.SetActive(true);
        EXPECT_EQ(PoolManager::CountPooled(&t), c.afterCreate);
        local.RunFrame(0.02f);
        EXPECT_EQ(PoolManager::CountPooled(&t), c.afterFirstFrame);
        PoolManager::CreateStartupPools();
        // The second call must add nothing: the count stays at 2 instead of reaching 4.
        PoolManager::CreateStartupPools();  // once only
        EXPECT_EQ(PoolManager::CountPooled(&t), c.afterManualCall);
    }
}

TEST_F(PoolManagerTest, OneShotEffectGivesItselfBackWhenItHasPlayedOut) {
    SceneObject& fx = SceneObject::CreateIn(eng.AssetScene(), "Puff");
    auto& effect = fx.AddComponent<engine::ParticleEffect>();
    // A looping effect would never play out, so it would never give itself back.
    effect.SetLooping(false);
    effect.SetDuration(0.5f);
    effect.SetStartLifetime(0.5f);
    PoolManager::CreatePool(&fx, 1);
    SceneObject* copy = PoolManager::Spawn(&fx);
    ASSERT_TRUE(copy->GetComponent<engine::ParticleEffect>()->IsPlaying());
    // Emission ends at 0.5 s, but a particle born late lives up to 0.5 s more, so the copy must
    // still be out here. At 1.5 s, past the 1 s total, it must be back.
    eng.Advance(0.5f);
    EXPECT_TRUE(PoolManager::IsSpawned(copy));
    eng.Advance(1.0f);
    EXPECT_FALSE(PoolManager::IsSpawned(copy));
    EXPECT_EQ(PoolManager::CountPooled(&fx), 1);
    EXPECT_FALSE(copy->ActiveSelf());
}

}  // namespace
