/*
 * Works out due times from the service clock and stores them in GameData::Times by key; a false
 * result means that nothing was stored.
 */
#include "game-data/GameData_Timers.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"

namespace game {

namespace {

bool SetTimer(TimeKey key, engine::DateTime due) {
    const auto index = static_cast<int32_t>(key);
    // The negative test comes first, because the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= GameData::Times.size()) {
        engine::Log::Warning("DATA : cannot set timer " + std::to_string(index) +
                             ": the store holds no such timer (not loaded yet?)");
        return false;
    }
    GameData::Times[static_cast<size_t>(index)] = due;
    return true;
}

}  // namespace

engine::DateTime GameTimers::CooldownFrom(engine::DateTime now, double seconds) { return now.AddSeconds(seconds); }

engine::DateTime GameTimers::NextDayFrom(engine::DateTime now) {
    // Any time on the 5th gives midnight at the start of the 6th, and the kind is set to
    // Unspecified.
    return now.AddDays(1).Date().SpecifyKind(engine::DateTimeKind::Unspecified);
}

bool GameTimers::SetCooldown(TimeKey key, double seconds) {
    return SetTimer(key, CooldownFrom(engine::Services::Clock().Now(), seconds));
}

bool GameTimers::SetNextDay(TimeKey key) { return SetTimer(key, NextDayFrom(engine::Services::Clock().Now())); }

}  // namespace game
