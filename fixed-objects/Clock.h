#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game-data/EnumNames.h"
#include "world/FixedObject.h"

// clang-format off
#define GAME_CLOCK_TYPE_NAMES(X) \
    X(Analog) X(Digital)
// clang-format on

namespace game {

GAME_ENUM(ClockType, GAME_CLOCK_TYPE_NAMES, 2)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(ClockType)
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

// A wall or table clock showing the real local time (of the clock that setting the device's time
// back cannot move backwards): hands, or "H:M" without leading zeros (five past nine reads 9:5).
// It updates when enabled and then at the start of every minute.
class Clock : public FixedObject {
public:
    using ClockType = game::ClockType;

    ClockType clockType = ClockType::Analog;
    // The hands turn about their own pivots.
    engine::Ref<engine::SceneObject> hourHand;
    engine::Ref<engine::SceneObject> minuteHand;
    engine::Ref<engine::TextMesh> timeText;

    bool IsReady() const { return isReady; }
    std::vector<std::string_view> MissingReferences() const;
    // Shows the current time.
    void UpdateClock();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Clock"; }

private:
    bool isReady = false;
};

}  // namespace game
