// The puzzle hall's furniture played through the game binary with scripted touches: a tap on the
// knight statue shakes it, and halfway through the shake its helm (whose hook always lets go)
// falls from the statue's head to its feet, as the last screenshot shows. The game opens in the
// puzzle hall here, its view centred on the statue: a copy of the sample content whose world
// starts there, as no door leads to the hall yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"
#include "support/TempDir.h"

namespace {

using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kStatueX = 2850;
// Where the statue's helm hangs, and where it lands: on the floor at the statue's feet.
constexpr engine::Vector2 kHelmHook{2850, 45};
constexpr engine::Vector2 kStatueBody{2850, -60};

// The sample content, starting in the puzzle hall with its view centred on the statue.
std::string PuzzleHallContent(const shelltest::TempFolder& dir) {
    return gamebinary::ContentStartingIn(dir, "PuzzleHall", kStatueX / 4800);
}

GameRun Play(const shelltest::TempFolder& dir, const Touches& t, double seconds) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = {"--headless", "--seconds", std::to_string(seconds), "--save",
                                     dir.File("save.db"), "--content", PuzzleHallContent(dir), "--script",
                                     dir.File("touches.txt")};
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot", dir.File("last.png")});
    return RunGame(dir, args);
}

// The helm's olive green, which neither the statue, the sky nor the floor under it shows.
bool Helm(ScreenPicture::Pixel p) {
    return p.g > p.b + 40 && p.r > p.b + 20 && p.g < 200;
}

// The helm's pixels in a box of 80 x 60 pixels around a world point of the statue's view.
int HelmAround(const std::string& picture, engine::Vector2 world) {
    const engine::Vector2 at = gamebinary::View(kStatueX).Pixel(world);
    return ScreenPicture(picture).Count(static_cast<int>(at.x) - 40, static_cast<int>(at.y) - 30, 80, 60, Helm);
}

TEST(PuzzleHallBinaryTest, ATapOnTheKnightStatueShakesItsHelmDownToItsFeet) {
    // Left alone, the statue keeps its equipment.
    shelltest::TempFolder still;
    Touches wait(5);
    wait.ViewAt(kStatueX);
    wait.Wait(5);
    const GameRun quiet = Play(still, wait, wait.Now());
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    ASSERT_NE(quiet.err.find("scene Game, screen Play"), std::string::npos) << quiet.err;
    EXPECT_TRUE(gamebinary::UnusualLines(quiet.err).empty()) << quiet.err;

    // A tap on its body: halfway through the five-second shake the helm lets go and falls.
    shelltest::TempFolder knocked;
    Touches knock(5);
    knock.ViewAt(kStatueX);
    knock.Tap(kStatueBody, 4);
    const GameRun run = Play(knocked, knock, knock.Now());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;

    if (ScreenPicture::kReadable) {
        const engine::Vector2 feet{kStatueX, -175};
        EXPECT_GT(HelmAround(still.File("last.png"), kHelmHook), 100) << "on its hook";
        EXPECT_LT(HelmAround(still.File("last.png"), feet), 20);
        EXPECT_LT(HelmAround(knocked.File("last.png"), kHelmHook), 20) << "gone from its hook";
        EXPECT_GT(HelmAround(knocked.File("last.png"), feet), 100) << "lying at the statue's feet";
    }
}

}  // namespace
