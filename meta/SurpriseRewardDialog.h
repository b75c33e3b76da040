#pragma once

// The surprise gift: a reward spot of the world opens it with a closed gift; a tap on the gift
// draws one of the configured currency rewards by weight and shows it. The claim button takes the
// reward once, at any time; the free bonus takes it twice over when its timer is due, and starts
// the timer again. After either claim the dialog stays forced for a second and then hides.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game-data/GameConfig.h"
#include "game-data/WeightedDraw.h"
#include "meta/FreeBonusRewardDialog.h"
#include "ui/MetaServices.h"

namespace game {

class SurpriseRewardDialog : public FreeBonusRewardDialog<SurpriseRewardService> {
public:
    engine::Ref<engine::SceneObject> giftObject;
    engine::Ref<engine::TouchItem> giftUiItem;
    engine::Ref<engine::SceneObject> rewardObject;
    engine::Ref<engine::Sprite> rewardImage;
    engine::Ref<engine::TextMesh> rewardText;
    engine::Ref<engine::Sprite> normalRewardCurrencyIcon;
    engine::Ref<engine::TextMesh> normalRewardCurrencyText;
    engine::Ref<engine::TextMesh> normalRewardText;
    engine::Ref<engine::Sprite> bonusRewardCurrencyIcon;
    engine::Ref<engine::TextMesh> bonusRewardCurrencyText;
    engine::Ref<engine::TextMesh> bonusRewardText;
    engine::Ref<engine::TouchItem> claimUiItem;
    engine::Ref<engine::SceneObject> enableStateClaimButton;
    engine::Ref<engine::SceneObject> completeStateClaimButton;
    engine::Ref<engine::SceneObject> freeBonusObject;
    engine::Ref<engine::ParticleEffect> surpriseEffect;
    engine::AssetName surpriseShotSound;
    // Into GameConfig::SurpriseReward().rewards; -1 while the gift is closed.
    int rewardIndex = -1;
    // The draw among the configured chances; it keeps their sum (totalChance) once taken.
    WeightedDraw draw;

    // Closes the gift for a new surprise; the opener shows the dialog next.
    void InitSurpriseReward() override;

    // A tap on the closed gift: draws a reward, with the surprise effect and sound.
    void OnGiftClick();
    // The reward once, at any time.
    void OnClaimClick();
    // The reward twice over while the bonus timer is due; the timer starts again.
    void OnFreeBonusClick();
    // Draws a reward by weight from `random`; a chance without a reward keeps the gift closed.
    void PickReward(engine::Random& random = engine::Random::Shared());

    void Refresh() override;
    void ResetDialog() override;
    std::vector<std::string_view> MissingReferences() const override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SurpriseRewardDialog"; }

protected:
    void BindClicks(bool bind) override;
    bool HasOffer() const override { return Reward() != nullptr; }
    TimeKey FreeBonusTimeKey() const override { return GameConfig::SurpriseReward().timeKey; }

private:
    // The drawn reward, or null while none is.
    const GameConfig::SurpriseRewardConfig::RewardConfig* Reward() const;
    // Pays `amount` and flies it from `icon` to its panel, restarts the bonus timer for the free
    // bonus, logs the claim and shows the claimed state.
    void Claim(int amount, std::string_view method, const engine::Ref<engine::Sprite>& icon);
};

}  // namespace game
