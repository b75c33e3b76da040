#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class SceneDrawer;

// The running scene drawn without a display: SDL's software renderer on a canvas of the
// screen's size, with the same drawing as the window. For screenshots and for tests that look
// at the picture. Fonts are loaded when the first frame is drawn, not before.
class OffscreenCanvas {
public:
    OffscreenCanvas();
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Draws the current frame (the canvas follows the screen's size); false, with a log line,
    // when no canvas can be made. With `force` unset, an unchanged frame is not drawn again.
    bool Render(bool force = true);
    // The canvas as a PNG file; false, with a log line naming the file, when it cannot be written.
    bool SavePng(const std::string& path) const;

    int Width() const;
    int Height() const;
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0;
        bool operator==(const Pixel&) const = default;
    };
    // A pixel from the canvas's top-left corner; black outside it.
    Pixel At(int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Writes a screenshot every `period` seconds of game time (unscaled) into a folder (made when
// missing), as shot-0001.png at `period`, shot-0002.png at twice that, and so on. Added to an
// engine as a module; a file that cannot be written stops the series with one log line.
class ScreenshotSeries : public EngineModule {
public:
    ScreenshotSeries(double period, std::string folder);
    ~ScreenshotSeries() override;
    void Render() override;
    int Written() const { return written; }

private:
    double period;
    std::string folder;
    double nextAt;
    int written = 0;
    bool failed = false;
    std::unique_ptr<OffscreenCanvas> canvas;
};

}  // namespace engine
