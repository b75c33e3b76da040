#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "environment/ReadyProp.h"
#include "game-data/ConfigRecords.h"
#include "game-data/GameEnums.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Sprite;
class TouchItem;
}  // namespace engine

namespace game {

class SurpriseRewardService;

// A tap target in an area that shows, from time to time, a currency token or a surprise gift. A
// tap on a token pays a random amount of its currency; a tap on the gift opens the surprise
// reward dialog; either way the spot hides until it shows again after a random cooldown. Nothing
// of it is saved: every load of the game scene starts it afresh.
//
// It is ready when its four looks are set and `normalRewardValues` holds an amount range for
// every currency the draw can give (Star, the draw's fallback, and each currency weighted above
// 0); a spot that lacks the values says so in one log line and stays inert.
class RewardSpot : public ReadyProp {
public:
    enum class RewardSpotState { Idle, NormalReward, SurpriseReward };

    // Raised after each claim.
    engine::Event<RewardSpot&> OnClaimReward;

    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::SceneObject> surpriseRewardObject;
    engine::Ref<engine::SceneObject> normalRewardObject;
    engine::Ref<engine::Sprite> normalRewardCurrencyIcon;
    engine::Ref<engine::ParticleEffect> collectEffect;
    engine::AssetName collectShotSound;
    bool autoRespawn = true;
    // Shortest and longest wait, in seconds, before a reward shows.
    engine::Vector2 spawnCooldown{30, 60};
    float spawnOnStartChance = 50;
    // Per CurrencyType: the smallest and largest amount paid.
    std::vector<Vector2Int> normalRewardValues;
    // Per CurrencyType (Star, Heart, Diamond): the weight of that currency.
    std::vector<float> normalRewardSpawnChances{75, 20, 5};
    float surpriseRewardSpawnChance = 10;

    RewardSpotState State() const { return state; }
    CurrencyType RewardCurrency() const { return rewardCurrency; }
    bool HasShownReward() const { return hasShownReward; }

    // Pays the shown token or opens the dialog on the shown gift; nothing while nothing shows.
    void ClaimReward();
    // A token or, by its chance, the gift.
    void SpawnReward(bool animate);
    // The weighted draw over normalRewardSpawnChances: the first currency whose running sum
    // reaches the roll, Star when none does.
    CurrencyType PickRewardCurrency();
    // The currency that a roll in 0 to the sum of `weights` picks by that walk.
    static CurrencyType CurrencyForRoll(const std::vector<float>& weights, float roll);
    void SetState(RewardSpotState next, bool animate);

    std::vector<std::string_view> MissingReferences() const override;
    // What keeps normalRewardValues from covering every currency the draw can give; empty when
    // nothing does.
    std::string RewardValuesProblem() const;

    void AwakeHook() override;
    void KillTweens() override;

    engine::TweenId AnimateRewardId() const {
        return engine::TweenId::Text(GetInstanceID(), "_animate-reward");
    }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "RewardSpot"; }

protected:
    // Takes the play screen's surprise dialog and shows a reward at once by its chance, else
    // waits for the first one.
    void ApplyStarterState() override;
    void BindTaps(bool bind) override { BindClick(uiItem.Get(), bind, this, &RewardSpot::ClaimReward); }

private:
    void ScheduleRespawn();
    void SpawnAnimatedReward() { SpawnReward(true); }
    // Shows or hides a reward look; a hidden one also shrinks to nothing.
    static void ShowLook(engine::SceneObject* look, bool shown);
    void GrowLook(engine::SceneObject& look, bool animate);
    // The icon of the shown currency; "blank" (logged) when the configuration has none.
    std::string IconName(CurrencyType currency) const;
    void PayReward();

    float totalChance = 0;
    CurrencyType rewardCurrency = CurrencyType::Star;
    engine::Ref<SurpriseRewardService> surpriseRewardDialog;
    RewardSpotState state = RewardSpotState::Idle;
    bool hasShownReward = false;
};

}  // namespace game
