// The refill dialog as a player meets it: opened for one currency, it pays that refill once while
// its own timer is due, shows its claimed look for a second and hides; each refill cools down on
// a timer of its own.
#include <gtest/gtest.h>

#include <string>

#include "SurpriseRefillFixture.h"
#include "meta/VideoRewardDialog.h"

namespace {

using game::CurrencyType;
using game::TimeKey;
using game::VideoRewardDialog;
using game::VideoRewardType;

// The tests share one dialog built in SetUp and drive it the way a player does, with taps on its
// touch items and time moved on by Pass. Payments are checked as a difference from the balance
// read just before, so the starting balance does not matter.
class VideoRewardDialogTest : public rewardtest::RewardDialogTest {
public:
    VideoRewardDialog* dialog = nullptr;

    void SetUp() override {
        RewardDialogTest::SetUp();
        dialog = &Make<VideoRewardDialog>("Refill",
                                          [this](VideoRewardDialog& d) { rewardtest::WireRefill(*this, d); });
    }

    // As a refill button opens it, without the slide in.
    void Open(VideoRewardType type) {
        // The refill is chosen before the dialog is shown, so its texts, icons and button state
        // belong to that type from the start.
        dialog->InitVideoReward(type);
        dialog->Show(false);
    }
    // Opened, claimed and gone again.
    void ClaimRefill(VideoRewardType type) {
        Open(type);
        Tap(*dialog->freeBonusUiItem);
        // This second runs out the claimed look, so the dialog is hidden and reset on return. It
        // also takes one second off every running cooldown, which the expected countdowns must
        // allow for.
        Pass(1.0);
    }
    void ExpectAtRest() {
        // While a refill is open this holds its VideoRewardType as an int; -1 means none.
        EXPECT_EQ(dialog->rewardType, -1);
        EXPECT_EQ(TextOf(dialog->currencyText), "?????");
        EXPECT_EQ(TextOf(dialog->rewardText), "+???");
        EXPECT_EQ(TextOf(dialog->freeBonusCooldownText), "00:00");
        EXPECT_EQ(dialog->currencyIcon->CurrentSpriteName(), "blank");
        EXPECT_EQ(dialog->videoRewardImage->CurrentSpriteName(), "blank");
        EXPECT_FALSE(Shown(dialog->freeUnlockObject));
        ExpectBonus(*dialog, rewardtest::BonusLook::Hidden);
        // A claim turns the close button off, so the reset has to bring it back for the next
        // opening.
        EXPECT_TRUE(Live(dialog->closeUiItem));
    }
};

TEST_F(VideoRewardDialogTest, AHeartRefillPaysItsAmountOnceAndThenCountsItsMinuteDown) {
    Open(VideoRewardType::HeartReward);
    EXPECT_EQ(TextOf(dialog->currencyText), "Heart");
    EXPECT_EQ(TextOf(dialog->rewardText), "+20");
    EXPECT_EQ(dialog->currencyIcon->CurrentSpriteName(), "i_heart");
    EXPECT_EQ(dialog->videoRewardImage->CurrentSpriteName(), "v_heart");
    EXPECT_TRUE(Shown(dialog->freeUnlockObject));
    ExpectBonus(*dialog, rewardtest::BonusLook::Due);

    const int hearts = Money(CurrencyType::Heart);
    Tap(*dialog->freeBonusUiItem);
    EXPECT_EQ(Money(CurrencyType::Heart), hearts + 20);
    ExpectOneClaim("VideoReward_Claim", "HeartReward", "Heart", 20, "FreeBonus");
    EXPECT_TRUE(dialog->IsForced());
    // Only the close button goes dead during the claimed second. Cancel stays live and can still
    // hide the dialog early.
    EXPECT_FALSE(Live(dialog->closeUiItem));
    EXPECT_TRUE(Live(dialog->cancelUiItem));
    ExpectBonus(*dialog, rewardtest::BonusLook::Claimed);
    EXPECT_FALSE(game::GameData::IsTimeReached(TimeKey::VideoReward_Heart));
    // A second tap pays nothing.
    Tap(*dialog->freeBonusUiItem);
    EXPECT_EQ(Money(CurrencyType::Heart), hearts + 20);

    Pass(1.0);
    EXPECT_FALSE(dialog->IsForced());
    EXPECT_FALSE(dialog->IsDisplaying());
    ExpectAtRest();

    // Reopened at once: the cooldown look, counting down once a second.
    Open(VideoRewardType::HeartReward);
    // The reset has cleared the claimed look by now, so it is the running timer that refuses this
    // tap.
    Tap(*dialog->freeBonusUiItem);
    EXPECT_EQ(Money(CurrencyType::Heart), hearts + 20);
    ExpectTheMinuteCountedDown(*dialog);
}

TEST_F(VideoRewardDialogTest, EachRefillCoolsDownOnItsOwnTimer) {
    // The order sets the expected times. The star's five minutes lose both seconds: 300 - 2 = 298,
    // shown as 04:58. The diamond's 90 minutes lose one: 5399 seconds is 1:29:59, shown as 29:59.
    ClaimRefill(VideoRewardType::StarReward);
    ClaimRefill(VideoRewardType::DiamondReward);
    struct Case {
        VideoRewardType type;
        bool live;
        const char* countdown;
    };
    // Two seconds after the star's claim and one after the diamond's (90 min, shown without
    // its hour).
    const Case cases[] = {
        {VideoRewardType::StarReward, false, "04:58"},
        {VideoRewardType::HeartReward, true, "00:00"},
        {VideoRewardType::DiamondReward, false, "29:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::EnumNameOrNumber(c.type));
        Open(c.type);
        ExpectBonus(*dialog, c.live ? rewardtest::BonusLook::Due : rewardtest::BonusLook::Cooling);
        EXPECT_EQ(TextOf(dialog->freeBonusCooldownText), c.countdown);
        // Hidden without a Pass, so every case is read at the same moment.
        dialog->Hide(false);
    }
    EXPECT_EQ(Claims("VideoReward_Claim").size(), 2u);
}

TEST_F(VideoRewardDialogTest, CancelInTheClaimedSecondHidesAndTheResetWaitsForTheFinish) {
    Open(VideoRewardType::StarReward);
    Tap(*dialog->freeBonusUiItem);
    ASSERT_TRUE(dialog->IsForced());
    // No time has passed since the claim, so its finish is still pending. Hiding must not reset
    // the type before then.
    Tap(*dialog->cancelUiItem);
    EXPECT_FALSE(dialog->IsDisplaying());
    EXPECT_TRUE(dialog->IsForced());
    EXPECT_EQ(dialog->rewardType, static_cast<int>(VideoRewardType::StarReward));
    EXPECT_TRUE(Shown(dialog->completeStateFreeBonusButton));
    Pass(1.0);
    EXPECT_FALSE(dialog->IsForced());
    ExpectAtRest();
}

TEST_F(VideoRewardDialogTest, ClosingWithoutAClaimResetsAndPaysNothing) {
    const int stars = Money(CurrencyType::Star);
    // Pointers to members run both buttons through the same checks, and the second round also
    // opens the dialog again after a reset.
    for (auto closer : {&VideoRewardDialog::closeUiItem, &VideoRewardDialog::cancelUiItem}) {
        Open(VideoRewardType::StarReward);
        Tap(*(dialog->*closer));
        EXPECT_FALSE(dialog->IsDisplaying());
        ExpectAtRest();
    }
    EXPECT_EQ(Money(CurrencyType::Star), stars);
    // Only a claim starts the cooldown, so the refill is still due after closing.
    EXPECT_TRUE(game::GameData::IsTimeReached(TimeKey::VideoReward_Star));
}

TEST_F(VideoRewardDialogTest, ARefillTheConfigurationLacksIsLoggedAndOffersNothing) {
    // The list has entry 0 alone, so the diamond's index 2 lies past its end.
    UseConfig(kSurprise, R"("videoReward": {"rewards": [{"currencyType": "Star", "value": 30,
              "timeKey": "VideoReward_Star"}]})");
    Open(VideoRewardType::DiamondReward);
    EXPECT_TRUE(
        log.Contains("VideoRewardDialog : GameConfig videoReward/rewards has no entry 2 (DiamondReward)"));
    EXPECT_FALSE(Shown(dialog->freeUnlockObject));
    const int diamonds = Money(CurrencyType::Diamond);
    // Called directly because the button's object is hidden; the handler itself must refuse to
    // pay.
    dialog->OnFreeBonusClick();
    EXPECT_EQ(Money(CurrencyType::Diamond), diamonds);
    EXPECT_TRUE(Claims("VideoReward_Claim").empty());
}

}  // namespace
