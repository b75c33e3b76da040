#pragma once

#include "game-data/EnumNames.h"

// clang-format off
#define GAME_HUMAN_STATE_NAMES(X) \
    X(Idle) X(Preview) X(Collect) X(Sit) X(Sleep) X(Swim)
#define GAME_HUMAN_WANT_TYPE_NAMES(X) \
    X(None) X(Food) X(BrushHair) X(BrushTeeth) X(RubSoap) X(Toilet) X(Bed) X(Day) X(Night)
#define GAME_HUMAN_STRENGTH_NAMES(X) \
    X(Cheerful) X(Funny) X(Popular) X(Superstar) X(Strength) X(Prince) X(Duchess) X(Magic) X(Cook) \
    X(Lucky) X(Bravery) X(Mystery)
#define GAME_EMOTION_NAMES(X) \
    X(VeryHappy) X(Happy) X(Sad) X(Anger) X(Frightened) X(Hurts) X(Shock)
#define GAME_STATUS_EFFECT_NAMES(X) \
    X(Burned) X(Frozen) X(Poisoned) X(Sick)
// clang-format on

namespace game {

// What a human is doing, which decides how it looks: Idle, Sit and Swim are the free states, in
// which it wants things, shows its mind and reacts at its body points.
GAME_ENUM(HumanState, GAME_HUMAN_STATE_NAMES, 6)
// What a human wants now; the value indexes the want chances.
GAME_ENUM(HumanWantType, GAME_HUMAN_WANT_TYPE_NAMES, 9)
GAME_ENUM(HumanStrength, GAME_HUMAN_STRENGTH_NAMES, 12)
// The faces every character shows; shared by humans and animals.
GAME_ENUM(Emotion, GAME_EMOTION_NAMES, 7)
// The four statuses a character can have; shared by humans, animals and foods.
GAME_ENUM(StatusEffect, GAME_STATUS_EFFECT_NAMES, 4)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(HumanState)
GAME_ENUM_TRAITS(HumanWantType)
GAME_ENUM_TRAITS(HumanStrength)
GAME_ENUM_TRAITS(Emotion)
GAME_ENUM_TRAITS(StatusEffect)
}  // namespace engine
