// One player's round of the discovery book, the daily reward, the shop and the star keys through
// the game binary on a fresh save. The menu's book button opens the book on the human tab, page 1
// of 3, the princess drawn with her NEW badge; turning to every page that holds something new
// clears the heads-up badge. The daily reward pays 20 stars; the knight's box opens the shop, which
// sells him for 30 stars, and the discoveries dialog announces him; the maid's box takes one star
// key. A second session on the same save finds the daily reward waiting for tomorrow, the knight
// free to be dragged out of the dock, and the maid locked again with one key of two. What is
// checked is what the player and the save see: the save's keys, the analytics log and the
// screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "SavedHumans.h"
#include "ScreenPicture.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::GameRun;
using gamebinary::Holds;
using gamebinary::SavedHumans;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

// Screen pixels from the bottom left of the 1280 x 720 screenshot. The Home screen's Play button
// and the menu button; the book button and the book's tabs, arrow and close button; the daily
// reward button with its dialog's free bonus and close buttons; the dock's knight and maid (the
// second and third of its four boxes), the shop's Buy, the discoveries dialog's close button, the
// star key dialog's free key and close buttons.
constexpr int kPlay[] = {640, 300}, kMenu[] = {78, 650};
constexpr int kBookButton[] = {302, 650}, kAnimalTab[] = {321, 658}, kSpiritTab[] = {452, 658},
              kItemTab[] = {584, 658}, kNext[] = {1238, 369}, kBookClose[] = {1193, 658};
constexpr int kDailyButton[] = {527, 651}, kFreeBonus[] = {640, 278}, kDailyClose[] = {1174, 571};
constexpr int kKnightBox[] = {607, 75}, kMaidBox[] = {766, 90};
constexpr int kBuy[] = {781, 379}, kDiscoveriesClose[] = {884, 501};
constexpr int kFreeKey[] = {752, 257}, kStarKeyClose[] = {912, 529};
// What the script reads: the heads-up badge on the book button, the NEW badge of the book's first
// box, and the star key dialog's bar (its fill grows from x 612 over 281 pixels).
constexpr int kBadge[] = {331, 683}, kFirstBoxNew[] = {321, 562};
constexpr int kBarLeft = 612, kBarY = 435, kBarWidth = 281;

constexpr int kKnight = 2, kMaid = 4;

// The run's unusual log lines, less the templates the configuration names but the content does not
// have yet (the validator lists them): the book draws those entries as still to be found, and the
// template loader says so each time.
std::vector<std::string> Unusual(const std::string& err) {
    std::vector<std::string> lines = gamebinary::UnusualLines(err);
    std::erase_if(lines, [](const std::string& l) {
        return l.find("/templates/") != std::string::npos && l.ends_with(".json: file not found");
    });
    return lines;
}

std::string Tap(double at, const int (&p)[2]) {
    const std::string xy = std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
    return std::to_string(at) + " press 0 " + xy + std::to_string(at + 0.1) + " release 0 " + xy;
}

int Plain(const shelltest::TempFolder& dir, const std::string& key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt(key, -1);
}
int Secure(const shelltest::TempFolder& dir, const std::string& key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Secure().GetInt(key, -1);
}
std::string Human(int id, const char* field) {
    return "ZUNO_HumanCharacter_" + std::to_string(id) + "_" + field;
}

bool NewBlue(Pixel p) {
    return p.b > 150 && p.b > p.r + 40;
}
// The daily free bonus at rest (grey) and live (green).
bool Resting(Pixel p) {
    return p.r > 185 && p.r < 215 && p.g > 180 && p.g < 210 && p.b > 170 && p.b < 200;
}
bool Live(Pixel p) {
    return p.g > 150 && p.r < 110 && p.b < 110;
}
// The star key bar's golden fill.
bool Fill(Pixel p) {
    return p.r > 230 && p.g > 170 && p.g < 225 && p.b < 110;
}

TEST(BookAndShopsBinaryTest, TheBookTheDailyRewardTheShopAndAStarKeyInOneRoundAndTheNextSession) {
    shelltest::TempFolder dir;
    const std::string round = Tap(2.5, kPlay) + Tap(4.5, kMenu) +
                              // The book, through every page with something new, then closed.
                              Tap(6.5, kBookButton) + Tap(7.5, kNext) + Tap(8.5, kAnimalTab) + Tap(9.5, kNext) +
                              Tap(10.5, kSpiritTab) + Tap(11.5, kItemTab) + Tap(12.0, kNext) + Tap(12.5, kBookClose) +
                              // The daily reward.
                              Tap(13.5, kDailyButton) + Tap(15.0, kFreeBonus) +
                              // The knight bought; the discoveries dialog closed.
                              Tap(17.5, kKnightBox) + Tap(18.5, kBuy) + Tap(21.0, kDiscoveriesClose) +
                              // The maid's first star key.
                              Tap(24.0, kMaidBox) + Tap(25.0, kFreeKey);
    const GameRun run = gamebinary::PlayScript(dir, GAME_CONTENT_DIR, round, 28, ScreenPicture::kReadable);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Unusual(run.err).empty()) << run.err;

    EXPECT_EQ(Plain(dir, Human(0, "IsDisplayed")), 1) << "the princess was drawn";
    EXPECT_EQ(Secure(dir, "ZUNO_Player_Money_0"), 100 + 20 - 30) << "the daily reward paid, the knight bought";
    EXPECT_EQ(Secure(dir, "ZUNO_Player_DailyRewardCombo"), 1);
    EXPECT_EQ(Plain(dir, Human(kKnight, "IsUnlocked")), 1);
    EXPECT_EQ(Plain(dir, Human(kKnight, "IsDiscovered")), 1);
    EXPECT_TRUE(Holds(SavedHumans(dir, "ZUNO_Dock_"), kKnight));
    EXPECT_EQ(Plain(dir, Human(kMaid, "TemporaryUnlockCount")), 1);
    EXPECT_EQ(Plain(dir, Human(kMaid, "IsUnlocked")), 0);
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"DailyReward_Claim","parameters":{"Combo":1,)"
                                                 R"("Method":"FreeBonus"}})"),
              1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"Shop_Buy","parameters":{"Type":"Human",)"
                                                 R"("Name":"Human_Knight","Currency":"Star","Price":30}})"),
              1)
        << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"({"event":"VideoUnlock_Unlock","parameters":{"Type":"Human",)"
                                                 R"("Name":"Human_Maid","Times":1,"Method":"FreeUnlock"}})"),
              1)
        << analytics;

    if (ScreenPicture::kReadable) {
        auto shot = [&dir](double t) { return ScreenPicture(dir.File("shots/" + gamebinary::ShotName(t, 0.25))); };
        const auto badge = [](const ScreenPicture& s) {
            return s.Count(kBadge[0] - 12, kBadge[1] - 12, 24, 24, gamebinary::Red);
        };
        EXPECT_GT(badge(shot(6.25)), 100) << "the book's badge before";
        EXPECT_GT(shot(7.25).Count(kFirstBoxNew[0] - 20, kFirstBoxNew[1] - 20, 40, 40, NewBlue), 300)
            << "the princess's NEW badge";
        EXPECT_LT(badge(shot(13.25)), 10) << "the badge once everything new was seen";
        EXPECT_GT(shot(14.75).Count(kFreeBonus[0] - 140, kFreeBonus[1] - 30, 280, 60, Live), 4000)
            << "today's reward is due";
        // The discoveries dialog's red close button, over the shop.
        const auto red = [](Pixel p) { return p.r > 180 && p.g < 90 && p.b < 90; };
        EXPECT_GT(shot(20.5).Count(kDiscoveriesClose[0] - 34, kDiscoveriesClose[1] - 30, 30, 40, red), 100)
            << "the discoveries dialog announces the knight";
        EXPECT_GT(badge(shot(20.5)), 100) << "the knight is new to the book";
    }

    // The next session on the same save.
    const std::string next = Tap(2.5, kPlay) + Tap(4.5, kMenu) +
                             // The daily reward waits for tomorrow: a tap on its button pays nothing.
                             Tap(6.5, kDailyButton) + Tap(8.0, kFreeBonus) + Tap(9.0, kDailyClose) +
                             // The maid's box opens the star key dialog again, on one key of two.
                             Tap(10.5, kMaidBox) + Tap(12.5, kStarKeyClose) +
                             // The knight lifted out of his box and carried into the area.
                             "13.5 press 1 607 75\n13.8 move 1 607 80\n14.1 move 1 607 250\n14.5 move 1 700 400\n"
                             "14.9 move 1 700 400\n15.1 release 1 700 400\n";
    const GameRun second = gamebinary::PlayScript(dir, GAME_CONTENT_DIR, next, 17, ScreenPicture::kReadable);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(Unusual(second.err).empty()) << second.err;
    EXPECT_EQ(Secure(dir, "ZUNO_Player_Money_0"), 90) << "nothing paid again";
    EXPECT_EQ(Secure(dir, "ZUNO_Player_DailyRewardCombo"), 1);
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(dir), "DailyReward_Claim"), 1);
    EXPECT_EQ(Plain(dir, Human(kMaid, "TemporaryUnlockCount")), 1);
    EXPECT_TRUE(Holds(SavedHumans(dir, "ZUNO_World_Area_0_"), kKnight)) << "the knight stands in the area";
    EXPECT_FALSE(Holds(SavedHumans(dir, "ZUNO_Dock_"), kKnight));
    if (!ScreenPicture::kReadable) return;
    auto shot = [&dir](double t) { return ScreenPicture(dir.File("shots/" + gamebinary::ShotName(t, 0.25))); };
    EXPECT_GT(shot(7.75).Count(kFreeBonus[0] - 140, kFreeBonus[1] - 30, 280, 60, Resting), 4000)
        << "the daily dialog waits for the next bonus";
    EXPECT_EQ(shot(7.75).Count(kFreeBonus[0] - 140, kFreeBonus[1] - 30, 280, 60, Live), 0);
    const int half = kBarWidth / 2;
    const ScreenPicture keys = shot(12.0);
    EXPECT_GT(keys.Count(kBarLeft + 5, kBarY - 8, half - 10, 16, Fill), (half - 10) * 16 * 8 / 10)
        << "one key of two fills the bar's left half";
    EXPECT_EQ(keys.Count(kBarLeft + half + 5, kBarY - 8, half - 10, 16, Fill), 0) << "and nothing more";
}

}  // namespace
