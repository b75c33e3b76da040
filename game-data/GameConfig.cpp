/*
 * Names each field of the game settings for a visitor, section by section, starting from
 * GameConfig::VisitFields. A name passed here is the one a visitor sees, so changing it changes
 * the field's place in the content.
 */
#include "game-data/GameConfig.h"

namespace game {

void CurrencyRewardConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "image", image);
    Visit(v, "currencyType", currencyType);
    Visit(v, "value", value);
}

void FreeUnlockConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "timeKey", timeKey);
    Visit(v, "freeUnlockCooldown", freeUnlockCooldown);
}

void GameConfig::AppConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "packageName", packageName);
    Visit(v, "iOSAppId", iOSAppId);
}

void GameConfig::AreaConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "blockBottom", blockBottom);
}

void GameConfig::PlayerConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "minAgeForVerify", minAgeForVerify);
    Visit(v, "starterMoney", starterMoney);
}

void GameConfig::CurrencyConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "icons", icons);
}

void GameConfig::DrawingConfig::BrushLineConfig::VisitFields(engine::FieldVisitor& v) {
    // The kind is passed along because both fields are plain asset names; without it a visitor
    // could not tell a sprite from a material.
    engine::VisitAsset(v, "dot", dot, engine::AssetKind::Sprite);
    engine::VisitAsset(v, "material", material, engine::AssetKind::Material);
    Visit(v, "paintDrop", paintDrop);
    Visit(v, "paintDropRate", paintDropRate);
}

void GameConfig::DrawingConfig::VisitFields(engine::FieldVisitor& v) {
    // The visitor works on the raw number. The clamp sits in MaxDrawingLine(), so code reading the
    // field directly gets an unclamped value.
    Visit(v, "maxDrawingLine", maxDrawingLine);
    Visit(v, "brushLines", brushLines);
}

void GameConfig::DailyRewardConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "timeKey", timeKey);
    Visit(v, "rewards", rewards);
}

std::string GameConfig::SurpriseRewardConfig::RewardConfig::Name() const {
    return std::to_string(value) + " " + EnumNameOrNumber(currencyType);
}

void GameConfig::SurpriseRewardConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "timeKey", timeKey);
    Visit(v, "freeBonusCooldown", freeBonusCooldown);
    Visit(v, "rewards", rewards);
    // Matched to rewards by position, so the two lists have to be reordered together.
    Visit(v, "chances", chances);
}

void GameConfig::VideoRewardConfig::RewardConfig::VisitFields(engine::FieldVisitor& v) {
    // Called directly on the base, so the image, currency and value sit beside timeKey in one
    // record, not in a nested one.
    CurrencyRewardConfig::VisitFields(v);
    Visit(v, "timeKey", timeKey);
    Visit(v, "freeRewardCooldown", freeRewardCooldown);
}

void GameConfig::VideoRewardConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "rewards", rewards);
}

void GameConfig::SettingConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "audioMusicVolume", audioMusicVolume);
    Visit(v, "audioSoundVolume", audioSoundVolume);
}

void GameConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "app", app);
    Visit(v, "area", area);
    Visit(v, "player", player);
    Visit(v, "currency", currency);
    Visit(v, "drawing", drawing);
    Visit(v, "dailyReward", dailyReward);
    Visit(v, "surpriseReward", surpriseReward);
    Visit(v, "videoReward", videoReward);
    // This section and shop add no fields of their own and use the VisitFields inherited from
    // FreeUnlockConfig.
    Visit(v, "videoUnlock", videoUnlock);
    Visit(v, "shop", shop);
    Visit(v, "setting", setting);
}

}  // namespace game
