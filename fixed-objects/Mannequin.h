#pragma once

#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace game {

class Item;

// Stands in for the mannequin costume stand until the machines are built: the two hands that
// hold items, taken and let go with the least of the steps (the item's parent, Child mode and
// its Hold state; let go, back under the area's object parent, Normal and Idle).
class Mannequin : public FixedObject {
public:
    engine::Ref<Item> leftHandItem;
    engine::Ref<Item> rightHandItem;

    void AddItemToLeftHand(Item* item, bool animate);
    void AddItemToRightHand(Item* item, bool animate);
    void RemoveItemFromLeftHand(bool animate);
    void RemoveItemFromRightHand(bool animate);

    // The worn accessories, one per wear point; the stand-in only lets them go.
    engine::Ref<Item> headAccessory, eyeAccessory, leftEarAccessory, rightEarAccessory, backAccessory;
    void RemoveAccessoryFromHead(bool animate);
    void RemoveAccessoryFromEye(bool animate);
    void RemoveAccessoryFromLeftEar(bool animate);
    void RemoveAccessoryFromRightEar(bool animate);
    void RemoveAccessoryFromBack(bool animate);

    std::string_view TypeName() const override { return "Mannequin"; }
};

}  // namespace game
