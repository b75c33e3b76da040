#pragma once

// A draw among weighted choices, as the surprise gift and the mines make it: the sum of the
// weights is taken once and kept, a float is drawn uniformly from 0 to the sum (both ends
// included), and the first index whose running sum, in list order, is at or above the draw wins;
// index 0 when none is.

#include <vector>

#include "engine/core/Random.h"

namespace game {

struct WeightedDraw {
    // The kept sum; 0 or less means not taken yet.
    float totalChance = 0;

    int Draw(const std::vector<float>& weights, engine::Random& random) {
        if (totalChance <= 0) {
            totalChance = 0;
            for (float w : weights) totalChance += w;
        }
        const float r = random.Range(0.0f, totalChance);
        return Pick(weights, r);
    }

    // The winner for a drawn value `r`.
    static int Pick(const std::vector<float>& weights, float r) {
        float sum = 0;
        for (size_t i = 0; i < weights.size(); i++) {
            sum += weights[i];
            if (sum >= r) return static_cast<int>(i);
        }
        return 0;
    }
};

}  // namespace game
