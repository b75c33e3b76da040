#pragma once

// What items ask of the mannequin costume stand they hang on or are worn by: its two hands and
// its five wear points. The stand (fixed-objects/Mannequin) implements it; items hold the stand
// by it, so that nothing below the fixed objects' folder includes them.

#include "world/FixedObject.h"

namespace game {

class Item;
class Item_Accessory;

class MannequinService : public FixedObject {
public:
    virtual void AddItemToLeftHand(Item* item, bool animate) = 0;
    virtual void AddItemToRightHand(Item* item, bool animate) = 0;
    virtual void RemoveItemFromLeftHand(bool animate) = 0;
    virtual void RemoveItemFromRightHand(bool animate) = 0;

    virtual void AddAccessoryToHead(Item_Accessory* accessory, bool animate) = 0;
    virtual void AddAccessoryToEye(Item_Accessory* accessory, bool animate) = 0;
    virtual void AddAccessoryToLeftEar(Item_Accessory* accessory, bool animate) = 0;
    virtual void AddAccessoryToRightEar(Item_Accessory* accessory, bool animate) = 0;
    virtual void AddAccessoryToBack(Item_Accessory* accessory, bool animate) = 0;
    virtual void RemoveAccessoryFromHead(bool animate) = 0;
    virtual void RemoveAccessoryFromEye(bool animate) = 0;
    virtual void RemoveAccessoryFromLeftEar(bool animate) = 0;
    virtual void RemoveAccessoryFromRightEar(bool animate) = 0;
    virtual void RemoveAccessoryFromBack(bool animate) = 0;
};

}  // namespace game
