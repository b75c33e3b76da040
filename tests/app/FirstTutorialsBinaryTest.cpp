// A new player's first two runs of the game binary, on a fresh save: the first tutorial starts at
// the tap on Play, the hand shows the magnifying glass dragged onto the sticker spot, the player
// does so, follows the hand through the discoveries dialog and the book, finds the horse spot and
// quits; the next run resumes at the pumpkin spot, glides to the pumpkin, the tap turns it into
// the carriage, the tutors are saved characters of the starter area, and the second tutorial's
// swipe completes it. What is checked is what the player sees (the screenshots), the analytics
// log and the save.
#include <gtest/gtest.h>

#include <string>

#include "GameBinary.h"
#include "SavedHumans.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

// Where the tutorial puts the camera, the glass in the tutor's hand, the three spots, where the
// dropped glass comes to rest after the sticker, and the pumpkin.
constexpr float kTutorialView = 3250, kPumpkinView = 3700;
constexpr engine::Vector2 kGlassInHand{2911, -136}, kGlassAfterSticker{3161, -155};
constexpr engine::Vector2 kOnStickerSpot{3150, -110}, kOnHorseSpot{3350, -110}, kOnPumpkinSpot{3550, -110};
constexpr engine::Vector2 kPumpkin{3700, -125}, kCarriage{3700, -80};
// The hand's picture hangs 45 below the point it shows; its fingertip is at the top.
constexpr engine::Vector2 kHandAtStickerSpot{3150, -245}, kHandHalfway{3068, -223};
// The discoveries dialog's view button and the book's close button, in screen pixels.
constexpr engine::Vector2 kViewButton{640, 250}, kBookClose{1193, 660};
constexpr double kEvery = 0.25;

// The hand's golden skin.
bool Hand(Pixel p) {
    return gamebinary::Yellow(p);
}
bool Orange(Pixel p) {
    return p.r > 200 && p.g > 70 && p.g < 165 && p.b < 60;
}
bool Gold(Pixel p) {
    return p.r > 200 && p.g > 170 && p.g < 215 && p.b > 30 && p.b < 100;
}

int Saved(const shelltest::TempFolder& dir, const std::string& key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt(key, -1);
}

TEST(FirstTutorialsBinaryTest, ANewPlayerIsLedFromTheStickerToTheCarriageAcrossTwoRuns) {
    shelltest::TempFolder dir;
    gamebinary::PlayAsNewPlayer(dir);
    const std::string quest0 = "ZUNO_Quest_0_";

    // --- the first run -------------------------------------------------------------------
    Touches first(7);
    first.ViewAt(kTutorialView);
    first.Move(kGlassInHand, kOnStickerSpot);
    // The sticker comes 2.5 s after the find and its dialog 1 s later; the hand points at the
    // dialog's view button, then, in the book, at its close button.
    first.Wait(14 - first.Now());
    const double dialogShown = first.Now() - 0.25;
    first.TapScreen(kViewButton, 2);
    const double bookShown = first.Now() - 0.25;
    first.TapScreen(kBookClose, 2);
    first.Move(kGlassAfterSticker, kOnHorseSpot);
    first.Wait(4);
    const gamebinary::GameRun one = gamebinary::RunScriptedOn(dir, GAME_CONTENT_DIR, first, kEvery, "shots1");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    for (const std::string& line : gamebinary::UnusualLines(one.err)) EXPECT_EQ(line.find("Quest"), std::string::npos) << line;
    std::string analytics = gamebinary::Analytics(dir);
    const std::string activated = R"({"event":"Quest_Activated","parameters":{"Quest":"BasicTutorial_01"}})";
    EXPECT_EQ(gamebinary::Occurrences(analytics, activated), 1) << analytics;
    EXPECT_EQ(Saved(dir, "ZUNO_StickerCollection_0_Sticker_1_IsDiscovered"), 1) << "the sticker spot was found";
    EXPECT_EQ(Saved(dir, "ZUNO_StickerCollection_0_Sticker_1_IsDisplayed"), 1) << "and shown in the book";
    EXPECT_EQ(Saved(dir, quest0 + "Progress"), 2) << "the horse spot found, the pumpkin spot next";
    EXPECT_EQ(Saved(dir, quest0 + "IsActived"), 1);
    EXPECT_EQ(Saved(dir, quest0 + "IsCompleted"), 0);

    if (ScreenPicture::kReadable) {
        const gamebinary::ShotSeries shots(dir, "shots1", kEvery);
        const Touches view = gamebinary::View(kTutorialView);
        // The first demonstration: the hand jumps to the glass about 1 s after the area shows,
        // plays "drag" half a second later and moves to the spot in 1.5 s after another half.
        EXPECT_LT(shots.Count(4.5, view, kHandAtStickerSpot, 50, 50, Hand), 100) << "the hand is at the glass";
        EXPECT_GT(shots.Count(5.75, view, kHandHalfway, 70, 70, Hand), 400) << "on its way to the spot";
        EXPECT_GT(shots.Count(6.75, view, kHandAtStickerSpot, 50, 50, Hand), 400) << "at the sticker spot";
        const ScreenPicture& dialog = shots.At(dialogShown);
        EXPECT_GT(dialog.Count(static_cast<int>(kViewButton.x) - 30, static_cast<int>(kViewButton.y) + 10, 60, 80, Hand),
                  400)
            << "the hand above the view button";
        const ScreenPicture& book = shots.At(bookShown);
        EXPECT_GT(book.Count(static_cast<int>(kBookClose.x) - 60, static_cast<int>(kBookClose.y) - 90, 60, 90, Hand),
                  400)
            << "the hand under the book's close button";
    }

    // --- the second run ------------------------------------------------------------------
    Touches second(5);
    second.ViewAt(kTutorialView);
    second.Move(kGlassInHand, kOnPumpkinSpot);
    // The spot, 2.5 s, the glide to the pumpkin (2.5 s at most) and 1 s: then the pumpkin shows.
    second.Wait(15.5 - second.Now());
    second.ViewAt(kPumpkinView);
    const double beforeTap = second.Now();
    second.Tap(kPumpkin, 1.5);
    const double carriageOut = second.Now();
    // The second tutorial: 2.5 s, the carriage sent home, 2.5 s, then the hint; a swipe.
    second.Wait(25 - second.Now());
    second.Scroll(kPumpkinView, kPumpkinView - 500);
    second.Wait(2);
    const gamebinary::GameRun two = gamebinary::RunScriptedOn(dir, GAME_CONTENT_DIR, second, kEvery, "shots2");
    ASSERT_EQ(two.exitCode, 0) << two.err;
    for (const std::string& line : gamebinary::UnusualLines(two.err)) EXPECT_EQ(line.find("Quest"), std::string::npos) << line;
    analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, activated), 1) << "no second activation: " << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"Quest_Completed","parameters":{"Quest":"BasicTutorial_01"}})"), 1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"Quest_Activated","parameters":{"Quest":"BasicTutorial_02"}})"), 1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"Quest_Completed","parameters":{"Quest":"BasicTutorial_02"}})"), 1)
        << analytics;
    EXPECT_EQ(Saved(dir, quest0 + "IsCompleted"), 1);
    EXPECT_EQ(Saved(dir, quest0 + "Progress"), 5);
    EXPECT_EQ(Saved(dir, "ZUNO_Quest_1_IsCompleted"), 1);
    // The third tutorial has begun and waits for the player to scroll to its animal: activated,
    // at its first step, its hand not yet shown.
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"Quest_Activated","parameters":{"Quest":"BasicTutorial_03"}})"), 1)
        << analytics;
    EXPECT_EQ(Saved(dir, "ZUNO_Quest_2_IsActived"), 1);
    EXPECT_EQ(Saved(dir, "ZUNO_Quest_2_Progress"), 0);
    EXPECT_EQ(Saved(dir, "ZUNO_Quest_2_IsCompleted"), 0);
    // The tutor human (the gardener, 7) and the tutor horse (11), unlocked and saved in the area.
    EXPECT_EQ(Saved(dir, "ZUNO_HumanCharacter_7_IsUnlocked"), 1);
    EXPECT_EQ(Saved(dir, "ZUNO_AnimalCharacter_11_IsUnlocked"), 1);
    EXPECT_TRUE(gamebinary::Holds(gamebinary::SavedHumans(dir, "ZUNO_World_Area_0_"), 7));
    EXPECT_TRUE(gamebinary::Holds(gamebinary::SavedCharacters(dir, "ZUNO_World_Area_0_", "Animal"), 11));

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "shots2", kEvery);
    const Touches view = gamebinary::View(kPumpkinView);
    EXPECT_GT(shots.Count(beforeTap - 0.25, view, kPumpkin, 100, 100, Orange), 2000) << "the camera at the pumpkin";
    EXPECT_LT(shots.Count(carriageOut, view, kPumpkin, 100, 100, Orange), 300) << "gone";
    EXPECT_GT(shots.Count(carriageOut, view, kCarriage, 140, 100, Gold), 3000) << "the golden carriage in its place";
}

// The other end-to-end runs start on a save whose tutorials are completed, written before the
// run: the game takes it for an existing save (not a first run, which would set every record to
// its default), so Play shows the starter area with no hand and a free screen.
TEST(FirstTutorialsBinaryTest, ARunThatIsNotAboutTheTutorialsStartsWithThemCompleted) {
    shelltest::TempFolder dir;
    Touches t(3);
    t.Wait(2);
    const gamebinary::GameRun run = gamebinary::RunScriptedOn(dir, GAME_CONTENT_DIR, t, kEvery, "shots");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("No Game Data"), std::string::npos) << run.err;
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(dir), "Quest_Activated"), 0);
    EXPECT_EQ(Saved(dir, "ZUNO_Quest_0_IsCompleted"), 1);
    EXPECT_EQ(Saved(dir, "ZUNO_Quest_15_IsCompleted"), 1);
    EXPECT_EQ(Saved(dir, "ZUNO_HumanCharacter_1_IsUnlocked"), 1) << "the rest is a fresh save's";
}

}  // namespace
