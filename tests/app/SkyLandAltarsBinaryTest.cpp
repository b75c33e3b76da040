// The sky land's altars played through the game binary with scripted touches, on a fresh save
// whose world starts there with the view between the two altars: a jewel and a strawberry dragged
// onto the fairy altar's two places bring the earth flower fairy onto the place above it 7 s
// later, recorded as discovered in the save; the rain marble dragged onto the magic altar's stand
// brings the night, a black cat beside the altar, and "World_UseMagicAltar" in the analytics log.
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

using gamebinary::GameRun;
using gamebinary::Touches;

constexpr float kViewX = 1950;
constexpr double kEvery = 0.5;
// Where the materials and marbles lie, and the places they go to.
constexpr engine::Vector2 kJewel{1800, -180};
constexpr engine::Vector2 kStrawberry{1880, -180};
constexpr engine::Vector2 kRainMarble{2030, -180};
constexpr engine::Vector2 kLeftPlace{1615, -60};
constexpr engine::Vector2 kRightPlace{1785, -60};
constexpr engine::Vector2 kStand{2200, -30};
// The earth flower fairy (spirit character 4) and the black cat (animal character 8).
constexpr const char* kFairyKey = "ZUNO_SpiritCharacter_4_IsDiscovered";
constexpr const char* kCatKey = "ZUNO_AnimalCharacter_8_IsDiscovered";

TEST(SkyLandAltarsBinaryTest, TwoMaterialsSummonTheFairyAndTheRainMarbleBringsTheNight) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "SkyLand", kViewX / 3200);

    Touches t(5);
    t.ViewAt(kViewX);
    t.Move(kJewel, kLeftPlace);
    t.Wait(1);
    // A drag lets go 1.6 s after its press.
    const double secondMaterial = t.Now() + 1.6;
    t.Move(kStrawberry, kRightPlace);
    t.Wait(8);
    t.Move(kRainMarble, kStand);
    t.Wait(4);
    const GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery, "shots");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_EQ(save.Plain().GetInt(kFairyKey, 0), 1) << "the summoned fairy is discovered";
    EXPECT_EQ(save.Plain().GetInt(kCatKey, 0), 1) << "the cat of the rain is discovered";
    EXPECT_EQ(save.Plain().GetInt("ZUNO_World_Cycle", 0), 1) << "night";
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"World_UseMagicAltar","parameters":{"Area":"SkyLand","Marble":"MarbleOfSky_Rain"})"), 1)
        << analytics;

    if (!gamebinary::ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    // The fairy's light green over the altar's summoning place, 7 s after the second material and
    // not before.
    const auto fairyGreen = [](gamebinary::ScreenPicture::Pixel p) { return p.g > 150 && p.g > p.b + 30; };
    const engine::Vector2 summonPlace{1700, 0};
    EXPECT_LT(shots.Count(secondMaterial + 6.5, t, summonPlace, 90, 90, fairyGreen), 200);
    EXPECT_GT(shots.Count(secondMaterial + 7.5, t, summonPlace, 90, 90, fairyGreen), 200);
}

}  // namespace
