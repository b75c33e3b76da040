#pragma once

#include "game-data/EnumNames.h"
#include "world/EnvironmentObject.h"

// clang-format off
#define GAME_CROP_SPOT_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// Whether a crop plot takes seeds and gives up its produce (Normal) or not (Collect, Lock).
GAME_ENUM(CropSpotMode, GAME_CROP_SPOT_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(CropSpotMode)
}

namespace game {

// Stands in for the crop plot until the garden is built: only its mode, which the doors, curtains
// and lock zones that enclose it switch, before its set-up (the starter mode) or after.
class CropSpot : public EnvironmentObject {
public:
    CropSpotMode starterCropSpotMode = CropSpotMode::Normal;

    CropSpotMode GetCropSpotMode() const { return cropSpotMode; }
    void SwitchCropSpotMode(CropSpotMode mode);
    // Drops the produce of one attach point drawn at random; the stand-in grows none.
    virtual void RandomDropProduce(bool /*animate*/) {}

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "CropSpot"; }

private:
    CropSpotMode cropSpotMode = CropSpotMode::Normal;
    bool isReady = false;
};

}  // namespace game
