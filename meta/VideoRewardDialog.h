#pragma once

// The refill dialog: one of the play screen's refill buttons opens it for a currency. It shows the
// refill's picture and amount and one claim button, the free bonus, live while that refill's own
// timer is due; no video is watched: the timer alone guards the refill. A claim pays the amount
// once, starts the timer again and the dialog stays forced for a second, then hides.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameConfig.h"
#include "meta/FreeBonusRewardDialog.h"
#include "ui/MetaServices.h"

namespace game {

class VideoRewardDialog : public FreeBonusRewardDialog<VideoRewardService> {
public:
    engine::Ref<engine::TouchItem> closeUiItem;
    engine::Ref<engine::TouchItem> cancelUiItem;
    engine::Ref<engine::Sprite> videoRewardImage;
    engine::Ref<engine::Sprite> currencyIcon;
    engine::Ref<engine::TextMesh> currencyText;
    engine::Ref<engine::TextMesh> rewardText;
    engine::Ref<engine::SceneObject> freeUnlockObject;
    // The VideoRewardType on offer, -1 when none.
    int rewardType = -1;

    // Offers the refill of `type`; the opener shows the dialog next.
    void InitVideoReward(VideoRewardType type) override;

    void OnCloseClick() { Hide(true); }
    void OnCancelClick() { Hide(true); }
    // The refill, while its timer is due; the timer starts again.
    void OnFreeBonusClick();

    void Refresh() override;
    void ResetDialog() override;
    std::vector<std::string_view> MissingReferences() const override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "VideoRewardDialog"; }

protected:
    void BindClicks(bool bind) override;
    bool HasOffer() const override { return rewardType >= 0; }
    TimeKey FreeBonusTimeKey() const override;

private:
    // The refill on offer, or null when none is or the configuration lacks it.
    const GameConfig::VideoRewardConfig::RewardConfig* Reward() const;
};

}  // namespace game
