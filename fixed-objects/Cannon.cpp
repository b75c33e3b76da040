/*
 * Supplies the cannon's own parts to the touch sequence of RadiusEmotion. A click reaches Serve
 * through Fire, AtTouch starts the animation at the touch, and BeforeSearch gives the flash and
 * bang just before those in the radius are looked for. With the default times the shot comes 0.5
 * after the click and the cooldown lasts 2 more, 2.5 in all.
 */
#include "fixed-objects/Cannon.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"

namespace game {

std::vector<std::string_view> Cannon::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!uiItem) missing.emplace_back("uiItem");
    return missing;
}

void Cannon::AwakeHook() {
    SetReady(MissingReferences().empty());
    // Keeps the animator where it was when the cannon is disabled, instead of starting over on the
    // next enable.
    if (engine::Animator* a = animator.Get(); a && IsReady()) a->SetKeepAnimatorStateOnDisable(true);
}

void Cannon::EnableHook() {
    if (!IsReady()) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Add(this, &Cannon::HandleClick);
}

void Cannon::DisableHook() {
    if (!IsReady()) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Remove(this, &Cannon::HandleClick);
}

void Cannon::HandleClick() {
    Fire();
}

void Cannon::Fire() {
    Serve(true);
}

void Cannon::AtTouch(bool /*animate*/) {
    // Plays the same animation whether or not the touch is animated.
    if (engine::Animator* a = animator.Get()) a->Play("fire");
}

void Cannon::BeforeSearch() {
    PlayEffect(fireEffect.Get(), false);
    PlayShotSound(fireShotSound);
}

void Cannon::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "fireEffect", fireEffect);
    engine::VisitAsset(v, "fireShotSound", fireShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "fireDelay", fireDelay);
    engine::Visit(v, "fireCooldown", fireCooldown);
    engine::Visit(v, "frightenedRadius", frightenedRadius);
}

}  // namespace game
