#pragma once

// How features set their timers in GameData.Times. A timer is due once the trusted clock reads at
// or after its entry (GameData::IsTimeReached); the feature that owns a timer sets it again after
// handing out what the timer guards, in one of two ways.

#include "engine/services/DateTime.h"
#include "game-data/GameEnums.h"

namespace game {

class GameTimers {
public:
    // A cooldown: due `seconds` after now. False (logged) when the store has no such timer.
    static bool SetCooldown(TimeKey key, double seconds);
    // Due again at the next midnight: 00:00:00 of the day after today, a time of unspecified kind.
    static bool SetNextDay(TimeKey key);

    // The due times those two store, counted from `now`.
    static engine::DateTime CooldownFrom(engine::DateTime now, double seconds);
    static engine::DateTime NextDayFrom(engine::DateTime now);
};

}  // namespace game
