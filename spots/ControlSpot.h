#pragma once

#include "game-data/EnumNames.h"
#include "world/EnvironmentObject.h"

// clang-format off
#define GAME_CONTROL_SPOT_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// Whether a spot takes objects (Normal), follows its carrier into the dock (Collect) or takes no
// touch (Lock).
GAME_ENUM(ControlSpotMode, GAME_CONTROL_SPOT_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(ControlSpotMode)
}

namespace game {

// Stands in for the base of every holding spot until the spots are built: an environment
// object with a mode. The spots here hold their ids and the starter lists that the areas hand
// saved characters to, and take and let go of characters with the least of the spots' steps
// (parent, mode and state), which the characters' parents and drops rely on.
class ControlSpot : public EnvironmentObject {
public:
    ControlSpotMode controlSpotMode = ControlSpotMode::Normal;

    ControlSpotMode GetControlSpotMode() const { return controlSpotMode; }
    virtual void SwitchControlSpotMode(ControlSpotMode mode) { controlSpotMode = mode; }
};

}  // namespace game
