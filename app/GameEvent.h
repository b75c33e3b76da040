#pragma once

#include <cstdint>

#include "game-data/EnumNames.h"

// clang-format off
#define GAME_GAME_EVENT_NAMES(X) \
    X(SwitchUiMode) X(SwitchTimeCycle) X(SwitchArea) X(SwitchScreen) X(UpdateScreenPosition) \
    X(UpdateAudioVolume) X(UpdateMoney) X(UpdateBookNotification) X(UpdateQuest) X(UnlockArea) \
    X(LockArea) X(UpdateDailyRewardNotification)
// clang-format on

namespace game {

// The global changes the game scene's components tell each other about through the game
// manager's bus. Events carry no data: a listener reads the new state from the save store, the
// world or the play screen when it is called.
enum class GameEvent : int32_t { GAME_GAME_EVENT_NAMES(GAME_ENUM_ENUMERATOR) };
inline constexpr int kGameEventCount = 12;
static_assert(kGameEventCount == 0 GAME_GAME_EVENT_NAMES(GAME_ENUM_PLUS_ONE));

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(GameEvent)
}
