/*
 * Guards and orders the calls that start and stop particle effects and sounds. Nothing is kept
 * between calls here: looping and play-on-awake live on the effect or source itself, so what a
 * start sets there, the matching stop has to clear.
 */
#include "world/ShotEffects.h"

#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "game-data/GameData.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

void ShotEffects::Spawn(engine::ParticleEffect* effect, engine::Transform* parent, engine::Vector3 position) {
    if (!effect) return;
    PoolExtensions::Spawn(effect, parent, position, effect->GetTransform().GetRotation());
}

engine::Transform* ShotEffects::AreaEffectParent(const engine::SceneObject& object) {
    // GetAreaParent falls back to the current area, so a missing area here means that there is no
    // current one either.
    const Area* area = World::GetAreaParent(object);
    return area ? area->EffectParent() : nullptr;
}

void ShotEffects::Play(engine::ParticleEffect* effect, bool playOnAwake) {
    if (!effect) return;
    effect->SetPlayOnAwake(playOnAwake);
    effect->Play();
}

void ShotEffects::Stop(engine::ParticleEffect* effect, bool clear) {
    if (!effect) return;
    // Cleared as well as stopping, or an effect started with play-on-awake set could start again
    // the next time it wakes.
    effect->SetPlayOnAwake(false);
    effect->Stop(true, clear);
}

void ShotEffects::PlayShot(const engine::AssetName& clip) {
    if (!clip.Empty()) GameManager::PlayShotSound(clip);
}

void ShotEffects::PlayOn(engine::AudioSource* source, const engine::AssetName& clip, bool loop) {
    if (!source || clip.Empty()) return;
    source->Stop();
    // A looping sound is marked to play again on waking, while a one-shot is not and so is not
    // repeated.
    source->SetPlayOnAwake(loop);
    source->SetLoop(loop);
    source->SetClip(clip.name);
    source->Play();
}

void ShotEffects::StopOn(engine::AudioSource* source) {
    if (!source) return;
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetClip("");
    source->Stop();
}

void ShotEffects::RefreshVolume(engine::AudioSource* source) {
    if (source) source->SetVolume(GameData::Setting.AudioSoundVolume);
}

engine::AudioSource& ShotEffects::AddAudioSource(engine::SceneObject& object) {
    // A new source has no clip, so waking it plays nothing.
    engine::AudioSource& added = object.AddComponent<engine::AudioSource>();
    added.SetPlayOnAwake(false);
    return added;
}

}  // namespace game
