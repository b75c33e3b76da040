#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_UI_MODE_NAMES(X) \
    X(Normal) X(Menu)
// clang-format on

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace game {

class AreaTimeCounterPanel;
class BookNotificationPanel;
class DailyRewardDialogButton;
class DailyRewardNotificationPanel;
class DiscoveriesDialog;
class DockService;
class GameUiControlButton;
class MessageDialog;
class MoneyPanel;
class PopupControlButton;
class ScreenControlButton;
class UiDialog;
class UiObject;
class VideoRewardDialogButton;
class VideoRewardService;

// Normal: the player plays and the world scrolls under a finger. Menu: the dock and the menu
// are up.
enum class UiMode : int32_t { GAME_UI_MODE_NAMES(GAME_ENUM_ENUMERATOR) };

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(UiMode)
}

namespace game {

// The in-game screen: the heads-up display over the world and the main camera's place along the
// current area. The game manager owns the one play screen (GameManager::GetPlayScreen) and runs
// its per-frame step while the Play screen is current.
//
// Two UI modes: Normal, with only the open-menu button and the area timer on screen, and Menu,
// in which the camera drops, the dock rises and the menu buttons, money panels and refill
// buttons fly in on a fixed timetable (PlayScreenHud.cpp). Elements the scene leaves unset are
// skipped.
class PlayScreen {
public:
    engine::Ref<engine::SceneObject> screenObject;
    engine::Ref<engine::SceneObject> normalUiModeObject;
    // Its instance id also names the Menu HUD's delayed steps, so a later switch cancels them.
    engine::Ref<engine::SceneObject> menuUiModeObject;
    engine::Ref<engine::SceneObject> effectParent;
    engine::Ref<GameUiControlButton> openMenuButton;
    engine::Ref<GameUiControlButton> closeMenuButton;
    engine::Ref<GameUiControlButton> closeMenuFsButton;
    engine::Ref<ScreenControlButton> homeButton;
    engine::Ref<PopupControlButton> bookButton;
    engine::Ref<PopupControlButton> mapButton;
    engine::Ref<DailyRewardDialogButton> dailyRewardButton;
    engine::Ref<VideoRewardDialogButton> refillStarButton;
    engine::Ref<VideoRewardDialogButton> refillHeartButton;
    engine::Ref<VideoRewardDialogButton> refillDiamondButton;
    // The dialogs of the discovery book, rewards and shop (meta/), held by what the play screen
    // and its buttons use of them; the content validator checks that each is of its kind.
    engine::Ref<UiDialog> dailyRewardDialog;
    engine::Ref<UiDialog> shopDialog;
    engine::Ref<UiDialog> secretShopDialog;
    engine::Ref<UiDialog> surpriseRewardDialog;
    engine::Ref<UiDialog> unlockAreaDialog;
    engine::Ref<UiDialog> unlockZoneDialog;
    engine::Ref<VideoRewardService> videoRewardDialog;
    engine::Ref<UiDialog> videoUnlockDialog;
    engine::Ref<UiDialog> unboxingGiftDialog;
    engine::Ref<game::DiscoveriesDialog> discoveriesDialog;
    engine::Ref<MessageDialog> newAreaDialog;
    engine::Ref<game::AreaTimeCounterPanel> areaTimeCounterPanel;
    engine::Ref<game::BookNotificationPanel> bookNotificationPanel;
    engine::Ref<game::DailyRewardNotificationPanel> dailyRewardNotificationPanel;
    engine::Ref<DockService> dockPanel;
    engine::Ref<UiObject> dockBgPanel;
    // Three entries: star, heart and diamond.
    std::vector<engine::Ref<MoneyPanel>> moneyPanels;

    UiMode uiMode = UiMode::Normal;
    engine::Ref<engine::Camera> screenCamera;
    bool touchingScreenWithMouse = false;
    int touchingScreenFingerId = -1;
    engine::Vector3 touchingScreenStartPosition;
    float touchingScreenScrollVelocity = 0;
    float touchingScreeenEndTime = 0;
    bool isAnimating = false;
    bool isLockUiMode = false;
    bool isLockScreen = false;
    bool isInit = false;

    engine::Transform* EffectParent() const;
    UiMode GetUiMode() const { return uiMode; }
    DockService* DockPanel() const;
    GameUiControlButton* OpenMenuButton() const;
    GameUiControlButton* CloseMenuButton() const;
    GameUiControlButton* CloseMenuFsButton() const;
    ScreenControlButton* HomeButton() const;
    PopupControlButton* BookButton() const;
    PopupControlButton* MapButton() const;
    DailyRewardDialogButton* DailyRewardButton() const;
    VideoRewardDialogButton* RefillStarButton() const;
    VideoRewardDialogButton* RefillHeartButton() const;
    VideoRewardDialogButton* RefillDiamondButton() const;
    UiDialog* DailyRewardDialog() const;
    game::DiscoveriesDialog* DiscoveriesDialog() const;
    UiDialog* ShopDialog() const;
    UiDialog* SecretShopDialog() const;
    UiDialog* SurpriseRewardDialog() const;
    UiDialog* UnlockAreaDialog() const;
    UiDialog* UnlockZoneDialog() const;
    VideoRewardService* VideoRewardDialog() const;
    UiDialog* VideoUnlockDialog() const;
    UiDialog* UnboxingGiftDialog() const;
    MessageDialog* NewAreaDialog() const;
    game::AreaTimeCounterPanel* AreaTimeCounterPanel() const;
    game::BookNotificationPanel* BookNotificationPanel() const;
    game::DailyRewardNotificationPanel* DailyRewardNotificationPanel() const;
    UiObject* DockBgPanel() const;
    const std::vector<engine::Ref<MoneyPanel>>& MoneyPanels() const { return moneyPanels; }

    // Set-up, once per game scene.
    void Init();
    // Sets the mode (also when it is the mode already) and tells the bus; refused while the mode
    // is locked or an animated switch is under way.
    void SwitchUiMode(UiMode mode, bool animate);
    void HideAllDialogs(bool animate);
    void RefreshUnlockAreaDialog();
    // Counts the areas visited so far and, once every area has been, asks for a rating (once).
    void UpdateGameProgress();
    // Ends the one-second block of an animated mode switch at once, so that a screen or area
    // switch always lands in the Normal mode.
    void EndModeAnimation();
    void LockUiMode() { isLockUiMode = true; }
    void UnlockUiMode() { isLockUiMode = false; }

    // Camera placement along the current area: the view's centre is clamped so that the view
    // never leaves the area (x from 0 to the area's length). Every move that is not refused tells
    // the bus, also when the clamped position equals the old one.
    void SetCameraPosition(float x);
    void SetCameraAreaFraction(float t);
    float GetCameraAreaFraction() const;
    void SetScrollFraction(float t);
    float GetScrollFraction() const;
    void ResetTouchScroll();
    void LockScreen() { isLockScreen = true; }
    void UnlockScreen() { isLockScreen = false; }
    // The per-frame drag and fling step (Normal mode only). One finger (or the mouse) that comes
    // down where nothing touchable is drags the world sideways, keeping the point first touched
    // under it; a finger lifted after a last step of 50 pixels or more along x flings the camera,
    // which then slows to rest over 0.75 s. A touch that begins on an object with a touch item
    // (on the layers "Environment", "SpecialObject" and "UI") does not scroll.
    void UpdateTouchScroll();

    void VisitFields(engine::FieldVisitor& v);

private:
    // The HUD of each mode (PlayScreenHud.cpp).
    void ShowNormalHud(bool animate);
    void HideNormalHud(bool animate);
    void SetNormalHud(bool show, bool animate);
    void ShowMenuHud(bool animate);
    void HideMenuHud(bool animate);
    // The Menu HUD's elements in their fixed order; unset ones are null.
    std::vector<UiObject*> MenuHudElements() const;
    engine::Transform* CameraTransform() const;
    // The visible width in world units and the current area's length.
    float ViewWidth() const;
    static float AreaLength();
    float CameraX() const;
    engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    // Whether a collider of the probed layers with a touch item lies at the world point.
    static bool HitsUi(engine::Vector3 worldPoint);
    void UpdateMouseScroll();
    // The coasting speed a lifted finger leaves: 0 unless its last step moved 50 pixels or more
    // along x; world units per second, towards the way the camera was dragged.
    static float FlingVelocity(const engine::Touch& touch);
};

}  // namespace game
