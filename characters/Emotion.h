#pragma once

// What a character's face shows and the statuses a character can have, shared by humans and
// animals.

#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_EMOTION_NAMES(X) \
    X(VeryHappy) X(Happy) X(Sad) X(Anger) X(Frightened) X(Hurts) X(Shock)
#define GAME_STATUS_EFFECT_NAMES(X) \
    X(Burned) X(Frozen) X(Poisoned) X(Sick)
// clang-format on

namespace game {

GAME_ENUM(Emotion, GAME_EMOTION_NAMES, 7)
GAME_ENUM(StatusEffect, GAME_STATUS_EFFECT_NAMES, 4)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(Emotion)
GAME_ENUM_TRAITS(StatusEffect)
}  // namespace engine
