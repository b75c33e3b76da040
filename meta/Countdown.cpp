/*
 * Runs a callback at once and then every second through its owner's timed calls, and formats the
 * time left.
 */
#include "meta/Countdown.h"

#include <cstdint>
#include <cstdio>

namespace game {

void Countdown::Start(engine::Behaviour& on, std::function<void()> tick) {
    if (isCounting) return;
    // Set before the first tick, so that a Stop made inside the tick holds and no repeating call
    // is scheduled after it.
    isCounting = true;
    owner = &on;
    tick();
    if (isCounting) on.InvokeRepeating(invokeName, 1, 1, std::move(tick));
}

void Countdown::Stop() {
    if (owner) owner->CancelInvoke(invokeName);
    isCounting = false;
}

std::string Countdown::Format(engine::DateTime target, engine::DateTime now, bool withHours) {
    std::int64_t ticks = target.Ticks() - now.Ticks();
    if (ticks < 0) ticks = 0;
    // Whole days drop out: 90061 seconds, a day and 1:01:01, give "01:01:01".
    const auto hours = static_cast<int>((ticks / engine::DateTime::TicksPerHour) % 24);
    const auto minutes = static_cast<int>((ticks / engine::DateTime::TicksPerMinute) % 60);
    const auto seconds = static_cast<int>((ticks / engine::DateTime::TicksPerSecond) % 60);
    char text[16];
    if (withHours)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

}  // namespace game
