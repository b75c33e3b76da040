#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "world/FixedObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
class TouchItem;
}  // namespace engine

namespace game {

// A tap turned on and off by the player: one button shows while the water runs and another while
// it is off, and a tap on the one shown turns it the other way. The running water grows and
// fades in over `waterDuration`, or shrinks to a tenth and fades out, from wherever it stands,
// while a loop effect and sound run with it. Nothing of it is saved.
class Sink : public FixedObject {
public:
    // Each on an object of its own: the sink hides the one that does not apply.
    engine::Ref<engine::TouchItem> onStateUiItem;
    engine::Ref<engine::TouchItem> offStateUiItem;
    engine::Ref<engine::SceneObject> onStateObject;
    engine::Ref<engine::SceneObject> offStateObject;
    engine::Ref<engine::SpriteRenderer> waterSprite;
    // Lives in the sink.
    engine::Ref<engine::ParticleEffect> waterflowingLoopEffect;
    engine::AssetName waterflowingLoopSound;
    float waterDuration = 5;
    // Also where a state asked for before set-up waits.
    bool starterState = false;

    // Before the sink is set up only the starter state changes.
    void SetSinkState(bool isOn, bool animate);
    void HandleClick();
    bool IsOn() const { return isOn; }
    bool IsReady() const { return isReady; }
    // The references the sink cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void KillTweens() override;
    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Sink"; }

private:
    engine::TweenId WaterTweenId() const;
    // The water picture to `scale` and `alpha`, over `waterDuration` or at once.
    void ShapeWater(float scale, float alpha, bool animate);

    bool isOn = false;
    bool isReady = false;
};

}  // namespace game
