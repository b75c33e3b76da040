#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/RadiusEmotion.h"

namespace engine {
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

// A mirror that cheers up whoever stands before it: a press plays its sparkle and sound, and a
// moment later every human and animal within its radius shows Happy; it then rests a while.
class HappyMirror : public RadiusEmotion {
public:
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::ParticleEffect> tapEffect;
    engine::AssetName tapShotSound;
    float happyDelay = 1;
    float happyDurtaion = 5;
    float happyRadius = 150;

    // Serves a touch; `animate` plays the touch's effect and sound.
    void Tap(bool animate);
    // From the press of the touch in until the rest after the emotion ends.
    bool IsTriggered() const { return IsBusy(); }
    // The references the mirror cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandlePress();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "HappyMirror"; }

protected:
    float Delay() const override { return happyDelay; }
    float BusyTime() const override { return happyDurtaion; }
    float Radius() const override { return happyRadius; }
    Emotion Shown() const override { return Emotion::Happy; }
    void AtTouch(bool animate) override;
};

}  // namespace game
