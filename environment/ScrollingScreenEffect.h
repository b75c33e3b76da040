#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/EnvironmentObject.h"

namespace engine {
class ParticleEffect;
}

namespace game {

// Plays an effect and a sound when the player scrolls the play screen into a stretch of the area:
// after each camera move the play screen's scroll fraction (0 at the area's left end, 1 at its
// right end) is read, and when it lies within `targetScreenSection` (both ends included) the
// effect plays once and the sound once; then the object cools down for `effectCooldown` seconds
// (scaled game time) before it can play again.
class ScrollingScreenEffect : public EnvironmentObject {
public:
    engine::Ref<engine::ParticleEffect> effect;
    engine::AssetName shotSound;
    // (min, max) as fractions of the scrollable range.
    engine::Vector2 targetScreenSection{0, 0};
    float effectCooldown = 10;

    bool IsCoolingDown() const { return isCoolingDown; }
    void OnUpdateScreenPosition();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ScrollingScreenEffect"; }

private:
    void StartCooldown();
    void EndCooldown();
    bool isCoolingDown = false;
    bool isReady = false;
};

}  // namespace game
