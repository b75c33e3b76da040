#pragma once

#include "engine/core/Object.h"
#include "game-data/EnumNames.h"
#include "items/MannequinService.h"

// clang-format off
#define GAME_MANNEQUIN_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// Whether the stand takes and gives up what it wears and holds (Normal) or not (Collect, Lock):
// what it wears and holds goes into the Child, Collect or Lock drag mode to match.
GAME_ENUM(MannequinMode, GAME_MANNEQUIN_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(MannequinMode)
}

namespace game {

class Item;
class Item_Accessory;
class Item_Human_Costume;

// Stands in for the mannequin costume stand until the machines are built: the two hands that
// hold items and the five points that wear accessories, taken and let go with the least of the
// steps (what the point held let go first; the item's parent, Child mode and its Hold or worn
// state; let go, back under the area's object parent, Normal and Idle). It refuses nothing and
// places what it holds on itself, where the stand's own points will be. Doors, curtains and lock
// zones switch its mode, before its set-up (the starter mode) or after.
class Mannequin : public MannequinService {
public:
    MannequinMode starterMannequinMode = MannequinMode::Normal;
    MannequinMode GetMannequinMode() const { return mannequinMode; }
    void SwitchMannequinMode(MannequinMode mode);
    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Ref<Item> leftHandItem;
    engine::Ref<Item> rightHandItem;

    void AddItemToLeftHand(Item* item, bool animate) override;
    void AddItemToRightHand(Item* item, bool animate) override;
    void RemoveItemFromLeftHand(bool animate) override;
    void RemoveItemFromRightHand(bool animate) override;

    // The worn accessories, one per wear point.
    engine::Ref<Item> headAccessory, eyeAccessory, leftEarAccessory, rightEarAccessory, backAccessory;
    void AddAccessoryToHead(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToEye(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToLeftEar(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToRightEar(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToBack(Item_Accessory* accessory, bool animate) override;
    void RemoveAccessoryFromHead(bool animate) override;
    void RemoveAccessoryFromEye(bool animate) override;
    void RemoveAccessoryFromLeftEar(bool animate) override;
    void RemoveAccessoryFromRightEar(bool animate) override;
    void RemoveAccessoryFromBack(bool animate) override;

    // ---- Costumes (fixed-objects/MannequinCostumes.cpp) ----
    // The worn outfit drawn on the stand's sprites, the four part presses that take a costume
    // off under the finger, and the starting outfit. The stand's start-up, detection and
    // enable/disable call these.
    bool CostumeReferencesSet() const;       // the four part UI items, for the readiness test
    void InitCostumes();                     // the starting outfit, once at start-up
    void WearCostume(Item_Human_Costume* costume, bool animate);  // the body point's add
    void SubscribePartUiItems(bool subscribe);  // the four part presses, while enabled
    void ReleaseTakenOffCostumes();          // the costume half of clearing interactions
    void RefreshPartUiItems();
    // ---- end of costumes ----

    std::string_view TypeName() const override { return "Mannequin"; }

private:
    MannequinMode mannequinMode = MannequinMode::Normal;
    bool isReady = false;
};

}  // namespace game
