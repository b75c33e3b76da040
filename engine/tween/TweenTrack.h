#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::tween_detail {

// The shape of the tweens that do not go in a straight line: a (centripetal) Catmull-Rom path through
// waypoints, or a punch or shake (a series of offsets around the start value). Records of the
// engine's pool keep their vectors between uses, so a warm pool builds tracks without allocating.
struct Track {
    enum class Shape : uint8_t { Path, Punch, Shake };

    Shape shape = Shape::Path;
    bool relative = false;
    int resolution = 10;    // path: arc-length samples per segment
    int vibrato = 10;       // punch, shake: swings per second
    float elasticity = 1;   // punch: how far back past the start each swing goes (0..1)
    float randomness = 90;  // shake: degrees by which each swing may turn from the opposite way
    bool fadeOut = true;    // shake: swings die down towards the end
    Vector3 amount;         // punch: the punch; shake: the strength per axis
    uint64_t seed = 0;      // shake: makes the directions reproducible

    Vector3 base;                 // the value read when the tween began
    std::vector<Vector3> points;  // path: start then waypoints; punch, shake: offsets to reach in turn
    std::vector<float> lengths;   // path: arc length at each sample, from 0 to the whole length

    // Builds the track from the start value and the tween's duration.
    void Begin(Vector3 start, float duration);
    // The value at eased progress e (clamped to 0..1); exact at both ends.
    Vector3 Evaluate(float e) const;
};

}  // namespace engine::tween_detail
