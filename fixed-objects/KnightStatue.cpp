/*
 * Shakes a statue on a click and makes it drop what it carries. Knock starts a chain of two
 * delayed steps, DropEquipment and then EndKnock, each half of shakeDuration after the step
 * before. isShaking is true from Knock to EndKnock and turns away further knocks, and isReady, set
 * in AwakeHook, gates both the click listener and Knock.
 */
#include "fixed-objects/KnightStatue.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/FixedSteps.h"
#include "items/Item.h"
#include "spots/HangSpot.h"

namespace game {

std::vector<std::string_view> KnightStatue::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (!animator) missing.emplace_back("animator");
    if (!helmHangSpot) missing.emplace_back("helmHangSpot");
    if (!leftWeaponHangSpot) missing.emplace_back("leftWeaponHangSpot");
    if (!leftShieldHangSpot) missing.emplace_back("leftShieldHangSpot");
    if (!rightWeaponHangSpot) missing.emplace_back("rightWeaponHangSpot");
    if (!rightShieldHangSpot) missing.emplace_back("rightShieldHangSpot");
    return missing;
}

void KnightStatue::AwakeHook() {
    // shakeEffect is not among the checked references, so a statue without one still works.
    isReady = MissingReferences().empty();
    if (engine::Animator* a = animator.Get(); a && isReady) a->SetKeepAnimatorStateOnDisable(true);
}

void KnightStatue::EnableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Add(this, &KnightStatue::HandleClick);
}

void KnightStatue::DisableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Remove(this, &KnightStatue::HandleClick);
}

void KnightStatue::HandleClick() {
    Knock();
}

void KnightStatue::Knock() {
    // Without the isShaking test a second click would queue a second drop, and the first chain's
    // EndKnock would clear the flag while the second still ran.
    if (!isReady || isShaking) return;
    isShaking = true;
    if (engine::Animator* a = animator.Get()) a->Play("shake");
    PlayEffect(shakeEffect.Get(), false);
    PlayShotSound(shakeShotSound);
    // With the default shakeDuration of 5 the equipment drops at 2.5 seconds and the statue can be
    // knocked again at 5.
    DelayedStep(*this, shakeDuration * 0.5f, &KnightStatue::DropEquipment);
}

void KnightStatue::DropEquipment() {
    const struct {
        HangSpot* spot;
        float chance;
    } spots[] = {{helmHangSpot.Get(), helmDropChance},
                 {leftWeaponHangSpot.Get(), leftWeaponDropChance},
                 {leftShieldHangSpot.Get(), leftShieldDropChance},
                 {rightWeaponHangSpot.Get(), rightWeaponDropChance},
                 {rightShieldHangSpot.Get(), rightShieldDropChance}};
    // The statue's lower edge in world space. At y 200 with size.y 100 and a world scale of 2, the
    // half height is 100, so top is 100.
    const float top = GetTransform().GetPosition().y - GetHalfSize().y;
    for (const auto& [spot, chance] : spots) {
        // Every spot draws, also an empty one, so one spot's contents never shift another's luck.
        if (!ChanceHits(chance) || !spot || spot->ChildItems().empty()) continue;
        // A copy, taken before the spot is emptied: a reference to the spot's own list would no
        // longer lead to the items that must fall.
        const std::vector<engine::Ref<Item>> items = spot->ChildItems();
        spot->RemoveAllChildItem(true);
        // The item's z size lowers its target further: with top at 100, an item of z size 30 is
        // dropped to 70.
        for (const engine::Ref<Item>& r : items)
            if (Item* item = r.Get()) item->Drop(top - item->GetSize().z, true);
    }
    // Scheduled even when nothing fell, since otherwise isShaking would stay set and the statue
    // would ignore later clicks.
    DelayedStep(*this, shakeDuration * 0.5f, &KnightStatue::EndKnock);
}

void KnightStatue::EndKnock() {
    isShaking = false;
}

// The lossy scale includes the parents' scaling, so the result is in the same world units as
// GetPosition.
engine::Vector2 KnightStatue::GetHalfSize() const {
    const engine::Vector3 scale = GetTransform().GetLossyScale();
    return {size.x * 0.5f * scale.x, size.y * 0.5f * scale.y};
}

void KnightStatue::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "helmHangSpot", helmHangSpot);
    engine::Visit(v, "leftWeaponHangSpot", leftWeaponHangSpot);
    engine::Visit(v, "leftShieldHangSpot", leftShieldHangSpot);
    engine::Visit(v, "rightWeaponHangSpot", rightWeaponHangSpot);
    engine::Visit(v, "rightShieldHangSpot", rightShieldHangSpot);
    engine::Visit(v, "shakeEffect", shakeEffect);
    engine::VisitAsset(v, "shakeShotSound", shakeShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "size", size);
    engine::Visit(v, "shakeDuration", shakeDuration);
    engine::Visit(v, "helmDropChance", helmDropChance);
    engine::Visit(v, "leftWeaponDropChance", leftWeaponDropChance);
    engine::Visit(v, "leftShieldDropChance", leftShieldDropChance);
    engine::Visit(v, "rightWeaponDropChance", rightWeaponDropChance);
    engine::Visit(v, "rightShieldDropChance", rightShieldDropChance);
}

}  // namespace game
