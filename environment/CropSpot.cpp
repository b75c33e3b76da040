#include "environment/CropSpot.h"

GAME_ENUM_DEFINE_ENTRIES(CropSpotMode, GAME_CROP_SPOT_MODE_NAMES)

namespace game {

void CropSpot::AwakeHook() {
    isReady = true;
    SwitchCropSpotMode(starterCropSpotMode);
}

void CropSpot::SwitchCropSpotMode(CropSpotMode mode) {
    if (!isReady) {
        starterCropSpotMode = mode;
        return;
    }
    cropSpotMode = mode;
}

void CropSpot::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "starterCropSpotMode", starterCropSpotMode);
}

}  // namespace game
