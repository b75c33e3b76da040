#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_BLOCK_DIRECTION_NAMES(X) \
    X(ToBottom) X(ToTop) X(ToLeft) X(ToRight) X(Horizontal) X(Vertical)
// clang-format on

namespace engine {
class Collider2D;
}

namespace game {

// Which way a refused object is pushed out of a region. Horizontal goes left or right and
// Vertical down or up, by which side of the region's centre the object's base lies on.
GAME_ENUM(BlockDirection, GAME_BLOCK_DIRECTION_NAMES, 6)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(BlockDirection)
}

namespace game {

class DraggableObject;

// How one owner pushes objects out of its region: the block zones, every holding spot, the bin,
// the mannequin, the slide and the crop plot run the one push-out routine with their own.
struct BlockSettings {
    // The forbidden region, on the layer "Extent"; the routine does nothing without it.
    engine::Collider2D* extentCollider = nullptr;
    BlockDirection blockMode = BlockDirection::ToBottom;
    // Lock mode during the move (else Fixed mode).
    bool continuousBlock = true;
    // Held at the focus depth during the move, released one fixed step after it.
    bool focusZPosition = false;
    // A levitating object is pushed only when this is set.
    bool blockLevitateObject = true;
    // The moved object's depth is at most this.
    std::optional<float> depthCap;
    // Whether the object reaches into the region; empty: its base line crosses the extent.
    std::function<bool(DraggableObject&)> isOverlapping;

    // The form the holders run: no focus depth, the depth capped at the owner's z plus its mask
    // offset (its z - 1 when the offset is 0).
    static BlockSettings Held(engine::Collider2D* extent, BlockDirection mode, bool continuousBlock,
                              bool blockLevitateObject, float ownerZ, float maskOffset);
    // That depth cap alone.
    static float HeldDepthCap(float ownerZ, float maskOffset) {
        return maskOffset == 0 ? ownerZ - 1 : ownerZ + maskOffset;
    }
};

// The end of one push: the object back in Normal mode (which settles it on the ground) and the
// focus depth released when the push held it there.
struct BlockRequest {
    engine::Ref<DraggableObject> dragObject;
    bool focusZPosition = false;
    void BlockComplete() const;
};

// Moves a Normal-mode object that reaches into the region out of it along the direction, over
// 0.25 s (tween id: the object's scene object's instance id), kept inside the current area
// horizontally and with its base between the floor and the ground; the object is in Lock or
// Fixed mode until the move ends. Refused without any change: an object not in Normal mode, a
// levitating one unless the settings block those, one that does not reach into the region.
void BlockObject(DraggableObject& dragObject, const BlockSettings& settings);

// Whether a cast across the object's width at its base crosses the extent collider.
bool IsOverlappingExtent(const engine::Collider2D& extentCollider, DraggableObject& dragObject);

// The push-out of a fixed object that owns its own extent (the bin, the mannequin): its region,
// direction, move mode, whether levitating objects go too, and the depth the pushed object is
// capped at (the bin: its drop point's z; the mannequin: its z plus its mask offset). Without an
// extent nothing overlaps and nothing moves.
struct ExtentBlock {
    engine::Collider2D* extentCollider = nullptr;
    BlockDirection blockMode = BlockDirection::ToBottom;
    bool continuousBlock = true;
    bool blockLevitateObject = false;
    float depthCap = 0;

    // The extent's own IsOverlappingExtent; false without an extent.
    bool IsOverlappingExtent(DraggableObject& dragObject) const;
    // BlockObject over the extent with these settings (no focus depth).
    void BlockObject(DraggableObject& dragObject) const;
};

}  // namespace game
