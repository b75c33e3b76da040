#pragma once

// The countdown the reward, shop and unlock dialogs show beside a button that waits for a timer:
// one operation of the dialog run at once and then every second, started at most once and stopped
// whenever the dialog refreshes or resets.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/services/DateTime.h"

namespace game {

class Countdown {
public:
    // `name` names the timed call on its owner, so that two countdowns of one dialog stay apart.
    explicit Countdown(std::string_view name) : invokeName(name) {}

    // Runs `tick` at once and then every second on `owner`, unless it already runs. A tick that
    // stops the countdown (a refresh once the time is up) ends it there.
    void Start(engine::Behaviour& owner, std::function<void()> tick);
    // Cancels the repeating call; nothing when it does not run.
    void Stop();
    bool IsCounting() const { return isCounting; }

    // The time from `now` to `target` as "HH:MM:SS" (its hours, minutes and seconds components)
    // or "MM:SS" (minutes and seconds only: an hour or more is not shown). Zero once past.
    static std::string Format(engine::DateTime target, engine::DateTime now, bool withHours);

private:
    std::string invokeName;
    engine::Behaviour* owner = nullptr;  // the dialog that holds this countdown
    bool isCounting = false;
};

}  // namespace game
