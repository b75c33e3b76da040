// The daily reward dialog: the streak along calendar days on a fake clock, the doubled payment,
// the strip of day boxes and their states, the two counters, and a saved streak that the reward
// list no longer reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyRewardFixture.h"
#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PoolManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData_Timers.h"
#include "ui/ControlButtons.h"
#include "meta/SecretShopDialog.h"
#include "meta/ShopDialog.h"
#include "meta/VideoRewardDialog.h"
#include "meta/VideoUnlockDialog.h"

namespace {

using dailytest::Box;
using dailytest::DailyRewardTest;
using dailytest::State;
using game::CurrencyType;

// ---- the streak ----

TEST_F(DailyRewardTest, FirstRunHasDayOneDueAtOnce) {
    Open();

    EXPECT_EQ(Combo(), 0);
    EXPECT_EQ(Title(), "Time up in :");
    EXPECT_EQ(Counter(), "15:00:00") << "until the next midnight";
    EXPECT_TRUE(dialog->freeBonusUiItem->IsEnabled());
    EXPECT_TRUE(dialog->enableStateFreeBonusButton->ActiveSelf());
    EXPECT_FALSE(dialog->disableStateFreeBonusButton->ActiveSelf());
    EXPECT_EQ(BoxAt(0).boxState, State::Enable);
    EXPECT_EQ(BoxAt(1).boxState, State::Disable);
}

// A claim on a day of the streak, then the dialog opened again some hours later.
TEST_F(DailyRewardTest, TheStreakFollowsCalendarDays) {
    struct Case {
        const char* name;
        int claimedDay;     // the streak's day claimed (0-based)
        double hoursLater;  // from the claim at 09:00
        int comboAfter;     // the streak read when the dialog is built again
        bool due;
    };
    const Case cases[] = {
        {"same day, a minute before midnight", 2, 14.98, 3, false},
        {"next day, just after midnight", 2, 15.02, 3, true},
        {"next day, late", 2, 38.9, 3, true},
        {"two days later", 2, 39.1, 0, true},
        {"a week later", 2, 24 * 7, 0, true},
        {"the last day wraps to the first", 6, 24, 0, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case claims at 09:00 on a day of its own, ten days after the last case's.
        device->SetWallTime(engine::DateTime(2040, 6, 1, 9, 0, 0, engine::DateTimeKind::Utc).AddDays(10 * n++));
        // Due now, with the streak at the day to claim.
        game::GameData::Player.DailyRewardCombo = c.claimedDay;
        game::GameData::Times[static_cast<size_t>(game::TimeKey::DailyReward)] = engine::Services::Clock().Now();
        Open();
        Claim();
        ASSERT_FALSE(dialog->IsDisplaying()) << "the dialog closes itself after a claim";
        Later(c.hoursLater);
        Open();
        EXPECT_EQ(Combo(), c.comboAfter);
        EXPECT_EQ(Title(), c.due ? "Time up in :" : "Next bonus in :");
        EXPECT_EQ(dialog->freeBonusUiItem->IsEnabled(), c.due);
        EXPECT_EQ(BoxAt(static_cast<size_t>(c.comboAfter)).boxState, c.due ? State::Enable : State::Disable);
        dialog->Hide(false);
    }
}

TEST_F(DailyRewardTest, TheNextDayAfterTheLastPaysTheFirstDayAgain) {
    game::GameData::Player.DailyRewardCombo = 6;
    Open();
    Claim();
    EXPECT_EQ(Money(CurrencyType::Diamond), 14);
    EXPECT_EQ(Combo(), 0);
    Later(24);
    Open();
    Claim();
    EXPECT_EQ(Money(CurrencyType::Star), 10) << "day 1 again";
    EXPECT_EQ(Combo(), 1);
}

// ---- the claim ----

TEST_F(DailyRewardTest, AClaimPaysTwiceTheValueAndTellsEveryone) {
    std::vector<std::string> heard;
    auto& listener = Child("Listener", *root).AddComponent<shelltest::BusListener>();
    listener.journal = &heard;
    listener.label = "money";
    game::GameManager::StartListening(game::GameEvent::UpdateMoney, &listener, &shelltest::BusListener::OnEvent);
    auto& badge = Child("Badge", *root).AddComponent<shelltest::BusListener>();
    badge.journal = &heard;
    badge.label = "badge";
    game::GameManager::StartListening(game::GameEvent::UpdateDailyRewardNotification, &badge,
                                      &shelltest::BusListener::OnEvent);
    Open();
    EXPECT_EQ(BoxAt(0).rewardText->GetText(), "5");
    Tap(*dialog->freeBonusUiItem);

    EXPECT_EQ(Money(CurrencyType::Star), 10) << "a value of 5 pays 10";
    EXPECT_EQ(BoxAt(0).rewardText->GetText(), "5") << "the box still shows the configured value";
    EXPECT_EQ(Combo(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"money", "badge"}));
    const auto events = Analytics().EventsNamed("DailyReward_Claim");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(*events[0].Find("Combo")), 1);
    EXPECT_EQ(std::get<std::string>(*events[0].Find("Method")), "FreeBonus");
    EXPECT_EQ(game::GameData::Times[static_cast<size_t>(game::TimeKey::DailyReward)],
              engine::DateTime(2040, 5, 11, 0, 0, 0, engine::DateTimeKind::Unspecified));

    // The claimed look until the dialog closes itself, 1.5 s later on unscaled time.
    EXPECT_EQ(BoxAt(0).boxState, State::Complete);
    EXPECT_EQ(BoxAt(0).dayText->GetText(), "DAY 1");
    EXPECT_FALSE(dialog->closeUiItem->IsEnabled());
    EXPECT_FALSE(dialog->freeBonusUiItem->IsEnabled());
    EXPECT_TRUE(dialog->disableStateFreeBonusButton->ActiveSelf());
    EXPECT_EQ(Title(), "Next bonus in :");
    EXPECT_TRUE(engine::Tweens::IsTweening(dialog->DelayedCallId()));
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Click"), 1) << "the claimed day's sound";
    engine::Time::SetTimeScale(0);
    Run(1.3);
    EXPECT_TRUE(dialog->IsDisplaying());
    Run(0.2);
    EXPECT_FALSE(dialog->IsDisplaying());
    EXPECT_EQ(LiveBoxes(), 0) << "the boxes went back to the pool";
    EXPECT_TRUE(dialog->closeUiItem->IsEnabled());
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Counter(), "");
    engine::Time::SetTimeScale(1);
}

TEST_F(DailyRewardTest, ATapBeforeTheRewardIsDuePaysNothing) {
    game::GameTimers::SetNextDay(game::TimeKey::DailyReward);
    Open();
    EXPECT_EQ(Title(), "Next bonus in :");
    EXPECT_EQ(Counter(), "15:00:00");
    dialog->OnFreeBonusClick();  // the button is off; a click from anywhere else changes nothing
    EXPECT_EQ(Money(CurrencyType::Star), 0);
    EXPECT_EQ(Combo(), 0);
    EXPECT_TRUE(Analytics().EventsNamed("DailyReward_Claim").empty());
    EXPECT_TRUE(dialog->IsDisplaying());
}

// ---- the strip ----

TEST_F(DailyRewardTest, TheStripLaysOutOneBoxPerDay) {
    Open();
    ASSERT_EQ(dialog->rewardBoxes.size(), 7u);
    EXPECT_FLOAT_EQ(dialog->rewardScrollArea->GetContentLength(), 1130) << "10 + 7 x (150 + 10)";
    for (size_t i = 0; i < 7; i++) {
        const engine::Vector3 local = BoxAt(i).GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(local.x, 85 + 160.0f * static_cast<float>(i)) << "box " << i;
        EXPECT_FLOAT_EQ(local.y, 0);
        EXPECT_EQ(BoxAt(i).dayIndex, static_cast<int>(i));
    }
    // Reopened, the strip is built again from the same pooled copies.
    dialog->Hide(false);
    EXPECT_EQ(game::PoolManager::CountPooled(boxTemplate), 7);
    Open();
    EXPECT_EQ(game::PoolManager::CountPooled(boxTemplate), 0);
    EXPECT_EQ(LiveBoxes(), 7);

    // A wider gap and a smaller box.
    dialog->Hide(false);
    dialog->rewardBoxSpace = 20;
    boxTemplate->GetComponent<Box>()->boxSize = {100, 100};
    Open();
    EXPECT_FLOAT_EQ(dialog->rewardScrollArea->GetContentLength(), 20 + 7 * 120);
    EXPECT_FLOAT_EQ(BoxAt(0).GetTransform().GetLocalPosition().x, 70);
}

// A box bound to a day against a streak at day 3 (index 2).
TEST_F(DailyRewardTest, EachBoxShowsItsDayAndState) {
    struct Case {
        int day;
        bool due;
        State state;
        const char* dayText;
        const char* rewardText;
        const char* image;
        const char* icon;
        engine::Color color;
    };
    const engine::Color enable{1, 0, 0, 1}, disable{0, 1, 0, 1}, complete{0, 0, 1, 1};
    const Case cases[] = {
        {0, true, State::Complete, "DAY 1", "5", "daily_star", "icon_star", complete},
        {1, false, State::Complete, "DAY 2", "2", "daily_heart", "icon_heart", complete},
        {2, true, State::Enable, "", "3", "daily_star", "icon_star", enable},
        {2, false, State::Disable, "DAY 3", "3", "daily_star", "icon_star", disable},
        {3, true, State::Disable, "DAY 4", "4", "daily_diamond", "icon_diamond", disable},
        {6, true, State::Disable, "DAY 7", "7", "daily_diamond", "icon_diamond", disable},
        {7, true, State::Disable, "DAY ??", "???", "blank", "blank", disable},
    };
    game::GameData::Player.DailyRewardCombo = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE("day index " + std::to_string(c.day) + (c.due ? ", due" : ", not due"));
        if (c.due)
            game::GameData::Times[static_cast<size_t>(game::TimeKey::DailyReward)] = engine::Services::Clock().Now();
        else
            game::GameTimers::SetNextDay(game::TimeKey::DailyReward);
        Box& box = *game::PoolManager::Spawn(boxTemplate->GetComponent<Box>());
        box.InitBox(c.day);
        EXPECT_EQ(box.boxState, c.state);
        EXPECT_EQ(box.dayText->GetText(), c.dayText);
        EXPECT_EQ(box.rewardText->GetText(), c.rewardText);
        EXPECT_EQ(box.rewardText->GetColor(), c.color);
        EXPECT_EQ(box.rewardImage->CurrentSpriteName(), c.image);
        EXPECT_EQ(box.currencyIcon->CurrentSpriteName(), c.icon);
        EXPECT_EQ(box.claimEnableBg->ActiveSelf(), c.state == State::Enable);
        EXPECT_EQ(box.claimDisableBg->ActiveSelf(), c.state == State::Disable);
        EXPECT_EQ(box.claimCompleteBg->ActiveSelf(), c.state == State::Complete);
        box.Complete();
        EXPECT_EQ(box.boxState, State::Complete);
        EXPECT_EQ(box.dayText->GetText(), std::string(c.dayText).empty() ? "DAY 3" : c.dayText);
        game::PoolManager::Recycle(&box);
    }
}

TEST_F(DailyRewardTest, ABoxWithoutItsPartsStaysAsItIs) {
    engine::SceneObject& o = engine::SceneObject::Create("Bare");
    Box& bare = o.AddComponent<Box>();
    bare.dayText = &Text("Day", o);
    bare.InitBox(0);
    bare.Complete();
    EXPECT_FALSE(bare.isInitialized);
    EXPECT_EQ(bare.dayIndex, -1);
    EXPECT_EQ(bare.boxState, State::Disable);
    EXPECT_EQ(bare.dayText->GetText(), "");
}

// ---- the counters ----

// The counter ticks once a second however often the dialog is opened: the counter is wiped after
// every frame, and the frames that find it written again are counted.
TEST_F(DailyRewardTest, ReopeningStartsNoSecondCountdown) {
    Open();
    Run(0.5);
    dialog->Show(false);  // opened again while it counts, half a second out of step
    Run(0.2);
    dialog->Hide(false);
    dialog->Show(false);
    Run(0.2);
    dialog->Show(false);
    EXPECT_TRUE(dialog->IsTimeUpCounting());
    EXPECT_FALSE(dialog->IsNextBonusCounting());
    int ticks = 0;
    std::string last;
    for (int frame = 0; frame < 30 * 4 + 10; frame++) {  // 4.33 s
        dialog->timeCounterText->SetText("");
        Run(1.0 / 30);
        if (!Counter().empty()) {
            ticks++;
            last = Counter();
        }
    }
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(last, "14:59:55");
    dialog->Hide(false);
    EXPECT_FALSE(dialog->IsTimeUpCounting());
    EXPECT_FALSE(dialog->IsInvoking("UpdateTimeUpCountdown"));
}

// Left open, the dialog builds itself again when either counter runs out.
TEST_F(DailyRewardTest, TheDialogRebuildsWhenItsCounterRunsOut) {
    game::GameTimers::SetCooldown(game::TimeKey::DailyReward, 3);
    Open();
    EXPECT_EQ(Title(), "Next bonus in :");
    EXPECT_EQ(Counter(), "00:00:03");
    Run(4.1);
    EXPECT_EQ(Title(), "Time up in :");
    EXPECT_TRUE(dialog->freeBonusUiItem->IsEnabled());
    EXPECT_TRUE(dialog->IsTimeUpCounting());
    EXPECT_FALSE(dialog->IsNextBonusCounting());
    EXPECT_EQ(BoxAt(0).boxState, State::Enable);

    // Still open at midnight without a claim: today's reward stays due, the counter runs on to the
    // next midnight.
    Later(15 - 5.0 / 3600);
    Run(2.2);
    EXPECT_EQ(Title(), "Time up in :");
    EXPECT_EQ(Counter().substr(0, 7), "23:59:5") << Counter();
}

// ---- bad content and saves ----

TEST_F(DailyRewardTest, AStreakPastTheListStartsAgainAtDayOne) {
    game::GameData::Player.DailyRewardCombo = 9;  // saved by a version with more days
    Open();
    EXPECT_EQ(Combo(), 0);
    EXPECT_TRUE(log.Contains("DailyRewardCombo 9"));
    EXPECT_EQ(BoxAt(0).boxState, State::Enable);
    Claim();
    EXPECT_EQ(Money(CurrencyType::Star), 10);
    EXPECT_EQ(Combo(), 1);
}

TEST_F(DailyRewardTest, AnEmptyRewardListLeavesTheDialogShut) {
    UseDays("[]");
    Open();
    EXPECT_FALSE(dialog->IsDisplaying());
    EXPECT_TRUE(dialog->rewardBoxes.empty());
    EXPECT_EQ(LiveBoxes(), 0);
    EXPECT_TRUE(log.Contains("dailyReward.rewards"));
    dialog->OnFreeBonusClick();
    EXPECT_EQ(Money(CurrencyType::Star), 0);
    EXPECT_EQ(Combo(), 0);
    EXPECT_TRUE(Analytics().EventsNamed("DailyReward_Claim").empty());
}

TEST_F(DailyRewardTest, ADialogWithoutItsPartsIgnoresEverything) {
    auto& bare = Make<game::DailyRewardDialog>("Bare", [](game::DailyRewardDialog&) {}, root);
    EXPECT_FALSE(bare.isInitialized);
    bare.Show(false);
    bare.OnFreeBonusClick();
    EXPECT_EQ(Money(CurrencyType::Star), 0);
    EXPECT_TRUE(bare.rewardBoxes.empty());
}

// ---- three days of play ----

// The play screen's daily button and the dialog as a player uses them, one claim a day for three
// days, the device's clock moving on between the sessions.
class DailyRewardPlayTest : public DailyRewardTest {
public:
    game::DailyRewardDialogButton* button = nullptr;

    void SetUp() override {
        DailyRewardTest::SetUp();
        auto hidden = [](auto&) {};
        hud->dailyRewardDialog = dialog;
        hud->videoRewardDialog = &Make<game::VideoRewardDialog>("Video", hidden, root);
        hud->shopDialog = &Make<game::ShopDialog>("Shop", hidden, root);
        hud->secretShopDialog = &Make<game::SecretShopDialog>("Secret", hidden, root);
        hud->videoUnlockDialog = &Make<game::VideoUnlockDialog>("StarKey", hidden, root);
        hud->unboxingGiftDialog = &Make<game::UnboxingGiftDialog>("Gift", hidden, root);
        engine::TouchItem& item = Touchable("DailyButton", root, {-500, 300, 0});
        item.GetSceneObject().SetActive(false);
        button = &item.GetSceneObject().AddComponent<game::DailyRewardDialogButton>();
        button->uiItem = &item;
        item.GetSceneObject().SetActive(true);
    }
};

TEST_F(DailyRewardPlayTest, ThreeDaysInARow) {
    const int paid[] = {10, 4, 6};  // Stars, Hearts, Stars: twice days 1 to 3
    for (int day = 0; day < 3; day++) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        Tap(*button->uiItem);
        ASSERT_TRUE(dialog->IsDisplaying());
        EXPECT_EQ(BoxAt(static_cast<size_t>(day)).boxState, State::Enable);
        for (int before = 0; before < day; before++)
            EXPECT_EQ(BoxAt(static_cast<size_t>(before)).boxState, State::Complete);
        Tap(*dialog->freeBonusUiItem);
        Run(1.6);
        EXPECT_FALSE(dialog->IsDisplaying());
        // Opened again the same day: nothing more to claim.
        Tap(*button->uiItem);
        EXPECT_EQ(Title(), "Next bonus in :");
        Tap(*dialog->freeBonusUiItem);
        Tap(*dialog->closeUiItem);
        Run(1.0);  // the button's own pause between taps
        EXPECT_FALSE(dialog->IsDisplaying());
        Later(24);
    }
    EXPECT_EQ(Combo(), 3);
    EXPECT_EQ(Money(CurrencyType::Star), paid[0] + paid[2]);
    EXPECT_EQ(Money(CurrencyType::Heart), paid[1]);
    EXPECT_EQ(Analytics().EventsNamed("DailyReward_Claim").size(), 3u);
}

}  // namespace
