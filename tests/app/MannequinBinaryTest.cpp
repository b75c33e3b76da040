// The top deck's costume stand played through the game binary on a fresh save that opens on the
// deck with the stand in view (a copy of the sample content whose world starts there): the
// flowered hairband dropped on the stand's head is worn there (the knight's helmet it wore from
// the start falls to the ground), the cup dropped on its left hand is held there. Then the player
// walks out through the deck's door to the royal hall and back through the hall's door, and
// finds the stand still wearing the hairband and holding the cup. (Items are not kept in the
// save; the area cache parks only what travels between areas, and its re-seating on the stand
// is the world tests' AreaCacheHoldersTest.) What is checked is what the player sees (the
// screenshots) and the analytics log.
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

constexpr double kEvery = 0.25;
// The deck's view opens at its right end, the stand in view (its middle at x 4250, 50 above the
// ground line's -200).
constexpr float kLeftEnd = 1365.33f / 2;
constexpr float kRightEnd = 4800 - kLeftEnd;
// The stand's head and left hand; the hairband and the cup on the ground beside it.
constexpr engine::Vector2 kHead{4250, 55}, kLeftHand{4195, -100}, kFoot{4250, -200};
constexpr engine::Vector2 kHairband{3990, -180}, kCup{4050, -175};
constexpr engine::Vector2 kDeckDoor{100, -130}, kHallDoor{330, -130};

// The hairband's blossom: a light pink. The cup: white china. The helmet: an olive green, darker
// than the deck's grass (the stand's hair is brown).
bool Pink(Pixel p) {
    return p.r > 220 && p.g > 120 && p.g < 210 && p.b > 150 && p.r - p.g > 30;
}
bool China(Pixel p) {
    return p.r > 210 && p.g > 210 && p.b > 210;
}
bool Olive(Pixel p) {
    return p.g > p.r + 15 && p.g > p.b + 30 && p.g < 135;
}

TEST(MannequinBinaryTest, AnAccessoryDroppedOnTheHeadIsWornAndAnItemOnAHandHeldAndBothStayAfterAWalk) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "TopDeck", 4250.0 / 4800);
    Touches t(4);
    t.ViewAt(kRightEnd);
    t.Wait(2);  // the deck shown, the loading picture gone
    const double start = t.Now();
    t.Move(kHairband, kHead);
    t.Wait(1.5);
    t.Move(kCup, kLeftHand);
    t.Wait(1.5);
    const double dressed = t.Now();
    t.Scroll(kRightEnd, kLeftEnd);
    t.ThroughDoor(kDeckDoor, kLeftEnd, 2.5);
    t.ThroughDoor(kHallDoor, kLeftEnd, 2.5);
    t.Scroll(kLeftEnd, kRightEnd);
    t.Wait(1.5);
    const double back = t.Now();

    const gamebinary::GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        for (const char* name : {"Mannequin", "Hairband", "Cup", "Hat", "TopDeck"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;
    const std::vector<std::string> areas = gamebinary::AreaSwitches(gamebinary::Analytics(dir));
    ASSERT_GE(areas.size(), 2u);
    EXPECT_EQ(areas[areas.size() - 2], "RoyalHall");
    EXPECT_EQ(areas.back(), "TopDeck");

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    const Touches view = gamebinary::View(kRightEnd);
    // Before: the helmet on the head, the hairband and the cup on the ground.
    EXPECT_GT(shots.Count(start, view, kHead, 60, 60, Olive), 100) << "the starter helmet";
    EXPECT_GT(shots.Count(start, view, kHairband, 60, 60, Pink), 100) << "the hairband on the ground";
    EXPECT_GT(shots.Count(start, view, kCup, 60, 60, China), 50) << "the cup on the ground";
    for (double at : {dressed, back}) {
        SCOPED_TRACE(at == dressed ? "dressed" : "after the walk");
        EXPECT_GT(shots.Count(at, view, kHead, 60, 60, Pink), 100) << "the hairband worn";
        EXPECT_LT(shots.Count(at, view, kHead, 60, 60, Olive), 20) << "the helmet off the head";
        EXPECT_GT(shots.Count(at, view, kLeftHand, 60, 60, China), 50) << "the cup held";
        EXPECT_LT(shots.Count(at, view, kHairband, 60, 60, Pink), 20);
        EXPECT_LT(shots.Count(at, view, kCup, 60, 60, China), 20);
    }
    EXPECT_GT(shots.Count(dressed, view, kFoot, 120, 60, Olive), 100)
        << "the helmet fell at the stand's foot";
}

}  // namespace
