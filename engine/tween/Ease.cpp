/*
 * Turns progress into an eased fraction with one switch, and converts eases to and from names
 * through a table indexed by enum value. Most out curves come from an in curve as 1 - in(1 - t),
 * and InOut builds the two-sided ones from the in form; bounce is defined the other way round,
 * from its out form. Progress is not clamped on entry, so values outside 0..1 simply extend most
 * formulas.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kTwoPi = 6.28318530717958647692f;
// The classic overshoot of the Back curves (about 10 %) and the Elastic period.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Entries must stand in enum order, because the enum value is the index in both directions.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Checks the count, not the order, and relies on InOutBounce staying the last enumerator.
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

// Four parabolas of equal steepness. As n = d * d, each reaches exactly 1 where the next takes
// over: at t = 2/d the second gives 0.5 * 0.5 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine wave whose amplitude doubles every tenth of t. The quarter-period shift s puts the sine
// at -1 when t is 1, so the curve arrives at 1.
float InElastic(float t, float period) {
    // The formula alone misses 0 slightly at the start: about -0.0005 for a period of 0.3.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = period / 4;
    t -= 1;
    return -(std::exp2(10 * t) * std::sin((t - s) * kTwoPi / period));
}

// In-out curves run the in curve over the first half and its mirror over the second.
template <class In>
float InOut(float t, In in) {
    // Needs in(1) == 1 for the halves to meet at 0.5. With a square, t = 0.75 gives 1 - in(0.5) /
    // 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int power) {
    float r = t;
    for (int i = 1; i < power; i++) r *= t;
    return r;
}

// Negative while t < s / (s + 1), about 0.63 for the usual overshoot; this is the pull backwards.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * 2 * kHalfPi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            // Equals 1 - (1 - t)^2: 0.5 gives 0.75.
            return t * (2 - t);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return 1 - InPower(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return InPower(x, 3); });
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return 1 - InPower(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return InPower(x, 4); });
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return 1 - InPower(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return InPower(x, 5); });
        case Ease::InExpo:
            // Without the test the curve would start at 2^-10 instead of 0.
            return t <= 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            // The lambda has no end test of its own, so InOut would give about 0.0005 and 0.9995
            // at the ends.
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return InOut(t, [](float x) { return std::exp2(10 * (x - 1)); });
        case Ease::InCirc:
            // Keeps the root from turning into NaN when t goes past 1.
            return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1 - std::sqrt(std::fmax(0.0f, 1 - x * x)); });
        case Ease::InBack:
            return InBack(t, kBackOvershoot);
        case Ease::OutBack:
            return 1 - InBack(1 - t, kBackOvershoot);
        case Ease::InOutBack:
            // The in-out form overshoots by the same 10 % over each half.
            return InOut(t, [](float x) { return InBack(x, kBackOvershoot * 1.525f); });
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t, kElasticPeriod);
        case Ease::InOutElastic:
            // InOut plays the curve at double speed, so the longer period of 0.45 becomes 0.225 in
            // terms of t.
            return InOut(t, [](float x) { return InElastic(x, kElasticPeriod * 1.5f); });
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

// The view points at a string literal, so it never expires.
std::string_view EaseName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

std::optional<Ease> FindEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); i++)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

Ease EaseFromName(std::string_view name) {
    if (auto e = FindEase(name)) return *e;
    Log::Warning("Tween: unknown ease \"" + std::string(name) + "\", using " +
                 std::string(EaseName(kDefaultEase)));
    return kDefaultEase;
}

}  // namespace engine
