#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as reported for one frame. Positions are screen pixels with the origin at the
// bottom-left corner and y up; the window front end converts its own coordinates.
struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Movement since this finger's previous report (zero when it began this frame).
    Vector2 deltaPosition;
    // Unscaled seconds since this finger's previous change, its last move or phase change (zero
    // when it began this frame): a finger that rests and then moves counts the rest too.
    float deltaTime = 0;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace engine
