#pragma once

// What the secrets share, the books of secrets and the secret spots: the money a secret pays.

#include "engine/core/FieldVisitor.h"
#include "game-data/ConfigRecords.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace game {

struct SecretRewardConfig {
    CurrencyType currencyType = CurrencyType::Star;
    // The smallest and the largest amount of one payment, both possible.
    Vector2Int value{1, 10};
    // The number of payments.
    int times = 1;
    // When the money can be found again.
    TimeKey timeKey = TimeKey::Default;
    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
