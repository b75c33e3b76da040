/*
 * Gives two lists of sprites the colour of the world's current phase, at once or through a delayed
 * blend; both ways end in SetColor, which also records the colour the next blend starts from.
 */
#include "environment/Cycle_Color.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"

namespace game {

namespace {
constexpr float kTintDuration = 2.0f;
}  // namespace

void Cycle_Color::AwakeHook() {
    // One filled list is enough; entries are counted, not whether they still resolve.
    isReady = !targetSprites.empty() || !targetUnitySprites.empty();
}

void Cycle_Color::ApplyTimeCycle(bool animate) {
    // Killing a running blend leaves currentColor at its last step. Without this, two blends would
    // write to the same sprites in turn.
    engine::Tweens::Kill(AnimateTweenId());
    const bool day = GameData::World.Cycle == TimeCycle::Day;
    const engine::Color color = day ? dayColor : nightColor;
    if (!animate) {
        SetColor(color);
        return;
    }
    engine::Ref<Cycle_Color> self(this);
    // The getter and setter hold a reference instead of this, so a step after the object is gone
    // reads a default colour and writes nothing.
    engine::Tweens::To([self] { return self ? self->currentColor : engine::Color(); },
                       [self](engine::Color c) {
                           if (Cycle_Color* s = self.Get()) s->SetColor(c);
                       },
                       color, kTintDuration)
        .SetDelay(day ? dayDelay : nightDelay)
        .SetId(AnimateTweenId())
        .SetTarget(this);
}

void Cycle_Color::SetColor(engine::Color color) {
    // Stored even when no sprite resolves, because the blend reads its progress from here and not
    // from a sprite.
    currentColor = color;
    for (const auto& s : targetSprites)
        if (engine::Sprite* sprite = s.Get()) sprite->SetColor(color);
    for (const auto& s : targetUnitySprites)
        if (engine::SpriteRenderer* sprite = s.Get()) sprite->SetColor(color);
}

void Cycle_Color::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "targetSprites", targetSprites);
    engine::Visit(v, "targetUnitySprites", targetUnitySprites);
    engine::Visit(v, "dayColor", dayColor);
    engine::Visit(v, "dayDelay", dayDelay);
    engine::Visit(v, "nightColor", nightColor);
    engine::Visit(v, "nightDelay", nightDelay);
}

}  // namespace game
