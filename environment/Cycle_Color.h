#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "environment/CycleFollower.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Tints sprites by day and by night (windows, sky props, water). When the phase changes, the
// tint blends over 2 s after the new phase's delay, from the colour last applied: a change within
// a blend starts the next blend from where this one stopped. Without a sprite it stays inert.
class Cycle_Color : public CycleFollower {
public:
    // Toolkit sprites and the engine's sprite renderers.
    std::vector<engine::Ref<engine::Sprite>> targetSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> targetUnitySprites;
    engine::Color dayColor;
    float dayDelay = 0;
    engine::Color nightColor;
    float nightDelay = 0;

    void ApplyTimeCycle(bool animate) override;
    // Keeps the colour and gives it to every sprite.
    void SetColor(engine::Color color);
    engine::Color CurrentColor() const { return currentColor; }

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Cycle_Color"; }

protected:
    bool IsReady() const override { return isReady; }

private:
    engine::Color currentColor;
    bool isReady = false;
};

}  // namespace game
