#pragma once

#include "game-data/EnumNames.h"
#include "world/FixedObject.h"

// clang-format off
#define GAME_HANGER_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// The mode a door, curtain or lock zone gives a hanger; each passes to its hang spot as the spot
// mode of the same name.
GAME_ENUM(HangerMode, GAME_HANGER_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(HangerMode)
}

namespace game {

class HangSpot;

// A clothes rail or hook board that owns one hang spot.
class Hanger : public FixedObject {
public:
    engine::Ref<HangSpot> hangSpot;
    HangerMode starterHangerMode = HangerMode::Normal;

    HangerMode GetHangerMode() const { return hangerMode; }
    // Before the hanger is set up only the starter mode changes.
    void SwitchHangerMode(HangerMode mode);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Hanger"; }

private:
    HangerMode hangerMode = HangerMode::Normal;
    bool isReady = false;
};

}  // namespace game
