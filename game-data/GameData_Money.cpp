/*
 * Changes and reads the amounts in GameData::Player.Money and tells one installed listener about
 * it. Every access goes through Entry, which guards the index, and every change goes through
 * Added, which guards the sum.
 */
#include "game-data/GameData_Money.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game-data/GameData.h"

namespace game {

namespace {

GameMoney::EventHook& Hook() {
    // A function-local static is initialised on first use, so the hook can be installed even
    // during static initialisation.
    static GameMoney::EventHook hook = nullptr;
    return hook;
}

// The pointer leads into the vector itself, so use it at once and do not keep it across a resize.
int32_t* Entry(CurrencyType currency) {
    const auto index = static_cast<int32_t>(currency);
    std::vector<int32_t>& money = GameData::Player.Money;
    if (index >= 0 && static_cast<size_t>(index) < money.size()) return &money[static_cast<size_t>(index)];
    engine::Log::Warning("DATA : no money entry for currency " + std::to_string(index) + " (" +
                         std::to_string(money.size()) + " entries; is the store loaded?)");
    return nullptr;
}

}  // namespace

void GameMoney::SetUpdateMoneyHook(EventHook hook) { Hook() = hook; }

void GameMoney::RaiseUpdateMoney() {
    if (Hook() != nullptr) Hook()();
}

int32_t GameMoney::Amount(CurrencyType currency) {
    const int32_t* entry = Entry(currency);
    return entry != nullptr ? *entry : 0;
}

bool GameMoney::CanPay(CurrencyType currency, int32_t price) {
    const int32_t* entry = Entry(currency);
    return entry != nullptr && *entry >= price;
}

// The price is widened before it is negated, since the lowest int32_t has no positive counterpart.
// The event follows the change, so listeners see the new amount.
bool GameMoney::Pay(CurrencyType currency, int32_t price, bool raiseEvent) {
    int32_t* entry = Entry(currency);
    if (entry == nullptr || *entry < price) return false;
    *entry = Added(*entry, -static_cast<int64_t>(price));
    if (raiseEvent) RaiseUpdateMoney();
    return true;
}

bool GameMoney::Reward(CurrencyType currency, int32_t amount, bool raiseEvent) {
    int32_t* entry = Entry(currency);
    if (entry == nullptr) return false;
    *entry = Added(*entry, amount);
    if (raiseEvent) RaiseUpdateMoney();
    return true;
}

// Added(2147483600, 100) gives 2147483647.
int32_t GameMoney::Added(int32_t amount, int64_t change) {
    constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    // A change wider than the whole range gives the same end; held to that, the sum cannot wrap.
    const int64_t sum = amount + std::clamp(change, kLow - kHigh, kHigh - kLow);
    return static_cast<int32_t>(std::clamp(sum, kLow, kHigh));
}

}  // namespace game
