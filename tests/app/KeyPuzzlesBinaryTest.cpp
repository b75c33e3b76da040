// The puzzle hall's key puzzles played through the game binary on a fresh save that opens in the
// hall, its view on the two doors: the egg key carried from the floor onto the puzzle door's hook
// opens the sealed door and the seal goes; the doll key carried onto the lock door's padlock
// opens that door a second later. Each solve is in the analytics log once. What is checked is
// what the player sees (the screenshots) and the analytics log.
#include <gtest/gtest.h>

#include <string>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kView = 1650;
constexpr engine::Vector2 kEggKey{1370, -175}, kKeyHook{1630, -70};
constexpr engine::Vector2 kDollKey{1700, -175}, kPadlock{1850, -85};
// The middle of each door's room, above its shelf.
constexpr engine::Vector2 kPuzzleRoom{1500, -20}, kLockRoom{1850, -20};
constexpr double kEvery = 0.25;

// The dark purple of a room behind an open door, which neither door leaf shows.
bool Room(ScreenPicture::Pixel p) {
    return p.b > p.g + 15 && p.r > p.g && p.r < 100 && p.b < 120;
}

// Room pixels in a box of 80 x 80 pixels around a world point of the view.
int RoomAround(const shelltest::TempFolder& dir, double at, engine::Vector2 world) {
    const engine::Vector2 px = gamebinary::View(kView).Pixel(world);
    return ScreenPicture(dir.File("shots/" + gamebinary::ShotName(at, kEvery)))
        .Count(static_cast<int>(px.x) - 40, static_cast<int>(px.y) - 40, 80, 80, Room);
}

TEST(KeyPuzzlesBinaryTest, TheHungEggKeyOpensThePuzzleDoorAndTheDollKeyOnThePadlockOpensTheLockDoor) {
    shelltest::TempFolder dir;
    Touches t(5);
    t.ViewAt(kView);
    t.Move(kEggKey, kKeyHook);
    const double hung = t.Now();
    t.Wait(3);
    const double puzzleOpen = t.Now();
    t.Move(kDollKey, kPadlock);
    t.Wait(2.5);
    const double end = t.Now();
    const gamebinary::GameRun run = gamebinary::PlayScript(
        dir, gamebinary::ContentStartingIn(dir, "PuzzleHall", kView / 4800), t.Text(), end + 0.5, true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;

    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"("event":"World_SolvePuzzles")"), 2) << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"World_SolvePuzzles","parameters":{"Area":"PuzzleHall",)"
                               R"("Name":"PuzzleHall_EggDoor","Type":"PuzzleDoor"}})"),
              1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"World_SolvePuzzles","parameters":{"Area":"PuzzleHall",)"
                               R"("Name":"PuzzleHall_DollLockDoor","Type":"LockDoor"}})"),
              1)
        << analytics;

    if (ScreenPicture::kReadable) {
        EXPECT_LT(RoomAround(dir, 5, kPuzzleRoom), 100) << "both doors closed at the start";
        EXPECT_LT(RoomAround(dir, 5, kLockRoom), 100);
        EXPECT_LT(RoomAround(dir, hung - 1, kPuzzleRoom), 100) << "closed while the key is carried";
        EXPECT_GT(RoomAround(dir, puzzleOpen, kPuzzleRoom), 1000) << "the puzzle door stands open";
        EXPECT_LT(RoomAround(dir, puzzleOpen, kLockRoom), 100) << "the lock door is still shut";
        EXPECT_GT(RoomAround(dir, end, kPuzzleRoom), 1000);
        EXPECT_GT(RoomAround(dir, end, kLockRoom), 1000) << "the lock door stands open";
    }
}

}  // namespace
