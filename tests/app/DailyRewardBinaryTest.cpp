// The daily reward claimed through the game binary on a fresh save: the menu, the daily reward
// button, the free bonus. The save holds the doubled first day (20 Stars on the 100 to start with)
// and the streak at day 2, and the analytics log the claim. A second session the same day finds
// the free bonus at rest and pays nothing; the close button puts the dialog away.
#include <gtest/gtest.h>

#include <string>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

// Screen pixels from the bottom left: the Play button, the menu button, the daily reward button
// along the top once the menu is out, and the dialog's free bonus and close buttons (1174, 571).
constexpr const char* kOpenDaily =
    "2.5 press 0 640 300\n2.6 release 0 640 300\n"
    "4.5 press 0 78 650\n4.6 release 0 78 650\n"
    "6.5 press 0 527 651\n6.6 release 0 527 651\n";
constexpr const char* kClaim = "8.0 press 0 640 278\n8.1 release 0 640 278\n";
constexpr const char* kClose = "8.0 press 0 1174 571\n8.1 release 0 1174 571\n";
constexpr int kBonusX = 640, kBonusY = 278;

// The free bonus's live look (green) and its resting look (grey).
bool Live(Pixel p) {
    return p.g > 150 && p.r < 110 && p.b < 110;
}
bool Resting(Pixel p) {
    return p.r > 185 && p.r < 215 && p.g > 180 && p.g < 210 && p.b > 170 && p.b < 200;
}

GameRun Play(const shelltest::TempFolder& dir, const std::string& script, const char* seconds) {
    dir.Write("touches.txt", script);
    std::vector<std::string> args = Args(dir, seconds);
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot", dir.File("last.png")});
    return RunGame(dir, args);
}

int Saved(const shelltest::TempFolder& dir, const char* key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Secure().GetInt(key, -1);
}

TEST(DailyRewardBinaryTest, OneClaimADay) {
    shelltest::TempFolder dir;
    // Opened and left open: the free bonus is live.
    const GameRun look = Play(dir, kOpenDaily, "7.5");
    ASSERT_EQ(look.exitCode, 0) << look.err;
    EXPECT_TRUE(gamebinary::UnusualLines(look.err).empty()) << look.err;
    if (ScreenPicture::kReadable) {
        const ScreenPicture shot(dir.File("last.png"));
        EXPECT_GT(shot.Count(kBonusX - 140, kBonusY - 30, 280, 60, Live), 4000) << "the free bonus is live";
    }
    EXPECT_EQ(Saved(dir, "ZUNO_Player_Money_0"), 100) << "opening pays nothing";

    // The claim.
    const GameRun claim = Play(dir, std::string(kOpenDaily) + kClaim, "10");
    ASSERT_EQ(claim.exitCode, 0) << claim.err;
    EXPECT_EQ(Saved(dir, "ZUNO_Player_Money_0"), 120);
    EXPECT_EQ(Saved(dir, "ZUNO_Player_DailyRewardCombo"), 1);
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"DailyReward_Claim","parameters":{"Combo":1,"Method":"FreeBonus"}})"), 1)
        << analytics;

    // The same day again: the dialog waits for tomorrow and a tap on its button pays nothing.
    const GameRun again = Play(dir, std::string(kOpenDaily) + kClaim, "9");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Saved(dir, "ZUNO_Player_Money_0"), 120);
    EXPECT_EQ(Saved(dir, "ZUNO_Player_DailyRewardCombo"), 1);
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(dir), "DailyReward_Claim"), 1);
    if (ScreenPicture::kReadable) {
        const ScreenPicture shot(dir.File("last.png"));
        EXPECT_GT(shot.Count(kBonusX - 140, kBonusY - 30, 280, 60, Resting), 4000) << "the free bonus rests";
        EXPECT_EQ(shot.Count(kBonusX - 140, kBonusY - 30, 280, 60, Live), 0);
    }

    // Closed with its close button, the dialog leaves the screen.
    const GameRun closed = Play(dir, std::string(kOpenDaily) + kClose, "9");
    ASSERT_EQ(closed.exitCode, 0) << closed.err;
    if (ScreenPicture::kReadable) {
        const ScreenPicture shot(dir.File("last.png"));
        EXPECT_LT(shot.Count(kBonusX - 140, kBonusY - 30, 280, 60, Resting), 100) << "the dialog is gone";
    }
}

}  // namespace
