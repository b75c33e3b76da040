/*
 * Runs the start-up and locking that tappable props inherit. AwakeHook settles readiness once from
 * the derived class's own reference check, and the enable, disable and lock methods branch on that
 * result. RefuseWhileLocked gates a state change and PlayFeedback accompanies one, while the free
 * functions switch the objects that display a state.
 */
#include "environment/ReadyProp.h"

#include "engine/core/SceneObject.h"

namespace game {

// Readiness is stored before the starter steps, so a Lock or Unlock made during ApplyStarterState
// changes the live lock, which ApplyStarterLock then overwrites with the starter value.
void ReadyProp::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    ApplyStarterState();
    ApplyStarterLock();
}

// The result keeps the argument order and holds views, not copies, so the name texts must outlive
// it, as string literals do.
std::vector<std::string_view> ReadyProp::Missing(
    std::initializer_list<std::pair<std::string_view, bool>> fieldsAndSet) {
    std::vector<std::string_view> missing;
    for (const auto& [field, set] : fieldsAndSet) {
        if (!set) missing.push_back(field);
    }
    return missing;
}

void ReadyProp::EnableHook() {
    if (isReady) BindTaps(true);
}

void ReadyProp::DisableHook() {
    if (isReady) BindTaps(false);
}

void LockableProp::Lock() {
    if (IsReady()) {
        isLocked = true;
    } else {
        starterLockState = true;
    }
}

void LockableProp::Unlock() {
    if (IsReady()) {
        isLocked = false;
    } else {
        starterLockState = false;
    }
}

bool LockableProp::RefuseWhileLocked(bool animate, bool closed, engine::ParticleEffect* lockEffect,
                                     const engine::AssetName& lockSound) {
    if (!isLocked) return false;
    if (animate) {
        if (closed) PlayEffect(lockEffect, false);
        PlayShotSound(lockSound);
    }
    return true;
}

void LockableProp::PlayFeedback(bool animate, engine::ParticleEffect* effect,
                                const engine::AssetName& sound) {
    if (!animate) return;
    PlayEffect(effect, false);
    PlayShotSound(sound);
}

void SetUiItemActive(engine::TouchItem* item, bool active) {
    if (item) item->GetSceneObject().SetActive(active);
}

void ShowTwoStates(bool isOn, engine::TouchItem* onUiItem, engine::TouchItem* offUiItem,
                   engine::SceneObject* onObject, engine::SceneObject* offObject) {
    SetUiItemActive(onUiItem, isOn);
    if (onObject) onObject->SetActive(isOn);
    SetUiItemActive(offUiItem, !isOn);
    if (offObject) offObject->SetActive(!isOn);
}

void SetObjectsActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& r : objects) {
        if (engine::SceneObject* o = r.Get()) o->SetActive(active);
    }
}

}  // namespace game
