/*
 * Turns paintbrush contacts reported by a detector into a drawing that appears step by step. Enter
 * and exit events pass through IsStroke to DrawingImage, which counts the stroke, recolours both
 * sprites through ShowProgress and, on the last stroke, shows the drawing's completion object. A
 * click leads to WipeDrawingImage, which goes back to the blank state through SetDrawingImage.
 * drawingIndex and drawingTimes hold the progress and are reset together there, while
 * isInitialized, decided in AwakeHook, gates binding, drawing and wiping.
 */
#include "fixed-objects/MagicDrawingBoard.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/DeviceParts.h"
#include "items/Item_Kinds.h"
#include "world/Detector.h"

namespace game {

namespace {
// White with zero alpha, so raising the alpha alone brings a sprite out untinted.
constexpr engine::Color kClear{1, 1, 1, 0};

// Keeps blend factors and alphas within 0 to 1; the mask's 4 * p, for one, reaches 2 at half
// progress.
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void MagicDrawingBoard::DrawingData::VisitFields(engine::FieldVisitor& v) {
    game::Visit(v, "image", image);
    engine::Visit(v, "drawingCompleteObject", drawingCompleteObject);
    engine::Visit(v, "drawingCompleteEffect", drawingCompleteEffect);
    engine::VisitAsset(v, "drawingCompleteShotSound", drawingCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "startColor", startColor);
    engine::Visit(v, "endColor", endColor);
    engine::Visit(v, "requireDrawingTimes", requireDrawingTimes);
}

// Effects and sounds are not listed, so a board without them still becomes ready. An empty
// drawings list counts as missing because a stroke needs something to pick from.
std::vector<std::string_view> MagicDrawingBoard::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (!detector) missing.emplace_back("detector");
    if (!drawingImage) missing.emplace_back("drawingImage");
    if (!drawingMaskImage) missing.emplace_back("drawingMaskImage");
    if (drawings.empty()) missing.emplace_back("drawings");
    return missing;
}

void MagicDrawingBoard::AwakeHook() {
    // The flag has to be set before SetDrawingImage runs, since that method returns at once while
    // it is false.
    isInitialized = ReadyOrLogged(*this, MissingReferences());
    if (isInitialized) SetDrawingImage(-1);
}

void MagicDrawingBoard::EnableHook() {
    if (isInitialized) BindHandlers(true);
}

void MagicDrawingBoard::DisableHook() {
    if (isInitialized) BindHandlers(false);
}

// The two branches must mirror each other: a handler added without its matching Remove would stay
// bound after the board is disabled.
void MagicDrawingBoard::BindHandlers(bool bind) {
    engine::TouchItem* item = uiItem.Get();
    Detector* d = detector.Get();
    if (bind) {
        if (item) item->OnClick.Add(this, &MagicDrawingBoard::HandleClick);
        if (d) d->OnDetectorTriggerEnter.Add(this, &MagicDrawingBoard::OnDetectorEnter);
        if (d) d->OnDetectorTriggerExit.Add(this, &MagicDrawingBoard::OnDetectorExit);
    } else {
        if (item) item->OnClick.Remove(this, &MagicDrawingBoard::HandleClick);
        if (d) d->OnDetectorTriggerEnter.Remove(this, &MagicDrawingBoard::OnDetectorEnter);
        if (d) d->OnDetectorTriggerExit.Remove(this, &MagicDrawingBoard::OnDetectorExit);
    }
}

// The tag is tested first, so the component lookup runs just for items. Touching and dragging must
// both hold at the moment of the event.
bool MagicDrawingBoard::IsStroke(const engine::Collider2D& other) {
    const engine::SceneObject& o = other.GetSceneObject();
    if (!o.CompareTag("Item")) return false;
    const Item_Paintbrush* brush = o.GetComponent<Item_Paintbrush>();
    return brush && brush->IsTouching() && brush->IsDragging();
}

void MagicDrawingBoard::OnDetectorEnter(engine::Collider2D& other) {
    if (IsStroke(other)) DrawingImage();
}

// The brush is judged anew on the way out: one that is no longer touching or dragging by then adds
// no second stroke.
void MagicDrawingBoard::OnDetectorExit(engine::Collider2D& other) {
    if (IsStroke(other)) DrawingImage();
}

void MagicDrawingBoard::SetDrawingImage(int index) {
    if (!isInitialized) return;
    // With three drawings, 0 to 2 are kept, while 3 or -5 becomes -1.
    drawingIndex = index >= 0 && index < static_cast<int>(drawings.size()) ? index : -1;
    drawingTimes = 0;
    if (engine::Sprite* image = drawingImage.Get())
        image->SetSprite(drawingIndex < 0 ? std::string("blank") : drawings[static_cast<size_t>(drawingIndex)].image.name);
    // Both sprites go transparent, so a newly picked drawing stays unseen until ShowProgress
    // raises its alpha.
    if (engine::Sprite* image = drawingImage.Get()) image->SetColor(kClear);
    if (engine::Sprite* mask = drawingMaskImage.Get()) mask->SetColor(kClear);
    // Hides the completion object of every drawing, because drawingIndex is already overwritten
    // and the previous drawing is no longer known here.
    for (const DrawingData& d : drawings)
        if (engine::SceneObject* done = d.drawingCompleteObject.Get()) done->SetActive(false);
}

void MagicDrawingBoard::WipeDrawingImage() {
    if (!isInitialized || drawingIndex < 0) return;
    SetDrawingImage(-1);
    PlayEffect(wipeEffect.Get(), false);
    PlayShotSound(wipeShotSound);
}

// A clean board is not complete. A drawing that requires 0 strokes counts as complete as soon as
// it is selected.
bool MagicDrawingBoard::IsDrawingComplete() const {
    if (drawingIndex < 0 || drawingIndex >= static_cast<int>(drawings.size())) return false;
    return drawingTimes >= drawings[static_cast<size_t>(drawingIndex)].requireDrawingTimes;
}

void MagicDrawingBoard::DrawingImage() {
    if (!isInitialized) return;
    // SetDrawingImage also zeroes the count, so the stroke that picks the drawing is counted below
    // as its first.
    if (drawingIndex == -1) SetDrawingImage(engine::Random::Shared().Range(0, static_cast<int>(drawings.size())));
    if (drawingIndex < 0 || drawingIndex >= static_cast<int>(drawings.size())) return;
    const DrawingData& drawing = drawings[static_cast<size_t>(drawingIndex)];
    // Strokes on a finished drawing stop here, without effect or sound, until a wipe. Past this
    // point requireDrawingTimes is at least 1, which ShowProgress relies on for its division.
    if (drawingTimes >= drawing.requireDrawingTimes) return;
    drawingTimes++;
    ShowProgress(drawing);
    PlayStrokeEffect();
    PlayShotSound(drawingShotSound);
    // The count rises by one and stops at the limit, so equality holds once per drawing: with 25
    // required, on stroke 25 and not again.
    if (drawingTimes == drawing.requireDrawingTimes) {
        if (engine::SceneObject* done = drawing.drawingCompleteObject.Get()) done->SetActive(true);
        PlayEffect(drawing.drawingCompleteEffect.Get(), false);
        PlayShotSound(drawing.drawingCompleteShotSound);
    }
}

void MagicDrawingBoard::ShowProgress(const DrawingData& drawing) {
    const float p = static_cast<float>(drawingTimes) / static_cast<float>(drawing.requireDrawingTimes);
    engine::Color mask;
    engine::Color image = kClear;
    // With 25 strokes required, stroke 5 gives p = 0.2: the mask is 0.4 of the way to the end
    // colour with alpha 0.8, and the drawing is still invisible.
    if (p <= 0.5f) {
        // The mask fades in over the first quarter and turns towards the end colour over the half.
        mask = engine::Color::Lerp(drawing.startColor, drawing.endColor, Clamp01(2 * p));
        mask.a = Clamp01(4 * p);
    } else {
        // Then it fades out while the drawing fades in.
        mask = drawing.endColor;
        // Both formulas give a mask alpha of 1 around p = 0.5, so the switch shows no jump. Stroke
        // 20 of 25 gives p = 0.8: mask alpha 0.4, drawing alpha 0.6.
        mask.a = Clamp01(2 * (1 - p));
        image.a = Clamp01(2 * (p - 0.5f));
    }
    if (engine::Sprite* m = drawingMaskImage.Get()) m->SetColor(mask);
    if (engine::Sprite* i = drawingImage.Get()) i->SetColor(image);
}

void MagicDrawingBoard::PlayStrokeEffect() {
    const Detector* d = detector.Get();
    if (!d) return;
    engine::Vector3 at = d->GetTransform().GetPosition();
    // A random point in the unit circle, stretched by the collider's extents, lands in an ellipse
    // around the detector's position: (0.5, -0.5) with extents 4 and 2 shifts the effect by 2 and
    // -1. Without a collider it plays at the position itself.
    const engine::Vector2 spread = engine::Random::Shared().InsideUnitCircle();
    if (const engine::Collider2D* c = d->detectorCollider.Get()) {
        const engine::Vector3 extents = c->GetBounds().extents;
        at.x += spread.x * extents.x;
        at.y += spread.y * extents.y;
    }
    PlayShotEffect(drawingShotEffect.Get(), at);
}

// Passes on the configured fields; drawingIndex, drawingTimes and isInitialized are left out, so a
// visitor does not see the progress.
void MagicDrawingBoard::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "drawingImage", drawingImage);
    engine::Visit(v, "drawingMaskImage", drawingMaskImage);
    engine::Visit(v, "drawingShotEffect", drawingShotEffect);
    engine::VisitAsset(v, "drawingShotSound", drawingShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "wipeEffect", wipeEffect);
    engine::VisitAsset(v, "wipeShotSound", wipeShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "drawings", drawings);
}

}  // namespace game
