// The kitchen's magic stove played through the game binary on a fresh save that starts in the
// kitchen (its view centred at x 3000, between the stove and the juicer): the apple and the flour
// lying left of the stove are dragged into its chamber and its wand button tapped; the oven door
// shuts at once, and five seconds later it opens on an apple pie, logged for analytics, the pie
// kept in the save as a found special food and shown in the discoveries dialog. A second session
// on the same save bakes a second pie without the dialog, and walks through the kitchen's warp
// gate into the royal hall. What is checked is what the player sees and the game leaves behind:
// the screenshots, analytics.jsonl and the save.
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

using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

constexpr float kView = 3000, kAreaLength = 5200;
constexpr engine::Vector2 kApple{2740, -170}, kFlour{2790, -170}, kChamber{2950, -115};
constexpr engine::Vector2 kWand{2950, 15}, kOvenDoor{2950, -80};
constexpr float kGateView = 4000;
constexpr engine::Vector2 kGate{4090, -100};
constexpr double kEvery = 0.25;

// The stove's shut door (gold) and its open chamber's dark window.
bool DoorGold(Pixel p) {
    return p.r > 190 && p.g > 140 && p.g < 190 && p.b < 100;
}
bool DarkWindow(Pixel p) {
    return p.r < 80 && p.g < 55 && p.b > 60 && p.b < 110;
}
// The discoveries dialog's cream panel, here over the sky left of the stove.
bool Cream(Pixel p) {
    return p.r > 230 && p.g > 225 && p.b > 200 && p.b < 238;
}
constexpr engine::Vector2 kLeftOfStove{2790, -40};

// Apple and flour into the stove and the wand tapped; `baked` is when the tap was.
Touches BakeAPie(double& tapped) {
    Touches t(5);
    t.ViewAt(kView);
    t.Move(kApple, kChamber);
    t.Move(kFlour, kChamber);
    t.Wait(0.5);
    tapped = t.Now();
    t.Tap(kWand, 7.5);
    return t;
}

bool Discovered(const shelltest::TempFolder& dir) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt("ZUNO_SpecialFood_3_IsDiscovered", 0) != 0;
}

TEST(KitchenMachinesBinaryTest, AppleAndFlourBakeAPieOnceFoundAndTheWarpGateLeadsToTheRoyalHall) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "Kitchen", kView / kAreaLength);

    double tapped = 0;
    const Touches first = BakeAPie(tapped);
    const gamebinary::GameRun run = gamebinary::RunScriptedOn(dir, content, first, kEvery, "first");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(
                  analytics, R"({"event":"World_UseMagicStove","parameters":{"Area":"Kitchen","Result":"ApplePie","CookResult":"Success"}})"),
              1)
        << analytics;
    EXPECT_TRUE(Discovered(dir));

    // The second session: the kitchen's items are as the scene makes them, so an apple and flour
    // lie by the stove again; the pie is no find any more. Then through the warp gate.
    double again = 0;
    Touches second = BakeAPie(again);
    second.Scroll(kView, kGateView);
    second.Tap(kGate, 3);
    const gamebinary::GameRun run2 = gamebinary::RunScriptedOn(dir, content, second, kEvery, "second");
    ASSERT_EQ(run2.exitCode, 0) << run2.err;
    EXPECT_EQ(gamebinary::UnusualLines(run2.err), std::vector<std::string>{});
    const std::string both = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(both, R"("Result":"ApplePie","CookResult":"Success")"), 2) << both;
    const std::vector<std::string> areas = gamebinary::AreaSwitches(both);
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(areas.back(), "RoyalHall") << both;

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "first", kEvery);
    const gamebinary::ShotSeries shots2(dir, "second", kEvery);
    const Touches view = gamebinary::View(kView);
    const auto gold = [&](const gamebinary::ShotSeries& s, double time) {
        return s.Count(time, view, kOvenDoor, 120, 60, DoorGold);
    };
    const auto dark = [&](const gamebinary::ShotSeries& s, double time) {
        return s.Count(time, view, kOvenDoor, 120, 60, DarkWindow);
    };
    EXPECT_LT(gold(shots, tapped - 0.5), 100) << "the door stands open before the tap";
    EXPECT_GT(dark(shots, tapped - 0.5), 1000) << "on the dark chamber";
    EXPECT_GT(gold(shots, tapped + 2.5), 3000) << "the door is shut while it bakes";
    EXPECT_LT(gold(shots, tapped + 6), 100) << "and open again on the pie";
    EXPECT_LT(gold(shots2, again + 6), 100) << "the second pie";
    // The first pie is a find: the discoveries dialog a second after it; the second is none.
    EXPECT_LT(shots.Count(tapped + 5.5, view, kLeftOfStove, 60, 60, Cream), 50);
    EXPECT_GT(shots.Count(tapped + 7, view, kLeftOfStove, 60, 60, Cream), 2500) << "the dialog shows the pie";
    EXPECT_LT(shots2.Count(again + 7, view, kLeftOfStove, 60, 60, Cream), 50) << "no dialog for the second";
}

}  // namespace
