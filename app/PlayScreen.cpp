#include "app/PlayScreen.h"

#include "app/Area.h"
#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/World.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"
#include "ui/Popup.h"

GAME_ENUM_DEFINE_ENTRIES(UiMode, GAME_UI_MODE_NAMES)

namespace game {

namespace {
engine::TweenId ModeAnimationId(const engine::Ref<engine::SceneObject>& screenObject) {
    const engine::SceneObject* o = screenObject.Get();
    return engine::TweenId::Text(o ? o->GetInstanceID() : 0, "_delayed-call");
}
}  // namespace

void PlayScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "screenObject", screenObject);
    engine::Visit(v, "normalUiModeObject", normalUiModeObject);
    engine::Visit(v, "menuUiModeObject", menuUiModeObject);
    engine::Visit(v, "effectParent", effectParent);
}

engine::Transform* PlayScreen::EffectParent() const {
    engine::SceneObject* o = effectParent.Get();
    return o ? &o->GetTransform() : nullptr;
}

void PlayScreen::Init() {
    if (isInit) return;
    screenCamera = GameManager::GetMainCamera();
    for (auto* holder : {normalUiModeObject.Get(), menuUiModeObject.Get()})
        if (holder) holder->SetActive(true);
    SwitchUiMode(UiMode::Normal, false);
    isInit = true;
}

void PlayScreen::SwitchUiMode(UiMode mode, bool animate) {
    if (isLockUiMode || isAnimating) return;
    if (animate) {
        isAnimating = true;
        engine::Tweens::DelayedCall(1.0f,
                                    [gm = engine::Ref<GameManager>(GameManager::instance)] {
                                        if (GameManager* g = gm.Get()) g->screens.play.isAnimating = false;
                                    })
            .SetId(ModeAnimationId(screenObject))
            .SetIgnoreTimeScale(true);
    }
    uiMode = mode;
    GameManager::TriggerEvent(GameEvent::SwitchUiMode);
    ResetTouchScroll();
}

void PlayScreen::EndModeAnimation() {
    engine::Tweens::Kill(ModeAnimationId(screenObject));
    isAnimating = false;
}

void PlayScreen::HideAllDialogs(bool /*animate*/) {}

void PlayScreen::RefreshUnlockAreaDialog() {}

void PlayScreen::UpdateGameProgress() {
    GameData::PlayerData& player = GameData::Player;
    const auto& areas = GameData::World.Areas;
    const int areaCount = static_cast<int>(areas.size());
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
    engine::Tweens::Kill(id);
    engine::Tweens::DelayedCall(2.5f,
                                [] {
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

float PlayScreen::AreaLength() {
    const Area* area = World::CurrentArea();
    return area ? area->areaLength : 0.0f;
}

void PlayScreen::SetCameraPosition(float x) {
    if (isLockScreen) return;
    engine::Camera* camera = screenCamera.Get();
    if (!camera) return;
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
    t.SetPosition({clamped, p.y, p.z});
    GameManager::TriggerEvent(GameEvent::UpdateScreenPosition);
}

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

void PlayScreen::ResetTouchScroll() {
    touchingScreenWithMouse = false;
    touchingScreenFingerId = -1;
    touchingScreenStartPosition = {};
    touchingScreeenEndTime = 0;
    touchingScreenScrollVelocity = 0;
}

void PlayScreen::UpdateTouchScroll() {}

}  // namespace game
