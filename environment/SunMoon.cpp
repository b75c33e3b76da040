/*
 * Turns a tap on the disc into a request to the game manager, and moves the disc only in
 * ApplyTimeCycle, which reads the phase from GameData::World. The tap handlers touch neither the
 * rotation nor the faces, so the world's phase alone decides what is shown. Requests go out only
 * after AwakeHook has found both touch items, and only while the disc is unlocked.
 */
#include "environment/SunMoon.h"

#include "app/GameManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"

namespace game {

namespace {
constexpr float kTurnDuration = 2.0f;
}  // namespace

void SunMoon::AwakeHook() {
    isReady = sunUiItem && moonUiItem;
    // A lock or unlock called before this point was kept in starterLockState and takes effect
    // here.
    if (isReady) isLocked = starterLockState;
}

engine::TouchItem* SunMoon::SunUiItem() const {
    return sunUiItem.Get();
}
engine::TouchItem* SunMoon::MoonUiItem() const {
    return moonUiItem.Get();
}

void SunMoon::SwitchTimeCycle(TimeCycle cycle, bool animate) {
    if (!isReady || isLocked) return;
    GameManager::SwitchTimeCycle(cycle, animate);
}

// The conditional picks the field to write. Lock() before AwakeHook sets starterLockState, which
// AwakeHook copies to isLocked; once the disc is ready, only isLocked changes.
void SunMoon::SetLocked(bool locked) {
    (isReady ? isLocked : starterLockState) = locked;
}
void SunMoon::Lock() {
    SetLocked(true);
}
void SunMoon::Unlock() {
    SetLocked(false);
}

void SunMoon::HandleSunClick() {
    SwitchTimeCycle(TimeCycle::Night, true);
}
void SunMoon::HandleMoonClick() {
    SwitchTimeCycle(TimeCycle::Day, true);
}

void SunMoon::BindTaps(bool bind) {
    engine::TouchItem* sun = sunUiItem.Get();
    engine::TouchItem* moon = moonUiItem.Get();
    if (bind) {
        if (sun) sun->OnClick.Add(this, &SunMoon::HandleSunClick);
        if (moon) moon->OnClick.Add(this, &SunMoon::HandleMoonClick);
    } else {
        if (sun) sun->OnClick.Remove(this, &SunMoon::HandleSunClick);
        if (moon) moon->OnClick.Remove(this, &SunMoon::HandleMoonClick);
    }
}

void SunMoon::ApplyTimeCycle(bool animate) {
    // A turn still running would go on driving the same rotation, so it is stopped before either
    // path below sets a new one.
    engine::Tweens::Kill(AnimateTweenId());
    const bool night = GameData::World.Cycle == TimeCycle::Night;
    // The face that goes down stops taking taps at once; the one coming up once it is up.
    engine::TouchItem* down = night ? sunUiItem.Get() : moonUiItem.Get();
    // Held as a Ref because the callback runs 2 s later, when the item may be gone.
    const engine::Ref<engine::TouchItem> up = night ? moonUiItem : sunUiItem;
    if (down) down->SetEnabled(false);
    engine::Transform& disc = GetTransform();
    engine::Vector3 euler = disc.GetLocalEulerAngles();
    if (!animate) {
        euler.z = night ? 180.0f : 0.0f;
        disc.SetLocalEulerAngles(euler);
        if (engine::TouchItem* u = up.Get()) u->SetEnabled(true);
        return;
    }
    // -180 and the 180 of the instant path are the same pose, 360 degrees apart, so the sign can
    // matter only on the way there.
    euler.z = night ? -180.0f : 0.0f;
    engine::Tweens::RotateLocal(disc, euler, kTurnDuration).SetId(AnimateTweenId()).OnComplete([up] {
        if (engine::TouchItem* u = up.Get()) u->SetEnabled(true);
    });
}

void SunMoon::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "sunUiItem", sunUiItem);
    engine::Visit(v, "moonUiItem", moonUiItem);
    engine::Visit(v, "starterLockState", starterLockState);
}

void SunMoon::DeclareOperations(engine::OperationList<SunMoon>& ops) {
    ops.Add("Lock", &SunMoon::Lock);
    ops.Add("Unlock", &SunMoon::Unlock);
}

}  // namespace game
