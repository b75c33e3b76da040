#pragma once

// What the puzzles' tests read of analytics: the recording service, collecting, and the "Type"
// of every "World_SolvePuzzles" sent.

#include <string>
#include <variant>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

namespace furnituretest {

inline engine::RecordingAnalytics& Analytics() {
    return static_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
}

// Switches collection on, as the game does once the player has agreed.
inline void CollectAnalytics() {
    Analytics().SetCollectionEnabled(true);
}

// The "Type" of every solve sent so far, in order.
inline std::vector<std::string> Solves() {
    std::vector<std::string> types;
    for (const engine::AnalyticsEvent& e : Analytics().EventsNamed("World_SolvePuzzles"))
        if (const auto* t = e.Find("Type")) types.push_back(std::get<std::string>(*t));
    return types;
}

}  // namespace furnituretest
