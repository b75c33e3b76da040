// The kitchen's bin and apple spawner and the underground's sand pile, played through the game
// binary on a fresh save. Kitchen: the apple taken from the spawner and let go over the bin's
// opening sinks in and is gone while the spawner offers the next one; the jester lifted out of
// the dock and let go on the bin is pushed out beside it. Underground: the shovel dug twice into
// the sand pile leaves a find in the pile's keep spot; a second run on the same save finds the
// pile full again. What is checked is what the player sees and the game keeps: the screenshots,
// the save and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "SavedHumans.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

constexpr int kJester = 6;
constexpr double kEvery = 0.25;

// ---- the kitchen: the view centred at x 3550, the bin at 3500, the spawner at 3750 ----
constexpr float kKitchenView = 3550;
constexpr engine::Vector2 kOfferedApple{3750, -75}, kOverBin{3500, -25};
// Let go here, a little left of the bin's middle, the jester is pushed out to the left.
constexpr engine::Vector2 kOverBinLeft{3480, -25};
// The dock's second box (the jester, after the princess) once the menu is up, in pixels from the
// bottom left; with the menu up the view stands 235 pixels higher.
constexpr engine::Vector2 kJesterBox{527, 80};
constexpr float kMenuLift = 235;

// ---- the underground: the view as far right as it goes (centred at x 2317), the sand pile at
// 2340 ----
constexpr float kUndergroundView = 2317;
constexpr engine::Vector2 kShovel{2230, -150};
// Held here, the shovel's blade lies in the pile's detector; up here it is clear of it.
constexpr engine::Vector2 kDigging{2380, -75}, kLifted{2380, 120};
constexpr engine::Vector2 kSandFind{2340, -150}, kSandFull{2340, -140};

GameRun Play(const shelltest::TempFolder& dir, const std::string& content, const Touches& t, double seconds,
             const std::string& shots = "shots") {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = Args(dir, std::to_string(seconds).c_str());
    args[std::find(args.begin(), args.end(), "--content") - args.begin() + 1] = content;
    args.insert(args.end(), {"--script", dir.File("touches.txt"), "--seed", "33"});
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot-every", std::to_string(kEvery), dir.File(shots)});
    return RunGame(dir, args);
}

ScreenPicture Shot(const shelltest::TempFolder& dir, double at, const std::string& shots = "shots") {
    return ScreenPicture(dir.File(shots + "/" + gamebinary::ShotName(at, kEvery)));
}

// An apple's red.
bool Red(Pixel p) {
    return p.r > 170 && p.g < 90 && p.b < 90;
}
// The sand pile's look.
bool Sand(Pixel p) {
    return p.r > 180 && p.g > 140 && p.b < 150 && p.r > p.b + 50;
}
bool Orange(Pixel p) {
    return p.r > 220 && p.g > 90 && p.g < 170 && p.b < 60;
}

TEST(BinSpawnerMinesBinaryTest, TheBinTakesTheAppleAndPushesTheJesterOut) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "Kitchen", kKitchenView / 5200);
    Touches t(4);
    t.ViewAt(kKitchenView);
    t.PickUp(kOfferedApple);
    t.Carry(kOverBin);
    const double appleReleased = t.Now();
    t.LetGo(kOverBin);
    t.Wait(1.5);
    const double appleGone = t.Now();
    t.TapScreen({78, 650}, 1.5);
    t.PickUpScreen(kJesterBox);
    const engine::Vector2 overBin = t.Pixel(kOverBinLeft) + engine::Vector2{0, kMenuLift};
    t.CarryToScreen(overBin);
    t.LetGoScreen(overBin);
    t.Wait(1.5);
    const GameRun run = Play(dir, content, t, t.Now());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    EXPECT_TRUE(gamebinary::Holds(gamebinary::SavedHumans(dir, "ZUNO_World_Area_5_"), kJester))
        << "the jester in the kitchen";

    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    const engine::Vector2 bin = t.Pixel({3500, -100}), spawner = t.Pixel({3750, -80});
    const auto redAt = [&](double when, engine::Vector2 c) {
        return Shot(dir, when).Count(static_cast<int>(c.x) - 70, static_cast<int>(c.y) - 90, 140, 180, Red);
    };
    EXPECT_GT(redAt(appleReleased - 0.25, bin), 300) << "the apple over the bin";
    EXPECT_LT(redAt(appleGone, bin), 30) << "the apple sank in and is gone";
    EXPECT_GT(redAt(appleGone, spawner), 300) << "the spawner offers the next apple";
    // The jester's orange: beside the bin, to its left, not on it.
    const engine::Vector2 raised = bin + engine::Vector2{0, kMenuLift};
    const auto orangeAt = [&](float dx, int width) {
        return Shot(dir, t.Now() - 0.25)
            .Count(static_cast<int>(raised.x + dx) - width / 2, static_cast<int>(raised.y) - 70, width, 160, Orange);
    };
    EXPECT_LT(orangeAt(15, 70), 30) << "the jester is not on the bin";
    EXPECT_GT(orangeAt(-100, 110), 300) << "the jester stands beside it";
}

TEST(BinSpawnerMinesBinaryTest, TwoDigsLeaveAFindAndTheNextRunFindsThePileFull) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "Underground", kUndergroundView / 3000);
    Touches t(4);
    t.ViewAt(kUndergroundView);
    t.PickUp(kShovel);
    t.Carry(kDigging);
    // The blade has just reached the pile; the first hit lands half a second after.
    const double before = t.Now() - 0.25;
    t.Wait(0.8);
    t.Carry(kLifted);
    t.Carry(kDigging);
    t.Wait(0.8);
    t.Carry(kShovel);
    t.LetGo(kShovel);
    t.Wait(1.5);
    const double dug = t.Now() - 0.5;
    const GameRun run = Play(dir, content, t, t.Now());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    const Touches next(4);
    const GameRun again = Play(dir, content, next, 5, "again");
    ASSERT_EQ(again.exitCode, 0) << again.err;

    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    const engine::Vector2 full = t.Pixel(kSandFull), find = t.Pixel(kSandFind);
    const auto count = [&](double when, engine::Vector2 c, bool (*colour)(Pixel), const char* shots = "shots") {
        return Shot(dir, when, shots).Count(static_cast<int>(c.x) - 60, static_cast<int>(c.y) - 50, 120, 100, colour);
    };
    EXPECT_GT(count(before, full, Sand), 1500) << "the pile full at first";
    EXPECT_LT(count(dug, full, Sand), 300) << "emptied by two digs";
    // With the seed the find is a carrot.
    EXPECT_GT(count(dug, find, Orange), 150) << "a find in its keep spot";
    EXPECT_GT(count(4.75, full, Sand, "again"), 1500) << "full again in the next run";
}

}  // namespace
