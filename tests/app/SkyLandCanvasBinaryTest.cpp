// The sky land's drawing canvas played through the game binary: a finger draws a stroke across the
// canvas on its easel, then the paintbrush lying under it is picked up and dragged to and fro over
// it; the screenshots show the canvas blank before, and the finger's blue stroke and the brush's
// red one on it after. The game opens in the sky land with its view centred on the canvas (a copy
// of the sample content whose world starts there).
#include <gtest/gtest.h>

#include <string>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kCanvasX = 1330;
constexpr float kCanvasY = 60;
constexpr engine::Vector2 kBrush{1200, -155};
constexpr double kEvery = 0.25;

// The canvas's inside, a little in from its edges, in pixels of a shot centred on it.
constexpr int kCanvasPixelsWide = 360;
constexpr int kCanvasPixelsHigh = 260;

bool FingerInk(ScreenPicture::Pixel p) {
    return p.b > p.r + 60 && p.b > p.g + 40;
}
bool BrushInk(ScreenPicture::Pixel p) {
    return p.r > 150 && p.g < 90 && p.b < 90;
}

// The touches: the finger's stroke from left to right across the top half, then the brush picked
// up from the ground, carried onto the canvas and moved to and fro over its lower half.
Touches Drawing() {
    Touches t(5);
    t.ViewAt(kCanvasX);
    t.Swipe({1180, 150}, {1480, 110});
    t.Wait(0.5);
    t.PickUp(kBrush);
    t.Carry({1220, 0});
    t.Stroke({1220, 0}, {1450, 60}, 2);
    t.LetGo({1450, 60});
    t.Wait(1);
    return t;
}

TEST(SkyLandCanvasBinaryTest, AFingerAndThePaintbrushDrawStrokesOnTheCanvas) {
    shelltest::TempFolder dir;
    const Touches t = Drawing();
    const std::string content = gamebinary::ContentStartingIn(dir, "SkyLand", kCanvasX / 3200);
    const GameRun run = gamebinary::PlayScript(dir, content, t.Text(), t.Now(), ScreenPicture::kReadable);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    if (!ScreenPicture::kReadable) return;

    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    auto ink = [&](double at, auto pred) {
        return shots.Count(at, t, {kCanvasX, kCanvasY}, kCanvasPixelsWide, kCanvasPixelsHigh, pred);
    };
    // Before the first touch of the canvas it is blank.
    EXPECT_EQ(ink(4.75, FingerInk), 0);
    EXPECT_EQ(ink(4.75, BrushInk), 0);
    // After the finger's stroke: blue on the canvas, no red yet.
    EXPECT_GT(ink(7.0, FingerInk), 400);
    EXPECT_EQ(ink(7.0, BrushInk), 0);
    // After the brush: both strokes stay.
    const double end = t.Now() - kEvery;
    EXPECT_GT(ink(end, FingerInk), 400);
    EXPECT_GT(ink(end, BrushInk), 600);
}

}  // namespace
