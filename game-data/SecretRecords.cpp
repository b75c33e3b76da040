/*
 * Hands a secret reward's four fields to a visitor, each under a fixed name.
 */
#include "game-data/SecretRecords.h"

namespace game {

void SecretRewardConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "currencyType", currencyType);
    engine::Visit(v, "value", value);
    engine::Visit(v, "times", times);
    engine::Visit(v, "timeKey", timeKey);
}

}  // namespace game
