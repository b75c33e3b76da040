/*
 * Draws an index by weight: PickWeighted sums the list unless a positive total is cached, rolls
 * within that total, and IndexForRoll walks the running sum.
 */
#include "characters/WeightedPick.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

namespace {

float WeightOf(float weight, NegativeWeights negatives) {
    return negatives == NegativeWeights::AsNone ? std::max(0.0f, weight) : weight;
}

}  // namespace

size_t IndexForRoll(const std::vector<float>& weights, float roll, NegativeWeights negatives, size_t count) {
    const size_t n = std::min(count, weights.size());
    float sum = 0;
    for (size_t i = 0; i < n; i++) {
        sum += WeightOf(weights[i], negatives);
        // With weights 25, 25, 20 a roll of 30 passes 25 and stops at 50: index 1.
        if (roll <= sum) return i;
    }
    return 0;
}

size_t PickWeighted(const std::vector<float>& weights, float& total, NegativeWeights negatives, size_t count) {
    // A positive total is reused, so after a weight changes the caller must set it to 0 for a new
    // sum.
    if (total <= 0) {
        total = 0;
        const size_t n = std::min(count, weights.size());
        for (size_t i = 0; i < n; i++) total += WeightOf(weights[i], negatives);
    }
    return IndexForRoll(weights, engine::Random::Shared().Range(0.0f, total), negatives, count);
}

}  // namespace game
