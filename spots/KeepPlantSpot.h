#pragma once

#include "spots/ControlSpot.h"

namespace game {

// Stands in for the spot that keeps one plant until the garden is built: only its mode, which the
// doors, curtains and lock zones that enclose it switch, before its set-up (the starter mode) or
// after.
class KeepPlantSpot : public ControlSpot {
public:
    void ActivateSpot() override {}
    void DeactivateSpot() override {}
    void SwitchControlSpotMode(ControlSpotMode mode) override;

    void AwakeHook() override;
    std::string_view TypeName() const override { return "KeepPlantSpot"; }

private:
    bool isReady = false;
};

}  // namespace game
