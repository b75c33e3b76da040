// Mixing, transformation and the one-shot and enhance effects of Item.
#include <algorithm>
#include <memory>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolExtensions.h"
#include "characters/Discovery.h"
#include "characters/human/Human.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "items/MannequinService.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/WaterArea.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"
#include "world/ShotEffects.h"
#include "world/World.h"

namespace game {

namespace {

// The holder an item had before it was replaced; the result goes back to it.
struct Holder {
    // Weak references, because the holder is kept until a delayed call runs and may be gone by
    // then; Get() then gives null and that holder is passed over.
    engine::Ref<IdleSpot> idle;
    engine::Ref<KeepSpot> keep;
    engine::Ref<HangSpot> hang;
    engine::Ref<WaterArea> water;
    engine::Ref<Item> stackParent;
    engine::Ref<Human> human;
    // The human reference alone does not say which hand held the item, so the point is kept beside
    // it. None means not held.
    HumanHoldPoint humanPoint = HumanHoldPoint::None;
    engine::Ref<MannequinService> mannequin;
    MannequinHoldPoint mannequinPoint = MannequinHoldPoint::None;
};

// The values are matched to the fields of Holder by position, so reordering that struct means
// reordering this list as well.
Holder HolderOf(const Item& item) {
    return {item.idleSpotParent,       item.keepSpotParent,      item.hangSpotParent,
            item.waterAreaParent,      item.itemStackParent,     item.humanHoldParent,
            item.humanHoldParentPoint, item.mannequinHoldParent, item.mannequinHoldParentPoint};
}

// One fixed step later the result joins the old holder, which may still refuse it.
void GiveBack(Item& result, const Holder& h) {
    // A human or mannequin whose point is None does not count as a holder. If nothing counts, the
    // result stays where it was dropped and its sorting order is left alone.
    const bool any = h.idle || h.keep || h.hang || h.water || h.stackParent ||
                     (h.human && h.humanPoint != HumanHoldPoint::None) ||
                     (h.mannequin && h.mannequinPoint != MannequinHoldPoint::None);
    if (!any) return;
    // The result sorts at -1 only for the wait; the delayed call puts it back to 0 before offering
    // it to the holder.
    result.SetSortingOrder(-1);
    // The holder is copied to the heap because h refers to a local of Replace that no longer
    // exists when the call runs. The result is held by reference and checked again, as it may be
    // removed during the wait. The call ignores the time scale, so a paused or slowed game does
    // not hold it up.
    engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(),
                                [ref = engine::Ref<Item>(&result), held = std::make_shared<const Holder>(h)] {
                                    const Holder& to = *held;
                                    Item* r = ref.Get();
                                    if (!r) return;
                                    r->SetSortingOrder(0);
                                    // These checks are independent rather than a chain of else
                                    // branches: every holder that was recorded and still exists is
                                    // offered the result, in this order.
                                    if (IdleSpot* s = to.idle.Get()) s->AddChildItem(r, false);
                                    if (KeepSpot* s = to.keep.Get()) s->AddChildItem(r, false);
                                    if (HangSpot* s = to.hang.Get()) s->AddChildItem(r, false);
                                    if (WaterArea* s = to.water.Get()) s->AddChildItem(r, false);
                                    if (Item* p = to.stackParent.Get()) p->AddItemToStack(r, false);
                                    if (Human* human = to.human.Get()) {
                                        if (to.humanPoint == HumanHoldPoint::LeftHand)
                                            human->AddItemToLeftHand(r, false);
                                        if (to.humanPoint == HumanHoldPoint::RightHand)
                                            human->AddItemToRightHand(r, false);
                                    }
                                    if (MannequinService* m = to.mannequin.Get()) {
                                        if (to.mannequinPoint == MannequinHoldPoint::LeftHand)
                                            m->AddItemToLeftHand(r, false);
                                        if (to.mannequinPoint == MannequinHoldPoint::RightHand)
                                            m->AddItemToRightHand(r, false);
                                    }
                                })
        .SetId(engine::TweenId(result.GetSceneObject().GetInstanceID()))
        .SetIgnoreTimeScale(true);
}

// The first time a special item is made it is recorded as found and shown a second later.
void DiscoverSpecialItem(Item& result) {
    const int id = result.data.specialItemId;
    // A negative id marks an ordinary item. This test must come before the cast below, which would
    // turn -1 into a huge index and log a warning for every ordinary result.
    if (id < 0) return;
    // With 5 records, ids 0 to 4 pass and 5 is reported and skipped.
    if (static_cast<size_t>(id) >= GameData::SpecialItems.size()) {
        engine::Log::Warning("Item : \"" + result.GetSceneObject().GetName() + "\" data.specialItemId " +
                             std::to_string(id) + " has no saved record; its discovery is not kept");
        return;
    }
    // Taken by reference, so that setting the flag changes the shared record and not a copy.
    GameData::SpecialItemData& record = GameData::SpecialItems[static_cast<size_t>(id)];
    if (record.IsDiscovered) return;
    // Set before the announcement, so a second item of the same kind made during the one-second
    // wait is not announced again.
    record.IsDiscovered = true;
    AnnounceDiscovery(engine::Ref<engine::Object>(&result), 1.0f,
                      [id](DiscoveriesDialog& dialog) { dialog.DiscoveryItem(id); });
}

}  // namespace

// ---- mixing ----

bool Item::VerifyMixUpItem(Item* other) {
    // Answers only whether a recipe exists for this material. Whether both items are free to be
    // mixed is checked by MixUpItem itself.
    if (!other) return false;
    const ItemData kind = other->data.ToItemData();
    return std::any_of(mixes.recipes.begin(), mixes.recipes.end(),
                       [&](const ItemMix::RecipeData& r) { return SameKind(r.materialData, kind); });
}

void Item::MixUpItem(Item* other, bool animate) {
    if (!other) return;
    // Both items have to be idle, interactable and outside a stack's parent role, and the
    // ingredient must be in neither the Preview nor the Collect state.
    const bool ready = !IsDoingSomething() && !isStackParent && IsInteractable() &&
                       other->currentState != ItemState::Preview &&
                       other->currentState != ItemState::Collect && other->IsInteractable() &&
                       !other->isStackParent && !other->IsDoingSomething();
    const ItemData kind = other->data.ToItemData();
    // The first matching recipe wins, so of two recipes for the same material the later one is
    // never reached.
    const auto recipe =
        std::find_if(mixes.recipes.begin(), mixes.recipes.end(),
                     [&](const ItemMix::RecipeData& r) { return SameKind(r.materialData, kind); });
    if (!ready || recipe == mixes.recipes.end()) {
        // A refused ingredient lands below this item's base by its own size: with a base of 100
        // and a size.z of 30 it drops to 70.
        other->Drop(GetRootBaseY() - other->GetSize().z, animate);
        return;
    }
    // The trigger is only a filler here: Replace reads it when it raises OnTransformation, which a
    // mix does not do.
    Replace(recipe->resultData, other, animate, true, TransformationTrigger::OnClick);
}

// ---- transformation ----

bool Item::VerifyTransformation(TransformationTrigger trigger) {
    // The trigger's numeric value is the index into events. A list too short for it means the
    // transformation is not enabled, and nothing is read past the end.
    const size_t i = static_cast<size_t>(trigger);
    return i < transformations.events.size() && transformations.events[i].enabled;
}

void Item::Transformation(TransformationTrigger trigger, bool animate) {
    if (IsDoingSomething() || isStackParent || !IsInteractable()) return;
    // Also guards the direct indexing below, which has no range check of its own.
    if (!VerifyTransformation(trigger)) return;
    Replace(transformations.events[static_cast<size_t>(trigger)].resultData, nullptr, animate, false,
            trigger);
}

// Replace calls this on the newly made item, so the hook runs in the result and not in the item
// that was mixed.
void Item::TriggerOnMixUpItemComplete() {
    OnMixUpItemComplete();
}

void Item::TriggerOnTransformationComplete() {
    OnTransformationComplete();
}

// The result's template is looked up before anything is removed: without one, nothing is lost
// and the ingredient stays where it was.
void Item::Replace(const ItemData& result, Item* ingredient, bool animate, bool mix,
                   TransformationTrigger trigger) {
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(result);
    Item* prefabItem = prefab ? prefab->GetComponent<Item>() : nullptr;
    if (!prefabItem) {
        engine::Log::Warning("Item : \"" + GetSceneObject().GetName() + "\" " +
                             (mix ? "mixes.recipes" : "transformations.events") + " names result " +
                             std::to_string(result.typeId) + "/" + std::to_string(result.subtypeId) + "/" +
                             std::to_string(result.subtype2Id) + "/" + std::to_string(result.prefabId) +
                             ", which has no item template; nothing is made");
        // Only a mix has an ingredient; it is dropped at the same height as one that MixUpItem
        // refuses.
        if (ingredient) ingredient->Drop(GetRootBaseY() - ingredient->GetSize().z, animate);
        return;
    }
    // Holder, position, base height and area are all read before Remove, since they describe where
    // this item is now and the result has to take over that place.
    const Holder holder = HolderOf(*this);
    const engine::Vector3 at = GetTransform().GetPosition();
    const float baseY = GetRootBaseY();
    Area* area = GetAreaParent();
    // Played before Remove, while this item is still in its place.
    if (animate) {
        PlayShotEffect(mix ? GetMixUpShotEffect() : GetTransformationShotEffect());
        PlayShotSound(mix ? GetMixUpShotSound() : GetTransformationShotSound());
    }
    // The events at the end still pass *this, so the code relies on the object outliving Remove
    // until this function returns.
    Remove();
    if (ingredient) ingredient->Remove();
    // Without an area the result is spawned with no parent.
    Item* made = PoolExtensions::Spawn(prefabItem, area ? area->DraggableObjectParent() : nullptr, at,
                                       engine::Quaternion{});
    if (!made) return;
    // Init comes first, so the drop, the completion hook and the listeners all meet an initialised
    // item.
    made->Init();
    made->Drop(baseY, animate);
    if (mix)
        made->TriggerOnMixUpItemComplete();
    else
        made->TriggerOnTransformationComplete();
    DiscoverSpecialItem(*made);
    // This only schedules the hand-over. The event below is raised at once, so its listeners see
    // the result before it has joined the old holder.
    GiveBack(*made, holder);
    if (mix)
        itemEvents.OnMixUp.Raise(*this, *made);
    else
        itemEvents.OnTransformation.Raise(*this, trigger, *made);
}

// ---- one-shot effects and sounds ----

engine::ParticleEffect* Item::GetStackItemShotEffect() {
    // useGlobalSettings chooses between the effect shared through ItemConfig and the item's own
    // one; the two are not combined, and an unset choice does not fall back to the other.
    return shotEffects.useGlobalSettings ? character_look::EffectOf(ItemConfig::ShotEffect().stackItem)
                                         : shotEffects.stackItem.Get();
}
engine::ParticleEffect* Item::GetMixUpShotEffect() {
    return shotEffects.useGlobalSettings ? character_look::EffectOf(ItemConfig::ShotEffect().mixUp)
                                         : shotEffects.mixUp.Get();
}
engine::ParticleEffect* Item::GetTransformationShotEffect() {
    return shotEffects.useGlobalSettings ? character_look::EffectOf(ItemConfig::ShotEffect().transformation)
                                         : shotEffects.transformation.Get();
}
engine::AssetName Item::GetStackItemShotSound() {
    // The sounds have their own useGlobalSettings, so an item can use shared effects together with
    // its own sounds, or the reverse.
    return shotSounds.useGlobalSettings ? ItemConfig::ShotSound().stackItem : shotSounds.stackItem;
}
engine::AssetName Item::GetMixUpShotSound() {
    return shotSounds.useGlobalSettings ? ItemConfig::ShotSound().mixUp : shotSounds.mixUp;
}
engine::AssetName Item::GetTransformationShotSound() {
    return shotSounds.useGlobalSettings ? ItemConfig::ShotSound().transformation : shotSounds.transformation;
}

// These two names serve the expansion below and are withdrawn right after it, so they must stay
// defined up to the line that uses GAME_DRAG_SHOT_EVENTS.
#define GAME_SHOT_OWNER Item
#define GAME_SHOT_CONFIG ItemConfig
GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_GETTERS)
#undef GAME_SHOT_CONFIG
#undef GAME_SHOT_OWNER

// ---- enhance effects ----

void Item::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect,
                            engine::Vector3 position) {
    // The effect hangs on the axis where there is one, otherwise on the item's own transform.
    engine::Transform* parent = Axis();
    character_look::AddEnhanceEffect(enhanceEffects, key, effect, parent ? parent : &GetTransform(), position,
                                     data.enhanceEffectScale);
}

void Item::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect) {
    // Chooses the transform by the same rule as the overload it calls, so the default position is
    // that of the effect's parent.
    engine::Transform* parent = Axis();
    AddEnhanceEffect(key, effect, (parent ? parent : &GetTransform())->GetPosition());
}

// Takes the key that was given to AddEnhanceEffect.
void Item::RemoveEnhanceEffect(const std::string& key) {
    character_look::RemoveEnhanceEffect(enhanceEffects, key);
}

}  // namespace game
