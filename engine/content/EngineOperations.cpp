/*
 * Registers the engine's own operations in the table that bound calls search. Each list puts its
 * type name on its entries and stores them in the shared table as they are added, so the lists can
 * be dropped when the function returns.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/BoundOperations.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

// What content most often binds: showing and hiding objects, sounds and effects, animator
// triggers and states, and the picture or text shown.
void DeclareEngineOperations() {
    using K = BoundArgumentKind;
    OperationList<SceneObject> objects("SceneObject");
    objects.Add("SetActive", &SceneObject::SetActive);

    OperationList<AudioSource> audio("AudioSource");
    audio.Add("Play", &AudioSource::Play);
    audio.Add("Stop", &AudioSource::Stop);
    // With Add, the method's signature decides the argument kind. AddCall is told the kind, which
    // must match the field the lambda reads: K::String fills stringValue, and another kind would
    // leave it empty.
    audio.AddCall("PlayOneShot", K::String,
                  [](AudioSource& s, const BoundArgument& a) { s.PlayOneShot(a.stringValue); });

    OperationList<ParticleEffect> effects("ParticleEffect");
    effects.AddCall("Play", K::None, [](ParticleEffect& e, const BoundArgument&) { e.Play(); });
    effects.AddCall("Stop", K::None, [](ParticleEffect& e, const BoundArgument&) { e.Stop(); });

    OperationList<Animator> animators("Animator");
    animators.AddCall("SetTrigger", K::String,
                      [](Animator& an, const BoundArgument& a) { an.SetTrigger(a.stringValue); });
    animators.AddCall("Play", K::String,
                      [](Animator& an, const BoundArgument& a) { an.Play(a.stringValue); });

    // The type name is part of the key, so "Sprite.SetSprite" and "SpriteRenderer.SetSprite" are
    // separate entries and neither replaces the other.
    OperationList<Sprite> sprites("Sprite");
    sprites.AddCall("SetSprite", K::String,
                    [](Sprite& s, const BoundArgument& a) { s.SetSprite(a.stringValue); });
    OperationList<SpriteRenderer> renderers("SpriteRenderer");
    renderers.AddCall("SetSprite", K::String,
                      [](SpriteRenderer& r, const BoundArgument& a) { r.SetSprite(a.stringValue); });
    OperationList<TextMesh> texts("TextMesh");
    texts.AddCall("SetText", K::String,
                  [](TextMesh& t, const BoundArgument& a) { t.SetText(a.stringValue); });
}

}  // namespace engine
