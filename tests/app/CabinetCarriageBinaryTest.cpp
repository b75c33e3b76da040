// The top deck's magic cabinet, pumpkin and carriage and its gate to the kitchen, played through
// the game binary on a fresh save that starts in the top deck with the view on the machines: the
// wand key dragged onto the cabinet's hook calls up the wand's scene (the curtain draws back), a
// tap turns the pumpkin into the golden carriage, and the gate at the deck's right end leads to
// the kitchen. What is checked is what the player sees (the screenshots) and the analytics log.
#include <gtest/gtest.h>

#include <string>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

constexpr float kDeckLength = 4800;
// The view on the cabinet (x 2600) and the pumpkin (x 3200), and the view at the deck's right end.
constexpr float kMachinesView = 2850;
constexpr float kRightEnd = kDeckLength - 1365.33f / 2;
constexpr engine::Vector2 kWandKey{2780, -175}, kKeyHook{2600, -160}, kInside{2600, -40};
constexpr engine::Vector2 kPumpkin{3200, -125}, kCarriage{3200, -80}, kGate{4640, -100};
constexpr double kEvery = 0.25;

// The cabinet's red curtain, the pumpkin's orange and the carriage's gold.
bool Curtain(Pixel p) {
    return p.r > 140 && p.r < 210 && p.g < 60 && p.b > 30 && p.b < 90;
}
bool Orange(Pixel p) {
    return p.r > 200 && p.g > 70 && p.g < 165 && p.b < 60;
}
bool Gold(Pixel p) {
    return p.r > 200 && p.g > 170 && p.g < 215 && p.b > 30 && p.b < 100;
}

TEST(CabinetCarriageBinaryTest, AKeyCallsUpItsSceneThePumpkinTurnsIntoTheCarriageAndTheGateLeadsOn) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "TopDeck", kMachinesView / kDeckLength);
    Touches t(5);
    t.ViewAt(kMachinesView);
    const double before = t.Now();
    t.Move(kWandKey, kKeyHook);
    const double hung = t.Now() - 0.7;  // the finger lifts 0.7 s before a move's end
    t.Wait(2.5);
    const double tapped = t.Now();
    t.Tap(kPumpkin, 3);
    const double out = t.Now();
    t.Scroll(kMachinesView, kRightEnd);
    t.Tap(kGate, 3);

    const gamebinary::GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        for (const char* name : {"Cabinet", "Carriage", "Pumpkin", "Key", "WarpGate"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(
                  analytics,
                  R"({"event":"World_UseMagicCabinet","parameters":{"Area":"TopDeck","JigsawKey":"JigsawKey_Wand"}})"),
              1)
        << analytics;
    const std::vector<std::string> switches = gamebinary::AreaSwitches(analytics);
    ASSERT_FALSE(switches.empty()) << analytics;
    EXPECT_EQ(switches.back(), "Kitchen") << "through the gate at the deck's right end";

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    const Touches view = gamebinary::View(kMachinesView);
    EXPECT_GT(shots.Count(before, view, kInside, 120, 100, Curtain), 3000) << "the curtain closed over the empty scene";
    EXPECT_LT(shots.Count(hung + 2, view, kInside, 120, 100, Curtain), 300) << "drawn back on the wand's scene";
    EXPECT_GT(shots.Count(tapped - 0.25, view, kPumpkin, 100, 100, Orange), 2000) << "the pumpkin";
    EXPECT_LT(shots.Count(out - 0.25, view, kPumpkin, 100, 100, Orange), 300) << "gone";
    EXPECT_GT(shots.Count(out - 0.25, view, kCarriage, 140, 100, Gold), 3000) << "the golden carriage in its place";
}

}  // namespace
