#pragma once

// How the game changes the player's money (GameData.Player.Money, one amount per currency) and
// tells the money panels. The bus event UpdateMoney is raised through a hook that the game
// manager installs; until then raising it does nothing.

#include <cstdint>

#include "game-data/GameEnums.h"

namespace game {

class GameMoney {
public:
    using EventHook = void (*)();
    // The game manager installs the raising of UpdateMoney here; nullptr uninstalls it.
    static void SetUpdateMoneyHook(EventHook hook);
    static void RaiseUpdateMoney();

    // The amount held in a currency; 0 (logged) when the store has no entry for it.
    static int32_t Amount(CurrencyType currency);
    static bool CanPay(CurrencyType currency, int32_t price);
    // Takes the price unless less than it is held (then nothing changes and the answer is false).
    // Raises UpdateMoney after a payment unless told not to (a caller that raises other events
    // first raises it itself).
    static bool Pay(CurrencyType currency, int32_t price, bool raiseEvent = true);
    // Adds the amount (false, logged, for a currency the store has no entry for). Amounts are
    // not checked, but they saturate at the ends of the 32-bit range instead of wrapping.
    static bool Reward(CurrencyType currency, int32_t amount, bool raiseEvent = true);
    // An amount of money changed by `change`, held at the ends of the 32-bit range instead of
    // wrapping: the one sum of money for the store and for what the panels show.
    static int32_t Added(int32_t amount, int64_t change);
};

}  // namespace game
