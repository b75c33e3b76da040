/*
 * Hands the owner's extent and settings to the shared overlap test and push-out; IsOverlapping
 * checks the extent first because it dereferences it.
 */
#include "world/ExtentBlock.h"

#include "engine/physics/Collider2D.h"

namespace game {

bool ExtentBlock::IsOverlapping(DraggableObject& object) const {
    return extentCollider && IsOverlappingExtent(*extentCollider, object);
}

void ExtentBlock::Block(DraggableObject& object) const {
    BlockObject(object, BlockSettings::Held(extentCollider, blockMode, continuousBlock, blockLevitateObject,
                                            ownerZ, maskOffset));
}

}  // namespace game
