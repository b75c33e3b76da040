// The surprise gift as a player meets it: opened on a closed gift, a tap draws a reward by weight,
// the claim pays it once and the free bonus twice over on its own timer, and after either the
// dialog stays for a second and then hides and forgets the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurpriseRefillFixture.h"
#include "engine/core/Random.h"
#include "meta/SurpriseRewardDialog.h"

namespace {

using game::CurrencyType;
using game::SurpriseRewardDialog;
using game::TimeKey;

constexpr TimeKey kBonus = TimeKey::BonusSurpriseReward;

class SurpriseRewardDialogTest : public rewardtest::RewardDialogTest {
public:
    SurpriseRewardDialog* dialog = nullptr;

    void SetUp() override {
        RewardDialogTest::SetUp();
        dialog = &Make<SurpriseRewardDialog>(
            "Surprise", [this](SurpriseRewardDialog& d) { rewardtest::WireSurprise(*this, d); });
    }

    // As a reward spot opens it, without the slide in.
    void Open() {
        dialog->InitSurpriseReward();
        dialog->Show(false);
    }
    // The gift opened on the draw `r` (1.5 draws the hearts of the sample configuration).
    void OpenOn(float r) {
        Open();
        rewardtest::ScriptedRandom random;
        random.draws = {r};
        dialog->PickReward(random);
    }
    void ExpectAtRest() {
        EXPECT_EQ(dialog->rewardIndex, -1);
        EXPECT_FALSE(Shown(dialog->giftObject));
        EXPECT_FALSE(Shown(dialog->rewardObject));
        EXPECT_EQ(TextOf(dialog->rewardText), "You receive ??? ??? !!");
        EXPECT_EQ(TextOf(dialog->normalRewardText), "+???");
        EXPECT_EQ(TextOf(dialog->bonusRewardCurrencyText), "?????");
        EXPECT_EQ(TextOf(dialog->freeBonusCooldownText), "00:00");
        EXPECT_FALSE(Live(dialog->claimUiItem));
        EXPECT_FALSE(Shown(dialog->freeBonusObject));
        ExpectBonus(*dialog, rewardtest::BonusLook::Hidden);
    }
};

TEST_F(SurpriseRewardDialogTest, DrawsTheFirstRewardWhoseRunningSumReachesTheDraw) {
    struct Case {
        const char* chances;
        std::vector<float> draws;
        int expected;
        float total;
    };
    const Case cases[] = {
        {"[1, 1, 2]", {0}, 0, 4},
        {"[1, 1, 2]", {1}, 0, 4},  // a draw equal to a running sum takes the earlier reward
        {"[1, 1, 2]", {1.01f}, 1, 4},
        {"[1, 1, 2]", {2}, 1, 4},
        {"[1, 1, 2]", {2.5f}, 2, 4},
        {"[1, 1, 2]", {4}, 2, 4},
        {"[0, 0, 0]", {0}, 0, 0},
        {"[0, 0, 0]", {0.5f}, 0, 0},  // past every sum: the first
        {"[3, 0, 1]", {3.5f}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chances) + " drawing " + std::to_string(c.draws[0]));
        UseConfig(R"("surpriseReward": {"rewards": [{"currencyType": "Star"}, {"currencyType": "Heart"},
                  {"currencyType": "Diamond"}], "chances": )" +
                  std::string(c.chances) + "}");
        dialog->draw.totalChance = 0;
        Open();
        rewardtest::ScriptedRandom random;
        random.draws = c.draws;
        dialog->PickReward(random);
        EXPECT_EQ(dialog->rewardIndex, c.expected);
        // Drawn from 0 to the sum of the chances, which is kept.
        EXPECT_EQ(random.lastRange.x, 0);
        EXPECT_EQ(random.lastRange.y, c.total);
        EXPECT_EQ(dialog->draw.totalChance, c.total);
        dialog->Hide(false);
    }
}

TEST_F(SurpriseRewardDialogTest, ChancesOfOneOneAndTwoDrawTheThirdRewardAboutHalfOfTheTime) {
    engine::Random random(2024);
    int third = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; i++) {
        dialog->PickReward(random);
        if (dialog->rewardIndex == 2) third++;
    }
    EXPECT_NEAR(static_cast<double>(third) / kDraws, 0.5, 0.04);
}

TEST_F(SurpriseRewardDialogTest, AChanceWithoutARewardKeepsTheGiftClosedForAnotherTap) {
    UseConfig(R"("surpriseReward": {"rewards": [{"currencyType": "Star", "value": 20},
              {"currencyType": "Heart", "value": 5}], "chances": [1, 1, 2]})");
    Open();
    EXPECT_TRUE(Shown(dialog->giftObject));
    EXPECT_TRUE(Live(dialog->giftUiItem));
    EXPECT_FALSE(Shown(dialog->rewardObject));
    rewardtest::ScriptedRandom random;
    random.draws = {3};
    dialog->PickReward(random);
    EXPECT_EQ(dialog->rewardIndex, -1);
    EXPECT_TRUE(Shown(dialog->giftObject));
    EXPECT_TRUE(Live(dialog->giftUiItem));
    EXPECT_FALSE(Shown(dialog->rewardObject));
    // Nothing to claim yet.
    const int stars = Money(CurrencyType::Star);
    dialog->OnClaimClick();
    dialog->OnFreeBonusClick();
    EXPECT_EQ(Money(CurrencyType::Star), stars);
    EXPECT_TRUE(Claims("SurpriseReward_Claim").empty());
    // A tap on the gift draws again; the shared source may land on the empty chance a few times
    // more, and each such tap leaves the gift closed for the next.
    for (int tap = 0; tap < 64 && dialog->rewardIndex < 0; tap++) {
        EXPECT_TRUE(Live(dialog->giftUiItem));
        Tap(*dialog->giftUiItem);
    }
    EXPECT_GE(dialog->rewardIndex, 0);
    EXPECT_FALSE(Shown(dialog->giftObject));
}

TEST_F(SurpriseRewardDialogTest, FiveHeartsShowInBlueAndTheClaimPaysThemOnceThenTheDialogGoes) {
    OpenOn(1.5f);
    ASSERT_EQ(dialog->rewardIndex, 1);
    EXPECT_FALSE(Shown(dialog->giftObject));
    EXPECT_FALSE(Live(dialog->giftUiItem));
    EXPECT_TRUE(Shown(dialog->rewardObject));
    EXPECT_EQ(dialog->rewardImage->CurrentSpriteName(), "s_heart");
    EXPECT_EQ(TextOf(dialog->rewardText), "You receive <#0064FF>5 heart</color> !!");
    EXPECT_EQ(TextOf(dialog->normalRewardText), "+5");
    EXPECT_EQ(TextOf(dialog->bonusRewardText), "+10");
    EXPECT_EQ(TextOf(dialog->normalRewardCurrencyText), "Heart");
    EXPECT_EQ(TextOf(dialog->bonusRewardCurrencyText), "Heart");
    EXPECT_EQ(dialog->normalRewardCurrencyIcon->CurrentSpriteName(), "i_heart");
    EXPECT_EQ(dialog->bonusRewardCurrencyIcon->CurrentSpriteName(), "i_heart");
    EXPECT_TRUE(Live(dialog->claimUiItem));
    EXPECT_TRUE(Shown(dialog->enableStateClaimButton));
    EXPECT_FALSE(Shown(dialog->completeStateClaimButton));
    // The bonus timer is due.
    EXPECT_TRUE(Shown(dialog->freeBonusObject));
    ExpectBonus(*dialog, rewardtest::BonusLook::Due);

    const int hearts = Money(CurrencyType::Heart);
    Tap(*dialog->claimUiItem);
    EXPECT_EQ(Money(CurrencyType::Heart), hearts + 5);
    ExpectOneClaim("SurpriseReward_Claim", "5 Heart", "Heart", 5, "Normal");
    // The claim button has no timer: the bonus timer is left as it was.
    EXPECT_TRUE(game::GameData::IsTimeReached(kBonus));
    EXPECT_TRUE(dialog->IsForced());
    EXPECT_FALSE(Live(dialog->claimUiItem));
    EXPECT_TRUE(Shown(dialog->completeStateClaimButton));
    EXPECT_FALSE(Shown(dialog->enableStateClaimButton));
    ExpectBonus(*dialog, rewardtest::BonusLook::Claimed);

    // Hidden from outside during the claimed second it keeps the reward until its own finish.
    dialog->Hide(true);
    EXPECT_EQ(dialog->rewardIndex, 1);
    Pass(1.0);
    EXPECT_FALSE(dialog->IsForced());
    EXPECT_FALSE(dialog->IsDisplaying());
    ExpectAtRest();
}

TEST_F(SurpriseRewardDialogTest, HiddenBeforeAClaimTheDrawnRewardIsLost) {
    OpenOn(1.5f);
    dialog->Hide(true);
    ExpectAtRest();
    EXPECT_FALSE(dialog->IsForced());
}

TEST_F(SurpriseRewardDialogTest, TheFreeBonusPaysTwiceLogsTheConfiguredValueAndCoolsDown) {
    OpenOn(1.5f);
    const int hearts = Money(CurrencyType::Heart);
    Tap(*dialog->freeBonusUiItem);
    EXPECT_EQ(Money(CurrencyType::Heart), hearts + 10);
    // "Value" is the configured value, not the doubled payment.
    ExpectOneClaim("SurpriseReward_Claim", "5 Heart", "Heart", 5, "FreeBonus");
    EXPECT_FALSE(game::GameData::IsTimeReached(kBonus));
    EXPECT_TRUE(Shown(dialog->completeStateClaimButton));
    EXPECT_TRUE(Shown(dialog->completeStateFreeBonusButton));
    Pass(1.0);
    EXPECT_FALSE(dialog->IsDisplaying());

    // The next gift: the claim is live, the bonus counts its minute down once a second.
    OpenOn(1.5f);
    EXPECT_TRUE(Live(dialog->claimUiItem));
    ExpectTheMinuteCountedDown(*dialog);
}

TEST_F(SurpriseRewardDialogTest, TheCooldownShowsMinutesAndSecondsOnly) {
    struct Case {
        double left;
        const char* shown;
    };
    const Case cases[] = {
        {60, "01:00"},  {59.5, "00:59"}, {3600 + 5 * 60 + 30, "05:30"}, {2 * 3600 + 59 * 60 + 59, "59:59"},
        {0.4, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        DueIn(kBonus, c.left);
        OpenOn(1.5f);
        EXPECT_EQ(TextOf(dialog->freeBonusCooldownText), c.shown);
        ExpectBonus(*dialog, rewardtest::BonusLook::Cooling);
        dialog->Hide(false);
    }
}

// The bonus timer falls due inside the claimed second: the countdown must not bring the buttons
// back to life for a second payment.
TEST_F(SurpriseRewardDialogTest, ATimerFallingDueAfterAClaimGivesNoSecondClaim) {
    DueIn(kBonus, 0.8);
    OpenOn(1.5f);
    ASSERT_TRUE(dialog->IsFreeBonusCounting());
    Pass(0.4);
    const int hearts = Money(CurrencyType::Heart);
    Tap(*dialog->claimUiItem);
    ASSERT_EQ(Money(CurrencyType::Heart), hearts + 5);
    Pass(0.6);
    ASSERT_TRUE(game::GameData::IsTimeReached(kBonus));
    ASSERT_TRUE(dialog->IsForced());
    EXPECT_FALSE(Live(dialog->claimUiItem));
    EXPECT_TRUE(Shown(dialog->completeStateClaimButton));
    ExpectBonus(*dialog, rewardtest::BonusLook::Claimed);
    Tap(*dialog->claimUiItem);
    Tap(*dialog->freeBonusUiItem);
    EXPECT_EQ(Money(CurrencyType::Heart), hearts + 5);
    EXPECT_EQ(Claims("SurpriseReward_Claim").size(), 1u);
    Pass(0.5);
    EXPECT_FALSE(dialog->IsDisplaying());
    ExpectAtRest();
}

TEST_F(SurpriseRewardDialogTest, ADialogMissingAReferenceSaysWhichAndStaysInert) {
    auto& bare = Make<SurpriseRewardDialog>("Bare", [this](SurpriseRewardDialog& d) {
        rewardtest::WireSurprise(*this, d);
        d.bonusRewardText = nullptr;
    });
    EXPECT_TRUE(log.Contains("SurpriseRewardDialog : \"Bare\" sets no bonusRewardText"));
    EXPECT_FALSE(bare.isInitialized);
    bare.InitSurpriseReward();
    Tap(*bare.giftUiItem);
    EXPECT_EQ(bare.rewardIndex, -1);
    EXPECT_TRUE(Claims("SurpriseReward_Claim").empty());
}

}  // namespace
