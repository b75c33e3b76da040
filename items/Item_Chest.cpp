/*
 * Runs a chest that shows its contents only while open and may need a key. Opening and closing
 * both pass through SetChestState, which swaps the pictures and switches the keep spot and key
 * detector to match; its force argument overrides the lock and the stack. An item dragged into the
 * detector goes through OnKeyDetectorEnter to UnlockChest, and the right one leads to a delayed
 * OpenChest. keyItem is the item being followed meanwhile, and LetGoOfKey ends that.
 */
#include "items/Item_Chest.h"

#include <string>

#include "characters/DetectorFollow.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/EnumNames.h"
#include "items/DraggedOver.h"
#include "spots/KeepSpot.h"
#include "world/Area.h"
#include "world/Detector.h"

namespace game {

namespace {

void SetObjectActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}

// Switches the object that carries the component. An unset reference is skipped, so a chest may
// lack some of these parts.
template <class C>
void SetObjectActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) c->GetSceneObject().SetActive(active);
}

// The seconds from the right key to the opening.
constexpr float kUnlockOpenDelay = 1;

}  // namespace

void Item_Chest::VisitFields(engine::FieldVisitor& v) {
    ItemSpotCarrier::VisitFields(v);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "keyDetector", keyDetector);
    engine::Visit(v, "openStateLitUiItem", openStateLitUiItem);
    engine::Visit(v, "closeStateLitUiItem", closeStateLitUiItem);
    engine::Visit(v, "openStateLitObject", openStateLitObject);
    engine::Visit(v, "closeStateLitObject", closeStateLitObject);
    engine::Visit(v, "unlockSuccessShotEffect", unlockSuccessShotEffect);
    engine::VisitAsset(v, "unlockSuccessShotSound", unlockSuccessShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "unlockFailShotEffect", unlockFailShotEffect);
    engine::VisitAsset(v, "unlockFailShotSound", unlockFailShotSound, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "lockShotSound", lockShotSound, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "unOpenShotSound", unOpenShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "analyticsEvent", analyticsEvent);
    engine::Visit(v, "useKeyToUnlock", useKeyToUnlock);
    engine::Visit(v, "keyData", keyData);
    engine::Visit(v, "starterChestState", starterChestState);
}

std::vector<ItemListSpot*> Item_Chest::CarriedSpots() {
    return {keepSpot.Get()};
}

// ---- open, closed, locked ----

void Item_Chest::InitChest() {
    if (isChestInitialised) return;
    // Set before the steps below, so InitChest does its work once however often it is called.
    isChestInitialised = true;
    // A key chest starts closed: were it opened for a moment first, that would count as its first
    // opening, and the real one, with the key, would never be logged.
    SetChestState(starterChestState && !useKeyToUnlock, false);
    // Locked last, as an unforced SetChestState does nothing once isChestLocked is set.
    if (useKeyToUnlock) LockChest(false);
}

void Item_Chest::SetChestState(bool open, bool force) {
    // A refused call changes nothing at all, not even the pictures.
    if (!force && (isChestLocked || isStackParent)) return;
    isChestOpened = open;
    SetObjectActive(openStateLitUiItem, open);
    SetObjectActive(openStateLitObject.Get(), open);
    SetObjectActive(keepSpot, open);
    SetObjectActive(closeStateLitUiItem, !open);
    SetObjectActive(closeStateLitObject.Get(), !open);
    SetObjectActive(keyDetector, !open);
    // A chest that starts open sends its event from InitChest, since that call also passes here
    // with open true. Later openings stop at isOpenEventSent.
    if (!open || !analyticsEvent || isOpenEventSent) return;
    isOpenEventSent = true;
    Area* area = GetAreaParent();
    const std::string areaName =
        area ? EnumNameOrNumber(static_cast<AreaId>(area->GetAreaId())) : std::string("?????");
    engine::Services::Analytics().LogEvent("World_OpenChest",
                                           {{"Area", areaName}, {"Name", data.ToItemData().GetPrefabName()}});
}

void Item_Chest::CloseChest() {
    // Forced, because an item stacked on the chest sets isStackParent and an unforced close would
    // then be refused.
    if (isChestOpened) SetChestState(false, true);
}

void Item_Chest::OpenChest() {
    // Unforced, so a chest that was locked or stacked on during the unlock delay stays shut.
    SetChestState(true, false);
}

void Item_Chest::LockChest(bool animate) {
    SetChestState(false, true);
    isChestLocked = true;
    if (animate) PlayShotSound(lockShotSound);
}

bool Item_Chest::VerifyKey(Item* key) {
    // A null key never fits.
    return key && SameKind(key->data.ToItemData(), keyData);
}

void Item_Chest::UnlockChest(Item* key, bool animate) {
    // A chest not set to use a key ignores the call and gives no feedback, whatever item is
    // offered.
    if (!useKeyToUnlock) return;
    if (!VerifyKey(key)) {
        if (animate) PlayKeyFeedback("vibrate", unlockFailShotEffect.Get(), unlockFailShotSound);
        return;
    }
    // The lock goes at once while the opening waits a second, so a click in between can already
    // open the chest. There is no test for being locked: the right key also opens an unlocked
    // chest that was closed again.
    isChestLocked = false;
    if (!animate) {
        SetChestState(true, false);
        return;
    }
    PlayKeyFeedback("jelly_soft", unlockSuccessShotEffect.Get(), unlockSuccessShotSound);
    // The call carries the move tween id, so killing the tweens of that id cancels the opening
    // too; the chest then stays unlocked but shut.
    engine::Tweens::DelayedCall(kUnlockOpenDelay, [self = engine::Ref<Item_Chest>(this)] {
        if (Item_Chest* chest = self.Get()) chest->OpenChest();
    }).SetId(MoveTweenId());
}

void Item_Chest::PlayKeyFeedback(const char* state, engine::ParticleEffect* effect,
                                 const engine::AssetName& sound) {
    if (engine::Animator* a = anim.Get()) a->Play(state);
    // The effect plays at the keyhole, or at the chest itself when no detector is set.
    engine::Vector3 at = GetTransform().GetPosition();
    if (Detector* d = keyDetector.Get()) at = d->GetTransform().GetPosition();
    at.z -= 2;
    PlayShotEffect(effect, &GetTransform(), at);
    PlayShotSound(sound);
}

// ---- clicks ----

void Item_Chest::ToggleByClick() {
    if (currentState != ItemState::Idle) return;
    // A locked chest answers with a shake and a sound and keeps its state; only UnlockChest
    // releases it.
    if (isChestLocked) {
        if (engine::Animator* a = anim.Get()) a->Play("vibrate");
        PlayShotSound(unOpenShotSound);
        return;
    }
    // Unforced, so a click on a chest with something stacked on it has no effect.
    SetChestState(!isChestOpened, false);
}

void Item_Chest::OnItemClick() {
    ToggleByClick();
}

void Item_Chest::OnLitItemClick() {
    // Tested here as well as in ToggleByClick, which does not report whether it acted; without
    // this the click sound would play outside Idle.
    if (currentState != ItemState::Idle) return;
    ToggleByClick();
    // The lit picture takes the touch from the chest, so the chest's own click sound does not play.
    PlayShotSound(GetClickSound());
}

// ---- the key ----

void Item_Chest::SubscribeItemDetectors() {
    // Each Add here has its matching Remove in UnsubscribeItemDetectors; a handler added to one
    // must be added to the other.
    if (Detector* d = keyDetector.Get()) {
        d->OnDetectorTriggerEnter.Add(this, &Item_Chest::OnKeyDetectorEnter);
        d->OnDetectorTriggerExit.Add(this, &Item_Chest::OnKeyDetectorExit);
    }
    if (engine::TouchItem* t = openStateLitUiItem.Get()) t->OnClick.Add(this, &Item_Chest::OnLitItemClick);
    if (engine::TouchItem* t = closeStateLitUiItem.Get()) t->OnClick.Add(this, &Item_Chest::OnLitItemClick);
}

void Item_Chest::UnsubscribeItemDetectors() {
    if (Detector* d = keyDetector.Get()) {
        d->OnDetectorTriggerEnter.Remove(this, &Item_Chest::OnKeyDetectorEnter);
        d->OnDetectorTriggerExit.Remove(this, &Item_Chest::OnKeyDetectorExit);
    }
    if (engine::TouchItem* t = openStateLitUiItem.Get()) t->OnClick.Remove(this, &Item_Chest::OnLitItemClick);
    if (engine::TouchItem* t = closeStateLitUiItem.Get())
        t->OnClick.Remove(this, &Item_Chest::OnLitItemClick);
}

void Item_Chest::OnKeyDetectorEnter(engine::Collider2D& collider) {
    Item* key = dragged_over::DraggedItem(collider);
    // One item is followed at a time: while keyItem is set, a second one entering the trigger is
    // ignored.
    if (!key || currentState != ItemState::Idle || keyItem) return;
    dragged_over::Follow(keyItem, *key, this, &Item_Chest::OnKeyTouchEnd);
    // Wrong items are passed on too, which is how they get the failure feedback.
    UnlockChest(key, true);
}

void Item_Chest::OnKeyTouchEnd(DraggableObject& /*key*/) {
    // The key is dropped its own depth below the chest's base: with a base at 100 and a size.z of
    // 20 it goes to 80. This must precede LetGoOfKey, which gives up keyItem.
    if (Item* key = keyItem.Get()) key->Drop(GetRootBaseY() - key->GetSize().z, true);
    LetGoOfKey();
}

void Item_Chest::OnKeyDetectorExit(engine::Collider2D& collider) {
    if (dragged_over::IsLeaving(collider, keyItem)) LetGoOfKey();
}

void Item_Chest::LetGoOfKey() {
    dragged_over::LetGo(keyItem, this, &Item_Chest::OnKeyTouchEnd);
}

void Item_Chest::ScheduleTouchRefresh() {
    ItemSpotCarrier::ScheduleTouchRefresh();
    LetGoOfKey();
}

void Item_Chest::EnableSpecialDetectors() {
    ItemSpotCarrier::EnableSpecialDetectors();
    // A switch apart from the one in SetChestState, which turns the detector's whole object on and
    // off with the lid.
    SetDetectorOn(keyDetector, true);
}

void Item_Chest::DisableSpecialDetectors() {
    ItemSpotCarrier::DisableSpecialDetectors();
    SetDetectorOn(keyDetector, false);
}

// ---- what closes it ----

void Item_Chest::OnItemStateChange(bool /*animate*/) {
    // CloseChest does nothing on a shut chest, so repeated state changes cost nothing and leave
    // the lock as it is.
    CloseChest();
}

void Item_Chest::OnItemDragStart() {
    CloseChest();
}

void Item_Chest::AddItemToStack(Item* item, bool animate) {
    StackClosing(item, animate, [this] { CloseChest(); });
}

// A recycled chest goes back to its starter look; a key chest once unlocked stays unlocked, and
// one still locked stays shut (forced open, it would show what it keeps and no click could close
// it).
void Item_Chest::OnItemRecycle() {
    // Worked through for a chest with starterChestState true: still locked gives true && !true, so
    // shut; once unlocked gives true && !false, so open. Forced, as the lock or a leftover stack
    // would otherwise refuse the call.
    SetChestState(starterChestState && !isChestLocked, true);
}

}  // namespace game
