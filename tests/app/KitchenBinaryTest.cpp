// The kitchen's toaster played through the game binary with scripted touches: the player opens
// the play screen in the kitchen (a copy of the sample content whose world starts there, its view
// at the left end, since no door leads in yet), picks up the bread and drops it into the toaster's
// slot. A second after it settles it is toast. What is checked is what the player sees: the
// screenshots, bread's pale crumb at the slot first, toast's brown after.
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

// The kitchen's view opens centred at x 683, its left end at the screen's left edge.
constexpr float kView = 683;
constexpr float kViewSection = kView / 5200;
constexpr engine::Vector2 kBread{750, -172}, kToasterSlot{650, -100};

TEST(KitchenBinaryTest, BreadDroppedIntoTheToasterIsToastASecondAfterItSettles) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::StarterAreaContent(dir, "Kitchen", kViewSection);
    Touches t(4);
    t.ViewAt(kView);
    t.Move(kBread, kToasterSlot);
    // The finger lifts 0.7 s before the move's end; the bread takes half a second to settle.
    const double settled = t.Now() - 0.7 + 0.5;
    t.Wait(3);
    const GameRun run = gamebinary::PlayScript(dir, content, t.Text(), t.Now(), ScreenPicture::kReadable);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    // Nothing of the kitchen's content is refused or missing on the way.
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    // The slot's neighbourhood, in pixels from the bottom-left: bread's crumb is pale, toast's
    // (the same picture browned) is a middle brown.
    const engine::Vector2 slot = t.Pixel(kToasterSlot);
    const auto count = [&](double at, bool (*colour)(ScreenPicture::Pixel)) {
        char name[32];
        std::snprintf(name, sizeof name, "shots/shot-%04d.png", static_cast<int>(at / 0.25 + 0.5));
        return ScreenPicture(dir.File(name))
            .Count(static_cast<int>(slot.x) - 35, static_cast<int>(slot.y) - 60, 70, 70, colour);
    };
    const auto crumb = +[](ScreenPicture::Pixel c) { return c.r > 230 && c.g > 200 && c.b > 150; };
    const auto toast = +[](ScreenPicture::Pixel c) {
        return c.r > 120 && c.r < 215 && c.g < 130 && c.b < 90 && c.r - c.g > 40;
    };
    // (Bread's crust edge has some of toast's brown.)
    EXPECT_GT(count(settled + 0.75, crumb), 400) << "bread in the slot, 0.75 s after it settled";
    EXPECT_LT(count(settled + 0.75, toast), 500);
    EXPECT_LT(count(settled + 1.25, crumb), 20) << "toast 1.25 s after it settled";
    EXPECT_GT(count(settled + 1.25, toast), 1500);
}

}  // namespace
