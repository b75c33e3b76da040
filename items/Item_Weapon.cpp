/*
 * Carries an attack through a chain of timed calls. An egg entering the reach leads to Attack,
 * which schedules Hit after half of attackSpeed; Hit strikes or launches a projectile and
 * schedules EndAttack, which starts the cooldown whose end turns the reach back on. Two flags hold
 * the chain together, isAttacking up to EndAttack and isAttackCooldown after it, and while either
 * is set no new attack starts. The attack's delayed calls look the weapon and the egg up again,
 * since either may be gone by then.
 */
#include "items/Item_Weapon.h"

#include <algorithm>

#include "app/PoolExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Egg.h"
#include "items/Item_Reveal.h"
#include "world/Area.h"
#include "world/Detector.h"

namespace game {

namespace {

constexpr const char* kCooldownComplete = "OnAttackCooldownComplete";
// A projectile flies at this depth, in front of what it passes.
constexpr float kProjectileZ = -150;
// The reach is pushed to this depth and back when it wakes from a cooldown.
constexpr float kNudgeZ = 10;
constexpr float kRestZ = 1;

// An egg the weapon may still reach: not gone, not being removed (a hatched egg is).
bool EggPresent(const Item_Egg* egg) {
    return egg && !egg->IsRemoving() && egg->GetSceneObject().ActiveInHierarchy();
}

}  // namespace

void Item_Weapon::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "targetDetector", targetDetector);
    engine::Visit(v, "attackEffect", attackEffect);
    engine::VisitAsset(v, "attackShotSound", attackShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "hitShotEffect", hitShotEffect);
    engine::VisitAsset(v, "hitShotSound", hitShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "attackAnimationState", attackAnimationState);
    engine::Visit(v, "attackDamage", attackDamage);
    engine::Visit(v, "attackSpeed", attackSpeed);
    engine::Visit(v, "attackCooldown", attackCooldown);
    engine::Visit(v, "hasProjectile", hasProjectile);
    engine::Visit(v, "projectilePrefab", projectilePrefab);
    engine::Visit(v, "projectileLaunchPoint", projectileLaunchPoint);
    engine::Visit(v, "projectileSpeed", projectileSpeed);
}

// ---- the reach ----

engine::Collider2D* Item_Weapon::TargetCollider() const {
    const Detector* d = targetDetector.Get();
    return d ? d->detectorCollider.Get() : nullptr;
}

void Item_Weapon::SubscribeItemDetectors() {
    if (Detector* d = targetDetector.Get()) d->OnDetectorTriggerEnter.Add(this, &Item_Weapon::OnTargetEnter);
}

void Item_Weapon::UnsubscribeItemDetectors() {
    if (Detector* d = targetDetector.Get())
        d->OnDetectorTriggerEnter.Remove(this, &Item_Weapon::OnTargetEnter);
}

void Item_Weapon::RefreshTargetDetector() {
    engine::Collider2D* c = TargetCollider();
    if (!c) return;
    const DraggableMode mode = GetDraggableMode();
    // IsDoingSomething is part of the test so that a drag or a mode change in the middle of an
    // attack cannot switch the reach back on.
    c->SetEnabled(isTouching && !isAttackCooldown && !IsDoingSomething() &&
                  (mode == DraggableMode::Normal || mode == DraggableMode::Child));
}

void Item_Weapon::ModeChangedHook() {
    RefreshTargetDetector();
}

void Item_Weapon::OnItemDragStart() {
    RefreshTargetDetector();
}

void Item_Weapon::OnItemTouchEnd() {
    RefreshTargetDetector();
}

void Item_Weapon::OnTargetEnter(engine::Collider2D& collider) {
    if (!isTouching || currentState == ItemState::Preview || currentState == ItemState::Collect) return;
    if (Item_Egg* egg = item_reveal::TaggedOn<Item_Egg>(collider, "Item")) Attack(egg, true);
}

void Item_Weapon::NudgeTargetDetector() {
    Detector* d = targetDetector.Get();
    if (!d) return;
    engine::Transform& reach = d->GetTransform();
    const float step = engine::Time::FixedDeltaTime();
    // Both legs carry the detector object's id, not the weapon's. With a fixed step of 0.02 s the
    // reach is at depth 10 after 0.02 s and back at 1 after about 0.04 s, whatever depth it
    // started from.
    const engine::TweenId id(d->GetSceneObject().GetInstanceID());
    engine::Tweens::MoveLocalZ(reach, kNudgeZ, step)
        .SetId(id)
        .OnComplete([r = engine::Ref<Detector>(d), step, id] {
            if (Detector* back = r.Get())
                engine::Tweens::MoveLocalZ(back->GetTransform(), kRestZ, step).SetId(id);
        });
}

// ---- attack ----

bool Item_Weapon::IsDoingSomething() {
    return isAttacking || isRemoving;
}

void Item_Weapon::OnItemRemoveEnd() {
    // Frees a weapon whose attack was cut short by its removal, without starting a cooldown as
    // EndAttack would.
    isAttacking = false;
}

void Item_Weapon::Attack(Item_Egg* egg, bool animate) {
    if (!egg || IsDoingSomething() || isAttackCooldown || isStackParent) return;
    const ItemState s = egg->CurrentState();
    if (s != ItemState::Idle && s != ItemState::Keep && s != ItemState::Float) return;
    // The flag goes up together with the reach going off, so a second egg touched during the same
    // swing is refused by the checks above.
    isAttacking = true;
    if (engine::Collider2D* c = TargetCollider()) c->SetEnabled(false);
    if (animate) {
        if (engine::Animator* a = anim.Get()) {
            // attackSpeed is a duration, so the playback rate is its inverse: 0.5 s gives 2, 2 s
            // gives 0.5. It must be above 0.
            a->SetFloat("attackSpeed", 1 / attackSpeed);
            // From its start on every layer that has it (the animator names a state none has).
            bool played = false;
            for (int layer = 0; layer < a->LayerCount(); layer++)
                if (a->HasState(layer, attackAnimationState)) {
                    a->Play(attackAnimationState, layer, 0);
                    played = true;
                }
            if (!played) a->Play(attackAnimationState, -1, 0);
        }
        PlayEffect(attackEffect.Get(), false);
        PlayShotSound(attackShotSound);
    }
    // The hit is scheduled even when animate is false, and in unscaled time, so a slowed game does
    // not delay it.
    engine::Tweens::DelayedCall(
        attackSpeed * 0.5f,
        [self = engine::Ref<Item_Weapon>(this), target = engine::Ref<Item_Egg>(egg), animate] {
            if (Item_Weapon* w = self.Get()) w->Hit(target, animate);
        })
        .SetId(DelayedCallTweenId())
        .SetIgnoreTimeScale(true);
}

void Item_Weapon::Hit(engine::Ref<Item_Egg> target, bool animate) {
    Item_Egg* egg = target.Get();
    if (hasProjectile) {
        if (EggPresent(egg)) LaunchProjectile(target, animate);
    } else if (EggPresent(egg)) {
        LandHit(*egg, animate);
    }
    // Scheduled even if the egg has gone, or isAttacking would stay set and block the weapon. With
    // attackSpeed 1 and a step of 0.02 s the hit comes at 0.5 s and the end at 1.02 s.
    engine::Tweens::DelayedCall(attackSpeed * 0.5f + engine::Time::FixedDeltaTime(),
                                [self = engine::Ref<Item_Weapon>(this)] {
                                    if (Item_Weapon* w = self.Get()) w->EndAttack();
                                })
        .SetId(DelayedCallTweenId())
        .SetIgnoreTimeScale(true);
}

void Item_Weapon::LaunchProjectile(engine::Ref<Item_Egg> target, bool animate) {
    engine::SceneObject* prefab = projectilePrefab.Get();
    if (!prefab) {
        // A weapon made to shoot without its projectile: the shot is lost, the attack still ends.
        if (!reportedMissingProjectile)
            engine::Log::Warning("Item_Weapon : \"" + GetSceneObject().GetName() + "\" (item " +
                                 item_reveal::KindText(data.ToItemData()) +
                                 ") has hasProjectile set and no projectilePrefab; it shoots nothing");
        reportedMissingProjectile = true;
        return;
    }
    const engine::Transform& launch =
        projectileLaunchPoint ? projectileLaunchPoint->GetTransform() : GetTransform();
    Area* area = GetAreaParent();
    engine::SceneObject* projectile = PoolExtensions::Spawn(prefab, area ? area->EffectParent() : nullptr,
                                                            launch.GetPosition(), launch.GetRotation());
    if (!projectile) return;
    const engine::Vector3 start{launch.GetPosition().x, launch.GetPosition().y, kProjectileZ};
    projectile->GetTransform().SetPosition(start);
    // Relies on Hit having just found the egg present. A shot starting at x 2 towards an egg at x
    // 5 is mirrored with scale -1.
    const bool leftOfEgg = start.x < target->GetTransform().GetPosition().x;
    projectile->GetTransform().SetLocalScale({leftOfEgg ? -1.0f : 1.0f, 1, 1});
    const engine::Ref<engine::SceneObject> flying(projectile);
    engine::Tweens::Value(
        0.0f, 1.0f, projectileSpeed,
        [flying, target, start](float v) {
            engine::SceneObject* p = flying.Get();
            Item_Egg* egg = target.Get();
            if (!p || !EggPresent(egg)) return;
            const float t = std::clamp(v, 0.0f, 1.0f);
            // Aims at where the egg is now, so the shot follows a moving egg. Depth is blended
            // too: half way to an egg at z 0 the projectile is at z -75.
            p->GetTransform().SetPosition(start + (egg->GetTransform().GetPosition() - start) * t);
        })
        .SetId(engine::TweenId(projectile->GetInstanceID()))
        .OnComplete([self = engine::Ref<Item_Weapon>(this), flying, target, animate] {
            // The projectile goes back to the pool first, whether or not the weapon and the egg
            // are still there to complete the hit.
            if (engine::SceneObject* p = flying.Get()) PoolExtensions::Recycle(p);
            Item_Weapon* w = self.Get();
            Item_Egg* egg = target.Get();
            if (w && EggPresent(egg)) w->LandHit(*egg, animate);
        });
}

void Item_Weapon::LandHit(Item_Egg& egg, bool animate) {
    egg.Tap(attackDamage, animate);
    if (!animate) return;
    // Scatters the effect around the egg's position by up to a quarter of its width: 0.5 for a
    // width of 2.
    const engine::Vector2 r = engine::Random::Shared().InsideUnitCircle() * (egg.GetSize().x / 4);
    PlayShotEffect(hitShotEffect.Get(), &egg.GetTransform(),
                   egg.GetTransform().GetPosition() + engine::Vector3{r.x, r.y, 0});
    PlayShotSound(hitShotSound);
}

void Item_Weapon::EndAttack() {
    isAttacking = false;
    StartAttackCooldown(attackCooldown);
}

// ---- cooldown ----

void Item_Weapon::StartAttackCooldown(float seconds) {
    isAttackCooldown = true;
    // A restart replaces the pending end; left in place, the old one would cut the new cooldown
    // short.
    CancelInvoke(kCooldownComplete);
    Invoke(kCooldownComplete, seconds, [this] { OnAttackCooldownComplete(); });
}

void Item_Weapon::EndAttackCooldown() {
    isAttackCooldown = false;
    CancelInvoke(kCooldownComplete);
}

void Item_Weapon::OnAttackCooldownComplete() {
    // The cooldown must end first, because RefreshTargetDetector reads its flag. The nudge comes
    // last, when the collider of a held weapon is on again.
    EndAttackCooldown();
    RefreshTargetDetector();
    NudgeTargetDetector();
}

void Item_Weapon::CancelTimers() {
    Item::CancelTimers();
    // With its timer cancelled the flag could stay set and keep the weapon from attacking, so it
    // is cleared here too.
    EndAttackCooldown();
}

}  // namespace game
