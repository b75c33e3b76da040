#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class ParticleEffect;
class Transform;
}  // namespace engine

namespace game {

class Area;

// The base of the furniture, play objects, puzzles, secret places and machines: like
// EnvironmentObject (same layer, same hooks in the same order), but it owns a sound source that
// follows the sound volume setting:
//   created: AwakeSetup (layer, sound source when missing), AwakeHook
//   enabled: RefreshSoundVolume, subscribe to SwitchScreen, SwitchArea, SwitchUiMode and
//            UpdateAudioVolume, then EnableHook
//   first frame: StartHook
//   disabled: the same unsubscriptions, then DisableHook
//   destroyed: CancelTimers, KillTweens, DestroyHook
class FixedObject : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;

    engine::AudioSource* AudioSource() const;

    virtual void PlayShotSound(const engine::AssetName& clip);
    virtual void OnSwitchArea() {}
    virtual void OnUpdateAudioVolume() {}
    virtual Area* GetAreaParent();
    virtual void OnSwitchScreen() {}
    virtual void AwakeHook() {}
    virtual void OnSwitchUiMode() {}
    virtual void PlayEffect(engine::ParticleEffect* effect, bool playOnAwake);
    virtual void StartHook() {}
    virtual void DestroyHook() {}
    virtual void DrawGizmosSelectedHook() {}
    virtual void EnableHook() {}
    virtual void StopEffect(engine::ParticleEffect* effect, bool clear);
    // The sound source's volume becomes the saved sound volume.
    virtual void RefreshSoundVolume();
    virtual void DisableHook() {}
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                engine::Vector3 position);
    virtual void PlayShotEffect(engine::ParticleEffect* effect);
    virtual void CancelTimers();
    // On the object's own source: stop, play-on-awake and looping set to `loop`, the clip, play.
    virtual void PlaySound(const engine::AssetName& clip, bool loop);
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position);
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent);
    virtual void KillTweens();
    // Play-on-awake off, looping off, no clip, stopped.
    virtual void StopSound();
    // Puts the object on the environment layer and gives it a sound source when it has none.
    virtual void AwakeSetup();

    void HandleSwitchScreen() { OnSwitchScreen(); }
    void HandleSwitchArea() { OnSwitchArea(); }
    void HandleSwitchUiMode() { OnSwitchUiMode(); }
    void HandleUpdateAudioVolume();

    void Awake() final;
    void OnEnable() final;
    void Start() final;
    void OnDisable() final;
    void OnDestroy() final;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "FixedObject"; }
};

}  // namespace game
