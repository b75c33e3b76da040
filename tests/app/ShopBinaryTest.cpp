// The shop played through the game binary on a fresh save: a tap on the knight's box in the dock
// opens the shop, Buy pays 30 stars, the discoveries dialog announces him and, once it is closed,
// his box turns into a normal one. The next session lets the player drag him out of the dock into
// the starter area. What is checked is what the game leaves behind: its save, its analytics log
// and its screenshots.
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

constexpr int kKnight = 2;
constexpr double kEvery = 0.1;

// Screen pixels (from the bottom left, on the 1280 x 720 screenshot) of what the script taps: the
// Home screen's Play button and the menu button, the knight's box (second of four in the dock),
// the shop's Buy button and the discoveries dialog's close button. The shop's free unlock button
// stands at (781, 257) and its close button at (921, 529).
constexpr const char* kOpenMenu =
    "2.5 press 0 640 300\n2.6 release 0 640 300\n4.5 press 0 78 650\n4.6 release 0 78 650\n";
constexpr int kKnightBox[] = {607, 75};
constexpr int kBuy[] = {781, 379};
constexpr int kDiscoveriesClose[] = {884, 501};

std::string Tap(double at, const int (&p)[2]) {
    const std::string xy = std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
    return std::to_string(at) + " press 0 " + xy + std::to_string(at + 0.1) + " release 0 " + xy;
}

GameRun Play(const shelltest::TempFolder& dir, const std::string& script, const char* seconds) {
    dir.Write("touches.txt", script);
    std::vector<std::string> args = Args(dir, seconds);
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot-every", std::to_string(kEvery), dir.File("shots")});
    return RunGame(dir, args);
}

bool Saved(const shelltest::TempFolder& dir, const std::string& key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt(key, 0) != 0;
}
int Stars(const shelltest::TempFolder& dir) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Secure().GetInt("ZUNO_Player_Money_0", -1);
}
bool White(Pixel p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}
// Buy in its usable look.
bool BuyGreen(Pixel p) {
    return p.g > 140 && p.r < 90 && p.b < 100;
}

TEST(ShopBinaryTest, TheKnightBoughtInTheShopIsFreeToDragOutNextSession) {
    shelltest::TempFolder dir;
    const std::string script = std::string(kOpenMenu) + Tap(6.0, kKnightBox) + Tap(7.0, kBuy) +
                               Tap(9.5, kDiscoveriesClose);
    const GameRun run = Play(dir, script, "13");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    EXPECT_EQ(Stars(dir), 70);
    const std::string knight = "ZUNO_HumanCharacter_" + std::to_string(kKnight);
    EXPECT_TRUE(Saved(dir, knight + "_IsUnlocked"));
    EXPECT_TRUE(Saved(dir, knight + "_IsDiscovered"));
    EXPECT_TRUE(Holds(SavedHumans(dir, "ZUNO_Dock_"), kKnight));
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_NE(analytics.find(R"({"event":"Shop_Buy","parameters":{"Type":"Human","Name":"Human_Knight",)"
                             R"("Currency":"Star","Price":30}})"),
              std::string::npos)
        << analytics;
    if (ScreenPicture::kReadable) {
        auto shot = [&dir](double t) { return ScreenPicture(dir.File("shots/" + gamebinary::ShotName(t, kEvery))); };
        EXPECT_GT(shot(6.8).Count(kBuy[0] - 100, kBuy[1] - 30, 200, 60, BuyGreen), 5000) << "Buy is usable";
        EXPECT_LT(shot(7.5).Count(kBuy[0] - 100, kBuy[1] - 30, 200, 60, BuyGreen), 100) << "then done";
        // The discoveries dialog over the shop: the left half of its close button, which the
        // shop's own close button, up and to the right, does not reach.
        const auto red = [](Pixel p) { return p.r > 180 && p.g < 90 && p.b < 90; };
        const int closeLeft = kDiscoveriesClose[0] - 34, closeBottom = kDiscoveriesClose[1] - 30;
        EXPECT_LT(shot(7.5).Count(closeLeft, closeBottom, 30, 40, red), 20) << "only the shop is up";
        EXPECT_GT(shot(9.0).Count(closeLeft, closeBottom, 30, 40, red), 100) << "the discoveries dialog";
        // Two seconds after the close the knight's price badge is gone: a normal box.
        EXPECT_GT(shot(10.0).Count(kKnightBox[0] - 60, 120, 120, 30, White), 600) << "still the shop box";
        EXPECT_LT(shot(12.5).Count(kKnightBox[0] - 60, 120, 120, 30, White), 100) << "a normal box";
    }

    // The next session: the knight lifted out of his box and carried into the area.
    const std::string drag = std::string(kOpenMenu) +
                             "6.0 press 1 607 75\n6.3 move 1 607 80\n6.6 move 1 607 250\n7.0 move 1 700 400\n"
                             "7.4 move 1 700 400\n7.6 release 1 700 400\n";
    const GameRun next = Play(dir, drag, "9");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_TRUE(gamebinary::UnusualLines(next.err).empty()) << next.err;
    EXPECT_TRUE(Holds(SavedHumans(dir, "ZUNO_World_Area_0_"), kKnight)) << "the knight stands in the area";
    EXPECT_FALSE(Holds(SavedHumans(dir, "ZUNO_Dock_"), kKnight));
    EXPECT_EQ(Stars(dir), 70) << "nothing paid twice";
}

}  // namespace
