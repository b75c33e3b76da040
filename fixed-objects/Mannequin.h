#pragma once

#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace game {

class Item;
class Item_Accessory;

// Stands in for the mannequin costume stand until the machines are built: the two hands that
// hold items and the five points that wear accessories, taken and let go with the least of the
// steps (what the point held let go first; the item's parent, Child mode and its Hold or worn
// state; let go, back under the area's object parent, Normal and Idle). It refuses nothing and
// places what it holds on itself, where the stand's own points will be.
class Mannequin : public FixedObject {
public:
    engine::Ref<Item> leftHandItem;
    engine::Ref<Item> rightHandItem;

    void AddItemToLeftHand(Item* item, bool animate);
    void AddItemToRightHand(Item* item, bool animate);
    void RemoveItemFromLeftHand(bool animate);
    void RemoveItemFromRightHand(bool animate);

    // The worn accessories, one per wear point.
    engine::Ref<Item> headAccessory, eyeAccessory, leftEarAccessory, rightEarAccessory, backAccessory;
    void AddAccessoryToHead(Item_Accessory* accessory, bool animate);
    void AddAccessoryToEye(Item_Accessory* accessory, bool animate);
    void AddAccessoryToLeftEar(Item_Accessory* accessory, bool animate);
    void AddAccessoryToRightEar(Item_Accessory* accessory, bool animate);
    void AddAccessoryToBack(Item_Accessory* accessory, bool animate);
    void RemoveAccessoryFromHead(bool animate);
    void RemoveAccessoryFromEye(bool animate);
    void RemoveAccessoryFromLeftEar(bool animate);
    void RemoveAccessoryFromRightEar(bool animate);
    void RemoveAccessoryFromBack(bool animate);

    std::string_view TypeName() const override { return "Mannequin"; }
};

}  // namespace game
