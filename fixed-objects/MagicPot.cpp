/*
 * Reacts to two events bound at waking: the lamp's switch sets the heated look, and an item
 * settling in the opening is removed with a splash. The two paths share no state beyond the
 * references. Neither event is bound unless AwakeHook finds every required reference.
 */
#include "fixed-objects/MagicPot.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "environment/PropLight.h"
#include "fixed-objects/DeviceParts.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"

namespace game {

std::vector<std::string_view> MagicPot::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!keepSpot) missing.emplace_back("keepSpot");
    // The pot listens to its lamp: without one it cannot work.
    if (!propLight) missing.emplace_back("propLight");
    return missing;
}

// isReady must be set before SetHeatState, which does nothing without it. That method is virtual,
// so an override in a derived pot is also called here, with false, before any event is bound.
void MagicPot::AwakeHook() {
    isReady = ReadyOrLogged(*this, MissingReferences());
    if (!isReady) return;
    animator->SetKeepAnimatorStateOnDisable(true);
    SetHeatState(false);
    Listen(propLight.Get(), &PropLight::OnSetLightState, this, &MagicPot::HandleSetLightState);
    Listen(keepSpot.Get(), &ItemListSpot::OnOrganizeChildItemComplete, this,
           &MagicPot::HandleOrganizeChildItemComplete);
}

// Both branches cover the same three parts, animator, loop effect and loop sound, so that
// switching off undoes all that switching on started.
void MagicPot::SetHeatState(bool heated) {
    if (!isReady) return;
    if (engine::Animator* a = animator.Get()) a->SetBool("isHeated", heated);
    if (heated) {
        PlayEffect(heatedLoopEffect.Get(), true);
        PlaySound(heatedLoopSound, true);
    } else {
        StopEffect(heatedLoopEffect.Get(), false);
        StopSound();
    }
}

// The event's argument is ignored; the lamp's own IsOn decides.
void MagicPot::HandleSetLightState(bool) {
    if (const PropLight* lamp = propLight.Get()) SetHeatState(lamp->IsOn());
}

void MagicPot::HandleOrganizeChildItemComplete(Item& item, bool) {
    KeepSpot* opening = keepSpot.Get();
    if (!opening) return;
    // The position is read before the item is removed, so the splash does not depend on what the
    // removal changes.
    const engine::Vector3 at = opening->GetChildParent()->GetPosition();
    item.Remove();
    PlayShotEffect(waterSplashShotEffect.Get(), at);
    PlayShotSound(waterSplashShotSound);
}

// isReady is not passed on, as AwakeHook works it out from the references.
void MagicPot::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "propLight", propLight);
    engine::Visit(v, "heatedLoopEffect", heatedLoopEffect);
    engine::VisitAsset(v, "heatedLoopSound", heatedLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "waterSplashShotEffect", waterSplashShotEffect);
    engine::VisitAsset(v, "waterSplashShotSound", waterSplashShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
