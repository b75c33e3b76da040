#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The one injectable random source. Integer ranges exclude the top, float ranges include both
// ends. Deterministic for a seed on every build (no library distributions involved).
class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    virtual ~Random() = default;
    void Seed(uint64_t seed);

    // [min, max); returns min when max <= min.
    // Virtual so tests can script the draws.
    virtual int Range(int min, int max);
    // [a, b] with both ends reachable, the ends in either order, up to the top of int (no end
    // is moved past it). Draws through Range(int, int), so scripted draws script it too.
    int RangeInclusive(int a, int b);
    // [min, max], both ends reachable.
    virtual float Range(float min, float max);
    // [0, 1]
    float Value();
    // A point inside (or on) the unit circle.
    Vector2 InsideUnitCircle();
    uint64_t NextU64();

    // The engine's shared source (replaced by tests through Seed or Engine).
    static Random& Shared();

private:
    uint64_t state[2] = {0, 0};
};

}  // namespace engine
