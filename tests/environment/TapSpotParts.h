#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"

namespace envtest {

// What the reward and sticker spots of the tests are tapped on: a touch item with an 80 x 80 box
// on a child "Tap" of the spot's object, which the spot hides while it shows nothing.
inline engine::TouchItem& TapArea(engine::SceneObject& spot) {
    engine::SceneObject& tap = engine::SceneObject::Create("Tap", &spot.GetTransform());
    auto& box = tap.AddComponent<engine::BoxCollider2D>();
    box.SetSize({80, 80});
    box.SetTrigger(true);
    auto& item = tap.AddComponent<engine::TouchItem>();
    item.SetCollider(&box);
    return item;
}

// A one-shot effect on a child "Sparkle", played when a spot pays or finds.
inline engine::ParticleEffect& Sparkle(engine::SceneObject& spot) {
    engine::SceneObject& o = engine::SceneObject::Create("Sparkle", &spot.GetTransform());
    auto& effect = o.AddComponent<engine::ParticleEffect>();
    effect.SetPlayOnAwake(false);
    effect.SetLooping(false);
    return effect;
}

}  // namespace envtest
