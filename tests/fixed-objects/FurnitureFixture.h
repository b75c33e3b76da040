#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEffect.h"
#include "tests/spots/SpotFixture.h"

namespace furnituretest {

// The spots' fixture with what the furniture's tests read: the one-shot effects spawned in the
// starter area and the one-shot sounds heard.
class FurnitureTest : public spottest::SpotTest {
public:
    // A loop effect that plays only when told to.
    static engine::ParticleEffect& Loop(engine::SceneObject& o) {
        auto& e = o.AddComponent<engine::ParticleEffect>();
        e.SetPlayOnAwake(false);
        return e;
    }
    static void Clips(std::initializer_list<const char*> names, float seconds) {
        for (const char* name : names) engine::AudioClip::Register(name, seconds);
    }
    int Heard(const char* clip) { return Mixer().Count(engine::AudioRecord::Kind::OneShot, clip); }
    std::vector<engine::ParticleEffect*> Shots() {
        return AreaOf(game::AreaId::FrontManor)
            .EffectParent()
            ->GetSceneObject()
            .GetComponentsInChildren<engine::ParticleEffect>(false);
    }
};

}  // namespace furnituretest
