/*
 * Plays an effect and a sound in answer to the screen position event, which is listened to only
 * while the object is enabled. The handler checks the cooldown, then the scroll fraction, and
 * starts a new cooldown after playing.
 */
#include "environment/ScrollingScreenEffect.h"

#include "app/GameManager.h"
#include "engine/render/ParticleEffect.h"

namespace game {

namespace {
constexpr const char* kEndCooldown = "EndCooldown";
}  // namespace

void ScrollingScreenEffect::AwakeHook() {
    isReady = true;
}

void ScrollingScreenEffect::EnableHook() {
    if (isReady)
        GameManager::StartListening(GameEvent::UpdateScreenPosition, this,
                                    &ScrollingScreenEffect::OnUpdateScreenPosition);
}

void ScrollingScreenEffect::DisableHook() {
    if (isReady)
        GameManager::StopListening(GameEvent::UpdateScreenPosition, this,
                                   &ScrollingScreenEffect::OnUpdateScreenPosition);
}

void ScrollingScreenEffect::OnUpdateScreenPosition() {
    if (isCoolingDown) return;
    const PlayScreen* play = GameManager::GetPlayScreen();
    if (!play) return;
    const float fraction = play->GetScrollFraction();
    // With a section of {0.25, 0.5}, 0.25 and 0.5 play and 0.51 does not. Leaving the section is
    // not required for a replay: after the cooldown, the next position event inside it plays
    // again.
    if (fraction < targetScreenSection.x || fraction > targetScreenSection.y) return;
    PlayEffect(effect.Get(), false);
    PlayShotSound(shotSound);
    StartCooldown();
}

void ScrollingScreenEffect::StartCooldown() {
    isCoolingDown = true;
    // Dropping a pending call first keeps an older timer from ending the new cooldown early.
    CancelInvoke(kEndCooldown);
    // Timed calls die with the component, so the capture never outlives it.
    Invoke(kEndCooldown, effectCooldown, [this] { EndCooldown(); });
}

void ScrollingScreenEffect::EndCooldown() {
    isCoolingDown = false;
    CancelInvoke(kEndCooldown);
}

void ScrollingScreenEffect::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "effect", effect);
    engine::VisitAsset(v, "shotSound", shotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "targetScreenSection", targetScreenSection);
    engine::Visit(v, "effectCooldown", effectCooldown);
}

}  // namespace game
