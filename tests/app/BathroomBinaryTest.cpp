// The bathroom played through the game binary on the sample content and a fresh save: through
// the starter area's door to the royal hall and its door at x 2700 to the bathroom, where the
// duchess (parked in the dock while her area is not shown) is lifted out of the dock onto the
// toilet's seat. She locks its lid, so a tap on it leaves it standing open; her poo lands in the
// bowl a second and a half after she is let go; the flush empties the bowl; the save seats her on
// the toilet. A second session finds her back on the toilet with its lid locked, and no new poo.
// What is checked is what the player sees (the screenshots), the save and the run's log.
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

constexpr float kLeftEnd = 1365.33f / 2;
constexpr int kDuchess = 5;
constexpr double kEvery = 0.1;
// The toilet's open lid stands beside its tank; the bowl is in front, left of a seated rider;
// the flush button is on the wall above the tank.
constexpr engine::Vector2 kOpenLid{622, -82}, kBowl{541, -125}, kSeat{560, -120}, kFlush{642, 5};
// While the menu is up the view shows the world 250 units lower; the duchess waits in the first
// of five boxes of the dock.
constexpr float kMenuDrop = 250;
constexpr engine::Vector2 kMenuButton{78, 650}, kFirstBox{368, 75};

// From the Play screen to the royal hall, along it to its door at x 2700 and into the bathroom,
// whose view opens at its left end.
Touches ToTheBathroom() {
    Touches t(4);
    t.Scroll(1200, 1717);
    t.ThroughDoor({1950, -130}, 1500, 2.5);
    t.Scroll(1500, 2700);
    t.ThroughDoor({2700, -130}, kLeftEnd, 2.5);
    return t;
}

// The menu opened, the duchess lifted out of her box onto the toilet's seat and the menu closed;
// the time she is let go.
double SeatTheDuchess(Touches& t) {
    t.TapPixel(kMenuButton, 1.5);
    const engine::Vector2 seat = t.Pixel({kSeat.x, kSeat.y + kMenuDrop});
    const double at = t.Now();
    t.PressPixel(kFirstBox);
    t.MovePixel(0.3, {kFirstBox.x, kFirstBox.y + 5});
    t.MovePixel(0.6, {kFirstBox.x, 250});
    t.MovePixel(1.0, seat);
    t.MovePixel(1.4, seat);
    t.ReleasePixel(1.6, seat);
    t.Wait(1.9);
    t.TapPixel(kMenuButton, 0.5);
    return at + 1.6;
}

bool White(Pixel p) {
    return p.r > 245 && p.g > 245 && p.b > 245;
}
bool Poo(Pixel p) {
    return p.r > 90 && p.r < 200 && p.g > 40 && p.g < 130 && p.b < 90 && p.r > p.g + 20;
}
bool Dress(Pixel p) {
    return p.b > 150 && p.r < 90 && p.g < 150;
}

int Saved(const shelltest::TempFolder& dir, const std::string& field) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt("ZUNO_World_Area_4_HumanCharacter_0_" + field, -99);
}

// Runs the touches on the save in `dir` to their end, with a screenshot every 0.1 s; true when the
// game ran and closed cleanly. Nothing the run logs may be about the bathroom's fixtures.
bool Play(const shelltest::TempFolder& dir, const Touches& t) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = gamebinary::Args(dir, std::to_string(t.Now()).c_str());
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable)
        args.insert(args.end(), {"--screenshot-every", std::to_string(kEvery), dir.File("shots")});
    const gamebinary::GameRun run = gamebinary::RunGame(dir, args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        for (const char* name : {"Bathroom", "Toilet", "Sink", "Pool", "Jacuzzi", "WaterArea", "Lid", "Bowl"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;
    return run.exitCode == 0;
}

// What the screenshots of the last run show at the toilet, at a moment of the run.
class AtTheToilet {
public:
    explicit AtTheToilet(const shelltest::TempFolder& dir) : shots(dir, "shots", kEvery) {}
    int Rider(double t) const { return shots.Count(t, view, {kSeat.x, kSeat.y + 30}, 60, 60, Dress); }
    int OpenLid(double t) const { return shots.Count(t, view, kOpenLid, 14, 70, White); }
    int PooInTheBowl(double t) const { return shots.Count(t, view, kBowl, 55, 55, Poo); }

private:
    gamebinary::ShotSeries shots;
    Touches view = gamebinary::View(kLeftEnd);
};

TEST(BathroomBinaryTest, TheDuchessOnTheToiletLocksItsLidHerPooLandsInTheBowlAndTheFlushEmptiesIt) {
    shelltest::TempFolder dir;
    Touches t = ToTheBathroom();
    const double seated = SeatTheDuchess(t);
    t.Tap(kOpenLid, 0.5);
    const double lidTapped = t.Now();
    t.Wait(seated + 3 - t.Now());
    t.Tap(kFlush, 0);
    const double flushed = t.Now();
    t.Wait(3);
    ASSERT_TRUE(Play(dir, t));
    EXPECT_NE(gamebinary::Analytics(dir).find(R"({"event":"World_SwitchArea","parameters":{"Area":"Bathroom",)"),
              std::string::npos);
    EXPECT_EQ(Saved(dir, "HumanCharacterId"), kDuchess);
    EXPECT_EQ(Saved(dir, "SitSpotId"), 0) << "seated on the toilet";
    if (ScreenPicture::kReadable) {
        const AtTheToilet toilet(dir);
        EXPECT_GT(toilet.Rider(seated + 1), 300) << "on the seat";
        EXPECT_GT(toilet.OpenLid(lidTapped + 0.2), 500) << "the locked lid stays open";
        EXPECT_EQ(toilet.PooInTheBowl(seated + 1.3), 0) << "not yet";
        EXPECT_GT(toilet.PooInTheBowl(seated + 1.8), 200) << "in the bowl 1.5 s after";
        EXPECT_GT(toilet.PooInTheBowl(flushed - 0.1), 200) << "until the flush";
        EXPECT_EQ(toilet.PooInTheBowl(flushed + 2.2), 0) << "flushed away";
    }

    // The next session: through the doors again; the bathroom seats her on the toilet from the
    // save, without relieving herself, and keeps its lid locked.
    Touches back = ToTheBathroom();
    const double arrived = back.Now();
    back.Tap(kOpenLid, 0.5);
    const double tappedAgain = back.Now();
    back.Wait(3);
    ASSERT_TRUE(Play(dir, back));
    EXPECT_EQ(Saved(dir, "SitSpotId"), 0);
    if (ScreenPicture::kReadable) {
        const AtTheToilet toilet(dir);
        EXPECT_GT(toilet.Rider(arrived + 0.5), 300) << "back on the seat";
        EXPECT_GT(toilet.OpenLid(tappedAgain + 0.2), 500) << "the lid stays locked open";
        EXPECT_EQ(toilet.PooInTheBowl(back.Now() - 0.1), 0) << "no new poo";
    }
}

}  // namespace
