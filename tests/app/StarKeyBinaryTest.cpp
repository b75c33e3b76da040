// The star key dialog played through the game binary on the sample content: a tap on the Maid's
// box in the dock opens it, a tap on its free key button gives her first star key, which the save
// keeps and the analytics log records; the next session finds her box locked again and the
// dialog showing one key of two. What is checked is what the game leaves behind: its save, its
// analytics log and its screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

// Screen pixels (from the bottom left; a world unit is 0.9375 pixels and the screen's centre is
// (640, 360)): the Play button, the menu button, the Maid's box (third of the dock's four
// boxes), the dialog's free key button, and the dialog's bar, whose fill grows from its left end
// at x 612 over 281 pixels.
constexpr const char* kOpenMenu =
    "2.5 press 0 640 300\n2.6 release 0 640 300\n4.5 press 0 78 650\n4.6 release 0 78 650\n";
constexpr const char* kTapMaidBox = "5.5 press 0 766 90\n5.6 release 0 766 90\n";
constexpr const char* kTapFreeKey = "6.5 press 0 752 257\n6.6 release 0 752 257\n";
constexpr int kBarLeft = 612, kBarY = 435, kBarWidth = 281;

bool Fill(Pixel p) {
    return p.r > 230 && p.g > 170 && p.g < 225 && p.b < 110;
}

bool Marker(Pixel p) {
    return p.r > 240 && p.g > 235 && p.b > 210;
}

GameRun Play(const shelltest::TempFolder& dir, const std::string& script, const char* seconds) {
    dir.Write("touches.txt", script);
    std::vector<std::string> args = gamebinary::Args(dir, seconds);
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot", dir.File("last.png")});
    return gamebinary::RunGame(dir, args);
}

int SavedInt(const shelltest::TempFolder& dir, const std::string& key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt(key, -1);
}

TEST(StarKeyBinaryTest, TheMaidsFirstKeyIsSavedAndShownInTheNextSession) {
    shelltest::TempFolder dir;
    const GameRun run = Play(dir, std::string(kOpenMenu) + kTapMaidBox + kTapFreeKey, "10");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    EXPECT_EQ(SavedInt(dir, "ZUNO_HumanCharacter_4_TemporaryUnlockCount"), 1);
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"VideoUnlock_Unlock","parameters":{"Type":"Human",)"
                                                 R"("Name":"Human_Maid","Times":1,"Method":"FreeUnlock"}})"),
              1)
        << analytics;

    // The next session: the box is locked again (the unlock lasted until the game quit) and opens
    // the dialog on one key of two: the bar's fill covers its left half only (looked at once the
    // opening sparkle has gone).
    const GameRun next = Play(dir, std::string(kOpenMenu) + kTapMaidBox, "8");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_TRUE(gamebinary::UnusualLines(next.err).empty()) << next.err;
    EXPECT_EQ(SavedInt(dir, "ZUNO_HumanCharacter_4_TemporaryUnlockCount"), 1);
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(dir), "VideoUnlock_Unlock"), 1);
    if (!ScreenPicture::kReadable) return;
    const ScreenPicture shot(dir.File("last.png"));
    const int half = kBarWidth / 2;
    EXPECT_GT(shot.Count(kBarLeft + 5, kBarY - 8, half - 10, 16, Fill), (half - 10) * 16 * 8 / 10)
        << "one key of two fills the bar's left half";
    EXPECT_EQ(shot.Count(kBarLeft + half + 5, kBarY - 8, half - 10, 16, Fill), 0) << "and nothing more";
    EXPECT_GT(shot.Count(kBarLeft + half - 2, kBarY - 8, 5, 16, Marker), 30) << "the marker between the steps";
}

}  // namespace
