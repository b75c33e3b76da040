#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

// The window front end: draws what the scene would draw (sprites as tinted boxes labelled with
// their image name, lines, text, particles), and feeds the window's mouse and touch events to
// the engine's input as the same pointer events a script would give. No game code knows
// whether it runs.
class SdlFrontEnd {
public:
    SdlFrontEnd();
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Whether a display can be opened here (without opening a window).
    static bool DisplayAvailable();

    // Opens the window and attaches to the engine (adds its drawing and input); false with a
    // log line when no window can be opened.
    bool Open(Engine& engine, const std::string& title, int width, int height);

    // Runs frames on the real clock at the engine's target frame rate until the window is
    // closed or `seconds` of real time have passed (a negative value: no limit).
    void Run(Engine& engine, double seconds);

    bool CloseRequested() const;

    struct Impl;  // the window's state, opaque to callers

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
