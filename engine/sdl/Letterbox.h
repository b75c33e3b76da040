#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// The screen (the game's pixels, from the bottom-left, y up) fitted into an output of another
// size (a window or a canvas, pixels from the top-left, y down): scaled to fit, proportions
// kept, centred, with bars on the two sides that are left over.
struct Letterbox {
    float scale = 1;
    float left = 0;  // the screen's top-left corner in output pixels
    float top = 0;
    float screenWidth = 1;
    float screenHeight = 1;

    static Letterbox Fit(int screenW, int screenH, int outputW, int outputH);

    Vector2 ToOutput(Vector2 screen) const {
        return {left + screen.x * scale, top + (screenHeight - screen.y) * scale};
    }
    // An output point as a screen point; nothing when it lies in a bar.
    std::optional<Vector2> ToScreen(Vector2 output) const;
    // The same, moved onto the screen's nearest edge when it lies in a bar.
    Vector2 ToScreenClamped(Vector2 output) const;
};

}  // namespace engine
