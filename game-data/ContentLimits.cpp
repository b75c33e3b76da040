/*
 * Checks counts against inclusive bounds; ClampedCount takes an empty result from CountProblem to
 * mean the value is accepted, so both share one test.
 */
#include "game-data/ContentLimits.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

std::string CountProblem(int value, CountBound bound, std::string_view field) {
    if (value >= bound.low && value <= bound.high) return {};
    return std::string(field) + " is " + std::to_string(value) + "; it must be " + std::to_string(bound.low) +
           " to " + std::to_string(bound.high);
}

int ClampedCount(int value, CountBound bound, std::string_view who, std::string_view field) {
    const std::string problem = CountProblem(value, bound, field);
    if (problem.empty()) return value;
    // With kStrokes (1 to 100), 0 becomes 1 and 250 becomes 100. std::clamp requires that low is
    // not above high.
    const int used = std::clamp(value, bound.low, bound.high);
    engine::Log::Warning(std::string(who) + " " + problem + "; using " + std::to_string(used));
    return used;
}

}  // namespace game
