#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class ParticleEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// The effect and sound steps that the draggable, environment and fixed object bases share. An
// absent effect, clip or source makes each of them do nothing.
class ShotEffects {
public:
    // A one-shot copy of an effect template through the pools, under `parent` at a world
    // position, with the template's own rotation. The copy gives itself back when played out.
    static void Spawn(engine::ParticleEffect* effect, engine::Transform* parent, engine::Vector3 position);
    // The effect parent of the area that holds the object (else the current area's), or none.
    static engine::Transform* AreaEffectParent(const engine::SceneObject& object);
    // Plays an effect that lives in the object, with play-on-awake set as asked.
    static void Play(engine::ParticleEffect* effect, bool playOnAwake);
    // Play-on-awake off, then stops the effect and its children; `clear` removes the live
    // particles at once, else they run out.
    static void Stop(engine::ParticleEffect* effect, bool clear);
    // Once, through the game manager's sound source.
    static void PlayShot(const engine::AssetName& clip);
    // Stops the source, sets play-on-awake and looping to `loop`, gives it the clip and plays.
    static void PlayOn(engine::AudioSource* source, const engine::AssetName& clip, bool loop);
    // Play-on-awake off, looping off, no clip, stopped.
    static void StopOn(engine::AudioSource* source);
    // The saved sound volume.
    static void RefreshVolume(engine::AudioSource* source);
    // A new audio source on the object, play-on-awake off.
    static engine::AudioSource& AddAudioSource(engine::SceneObject& object);
};

}  // namespace game
