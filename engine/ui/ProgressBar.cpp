/*
 * Shows a value as the width of a sliced sprite. The full size is captured once per sprite, before
 * the first resize, because afterwards the sprite only has its shrunken size; every later Apply
 * works from that capture.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace engine {

Sprite* ProgressBar::GetSlicedSpriteBar() const { return slicedSpriteBar.Get(); }

void ProgressBar::SetSlicedSpriteBar(Sprite* s) {
    slicedSpriteBar.Reset(s);
    // The new sprite has a full size of its own, so the old capture must not be used for it.
    captured = false;
    Apply();
}

void ProgressBar::CaptureFullSize() {
    Sprite* bar = slicedSpriteBar.Get();
    if (captured || !bar) return;
    fullSize = bar->Size();
    captured = true;
    leftAnchored = &bar->GetSceneObject() != &GetSceneObject();
    if (leftAnchored) fullLocalX = bar->GetTransform().GetLocalPosition().x;
}

float ProgressBar::FullWidth() const {
    const_cast<ProgressBar*>(this)->CaptureFullSize();
    return fullSize.x;
}

void ProgressBar::Apply() {
    CaptureFullSize();
    Sprite* bar = slicedSpriteBar.Get();
    if (!bar) return;
    bar->SetDimensions({fullSize.x * value, fullSize.y});
    if (!leftAnchored) return;
    Transform& t = bar->GetTransform();
    Vector3 p = t.GetLocalPosition();
    // Half the lost width moves the centre left. At full width 100, value 0.25 and scale 1 it
    // moves by 37.5, and the left edge stays at -50 from the full position.
    p.x = fullLocalX - fullSize.x * (1 - value) / 2 * t.GetLocalScale().x;
    t.SetLocalPosition(p);
}

void ProgressBar::SetValue(float v) {
    float before = value;
    // NaN and infinities become 0, so they never reach the sprite's size.
    value = std::isfinite(v) ? math::Clamp01(v) : 0.0f;
    Apply();
    if (before < 1 && value >= 1) OnProgressComplete.Raise();
}

void ProgressBar::Awake() { Apply(); }

void ProgressBar::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "slicedSpriteBar", slicedSpriteBar);
    Visit(v, "value", value);
}

}  // namespace engine
