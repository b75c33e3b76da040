/*
 * Toggles a drawer between its open and closed image sets. Taps, SwitchDrawerState and the starter
 * state all end in SetDrawerState, which checks readiness, then the lock, and only then changes
 * isOn, the images and the feedback.
 */
#include "environment/Drawer.h"

#include "engine/render/ParticleEffect.h"

namespace game {

void Drawer::VisitFields(engine::FieldVisitor& v) {
    LockableProp::VisitFields(v);
    engine::Visit(v, "onStateUiItem", onStateUiItem);
    engine::Visit(v, "offStateUiItem", offStateUiItem);
    engine::Visit(v, "onStateDrawerObject", onStateDrawerObject);
    engine::Visit(v, "offStateDrawerObject", offStateDrawerObject);
    engine::Visit(v, "drawerOpenEffect", drawerOpenEffect);
    engine::VisitAsset(v, "drawerOpenShotSound", drawerOpenShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "drawerCloseEffect", drawerCloseEffect);
    engine::VisitAsset(v, "drawerCloseShotSound", drawerCloseShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "drawerLockEffect", drawerLockEffect);
    engine::VisitAsset(v, "drawerLockShotSound", drawerLockShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "starterDrawerState", starterDrawerState);
    engine::Visit(v, "starterLockState", starterLockState);
}

// Both items share one handler, because HandlePress works from isOn and need not know which image
// was pressed.
void Drawer::BindTaps(bool bind) {
    BindPress(onStateUiItem.Get(), bind, this, &Drawer::HandlePress);
    BindPress(offStateUiItem.Get(), bind, this, &Drawer::HandlePress);
}

void Drawer::HandlePress() {
    if (IsReady()) SetDrawerState(!isOn, true);
}

void Drawer::SwitchDrawerState(bool animate) {
    if (IsReady()) SetDrawerState(!isOn, animate);
}

void Drawer::SetDrawerState(bool open, bool animate) {
    if (!IsReady()) {
        // Kept for ApplyStarterState, which passes it back here without animation; the last early
        // request wins.
        starterDrawerState = open;
        return;
    }
    // Must come before isOn changes, so that a refused request leaves the state and images as they
    // were.
    if (RefuseWhileLocked(animate, !isOn, drawerLockEffect.Get(), drawerLockShotSound)) return;
    isOn = open;
    ShowTwoStates(open, onStateUiItem.Get(), offStateUiItem.Get(), onStateDrawerObject.Get(),
                  offStateDrawerObject.Get());
    open ? PlayFeedback(animate, drawerOpenEffect.Get(), drawerOpenShotSound)
         : PlayFeedback(animate, drawerCloseEffect.Get(), drawerCloseShotSound);
}

}  // namespace game
