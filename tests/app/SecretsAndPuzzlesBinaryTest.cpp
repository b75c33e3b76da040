// A player's round of the secrets and puzzles through the game binary, on a fresh save whose world
// starts in the royal hall beside its warp gate: the gate leads to the puzzle hall, whose arrival
// door stands open; the egg key hung on its hook opens the sealed door; the hall's hole and the
// underground's ladder lead on to the sky land, where the magnifying glass finds the day's stars
// and a sticker (the discoveries dialog announces it), a tap takes the cloud's token and a finger
// draws on the canvas. A second session on the same save finds the stars not yet due and the
// sticker in the book, while the foal's spot waits again. What is checked is what the player and
// the save see: the analytics log, the save's keys and the screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "engine/services/DateTime.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kHalfView = 1365.33f / 2;
constexpr double kEvery = 0.25;

// The gates' passages, tapped.
constexpr engine::Vector2 kRoyalHallGate{3125, -100}, kPuzzleHallGate{2450, -155}, kUndergroundGate{2850, -70};
constexpr float kSkyLandArrival = 1550;
// The puzzle hall's door of arrival, seen from its left end.
constexpr engine::Vector2 kArrivalDoor{250, -125};
// The puzzle hall's egg key, the hook of the sealed door, and the room behind the door.
constexpr engine::Vector2 kEggKey{1370, -175}, kKeyHook{1630, -70}, kPuzzleRoom{1500, -20};
constexpr float kPuzzleDoorView = 1650;
// The sky land: the glass, the height at which it searches a spot and at which it is carried
// between spots, the spots, the cloud's token and the canvas.
constexpr engine::Vector2 kGlass{120, -150};
constexpr float kOver = -120, kHigh = 150;
constexpr float kRewardSpot = 200, kAnimalSpot = 350, kStickerSpot = 550;
constexpr engine::Vector2 kToken{950, -90};
constexpr engine::Vector2 kCanvas{1330, 60};

const char* const kTimer = "ZUNO_Time_SecretReward_SkyLand_01";
const char* const kSticker = "ZUNO_StickerCollection_12_Sticker_1_IsDiscovered";
const char* const kFoal = "ZUNO_AnimalCharacter_11_IsDiscovered";

// The open doorway's dark brown, which neither the closed door's picture nor the hall shows.
bool Doorway(ScreenPicture::Pixel p) {
    return p.r < 70 && p.g < 55 && p.b < 45 && p.r >= p.b;
}
// The dark purple of the room behind the sealed door, which the door's leaf does not show.
bool Room(ScreenPicture::Pixel p) {
    return p.b > p.g + 15 && p.r > p.g && p.r < 100 && p.b < 120;
}
// The discoveries dialog's cream panel.
bool Panel(ScreenPicture::Pixel p) {
    return p.r > 230 && p.g > 220 && p.b + 5 < p.r && p.b > 180;
}
// The hint's glint: a pale gold sparkle.
bool Glint(ScreenPicture::Pixel p) {
    return p.r > 220 && p.g > 190 && p.b < 150 && p.b > 40;
}
// The foal's brown coat.
bool Coat(ScreenPicture::Pixel p) {
    return p.r > 120 && p.r < 230 && p.g > 60 && p.g < 160 && p.b < 100 && p.r > p.g + 30;
}
// The finger's blue ink.
bool FingerInk(ScreenPicture::Pixel p) {
    return p.b > p.r + 60 && p.b > p.g + 40;
}

// The glass carried from above spot `fromX` to above spot `x` and down over it.
void SearchWithTheGlass(Touches& t, float fromX, float x) {
    t.Carry({fromX, kHigh});
    t.Carry({x, kHigh});
    t.Carry({x, kOver});
}

// The times at which the run's screenshots are read.
struct Marks {
    double inPuzzleHall = 0, doorOpen = 0, stickerFound = 0, drawn = 0;
};

Touches FirstSession(Marks& m) {
    Touches t(5);
    t.ViewAt(3600 - kHalfView);
    t.Tap(kRoyalHallGate, 2.5);
    t.ViewAt(kHalfView);  // the puzzle hall opens at its left end
    m.inPuzzleHall = t.Now() - 0.5;
    t.Scroll(kHalfView, kPuzzleDoorView);
    t.Move(kEggKey, kKeyHook);
    t.Wait(3);
    m.doorOpen = t.Now() - 0.5;
    t.Scroll(kPuzzleDoorView, kPuzzleHallGate.x);
    t.Tap(kPuzzleHallGate, 2.5);
    t.ViewAt(kHalfView);
    t.Scroll(kHalfView, 3000 - kHalfView);
    t.Tap(kUndergroundGate, 2.5);
    t.ViewAt(kSkyLandArrival);
    t.Scroll(kSkyLandArrival, kHalfView);
    // The day's stars: the glass held over their spot until the three payments are made.
    t.PickUp(kGlass);
    t.Carry({kRewardSpot, kOver});
    t.Wait(3.5);
    // The sticker: the dialog comes 3.5 s after the glass, and goes 5 s later.
    SearchWithTheGlass(t, kRewardSpot, kStickerSpot);
    m.stickerFound = t.Now() + 3.5;
    t.Wait(10);
    t.Carry({kGlass.x, kHigh});
    t.Carry(kGlass);
    t.LetGo(kGlass);
    t.Tap(kToken, 1.5);
    // A finger's stroke across the canvas's top half.
    t.Scroll(kHalfView, kCanvas.x);
    t.Swipe({1180, 150}, {1480, 110});
    t.Wait(0.9);
    m.drawn = t.Now() - 0.5;
    return t;
}

// The next session, in the sky land: the glass over the stars' and the foal's spots.
Touches SecondSession(double& foalSearched) {
    Touches t(5);
    t.ViewAt(kHalfView);
    t.PickUp(kGlass);
    t.Carry({kAnimalSpot, kOver});
    foalSearched = t.Now();
    t.Wait(5);
    t.Carry({kGlass.x, kHigh});
    t.Carry(kGlass);
    t.LetGo(kGlass);
    return t;
}

TEST(SecretsAndPuzzlesBinaryTest, ARoundThroughTheGatesSolvesTheDoorFindsTheSecretsAndDraws) {
    shelltest::TempFolder dir;
    Marks m;
    const Touches first = FirstSession(m);
    const gamebinary::GameRun run = gamebinary::RunScriptedOn(
        dir, gamebinary::ContentStartingIn(dir, "RoyalHall", 3100.0 / 3600), first, kEvery, "first");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::AreaSwitches(analytics),
              (std::vector<std::string>{"RoyalHall", "PuzzleHall", "Underground", "SkyLand"}))
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, "World_SolvePuzzles"), 1) << analytics;
    EXPECT_EQ(gamebinary::Occurrences(
                  analytics, R"("Area":"PuzzleHall","Name":"PuzzleHall_EggDoor","Type":"PuzzleDoor")"),
              1)
        << analytics;

    int stars = 0;
    std::string due;
    {
        engine::PreferenceFile save(dir.File("save.db"));
        // A fresh purse holds 100 stars, 20 hearts and 5 diamonds. The secret pays three times 5
        // to 10 stars; the cloud's token 2-5 stars, 1-3 hearts or one diamond.
        stars = save.Secure().GetInt("ZUNO_Player_Money_0", -1);
        const int more = stars - 100, hearts = save.Secure().GetInt("ZUNO_Player_Money_1", -1) - 20,
                  diamonds = save.Secure().GetInt("ZUNO_Player_Money_2", -1) - 5;
        const bool tokenPaid = (more >= 17 && more <= 35 && hearts == 0 && diamonds == 0) ||
                               (more >= 15 && more <= 30 && hearts >= 1 && hearts <= 3 && diamonds == 0) ||
                               (more >= 15 && more <= 30 && hearts == 0 && diamonds == 1);
        EXPECT_TRUE(tokenPaid) << more << " stars, " << hearts << " hearts, " << diamonds << " diamonds more";
        // The stars wait for the next midnight.
        due = save.Plain().GetString(kTimer, "");
        ASSERT_FALSE(due.empty());
        const engine::DateTime at = engine::DateTime::FromBinary(std::stoll(due));
        const engine::DateTime now(engine::DateTime::UtcNow().ToLocalTime().Ticks());
        EXPECT_EQ(at.TimeOfDay().count(), 0);
        EXPECT_GT(at, now);
        EXPECT_LE(at, now.AddDays(1));
        EXPECT_EQ(save.Plain().GetInt(kSticker, 0), 1);
    }

    if (ScreenPicture::kReadable) {
        const gamebinary::ShotSeries shots(dir, "first", kEvery);
        EXPECT_GT(shots.Count(m.inPuzzleHall, gamebinary::View(kHalfView), kArrivalDoor, 60, 100, Doorway), 3000)
            << "the puzzle hall's arrival door open";
        EXPECT_GT(shots.Count(m.doorOpen, gamebinary::View(kPuzzleDoorView), kPuzzleRoom, 80, 80, Room), 1000)
            << "the sealed door open";
        EXPECT_GT(shots.Count(m.stickerFound + 0.5, gamebinary::View(kHalfView), {kHalfView, 0}, 200, 200, Panel),
                  10000)
            << "the discoveries dialog on the sticker";
        EXPECT_GT(shots.Count(m.drawn, gamebinary::View(kCanvas.x), kCanvas, 360, 260, FingerInk), 400)
            << "the finger's stroke on the canvas";
    }

    // The next session: the stars are not due and the sticker is in the book, so neither spot
    // shows its glint; the foal's spot waits again and gives the foal once more.
    double foalSearched = 0;
    const Touches second = SecondSession(foalSearched);
    const gamebinary::GameRun next =
        gamebinary::RunScriptedOn(dir, testsupport::ContentStartingIn(dir.File("content-next"), "SkyLand", 0), second, kEvery, "second");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(gamebinary::UnusualLines(next.err), std::vector<std::string>{});
    {
        engine::PreferenceFile save(dir.File("save.db"));
        EXPECT_EQ(save.Secure().GetInt("ZUNO_Player_Money_0", -1), stars);
        EXPECT_EQ(save.Plain().GetString(kTimer, ""), due);
        EXPECT_EQ(save.Plain().GetInt(kFoal, 0), 1);
    }
    if (ScreenPicture::kReadable) {
        const gamebinary::ShotSeries shots(dir, "second", kEvery);
        const Touches view = gamebinary::View(kHalfView);
        EXPECT_EQ(shots.Count(4.5, view, {kRewardSpot, -155}, 60, 60, Glint), 0) << "the stars are not due";
        EXPECT_EQ(shots.Count(4.5, view, {kStickerSpot, -155}, 60, 60, Glint), 0) << "the sticker is found";
        EXPECT_GT(shots.Count(4.5, view, {kAnimalSpot, -155}, 60, 60, Glint), 20) << "the foal's spot waits";
        EXPECT_GT(shots.Count(foalSearched + 4, view, {450, -140}, 140, 120, Coat), 200) << "the foal on its pasture";
    }
}

}  // namespace
