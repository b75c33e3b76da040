#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "environment/PropLight.h"
#include "tests/spots/SpotFixture.h"

namespace furnituretest {

// A lamp the player switches with a tap: a child `name` of `parent` at world point `at` with a
// 60 x 60 tap area, lit at the start when `lit`.
inline game::PropLight& TappedLamp(engine::SceneObject& parent, const char* name, engine::Vector3 at, bool lit) {
    engine::TouchItem& press = worldtest::WorldTest::TapArea(name, parent, {60, 60});
    press.GetTransform().SetPosition(at);
    auto& lamp = press.GetSceneObject().AddComponent<game::PropLight>();
    lamp.uiItem = &press;
    lamp.starterStage = lit;
    return lamp;
}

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
