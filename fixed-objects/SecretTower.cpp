/*
 * Moves a two-floor tower according to two flags. SetUp places the tower at its starter floor and
 * listens to both flags; from then on each switch leads to HandleSwitchFlag, which compares them
 * with their keys and asks SetTowerState for the other floor when needed. An animated change locks
 * the flags, scrolls the camera and starts the move after the scroll time; MoveEnded unlocks them.
 * Before the tower is ready, a requested floor is only stored.
 */
#include "fixed-objects/SecretTower.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "environment/Flag.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(SecretTower::TowerState, SecretTowerTowerState, GAME_SECRET_TOWER_TOWER_STATE_NAMES)

namespace game {

namespace {

// A camera closer to its target than this (a fraction of the area's scrolling range, far below
// one pixel) counts as there: the round trip through the camera's position is not exact.
constexpr float kAtSection = 1e-4f;

}  // namespace

std::vector<std::string_view> SecretTower::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!leftFlag) missing.emplace_back("leftFlag");
    if (!rightFlag) missing.emplace_back("rightFlag");
    if (!towerObject) missing.emplace_back("towerObject");
    return missing;
}

void SecretTower::SetUp() {
    // DestroyHook tests the same condition, so handlers are removed just where they could have
    // been added.
    if (!IsReady()) return;
    SetTowerState(staterTowerState, false);
    // The flags are not compared here: after a load the tower stands at its starter floor,
    // whatever they show, until one is switched.
    for (Flag* flag : {leftFlag.Get(), rightFlag.Get()})
        if (flag) flag->OnSwitchFlag.Add(this, &SecretTower::HandleSwitchFlag);
}

void SecretTower::DestroyHook() {
    if (!IsReady()) return;
    for (Flag* flag : {leftFlag.Get(), rightFlag.Get()})
        if (flag) flag->OnSwitchFlag.Remove(this, &SecretTower::HandleSwitchFlag);
}

// A flag that is not set counts as no match, so the tower is never sent down by one flag alone.
bool SecretTower::FlagsMatch() const {
    const Flag* left = leftFlag.Get();
    const Flag* right = rightFlag.Get();
    return left && right && left->CurrentIndex() == leftFlagKeyIndex && right->CurrentIndex() == rightFlagKeyIndex;
}

// With keys 2 and 5, flags showing 2 and 5 send the tower down, and 2 and 4 send it up. A mismatch
// while the tower is already at the roof does nothing, so setting the first of the two flags gives
// no effect or sound.
void SecretTower::HandleSwitchFlag(int /*index*/) {
    if (FlagsMatch()) {
        if (CurrentTowerState() != TowerState::SecretFloor) {
            SetTowerState(TowerState::SecretFloor, true);
            PlayEffect(flagMatchEffect.Get(), false);
            PlayShotSound(flagMatchShotSound);
        }
        report.Send(*this, analyticsEvent, analyticsEventName, "SecretTower");
    } else if (CurrentTowerState() != TowerState::RoofFloor) {
        SetTowerState(TowerState::RoofFloor, true);
        PlayEffect(flagUnMatchEffect.Get(), false);
        PlayShotSound(flagUnMatchShotSound);
    }
}

void SecretTower::SetTowerState(TowerState state, bool animate) {
    if (!IsReady()) {
        staterTowerState = state;
        return;
    }
    // A refused floor has to return before the flags are locked: the unlocking is left to
    // MoveEnded, and no move would follow to bring it about.
    if (!ChooseFloor(static_cast<int>(state))) return;
    if (!animate) {
        PlaceAtCurrentFloor();
        return;
    }
    // Taps on the flags are refused until the tower has settled.
    LockFlags(true);
    // The scroll is started first, and its length is the time the tower waits before it moves.
    MoveToCurrentFloor(ScrollToTower());
}

float SecretTower::ScrollToTower() {
    PlayScreen* play = GameManager::GetPlayScreen();
    if (!play) return 0;
    const float from = play->GetScrollFraction();
    const float to = targetScreenSection;
    // With the camera already there the delay is skipped as well, so the tower starts at once.
    if (std::fabs(to - from) < kAtSection) return 0;
    // The time grows with the distance: from 0.2 to 0.6 is 0.4 of the range, so 0.4 * 2.5 = 1
    // second. With a scrollScreenDelay of 1 the method then returns 2.
    const float scrollTime = std::fabs(to - from) * kFullScrollSeconds;
    play->ResetTouchScroll();
    engine::Tweens::Value(from, to, scrollTime,
                          [](float t) {
                              // The play screen is looked up again at each step, because the tween
                              // outlives this call and the screen may be gone by then.
                              if (PlayScreen* p = GameManager::GetPlayScreen()) {
                                  p->ResetTouchScroll();
                                  p->SetScrollFraction(t);
                              }
                          })
        .SetEase(engine::Ease::Linear)
        .SetDelay(scrollScreenDelay)
        .SetIgnoreTimeScale(true)
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
    // The tween begins only after its delay, so the tower has to wait for both.
    return scrollTime + scrollScreenDelay;
}

void SecretTower::LockFlags(bool lock) {
    for (Flag* flag : {leftFlag.Get(), rightFlag.Get()}) {
        if (!flag) continue;
        lock ? flag->Lock() : flag->Unlock();
    }
}

void SecretTower::MoveEnded() {
    LockFlags(false);
}

void SecretTower::VisitFields(engine::FieldVisitor& v) {
    Tower::VisitFields(v);
    engine::Visit(v, "leftFlag", leftFlag);
    engine::Visit(v, "rightFlag", rightFlag);
    engine::Visit(v, "flagMatchEffect", flagMatchEffect);
    engine::Visit(v, "flagUnMatchEffect", flagUnMatchEffect);
    engine::VisitAsset(v, "flagMatchShotSound", flagMatchShotSound, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "flagUnMatchShotSound", flagUnMatchShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "leftFlagKeyIndex", leftFlagKeyIndex);
    engine::Visit(v, "rightFlagKeyIndex", rightFlagKeyIndex);
    engine::Visit(v, "targetScreenSection", targetScreenSection);
    engine::Visit(v, "scrollScreenDelay", scrollScreenDelay);
    engine::Visit(v, "analyticsEvent", analyticsEvent);
    engine::Visit(v, "analyticsEventName", analyticsEventName);
    engine::Visit(v, "towerFloors", towerFloors);
    engine::Visit(v, "staterTowerState", staterTowerState);
}

}  // namespace game
