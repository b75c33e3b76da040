#include "spots/KeepPlantSpot.h"

namespace game {

void KeepPlantSpot::AwakeHook() {
    isReady = true;
    SwitchControlSpotMode(controlSpotMode);
}

void KeepPlantSpot::SwitchControlSpotMode(ControlSpotMode mode) {
    controlSpotMode = mode;
    if (!isReady) return;
    if (mode == ControlSpotMode::Normal) {
        ActivateSpot();
    } else {
        DeactivateSpot();
    }
    RaiseSwitchControlSpotMode(mode);
}

}  // namespace game
