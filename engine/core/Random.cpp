#include "engine/core/Random.h"

#include <limits>

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    state[0] = SplitMix(x);
    state[1] = SplitMix(x);
    if (state[0] == 0 && state[1] == 0) state[1] = 1;
}

uint64_t Random::NextU64() {
    // xorshift128+
    uint64_t s1 = state[0];
    const uint64_t s0 = state[1];
    state[0] = s0;
    s1 ^= s1 << 23;
    state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state[1] + s0;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

int Random::RangeInclusive(int a, int b) {
    const int low = a < b ? a : b;
    const int high = a < b ? b : a;
    constexpr int kTop = std::numeric_limits<int>::max();
    constexpr int kBottom = std::numeric_limits<int>::min();
    if (high < kTop) return Range(low, high + 1);
    // The top of int cannot be the excluded end: draw one lower and move up, unless the range is
    // all of int, which a 64-bit draw covers exactly.
    if (low > kBottom) {
        const int r = Range(low - 1, high);
        return r < high ? r + 1 : high;
    }
    return static_cast<int>(static_cast<uint32_t>(NextU64() >> 32));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 are reachable.
    uint32_t bits = static_cast<uint32_t>(NextU64() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float t = Value();
    float v = min + (max - min) * t;
    if (t >= 1.0f) return max;
    return v;
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
