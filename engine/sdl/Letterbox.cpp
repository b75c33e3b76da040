/*
 * Maps points between a game screen and an output of another size, by one scale and two bar
 * offsets that Fit works out.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int screenW, int screenH, int outputW, int outputH) {
    Letterbox b;
    b.screenWidth = static_cast<float>(std::max(1, screenW));
    b.screenHeight = static_cast<float>(std::max(1, screenH));
    float ow = static_cast<float>(std::max(1, outputW));
    float oh = static_cast<float>(std::max(1, outputH));
    // The smaller ratio lets both sides fit, so at least one offset is zero: a 100 x 200 screen in
    // a 400 x 400 output gets min(4, 2) = 2, left 100 and top 0.
    b.scale = std::min(ow / b.screenWidth, oh / b.screenHeight);
    b.left = (ow - b.screenWidth * b.scale) / 2;
    b.top = (oh - b.screenHeight * b.scale) / 2;
    return b;
}

Vector2 Letterbox::ToScreenClamped(Vector2 output) const {
    float x = (output.x - left) / scale;
    float y = screenHeight - (output.y - top) / scale;
    return {std::clamp(x, 0.0f, screenWidth), std::clamp(y, 0.0f, screenHeight)};
}

std::optional<Vector2> Letterbox::ToScreen(Vector2 output) const {
    float x = (output.x - left) / scale;
    float y = screenHeight - (output.y - top) / scale;
    if (x < 0 || x > screenWidth || y < 0 || y > screenHeight) return std::nullopt;
    return Vector2{x, y};
}

}  // namespace engine
