#pragma once

// What a cared-for character (a human or an animal) follows while it is enabled: the clicks on
// its mind bubble, its body (its renderer's visibility and its body-point detectors, which the
// kind follows itself) and the day/night switch, taken up on enable and let go on disable.

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/ui/TouchItem.h"

namespace game {

// `body` follows (or leaves) the kind's renderer and detectors in the kind's order; `timeCycle`
// is its day/night handler.
template <class Kind, class Body>
void FollowCareSensors(Kind& kind, bool follow, void (Kind::*timeCycle)(), Body&& body) {
    if (engine::TouchItem* mind = kind.mindUiItem.Get()) {
        if (follow)
            mind->OnClick.Add(&kind, &Kind::OnMindClick);
        else
            mind->OnClick.Remove(&kind, &Kind::OnMindClick);
    }
    body();
    if (follow)
        GameManager::StartListening(GameEvent::SwitchTimeCycle, &kind, timeCycle);
    else
        GameManager::StopListening(GameEvent::SwitchTimeCycle, &kind, timeCycle);
}

// A cared-for character switched on or off: on enabling, its time of day (without animation)
// and its want timers brought up to date first; then what it follows, as above.
template <class Kind, class Body>
void SwitchCareCharacter(Kind& kind, bool on, void (Kind::*timeCycle)(), Body&& body) {
    if (on) {
        kind.RefreshTimeCycle(false);
        kind.RefreshWantTimers();
    }
    FollowCareSensors(kind, on, timeCycle, body);
}

}  // namespace game
