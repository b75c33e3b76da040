// The magic bridge and the drawing board played through the game binary on a fresh save. In the
// sky land the player taps the four orbs: night falls (the save keeps it) and 2.5 s later the
// rainbow bridge shows over them. On the top deck the player picks up the paintbrush lying under
// the drawing board and strokes it to and fro across the board: the coloured mask tints in, then
// gives way to the drawing, which stands alone on the board at the end. Each game opens in its
// area with the view centred on the machines (a copy of the sample content whose world starts
// there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

constexpr double kEvery = 0.25;

// Plays `t` on a fresh save in `area` (`length` long) with the view opening at `view`; true when
// the game ran to its end without an unusual line.
bool PlayIn(const shelltest::TempFolder& dir, const char* area, float view, float length, const Touches& t) {
    const std::string content = gamebinary::ContentStartingIn(dir, area, view / length);
    const GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    return run.exitCode == 0 && gamebinary::UnusualLines(run.err).empty();
}

// ---- the sky land's bridge ----

constexpr float kSkyLandLength = 3200;
// The view as far right as it goes: centred on the area's right end less half a view.
constexpr float kBridgeView = kSkyLandLength - 1365.33f / 2;
constexpr engine::Vector2 kOrbs[] = {{2450, -110}, {2570, -110}, {2730, -110}, {2850, -110}};
// The middle of the rainbow's arc.
constexpr engine::Vector2 kBridge{2650, 40};

// The rainbow's bands: a strong red or a strong violet.
bool RainbowBand(Pixel p) {
    return (p.r > 180 && p.g < 90 && p.b < 90) || (p.r > 110 && p.b > 150 && p.g < 90);
}

TEST(MagicBridgeBoardBinaryTest, FourOrbsTappedBringTheNightAndTheBridge) {
    shelltest::TempFolder dir;
    Touches t(5);
    t.ViewAt(kBridgeView);
    const double before = t.Now();
    for (const engine::Vector2& orb : kOrbs) t.Tap(orb, 0.5);
    const double lit = t.Now();
    t.Wait(3.5);
    ASSERT_TRUE(PlayIn(dir, "SkyLand", kBridgeView, kSkyLandLength, t));
    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_EQ(save.Plain().GetInt("ZUNO_World_Cycle", -1), 1) << "the orbs brought the night";
    if (!ScreenPicture::kReadable) return;

    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    auto bands = [&](double at) { return shots.Count(at, t, kBridge, 420, 200, RainbowBand); };
    EXPECT_LT(bands(before), 50) << "no bridge before the orbs";
    EXPECT_LT(bands(lit + 1.5), 50) << "not yet: night is falling";
    EXPECT_GT(bands(t.Now() - kEvery), 2000) << "the bridge stands";
}

// ---- the top deck's drawing board ----

constexpr float kBoardView = 3700;
constexpr float kTopDeckLength = 4800;
constexpr engine::Vector2 kBoard{3870, 0};
constexpr engine::Vector2 kBrush{3800, -155};
// Where the brush strokes: from left of the board to near its right edge, in its upper half.
constexpr engine::Vector2 kOutside{3690, 40}, kInside{3960, 40};
// Inside the mask but outside the drawing, below the brush's path.
constexpr engine::Vector2 kMaskCorner{3768, -70};

// Anything brighter than the board's dark green.
bool Bright(Pixel p) {
    return p.r > 140 || p.g > 140 || p.b > 140;
}

TEST(MagicBridgeBoardBinaryTest, PaintbrushStrokesOverTheBoardBringOutTheDrawing) {
    shelltest::TempFolder dir;
    Touches t(5);
    t.ViewAt(kBoardView);
    const double before = t.Now();
    t.PickUp(kBrush);
    t.Carry(kOutside);
    const double painting = t.Now();
    t.Stroke(kOutside, kInside, 14);
    t.LetGo(kOutside);
    t.Wait(2);
    ASSERT_TRUE(PlayIn(dir, "TopDeck", kBoardView, kTopDeckLength, t));
    if (!ScreenPicture::kReadable) return;

    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    auto drawing = [&](double at) { return shots.Count(at, t, kBoard, 130, 130, Bright); };
    auto mask = [&](double at) { return shots.Count(at, t, kMaskCorner, 12, 12, Bright); };
    EXPECT_LT(drawing(before), 100) << "a clean board";
    EXPECT_EQ(mask(before), 0);
    // Some ten strokes in, the mask covers the board.
    EXPECT_EQ(mask(painting + 5), 144) << "the mask tinted in";
    // After the 25th stroke only the drawing is left.
    const double end = t.Now() - kEvery;
    EXPECT_GT(drawing(end), 4000) << "the drawing stands on the board";
    EXPECT_EQ(mask(end), 0) << "the mask has gone";
}

}  // namespace
