#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleEffect;
class Transform;
}  // namespace engine

namespace game {

class Area;

// The base of the scene objects that are never dragged and own no sound source: spots, water
// areas, block zones, doors, drawers and other props, day/night listeners, lock zones, crop plots
// and the secret, reward and sticker spots. It puts its object on the environment layer, follows
// the bus while enabled and hands every moment to a hook that subclasses fill:
//   created: AwakeSetup, AwakeHook
//   enabled: subscribe to SwitchScreen, SwitchArea, SwitchUiMode, then EnableHook
//   first frame: StartHook
//   disabled: the same unsubscriptions, then DisableHook
//   destroyed: CancelTimers, KillTweens, DestroyHook
// Subclasses override the hooks, not the engine callbacks. (A subclass that overrides one form
// of PlayShotEffect brings the others back with a using-declaration.)
class EnvironmentObject : public engine::Behaviour {
public:
    // Once through the game manager's sound source.
    virtual void PlayShotSound(const engine::AssetName& clip);
    // Kills, without completing them, the tweens of the scene object's instance id and of the
    // component's instance id followed by "_delayed-call".
    virtual void KillTweens();
    virtual void OnSwitchScreen() {}
    virtual void StartHook() {}
    virtual void EnableHook() {}
    virtual void PlayEffect(engine::ParticleEffect* effect, bool playOnAwake);
    // Cancels every pending timed call of the component.
    virtual void CancelTimers();
    // The area whose hierarchy holds the object, else the current area; none without a world.
    virtual Area* GetAreaParent();
    virtual void DisableHook() {}
    // Under the area's effect parent, at a world position.
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position);
    virtual void StopEffect(engine::ParticleEffect* effect, bool clear);
    virtual void OnSwitchArea() {}
    // A one-shot copy of the effect template through the pools, with the template's rotation.
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                engine::Vector3 position);
    virtual void OnSwitchUiMode() {}
    virtual void DestroyHook() {}
    virtual void AwakeHook() {}
    // Puts the object on the environment layer.
    virtual void AwakeSetup();
    // Under the area's effect parent, at the object's position.
    virtual void PlayShotEffect(engine::ParticleEffect* effect);
    // At the object's position.
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent);
    // Scene editing only; nothing calls it in the game.
    virtual void DrawGizmosSelectedHook() {}

    void HandleSwitchScreen() { OnSwitchScreen(); }
    void HandleSwitchArea() { OnSwitchArea(); }
    void HandleSwitchUiMode() { OnSwitchUiMode(); }

    void Awake() final;
    void OnEnable() final;
    void Start() final;
    void OnDisable() final;
    void OnDestroy() final;

    std::string_view TypeName() const override { return "EnvironmentObject"; }
};

}  // namespace game
