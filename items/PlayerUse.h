#pragma once

#include "world/DraggableObject.h"

namespace game {

// Whether the player is using the object as a tool right now: touching it while it is free in
// the world or held by a spot or hand (Normal or Child mode). The working parts of tools and
// stones (ability points, target detectors) are live only then.
inline bool IsInPlayerUse(const DraggableObject& object) {
    const DraggableMode mode = object.GetDraggableMode();
    return object.IsTouching() && (mode == DraggableMode::Normal || mode == DraggableMode::Child);
}

}  // namespace game
