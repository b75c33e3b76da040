/*
 * Ties a follower's bus listener and taps to its enabled span, applying the phase before it starts
 * listening.
 */
#include "environment/CycleFollower.h"

#include "app/GameManager.h"
#include "engine/tween/Tweens.h"

namespace game {

void CycleFollower::EnableHook() {
    // A follower that is not ready here neither shows a phase nor listens.
    if (!IsReady()) return;
    ApplyTimeCycle(false);
    GameManager::StartListening(GameEvent::SwitchTimeCycle, this, &CycleFollower::OnSwitchTimeCycle);
    BindTaps(true);
}

void CycleFollower::DisableHook() {
    if (!IsReady()) return;
    GameManager::StopListening(GameEvent::SwitchTimeCycle, this, &CycleFollower::OnSwitchTimeCycle);
    BindTaps(false);
}

void CycleFollower::KillTweens() {
    EnvironmentObject::KillTweens();
    engine::Tweens::Kill(AnimateTweenId());
}

}  // namespace game
