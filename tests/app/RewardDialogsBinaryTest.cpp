// The refill dialog and the surprise gift played through the game binary with scripted touches on
// a fresh save: the menu's star refill button opens the refill dialog, its claim pays the stars
// into the save and logs the claim, and the dialog opened again at once waits in its cooldown
// look; in the sky land a gift on the reward cloud opens the surprise dialog, whose gift opens on
// a tap and whose claim pays the reward. What is checked is what the game leaves behind: its save,
// its analytics log and its screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"
#include "support/TempDir.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using gamebinary::ShotSeries;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

constexpr double kEvery = 0.25;

// Screen pixels (from the bottom-left) of what the scripts tap: the menu button, the star refill
// button of the open menu, the refill dialog's claim button; the surprise dialog's gift and its
// claim button.
constexpr engine::Vector2 kMenuButton{78, 650};
constexpr engine::Vector2 kRefillStar{799, 669};
constexpr engine::Vector2 kRefillClaim{762, 229};
constexpr engine::Vector2 kSurpriseGift{640, 388};
constexpr engine::Vector2 kSurpriseClaim{499, 285};
// The sky land's reward cloud, in world points of its view centred at x 1040.
constexpr float kSkyViewX = 1040;
constexpr engine::Vector2 kCloudGift{950, -90};

// The looks of the claim button: live green, waiting grey.
bool Green(Pixel p) {
    return p.g > 140 && p.r < 110 && p.b < 90;
}
bool Grey(Pixel p) {
    return p.r > 130 && p.r < 170 && p.g > 130 && p.g < 170 && p.b > 130 && p.b < 170;
}

int Around(const ScreenPicture& picture, engine::Vector2 pixel, int size, bool (*pred)(Pixel)) {
    return picture.Count(static_cast<int>(pixel.x) - size / 2, static_cast<int>(pixel.y) - size / 2, size,
                         size, pred);
}

int SavedMoney(const shelltest::TempFolder& dir, int currency) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Secure().GetInt("ZUNO_Player_Money_" + std::to_string(currency), -1);
}

TEST(RewardDialogsBinaryTest, TheStarRefillPaysIntoTheSaveAndThenWaitsForItsTimer) {
    shelltest::TempFolder dir;
    Touches t(4.5);
    t.TapScreen(kMenuButton, 2.0);
    t.TapScreen(kRefillStar, 1.0);
    const double offered = t.Now() - 0.3;
    t.TapScreen(kRefillClaim, 0.5);
    const double claimed = t.Now() - 0.2;
    t.Wait(1.5);
    t.TapScreen(kRefillStar, 1.0);
    const double reopened = t.Now() - 0.3;
    const GameRun run = gamebinary::RunScripted(dir, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    // A fresh purse holds 100 stars; the star refill is 30 of them.
    EXPECT_EQ(SavedMoney(dir, 0), 130);
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"("event":"VideoReward_Claim")"), 1) << analytics;
    EXPECT_NE(analytics.find(R"("Name":"StarReward")"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find(R"("Method":"FreeBonus")"), std::string::npos) << analytics;

    if (!ScreenPicture::kReadable) return;
    const ShotSeries shots(dir, "shots", kEvery);
    EXPECT_GT(Around(shots.At(offered), kRefillClaim, 60, Green), 1000) << "the claim is live";
    EXPECT_LT(Around(shots.At(claimed), kRefillClaim, 60, Green), 100) << "claimed";
    EXPECT_LT(Around(shots.At(reopened), kRefillClaim, 60, Green), 100) << "reopened: no claim";
    EXPECT_GT(Around(shots.At(reopened), kRefillClaim, 60, Grey), 1000) << "reopened: the cooldown look";
}

// The sample content starting in the sky land, whose reward cloud always shows a gift.
std::string SkyLandWithGifts(const shelltest::TempFolder& dir) {
    const std::string content = gamebinary::ContentStartingIn(dir, "SkyLand", kSkyViewX / 3200);
    const std::string area = content + "/areas/SkyLand.json";
    std::string text = testsupport::ReadFileBytes(area);
    const std::string from = R"("surpriseRewardSpawnChance": 10)";
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, from.size(), R"("surpriseRewardSpawnChance": 100)");
    testsupport::WriteFileBytes(area, text);
    return content;
}

TEST(RewardDialogsBinaryTest, TheCloudsGiftOpensTheSurpriseWhoseClaimPaysItsReward) {
    shelltest::TempFolder dir;
    const std::string content = SkyLandWithGifts(dir);
    Touches t(5);
    t.ViewAt(kSkyViewX);
    t.Tap(kCloudGift, 1.0);
    const double closed = t.Now() - 0.3;
    // A draw of the weight without a reward leaves the gift closed: a second tap draws again.
    t.TapScreen(kSurpriseGift, 0.5);
    t.TapScreen(kSurpriseGift, 0.5);
    const double opened = t.Now() - 0.2;
    t.TapScreen(kSurpriseClaim, 2.0);
    const GameRun run = gamebinary::RunScriptedOn(dir, content, t, kEvery);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    // A fresh purse holds 100 stars, 20 hearts and 5 diamonds; the surprise is 20 stars, 5
    // hearts or a diamond.
    const int stars = SavedMoney(dir, 0) - 100, hearts = SavedMoney(dir, 1) - 20,
              diamonds = SavedMoney(dir, 2) - 5;
    EXPECT_TRUE((stars == 20 && hearts == 0 && diamonds == 0) ||
                (stars == 0 && hearts == 5 && diamonds == 0) || (stars == 0 && hearts == 0 && diamonds == 1))
        << stars << " stars, " << hearts << " hearts, " << diamonds << " diamonds more";
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_EQ(gamebinary::Occurrences(analytics, R"("event":"SurpriseReward_Claim")"), 1) << analytics;
    EXPECT_NE(analytics.find(R"("Method":"Normal")"), std::string::npos) << analytics;

    if (!ScreenPicture::kReadable) return;
    const ShotSeries shots(dir, "shots", kEvery);
    EXPECT_LT(Around(shots.At(closed), kSurpriseClaim, 60, Green), 100) << "the gift is closed";
    EXPECT_GT(Around(shots.At(opened), kSurpriseClaim, 60, Green), 1000) << "the claim is live";
}

}  // namespace
