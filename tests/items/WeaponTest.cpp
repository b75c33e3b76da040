// The weapon as the player swings it at eggs: the attack's timeline (the hit half way, the end one
// physics step after the other half, the cooldown), the reach that is on only while the weapon is
// held and ready, the projectile that follows its egg, and a weapon made to shoot without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SampleItemRun.h"
#include "characters/human/HumanFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "items/Item_Egg.h"
#include "items/Item_Weapon.h"

namespace {

using engine::SceneObject;
using game::Item_Egg;
using game::Item_Weapon;

// What happened, and when, in seconds after the first attack started.
struct Timeline {
    std::vector<double> attacks;
    std::vector<double> knocks;  // one entry per change of the egg's counter
    std::vector<int> knockSizes;
    std::vector<double> ends;
};

class WeaponTest : public humantest::HumanTest {
public:
    // An egg floating at `at` that takes many knocks before it hatches.
    Item_Egg& MakeEgg(engine::Vector3 at = {1000, 0, 0}) {
        return MakeItem<Item_Egg>({.position = at, .gravityScale = 0}, [](Item_Egg& e) {
            e.data.typeId = 3;
            e.data.prefabId = 1;
            e.requireTapTimes = 100;
        });
    }
    // A weapon floating at `at` with a 40 x 40 reach and the attack animator; `prepare` sets the rest.
    Item_Weapon& MakeWeapon(engine::Vector3 at = {700, 0, 0},
                            const std::function<void(Item_Weapon&)>& prepare = {}) {
        return MakeItem<Item_Weapon>({.position = at, .gravityScale = 0}, [&](Item_Weapon& w) {
            w.data.typeId = 9;
            w.data.prefabId = 1;
            w.targetDetector = MakeDetector(w.GetSceneObject(), "TargetDetector");
            w.anim = &w.axis->AddComponent<engine::Animator>();
            w.anim->SetController("ItemWeapon");
            if (prepare) prepare(w);
        });
    }
    // A projectile template: a picture, kept inactive.
    SceneObject& MakePebble() {
        SceneObject& o = SceneObject::Create("Pebble", &Objects());
        o.SetActive(false);
        o.AddComponent<engine::SpriteRenderer>().SetSprite("fx_pebble");
        return o;
    }
    static bool ReachOn(Item_Weapon& w) { return w.targetDetector->detectorCollider->IsEnabled(); }
    // The player holds the weapon over the egg, as a drag that has started would.
    void HoldOver(Item_Weapon& w, Item_Egg& egg) {
        w.isTouching = true;
        w.isDragging = true;
        w.GetTransform().SetPosition(egg.GetTransform().GetPosition());
        w.RefreshTargetDetector();
    }

    // Runs `seconds` in frames of one fixed step and notes the attacks, knocks and ends; times are
    // counted from `start`.
    Timeline Watch(Item_Weapon& w, Item_Egg& egg, float seconds, double start,
                   const std::function<void(double)>& eachStep = {}) {
        Timeline t;
        bool attacking = w.IsAttacking();
        int taps = egg.RemainingTapTimes();
        const int steps = static_cast<int>(seconds / Step() + 0.5f);
        for (int i = 0; i < steps; i++) {
            StepOnce();
            const double at = Now() - start;
            if (!attacking && w.IsAttacking()) t.attacks.push_back(at);
            if (attacking && !w.IsAttacking()) t.ends.push_back(at);
            if (egg.RemainingTapTimes() != taps) {
                t.knocks.push_back(at);
                t.knockSizes.push_back(taps - egg.RemainingTapTimes());
            }
            attacking = w.IsAttacking();
            taps = egg.RemainingTapTimes();
            if (eachStep) eachStep(at);
        }
        return t;
    }
};

constexpr double kFrame = 0.021;

// With the defaults the hit comes at 0.5 s and knocks the egg `attackDamage` times; the attack is
// over at 1 s plus one physics step, and the weapon is ready at once (no cooldown). The swing plays
// at the animator's speed for one attack a second.
TEST_F(WeaponTest, TheDefaultAttackHitsHalfWayAndEndsOneStepAfterTheOtherHalf) {
    for (int damage : {1, 5}) {
        SCOPED_TRACE(damage);
        Item_Egg& egg = MakeEgg();
        Item_Weapon& w = MakeWeapon({700, 0, 0}, [damage](Item_Weapon& x) { x.attackDamage = damage; });
        StepOnce(2);
        const double start = Now();
        w.Attack(&egg, true);
        EXPECT_TRUE(w.IsAttacking());
        EXPECT_TRUE(w.IsDoingSomething());
        EXPECT_EQ(w.anim->GetCurrentStateName(0), "attack");
        EXPECT_FLOAT_EQ(w.anim->GetFloat("attackSpeed"), 1.0f);
        const Timeline t = Watch(w, egg, 1.5f, start);
        ASSERT_EQ(t.knocks.size(), 1u);
        EXPECT_NEAR(t.knocks[0], 0.5, kFrame);
        EXPECT_EQ(t.knockSizes[0], damage);
        ASSERT_EQ(t.ends.size(), 1u);
        EXPECT_NEAR(t.ends[0], 1.0 + Step(), kFrame);
        EXPECT_FALSE(w.IsAttackCooldown()) << "ready again straight after";
        engine::Destroy(w.GetSceneObject());
        engine::Destroy(egg.GetSceneObject());
        StepOnce();
    }
}

// Held over an egg, the weapon attacks; with a cooldown of 3 s it rests after each attack with its
// reach off, then nudges its reach out in depth and back (one step each way) and, the egg still
// inside, attacks again: at the earliest 3 s after the previous attack ended.
TEST_F(WeaponTest, ACooldownKeepsTheReachOffThenTheNudgedReachFindsTheEggAgain) {
    Item_Egg& egg = MakeEgg();
    Item_Weapon& w = MakeWeapon({700, 0, 0}, [](Item_Weapon& x) { x.attackCooldown = 3; });
    StepOnce(2);
    EXPECT_FALSE(ReachOn(w)) << "off while nobody holds it";
    HoldOver(w, egg);
    EXPECT_TRUE(ReachOn(w));
    const double start = Now();
    engine::Transform& reach = w.targetDetector->GetTransform();
    std::vector<float> depths;
    const Timeline t = Watch(w, egg, 6.0f, start, [&](double at) {
        if (at > 1.1 && at < 3.9) {
            EXPECT_FALSE(ReachOn(w)) << "resting at " << at;
        }
        const float z = reach.GetLocalPosition().z;
        if (depths.empty() || depths.back() != z) depths.push_back(z);
    });
    ASSERT_EQ(t.attacks.size(), 2u);
    ASSERT_GE(t.ends.size(), 1u);
    EXPECT_LT(t.attacks[0], 0.05) << "the egg inside the reach is found at the next step";
    EXPECT_GE(t.attacks[1], t.ends[0] + 3.0 - 1e-6);
    EXPECT_LT(t.attacks[1], t.ends[0] + 3.0 + 0.1);
    EXPECT_EQ(t.knocks.size(), 2u);
    ASSERT_GE(depths.size(), 3u);
    EXPECT_FLOAT_EQ(depths.front(), 0);
    EXPECT_FLOAT_EQ(*std::max_element(depths.begin(), depths.end()), 10);
    EXPECT_FLOAT_EQ(depths.back(), 1) << "the nudge ends at depth 1";
}

// Refusals: a weapon lying on the floor never attacks an egg dropped onto it; an egg a human
// holds is not attacked; a busy weapon and a weapon carrying a stacked item do not attack.
TEST_F(WeaponTest, OnlyAHeldReadyWeaponAttacksAndOnlyAnEggOutInTheWorld) {
    Item_Egg& egg = MakeEgg();
    Item_Weapon& w = MakeWeapon();
    StepOnce(2);
    // Lying still: the egg is dropped onto it.
    egg.GetTransform().SetPosition(w.GetTransform().GetPosition());
    StepOnce(5);
    EXPECT_FALSE(ReachOn(w));
    EXPECT_FALSE(w.IsAttacking());
    EXPECT_EQ(egg.RemainingTapTimes(), 100);

    struct Case {
        const char* what;
        game::ItemState eggState;
        bool stacked;
        bool attacks;
    };
    const Case cases[] = {{"an idle egg", game::ItemState::Idle, false, true},
                          {"an egg kept in a spot", game::ItemState::Keep, false, true},
                          {"an egg in a hand", game::ItemState::Hold, false, false},
                          {"an egg hanging", game::ItemState::Hang, false, false},
                          {"a weapon carrying a stacked item", game::ItemState::Idle, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        egg.currentState = c.eggState;
        w.isStackParent = c.stacked;
        w.Attack(&egg, false);
        EXPECT_EQ(w.IsAttacking(), c.attacks);
        RunFor(1.2f);
        EXPECT_FALSE(w.IsAttacking());
        w.isStackParent = false;
    }
    // Busy: a second attack during the first is ignored.
    egg.currentState = game::ItemState::Idle;
    const int before = egg.RemainingTapTimes();
    w.Attack(&egg, false);
    w.Attack(&egg, false);
    RunFor(1.2f);
    EXPECT_EQ(egg.RemainingTapTimes(), before - 1);
}

// The reach is on exactly while the player holds the weapon, no cooldown runs, it is not busy and
// it is in Normal or Child mode.
TEST_F(WeaponTest, TheReachIsOnOnlyWhileHeldReadyAndFree) {
    Item_Weapon& w = MakeWeapon();
    StepOnce(2);
    using M = game::DraggableMode;
    struct Case {
        const char* what;
        bool touching, cooldown, attacking;
        M mode;
        bool on;
    };
    const Case cases[] = {{"held in Normal mode", true, false, false, M::Normal, true},
                          {"held in Child mode", true, false, false, M::Child, true},
                          {"not held", false, false, false, M::Normal, false},
                          {"held while resting", true, true, false, M::Normal, false},
                          {"held while attacking", true, false, true, M::Normal, false},
                          {"held in Collect mode", true, false, false, M::Collect, false},
                          {"held in Fixed mode", true, false, false, M::Fixed, false},
                          {"held in Lock mode", true, false, false, M::Lock, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.isTouching = c.touching;
        w.isAttackCooldown = c.cooldown;
        w.isAttacking = c.attacking;
        w.draggableMode = c.mode;
        w.RefreshTargetDetector();
        EXPECT_EQ(ReachOn(w), c.on);
    }
}

// A slingshot's pebble starts at the launch point, at depth -150, facing the egg, follows the egg
// as it moves, and knocks it when it arrives; then it goes back to its pool.
TEST_F(WeaponTest, AProjectileFollowsItsEggAndKnocksItOnArrival) {
    SceneObject& pebble = MakePebble();
    Item_Egg& egg = MakeEgg({1000, 0, 0});
    Item_Weapon& w = MakeWeapon({700, 0, 0}, [&](Item_Weapon& x) {
        x.hasProjectile = true;
        x.projectilePrefab = &pebble;
        x.projectileSpeed = 1;
        SceneObject& launch = Child("Launch", x.GetSceneObject());
        launch.GetTransform().SetLocalPosition({10, 20, 0});
        x.projectileLaunchPoint = &launch;
    });
    StepOnce(2);
    engine::Transform& effects = *AreaOf(game::AreaId::FrontManor).EffectParent();
    const double start = Now();
    w.Attack(&egg, true);
    RunFor(0.52f);
    ASSERT_EQ(effects.ChildCount(), 1) << "the pebble flies under the area's effects";
    engine::Transform& flying = *effects.GetChild(0);
    const engine::Ref<SceneObject> pebbleCopy(&flying.GetSceneObject());
    EXPECT_FLOAT_EQ(flying.GetLocalScale().x, -1) << "launched from left of the egg";
    EXPECT_LT(flying.GetPosition().x, 800);
    EXPECT_GT(flying.GetPosition().x, 709);
    egg.GetTransform().SetPosition({1100, 50, 0});
    const Timeline t = Watch(w, egg, 1.2f, start);
    ASSERT_EQ(t.knocks.size(), 1u);
    // The flight starts at the tween update after the hit.
    EXPECT_NEAR(t.knocks[0], 1.5 + Step(), 2 * kFrame) << "the hit lands when the flight ends";
    ASSERT_EQ(t.ends.size(), 1u);
    EXPECT_NEAR(t.ends[0], 1.0 + Step(), kFrame) << "the attack ends on its own time, not the flight's";
    EXPECT_TRUE(!pebbleCopy || !pebbleCopy->ActiveSelf()) << "given back";
}

// An egg that hatches (is removed) while the pebble flies: the pebble stops following it, is
// given back at the end of its flight, and no knock happens; the attack still ends on time.
TEST_F(WeaponTest, AnEggGoneInFlightIsNotKnockedAndThePebbleIsGivenBack) {
    SceneObject& pebble = MakePebble();
    Item_Egg& egg = MakeEgg({1000, 0, 0});
    Item_Weapon& w = MakeWeapon({700, 0, 0}, [&](Item_Weapon& x) {
        x.hasProjectile = true;
        x.projectilePrefab = &pebble;
    });
    StepOnce(2);
    engine::Transform& effects = *AreaOf(game::AreaId::FrontManor).EffectParent();
    int knocks = 0;
    const int taps = egg.RemainingTapTimes();
    w.Attack(&egg, true);
    RunFor(0.7f);
    ASSERT_EQ(effects.ChildCount(), 1);
    engine::Transform& flying = *effects.GetChild(0);
    const engine::Ref<SceneObject> pebbleCopy(&flying.GetSceneObject());
    egg.Remove();
    const engine::Vector3 stopped = flying.GetPosition();
    RunFor(0.34f);
    EXPECT_FLOAT_EQ(flying.GetPosition().x, stopped.x) << "no longer following";
    EXPECT_FALSE(w.IsAttacking()) << "the attack ends on time";
    RunFor(0.6f);
    EXPECT_TRUE(!pebbleCopy || !pebbleCopy->ActiveSelf()) << "given back";
    knocks = taps - egg.RemainingTapTimes();
    EXPECT_EQ(knocks, 0);
}

// A weapon made to shoot but given no projectile: one log line naming it and its ids, nothing is
// spawned, no knock, and each attack still ends on time; the weapon goes on working.
TEST_F(WeaponTest, AWeaponWithoutItsProjectileSaysSoOnceAndItsAttacksStillEnd) {
    Item_Egg& egg = MakeEgg();
    Item_Weapon& w = MakeWeapon({700, 0, 0}, [](Item_Weapon& x) {
        x.hasProjectile = true;
        x.GetSceneObject().SetName("Slingshot");
    });
    StepOnce(2);
    engine::Transform& effects = *AreaOf(game::AreaId::FrontManor).EffectParent();
    for (int attack = 0; attack < 2; attack++) {
        const double start = Now();
        w.Attack(&egg, true);
        const Timeline t = Watch(w, egg, 1.2f, start);
        ASSERT_EQ(t.ends.size(), 1u);
        EXPECT_NEAR(t.ends[0], 1.0 + Step(), kFrame);
        EXPECT_TRUE(t.knocks.empty());
        EXPECT_EQ(effects.ChildCount(), 0);
    }
    EXPECT_EQ(log.Count("Item_Weapon : \"Slingshot\" (item 9/0/0/1) has hasProjectile set and no "
                        "projectilePrefab; it shoots nothing"),
              1)
        << itemtest::Joined(log);
    EXPECT_EQ(log.Count("PoolManager : Spawn without a template"), 0);
}

// Removing the weapon mid-attack cancels the hit and clears the attack.
TEST_F(WeaponTest, RemovingTheWeaponMidAttackCancelsTheHit) {
    Item_Egg& egg = MakeEgg();
    Item_Weapon& w = MakeWeapon();
    StepOnce(2);
    w.attackCooldown = 3;
    w.Attack(&egg, false);
    RunFor(0.2f);
    w.Remove();
    EXPECT_FALSE(w.IsAttacking());
    EXPECT_FALSE(w.IsAttackCooldown());
    RunFor(1.0f);
    EXPECT_EQ(egg.RemainingTapTimes(), 100);
}

}  // namespace
