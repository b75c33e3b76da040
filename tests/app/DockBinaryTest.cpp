// The dock played through the game binary on the sample content: the menu raises it with the
// jester free in the first box, the knight for sale at 30 stars, the maid with a free-unlock
// badge and the witch's secret box; the duchess carried onto it while the menu opens is boxed where she was let go, and the
// jester lifted out of his box walks into the area while the gap closes. The next session finds
// the dock as the player left it. A save whose dock names a character the game does not have
// loads the others. What is checked is what the game leaves behind: its save, its log and its
// screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "SavedHumans.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::Holds;
using gamebinary::RunGame;
using gamebinary::SavedHumans;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

constexpr int kJester = 6, kDuchess = 5;
constexpr double kEvery = 0.1;

// Screen pixels (from the bottom left) of the dock's row of boxes once the menu is up: the boxes'
// centres for a row of four and a row of five, at the height of what they hold.
constexpr int kRowY = 75;
constexpr int kFour[] = {448, 607, 767, 926};
constexpr int kFive[] = {368, 527, 686, 846, 1005};
// The price badge and the free-unlock badge stand above what their box holds.
constexpr int kBadgeY = 135;

// The Play button, then the menu.
constexpr const char* kOpenMenu =
    "2.5 press 0 640 300\n2.6 release 0 640 300\n4.5 press 0 78 650\n4.6 release 0 78 650\n";

bool Blue(Pixel p) {
    return p.b > 150 && p.r < 90 && p.g < 150;
}
bool White(Pixel p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}
// The grey blue of the free-unlock badge.
bool FreeBadge(Pixel p) {
    return p.r > 120 && p.r < 160 && p.g > 160 && p.g < 190 && p.b > 175 && p.b < 210;
}
bool Orange(Pixel p) {
    return p.r > 220 && p.g > 90 && p.g < 170 && p.b < 60;
}

std::vector<int> SavedDock(const shelltest::TempFolder& dir) {
    return SavedHumans(dir, "ZUNO_Dock_");
}
std::vector<int> SavedStarterArea(const shelltest::TempFolder& dir) {
    return SavedHumans(dir, "ZUNO_World_Area_0_");
}

GameRun Play(const shelltest::TempFolder& dir, const std::string& script, const char* seconds,
             const std::string& shots = {}) {
    dir.Write("touches.txt", script);
    std::vector<std::string> args = Args(dir, seconds);
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable) {
        if (shots.empty())
            args.insert(args.end(), {"--screenshot", dir.File("last.png")});
        else
            args.insert(args.end(), {"--screenshot-every", std::to_string(kEvery), dir.File(shots)});
    }
    return RunGame(dir, args);
}

// A first session: the menu raises the dock with the jester, the knight at 30 stars, the maid
// with her free-unlock badge and the witch's secret box; the save keeps the jester only.
TEST(DockBinaryTest, TheMenuRaisesTheStarterAndTheLockedCharacters) {
    shelltest::TempFolder dir;
    const GameRun run = Play(dir, kOpenMenu, "7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    EXPECT_EQ(SavedDock(dir), std::vector<int>{kJester});
    if (!ScreenPicture::kReadable) return;
    const ScreenPicture shot(dir.File("last.png"));
    EXPECT_GT(shot.Count(kFour[0] - 50, kRowY - 40, 100, 80, Orange), 200) << "the jester in the first box";
    EXPECT_GT(shot.Count(kFour[1] - 60, kBadgeY - 15, 120, 30, White), 600) << "the knight's price badge";
    EXPECT_LT(shot.Count(kFour[0] - 60, kBadgeY - 15, 120, 30, White), 100) << "no badge on the jester";
    EXPECT_GT(shot.Count(kFour[2] - 30, kBadgeY - 20, 60, 40, FreeBadge), 300) << "the maid's free-unlock badge";
    EXPECT_EQ(shot.Count(kFour[1] - 30, kBadgeY - 20, 60, 40, FreeBadge), 0) << "none on the knight";
    EXPECT_GT(shot.Count(kFour[3] - 60, kBadgeY - 15, 120, 30, White), 600) << "the witch's price badge";
}

// The duchess, picked up while the menu opens and let go over the dock, goes into the box where
// she was let go (between the knight and the maid); the jester lifted out of his box goes into the
// area and the gap closes within half a second. The next session finds the duchess in the dock and not in the area.
TEST(DockBinaryTest, PuttingAwayAndTakingOutLastsIntoTheNextSession) {
    shelltest::TempFolder dir;
    const std::string script =
        "2.5 press 0 640 300\n2.6 release 0 640 300\n"
        // The duchess picked up in the Normal mode; the menu opened with another finger.
        "5.0 press 1 170 210\n5.3 move 1 165 215\n5.6 press 0 78 650\n5.7 release 0 78 650\n"
        "6.0 move 1 300 200\n7.5 move 1 500 150\n8.0 move 1 640 110\n8.3 move 1 640 110\n"
        "8.5 release 1 640 110\n"
        // The jester, now in the first of five boxes, lifted out and carried into the area.
        "10.0 press 1 368 75\n10.3 move 1 368 80\n10.6 move 1 368 250\n11.0 move 1 700 400\n"
        "11.4 move 1 700 400\n11.6 release 1 700 400\n";
    const GameRun run = Play(dir, script, "13", "shots");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    EXPECT_EQ(SavedDock(dir), std::vector<int>{kDuchess});
    EXPECT_TRUE(Holds(SavedStarterArea(dir), kJester));
    EXPECT_FALSE(Holds(SavedStarterArea(dir), kDuchess));
    if (ScreenPicture::kReadable) {
        auto shot = [&dir](double t) {
            return ScreenPicture(dir.File("shots/" + gamebinary::ShotName(t, kEvery)));
        };
        // Boxed third of five, between the knight and the maid.
        EXPECT_GT(shot(9.5).Count(kFive[2] - 40, kRowY - 40, 80, 80, Blue), 300) << "the duchess boxed";
        // Lifted out by 10.6 s; half a second later the duchess stands second of four.
        EXPECT_GT(shot(11.2).Count(kFour[1] - 40, kRowY - 40, 80, 80, Blue), 300) << "the gap closed";
        // The knight's box now reaches into where the jester was.
        EXPECT_LT(shot(11.2).Count(kFive[0] - 50, kRowY - 40, 100, 80, Orange), 20) << "the jester is out";
    }

    const GameRun next = Play(dir, kOpenMenu, "7");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(SavedDock(dir), std::vector<int>{kDuchess});
    EXPECT_FALSE(Holds(SavedStarterArea(dir), kDuchess));
    if (ScreenPicture::kReadable) {
        const ScreenPicture shot(dir.File("last.png"));
        EXPECT_GT(shot.Count(kFour[0] - 40, kRowY - 40, 80, 80, Blue), 300) << "the duchess first in the dock";
        EXPECT_GT(shot.Count(kFour[1] - 60, kBadgeY - 15, 120, 30, White), 600) << "the knight after her";
    }
}

// A save whose dock names human 99, which the game does not have: one line names the list and
// the id, and the jester beside it is loaded and kept.
TEST(DockBinaryTest, AStaleDockIdIsNamedAndTheOthersLoad) {
    shelltest::TempFolder dir;
    ASSERT_EQ(Play(dir, kOpenMenu, "7").exitCode, 0);
    {
        engine::PreferenceFile save(dir.File("save.db"));
        save.Plain().SetInt("ZUNO_Dock_HumanCharacterSize", 2);
        save.Plain().SetInt("ZUNO_Dock_HumanCharacter_0_HumanCharacterId", 99);
        save.Plain().SetInt("ZUNO_Dock_HumanCharacter_1_HumanCharacterId", kJester);
        ASSERT_TRUE(save.FlushAll());
    }
    const GameRun run = Play(dir, kOpenMenu, "7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::Occurrences(run.err, "GameData.Dock.HumanCharacters names human id 99"), 1) << run.err;
    EXPECT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_EQ(SavedDock(dir), std::vector<int>{kJester});
}

}  // namespace
