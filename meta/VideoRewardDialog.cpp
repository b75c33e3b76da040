/*
 * Draws a currency refill from its configuration record and pays it out when the button is
 * clicked. InitVideoReward stores which refill is on offer, and Refresh, FreeBonusTimeKey and
 * OnFreeBonusClick each look the record up again through Reward, so rewardType is the state that
 * ties them together. A claim pays first, then starts the timer, then shows the done state.
 * ResetDialog puts the placeholders back and ends the offer.
 */
#include "meta/VideoRewardDialog.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Timers.h"

namespace game {

void VideoRewardDialog::VisitFields(engine::FieldVisitor& v) {
    FreeBonusRewardDialog::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
    engine::Visit(v, "cancelUiItem", cancelUiItem);
    engine::Visit(v, "videoRewardImage", videoRewardImage);
    engine::Visit(v, "currencyIcon", currencyIcon);
    engine::Visit(v, "currencyText", currencyText);
    engine::Visit(v, "rewardText", rewardText);
    engine::Visit(v, "freeUnlockObject", freeUnlockObject);
    VisitFreeBonusButton(v);
    VisitStarterFields(v);
    VisitRewardedFields(v);
}

std::vector<std::string_view> VideoRewardDialog::MissingReferences() const {
    // The picture is not required: without it the dialog still pays.
    return Unset({{"closeUiItem", static_cast<bool>(closeUiItem)},
                  {"cancelUiItem", static_cast<bool>(cancelUiItem)},
                  {"currencyIcon", static_cast<bool>(currencyIcon)},
                  {"currencyText", static_cast<bool>(currencyText)},
                  {"rewardText", static_cast<bool>(rewardText)},
                  {"freeUnlockObject", static_cast<bool>(freeUnlockObject)}});
}

// ---- hooks ----

void VideoRewardDialog::BindClicks(bool bind) {
    BindClick(closeUiItem, bind, this, &VideoRewardDialog::OnCloseClick);
    BindClick(cancelUiItem, bind, this, &VideoRewardDialog::OnCancelClick);
    BindClick(freeBonusUiItem, bind, this, &VideoRewardDialog::OnFreeBonusClick);
}

// ---- the refill on offer ----

void VideoRewardDialog::InitVideoReward(VideoRewardType type) {
    if (!isInitialized) return;
    // The enum value doubles as the index into the configured rewards, so the order of that list
    // has to follow VideoRewardType.
    rewardType = static_cast<int>(type);
    if (!Reward())
        engine::Log::Warning("VideoRewardDialog : GameConfig videoReward/rewards has no entry " +
                             std::to_string(rewardType) + " (" + EnumNameOrNumber(type) +
                             "); the dialog offers nothing");
    Refresh();
}

// With three configured rewards, 0 to 2 give a record, while -1 and 3 give null. The pointer leads
// into the configuration's own list, so the caller must not free it.
const GameConfig::VideoRewardConfig::RewardConfig* VideoRewardDialog::Reward() const {
    const auto& rewards = GameConfig::VideoReward().rewards;
    if (rewardType < 0 || rewardType >= static_cast<int>(rewards.size())) return nullptr;
    return &rewards[static_cast<size_t>(rewardType)];
}

TimeKey VideoRewardDialog::FreeBonusTimeKey() const {
    const auto* reward = Reward();
    return reward ? reward->timeKey : TimeKey::Default;
}

void VideoRewardDialog::Refresh() {
    const auto* reward = Reward();
    if (!reward) return;
    // A countdown from an earlier draw ends here, before RefreshFreeBonus sets up the button for
    // the current timer.
    StopFreeBonusCountdown();
    SetLive(closeUiItem, true);
    ShowSprite(videoRewardImage, reward->image.name);
    ShowSprite(currencyIcon, CurrencyIcon(reward->currencyType));
    ShowText(currencyText, EnumNameOrNumber(reward->currencyType));
    ShowText(rewardText, "+" + std::to_string(reward->value));
    SetActive(freeUnlockObject, true);
    RefreshFreeBonus();
}

void VideoRewardDialog::ResetDialog() {
    // Cleared first: from here on Reward returns null, so a click pays nothing.
    rewardType = -1;
    SetLive(closeUiItem, true);
    const std::string blank(engine::kBlankSprite);
    ShowSprite(videoRewardImage, blank);
    ShowSprite(currencyIcon, blank);
    ShowText(currencyText, "?????");
    ShowText(rewardText, "+???");
    ResetFreeBonus();
    SetActive(freeUnlockObject, false);
}

// ---- the claim ----

void VideoRewardDialog::OnFreeBonusClick() {
    // The timer is tested again at the click, so the payout does not depend on how the button was
    // last drawn.
    const auto* reward = Reward();
    if (!reward || !GameData::IsTimeReached(reward->timeKey)) return;
    // When Grant returns false, the timer stays due and nothing is logged, so the refill can still
    // be claimed.
    if (!Grant(reward->currencyType, reward->value, currencyIcon.Get())) return;
    GameTimers::SetCooldown(reward->timeKey, reward->freeRewardCooldown);
    LogClaim("VideoReward_Claim", EnumNameOrNumber(static_cast<VideoRewardType>(rewardType)),
             reward->currencyType, reward->value, "FreeBonus");
    // Closing stays disabled after a claim until Refresh or ResetDialog turns it on again.
    SetLive(closeUiItem, false);
    ShowFreeBonusRewarded();
}

}  // namespace game
