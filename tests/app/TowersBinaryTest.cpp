// The puzzle hall's towers played through the game binary with scripted touches, on a fresh save
// that opens in the hall with both towers in view: a tap on the puzzle tower's switch slides the
// tower down from its roof floor to its terrace (the terrace's plant shows as soon as it moves,
// the switch shows the terrace's arrow); turning the left flag to black and the right one to
// chequered scrolls the view to the secret tower, which sinks into the floor and leaves a crown
// and gems where it stood, and the hall's analytics log its solve once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using gamebinary::ShotSeries;
using gamebinary::Touches;
using Pixel = gamebinary::ScreenPicture::Pixel;

constexpr float kAreaLength = 4800;
// Where the hall's view opens, with both towers and both flags in it.
constexpr float kStartX = 800;
// Where the secret tower's scroll takes the view: its targetScreenSection of the scroll range.
constexpr float kSecretTowerViewX = 1365.33f / 2 + 0.107f * (kAreaLength - 1365.33f);

constexpr engine::Vector2 kSwitch{430, -110};
constexpr engine::Vector2 kLeftFlagPole{880, -130};
constexpr engine::Vector2 kRightFlagPole{1220, -130};

bool Near(Pixel p, int r, int g, int b) {
    return std::abs(p.r - r) < 25 && std::abs(p.g - g) < 25 && std::abs(p.b - b) < 25;
}
// The puzzle tower's grey-brown stone, the secret tower's grey-blue stone.
bool PuzzleStone(Pixel p) { return Near(p, 163, 154, 138); }
bool SecretStone(Pixel p) { return Near(p, 140, 143, 168); }
// The terrace's fern; the crown's gold.
bool Fern(Pixel p) { return p.g > p.r + 40 && p.g > p.b + 40; }
bool Gold(Pixel p) { return p.r > 200 && p.g > 150 && p.b < 90; }

// The pixels that differ between two shots in a box `size` pixels square around a world point.
int Changed(const ScreenPicture& a, const ScreenPicture& b, const Touches& view, engine::Vector2 at, int size) {
    const engine::Vector2 p = view.Pixel(at);
    int changed = 0;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            const int px = static_cast<int>(p.x) - size / 2 + x, py = static_cast<int>(p.y) - size / 2 + y;
            const Pixel u = a.At(px, py), v = b.At(px, py);
            if (std::abs(u.r - v.r) + std::abs(u.g - v.g) + std::abs(u.b - v.b) > 60) changed++;
        }
    return changed;
}

TEST(TowersBinaryTest, TheSwitchMovesThePuzzleTowerAndBothFlagsAtTheirKeysSinkTheSecretTower) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "PuzzleHall", kStartX / kAreaLength);
    Touches t(5);
    t.ViewAt(kStartX);
    t.Wait(0.5);
    t.Tap(kSwitch, 3);        // 5.5: the tower waits a second, then slides for one
    t.Tap(kLeftFlagPole, 0.5);  // 8.5: red to chequered
    t.Tap(kLeftFlagPole, 0.5);  // 9.0: chequered to black, its key
    t.Tap(kRightFlagPole, 4.5);  // 9.5: red to chequered, its key: the view scrolls, the tower sinks
    const GameRun run = gamebinary::PlayScript(dir, content, t.Text(), t.Now(), ScreenPicture::kReadable);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;

    std::ifstream log(dir.File("analytics.jsonl"));
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const std::string solved =
        R"({"event":"World_SolvePuzzles","parameters":{"Area":"PuzzleHall","Name":"PuzzleHallSecretTower",)"
        R"("Type":"SecretTower"}})";
    const size_t at = analytics.find(solved);
    EXPECT_NE(at, std::string::npos) << analytics;
    EXPECT_EQ(analytics.find("World_SolvePuzzles", at + solved.size()), std::string::npos) << "solved once\n" << analytics;

    if (!ScreenPicture::kReadable) return;
    const ShotSeries shots(dir, "shots", 0.25);
    const Touches start = gamebinary::View(kStartX);
    // A strip down the puzzle tower's body, clear of its terrace and secret window.
    const engine::Vector2 body{560, -20};
    const int standing = shots.Count(5.25, start, body, 20, 330, PuzzleStone);
    const int atTerrace = shots.Count(8.25, start, body, 20, 330, PuzzleStone);
    EXPECT_GT(standing, 5000) << "the tower stands tall at its roof floor";
    EXPECT_LT(atTerrace, standing * 8 / 10) << "a floor lower, less of it shows above the floor";
    EXPECT_GT(atTerrace, standing * 4 / 10);
    const engine::Vector2 terracePlant{710, -20};
    EXPECT_LT(shots.Count(5.25, start, terracePlant, 60, 60, Fern), 20) << "no terrace at the roof floor";
    EXPECT_GT(shots.Count(7.0, start, {710, 30}, 60, 130, Fern), 200) << "the terrace shows while the tower moves";
    EXPECT_GT(shots.Count(8.25, start, terracePlant, 60, 60, Fern), 200);
    EXPECT_GT(Changed(shots.At(5.25), shots.At(8.25), start, kSwitch, 60), 300) << "the switch shows another arrow";

    // The secret tower stands at its roof floor until both flags show their keys; then the view
    // comes to it and it sinks, leaving its treasure in view.
    const Touches secretView = gamebinary::View(kSecretTowerViewX);
    const engine::Vector2 turret{1050, -50};
    EXPECT_GT(shots.Count(9.25, start, turret, 20, 130, SecretStone), 1500);
    EXPECT_LT(shots.Count(14.0, secretView, turret, 20, 130, SecretStone), 100);
    const engine::Vector2 crown{1050, -70};
    EXPECT_LT(shots.Count(9.25, start, crown, 80, 80, Gold), 20);
    EXPECT_GT(shots.Count(14.0, secretView, crown, 80, 80, Gold), 300);
}

}  // namespace
