#include "game-data/SecretRecords.h"

namespace game {

void SecretRewardConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "currencyType", currencyType);
    engine::Visit(v, "value", value);
    engine::Visit(v, "times", times);
    engine::Visit(v, "timeKey", timeKey);
}

GameData::StickerData* StickerRecordOf(const StickerData& sticker) {
    const auto collection = static_cast<size_t>(sticker.stickerCollection);
    const int id = sticker.stickerId;
    if (collection >= GameData::StickerCollections.size() || id < 0) return nullptr;
    auto& stickers = GameData::StickerCollections[collection].Stickers;
    return static_cast<size_t>(id) < stickers.size() ? &stickers[static_cast<size_t>(id)] : nullptr;
}

}  // namespace game
