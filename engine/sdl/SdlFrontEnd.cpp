/*
 * Runs the engine inside an SDL window by plugging into its frame loop. Open creates the window
 * and renderer, then gives the engine an input source and a draw module that both forward to one
 * shared Impl. Run paces the frames; within them the input source drains SDL's event queue through
 * Collect, and the draw module paints the result. Events don't stop or pause the game directly:
 * Collect leaves flags in Impl, which Run reads between frames. Sound is the exception and is
 * paused as soon as the event is read.
 */
#include "engine/sdl/SdlFrontEnd.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SoundPlayer.h"

namespace engine {

struct SdlFrontEnd::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneDrawer> drawer;
    SoundPlayer* sound = nullptr;  // the engine owns it
    bool muted = false;
    bool videoStarted = false;
    bool quit = false;
    // The window went to the background (minimised) or came back: the application is paused or
    // resumed between frames.
    std::optional<bool> pauseChange;
    // The state the engine was last told, which Run compares with pauseChange so that a repeated
    // event sends no second notice.
    bool paused = false;
    bool redraw = true;  // the window needs its picture again (shown, uncovered, resized)
    // Set by a left press that landed on the screen; until the release, moves and the release
    // itself count even outside it.
    bool mouseHeld = false;

    // The order matters: the drawer uses the renderer, the renderer belongs to the window, and
    // both need the video subsystem. The checks let this also clean up after an Open that failed
    // halfway.
    ~Impl() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Fitted to the window's size, the units mouse events come in, whereas Draw asks for the
    // renderer's output size. Both sizes start at 1 so that a failed query leaves no zero size.
    Letterbox WindowBox() const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        return Letterbox::Fit(Screen::Width(), Screen::Height(), w, h);
    }

    // Closing is heard at once: the sound stops before the game closes and saves.
    void Close() {
        // Run tests this at the top of its loop, so the frame in progress still finishes.
        quit = true;
        if (sound) sound->SetPaused(true);
    }

    // After Close the sound stays paused, even if a restore event follows in the same batch.
    void Background(bool away) {
        // The sound stops or comes back at once; the game hears it before the next frame.
        if (sound && !quit) sound->SetPaused(away);
        // A later change before the next frame overwrites this one, so just the final state
        // counts.
        pauseChange = away;
    }

    void Draw() {
        int w = 1, h = 1;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // SceneDrawer returns false for an unchanged picture, and then nothing is presented. A set
        // redraw flag forces the drawing, because the window may have lost its contents although
        // the scene is the same.
        if (drawer->Draw(w, h, redraw)) SDL_RenderPresent(renderer);
        redraw = false;
    }

    // The window's events as pointer events in screen pixels. A press in a bar beside the
    // screen is not a press; a held mouse or finger that leaves the screen stays on its edge.
    void Collect(double now, std::vector<PointerEvent>& out) {
        SDL_Event e;
        Letterbox box = WindowBox();
        int winW = 1, winH = 1;
        SDL_GetWindowSize(window, &winW, &winH);
        while (SDL_PollEvent(&e)) {
            PointerEvent p;
            // Every event drained in one call gets the same time, that of the call.
            p.time = now;
            // In this switch, break leads to the push_back below, while continue drops the event
            // and polls the next.
            switch (e.type) {
                case SDL_QUIT:
                    Close();
                    continue;
                case SDL_APP_WILLENTERBACKGROUND:
                    Background(true);
                    continue;
                case SDL_APP_DIDENTERFOREGROUND:
                    Background(false);
                    continue;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) Close();
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Background(true);
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) Background(false);
                    redraw = true;
                    continue;
                case SDL_MOUSEBUTTONDOWN: {
                    // SDL also reports touches as mouse events under this id; they are skipped
                    // because the finger cases below already deliver them.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) continue;
                    auto at = box.ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                    if (!at) continue;
                    mouseHeld = true;
                    p.kind = PointerEvent::Kind::MouseDown;
                    p.position = *at;
                    break;
                }
                case SDL_MOUSEBUTTONUP:
                    // A release counts only after an accepted press, so pressing in a bar and
                    // letting go over the screen gives nothing. Its position is clamped, so a
                    // press that was passed on gets its release wherever the button comes up.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                        !mouseHeld)
                        continue;
                    mouseHeld = false;
                    p.kind = PointerEvent::Kind::MouseUp;
                    p.position =
                        box.ToScreenClamped({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                    break;
                case SDL_MOUSEMOTION: {
                    if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                    Vector2 output{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                    // Without a button held, moves are passed on only while the pointer is over
                    // the screen.
                    if (!mouseHeld && !box.ToScreen(output)) continue;
                    p.kind = PointerEvent::Kind::MouseMove;
                    p.position = box.ToScreenClamped(output);
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    // SDL gives finger positions as fractions of the window: x = 0.25 in a window
                    // 800 wide is 200.
                    Vector2 output{e.tfinger.x * static_cast<float>(winW),
                                   e.tfinger.y * static_cast<float>(winH)};
                    if (e.type == SDL_FINGERDOWN && !box.ToScreen(output)) continue;
                    p.kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::FingerDown
                             : e.type == SDL_FINGERUP ? PointerEvent::Kind::FingerUp
                                                      : PointerEvent::Kind::FingerMove;
                    // SDL's finger ids are 64 bits wide; keeping the low 31 makes the value fit an
                    // int and never be negative.
                    p.finger = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
                    p.position = box.ToScreenClamped(output);
                    break;
                }
                default:
                    continue;
            }
            out.push_back(p);
        }
    }
};

namespace {

// Holds a plain pointer to the front end's Impl, as does the draw module below, so the SdlFrontEnd
// must outlive any frame the engine runs with them.
class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(SdlFrontEnd::Impl* i) : impl(i) {}
    void Collect(double now, std::vector<PointerEvent>& out) override { impl->Collect(now, out); }

private:
    SdlFrontEnd::Impl* impl;
};

// Draws after every frame, as the last phase.
class SdlDrawModule final : public EngineModule {
public:
    explicit SdlDrawModule(SdlFrontEnd::Impl* i) : impl(i) {}
    void Render() override { impl->Draw(); }

private:
    SdlFrontEnd::Impl* impl;
};

}  // namespace

SdlFrontEnd::SdlFrontEnd() : impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
SdlFrontEnd::~SdlFrontEnd() = default;

bool SdlFrontEnd::DisplayAvailable() {
    // Looks at the environment only and contacts no display server; a variable set to an empty
    // string counts as unset.
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool SdlFrontEnd::Open(Engine& engine, const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("Window: cannot start video: ") + SDL_GetError());
        return false;
    }
    // Each resource is recorded as soon as it exists, so the early returns below can leave the
    // releasing to Impl's destructor. The engine is not touched until window, renderer and drawer
    // are ready.
    impl->videoStarted = true;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        Log::Warning(std::string("Window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    // The software renderer, as for screenshots: the window shows exactly what a screenshot does.
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::Warning(std::string("Window: cannot draw: ") + SDL_GetError());
        return false;
    }
    impl->drawer = std::make_unique<SceneDrawer>(impl->renderer);
    impl->drawer->LoadPictures();
    auto* input = engine.GetModule<InputModule>();
    // An input module the engine already has is kept and just given the new source.
    if (!input) input = &engine.AddModule<InputModule>();
    input->SetSource(std::make_unique<SdlInputSource>(impl.get()));
    engine.AddModule<SdlDrawModule>(impl.get());
    // Without an audio device the game runs silent, and nothing is mixed for nobody.
    if (!impl->muted)
        if (auto player = std::make_unique<SoundPlayer>(); player->OpenDevice())
            impl->sound = &SoundPlayer::Attach(engine, std::move(player));
    // Missing sound is no failure: the sound pointer stays null, which Close and Background check
    // for.
    return true;
}

void SdlFrontEnd::SetMuted(bool muted) {
    // Read only while Open runs, so a later call does not silence a player already attached.
    impl->muted = muted;
}

void SdlFrontEnd::Run(Engine& engine, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / engine.TargetFrameRate());
    auto start = Clock::now();
    auto last = start;
    while (!impl->quit) {
        auto now = Clock::now();
        // Tested before the frame, so zero seconds runs none.
        if (seconds >= 0 && std::chrono::duration<double>(now - start).count() >= seconds) break;
        float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
        last = now;
        // Minimising and restoring between two frames leaves false here, equal to the old state,
        // and the engine hears nothing.
        if (impl->pauseChange && *impl->pauseChange != impl->paused) {
            impl->paused = *impl->pauseChange;
            engine.SendApplicationPause(impl->paused);
        }
        impl->pauseChange.reset();
        // Runs while paused too: events are collected inside the frame, so without it the restore
        // or close would go unseen.
        engine.RunFrame(dt);
        // Counted from the frame's start, so work is part of the interval: at 60 frames a second,
        // 5 ms of work leaves about 11.7 ms of sleep. A frame that overruns is followed at once by
        // the next, whose dt carries the real time passed.
        std::this_thread::sleep_until(now + frame);
    }
}

bool SdlFrontEnd::CloseRequested() const {
    return impl->quit;
}

}  // namespace engine
