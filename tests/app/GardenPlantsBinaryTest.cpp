// The garden's strawberry plant played through the game binary with scripted touches, on a fresh
// save: the player opens the play screen in the garden (a copy of the sample content whose world
// starts there), finds the plant ripe on its stand, drags it off onto
// the ground, where it stays, and taps it: a tap picks a strawberry, the plant turns into it and
// so leaves the world, and 3 s after the plant's recycle event (a second after it was hidden)
// the stand has it back. What is checked is what the player sees: the screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

// The garden's view opens centred at x 1150: the stand at 950, the pots at 1300 and 1430.
constexpr float kView = 1150;
constexpr float kViewSection = kView / 3600;
// The plant on its stand, and where the player lets it go, just above the ground beyond the pots.
constexpr engine::Vector2 kOnStand{950, -131}, kLoose{1620, -150};

TEST(GardenPlantsBinaryTest, TheStrawberryPlantStaysWhereItIsPutAndIsBackOnItsStandAfterItIsPicked) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "Garden", kViewSection);
    Touches t(4);
    t.ViewAt(kView);
    t.Wait(1);
    const double onStand = t.Now();
    t.Move(kOnStand, kLoose);
    t.Wait(2);
    const double dropped = t.Now();
    t.Tap(kLoose, 0);
    const double picked = t.Now();
    t.Wait(6);
    const GameRun run = gamebinary::PlayScript(dir, content, t.Text(), t.Now(), ScreenPicture::kReadable);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    // Nothing of the garden's content is refused or missing on the way.
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    // Strawberry red (the ripe plant on its stand, and the picked strawberry; the potted plant's
    // pot has a little of it), and the potted plant's green leaves.
    const auto red = +[](ScreenPicture::Pixel c) { return c.r > 180 && c.g < 90 && c.b < 90 && c.r - c.g > 110; };
    const auto green = +[](ScreenPicture::Pixel c) { return c.g > 120 && c.g - c.r > 40 && c.g - c.b > 40; };
    const auto count = [&](double at, engine::Vector2 where, bool (*colour)(ScreenPicture::Pixel)) {
        char name[32];
        std::snprintf(name, sizeof name, "shots/shot-%04d.png", static_cast<int>(at / 0.25 + 0.5));
        const engine::Vector2 p = t.Pixel(where);
        return ScreenPicture(dir.File(name))
            .Count(static_cast<int>(p.x) - 40, static_cast<int>(p.y) - 40, 80, 80, colour);
    };
    EXPECT_GT(count(onStand, kOnStand, red), 600) << "ripe on its stand";
    EXPECT_LT(count(dropped, kOnStand, red), 50) << "dragged off";
    EXPECT_GT(count(dropped, kLoose, green), 300) << "a potted plant again, free where it was put";
    EXPECT_GT(count(picked + 1, kLoose, red), 300) << "picked: a strawberry in its place";
    EXPECT_LT(count(picked + 3.5, kOnStand, red), 50) << "not back before its time";
    EXPECT_GT(count(picked + 5.5, kOnStand, red), 600) << "back on its stand 3 s after its recycle event";
}

}  // namespace
