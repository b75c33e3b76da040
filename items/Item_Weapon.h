#pragma once

#include <string>

#include "items/Item.h"

namespace engine {
class Collider2D;
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class Detector;
class Item_Egg;

// An item the player swings at eggs. While the player holds it, its target detector (the reach)
// watches for an egg; touching one starts an attack whose hit, half way through, knocks the egg
// `attackDamage` times, directly or through a projectile that flies to it. After each attack the
// weapon rests for its cooldown, then nudges its reach so that an egg still inside is found
// again. It reacts to nothing else.
class Item_Weapon : public Item {
public:
    // ---- set on the template (the attack animator is the base's `anim`) ----
    engine::Ref<Detector> targetDetector;
    engine::Ref<engine::ParticleEffect> attackEffect;
    engine::AssetName attackShotSound;
    engine::Ref<engine::ParticleEffect> hitShotEffect;
    engine::AssetName hitShotSound;
    std::string attackAnimationState = "attack";
    int attackDamage = 1;
    // The length of one attack in seconds; the hit comes after half of it.
    float attackSpeed = 1;
    float attackCooldown = 0;
    bool hasProjectile = false;
    engine::Ref<engine::SceneObject> projectilePrefab;
    engine::Ref<engine::SceneObject> projectileLaunchPoint;
    // The projectile's flight time in seconds.
    float projectileSpeed = 1;

    // ---- run time ----
    bool isAttacking = false;
    bool isAttackCooldown = false;

    bool IsAttacking() const { return isAttacking; }
    bool IsAttackCooldown() const { return isAttackCooldown; }

    virtual void Attack(Item_Egg* egg, bool animate);
    virtual void StartAttackCooldown(float seconds);
    virtual void EndAttackCooldown();
    virtual void OnAttackCooldownComplete();
    // The reach is on exactly while the player holds the weapon, ready, in Normal or Child mode.
    virtual void RefreshTargetDetector();
    void OnTargetEnter(engine::Collider2D& collider);

    void SubscribeItemDetectors() override;
    void UnsubscribeItemDetectors() override;
    void ModeChangedHook() override;
    void OnItemDragStart() override;
    void OnItemTouchEnd() override;
    bool IsDoingSomething() override;
    void OnItemRemoveEnd() override;
    void CancelTimers() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Weapon"; }

private:
    // The hit half way through an attack, and the end of the attack after the other half.
    void Hit(engine::Ref<Item_Egg> target, bool animate);
    void LandHit(Item_Egg& egg, bool animate);
    void LaunchProjectile(engine::Ref<Item_Egg> target, bool animate);
    void EndAttack();
    // Moves the reach out and back in depth, one physics step each way.
    void NudgeTargetDetector();
    engine::Collider2D* TargetCollider() const;

    // A weapon that shoots without a projectile says so once.
    bool reportedMissingProjectile = false;
};

}  // namespace game
