#pragma once

#include "items/ItemSpotCarrier.h"

namespace engine {
class TouchItem;
}

namespace game {

class Detector;
class KeepSpot;

// A chest that opens and closes: what its keep spot holds is shown only while it is open. A key
// chest starts closed and locked and opens a second after the right key is dragged over its
// keyhole; the key is never used up. A click on the chest or on its lit picture toggles it (a
// locked one only shakes), and a drag, a change of state or an item stacked on it closes it. The
// first opening of a chest marked for analytics is logged as "World_OpenChest".
class Item_Chest : public ItemSpotCarrier {
public:
    // ---- set on the template (the animator `anim` comes with the base) ----
    // The content; its object is active only while the chest is open.
    engine::Ref<KeepSpot> keepSpot;
    // The trigger at the keyhole; its object is active only while the chest is closed.
    engine::Ref<Detector> keyDetector;
    engine::Ref<engine::TouchItem> openStateLitUiItem;
    engine::Ref<engine::TouchItem> closeStateLitUiItem;
    engine::Ref<engine::SceneObject> openStateLitObject;
    engine::Ref<engine::SceneObject> closeStateLitObject;
    engine::Ref<engine::ParticleEffect> unlockSuccessShotEffect;
    engine::AssetName unlockSuccessShotSound;
    engine::Ref<engine::ParticleEffect> unlockFailShotEffect;
    engine::AssetName unlockFailShotSound;
    engine::AssetName lockShotSound;
    engine::AssetName unOpenShotSound;
    bool analyticsEvent = false;
    bool useKeyToUnlock = false;
    // The identity of the key that fits.
    ItemData keyData;
    // True: the chest starts open.
    bool starterChestState = false;

    // ---- run time ----
    // The item being dragged over the keyhole.
    engine::Ref<Item> keyItem;
    bool isChestInitialised = false;
    bool isOpenEventSent = false;
    bool isChestOpened = false;
    bool isChestLocked = false;

    bool IsChestOpened() const { return isChestOpened; }
    bool IsChestLocked() const { return isChestLocked; }
    bool IsChestInitialised() const { return isChestInitialised; }
    Item* KeyItem() const { return keyItem.Get(); }

    // Opens or closes; unless forced, only an unlocked chest with nothing stacked on it.
    virtual void SetChestState(bool open, bool force);
    virtual void LockChest(bool animate);
    virtual void UnlockChest(Item* key, bool animate);
    // Whether the key's identity is keyData in all four ids.
    virtual bool VerifyKey(Item* key);
    // Once per chest: the starter state, then locked for a key chest.
    virtual void InitChest();
    // Closes an open chest, forced.
    virtual void CloseChest();
    virtual void OpenChest();

    void OnLitItemClick();
    void OnKeyDetectorEnter(engine::Collider2D& collider);
    void OnKeyDetectorExit(engine::Collider2D& collider);
    void OnKeyTouchEnd(DraggableObject& key);

    void SubscribeItemDetectors() override;
    void UnsubscribeItemDetectors() override;
    void OnItemClick() override;
    void OnItemStateChange(bool animate) override;
    void OnItemDragStart() override;
    void OnItemRecycle() override;
    void AddItemToStack(Item* item, bool animate) override;
    void EnableSpecialDetectors() override;
    void DisableSpecialDetectors() override;
    void ScheduleTouchRefresh() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Chest"; }

protected:
    std::vector<ItemListSpot*> CarriedSpots() override;
    void InitCarrier() override { InitChest(); }

private:
    // A click of the chest or of its lit picture, in its Idle state: a locked chest shakes.
    void ToggleByClick();
    // The key is no longer followed: its focus depth released, its touch end no longer heard.
    void LetGoOfKey();
    // The unlock feedback (animator state, effect at the keyhole, sound).
    void PlayKeyFeedback(const char* state, engine::ParticleEffect* effect, const engine::AssetName& sound);
};

}  // namespace game
