// Timers on the trusted clock, and the player's money.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "SaveStoreFixture.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Money.h"
#include "game-data/GameData_Timers.h"

namespace savetest {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using game::CurrencyType;
using game::GameData;
using game::GameMoney;
using game::GameTimers;
using game::TimeKey;

TEST_F(SaveStoreTest, EveryTimerIsDueRightAfterTheFirstRun) {
    GameData::Init(false);
    for (int k = 0; k < game::kTimeKeyCount; k++) EXPECT_TRUE(GameData::IsTimeReached(static_cast<TimeKey>(k))) << k;
}

// The limit is inclusive: not due at 59 s, due at exactly 60 s. The Heart timer stays due
// throughout, so a cooldown touches only its own key.
TEST_F(SaveStoreTest, ACooldownIsDueOnceItsSecondsHavePassed) {
    GameData::Init(false);
    ASSERT_TRUE(GameTimers::SetCooldown(TimeKey::VideoReward_Star, 60));
    EXPECT_FALSE(GameData::IsTimeReached(TimeKey::VideoReward_Star));
    device->Advance(59);
    EXPECT_FALSE(GameData::IsTimeReached(TimeKey::VideoReward_Star));
    EXPECT_TRUE(GameData::IsTimeReached(TimeKey::VideoReward_Heart));
    device->Advance(1);
    EXPECT_TRUE(GameData::IsTimeReached(TimeKey::VideoReward_Star));
}

// The wall clock goes back a whole day after the cooldown is set, yet only the 3600 advanced
// seconds count: 3599 is too early and one more is enough.
TEST_F(SaveStoreTest, SettingTheDeviceClockBackDoesNotDelayOrHurryATimer) {
    GameData::Init(false);
    GameTimers::SetCooldown(TimeKey::ShopTemporaryUnlock, 3600);
    device->SetWallTime(DateTime(2024, 3, 4, 9, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(GameData::IsTimeReached(TimeKey::ShopTemporaryUnlock));
    device->Advance(3599);
    EXPECT_FALSE(GameData::IsTimeReached(TimeKey::ShopTemporaryUnlock));
    device->Advance(1);
    EXPECT_TRUE(GameData::IsTimeReached(TimeKey::ShopTemporaryUnlock));
}

struct NextDayCase {
    const char* name;
    DateTime setAt;  // local time
    double stillWaiting;  // seconds after setAt at which the timer is not due yet
    double due;           // ... and at which it is
};

class NextDayTimer : public SaveStoreTest, public ::testing::WithParamInterface<NextDayCase> {};

// Each case lies after the fixture's 10:00 local start, so the clock is only ever set forward
// here.
TEST_P(NextDayTimer, IsDueAtTheNextMidnight) {
    const NextDayCase& c = GetParam();
    GameData::Init(false);
    device->SetWallTime(c.setAt);
    ASSERT_TRUE(GameTimers::SetNextDay(TimeKey::DailyReward));
    const DateTime stored = GameData::Times[static_cast<size_t>(TimeKey::DailyReward)];
    // The due time is stored as a bare local midnight without a kind, so the comparison with now
    // has to be made in local time.
    EXPECT_EQ(stored.Kind(), DateTimeKind::Unspecified);
    // None of the three parts can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(stored.Hour() + stored.Minute() + stored.Second(), 0);

    device->Advance(c.stillWaiting);
    EXPECT_FALSE(GameData::IsTimeReached(TimeKey::DailyReward));
    // Advance is relative, so only the difference is added: 59 s, then 1 s more, makes 60.
    device->Advance(c.due - c.stillWaiting);
    EXPECT_TRUE(GameData::IsTimeReached(TimeKey::DailyReward));
}

// At 23:59 one minute is left; at 00:01 it is 86400 - 60 = 86340 s. Set exactly at midnight, the
// timer waits the full 86400 s rather than being due at once.
INSTANTIATE_TEST_SUITE_P(
    Timers, NextDayTimer,
    ::testing::Values(NextDayCase{"SetAt2359", DateTime(2024, 3, 5, 23, 59, 0, DateTimeKind::Local), 59, 60},
                      NextDayCase{"SetAt0001", DateTime(2024, 3, 6, 0, 1, 0, DateTimeKind::Local),
                                  24 * 3600 - 61, 24 * 3600 - 60},
                      NextDayCase{"SetAtMidnight", DateTime(2024, 3, 6, 0, 0, 0, DateTimeKind::Local),
                                  24 * 3600 - 1, 24 * 3600}),
    CaseName());

// These calculations take now as an argument, so no fixture or clock is needed. The dates cross a
// year end (23:59:30 plus 45 s is 00:00:15 on 1 January) and reach a leap day, and half a second
// must survive in ticks.
TEST(GameTimersTest, DueTimesCountFromTheGivenNow) {
    const DateTime now(2024, 12, 31, 23, 59, 30, DateTimeKind::Local);
    EXPECT_EQ(GameTimers::CooldownFrom(now, 45), DateTime(2025, 1, 1, 0, 0, 15));
    EXPECT_EQ(GameTimers::CooldownFrom(now, 0.5).Ticks() - now.Ticks(), DateTime::TicksPerSecond / 2);
    EXPECT_EQ(GameTimers::NextDayFrom(now), DateTime(2025, 1, 1));
    EXPECT_EQ(GameTimers::NextDayFrom(DateTime(2024, 2, 28, 0, 0, 0)), DateTime(2024, 2, 29));
}

// Covers the values just outside the range, 75 and -1. The size check shows that a refused key
// doesn't make the timer list grow.
TEST_F(SaveStoreTest, TimersThatDoNotExistAreNeverDueAndCannotBeSet) {
    EXPECT_FALSE(GameTimers::SetCooldown(TimeKey::Default, 1));  // not loaded yet
    GameData::Init(false);
    const auto beyond = static_cast<TimeKey>(game::kTimeKeyCount);
    EXPECT_FALSE(GameData::IsTimeReached(beyond));
    EXPECT_FALSE(GameData::IsTimeReached(static_cast<TimeKey>(-1)));
    EXPECT_FALSE(GameTimers::SetNextDay(beyond));
    EXPECT_EQ(GameData::Times.size(), 75u);
    EXPECT_TRUE(log.Contains("DATA : IsTimeReached: 75 is not a timer"));
}

// ---- Money -----------------------------------------------------------------------------------

int moneyEvents = 0;
// The hook is a plain function pointer and can't capture a fixture, so the count lives in a
// variable outside it and must be reset for every test.
void CountMoneyEvent() { moneyEvents++; }

class MoneyTest : public SaveStoreTest {
protected:
    // The base SetUp clears the hook, so it has to run before the hook is installed. The base
    // TearDown removes it again.
    void SetUp() override {
        SaveStoreTest::SetUp();
        moneyEvents = 0;
        GameMoney::SetUpdateMoneyHook(&CountMoneyEvent);
        GameData::Init(false);
    }
};

struct PayCase {
    const char* name;
    int32_t held;
    int32_t price;
    bool paid;
    int32_t left;
};

class Payment : public MoneyTest, public ::testing::WithParamInterface<PayCase> {};

// CanPay is asked first and must change nothing, or the result of Pay would be off. Entry 0 keeps
// its starter 100, which shows that only the Heart entry is touched.
TEST_P(Payment, TakesThePriceOnlyWhenEnoughIsHeld) {
    const PayCase& c = GetParam();
    GameData::Player.Money[1] = c.held;
    EXPECT_EQ(GameMoney::CanPay(CurrencyType::Heart, c.price), c.paid);
    EXPECT_EQ(GameMoney::Pay(CurrencyType::Heart, c.price), c.paid);
    EXPECT_EQ(GameData::Player.Money[1], c.left);
    EXPECT_EQ(moneyEvents, c.paid ? 1 : 0);
    EXPECT_EQ(GameData::Player.Money[0], 100);
}

// Holding exactly the price is enough. A price of 0 counts as paid even with nothing held, and
// still raises one event.
INSTANTIATE_TEST_SUITE_P(Money, Payment,
                         ::testing::Values(PayCase{"ExactlyTheAmountHeld", 30, 30, true, 0},
                                           PayCase{"AboveTheAmountHeld", 30, 31, false, 30},
                                           PayCase{"BelowTheAmountHeld", 30, 5, true, 25},
                                           PayCase{"NothingForNothing", 0, 0, true, 0},
                                           PayCase{"FromNothing", 0, 1, false, 0}),
                         CaseName());

// Starts from the 5 starter diamonds: 5 + 12 = 17, then 17 + 3 - 20 = 0 with the event held back
// by the false argument.
TEST_F(MoneyTest, ARewardAddsToTheAmountAndTellsThePanels) {
    EXPECT_TRUE(GameMoney::Reward(CurrencyType::Diamond, 12));
    EXPECT_EQ(GameMoney::Amount(CurrencyType::Diamond), 17);
    EXPECT_EQ(moneyEvents, 1);
    // A caller that raises other events first raises UpdateMoney itself.
    EXPECT_TRUE(GameMoney::Reward(CurrencyType::Diamond, 3, false));
    EXPECT_TRUE(GameMoney::Pay(CurrencyType::Diamond, 20, false));
    EXPECT_EQ(moneyEvents, 1);
    GameMoney::RaiseUpdateMoney();
    EXPECT_EQ(moneyEvents, 2);
    EXPECT_EQ(GameMoney::Amount(CurrencyType::Diamond), 0);
}

// Both directions stop at the int32_t maximum. A negative price adds to the amount, and 5 minus
// the int32_t minimum would be 2147483653, which doesn't fit.
TEST_F(MoneyTest, AmountsSaturateInsteadOfWrapping) {
    GameData::Player.Money[0] = std::numeric_limits<int32_t>::max() - 1;
    GameMoney::Reward(CurrencyType::Star, 10);
    EXPECT_EQ(GameData::Player.Money[0], std::numeric_limits<int32_t>::max());
    GameData::Player.Money[0] = 5;
    EXPECT_TRUE(GameMoney::Pay(CurrencyType::Star, std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(GameData::Player.Money[0], std::numeric_limits<int32_t>::max());
}

// The configuration gives three amounts, at indexes 0 to 2, so 3 is the first without one. Even a
// price of 0 is refused there, unlike for a currency that exists.
TEST_F(MoneyTest, ACurrencyWithoutAnEntryIsRefused) {
    const auto none = static_cast<CurrencyType>(3);
    EXPECT_FALSE(GameMoney::Pay(none, 0));
    EXPECT_FALSE(GameMoney::Reward(none, 1));
    EXPECT_EQ(GameMoney::Amount(none), 0);
    EXPECT_EQ(moneyEvents, 0);
    EXPECT_TRUE(log.Contains("DATA : no money entry for currency 3"));
}

// The first run has already committed the starter 100. A reward changes only the amount in memory,
// so the committed value stays at 100 until SaveAll writes 101.
TEST_F(MoneyTest, NewAmountsReachTheSaveAtTheNextSaveAll) {
    GameMoney::Reward(CurrencyType::Star, 1);
    EXPECT_EQ(store->CommittedSecure().at("ZUNO_Player_Money_0").value, engine::PreferenceValue(100));
    GameData::SaveAll();
    EXPECT_EQ(store->CommittedSecure().at("ZUNO_Player_Money_0").value, engine::PreferenceValue(101));
}

// Uses the base fixture, whose SetUp leaves the hook null, so both changes must work with nothing
// to call: 20 + 1 - 21 = 0.
TEST_F(SaveStoreTest, WithoutAGameManagerMoneyChangesRaiseNothing) {
    GameData::Init(false);
    EXPECT_TRUE(GameMoney::Reward(CurrencyType::Heart, 1));
    EXPECT_TRUE(GameMoney::Pay(CurrencyType::Heart, 21));
    EXPECT_EQ(GameMoney::Amount(CurrencyType::Heart), 0);
}

}  // namespace
}  // namespace savetest
