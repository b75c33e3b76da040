#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "PictureFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SoundPlayer.h"

namespace {

using namespace engine;
using testsupport::PictureTest;

struct FitCase {
    int outW, outH;
    float scale, left, top;
};

TEST(LetterboxTest, TheScreenFitsTheOutputWithBarsOnTheSidesLeftOver) {
    const FitCase cases[] = {
        {1280, 720, 1, 0, 0},                // the screen's own size
        {1920, 1080, 1.5f, 0, 0},            // larger, same shape
        {1000, 1000, 0.78125f, 0, 218.75f},  // square: bars above and below
        {2560, 720, 1, 640, 0},              // wide: bars left and right
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.outW) + " x " + std::to_string(c.outH));
        Letterbox b = Letterbox::Fit(1280, 720, c.outW, c.outH);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        EXPECT_FLOAT_EQ(b.left, c.left);
        EXPECT_FLOAT_EQ(b.top, c.top);
        // The screen's corners land on the picture's corners, y turned over.
        Vector2 topLeft = b.ToOutput({0, 720}), bottomRight = b.ToOutput({1280, 0});
        EXPECT_FLOAT_EQ(topLeft.x, c.left);
        EXPECT_FLOAT_EQ(topLeft.y, c.top);
        EXPECT_FLOAT_EQ(bottomRight.x, c.left + 1280 * c.scale);
        EXPECT_FLOAT_EQ(bottomRight.y, c.top + 720 * c.scale);
    }
}

TEST(LetterboxTest, WindowPointsMapBackToScreenPixelsAndBarsAreOffTheScreen) {
    Letterbox b = Letterbox::Fit(1280, 720, 1000, 1000);
    std::optional<Vector2> middle = b.ToScreen({500, 500});
    ASSERT_TRUE(middle);
    EXPECT_FLOAT_EQ(middle->x, 640);
    EXPECT_FLOAT_EQ(middle->y, 360);
    std::optional<Vector2> nearBottomLeft = b.ToScreen({10, 1000 - 218.75f - 7.8125f});
    ASSERT_TRUE(nearBottomLeft);
    EXPECT_NEAR(nearBottomLeft->x, 12.8f, 1e-3);
    EXPECT_NEAR(nearBottomLeft->y, 10, 1e-3);
    EXPECT_FALSE(b.ToScreen({500, 100}));  // the bar above
    EXPECT_FALSE(b.ToScreen({500, 950}));  // the bar below
    Vector2 held = b.ToScreenClamped({500, 100});
    EXPECT_FLOAT_EQ(held.x, 640);
    EXPECT_FLOAT_EQ(held.y, 720);
}

// A drawer on a canvas of its own, to see which frames it draws.
class UnchangedFrameTest : public PictureTest {
protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    void SetUp() override {
        PictureTest::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        PictureTest::TearDown();
    }
};

TEST_F(UnchangedFrameTest, AFrameThatLooksLikeTheLastIsNotDrawnAgain) {
    SceneDrawer drawer(renderer);
    SpriteRenderer& crate = Add("test_crate", {1000, 0, 0});
    EXPECT_TRUE(drawer.Draw(320, 180));
    eng.RunFrames(3);
    EXPECT_FALSE(drawer.Draw(320, 180));
    EXPECT_TRUE(drawer.Draw(320, 180, true));  // forced: the window was uncovered

    crate.GetTransform().SetPosition({1001, 0, 0});
    EXPECT_TRUE(drawer.Draw(320, 180));
    crate.SetColor({1, 1, 1, 0.5f});
    EXPECT_TRUE(drawer.Draw(320, 180));
    EXPECT_TRUE(drawer.Draw(640, 360));  // the window was resized
    EXPECT_FALSE(drawer.Draw(640, 360));
}

// The window itself, on SDL's offscreen video driver (no display needed).
class WindowTest : public PictureTest {
protected:
    SdlFrontEnd window;
    void SetUp() override {
        PictureTest::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The offscreen driver would load the system's EGL library, which the software renderer
        // never uses and which leaks what it allocates as it is loaded.
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
        if (!window.Open(eng, "test", 640, 360)) GTEST_SKIP() << "no offscreen video driver";
        Add("test_red", {1000, 0, 0});
    }
    static void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowTest, TheMouseIsFingerZeroInScreenPixelsThroughTheLetterbox) {
    // The 320 x 180 screen in a 640 x 360 window: every screen pixel is two window pixels.
    Push(SDL_MOUSEBUTTONDOWN, 330, 190);
    eng.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 165);
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 85);
    Push(SDL_MOUSEMOTION, 700, 10);  // dragged off the window's right: held at the screen's edge
    eng.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 320);
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 175);
    Push(SDL_MOUSEBUTTONUP, 100, 100);
    eng.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 50);
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 130);
}

TEST_F(WindowTest, APressInTheBarsIsNoPress) {
    SDL_Window* w = SDL_GetWindowFromID(1);
    for (Uint32 id = 1; !w && id < 16; id++) w = SDL_GetWindowFromID(id);
    ASSERT_NE(w, nullptr);
    SDL_SetWindowSize(w, 640, 600);  // the screen is 640 x 360 in the middle, bars of 120 above and below
    Push(SDL_MOUSEBUTTONDOWN, 320, 50);
    eng.RunFrames(2);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Push(SDL_MOUSEBUTTONDOWN, 320, 300);
    eng.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 90);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.Run(eng, 10);  // would run ten seconds of real time if the close were missed
    EXPECT_TRUE(window.CloseRequested());
    EXPECT_LT(eng.GetTimeState().unscaledTime, 1.0);
}

// Hears the application's pause and resume.
struct PauseListener : Behaviour {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// The window with its sound, on SDL's dummy audio driver (no sound card needed).
class WindowSoundTest : public PictureTest {
protected:
    SdlFrontEnd window;
    SoundPlayer* player = nullptr;
    void SetUp() override {
        PictureTest::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!window.Open(eng, "test", 640, 360)) GTEST_SKIP() << "no offscreen video driver";
        player = dynamic_cast<SoundPlayer*>(eng.GetModule<AudioModule>()->Output());
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        PictureTest::TearDown();
    }
    static void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowSoundTest, MinimisingPausesTheGameAndItsSoundAndClosingSilencesItAtOnce) {
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->DeviceOpen());
    auto& listener = SceneObject::Create("Listener").AddComponent<PauseListener>();

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window.Run(eng, 0.2);
    EXPECT_TRUE(player->Mixer().Paused());
    EXPECT_EQ(listener.heard, std::vector<bool>{true});  // once, between frames
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window.Run(eng, 0.2);
    EXPECT_FALSE(player->Mixer().Paused());
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.Run(eng, 10);
    EXPECT_TRUE(window.CloseRequested());
    EXPECT_TRUE(player->Mixer().Paused());  // before the game closes and saves
}

TEST(WindowMuteTest, AMutedWindowOpensNoSound) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
    Engine eng;
    SdlFrontEnd window;
    window.SetMuted(true);
    LogCapture log;
    if (!window.Open(eng, "test", 640, 360)) GTEST_SKIP() << "no offscreen video driver";
    AudioModule* audio = eng.GetModule<AudioModule>();
    EXPECT_TRUE(!audio || audio->Output() == nullptr);
    EXPECT_FALSE(log.Contains("Sounds:"));
}

}  // namespace
