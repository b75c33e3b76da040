// The records, lifecycle, hover tracking, touch hooks, parent and removal of Spirit.
#include "characters/spirit/Spirit.h"

#include "app/PoolExtensions.h"
#include "characters/DetectorFollow.h"
#include "characters/RemovalEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "spots/IdleSpot.h"
#include "world/Detector.h"
#include "world/ShotEffects.h"
#include "world/World.h"

GAME_ENUM_DEFINE_ENTRIES(SpiritState, GAME_SPIRIT_STATE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(SpiritStrength, GAME_SPIRIT_STRENGTH_NAMES)

namespace game {

void Spirit::SpiritInfo::VisitFields(engine::FieldVisitor& v) {
    VisitName(v);
    engine::Visit(v, "spiritCharacterId", spiritCharacterId);
    VisitTypeIds(v);
    VisitStrengths(v);
}

void Spirit::VisitFields(engine::FieldVisitor& v) {
    CharacterObject::VisitFields(v);
    engine::Visit(v, "specialDetector", specialDetector);
    engine::Visit(v, "data", data);
    VisitStateTables(v, *this);
    engine::Visit(v, "allowCollect", allowCollect);
}

IdleSpot* Spirit::IdleSpotParent() const {
    return idleSpotParent.Get();
}

// ---- set-up ----

GAME_CHARACTER_STAGES(Spirit)

void Spirit::InitSpirit() {
    // Set-up happens once per object. The animator is prepared before the idle state is entered,
    // because the state's look sets flags and plays clips on it, and isInitSpirit turns true only
    // after both.
    if (isInitSpirit) return;
    GetSceneObject().SetTag("Spirit");
    ReportTypeId(data.typeId, kSpiritTypeCount, "SpiritType");
    InitAnimators();
    IdleState(false);
    isInitSpirit = true;
}

void Spirit::InitAnimators() {
    character_look::InitAnimator(anim.Get());
}

void Spirit::EnableAnimators() {
    character_look::EnableAnimator(anim.Get(), true);
}

void Spirit::DisableAnimators() {
    character_look::EnableAnimator(anim.Get(), false);
}

void Spirit::StartHook() {
    OnSpiritStart();
}

void Spirit::DestroyHook() {
    OnSpiritDestroy();
}

// ---- enabling and disabling ----

void Spirit::SwitchEnabled(bool on) {
    FollowRenderer(on);
    FollowSpecialDetector(*this, on);
}

void Spirit::ScheduleTouchRefresh() {
    DraggableObject::ScheduleTouchRefresh();
    // An item hovering over the spirit is let go here as well, so its focus depth does not depend
    // on a trigger exit arriving.
    ReleaseHoverItem();
}

void Spirit::EnableSpecialDetectors() {
    SetDetectorOn(specialDetector, true);
}

void Spirit::DisableSpecialDetectors() {
    SetDetectorOn(specialDetector, false);
}

// ---- hover tracking ----

void Spirit::HandleSpecialTriggerEnter(engine::Collider2D& collider) {
    engine::SceneObject& other = collider.GetSceneObject();
    // One item is tracked at a time: while hoverItem is set, a second item entering is ignored.
    // The item must also be touched and dragged, so one merely lying or falling there is not
    // brought forward.
    if (!other.CompareTag("Item") || hoverItem) return;
    Item* item = other.GetComponent<Item>();
    if (!item || !item->IsTouching() || !item->IsDragging()) return;
    hoverItem = item;
    item->AddOnTouchEnd(this, &Spirit::OnHoverItemRelease);
    item->EnableFocusZPosition();
}

void Spirit::HandleSpecialTriggerExit(engine::Collider2D& collider) {
    engine::SceneObject& other = collider.GetSceneObject();
    Item* item = hoverItem.Get();
    // Only the tracked item's own exit counts, which the instance ids decide. If the item is no
    // longer touched, its touch-end callback is what releases it.
    if (!other.CompareTag("Item") || !item || !item->IsTouching()) return;
    if (item->GetSceneObject().GetInstanceID() != other.GetInstanceID()) return;
    ReleaseHoverItem();
}

void Spirit::OnHoverItemRelease(DraggableObject& /*item*/) {
    ReleaseHoverItem();
}

// Undoes what HandleSpecialTriggerEnter did, and may be called with no item. The reference is
// cleared before the item is called, so a nested call finds nothing left to release.
void Spirit::ReleaseHoverItem() {
    Item* item = hoverItem.Get();
    hoverItem = nullptr;
    if (!item) return;
    item->DisableFocusZPosition();
    item->RemoveOnTouchEnd(this, &Spirit::OnHoverItemRelease);
}

// ---- touch hooks ----

GAME_CHARACTER_ANNOUNCE(Spirit, spiritEvents)

void Spirit::ShowState(bool animate) {
    ApplyStateVisuals(animate);
}

// ---- parent ----

void Spirit::SetParent(IdleSpot* spot) {
    SetParentTo(idleSpotParent, spot);
}

// Only forgets the spot without telling it; ReleaseParent is the way to leave one that still holds
// the spirit.
void Spirit::ClearParents() {
    idleSpotParent = nullptr;
}

void Spirit::ReleaseParent() {
    // The spot is asked to remove its child rather than the reference being cleared here, so that
    // both sides of the link can change together. Without a spot nothing happens.
    if (IdleSpot* spot = idleSpotParent.Get()) spot->RemoveChildSpirit(this, true);
}

void Spirit::RecordParents(World::WorldCacheData::SpiritCacheData& record) {
    // Copies the reference and leaves the spirit attached; ReattachParents later reads the same
    // field to hand the spirit back through AddChildSpirit.
    record.idleSpotParent = idleSpotParent;
}

void Spirit::ReattachParents(const World::WorldCacheData::SpiritCacheData& record, Area& area) {
    area.ReturnTo(record.idleSpotParent, &IdleSpot::AddChildSpirit, this);
}

bool Spirit::IsHasParent() {
    return idleSpotParent.Get() != nullptr;
}

bool Spirit::IsDoingSomething() {
    // Removal is the only activity a spirit has. FlyingFairy tests this before it flies, so a
    // fairy being removed does not take off again.
    return isRemoving;
}


// ---- removal ----

void Spirit::Remove() {
    RemoveInStages();
}

void Spirit::AfterRemovalStop() {
    // The subclass hook runs before the reset, so animator flags it changes among the three that
    // ResetAnimator clears do not stay set for the next use.
    OnSpiritRemoveEnd();
    ResetAnimator();
}

GAME_CHARACTER_REMOVAL_EVENTS(Spirit, spiritEvents)

GAME_CHARACTER_WORLD_STEPS(Spirit)

// ---- one-shot effects and sounds ----

#define GAME_SHOT_OWNER Spirit
#define GAME_SHOT_CONFIG SpiritConfig
GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_GETTERS)
#undef GAME_SHOT_CONFIG
#undef GAME_SHOT_OWNER

}  // namespace game
