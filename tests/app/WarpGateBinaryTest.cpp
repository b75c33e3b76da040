// The warp gates played through the game binary on a fresh save whose world starts in the royal
// hall next to its gate: a tap on the portal there shows the puzzle hall with its arrival door
// standing open; from there the hole leads down to the underground, its ladder up to the sky land
// and the sky land's portal on to the top deck, each arrival door open as the player comes in.
// What is checked is what the analytics log and the screenshots show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kHalfView = 1365.33f / 2;
constexpr double kEvery = 0.25;

// Where each gate's passage is tapped, and the arrival door's middle.
constexpr engine::Vector2 kRoyalHallGate{3125, -100}, kPuzzleHallGate{2450, -155}, kUndergroundGate{2850, -70},
    kSkyLandGate{3050, -100};
constexpr engine::Vector2 kPuzzleHallDoor{250, -125}, kUndergroundDoor{50, -125}, kSkyLandDoor{1550, -125};

// The open doorway's dark brown, which neither the closed door's picture nor the hall shows.
bool Doorway(ScreenPicture::Pixel p) {
    return p.r < 70 && p.g < 55 && p.b < 45 && p.r >= p.b;
}

TEST(WarpGateBinaryTest, TheGatesLeadFromTheRoyalHallToThePuzzleHallAndOnToTheTopDeck) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "RoyalHall", 3100.0 / 3600);
    Touches t(5);
    t.ViewAt(3600 - kHalfView);
    t.Tap(kRoyalHallGate, 2.5);
    t.ViewAt(kHalfView);  // the puzzle hall's section 0.1 lies within its left end's view
    const double inPuzzleHall = t.Now() - 0.5;
    t.Scroll(kHalfView, kPuzzleHallGate.x);
    t.Tap(kPuzzleHallGate, 2.5);
    t.ViewAt(kHalfView);
    const double inUnderground = t.Now() - 0.5;
    t.Scroll(kHalfView, 3000 - kHalfView);
    t.Tap(kUndergroundGate, 2.5);
    t.ViewAt(kSkyLandDoor.x);
    const double inSkyLand = t.Now() - 0.5;
    t.Scroll(kSkyLandDoor.x, 3200 - kHalfView);
    t.Tap(kSkyLandGate, 2.5);
    const gamebinary::GameRun run = gamebinary::PlayScript(dir, content, t.Text(), t.Now(), ScreenPicture::kReadable);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    EXPECT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;

    const std::vector<std::string> switches = gamebinary::AreaSwitches(gamebinary::Analytics(dir));
    EXPECT_EQ(switches, (std::vector<std::string>{"RoyalHall", "PuzzleHall", "Underground", "SkyLand", "TopDeck"}))
        << gamebinary::Analytics(dir);

    if (ScreenPicture::kReadable) {
        const gamebinary::ShotSeries shots(dir, "shots", kEvery);
        const auto open = [&shots](double at, float cameraX, engine::Vector2 door) {
            return shots.Count(at, gamebinary::View(cameraX), door, 60, 100, Doorway);
        };
        // 60 x 100 pixels of the doorway: open when most of them are its dark brown.
        EXPECT_GT(open(inPuzzleHall, kHalfView, kPuzzleHallDoor), 3000) << "the puzzle hall's arrival door";
        EXPECT_GT(open(inUnderground, kHalfView, kUndergroundDoor), 3000) << "the underground's arrival door";
        EXPECT_GT(open(inSkyLand, kSkyLandDoor.x, kSkyLandDoor), 3000) << "the sky land's arrival door";
    }
}

}  // namespace
