#pragma once

// The buttons that switch the UI mode or the screen, open and close popups, and open the play
// screen's dialogs.

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "ui/GatedButton.h"
#include "ui/MetaServices.h"
#include "ui/UiButton.h"

namespace game {

class MessageDialog;

// Switches the play screen's UI mode (the open-menu, close-menu and full-screen close buttons).
class GameUiControlButton : public UiButton {
public:
    UiMode mode = UiMode::Normal;
    bool playAnimate = false;

    void OnClick() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "GameUiControlButton"; }
};

class ScreenControlButton : public UiButton {
public:
    ScreenType screen = ScreenType::Home;
    bool showAds = false;

    void OnClick() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ScreenControlButton"; }
};

// Opens its popup, behind the parental gate when `parentalGate` is set; a closing button
// (`activate` clear) closes it at once, gate or not.
class PopupControlButton : public GatedButton {
public:
    GamePopupId popup = GamePopupId::Black;
    bool activate = true;

    void OnClick() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "PopupControlButton"; }

protected:
    // Opens the popup.
    void GatedAction() override;
};

// Shows the play screen's new-area message, in the Normal mode only.
class NewAreaDialogButton : public UiButton {
public:
    bool playAnimate = false;
    engine::Ref<MessageDialog> newAreaDialog;  // read from the play screen when made

    void ButtonAwakeHook() override;
    void OnClick() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "NewAreaDialogButton"; }
};

// The six play-screen dialogs that keep the daily and refill reward dialogs from opening over
// them, read once from the play screen.
struct RewardDialogBlockers {
    engine::Ref<UiDialog> dailyRewardDialog;
    engine::Ref<VideoRewardService> videoRewardDialog;
    engine::Ref<UiDialog> shopDialog;
    engine::Ref<UiDialog> secretShopDialog;
    engine::Ref<UiDialog> videoUnlockDialog;
    engine::Ref<UiDialog> unboxingGiftDialog;

    void CacheDialogs();
    bool AllPresent() const;
    // Whether the shop, secret shop, star key unlock or gift dialog is up.
    bool OthersDisplaying() const;
};

class DailyRewardDialogButton : public UiButton {
public:
    bool playAnimate = false;
    RewardDialogBlockers dialogs;

    void ButtonAwakeHook() override { dialogs.CacheDialogs(); }
    // Opens the daily reward dialog when none of the six is up.
    void OnClick() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DailyRewardDialogButton"; }
};

// A refill button: opens the refill dialog for its reward.
class VideoRewardDialogButton : public UiButton {
public:
    VideoRewardType videoReward = VideoRewardType::StarReward;
    bool playAnimate = false;
    RewardDialogBlockers dialogs;

    void ButtonAwakeHook() override { dialogs.CacheDialogs(); }
    // Not while the refill dialog hands out a reward, nor over the other five.
    void OnClick() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "VideoRewardDialogButton"; }
};

}  // namespace game
