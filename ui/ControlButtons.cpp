/*
 * Carries a click on to the play screen, a popup or a dialog, found through GameManager. The
 * dialog buttons take their references in ButtonAwakeHook and test them again at click time, so a
 * reference that was not filled makes the click do nothing. The two reward buttons share
 * RewardDialogBlockers to decide whether another dialog stands in the way.
 */
#include "ui/ControlButtons.h"

#include "ui/UiDialog.h"

GAME_ENUM_DEFINE_ENTRIES(VideoRewardType, GAME_VIDEO_REWARD_TYPE_NAMES)

namespace game {

void GameUiControlButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "mode", mode);
    engine::Visit(v, "playAnimate", playAnimate);
}

void GameUiControlButton::OnClick() {
    if (PlayScreen* play = GameManager::GetPlayScreen()) play->SwitchUiMode(mode, playAnimate);
}

void ScreenControlButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "screen", screen);
    engine::Visit(v, "showAds", showAds);
}

void ScreenControlButton::OnClick() {
    GameManager::SwitchScreen(screen, showAds);
}

void PopupControlButton::VisitFields(engine::FieldVisitor& v) {
    GatedButton::VisitFields(v);
    engine::Visit(v, "popup", popup);
    engine::Visit(v, "activate", activate);
}

void PopupControlButton::OnClick() {
    if (activate) {
        // Leads to GatedAction, at once or after the gate's answer; the closing branch below does
        // not pass through the base class.
        GatedButton::OnClick();
    } else if (Popup* p = GameManager::GetPopup(popup)) {
        p->SetActivate(false);
    }
}

void PopupControlButton::GatedAction() {
    // The popup is looked up here rather than at the click, since the gate's answer can come
    // later.
    if (Popup* p = GameManager::GetPopup(popup)) p->SetActivate(true);
}

void NewAreaDialogButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "playAnimate", playAnimate);
}

void NewAreaDialogButton::ButtonAwakeHook() {
    if (const PlayScreen* play = GameManager::GetPlayScreen()) newAreaDialog = play->newAreaDialog;
}

void NewAreaDialogButton::OnClick() {
    MessageDialog* dialog = newAreaDialog.Get();
    const PlayScreen* play = GameManager::GetPlayScreen();
    if (dialog && play && play->GetUiMode() == UiMode::Normal) dialog->Show(playAnimate);
}

void RewardDialogBlockers::CacheDialogs() {
    const PlayScreen* hud = GameManager::GetPlayScreen();
    // Without a play screen the references stay unset; AllPresent then fails and the reward
    // buttons do nothing.
    if (!hud) return;
    dailyRewardDialog = hud->dailyRewardDialog;
    videoRewardDialog = hud->videoRewardDialog;
    shopDialog = hud->shopDialog;
    secretShopDialog = hud->secretShopDialog;
    videoUnlockDialog = hud->videoUnlockDialog;
    unboxingGiftDialog = hud->unboxingGiftDialog;
}

bool RewardDialogBlockers::AllPresent() const {
    return dailyRewardDialog && videoRewardDialog && shopDialog && secretShopDialog && videoUnlockDialog &&
           unboxingGiftDialog;
}

// Dereferences without a check, so callers must have seen AllPresent return true first.
bool RewardDialogBlockers::OthersDisplaying() const {
    return shopDialog->IsDisplaying() || secretShopDialog->IsDisplaying() ||
           videoUnlockDialog->IsDisplaying() || unboxingGiftDialog->IsDisplaying();
}

void DailyRewardDialogButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "playAnimate", playAnimate);
}

void DailyRewardDialogButton::OnClick() {
    if (!dialogs.AllPresent()) return;
    if (dialogs.dailyRewardDialog->IsDisplaying() || dialogs.videoRewardDialog->IsDisplaying() ||
        dialogs.OthersDisplaying())
        return;
    dialogs.dailyRewardDialog->Show(playAnimate);
}

void VideoRewardDialogButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "videoReward", videoReward);
    engine::Visit(v, "playAnimate", playAnimate);
}

void VideoRewardDialogButton::OnClick() {
    // AllPresent is tested first because it guards the IsForced call. The refill dialog's own
    // IsDisplaying is not tested: with the heart refill up and not forced, a diamond button passes
    // these checks and sets the dialog up for diamonds.
    if (!dialogs.AllPresent() || dialogs.videoRewardDialog->IsForced()) return;
    if (dialogs.dailyRewardDialog->IsDisplaying() || dialogs.OthersDisplaying()) return;
    dialogs.videoRewardDialog->InitVideoReward(videoReward);
    dialogs.videoRewardDialog->Show(playAnimate);
}

}  // namespace game
