// The duchess's bedroom's props played through the game binary on the sample content and a
// fresh save: through the starter area's door to the royal hall and its door at x 440 to the
// bedroom; a press on the hanger puts the garment hung first into the finger, which carries it
// off and lets it go where it lifts; the next press pulls the other, which the padlocked
// cupboard, unlocked by then, keeps; a tap on the banner shows its next flag, and one on the
// picture board's arrow its next picture. What is checked is what the player sees (the
// screenshots) and the run's log.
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

// The bedroom's view opens at its left end; the far view shows the hanger, the banner, the
// picture board and the cupboard.
constexpr float kLeftEnd = 1365.33f / 2;
constexpr float kFarView = 1700;
constexpr engine::Vector2 kRail{1350, -32}, kShirt{1300, -57}, kSkirt{1400, -57};
constexpr engine::Vector2 kFloor{1640, -120}, kBanner{1900, -140}, kNextArrow{2072, 90}, kPicture{1990, 90};
constexpr engine::Vector2 kShelfTop{2080, -80}, kPadlock{2080, -140};
constexpr engine::Vector2 kLeftLeaf{1300, 100}, kRightLeaf{1405, 0};
constexpr double kEvery = 0.1;

Touches ToTheBedroom() {
    return gamebinary::ThroughTheRoyalHall(440, kLeftEnd);
}

using gamebinary::View;

// The shirt is pale cyan and the dress deep blue, against a blue sky and a green floor (the
// bedroom's day light draws them at 0.9).
bool Shirt(Pixel p) {
    return p.r > 135 && p.r < 215 && p.g > 190 && p.b > 190;
}
bool Dress(Pixel p) {
    return p.r < 60 && p.g < 130 && p.b > 150;
}
using gamebinary::Red;
using gamebinary::Yellow;
// The rainbow's blue and violet bands; the sunflower and the board have none.
bool RainbowBlue(Pixel p) {
    return p.b > 180 && p.r < 160 && p.g < 200;
}

TEST(BedroomPropsBinaryTest, HangerHandsItsGarmentsIntoTheFingerTheCupboardKeepsOneAndTheBannerAndBoardSwitch) {
    shelltest::TempFolder dir;
    Touches t = ToTheBedroom();
    t.Scroll(kLeftEnd, kFarView);
    const Touches far = View(kFarView);
    // The hanger stands in the wardrobe, which starts shut: both leaves are tapped open.
    t.Tap(kLeftLeaf, 0.5);
    t.Tap(kRightLeaf, 1);
    const double arrived = t.Now();
    // The shirt, hung first, pulled off the rail by a press on it and let go over the floor.
    t.PickUp(kRail);
    const double pulled = t.Now();
    t.Carry({kFloor.x + (kRail.x - kShirt.x), kFloor.y + (kRail.y - kShirt.y)});
    t.Wait(0.3);
    t.LetGo(kFloor);
    t.Wait(1.5);
    const double dropped = t.Now();
    // The skirt, now the only one, pulled and carried onto the cupboard.
    t.PickUp(kRail);
    t.Carry({kShelfTop.x - (kSkirt.x - kRail.x), kShelfTop.y - (kSkirt.y - kRail.y)});
    t.Wait(0.3);
    t.LetGo(kShelfTop);
    t.Wait(1.5);
    const double kept = t.Now();
    t.Tap(kBanner, 1);
    const double flagged = t.Now();
    t.Tap(kNextArrow, 1);
    const double switched = t.Now();

    const gamebinary::GameRun run = gamebinary::RunScripted(dir, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        for (const char* name : {"DuchessBedroom", "Hanger", "Banner", "Switcher", "LockZone", "Wardrobe"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;
    EXPECT_NE(gamebinary::Analytics(dir).find(R"({"event":"World_SwitchArea","parameters":{"Area":"DuchessBedroom",)"),
              std::string::npos);

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    // Both garments hang on the rail when the player gets there; the padlock has gone.
    EXPECT_GT(shots.Count(arrived, far, kShirt, 60, 60, Shirt), 150) << "the shirt hangs";
    EXPECT_GT(shots.Count(arrived, far, kSkirt, 60, 60, Dress), 150) << "the skirt hangs";
    EXPECT_EQ(shots.Count(arrived, far, kPadlock, 70, 70, Yellow), 0) << "the padlock has gone";
    // The press holds the shirt: it moves with the finger, the skirt stays.
    EXPECT_LT(shots.Count(pulled + 0.6, far, kShirt, 60, 60, Shirt), 30) << "off the rail";
    EXPECT_GT(shots.Count(pulled + 0.6, far, kSkirt, 60, 60, Dress), 150);
    // Let go over the floor, it stays where the finger lifted.
    EXPECT_GT(shots.Count(dropped, far, kFloor, 50, 50, Shirt), 150) << "where it was let go";
    EXPECT_GT(shots.Count(kept, far, kFloor, 50, 50, Shirt), 150) << "still there";
    // The skirt kept on the cupboard, the rail empty.
    EXPECT_LT(shots.Count(kept, far, kSkirt, 60, 60, Dress), 30);
    EXPECT_GT(shots.Count(kept, far, {kShelfTop.x, -85}, 60, 60, Dress), 150) << "kept on the cupboard";
    // The banner's red flag gives way to the chequered one.
    EXPECT_GT(shots.Count(kept, far, {kBanner.x, -150}, 100, 100, Red), 200);
    EXPECT_LT(shots.Count(flagged, far, {kBanner.x, -150}, 100, 100, Red), 20) << "the next flag";
    // The sunflower gives way to the rainbow.
    EXPECT_EQ(shots.Count(flagged, far, kPicture, 80, 80, RainbowBlue), 0);
    EXPECT_GT(shots.Count(switched, far, kPicture, 80, 80, RainbowBlue), 200) << "the next picture";
}

}  // namespace
