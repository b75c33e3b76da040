#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace game {

// How a weight list counts its entries: as they stand, or with a negative weight counted as
// none (the characters' want chances, which their reports call "drawn as none").
enum class NegativeWeights { AsGiven, AsNone };

// The index of a weighted draw over the first `count` entries of `weights` (all of them by
// default): `total` caches their sum once it is positive; one uniform roll in [0, total] picks
// the first index whose running sum reaches it, index 0 when none does.
size_t PickWeighted(const std::vector<float>& weights, float& total,
                    NegativeWeights negatives = NegativeWeights::AsGiven,
                    size_t count = std::numeric_limits<size_t>::max());
// The same walk for a given roll (the draw above without the random number).
size_t IndexForRoll(const std::vector<float>& weights, float roll,
                    NegativeWeights negatives = NegativeWeights::AsGiven,
                    size_t count = std::numeric_limits<size_t>::max());

}  // namespace game
