// The garden's play furniture played through the game binary on the sample content and a fresh
// save: through the starter area's door to the royal hall and its garden door at x 2830; the
// kitten, which waits in the dock since the starter area was left, is lifted out of its box onto
// the slide, rides down to the path's end, and carried onto the bird swing, which swings. The
// save keeps the kitten on the swing; a second session finds it there again, still. What is
// checked is what the player sees (the screenshots), the save and the run's log.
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

constexpr double kEvery = 0.1;
// The garden's view at its right end (the slide) and between the swings and the slide.
constexpr float kSlideView = 3600 - 1365.33f / 2;
constexpr float kSwingView = 2400;
// The menu drops the camera by 250: a world point shows 250 higher on the screen.
constexpr float kMenuDrop = 250;
constexpr engine::Vector2 kMenuButton{78, 650}, kAnimalTab{179, 200}, kKittenBox{607, 87};
constexpr engine::Vector2 kOnSlide{3050, 0}, kChuteMiddle{3160, -15}, kPathEnd{3330, -155};
constexpr engine::Vector2 kOnTheWay{2600, -150}, kBirdSwing{2000, -30}, kSwingSparkles{2000, 80};

// The kitten's orange fur; the swing's sparkles are a paler yellow.
bool Fur(Pixel p) {
    return p.r >= 240 && p.g >= 165 && p.g <= 198 && p.b <= 40;
}
bool Sparkle(Pixel p) {
    return p.r > 230 && p.g > 205 && p.b < 130;
}

int SavedClingSpotId(const shelltest::TempFolder& dir) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt("ZUNO_World_Area_6_AnimalCharacter_0_ClingSpotId", -99);
}

// From the Play screen through the royal hall's garden door, and along the garden to its slide.
Touches ToTheSlide() {
    Touches t(4);
    t.Scroll(1200, 1717);
    t.ThroughDoor({1950, -130}, 1500, 2.5);
    t.Scroll(1500, 2600);
    t.ThroughDoor({2830, -130}, 1365.33f / 2, 2.5);
    t.Scroll(1365.33f / 2, kSlideView);
    return t;
}

gamebinary::GameRun PlayGarden(const shelltest::TempFolder& dir, const Touches& t, bool series) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = gamebinary::Args(dir, std::to_string(t.Now()).c_str());
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable) {
        if (series)
            args.insert(args.end(), {"--screenshot-every", std::to_string(kEvery), dir.File("shots")});
        else
            args.insert(args.end(), {"--screenshot", dir.File("last.png")});
    }
    return gamebinary::RunGame(dir, args);
}

void ExpectNothingUnusualAbout(const gamebinary::GameRun& run) {
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        for (const char* name : {"Garden", "Slide", "Swing", "Perch", "TweenPath", "Chair", "Bed"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;
}

TEST(GardenPlayBinaryTest, TheKittenRidesTheSlideAndSwingsOnTheBirdSwingWhichKeepsItForTheNextSession) {
    shelltest::TempFolder dir;
    Touches t = ToTheSlide();
    // The menu, the animal tab, and the kitten out of its box onto the slide (the view is 250
    // lower while the menu is open).
    t.TapScreen(kMenuButton, 1.5);
    t.TapScreen(kAnimalTab, 1.0);
    t.PickUpScreen(kKittenBox);
    t.CarryToScreen({kKittenBox.x, 300});
    const Touches slideView = gamebinary::View(kSlideView);
    const engine::Vector2 dropPixel = slideView.Pixel({kOnSlide.x, kOnSlide.y + kMenuDrop});
    t.CarryToScreen(dropPixel);
    t.Wait(0.3);
    t.LetGoScreen(dropPixel);
    const double released = t.Now() - 0.5;
    t.Wait(2.5);
    const double rode = t.Now();
    t.TapScreen(kMenuButton, 1.5);
    // The kitten carried from the path's end towards the swings, along to them, and onto the bird
    // swing.
    t.Move(kPathEnd, kOnTheWay);
    t.Scroll(kSlideView, kSwingView);
    t.Move(kOnTheWay, kBirdSwing);
    // Let go 0.7 s before the move's end, and seated half a second later.
    const double seated = t.Now() - 0.7 + 0.5;
    // Five seconds of swinging, and the last sparkles fade within two more.
    t.Wait(8);
    const double still = t.Now();

    const gamebinary::GameRun run = PlayGarden(dir, t, true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectNothingUnusualAbout(run);
    EXPECT_NE(
        gamebinary::Analytics(dir).find(R"({"event":"World_SwitchArea","parameters":{"Area":"Garden",)"),
        std::string::npos);
    EXPECT_EQ(SavedClingSpotId(dir), 0) << "the kitten on the bird swing";

    if (ScreenPicture::kReadable) {
        const gamebinary::ShotSeries shots(dir, "shots", kEvery);
        const Touches swingView = gamebinary::View(kSwingView);
        auto menu = [](engine::Vector2 at) { return engine::Vector2{at.x, at.y + kMenuDrop}; };
        // Half the way down the chute (the run eases out), then at the path's end, not where it was
        // let go.
        EXPECT_GT(shots.Count(released + 0.95, slideView, menu(kChuteMiddle), 90, 90, Fur), 300)
            << "riding down the chute";
        EXPECT_LT(shots.Count(rode, slideView, menu(kOnSlide), 60, 60, Fur), 50) << "not where it was let go";
        EXPECT_GT(shots.Count(rode, slideView, menu(kPathEnd), 90, 90, Fur), 300) << "at the path's end";
        // On the bird swing, which swings for five seconds (its sparkles), and then is still.
        EXPECT_EQ(shots.Count(seated - 1.5, swingView, kSwingSparkles, 140, 60, Sparkle), 0) << "before";
        EXPECT_GT(shots.Count(seated + 1.5, swingView, kSwingSparkles, 140, 60, Sparkle), 30) << "swinging";
        EXPECT_GT(shots.Count(seated + 1.5, swingView, kBirdSwing, 80, 80, Fur), 300) << "on the swing";
        EXPECT_EQ(shots.Count(still, swingView, kSwingSparkles, 140, 60, Sparkle), 0)
            << "the swing has ended";
        EXPECT_GT(shots.Count(still, swingView, kBirdSwing, 80, 80, Fur), 300) << "still on the swing";
    }

    // The next session: the world puts the kitten back on the swing, which does not swing.
    Touches back = ToTheSlide();
    back.Scroll(kSlideView, kSwingView);
    back.Wait(2);
    const gamebinary::GameRun second = PlayGarden(dir, back, false);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ExpectNothingUnusualAbout(second);
    EXPECT_EQ(SavedClingSpotId(dir), 0);
    if (ScreenPicture::kReadable) {
        const ScreenPicture picture(dir.File("last.png"));
        const Touches view = gamebinary::View(kSwingView);
        auto count = [&](engine::Vector2 at, int w, int h, bool (*pred)(Pixel)) {
            const engine::Vector2 p = view.Pixel(at);
            return picture.Count(static_cast<int>(p.x) - w / 2, static_cast<int>(p.y) - h / 2, w, h, pred);
        };
        EXPECT_GT(count(kBirdSwing, 80, 80, Fur), 300) << "back on the swing";
        EXPECT_EQ(count(kSwingSparkles, 140, 60, Sparkle), 0) << "not swinging";
    }
}

}  // namespace
