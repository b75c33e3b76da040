/*
 * Dims or brightens a sprite through its alpha, measured from a colour remembered once.
 */
#include "environment/FakeLight.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace game {

void FakeLight::AwakeHook() {
    TakeColor();
}

void FakeLight::TakeColor() {
    if (tookColor) return;
    tookColor = true;
    engine::SpriteRenderer* s = sprite.Get();
    isReady = s != nullptr;
    if (s) spriteColor = s->GetColor();
}

void FakeLight::SetIntensity(float intensity) {
    TakeColor();
    engine::SpriteRenderer* s = sprite.Get();
    if (!isReady || !s) return;
    engine::Color c = s->GetColor();
    // Scaling the remembered alpha keeps repeated calls from compounding: 0.5 at intensity 1.5
    // gives 0.75, and at 3 it stops at 1.
    c.a = std::clamp(spriteColor.a * intensity, 0.0f, 1.0f);
    s->SetColor(c);
}

void FakeLight::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "sprite", sprite);
}

}  // namespace game
