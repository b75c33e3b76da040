#pragma once

#include "engine/core/Event.h"
#include "game-data/EnumNames.h"
#include "world/EnvironmentObject.h"

// clang-format off
#define GAME_CONTROL_SPOT_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// Whether a spot takes objects (Normal) or not (Collect, Lock), and so which mode its held objects
// get: Child, Collect or Lock.
GAME_ENUM(ControlSpotMode, GAME_CONTROL_SPOT_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(ControlSpotMode)
}

namespace game {

// The base of every holding spot: an environment object with a mode that doors, curtains, lock
// zones, machines and carrying animals switch at any time, also before the spot is set up.
class ControlSpot : public EnvironmentObject {
public:
    // Raised after every switch of a ready spot.
    engine::Event<ControlSpotMode> OnSwitchControlSpotMode;
    ControlSpotMode controlSpotMode = ControlSpotMode::Normal;

    // The current mode (a plain getter: the enumeration keeps its name).
    ControlSpotMode GetControlSpotMode() const { return controlSpotMode; }

    // Entering Normal: the detector's collider on.
    virtual void ActivateSpot() = 0;
    // Entering Collect or Lock: the detector's collider off.
    virtual void DeactivateSpot() = 0;
    // Takes effect at once on a ready spot (its held objects follow); remembered for set-up
    // otherwise.
    virtual void SwitchControlSpotMode(ControlSpotMode mode) = 0;

protected:
    void RaiseSwitchControlSpotMode(ControlSpotMode mode);
};

}  // namespace game
