#pragma once

// The push-out as an owner with an extent of its own runs it (the bin, the costume stand): its
// extent, direction, flags and depth cap in one place, so that each owner asks the same two
// questions of the one routine in world/BlockObject.

#include "world/BlockObject.h"

namespace engine {
class Collider2D;
}

namespace game {

class DraggableObject;

struct ExtentBlock {
    engine::Collider2D* extentCollider = nullptr;
    BlockDirection blockMode = BlockDirection::ToBottom;
    bool continuousBlock = true;
    bool blockLevitateObject = false;
    // The owner's z and mask offset: the pushed object's depth is at most z + offset (z - 1 when
    // the offset is 0).
    float ownerZ = 0;
    float maskOffset = 0;

    // Whether a cast across the object's width at its base crosses the extent (the layer
    // "Extent" at the extent's depth); false without an extent.
    bool IsOverlapping(DraggableObject& object) const;
    // The push-out; nothing without an extent, for an object not in Normal mode, a levitating
    // one unless blockLevitateObject, or one that does not reach into the extent.
    void Block(DraggableObject& object) const;
};

}  // namespace game
