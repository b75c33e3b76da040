/*
 * Starts pooled one-shot effects, plays and stops an object's own effects, and plays single
 * sounds. The shorter PlayShotEffect overloads fill in a parent or position and call the
 * three-argument one, which holds the null check; as that call is virtual, overriding it changes
 * them all.
 */
#include "ui/UiEffects.h"

#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/render/ParticleEffect.h"

namespace game {

void UiEffectBehaviour::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                       engine::Vector3 position) {
    if (!effect) return;
    PoolExtensions::Spawn(effect, parent, position, effect->GetTransform().GetRotation());
}

void UiEffectBehaviour::PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position) {
    PlayShotEffect(effect, GameManager::GetEffectParent(), position);
}

void UiEffectBehaviour::PlayShotEffect(engine::ParticleEffect* effect) {
    // Both arguments are worked out before the null check is reached, so GameManager is asked for
    // its effect parent even when there is no effect.
    PlayShotEffect(effect, GameManager::GetEffectParent(), GetTransform().GetPosition());
}

void UiEffectBehaviour::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) {
    PlayShotEffect(effect, parent, GetTransform().GetPosition());
}

void UiEffectBehaviour::PlayEffect(engine::ParticleEffect* effect, bool playOnAwake) {
    if (!effect) return;
    effect->SetPlayOnAwake(playOnAwake);
    effect->Play();
}

void UiEffectBehaviour::StopEffect(engine::ParticleEffect* effect, bool clear) {
    if (!effect) return;
    effect->SetPlayOnAwake(false);
    effect->Stop(true, clear);
}

void UiEffectBehaviour::PlayShotSound(const engine::AssetName& clip) {
    if (!clip.Empty()) GameManager::PlayShotSound(clip);
}

}  // namespace game
