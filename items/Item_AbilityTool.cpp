/*
 * Tools that work through an ability point: its collider is enabled while the tool is in the
 * player's use, and the point's OnAbilityWork event reports a hit back to the tool. Each kind
 * checks the reported ability and hands its own animation state, effect, sound and cooldown to
 * AnswerAbilityWork, which plays them. A positive cooldown switches the collider off and schedules
 * a refresh, which decides anew whether it should be on.
 */
#include "items/Item_AbilityTool.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "items/PlayerUse.h"

namespace game {

// ---- the point ----

engine::Collider2D* Item_PointTool::AbilityCollider() const {
    AbilityPoint* point = abilityPoint.Get();
    return point ? point->abilityCollider.Get() : nullptr;
}

std::string Item_PointTool::MissingPartProblem() const {
    // An empty string means no problem; a missing point and a missing collider give the same
    // message.
    if (AbilityCollider()) return {};
    return "sets no abilityPoint with an abilityCollider; it works on nothing";
}

void Item_PointTool::OnItemInit() {
    if (const std::string problem = MissingPartProblem(); !problem.empty())
        engine::Log::Warning(std::string(TypeName()) + " : \"" + GetSceneObject().GetName() + "\" " +
                             problem);
}

void Item_PointTool::RefreshAbilityPoint() {
    // The state is worked out afresh from the current use on each call, so the drag, touch and
    // mode hooks need not know what it was before.
    if (engine::Collider2D* c = AbilityCollider()) c->SetEnabled(IsInPlayerUse(*this));
}

void Item_PointTool::OnAbilityCooldownComplete() {
    // Refreshes instead of simply enabling, since the player may have let go of the tool during
    // the cooldown.
    RefreshAbilityPoint();
}

void Item_PointTool::SubscribeItemDetectors() {
    if (AbilityPoint* point = abilityPoint.Get())
        point->OnAbilityWork.Add(this, &Item_PointTool::OnAbilityWork);
}

void Item_PointTool::UnsubscribeItemDetectors() {
    if (AbilityPoint* point = abilityPoint.Get())
        point->OnAbilityWork.Remove(this, &Item_PointTool::OnAbilityWork);
}

void Item_PointTool::ModeChangedHook() {
    RefreshAbilityPoint();
}

void Item_PointTool::OnItemDragStart() {
    RefreshAbilityPoint();
}

void Item_PointTool::OnItemTouchEnd() {
    RefreshAbilityPoint();
}

void Item_PointTool::AnswerAbilityWork(const std::string& state, engine::ParticleEffect* effect,
                                       const engine::AssetName& sound, float cooldown) {
    if (engine::Animator* a = anim.Get()) a->Play(state);
    PlayEffect(effect, false);
    PlayShotSound(sound);
    // With zero or less the collider is left as it is and no call is scheduled.
    if (cooldown <= 0) return;
    if (engine::Collider2D* c = AbilityCollider()) c->SetEnabled(false);
    // The callback holds a Ref and tests it, because the tool may be gone when the delay ends. The
    // delay ignores the time scale, so slowed or stopped game time does not lengthen it.
    engine::Tweens::DelayedCall(cooldown,
                                [self = engine::Ref<Item_PointTool>(this)] {
                                    if (Item_PointTool* t = self.Get()) t->OnAbilityCooldownComplete();
                                })
        .SetId(MoveTweenId())
        .SetIgnoreTimeScale(true);
}

void Item_PointTool::VisitFields(engine::FieldVisitor& v) {
    Item_Tool::VisitFields(v);
    engine::Visit(v, "abilityPoint", abilityPoint);
}

// ---- the general tool ----

void Item_AbilityTool::OnAbilityWork(Ability ability) {
    AbilityPoint* point = abilityPoint.Get();
    // The ability expected is the one set on the tool's own point; a report of another plays
    // nothing and starts no cooldown.
    if (!point || ability != point->GetAbility()) return;
    AnswerAbilityWork(abilityAnimationState, abilityEffect.Get(), abilityShotSound, abilityCooldown);
}

void Item_AbilityTool::VisitFields(engine::FieldVisitor& v) {
    Item_PointTool::VisitFields(v);
    engine::Visit(v, "abilityEffect", abilityEffect);
    engine::VisitAsset(v, "abilityShotSound", abilityShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "abilityAnimationState", abilityAnimationState);
    engine::Visit(v, "abilityCooldown", abilityCooldown);
}

// ---- the magic magnifying glass ----

void Item_MagicMagnifyingGlass::OnAbilityWork(Ability ability) {
    // Unlike the general tool, this kind answers one fixed ability, whatever its point is set to.
    if (ability != Ability::MagicMagnification) return;
    static const std::string kTrigger = "trigger";
    AnswerAbilityWork(kTrigger, magnifyingEffect.Get(), magnifyingShotSound, kMagnifyingCooldown);
}

void Item_MagicMagnifyingGlass::VisitFields(engine::FieldVisitor& v) {
    Item_PointTool::VisitFields(v);
    engine::Visit(v, "magnifyingEffect", magnifyingEffect);
    engine::VisitAsset(v, "magnifyingShotSound", magnifyingShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
