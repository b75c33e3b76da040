// Day and night played through the game binary on the sample content and a fresh save: the
// player taps the sun in the starter area's sky, the disc turns the moon up in 2 s, then goes
// through the royal hall's door into the duchess's bedroom and taps its lamp, which lights the
// room. The save keeps the night for the next session, which starts at night. What is checked is
// what the player sees (the screenshots) and what the save holds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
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

constexpr float kStarterView = 1717;
// The disc's centre; the face on top stands 55 above it.
constexpr engine::Vector2 kDisc{2250, 260}, kDiscTop{2250, 315};
constexpr engine::Vector2 kDoor{1950, -130}, kBedroomDoor{440, -130};
constexpr float kHallLeftEnd = 1365.33f / 2;
constexpr float kBedroomRightEnd = 2400 - 1365.33f / 2;
constexpr engine::Vector2 kLamp{2180, -140};
// A stretch of the bedroom's floor, clear of the lamp's glow.
constexpr engine::Vector2 kFloor{1500, -260};

constexpr double kEvery = 0.5;

struct Moments {
    double sunTap = 0;
    double lampTap = 0;
};

// Play, the sun tapped, then through the royal hall into the bedroom, scrolled to its right end,
// and the lamp tapped.
Touches Evening(Moments& m) {
    Touches t(4);
    t.Scroll(1200, kStarterView);
    t.Wait(0.5);
    m.sunTap = t.Now();
    t.Tap(kDiscTop, 3);
    t.ThroughDoor(kDoor, 1500, 2.5);
    t.Scroll(1500, kHallLeftEnd);
    t.ThroughDoor(kBedroomDoor, kHallLeftEnd, 2.5);
    t.Scroll(kHallLeftEnd, kBedroomRightEnd);
    t.Wait(1);
    m.lampTap = t.Now();
    t.Tap(kLamp, 2);
    return t;
}

gamebinary::GameRun Play(const shelltest::TempFolder& dir, const Touches& t, const std::string& shots) {
    return gamebinary::RunScripted(dir, t, kEvery, shots);
}

int SavedCycle(const shelltest::TempFolder& dir) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt("ZUNO_World_Cycle", -1);
}

// The sun's and the moon's faces are yellow.
bool Yellow(Pixel p) {
    return p.r > 180 && p.g > 120 && p.b < 110;
}
// The lamp's glow: warm and bright.
bool Glowing(Pixel p) {
    return p.r > 120 && p.g > 90 && p.r > p.b + 60;
}

// The shots of a run: the disc's and the lamp's pixels in squares around world points.
class Shots : public gamebinary::ShotSeries {
public:
    Shots(const shelltest::TempFolder& runDir, std::string shotFolder)
        : ShotSeries(runDir, std::move(shotFolder), kEvery) {}
    int Count(double t, const Touches& view, engine::Vector2 at, int size, bool (*pred)(Pixel)) const {
        return ShotSeries::Count(t, view, at, size, size, pred);
    }
    double Green(double t, const Touches& view, engine::Vector2 at, int size) const {
        return Mean(t, view, at, size, 1);
    }
};

Touches View(float cameraX) {
    Touches v(0);
    v.ViewAt(cameraX);
    return v;
}

TEST(DayNightBinaryTest, TheSunTapBringsTheNightTheLampLightsTheBedroomAndTheNextSessionKeepsTheNight) {
    shelltest::TempFolder dir;
    Moments m;
    const Touches t = Evening(m);
    const gamebinary::GameRun run = Play(dir, t, "shots");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});
    EXPECT_EQ(SavedCycle(dir), 1) << "the save's world cycle is Night";

    if (ScreenPicture::kReadable) {
        const Shots shots(dir, "shots");
        const Touches starter = View(kStarterView);
        // The sun on top before the tap; a second into the turn neither face is on top; after 2 s
        // the moon is.
        const int sunUp = shots.Count(m.sunTap - 0.5, starter, kDiscTop, 60, Yellow);
        EXPECT_GT(sunUp, 600);
        EXPECT_LT(shots.Count(m.sunTap + 1.0, starter, kDiscTop, 60, Yellow), sunUp / 2);
        EXPECT_GT(shots.Count(m.sunTap + 1.0, starter, kDisc, 200, Yellow), 600) << "the faces at the sides";
        EXPECT_GT(shots.Count(m.sunTap + 2.5, starter, kDiscTop, 60, Yellow), 600);

        // The lamp's tap lights the dark bedroom: its glow shows and the floor brightens.
        const Touches bedroom = View(kBedroomRightEnd);
        EXPECT_LT(shots.Count(m.lampTap - 0.5, bedroom, kLamp, 160, Glowing), 200);
        EXPECT_GT(shots.Count(m.lampTap + 1.0, bedroom, kLamp, 160, Glowing), 3000);
        const double before = shots.Green(m.lampTap - 0.5, bedroom, kFloor, 40);
        const double after = shots.Green(m.lampTap + 1.0, bedroom, kFloor, 40);
        EXPECT_GT(after, before * 1.3) << "floor green " << before << " then " << after;
    }

    // A second session on the same save: the night is kept and the disc shows the moon at once.
    Touches next(4);
    next.Scroll(1200, kStarterView);
    next.Wait(1);
    const double looked = next.Now();
    next.Wait(0.5);
    const gamebinary::GameRun second = Play(dir, next, "next");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(SavedCycle(dir), 1);
    if (ScreenPicture::kReadable) {
        const Shots shots(dir, "next");
        EXPECT_GT(shots.Count(looked, View(kStarterView), kDiscTop, 60, Yellow), 600) << "the moon on top";
    }
}

}  // namespace
