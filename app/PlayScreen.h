#pragma once

#include <cstdint>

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
}

namespace game {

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
// This holds what the game manager and the world call today: the UI mode with its lock, the
// camera placement along the area, and the game-progress check. The heads-up elements, the
// dialogs and touch scrolling join it later.
class PlayScreen {
public:
    engine::Ref<engine::SceneObject> screenObject;
    engine::Ref<engine::SceneObject> normalUiModeObject;
    engine::Ref<engine::SceneObject> menuUiModeObject;
    engine::Ref<engine::SceneObject> effectParent;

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
    // The per-frame drag and fling step.
    void UpdateTouchScroll();

    void VisitFields(engine::FieldVisitor& v);

private:
    // The visible width in world units and the current area's length.
    float ViewWidth() const;
    static float AreaLength();
};

}  // namespace game
