#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleEffect;
class Transform;
}  // namespace engine

namespace game {

// The effect and sound operations that UI objects and popups share. An absent effect or clip
// makes each of them do nothing.
class UiEffectBehaviour : public engine::Behaviour {
public:
    // A one-shot copy of an effect template through the pools, under `parent` at a world
    // position, with the template's own world rotation. Nobody tracks the copy: it gives itself
    // back to the pools once it has played out.
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                engine::Vector3 position);
    // Under the current screen's effect parent.
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position);
    // Under the current screen's effect parent, at this object's world position.
    virtual void PlayShotEffect(engine::ParticleEffect* effect);
    // At this object's world position.
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent);
    // Plays an effect that lives in the object, with play-on-awake set as asked.
    virtual void PlayEffect(engine::ParticleEffect* effect, bool playOnAwake);
    // Stops an effect and its child effects; with `clear` its particles vanish at once, without it
    // they run out. Play-on-awake goes off, so enabling the effect again does not restart it.
    virtual void StopEffect(engine::ParticleEffect* effect, bool clear);
    // Once on the game's sound source (nothing for an empty clip name).
    virtual void PlayShotSound(const engine::AssetName& clip);
};

}  // namespace game
