/*
 * Places the main camera along the current area, switches the in-game screen between its two UI
 * modes and opens or closes the dialogs it holds. Init must run first, as it fetches the camera
 * that the scrolling and HUD code work on. Mouse drags, finger drags, flings and the fraction
 * setters all end in SetCameraPosition, which clamps the move and tells the bus. A mode switch
 * clears the touch state that the per-frame scroll step keeps between frames, so a drag does not
 * carry over into the other mode. Three flags can hold things still: isLockScreen stops the
 * camera, while isLockUiMode and isAnimating refuse mode switches.
 */
#include "app/PlayScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/DockService.h"
#include "app/WorldService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "ui/ControlButtons.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/MetaServices.h"
#include "ui/MoneyPanel.h"
#include "ui/NotificationPanels.h"
#include "ui/Popup.h"
#include "ui/UiDialog.h"

GAME_ENUM_DEFINE_ENTRIES(UiMode, GAME_UI_MODE_NAMES)

namespace game {

namespace {
// SwitchUiMode tags its delayed call with this id and EndModeAnimation kills by it, so both must
// build it here. An unset screen object gives instance id 0, which still matches between the two.
engine::TweenId ModeAnimationId(const engine::Ref<engine::SceneObject>& screenObject) {
    const engine::SceneObject* o = screenObject.Get();
    return engine::TweenId::Text(o ? o->GetInstanceID() : 0, "_delayed-call");
}
}  // namespace

namespace {
// The play screen holds the book's, the rewards' and the shop's dialogs as plain dialogs, by what
// it asks of them; content must still name the dialog of each field's kind.
void VisitDialog(engine::FieldVisitor& v, std::string_view name, engine::Ref<UiDialog>& dialog, std::string_view kind) {
    engine::Visit(v, name, dialog);
    // The kind test needs the dialog object itself, so it is made only for a visitor that resolves
    // references. An unset field passes without a problem.
    if (!v.ResolvesReferences()) return;
    if (const UiDialog* d = dialog.Get(); d && d->TypeName() != kind)
        v.Problem(name, "names a " + std::string(d->TypeName()) + ", not a " + std::string(kind));
}
}  // namespace

// Only what the scene sets is visited. The camera, the mode, the touch state and the lock flags
// are run-time state and stay out; Init fetches the camera instead.
void PlayScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "screenObject", screenObject);
    engine::Visit(v, "normalUiModeObject", normalUiModeObject);
    engine::Visit(v, "menuUiModeObject", menuUiModeObject);
    engine::Visit(v, "effectParent", effectParent);
    engine::Visit(v, "openMenuButton", openMenuButton);
    engine::Visit(v, "closeMenuButton", closeMenuButton);
    engine::Visit(v, "closeMenuFsButton", closeMenuFsButton);
    engine::Visit(v, "homeButton", homeButton);
    engine::Visit(v, "bookButton", bookButton);
    engine::Visit(v, "mapButton", mapButton);
    engine::Visit(v, "dailyRewardButton", dailyRewardButton);
    engine::Visit(v, "refillStarButton", refillStarButton);
    engine::Visit(v, "refillHeartButton", refillHeartButton);
    engine::Visit(v, "refillDiamondButton", refillDiamondButton);
    VisitDialog(v, "dailyRewardDialog", dailyRewardDialog, "DailyRewardDialog");
    VisitDialog(v, "shopDialog", shopDialog, "ShopDialog");
    VisitDialog(v, "secretShopDialog", secretShopDialog, "SecretShopDialog");
    VisitDialog(v, "surpriseRewardDialog", surpriseRewardDialog, "SurpriseRewardDialog");
    VisitDialog(v, "unlockAreaDialog", unlockAreaDialog, "UnlockAreaDialog");
    VisitDialog(v, "unlockZoneDialog", unlockZoneDialog, "UnlockZoneDialog");
    // This field has a type narrower than UiDialog, as do discoveriesDialog and newAreaDialog
    // below, so these three go through the plain visit without a check by name.
    engine::Visit(v, "videoRewardDialog", videoRewardDialog);
    VisitDialog(v, "videoUnlockDialog", videoUnlockDialog, "VideoUnlockDialog");
    VisitDialog(v, "unboxingGiftDialog", unboxingGiftDialog, "UnboxingGiftDialog");
    engine::Visit(v, "discoveriesDialog", discoveriesDialog);
    engine::Visit(v, "newAreaDialog", newAreaDialog);
    engine::Visit(v, "areaTimeCounterPanel", areaTimeCounterPanel);
    engine::Visit(v, "bookNotificationPanel", bookNotificationPanel);
    engine::Visit(v, "dailyRewardNotificationPanel", dailyRewardNotificationPanel);
    engine::Visit(v, "dockPanel", dockPanel);
    engine::Visit(v, "dockBgPanel", dockBgPanel);
    engine::Visit(v, "moneyPanels", moneyPanels);
}

namespace {
// Switches on the scene object that carries the component; an unset reference is skipped.
template <class T>
void ActivateObject(const engine::Ref<T>& ref) {
    if (T* c = ref.Get()) c->GetSceneObject().SetActive(true);
}
template <class T>
void HideDialog(const engine::Ref<T>& ref, bool animate) {
    if (T* c = ref.Get()) c->Hide(animate);
}
}  // namespace

// Like the getters that follow, this hands out a plain pointer that is null when the scene leaves
// the field unset, so callers must test it.
DockService* PlayScreen::DockPanel() const {
    return dockPanel.Get();
}

engine::Transform* PlayScreen::EffectParent() const {
    engine::SceneObject* o = effectParent.Get();
    return o ? &o->GetTransform() : nullptr;
}

game::GameUiControlButton* PlayScreen::OpenMenuButton() const {
    return openMenuButton.Get();
}

game::GameUiControlButton* PlayScreen::CloseMenuButton() const {
    return closeMenuButton.Get();
}

game::GameUiControlButton* PlayScreen::CloseMenuFsButton() const {
    return closeMenuFsButton.Get();
}

game::ScreenControlButton* PlayScreen::HomeButton() const {
    return homeButton.Get();
}

game::PopupControlButton* PlayScreen::BookButton() const {
    return bookButton.Get();
}

game::PopupControlButton* PlayScreen::MapButton() const {
    return mapButton.Get();
}

game::DailyRewardDialogButton* PlayScreen::DailyRewardButton() const {
    return dailyRewardButton.Get();
}

game::VideoRewardDialogButton* PlayScreen::RefillStarButton() const {
    return refillStarButton.Get();
}

game::VideoRewardDialogButton* PlayScreen::RefillHeartButton() const {
    return refillHeartButton.Get();
}

game::VideoRewardDialogButton* PlayScreen::RefillDiamondButton() const {
    return refillDiamondButton.Get();
}

UiDialog* PlayScreen::DailyRewardDialog() const {
    return dailyRewardDialog.Get();
}

game::DiscoveriesDialog* PlayScreen::DiscoveriesDialog() const {
    return discoveriesDialog.Get();
}

UiDialog* PlayScreen::ShopDialog() const {
    return shopDialog.Get();
}

UiDialog* PlayScreen::SecretShopDialog() const {
    return secretShopDialog.Get();
}

UiDialog* PlayScreen::SurpriseRewardDialog() const {
    return surpriseRewardDialog.Get();
}

UiDialog* PlayScreen::UnlockAreaDialog() const {
    return unlockAreaDialog.Get();
}

UiDialog* PlayScreen::UnlockZoneDialog() const {
    return unlockZoneDialog.Get();
}

VideoRewardService* PlayScreen::VideoRewardDialog() const {
    return videoRewardDialog.Get();
}

UiDialog* PlayScreen::VideoUnlockDialog() const {
    return videoUnlockDialog.Get();
}

UiDialog* PlayScreen::UnboxingGiftDialog() const {
    return unboxingGiftDialog.Get();
}

game::MessageDialog* PlayScreen::NewAreaDialog() const {
    return newAreaDialog.Get();
}

game::AreaTimeCounterPanel* PlayScreen::AreaTimeCounterPanel() const {
    return areaTimeCounterPanel.Get();
}

game::BookNotificationPanel* PlayScreen::BookNotificationPanel() const {
    return bookNotificationPanel.Get();
}

game::DailyRewardNotificationPanel* PlayScreen::DailyRewardNotificationPanel() const {
    return dailyRewardNotificationPanel.Get();
}

game::UiObject* PlayScreen::DockBgPanel() const {
    return dockBgPanel.Get();
}

// A second call returns at once. The order matters: the camera and the dock's data come first
// because the mode switch at the end moves the one and deactivates the other.
void PlayScreen::Init() {
    if (isInit) return;
    screenCamera = GameManager::GetMainCamera();
    if (DockService* dock = dockPanel.Get()) dock->InitData();
    ActivateObject(dailyRewardDialog);
    ActivateObject(discoveriesDialog);
    ActivateObject(shopDialog);
    ActivateObject(secretShopDialog);
    ActivateObject(surpriseRewardDialog);
    ActivateObject(unlockAreaDialog);
    ActivateObject(unlockZoneDialog);
    ActivateObject(videoRewardDialog);
    ActivateObject(videoUnlockDialog);
    ActivateObject(unboxingGiftDialog);
    ActivateObject(newAreaDialog);
    for (auto* holder : {normalUiModeObject.Get(), menuUiModeObject.Get()})
        if (holder) holder->SetActive(true);
    // Without animation this puts the camera at its Normal height, hides the menu elements and
    // shows the Normal ones in the same call, and leaves isAnimating unset, so a later switch is
    // not held up.
    SwitchUiMode(UiMode::Normal, false);
    isInit = true;
}

void PlayScreen::SwitchUiMode(UiMode mode, bool animate) {
    // A refused switch changes nothing and sends no event; callers that must get through call
    // EndModeAnimation or UnlockUiMode first.
    if (isLockUiMode || isAnimating) return;
    if (animate) {
        isAnimating = true;
        // Blocks further switches for one second, which is when the Menu HUD's last steps end: the
        // close button, for example, leaves at 0.75 s and takes 0.25 s. The call reaches the flag
        // through a reference to the game manager, so it does nothing if the manager is gone by
        // then. It ignores the time scale, so a slowed or stopped game clock does not prolong the
        // block.
        engine::Tweens::DelayedCall(1.0f,
                                    [gm = engine::Ref<GameManager>(GameManager::instance)] {
                                        if (GameManager* g = gm.Get()) g->screens.play.isAnimating = false;
                                    })
            .SetId(ModeAnimationId(screenObject))
            .SetIgnoreTimeScale(true);
    }
    // The mode is stored before the event goes out, so a listener that calls GetUiMode reads the
    // new one. The HUD has not started to change at that point.
    uiMode = mode;
    GameManager::TriggerEvent(GameEvent::SwitchUiMode);
    ResetTouchScroll();
    if (mode == UiMode::Menu) {
        HideDialog(newAreaDialog, animate);
        HideNormalHud(animate);
        ShowMenuHud(animate);
    } else {
        // Only these six dialogs close on the way to Normal. The discoveries, surprise reward, new
        // area and two unlock dialogs are left as they are; HideAllDialogs covers those too.
        HideDialog(dailyRewardDialog, animate);
        HideDialog(shopDialog, animate);
        HideDialog(secretShopDialog, animate);
        HideDialog(videoRewardDialog, animate);
        HideDialog(videoUnlockDialog, animate);
        HideDialog(unboxingGiftDialog, animate);
        HideMenuHud(animate);
        ShowNormalHud(animate);
    }
}

void PlayScreen::EndModeAnimation() {
    // The pending call must go as well as the flag. Left alive, it could cut a later block short:
    // after a switch at 0 s that is ended at 0.3 s and a new switch at 0.4 s, it would clear the
    // flag at 1.0 s instead of 1.4 s.
    engine::Tweens::Kill(ModeAnimationId(screenObject));
    isAnimating = false;
}

// Closes the dialogs only; the UI mode and the HUD stay as they are.
void PlayScreen::HideAllDialogs(bool animate) {
    HideDialog(dailyRewardDialog, animate);
    HideDialog(discoveriesDialog, animate);
    HideDialog(shopDialog, animate);
    HideDialog(secretShopDialog, animate);
    HideDialog(surpriseRewardDialog, animate);
    HideDialog(unlockAreaDialog, animate);
    HideDialog(unlockZoneDialog, animate);
    HideDialog(videoRewardDialog, animate);
    HideDialog(videoUnlockDialog, animate);
    HideDialog(unboxingGiftDialog, animate);
    HideDialog(newAreaDialog, animate);
}

void PlayScreen::RefreshUnlockAreaDialog() {
    HideDialog(unlockAreaDialog, false);
}

void PlayScreen::UpdateGameProgress() {
    GameData::PlayerData& player = GameData::Player;
    const auto& areas = GameData::World.Areas;
    const int areaCount = static_cast<int>(areas.size());
    // The stored count only ever rises here. With 5 areas, a stored 3 and 4 areas flagged, it
    // becomes 4; with 2 flagged it stays 3. Once it has reached the number of areas, the counting
    // is skipped.
    if (player.DiscoveredAreaCount < areaCount) {
        int visited = 0;
        for (const auto& a : areas)
            if (a.IsSetStarterHuman) visited++;
        if (player.DiscoveredAreaCount < visited) player.DiscoveredAreaCount = visited;
    }
    if (player.RateGame) return;
    if (player.DiscoveredAreaCount != areaCount) return;
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return;
    const engine::TweenId id = engine::TweenId::Text(gm->GetInstanceID(), "_delayed-update-game-progress");
    // Another call within the 2.5 s restarts the wait instead of queuing a second popup, since
    // RateGame is not set until the delayed call runs.
    engine::Tweens::Kill(id);
    engine::Tweens::DelayedCall(2.5f,
                                [] {
                                    // Set before the popup is looked up, so the request counts as
                                    // made from here on and the early return above ends later
                                    // calls.
                                    GameData::Player.RateGame = true;
                                    if (Popup* rateUs = GameManager::GetPopup(GamePopupId::RateUs))
                                        rateUs->SetActivate(true);
                                })
        .SetId(id)
        .SetIgnoreTimeScale(true);
}

float PlayScreen::ViewWidth() const {
    const engine::Camera* camera = screenCamera.Get();
    return camera ? camera->ScreenExtents().width : 0.0f;
}

// Gives 0 when there is no current world, a case the two fraction getters answer with 0.
float PlayScreen::AreaLength() {
    const WorldService* world = WorldService::Current();
    return world ? world->CurrentAreaLength() : 0.0f;
}

void PlayScreen::SetCameraPosition(float x) {
    if (isLockScreen) return;
    engine::Camera* camera = screenCamera.Get();
    if (!camera) return;
    // The position is the view's centre, so it has to stay half a view away from both ends. With a
    // view 10 wide and an area 40 long, x = 2 becomes 5, x = 38 becomes 35 and x = 20 is kept.
    const float half = ViewWidth() / 2;
    const float length = AreaLength();
    float clamped = x;
    if (x < half) {
        clamped = half;
    } else if (x > length - half) {
        clamped = length - half;
    }
    engine::Transform& t = camera->GetTransform();
    const engine::Vector3 p = t.GetPosition();
    // Only x changes, because the camera's height belongs to the UI mode and may be in the middle
    // of a tween.
    t.SetPosition({clamped, p.y, p.z});
    GameManager::TriggerEvent(GameEvent::UpdateScreenPosition);
}

// The fraction is of the whole length, and the clamp still applies, so the ends do not read back
// as they were set. With a view of 10 and a length of 40, 0 puts the camera at 5, which
// GetCameraAreaFraction reports as 0.125.
void PlayScreen::SetCameraAreaFraction(float t) {
    SetCameraPosition(engine::math::Clamp01(t) * AreaLength());
}

float PlayScreen::GetCameraAreaFraction() const {
    const engine::Camera* camera = screenCamera.Get();
    const float length = AreaLength();
    // An area of no length has no fractions.
    if (!camera || length <= 0) return 0;
    return engine::math::Clamp01(camera->GetTransform().GetPosition().x / length);
}

// Here 0 and 1 are the furthest places the camera can reach, unlike in SetCameraAreaFraction. With
// a view of 10 and a length of 40, 0 gives x = 5, 0.5 gives 20 and 1 gives 35, and
// GetScrollFraction turns 20 back into (20 - 5) / 30 = 0.5.
void PlayScreen::SetScrollFraction(float t) {
    const float w = ViewWidth();
    SetCameraPosition(w / 2 + engine::math::Clamp01(t) * (AreaLength() - w));
}

float PlayScreen::GetScrollFraction() const {
    const engine::Camera* camera = screenCamera.Get();
    const float w = ViewWidth();
    const float range = AreaLength() - w;
    // An area no wider than the view cannot scroll.
    if (!camera || range <= 0) return 0;
    return engine::math::Clamp01((camera->GetTransform().GetPosition().x - w / 2) / range);
}

// Finger id -1 means that no finger is tracked. A finger still down after the reset no longer
// matches, so its moves are ignored until a new touch begins, and the zero velocity ends any
// coasting.
void PlayScreen::ResetTouchScroll() {
    touchingScreenWithMouse = false;
    touchingScreenFingerId = -1;
    touchingScreenStartPosition = {};
    touchingScreeenEndTime = 0;
    touchingScreenScrollVelocity = 0;
}

float PlayScreen::CameraX() const {
    const engine::Camera* camera = screenCamera.Get();
    return camera ? camera->GetTransform().GetPosition().x : 0.0f;
}

engine::Vector3 PlayScreen::WorldPoint(engine::Vector2 screen) const {
    const engine::Camera* camera = screenCamera.Get();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                  : engine::Vector3{screen.x, screen.y, 0};
}

bool PlayScreen::HitsUi(engine::Vector3 worldPoint) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    // Without a physics world nothing counts as hit, so a press anywhere starts a drag.
    if (!physics) return false;
    const engine::Collider2D* hit = physics->OverlapPoint(
        {worldPoint.x, worldPoint.y}, physics->GetMask({"Environment", "SpecialObject", "UI"}));
    // A collider without a touch item, such as plain scenery, does not block scrolling. Only the
    // one collider that the query returns is tested.
    return hit && hit->GetSceneObject().GetComponent<engine::TouchItem>() != nullptr;
}

void PlayScreen::UpdateMouseScroll() {
    const engine::Vector3 mouse = WorldPoint(engine::Input::MousePosition().XY());
    if (engine::Input::GetMouseButtonDown(0) && !touchingScreenWithMouse && !HitsUi(mouse)) {
        touchingScreenWithMouse = true;
        touchingScreenStartPosition = mouse;
        touchingScreeenEndTime = 0;
        touchingScreenScrollVelocity = 0;
    }
    // The start point stays fixed while the camera moves to bring it back under the cursor. With a
    // start at 12, the camera at 20 and the cursor now over 15, the camera goes to 12 - 15 + 20 =
    // 17, where the cursor is over 12 again.
    if (engine::Input::GetMouseButton(0) && touchingScreenWithMouse)
        SetCameraPosition(touchingScreenStartPosition.x - mouse.x + CameraX());
    // Releasing the mouse sets no velocity, so a mouse drag stops dead where a finger can fling.
    if (engine::Input::GetMouseButtonUp(0) && touchingScreenWithMouse) {
        touchingScreenWithMouse = false;
        touchingScreenStartPosition = {};
    }
}

void PlayScreen::UpdateTouchScroll() {
    if (uiMode != UiMode::Normal) return;
    const float now = engine::Time::GetTime();
    // Coasting needs both pointers up. It runs before this frame's touches are read, so a finger
    // lifted now starts to coast on the next frame.
    if (!touchingScreenWithMouse && touchingScreenFingerId == -1 && touchingScreenScrollVelocity != 0) {
        constexpr float kCoastTime = 0.75f;
        const float t = (now - touchingScreeenEndTime) / kCoastTime;
        // The speed falls in a straight line: at 0.375 s after the lift t is 0.5, and a velocity
        // of 800 moves the camera at 400. The lower bound keeps the speed from exceeding its start
        // value if t is negative.
        const float f = t < 0 ? 0 : std::min(t, 1.0f);
        SetCameraPosition(CameraX() - touchingScreenScrollVelocity * (1 - f) * engine::Time::DeltaTime());
        if (t >= 1) {
            touchingScreenScrollVelocity = 0;
            touchingScreeenEndTime = 0;
        }
    }
    // Copied: a camera move runs bus listeners, which may read the input too.
    const std::vector<engine::Touch> touches = engine::Input::Touches();
    if (touches.empty()) {
        UpdateMouseScroll();
        return;
    }
    // A touch takes over from the mouse. The cleared flag also lets a fling coast afterwards,
    // since coasting is held back while a mouse drag is on.
    touchingScreenWithMouse = false;
    for (const engine::Touch& touch : touches) {
        // Worked out anew for each touch, so when one finger's end comes earlier in the list than
        // another's start, the second can take over in the same frame.
        const bool tracked = touch.fingerId == touchingScreenFingerId;
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                const engine::Vector3 point = WorldPoint(touch.position);
                // A further finger is ignored while one is tracked. A touch on the UI leaves the
                // velocity alone, so a coasting camera keeps going, while a touch on open ground
                // stops it below.
                if (touchingScreenFingerId != -1 || HitsUi(point)) break;
                touchingScreenFingerId = touch.fingerId;
                touchingScreenStartPosition = point;
                touchingScreenScrollVelocity = 0;
                touchingScreeenEndTime = 0;
                break;
            }
            case engine::TouchPhase::Moved:
                if (tracked)
                    SetCameraPosition(touchingScreenStartPosition.x - WorldPoint(touch.position).x +
                                      CameraX());
                break;
            case engine::TouchPhase::Ended:
                if (!tracked) break;
                touchingScreenFingerId = -1;
                touchingScreenStartPosition = {};
                touchingScreenScrollVelocity = FlingVelocity(touch);
                touchingScreeenEndTime = now;
                break;
            default:
                break;
        }
    }
}

float PlayScreen::FlingVelocity(const engine::Touch& touch) {
    constexpr float kFlingMovement = 50;
    const float movement = touch.deltaPosition.x;
    if (std::fabs(movement) < kFlingMovement) return 0;
    // The finger's time since its previous change; a touch that reports none (two changes in one
    // instant) is timed by the frame instead, so that a fling always coasts a finite way.
    float seconds = touch.deltaTime;
    // Written as a negated test so that a NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) seconds = engine::Time::UnscaledDeltaTime();
    if (!(seconds > 0)) return 0;
    // Half the finger's speed in pixels per second, with the fraction dropped before halving: 50
    // pixels in 0.03 s is 1666.67, cut to 1666, giving 833. The sign follows the finger, which is
    // why the coasting step subtracts it, as a finger moving right sends the camera left.
    return std::trunc(movement / seconds) * 0.5f;
}

}  // namespace game
