// The machine lessons played through the game binary, on a save of a player who has finished
// every other tutorial, in the area of the lesson with the view on its machine: the hand taps on
// the duchess's shut wardrobe, then on the next arrow of its looks until the third look shows;
// the hand drags the rainbow marble onto the magic altar, and the player's drag of it there ends
// the lesson. What is checked is what the player sees (the screenshots), the analytics log and
// the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

constexpr double kEvery = 0.25;

// A save in which every quest but `lesson` is completed: a first short run writes a whole save,
// whose quest records are then changed (a save that holds nothing but quest records reads as a
// first run, and the game writes its defaults over it).
void WriteSaveBefore(const shelltest::TempFolder& dir, game::QuestId lesson) {
    ASSERT_EQ(gamebinary::RunGame(dir, gamebinary::Args(dir, "1")).exitCode, 0);
    engine::PreferenceFile file(dir.File("save.db"));
    for (int q = 0; q < game::EnumCount<game::QuestId>(); q++)
        file.Plain().SetInt("ZUNO_Quest_" + std::to_string(q) + "_IsCompleted", q != static_cast<int>(lesson));
    ASSERT_TRUE(file.FlushAll());
}

int Saved(const shelltest::TempFolder& dir, game::QuestId lesson, const std::string& field) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt("ZUNO_Quest_" + std::to_string(static_cast<int>(lesson)) + "_" + field, -1);
}

std::string QuestEvent(const std::string& event, const std::string& quest) {
    return R"({"event":")" + event + R"(","parameters":{"Quest":")" + quest + R"("}})";
}

// The hand's yellow.
bool HandYellow(Pixel p) {
    return p.r > 220 && p.g > 160 && p.g < 230 && p.b < 110;
}

TEST(MachineTutorialsBinaryTest, TheWardrobeLessonTapsTheDoorsOpenThenTheLooksOnToTheThird) {
    shelltest::TempFolder dir;
    WriteSaveBefore(dir, game::QuestId::MagicWardrobeTutorial);
    constexpr float kView = 1350;
    const std::string content = gamebinary::ContentStartingIn(dir, "DuchessBedroom", kView / 2400);
    constexpr engine::Vector2 kLeftLeaf{1295, -40}, kBelowDoors{1350, -230}, kNext{1432, 185};
    Touches t(5);
    t.ViewAt(kView);
    t.Wait(1);
    const double atDoors = t.Now();
    t.Tap(kNext, 1);
    t.Tap(kLeftLeaf, 1.5);
    const double atNext = t.Now();
    t.Tap(kNext, 1);
    t.Tap(kNext, 1.5);
    const double done = t.Now();

    const gamebinary::GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        EXPECT_EQ(line.find("Quest"), std::string::npos) << line;
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, QuestEvent("Quest_Activated", "MagicWardrobeTutorial")), 1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, QuestEvent("Quest_Completed", "MagicWardrobeTutorial")), 1)
        << analytics;
    EXPECT_EQ(Saved(dir, game::QuestId::MagicWardrobeTutorial, "Progress"), 1);
    EXPECT_EQ(Saved(dir, game::QuestId::MagicWardrobeTutorial, "IsActived"), 1);
    EXPECT_EQ(Saved(dir, game::QuestId::MagicWardrobeTutorial, "IsCompleted"), 1);

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    const Touches view = gamebinary::View(kView);
    EXPECT_GT(shots.Count(atDoors, view, kBelowDoors, 90, 90, HandYellow), 400) << "the hand below the doors";
    EXPECT_LT(shots.Count(atDoors, view, kNext, 90, 90, HandYellow), 100);
    EXPECT_GT(shots.Count(atNext, view, kNext, 90, 90, HandYellow), 400) << "the hand at the next arrow";
    EXPECT_LT(shots.Count(atNext, view, kBelowDoors, 90, 90, HandYellow), 100);
    EXPECT_LT(shots.Count(done, view, kNext, 90, 90, HandYellow), 100) << "gone with the lesson";
}

TEST(MachineTutorialsBinaryTest, TheAltarLessonEndsWhenThePlayerDragsTheMarbleOntoTheStand) {
    shelltest::TempFolder dir;
    WriteSaveBefore(dir, game::QuestId::MagicAltarTutorial);
    constexpr float kView = 2100;
    const std::string content = gamebinary::ContentStartingIn(dir, "SkyLand", kView / 3200);
    constexpr engine::Vector2 kMarble{2070, -165}, kStand{2200, -60};
    Touches t(5);
    t.ViewAt(kView);
    const double watched = t.Now();
    t.Wait(2.5);
    t.Move(kMarble, kStand + engine::Vector2{0, 60});
    t.Wait(2);
    const double done = t.Now();

    const gamebinary::GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, QuestEvent("Quest_Activated", "MagicAltarTutorial")), 1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, QuestEvent("Quest_Completed", "MagicAltarTutorial")), 1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"World_UseMagicAltar","parameters":{"Area":"SkyLand")"),
              1)
        << analytics;
    EXPECT_EQ(Saved(dir, game::QuestId::MagicAltarTutorial, "IsCompleted"), 1);

    if (!ScreenPicture::kReadable) return;
    // In one cycle of 2.5 s the hand shows on the marble and, later, over the stand.
    const gamebinary::ShotSeries shots(dir, "shots", kEvery);
    const Touches view = gamebinary::View(kView);
    int onMarble = 0, overStand = 0;
    for (double at = watched; at < watched + 2.5; at += kEvery) {
        onMarble = std::max(onMarble, shots.Count(at, view, kMarble, 90, 90, HandYellow));
        overStand = std::max(overStand, shots.Count(at, view, kStand, 90, 90, HandYellow));
    }
    EXPECT_GT(onMarble, 400) << "the hand on the marble";
    EXPECT_GT(overStand, 400) << "the hand over the stand";
    EXPECT_LT(shots.Count(done, view, kStand, 90, 90, HandYellow), 100) << "gone with the lesson";
}

}  // namespace
