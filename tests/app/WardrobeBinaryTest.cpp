// The duchess's wardrobe played through the game binary on the sample content and a fresh save:
// through the starter area's door to the royal hall and its door at x 440 to the duchess's
// bedroom. While the wardrobe is shut, the key hung inside cannot be dragged out: the finger
// lands on a leaf, which swings open, and the key stays on its rail; with both leaves open the
// key comes out onto the floor; closed again, the wardrobe hides its shelf. What is checked is
// what the player sees (the screenshots) and that the run reports nothing unusual.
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
using Pixel = ScreenPicture::Pixel;

constexpr float kLeftEnd = 1365.33f / 2;
constexpr float kView = 1550;
constexpr engine::Vector2 kKey{1345, 32}, kFloor{1160, -170};
constexpr engine::Vector2 kRightLeaf{1405, 0}, kLeftOpenLeaf{1220, 100}, kRightOpenLeaf{1480, 100};
constexpr double kEvery = 0.5;

// The key's silver: light and grey, unlike the sky's blue, the wood's browns and the ground
// (drawn at the bedroom's day light, 0.9).
bool Silver(Pixel p) {
    const auto near = [](int a, int b) { return a - b < 30 && b - a < 30; };
    return p.r > 110 && p.g > 110 && p.b > 110 && near(p.r, p.g) && near(p.g, p.b);
}
// A shut leaf's light wood, drawn at the bedroom's day light (0.9).
bool ShutLeaf(Pixel p) {
    return p.r > 145 && p.r < 195 && p.g > 100 && p.g < 145 && p.b > 65 && p.b < 105;
}

TEST(WardrobeBinaryTest, AShutWardrobeKeepsItsKeyAndAnOpenOneLetsItOut) {
    shelltest::TempFolder dir;
    Touches t = gamebinary::ThroughTheRoyalHall(440, kLeftEnd);
    t.Scroll(kLeftEnd, kView);
    const double shut = t.Now() - 0.5;
    t.Move(kKey, kFloor);  // the press swings the left leaf open; the key stays
    t.Wait(1);
    const double triedShut = t.Now() - 0.5;
    t.Tap(kRightLeaf, 1);
    t.Move(kKey, kFloor);
    t.Wait(1.5);
    const double takenOut = t.Now() - 0.5;
    t.Tap(kLeftOpenLeaf, 0.5);
    t.Tap(kRightOpenLeaf, 1);
    const double closed = t.Now() - 0.5;

    const gamebinary::GameRun run = gamebinary::RunScripted(dir, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    if (!ScreenPicture::kReadable) return;

    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    const Touches view = gamebinary::View(kView);
    const auto count = [&](double at, engine::Vector2 where, int w, int h, bool (*pred)(Pixel)) {
        return shots.Count(at, view, where, w, h, pred);
    };
    EXPECT_GT(count(shut, {1300, 100}, 40, 40, ShutLeaf), 1000) << "the wardrobe starts shut";
    EXPECT_GT(count(triedShut, kKey, 60, 60, Silver), 30) << "the key still hangs on its rail";
    EXPECT_LT(count(triedShut, {1300, 100}, 40, 40, ShutLeaf), 100) << "the left leaf swung open";
    EXPECT_LT(count(takenOut, kKey, 60, 60, Silver), 10) << "the rail is empty";
    EXPECT_GT(count(takenOut, kFloor, 80, 80, Silver), 30) << "the key lies on the floor";
    EXPECT_GT(count(closed, {1300, 100}, 40, 40, ShutLeaf), 1000) << "shut again";
    EXPECT_GT(count(closed, {1410, 100}, 40, 40, ShutLeaf), 1000);
}

}  // namespace
