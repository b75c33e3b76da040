/*
 * Wraps the engine callbacks round subclass hooks and plays sound in two ways: PlaySound and
 * StopSound use the object's own source, PlayShotSound goes through the shared one-shot player.
 * The source is saved with the object or added in AwakeSetup, before any hook needs it. Its volume
 * is refreshed on enabling and on each volume event.
 */
#include "world/FixedObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "world/ObjectBus.h"
#include "world/ShotEffects.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

namespace game {

engine::AudioSource* FixedObject::AudioSource() const {
    return audioSource.Get();
}

void FixedObject::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "audioSource", audioSource);
}

void FixedObject::Awake() {
    AwakeSetup();
    AwakeHook();
}

void FixedObject::OnEnable() {
    // Volume events are not heard while the object is disabled, so a change made in that time is
    // picked up here.
    RefreshSoundVolume();
    ListenToObjectBus(this);
    EnableHook();
}

void FixedObject::Start() {
    StartHook();
}

void FixedObject::OnDisable() {
    StopListeningToObjectBus(this);
    DisableHook();
}

void FixedObject::OnDestroy() {
    CancelTimers();
    KillTweens();
    DestroyHook();
}

void FixedObject::AwakeSetup() {
    GetSceneObject().SetLayer(WorldGeometry::kEnvironmentLayer);
    // A source assigned in the saved data is kept; a second one is not added.
    if (!audioSource) audioSource = &ShotEffects::AddAudioSource(GetSceneObject());
}

void FixedObject::HandleUpdateAudioVolume() {
    // The source has its new volume before the subclass hook runs.
    RefreshSoundVolume();
    OnUpdateAudioVolume();
}

void FixedObject::RefreshSoundVolume() {
    ShotEffects::RefreshVolume(audioSource.Get());
}
void FixedObject::PlaySound(const engine::AssetName& clip, bool loop) {
    ShotEffects::PlayOn(audioSource.Get(), clip, loop);
}
void FixedObject::StopSound() {
    ShotEffects::StopOn(audioSource.Get());
}

void FixedObject::KillTweens() {
    engine::Tweens::Kill(GetSceneObject().GetInstanceID());
    // Delayed calls are keyed by this component's id, while the line above covers tweens filed
    // under the whole scene object.
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
}

void FixedObject::CancelTimers() {
    CancelInvoke();
}

Area* FixedObject::GetAreaParent() {
    return World::GetAreaParent(GetSceneObject());
}

void FixedObject::PlayShotSound(const engine::AssetName& clip) {
    ShotEffects::PlayShot(clip);
}
void FixedObject::PlayEffect(engine::ParticleEffect* effect, bool playOnAwake) {
    ShotEffects::Play(effect, playOnAwake);
}
void FixedObject::StopEffect(engine::ParticleEffect* effect, bool clear) {
    ShotEffects::Stop(effect, clear);
}

void FixedObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                 engine::Vector3 position) {
    ShotEffects::Spawn(effect, parent, position);
}
void FixedObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position) {
    // Goes through the virtual three-argument form, like the two below, so a subclass can redirect
    // all effects in one override.
    PlayShotEffect(effect, ShotEffects::AreaEffectParent(GetSceneObject()), position);
}
void FixedObject::PlayShotEffect(engine::ParticleEffect* effect) {
    PlayShotEffect(effect, ShotEffects::AreaEffectParent(GetSceneObject()), GetTransform().GetPosition());
}
void FixedObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) {
    PlayShotEffect(effect, parent, GetTransform().GetPosition());
}

}  // namespace game
