#include "engine/tween/TweenTrack.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {

namespace {

// One segment of a centripetal Catmull-Rom curve, from p1 (u = 0) to p2 (u = 1), with p0 and p3
// as neighbours. Spacing the knots by the square root of the chord lengths keeps the curve from
// looping or running backwards where waypoints are unevenly spaced.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    auto knot = [](Vector3 a, Vector3 b) { return std::sqrt(std::max(Vector3::Distance(a, b), 1e-4f)); };
    const float t0 = 0;
    const float t1 = t0 + knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    const float t = t1 + (t2 - t1) * u;
    auto mix = [t](Vector3 a, Vector3 b, float ta, float tb) {
        return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
    };
    const Vector3 a1 = mix(p0, p1, t0, t1);
    const Vector3 a2 = mix(p1, p2, t1, t2);
    const Vector3 a3 = mix(p2, p3, t2, t3);
    const Vector3 b1 = mix(a1, a2, t0, t2);
    const Vector3 b2 = mix(a2, a3, t1, t3);
    return mix(b1, b2, t1, t2);
}

// The control point before or after the ends is the neighbour mirrored through the end, so
// the curve leaves the first point and reaches the last one heading along the path.
Vector3 Control(const std::vector<Vector3>& p, int i) {
    const int last = static_cast<int>(p.size()) - 1;
    if (i < 0) return p[0] * 2.0f - p[1];
    if (i > last) return p[last] * 2.0f - p[last - 1];
    return p[i];
}

Vector3 PathPoint(const std::vector<Vector3>& p, int segment, float u) {
    // Exact on the waypoints themselves.
    if (u <= 0) return p[segment];
    if (u >= 1) return p[segment + 1];
    return CatmullRom(Control(p, segment - 1), p[segment], p[segment + 1], Control(p, segment + 2), u);
}

// A small reproducible generator, so a shake does not draw from the game's random stream.
float NextUnit(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

int SwingCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

}  // namespace

void Track::Begin(Vector3 start, float duration) {
    base = start;
    switch (shape) {
        case Shape::Path: {
            points[0] = start;
            if (relative)
                for (size_t i = 1; i < points.size(); i++) points[i] += start;
            const int segments = static_cast<int>(points.size()) - 1;
            resolution = std::max(1, resolution);
            lengths.clear();
            lengths.push_back(0);
            Vector3 previous = start;
            for (int s = 0; s < segments; s++) {
                for (int k = 1; k <= resolution; k++) {
                    const Vector3 q =
                        PathPoint(points, s, static_cast<float>(k) / static_cast<float>(resolution));
                    lengths.push_back(lengths.back() + Vector3::Distance(previous, q));
                    previous = q;
                }
            }
            break;
        }
        case Shape::Punch: {
            const int n = SwingCount(vibrato, duration);
            points.clear();
            for (int k = 0; k < n - 1; k++) {
                const float decay = 1.0f - static_cast<float>(k) / static_cast<float>(n);
                points.push_back(k % 2 == 0 ? amount * decay : amount * (-elasticity * decay));
            }
            points.push_back(Vector3::Zero());
            break;
        }
        case Shape::Shake: {
            const int n = SwingCount(vibrato, duration);
            uint64_t state = seed;
            float angle = NextUnit(state) * 360.0f;
            points.clear();
            for (int k = 0; k < n - 1; k++) {
                if (k > 0) angle += 180.0f + (NextUnit(state) * 2.0f - 1.0f) * randomness;
                const float decay = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
                const float depth = NextUnit(state) * 2.0f - 1.0f;
                points.push_back(Vector3(std::cos(angle * kDeg2Rad) * amount.x,
                                         std::sin(angle * kDeg2Rad) * amount.y, depth * amount.z) *
                                 decay);
            }
            points.push_back(Vector3::Zero());
            break;
        }
    }
}

Vector3 Track::Evaluate(float e) const {
    e = math::Clamp01(e);
    if (shape == Shape::Path) {
        const int segments = static_cast<int>(points.size()) - 1;
        if (segments <= 0) return points[0];
        if (e >= 1) return points.back();
        const float total = lengths.back();
        if (total <= 0) return points[0];
        const float d = e * total;
        // The sample interval holding distance d; within it, distance maps linearly to the
        // curve parameter, which keeps the speed along the path even.
        const size_t k =
            static_cast<size_t>(std::upper_bound(lengths.begin(), lengths.end(), d) - lengths.begin()) - 1;
        const size_t last = lengths.size() - 2;
        const size_t i = std::min(k, last);
        const float span = lengths[i + 1] - lengths[i];
        const float within = span > 0 ? (d - lengths[i]) / span : 0.0f;
        const float u = (static_cast<float>(i) + within) / static_cast<float>(resolution);
        const int segment = std::min(static_cast<int>(u), segments - 1);
        return PathPoint(points, segment, u - static_cast<float>(segment));
    }
    // Punch and shake: straight swings from one offset to the next, from rest back to rest.
    const int n = static_cast<int>(points.size());
    const float s = e * static_cast<float>(n);
    const int k = std::min(static_cast<int>(s), n - 1);
    const Vector3 from = k == 0 ? Vector3::Zero() : points[k - 1];
    return base + Vector3::Lerp(from, points[k], s - static_cast<float>(k));
}

}  // namespace engine::tween_detail
