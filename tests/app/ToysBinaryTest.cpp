// The top deck's toys played through the game binary with scripted touches, read from its
// screenshots: two taps on the rubber duck within its second of cooldown bounce it once, a tap
// after the cooldown bounces it again. The game opens on the top deck here: a copy of the sample
// content whose world starts there, at its left end, where the three toys stand in view.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

constexpr double kEvery = 0.05;
// The view at the deck's left end: its centre half a view (1365.33 units) in.
constexpr float kCameraX = 1365.33f / 2;
constexpr float kDuckX = 250;

int PixelX(float x) {
    return static_cast<int>(640 + (x - kCameraX) / Touches::kUnitsPerPixel);
}
int PixelY(float y) {
    return static_cast<int>(360 + y / Touches::kUnitsPerPixel);
}

// The sample content, with the world starting on the top deck at its left end.
void CopyContentStartingOnTheDeck(const shelltest::TempFolder& dir) {
    gamebinary::ContentStartingIn(dir, "TopDeck", 0);
}

// How far the top of the duck stands above the ground, in pixels: the highest row above the
// ground, over the duck's width, that is not sky.
int DuckTop(const ScreenPicture& shot) {
    const Pixel sky = shot.At(640, 650);
    const auto isSky = [&](Pixel p) {
        return std::abs(p.r - sky.r) <= 12 && std::abs(p.g - sky.g) <= 12 && std::abs(p.b - sky.b) <= 12;
    };
    const int x0 = PixelX(kDuckX - 40), x1 = PixelX(kDuckX + 40), ground = PixelY(-200);
    for (int y = ground + 400; y > ground; y--)
        if (shot.Count(x0, y, x1 - x0, 1, [&](Pixel p) { return !isSky(p); }) >= 3) return y - ground;
    return 0;
}

TEST(ToysBinaryTest, TwoTapsWithinTheCooldownBounceTheDuckOnce) {
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    shelltest::TempFolder dir;
    CopyContentStartingOnTheDeck(dir);
    // Play at 3 s; the duck tapped at 5 s, at 5.9 s (its bounce over, its cooldown of 1 s not) and
    // at 7 s.
    const std::string duck = std::to_string(PixelX(kDuckX)) + " " + std::to_string(PixelY(-160));
    std::ostringstream script;
    script << "3 press 0 640 300\n3.1 release 0\n";
    for (double at : {5.0, 5.9, 7.0})
        script << at << " press 1 " << duck << "\n" << at + 0.05 << " release 1 " << duck << "\n";
    dir.Write("touches.txt", script.str());
    const double end = 8.5;
    std::vector<std::string> args = {"--headless",
                                     "--seconds",
                                     std::to_string(end),
                                     "--save",
                                     dir.File("save.db"),
                                     "--content",
                                     dir.File("content"),
                                     "--script",
                                     dir.File("touches.txt"),
                                     "--screenshot-every",
                                     std::to_string(kEvery),
                                     dir.File("shots")};
    const gamebinary::GameRun run = gamebinary::RunGame(dir, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The duck's top, shot by shot from 4.5 s; a bounce is a stretch of shots where it stands
    // more than 50 pixels above where it rests (a series starts 100 units, 94 pixels, high).
    std::vector<double> bounceStarts;
    int rest = -1;
    bool up = false;
    for (double t = 4.5; t < end - 0.1; t += kEvery) {
        char name[40];
        std::snprintf(name, sizeof name, "shots/shot-%04d.png", static_cast<int>(t / kEvery + 0.5));
        const ScreenPicture shot(dir.File(name));
        ASSERT_EQ(shot.Width(), 1280) << name;
        const int top = DuckTop(shot);
        if (rest < 0) rest = top;
        const bool high = top > rest + 50;
        if (high && !up) bounceStarts.push_back(t);
        up = high;
    }
    EXPECT_GT(rest, 60) << "the duck stands on the ground in view";
    ASSERT_EQ(bounceStarts.size(), 2u)
        << "one bounce for the two taps within the cooldown, one for the tap after";
    EXPECT_NEAR(bounceStarts[0], 5.1, 0.15);
    EXPECT_NEAR(bounceStarts[1], 7.1, 0.15);
}

}  // namespace
