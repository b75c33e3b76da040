// One round through the machines on a fresh save, played through the game binary and through the
// warp gates: the kitchen's magic stove bakes an apple pie of the apple and the flour beside it
// and the pie goes into the bin; the kitchen's gate leads to the royal hall, whose gate leads to
// the puzzle hall and on down to the underground, where two digs of the shovel empty the sand
// pile onto a find; up in the sky land two materials on the fairy altar bring its fairy seven
// seconds later; on the top deck the pumpkin turns into the carriage, the shirt lying by the
// mannequin is dragged onto it and worn, and a press on its upper body pulls the shirt off into
// the finger. A second session on the same save, back in the kitchen, bakes a second pie without
// the discoveries dialog. What is checked is what the player sees and the game leaves behind:
// analytics.jsonl, the save and the screenshots.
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

constexpr float kHalfView = 1365.33f / 2;
constexpr double kEvery = 0.25;

// The kitchen (5200 long), its view centred between the stove and the bin.
constexpr float kKitchenView = 3000, kKitchenGateView = 4000;
constexpr engine::Vector2 kApple{2740, -170}, kFlour{2790, -170}, kChamber{2950, -115}, kWand{2950, 15};
constexpr engine::Vector2 kBin{3500, -25}, kKitchenGate{4090, -100};
// The gates on the way down and up again, and where each area's view opens.
constexpr float kRoyalHallArrival = 2650;
constexpr engine::Vector2 kRoyalHallGate{3125, -100}, kPuzzleHallGate{2450, -155}, kUndergroundGate{2850, -70},
    kSkyLandGate{3050, -100};
// The underground's mines, its view as far right as it goes.
constexpr float kUndergroundView = 3000 - kHalfView;
constexpr engine::Vector2 kShovel{2230, -150}, kDigging{2380, -75}, kLifted{2380, 120}, kSandFind{2340, -150};
// The sky land's altars.
constexpr float kSkyLandArrival = 1550, kAltarView = 1950, kSkyLandRight = 3200 - kHalfView;
constexpr engine::Vector2 kJewel{1800, -180}, kStrawberry{1880, -180}, kLeftPlace{1615, -60},
    kRightPlace{1785, -60};
// The top deck: the pumpkin, and the mannequin at the deck's right end.
constexpr float kPumpkinView = 2850, kDeckRight = 4800 - kHalfView;
constexpr engine::Vector2 kPumpkin{3200, -125}, kCarriage{3200, -80};
constexpr engine::Vector2 kLyingShirt{4120, -175}, kUpperBody{4250, -55}, kShirtLetGo{3950, -120},
    kShirtFallen{3960, -170};

bool Orange(Pixel p) {
    return p.r > 220 && p.g > 90 && p.g < 170 && p.b < 60;
}
bool Gold(Pixel p) {
    return p.r > 200 && p.g > 160 && p.b < 110;
}
// The shirt's pale blue, which the sky's deeper blue is not.
bool ShirtBlue(Pixel p) {
    return p.r > 130 && p.r < 210 && p.g > 190 && p.b > 200;
}
// The discoveries dialog's cream panel, here over the sky left of the stove.
bool Cream(Pixel p) {
    return p.r > 230 && p.g > 225 && p.b > 200 && p.b < 238;
}
constexpr engine::Vector2 kLeftOfStove{2790, -40};

// Apple and flour into the stove and the wand tapped; `tapped` is when the tap was.
void BakeAPie(Touches& t, double& tapped) {
    t.ViewAt(kKitchenView);
    t.Move(kApple, kChamber);
    t.Move(kFlour, kChamber);
    t.Wait(0.5);
    tapped = t.Now();
    t.Tap(kWand, 7.5);
}

int SavedInt(const shelltest::TempFolder& dir, const char* key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt(key, 0);
}

TEST(MachinesRoundBinaryTest, ThroughTheGatesFromTheStoveToTheMannequin) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "Kitchen", kKitchenView / 5200);
    Touches t(5);
    double baked = 0;
    BakeAPie(t, baked);
    t.Wait(5);  // the discoveries dialog of the first pie has gone
    t.Move(kChamber, kBin);
    t.Wait(1.5);
    const double binned = t.Now();
    t.Scroll(kKitchenView, kKitchenGateView);
    t.Tap(kKitchenGate, 3);
    t.ViewAt(kRoyalHallArrival);
    t.Tap(kRoyalHallGate, 2.5);
    t.ViewAt(kHalfView);
    t.Scroll(kHalfView, kPuzzleHallGate.x);
    t.Tap(kPuzzleHallGate, 2.5);
    t.ViewAt(kHalfView);
    t.Scroll(kHalfView, kUndergroundView);
    t.PickUp(kShovel);
    t.Carry(kDigging);
    t.Wait(0.8);
    t.Carry(kLifted);
    t.Carry(kDigging);
    t.Wait(0.8);
    t.Carry(kShovel);
    t.LetGo(kShovel);
    t.Wait(1.5);
    const double dug = t.Now() - 0.5;
    t.Tap(kUndergroundGate, 2.5);
    t.ViewAt(kSkyLandArrival);
    t.Scroll(kSkyLandArrival, kAltarView);
    t.Move(kJewel, kLeftPlace);
    t.Wait(1);
    t.Move(kStrawberry, kRightPlace);
    t.Wait(15);  // the fairy comes, and its discoveries dialog shows and goes
    t.Scroll(kAltarView, kSkyLandRight);
    t.Tap(kSkyLandGate, 2.5);
    t.ViewAt(kHalfView);
    t.Scroll(kHalfView, kPumpkinView);
    const double beforePumpkin = t.Now();
    t.Tap(kPumpkin, 3);
    const double carriage = t.Now() - 0.25;
    t.Scroll(kPumpkinView, kDeckRight);
    t.Wait(1);
    const double beforeShirt = t.Now();
    t.Move(kLyingShirt, kUpperBody);
    t.Wait(1.5);
    const double worn = t.Now();
    t.PickUp(kUpperBody);
    t.Carry(kShirtLetGo);
    t.LetGo(kShirtLetGo);
    t.Wait(1.5);
    const double letGo = t.Now() - 0.25;

    const gamebinary::GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery, "round");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::AreaSwitches(analytics),
              (std::vector<std::string>{"Kitchen", "RoyalHall", "PuzzleHall", "Underground", "SkyLand", "TopDeck"}))
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"("Area":"Kitchen","Result":"ApplePie","CookResult":"Success")"), 1)
        << analytics;
    EXPECT_NE(SavedInt(dir, "ZUNO_SpecialFood_3_IsDiscovered"), 0) << "the pie is found";
    EXPECT_NE(SavedInt(dir, "ZUNO_SpiritCharacter_4_IsDiscovered"), 0) << "the fairy is found";

    // The second session opens in the kitchen again: the second pie is no find.
    Touches again(5);
    double second = 0;
    BakeAPie(again, second);
    const gamebinary::GameRun run2 = gamebinary::RunScriptedOn(dir, content, again, kEvery, "again");
    ASSERT_EQ(run2.exitCode, 0) << run2.err;
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(dir), R"("Result":"ApplePie","CookResult":"Success")"), 2);

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "round", kEvery);
    const gamebinary::ShotSeries shots2(dir, "again", kEvery);
    const Touches kitchen = gamebinary::View(kKitchenView);
    EXPECT_GT(shots.Count(baked + 7, kitchen, kLeftOfStove, 60, 60, Cream), 2500) << "the first pie's dialog";
    EXPECT_LT(shots2.Count(second + 7, kitchen, kLeftOfStove, 60, 60, Cream), 50) << "none for the second";
    EXPECT_LT(shots.Count(binned, kitchen, kBin, 120, 120, Gold), 200) << "the pie sank into the bin";
    const Touches underground = gamebinary::View(kUndergroundView);
    EXPECT_GT(shots.Count(dug, underground, kSandFind, 120, 100, Orange), 150) << "a find in the pile's spot";
    const Touches pumpkin = gamebinary::View(kPumpkinView);
    EXPECT_GT(shots.Count(beforePumpkin, pumpkin, kPumpkin, 100, 100, Orange), 2000) << "the pumpkin";
    EXPECT_GT(shots.Count(carriage, pumpkin, kCarriage, 140, 100, Gold), 3000) << "the carriage in its place";
    const Touches deck = gamebinary::View(kDeckRight);
    EXPECT_GT(shots.Count(beforeShirt, deck, kLyingShirt, 70, 70, ShirtBlue), 300) << "the shirt on the deck";
    EXPECT_LT(shots.Count(worn, deck, kLyingShirt, 70, 70, ShirtBlue), 50) << "taken onto the mannequin";
    EXPECT_GT(shots.Count(worn, deck, kUpperBody, 60, 40, ShirtBlue), 600) << "worn on its upper body";
    // Pressed off, the shirt went with the finger and fell where it let go.
    EXPECT_LT(shots.Count(letGo, deck, kUpperBody, 60, 40, ShirtBlue), 100) << "no shirt on the mannequin";
    EXPECT_GT(shots.Count(letGo, deck, kShirtFallen, 90, 70, ShirtBlue), 300) << "the shirt where the finger let go";
}

}  // namespace
