#include "fixed-objects/Hanger.h"

#include "spots/HangSpot.h"

GAME_ENUM_DEFINE_ENTRIES(HangerMode, GAME_HANGER_MODE_NAMES)

namespace game {

void Hanger::AwakeHook() {
    isReady = hangSpot.Get() != nullptr;
    if (isReady) SwitchHangerMode(starterHangerMode);
}

void Hanger::SwitchHangerMode(HangerMode mode) {
    if (!isReady) {
        starterHangerMode = mode;
        return;
    }
    hangerMode = mode;
    const auto spotMode = static_cast<ControlSpotMode>(mode);
    if (hangSpot->GetControlSpotMode() != spotMode) hangSpot->SwitchControlSpotMode(spotMode);
}

void Hanger::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "hangSpot", hangSpot);
    engine::Visit(v, "starterHangerMode", starterHangerMode);
}

}  // namespace game
