#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

// The window front end: draws the running scene as the rendering records describe it (see
// SceneDrawer) in a resizable window, the screen letterboxed in it, plays what the audio sources
// play (see SoundPlayer), and feeds the window's mouse and touch events to the engine's input as
// the pointer events a script would give, mapped through the letterbox to screen pixels. The
// mouse is finger 0. Minimising the window pauses the application (its sound stops at once) and
// restoring it resumes it; closing it stops the sound at once. No game code knows whether it runs.
class SdlFrontEnd {
public:
    SdlFrontEnd();
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Whether a display can be opened here (without opening a window).
    static bool DisplayAvailable();

    // Opens a window of the given size showing the screen (Screen::Width x Height, which the
    // window's size does not change) and attaches to the engine (adds its drawing and input);
    // false with a log line when no window can be opened.
    bool Open(Engine& engine, const std::string& title, int width, int height);
    // Before Open: play no sound at all (no audio device, no soundfont).
    void SetMuted(bool muted);

    // Runs frames on the real clock at the engine's target frame rate until the window is
    // closed or `seconds` of real time have passed (a negative value: no limit). The caller
    // then closes the game as a player would (pause and quit notices).
    void Run(Engine& engine, double seconds);

    bool CloseRequested() const;

    struct Impl;  // the window's state, opaque to callers

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
