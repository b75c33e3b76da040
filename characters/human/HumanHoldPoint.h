#pragma once

#include "game-data/EnumNames.h"

// clang-format off
#define GAME_HUMAN_HOLD_POINT_NAMES(X) \
    X(None) X(LeftHand) X(RightHand)
// clang-format on

namespace game {

// A human's hand that holds an item or an animal.
GAME_ENUM(HumanHoldPoint, GAME_HUMAN_HOLD_POINT_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(HumanHoldPoint)
}
