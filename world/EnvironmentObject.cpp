/*
 * Runs each engine callback as a fixed sequence that ends in a subclass hook, and forwards sounds
 * and effects to ShotEffects. The bus is heard only between OnEnable and OnDisable, so a disabled
 * object misses screen, area and mode switches. The shorter PlayShotEffect forms fill in a parent,
 * a position or both and end in the virtual three-argument form, so overriding that one catches
 * them all.
 */
#include "world/EnvironmentObject.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "world/ObjectBus.h"
#include "world/ShotEffects.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

namespace game {

void EnvironmentObject::Awake() {
    AwakeSetup();
    AwakeHook();
}

void EnvironmentObject::OnEnable() {
    ListenToObjectBus(this);
    EnableHook();
}

void EnvironmentObject::Start() {
    StartHook();
}

void EnvironmentObject::OnDisable() {
    StopListeningToObjectBus(this);
    DisableHook();
}

void EnvironmentObject::OnDestroy() {
    // Pending calls and tweens go before DestroyHook, so the hook runs with nothing left to fire.
    CancelTimers();
    KillTweens();
    DestroyHook();
}

void EnvironmentObject::AwakeSetup() {
    GetSceneObject().SetLayer(WorldGeometry::kEnvironmentLayer);
}

void EnvironmentObject::KillTweens() {
    engine::Tweens::Kill(GetSceneObject().GetInstanceID());
    // Keyed by the component, not the scene object, so other components' delayed calls on the same
    // object survive.
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
}

void EnvironmentObject::CancelTimers() {
    CancelInvoke();
}

Area* EnvironmentObject::GetAreaParent() {
    return World::GetAreaParent(GetSceneObject());
}

void EnvironmentObject::PlayShotSound(const engine::AssetName& clip) {
    ShotEffects::PlayShot(clip);
}
void EnvironmentObject::PlayEffect(engine::ParticleEffect* effect, bool playOnAwake) {
    ShotEffects::Play(effect, playOnAwake);
}
void EnvironmentObject::StopEffect(engine::ParticleEffect* effect, bool clear) {
    ShotEffects::Stop(effect, clear);
}

void EnvironmentObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                       engine::Vector3 position) {
    ShotEffects::Spawn(effect, parent, position);
}
void EnvironmentObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position) {
    PlayShotEffect(effect, ShotEffects::AreaEffectParent(GetSceneObject()), position);
}
void EnvironmentObject::PlayShotEffect(engine::ParticleEffect* effect) {
    PlayShotEffect(effect, ShotEffects::AreaEffectParent(GetSceneObject()), GetTransform().GetPosition());
}
void EnvironmentObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) {
    PlayShotEffect(effect, parent, GetTransform().GetPosition());
}

}  // namespace game
