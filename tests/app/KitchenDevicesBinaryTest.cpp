// The kitchen's devices played through the game binary on the sample content and a fresh save:
// through the starter area's door to the royal hall and its door at x 200 to the kitchen, the
// raw egg is carried into the pan on the stove's hob and a tap on the stove's knob lights it; a
// second later the egg is fried. Then the television is switched on, the telephone rung, and the
// digital clock read. What is checked is what the player sees (the screenshots; the kitchen saves
// no items, so the save shows nothing of the egg) and the run's log.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr float kLeftEnd = 1365.33f / 2;
// The views that show the stove, the egg and the television, and the devices up to the clocks.
constexpr float kStoveView = 1900, kDevicesView = 2250;
constexpr engine::Vector2 kEgg{1760, -175}, kInPan{1600, 10}, kKnob{1670, -110};
constexpr engine::Vector2 kTvScreen{1936, -100}, kLeftSpeaker{1800, -140}, kPhone{2430, -160};
constexpr engine::Vector2 kDigitalClock{2640, 60};
constexpr double kEvery = 0.25;

// The raw egg's tan shell, and the fried egg's white (the pan's food has neither).
bool Shell(Pixel p) {
    return p.r > 200 && p.g > 130 && p.g < 200 && p.b > 90 && p.b < 170 && p.r - p.b > 60;
}
bool EggWhite(Pixel p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}
// The rabbit on the television's screen, grey and white on the screen's teal.
bool Light(Pixel p) {
    return p.r > 190 && p.g > 190 && p.b > 190;
}
// The digital clock's green figures on its dark panel.
bool Figure(Pixel p) {
    return p.g > 180 && p.r < 200 && p.b < 200 && p.g - p.r > 40;
}
// A speaker's sparkles, also half faded over the sky (which is bluer than red).
bool Warm(Pixel p) {
    return p.r > 150 && p.r - p.b > 40;
}
using gamebinary::Yellow;

TEST(KitchenDevicesBinaryTest,
     TheKnobLightsTheStoveAndTheRawEggInThePanIsFriedASecondLaterAndTheDevicesPlay) {
    shelltest::TempFolder dir;
    Touches t = gamebinary::ThroughTheRoyalHall(200, kLeftEnd);
    t.Scroll(kLeftEnd, kStoveView);
    const Touches stoveView = gamebinary::View(kStoveView);
    // The raw egg carried into the pan on the cold hob, where it lies still.
    t.PickUp(kEgg);
    t.Carry(kInPan);
    t.Wait(0.3);
    t.LetGo(kInPan);
    t.Wait(1.5);
    const double lit = t.Now();
    t.Tap(kKnob, 3);
    // The television switched on (its first screen, a cartoon through both speakers) and the
    // telephone rung.
    t.Scroll(kStoveView, kDevicesView);
    const Touches devicesView = gamebinary::View(kDevicesView);
    const double quiet = t.Now();
    t.Tap({1950, -100}, 1);
    const double watching = t.Now();
    t.Tap(kPhone, 0.5);
    const double ringing = t.Now();
    // The ring ends 2 s after the tap and its last sparkles live a second more: gone from here.
    t.Wait(2.7);
    const double rung = t.Now();
    t.Wait(1.25);

    const gamebinary::GameRun run = gamebinary::RunScripted(dir, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Nothing of the kitchen's devices is refused or missing on the way.
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});
    EXPECT_NE(
        gamebinary::Analytics(dir).find(R"({"event":"World_SwitchArea","parameters":{"Area":"Kitchen",)"),
        std::string::npos);

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    const auto at = [&](double time, const Touches& view, engine::Vector2 where, int size,
                        bool (*pred)(Pixel)) { return shots.Count(time, view, where, size, size, pred); };
    // An effect's sparkles fly out in bursts and fade: the most of any shot of the second from `time`.
    const auto sparkles = [&](double time, const Touches& view, engine::Vector2 where, bool (*pred)(Pixel)) {
        int most = 0;
        for (double s = time; s < time + 1; s += kEvery) most = std::max(most, at(s, view, where, 100, pred));
        return most;
    };
    // In the cold pan the egg is raw, and still raw half a second after the knob's tap lit the
    // stove; a second after the tap it is fried.
    for (double shot : {lit + 0.5, lit + 0.75}) {
        EXPECT_GT(at(shot, stoveView, kInPan, 50, Shell), 300) << "the raw egg lies in the pan at " << shot;
        EXPECT_LT(at(shot, stoveView, kInPan, 50, EggWhite), 60) << shot;
    }
    EXPECT_LT(at(lit + 1.25, stoveView, kInPan, 50, Shell), 30) << "fried";
    EXPECT_GT(at(lit + 1.25, stoveView, kInPan, 50, EggWhite), 150) << "fried";
    // The television's screen and its speakers come on with the tap, the telephone rings for two
    // seconds, and the digital clock's figures read.
    EXPECT_LT(at(quiet, devicesView, kTvScreen, 60, Light), 30) << "the television is off";
    EXPECT_GT(at(watching, devicesView, kTvScreen, 60, Light), 150) << "the cartoon shows";
    EXPECT_EQ(sparkles(quiet - 1, devicesView, kLeftSpeaker, Warm), 0) << "the speakers are still";
    EXPECT_GT(sparkles(watching - 0.5, devicesView, kLeftSpeaker, Warm), 40) << "the speakers pulse";
    EXPECT_EQ(sparkles(quiet - 1, devicesView, kPhone, Yellow), 0) << "the telephone is quiet";
    EXPECT_GT(sparkles(ringing - 0.5, devicesView, kPhone, Yellow), 20) << "the telephone rings";
    EXPECT_EQ(sparkles(rung, devicesView, kPhone, Yellow), 0) << "and stops";
    EXPECT_GT(shots.Count(rung, devicesView, kDigitalClock, 120, 50, Figure), 150)
        << "the digital clock reads";
}

}  // namespace
