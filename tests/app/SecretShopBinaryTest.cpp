// The secret shop played through the game binary on a fresh save (its 5 starter diamonds): the
// menu raises the dock with the witch's secret box last; a tap opens the secret shop with the
// hooded mystery look and the price; with the info message up the buy button does nothing; once
// it is closed, a buy pays the 5 diamonds, and 2.5 s later the discoveries dialog shows the witch.
// Closing it ends the purchase: the save has the witch unlocked and discovered and no diamonds,
// and analytics.jsonl one "SecretShop_Buy".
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

constexpr double kEvery = 0.25;

// Screen pixels from the bottom left (1280 x 720) of what the script taps: the witch's box, last
// of the four the menu raises; the secret shop's info button, the info message's close button,
// the buy button; the discoveries dialog's close button.
constexpr const char* kScript =
    "2.5 press 0 640 300\n2.6 release 0 640 300\n"  // Play
    "4.5 press 0 78 650\n4.6 release 0 78 650\n"    // the menu
    "6.0 press 0 926 75\n6.1 release 0 926 75\n"    // the witch's box
    "7.0 press 0 373 529\n7.1 release 0 373 529\n"  // info
    "7.5 press 0 640 224\n7.6 release 0 640 224\n"  // buy, held back by the message
    "8.0 press 0 886 468\n8.1 release 0 886 468\n"  // the message closed
    "8.5 press 0 640 224\n8.6 release 0 640 224\n"  // buy
    "12.0 press 0 884 501\n12.1 release 0 884 501\n";  // the discoveries dialog closed

// The buy button's usable and bought looks.
bool BuyGreen(Pixel p) {
    return p.r > 50 && p.r < 90 && p.g > 140 && p.g < 180 && p.b > 50 && p.b < 90;
}
bool BoughtGold(Pixel p) {
    return p.r > 235 && p.g > 160 && p.g < 200 && p.b < 40;
}
// The secret shop's lilac panel.
bool Lilac(Pixel p) {
    return p.r > 230 && p.r < 245 && p.g > 220 && p.g < 235 && p.b > 240;
}

TEST(SecretShopBinaryTest, TheWitchIsBoughtUnseenAndFoundInTheDiscoveriesDialog) {
    shelltest::TempFolder dir;
    dir.Write("touches.txt", kScript);
    std::vector<std::string> args = Args(dir, "15");
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot-every", "0.25", dir.File("shots")});
    const GameRun run = RunGame(dir, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    {
        engine::PreferenceFile save(dir.File("save.db"));
        EXPECT_EQ(save.Secure().GetInt("ZUNO_Player_Money_2", -1), 0) << "the 5 starter diamonds paid";
        EXPECT_EQ(save.Plain().GetInt("ZUNO_HumanCharacter_3_IsUnlocked", 0), 1);
        EXPECT_EQ(save.Plain().GetInt("ZUNO_HumanCharacter_3_IsDiscovered", 0), 1);
    }
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, "\"SecretShop_Buy\""), 1) << analytics;
    EXPECT_NE(analytics.find(R"({"event":"SecretShop_Buy","parameters":{"Type":"Human","Name":"Human_Witch",)"
                             R"("Currency":"Diamond","Price":5}})"),
              std::string::npos)
        << analytics;
    if (!ScreenPicture::kReadable) return;
    auto shot = [&dir](double t) { return ScreenPicture(dir.File("shots/" + gamebinary::ShotName(t, kEvery))); };
    // The buy button, 240 x 76 units around (640, 224).
    auto buyArea = [](const ScreenPicture& s, bool (*look)(Pixel)) { return s.Count(530, 190, 220, 68, look); };
    EXPECT_GT(buyArea(shot(6.75), BuyGreen), 8000) << "offered: the buy button is live";
    EXPECT_GT(buyArea(shot(8.25), BuyGreen), 8000) << "the click under the message bought nothing";
    EXPECT_GT(buyArea(shot(9.5), BoughtGold), 8000) << "bought";
    EXPECT_GT(shot(11.5).Count(330, 180, 620, 380, Lilac), 1000) << "the shop waits under the discoveries dialog";
    EXPECT_LT(shot(13.0).Count(330, 180, 620, 380, Lilac), 100) << "both closed";
}

}  // namespace
