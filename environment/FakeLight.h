#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/EnvironmentObject.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A glow sprite of a lamp: an intensity scales the alpha the sprite was given in the editor,
// keeping its red, green and blue. Without a sprite it does nothing.
class FakeLight : public EnvironmentObject {
public:
    engine::Ref<engine::SpriteRenderer> sprite;

    // Alpha = the editor's alpha × intensity, within 0..1.
    void SetIntensity(float intensity);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "FakeLight"; }

private:
    // Takes the sprite's colour once: when the glow wakes, or at the first intensity its lamp
    // gives it before then (a lamp wakes before the glows below it).
    void TakeColor();
    engine::Color spriteColor;
    bool isReady = false;
    bool tookColor = false;
};

}  // namespace game
