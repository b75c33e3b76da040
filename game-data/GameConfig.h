#pragma once

// The configuration asset of game-wide settings: application identity, the floor margin of
// the areas, starting money and the parental gate's age, currency icons, the drawing canvas,
// the daily, surprise and free rewards, the free unlock cooldowns and the default volumes.
// Cooldowns are seconds.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game-data/ConfigAsset.h"
#include "game-data/ConfigRecords.h"
#include "game-data/ContentLimits.h"
#include "game-data/GameEnums.h"

namespace game {

// The picture, currency and amount of a reward.
struct CurrencyRewardConfig {
    Texture2dString image;
    game::CurrencyType currencyType = game::CurrencyType::Star;
    int value = 1;

    const Texture2dString& Image() const { return image; }
    game::CurrencyType CurrencyType() const { return currencyType; }
    int Value() const { return value; }
    void VisitFields(engine::FieldVisitor& v);
};

// A free unlock guarded by a timer.
struct FreeUnlockConfig {
    game::TimeKey timeKey = game::TimeKey::Default;
    float freeUnlockCooldown = 60;

    game::TimeKey TimeKey() const { return timeKey; }
    float FreeUnlockCooldown() const { return freeUnlockCooldown; }
    void VisitFields(engine::FieldVisitor& v);
};

class GameConfig : public ConfigAsset<GameConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "GameConfig";

    struct AppConfig {
        std::string packageName;
        std::string iOSAppId;

        const std::string& PackageName() const { return packageName; }
        const std::string& IOSAppId() const { return iOSAppId; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct AreaConfig {
        // The lowest height of a resting object's base above the bottom of the camera view.
        float blockBottom = 25;
        float BlockBottom() const { return blockBottom; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct PlayerConfig {
        int minAgeForVerify = 14;
        // Money of each currency on the first run, indexed by CurrencyType.
        std::vector<int> starterMoney;

        int MinAgeForVerify() const { return minAgeForVerify; }
        const std::vector<int>& StarterMoney() const { return starterMoney; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct CurrencyConfig {
        // One icon per currency, indexed by CurrencyType.
        std::vector<Texture2dString> icons;
        const std::vector<Texture2dString>& Icons() const { return icons; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct DrawingConfig {
        struct BrushLineConfig {
            engine::AssetName dot;
            engine::AssetName material;
            bool paintDrop = false;
            // Chance in percent, per drawing step, that a drip starts.
            float paintDropRate = 10;

            const engine::AssetName& Dot() const { return dot; }
            const engine::AssetName& Material() const { return material; }
            bool PaintDrop() const { return paintDrop; }
            float PaintDropRate() const { return paintDropRate; }
            void VisitFields(engine::FieldVisitor& v);
        };

        int maxDrawingLine = 100;
        std::vector<BrushLineConfig> brushLines;

        // Held to ContentLimits::kDrawingLines.
        int MaxDrawingLine() const {
            return std::clamp(maxDrawingLine, ContentLimits::kDrawingLines.low,
                              ContentLimits::kDrawingLines.high);
        }
        const std::vector<BrushLineConfig>& BrushLines() const { return brushLines; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct DailyRewardConfig {
        struct RewardConfig : CurrencyRewardConfig {};

        game::TimeKey timeKey = game::TimeKey::Default;
        // Handed out in order, starting again after the last.
        std::vector<RewardConfig> rewards;

        game::TimeKey TimeKey() const { return timeKey; }
        const std::vector<RewardConfig>& Rewards() const { return rewards; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct SurpriseRewardConfig {
        struct RewardConfig : CurrencyRewardConfig {
            // The value, one space, the currency's name ("5 Heart").
            std::string Name() const;
        };

        game::TimeKey timeKey = game::TimeKey::Default;
        float freeBonusCooldown = 60;
        std::vector<RewardConfig> rewards;
        // One weight per reward; a weight without a reward draws nothing.
        std::vector<float> chances;

        game::TimeKey TimeKey() const { return timeKey; }
        float FreeBonusCooldown() const { return freeBonusCooldown; }
        const std::vector<RewardConfig>& Rewards() const { return rewards; }
        const std::vector<float>& Chances() const { return chances; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct VideoRewardConfig {
        struct RewardConfig : CurrencyRewardConfig {
            game::TimeKey timeKey = game::TimeKey::Default;
            float freeRewardCooldown = 60;

            game::TimeKey TimeKey() const { return timeKey; }
            float FreeRewardCooldown() const { return freeRewardCooldown; }
            void VisitFields(engine::FieldVisitor& v);
        };

        std::vector<RewardConfig> rewards;
        const std::vector<RewardConfig>& Rewards() const { return rewards; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct VideoUnlocksConfig : FreeUnlockConfig {};
    struct ShopConfig : FreeUnlockConfig {};

    struct SettingConfig {
        float audioMusicVolume = 0.25f;
        float audioSoundVolume = 1;

        float AudioMusicVolume() const { return audioMusicVolume; }
        float AudioSoundVolume() const { return audioSoundVolume; }
        void VisitFields(engine::FieldVisitor& v);
    };

    AppConfig app;
    AreaConfig area;
    PlayerConfig player;
    CurrencyConfig currency;
    DrawingConfig drawing;
    DailyRewardConfig dailyReward;
    SurpriseRewardConfig surpriseReward;
    VideoRewardConfig videoReward;
    VideoUnlocksConfig videoUnlock;
    ShopConfig shop;
    SettingConfig setting;

    static const AppConfig& App() { return Instance().app; }
    static const AreaConfig& Area() { return Instance().area; }
    static const PlayerConfig& Player() { return Instance().player; }
    static const CurrencyConfig& Currency() { return Instance().currency; }
    static const DrawingConfig& Drawing() { return Instance().drawing; }
    static const DailyRewardConfig& DailyReward() { return Instance().dailyReward; }
    static const SurpriseRewardConfig& SurpriseReward() { return Instance().surpriseReward; }
    static const VideoRewardConfig& VideoReward() { return Instance().videoReward; }
    static const VideoUnlocksConfig& VideoUnlock() { return Instance().videoUnlock; }
    static const ShopConfig& Shop() { return Instance().shop; }
    static const SettingConfig& Setting() { return Instance().setting; }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
