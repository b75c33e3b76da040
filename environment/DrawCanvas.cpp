/*
 * Turns pointer input into line strokes under a touch item. Two paths feed the same stroke code: a
 * press on the item draws with the canvas's own settings, while a dragged paintbrush noticed by
 * the detector starts a tracking routine that opens and closes strokes as the pointer crosses the
 * rectangle. Both go through StartStroke, BeginStrokeRoutine and EndStroke, in that order, and
 * share currentStroke and isDrawing. The routines are stopped by clearing a flag, which they test
 * when they next resume. Objects are held by reference and tested before use, because strokes and
 * brushes can disappear between steps.
 */
#include "environment/DrawCanvas.h"

#include <algorithm>
#include <optional>

#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "world/Detector.h"

namespace game {

using engine::Vector3;

namespace {

// Each newer stroke lies this much nearer than the one before it.
constexpr float kStrokeDepthStep = -0.001f;

// Place 0 gives -0.001 and place 2 gives -0.003. The added one keeps even the oldest stroke off
// the item's own plane at z 0.
float StrokeDepth(size_t place) {
    return static_cast<float>(place + 1) * kStrokeDepthStep;
}

// A line in local space under `parent` at a local point, `width` wide at both ends, in `color`.
engine::LineRenderer& MakeLine(const char* name, engine::Transform& parent, Vector3 at,
                               const engine::AssetName& material, float width, engine::Color color) {
    engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    auto& line = o.AddComponent<engine::LineRenderer>();
    // Neither casts nor receives shadows: the engine's renderers know none.
    line.SetUseWorldSpace(false);
    line.SetMaterial(material.name);
    line.SetStartWidth(width);
    line.SetEndWidth(width);
    line.SetStartColor(color);
    line.SetEndColor(color);
    return line;
}

// A dot sprite under `parent` at a local point, on a new material of the default sprite shader,
// its scale multiplied by `scale`.
engine::SpriteRenderer& MakeDot(const char* name, engine::Transform& parent, Vector3 at,
                                const engine::AssetName& sprite, engine::Color color, float scale) {
    engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
    engine::Transform& t = o.GetTransform();
    t.SetLocalPosition(at);
    // Multiplies the scale the new object already has, so the result is relative to it. A line
    // size of 10 reaches here as 0.1 for a stroke's dot.
    t.SetLocalScale(t.GetLocalScale() * scale);
    auto& dot = o.AddComponent<engine::SpriteRenderer>();
    dot.SetSprite(sprite.name);
    dot.SetMaterial(engine::Material(std::string(engine::Material::kDefaultSpriteShader)));
    dot.SetColor(color);
    return dot;
}

// The enum value doubles as an index into the configured list. With three entries, 0 to 2 are
// listed, while 3 and -1 are not.
bool Listed(game::BrushLine line) {
    const int index = static_cast<int>(line);
    return index >= 0 && static_cast<size_t>(index) < GameConfig::Drawing().BrushLines().size();
}

}  // namespace

std::vector<std::string_view> DrawCanvas::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (!detector) missing.emplace_back("detector");
    return missing;
}

// The text has no closing punctuation because DrawnLine places it in the middle of its own log
// sentence.
std::string DrawCanvas::BrushLineProblem(game::BrushLine line) {
    const size_t count = GameConfig::Drawing().BrushLines().size();
    if (count == 0) return "GameConfig.Drawing.brushLines lists no brush line";
    if (Listed(line)) return {};
    return "GameConfig.Drawing.brushLines has no entry for brushLine " + std::string(EnumNameOrNumber(line)) +
           " (it lists " + std::to_string(count) + ")";
}

// Readiness is decided here and nowhere else. Binding, Reset and the fallback to entry 0 all rest
// on it, so the handlers are never attached while the brush line list is empty.
void DrawCanvas::AwakeHook() {
    isReady = MissingReferences().empty() && !GameConfig::Drawing().BrushLines().empty();
    if (!isReady) return;
    // A rectangle centred on the touch item's origin, measured once.
    canvasCollider = uiItem->GetCollider();
    if (const engine::Collider2D* c = canvasCollider.Get()) {
        // Extents are half sizes: a collider with extents 3 by 2 gives corners (-3, -2) and (3,
        // 2). The centre of the bounds is not used.
        const engine::Bounds b = c->GetBounds();
        canvasMin = {-b.extents.x, -b.extents.y};
        canvasMax = {b.extents.x, b.extents.y};
    }
}

void DrawCanvas::EnableHook() {
    if (isReady) Bind(true);
}

void DrawCanvas::DisableHook() {
    if (!isReady) return;
    // The handlers come off first, so that no press or detector event can start a new stroke once
    // the current one is being ended.
    Bind(false);
    // Deactivation stops the routines: what they were doing ends with them.
    ReleaseBrush();
    // ReleaseBrush returns early when no brush is held, so a stroke drawn by finger depends on
    // this call to clear isDrawing.
    EndStroke();
}

// The two branches must stay mirror images: an event added in one and not removed in the other
// would still reach a disabled canvas. Each object is tested separately because either may be gone
// by the time of unbinding.
void DrawCanvas::Bind(bool bind) {
    engine::TouchItem* item = uiItem.Get();
    Detector* d = detector.Get();
    if (bind) {
        if (item) item->OnDown.Add(this, &DrawCanvas::HandleDown);
        if (item) item->OnRelease.Add(this, &DrawCanvas::HandleUp);
        if (d) d->OnDetectorTriggerEnter.Add(this, &DrawCanvas::OnDetectorEnter);
        if (d) d->OnDetectorTriggerExit.Add(this, &DrawCanvas::OnDetectorExit);
    } else {
        if (item) item->OnDown.Remove(this, &DrawCanvas::HandleDown);
        if (item) item->OnRelease.Remove(this, &DrawCanvas::HandleUp);
        if (d) d->OnDetectorTriggerEnter.Remove(this, &DrawCanvas::OnDetectorEnter);
        if (d) d->OnDetectorTriggerExit.Remove(this, &DrawCanvas::OnDetectorExit);
    }
}

// ---- strokes ----

void DrawCanvas::HandleDown() {
    // DrawnLine runs before the stroke is made, so what StartStroke stores is already a listed
    // brush line or 0.
    StartStroke(DrawnLine(brushLine, GetSceneObject()), lineSize, lineColor);
    BeginStrokeRoutine();
}

void DrawCanvas::HandleUp() {
    EndStroke();
}

// Makes room first, then creates the stroke. With a maximum of 3 and three strokes kept, the
// oldest goes, the other two move to -0.001 and -0.002, and the new one is made at -0.003. It adds
// no points; BeginStrokeRoutine must follow.
void DrawCanvas::StartStroke(game::BrushLine line, float width, engine::Color color) {
    engine::TouchItem* item = uiItem.Get();
    if (!item) return;
    // Strokes destroyed by others no longer count.
    std::erase_if(strokes, [](const engine::Ref<engine::LineRenderer>& s) { return !s; });
    if (strokes.size() >= static_cast<size_t>(GameConfig::Drawing().MaxDrawingLine())) {
        RemoveStroke(0);
        // The new depth comes from the list's size, so without restacking the new stroke would
        // land at the same depth as the newest one kept.
        RestackStrokes();
    }
    // These must be set before MakeLine, since CurrentLineConfig picks the material from
    // currentBrushLine. Dots and drops read them later, so they match the stroke even if the
    // canvas's or brush's settings change meanwhile.
    currentBrushLine = line;
    currentLineSize = width;
    currentLineColor = color;
    engine::LineRenderer& stroke = MakeLine("drawingLine", item->GetTransform(), {0, 0, StrokeDepth(strokes.size())},
                                            CurrentLineConfig().Material(), width, color);
    strokes.emplace_back(&stroke);
    // Stays set after the stroke ends, until another replaces it; isDrawing tells whether it is
    // still growing.
    currentStroke = &stroke;
}

void DrawCanvas::RemoveStroke(size_t index) {
    // Also covers an empty list, which StartStroke can pass on when the configured maximum is 0.
    if (index >= strokes.size()) return;
    // Its dots and drops go with it.
    if (engine::LineRenderer* stroke = strokes[index].Get()) PoolExtensions::Recycle(&stroke->GetSceneObject());
    strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(index));
}

// Needed after a removal, because every later stroke has moved down one index. Points are in local
// space, so moving the transform shifts a whole stroke without touching them.
void DrawCanvas::RestackStrokes() {
    for (size_t i = 0; i < strokes.size(); i++)
        if (engine::LineRenderer* stroke = strokes[i].Get())
            stroke->GetTransform().SetLocalPosition({0, 0, StrokeDepth(i)});
}

void DrawCanvas::BeginStrokeRoutine() {
    if (!currentStroke) return;
    isDrawing = true;
    // The flag has just been set again, so an earlier routine that had not yet noticed it cleared
    // would carry on and add its own points to the new stroke.
    StopRoutine(strokeRoutine);
    strokeRoutine = StartRoutine(StrokeRoutine());
}

// Adds one point per fixed step while the pointer is down, even if it has not moved. A raised
// pointer only pauses the points; the loop ends when isDrawing is cleared or the stroke is gone.
engine::Routine DrawCanvas::StrokeRoutine() {
    bool firstPoint = true;
    while (isDrawing) {
        engine::LineRenderer* stroke = currentStroke.Get();
        if (!stroke) {
            // Cleared away while drawing.
            isDrawing = false;
            break;
        }
        const engine::PointerState pointer = engine::Input::PrimaryPointer();
        if (pointer.down) {
            if (const std::optional<Vector3> local = PointerInCanvas()) {
                // A pointer outside the rectangle draws along its edge: with a right edge at 3, x
                // 3.4 becomes 3. Z is set to 0 because the stroke's transform already carries the
                // depth.
                const Vector3 point{std::clamp(local->x, canvasMin.x, canvasMax.x),
                                    std::clamp(local->y, canvasMin.y, canvasMax.y), 0};
                const int n = stroke->GetPositionCount();
                // The count grows first so that index n exists when the point is written.
                stroke->SetPositionCount(n + 1);
                stroke->SetPosition(n, point);
                const BrushLineConfig& config = CurrentLineConfig();
                // The rate is a percentage tested for each point: 25 sheds a drop at about one
                // point in four, and 0 sheds none. Holding still therefore keeps shedding drops.
                if (config.PaintDrop() && engine::Random::Shared().Range(0.0f, 100.0f) < config.PaintDropRate())
                    SpawnPaintDrop(point);
                // The starting dot waits for the first recorded point, since a step may pass with
                // the pointer up or no camera to place it.
                if (firstPoint) {
                    firstPoint = false;
                    PlaceDot(point);
                }
            }
        }
        co_await engine::NextFixedStep();
    }
}

// Clears the flag and leaves the routine to finish by itself. If the stroke is already gone this
// returns early, and StrokeRoutine clears the flag instead. A stroke with one point gets both its
// dots at that point.
void DrawCanvas::EndStroke() {
    engine::LineRenderer* stroke = currentStroke.Get();
    if (!stroke) return;
    isDrawing = false;
    // A stroke that got no point has no end to mark.
    const int n = stroke->GetPositionCount();
    if (n > 0) PlaceDot(stroke->GetPosition(n - 1));
}

void DrawCanvas::PlaceDot(Vector3 point) {
    engine::LineRenderer* stroke = currentStroke.Get();
    if (!stroke) return;
    MakeDot("drawingDot", stroke->GetTransform(), point, CurrentLineConfig().Dot(), currentLineColor,
            currentLineSize / 100);
}

// Hangs a short line and a dot on the current stroke at the given point, then lets both run down
// after a random delay.
void DrawCanvas::SpawnPaintDrop(Vector3 point) {
    engine::LineRenderer* stroke = currentStroke.Get();
    if (!stroke) return;
    engine::Random& random = engine::Random::Shared();
    const float size = random.Range(0.2f, 0.4f);
    const float fall = random.Range(-25.0f, -10.0f);
    // Never out of the bottom of the rectangle.
    const float dropRange = std::min(std::max(fall, canvasMin.y - point.y), 0.0f);
    const BrushLineConfig& config = CurrentLineConfig();
    engine::LineRenderer& drop =
        MakeLine("paintDropLine", stroke->GetTransform(), point, config.Material(), size * currentLineSize,
                 currentLineColor);
    // Both points must exist before the tween, which moves only point 1; point 0 stays at the
    // place where the drop began.
    drop.SetPositions({{0, 0, 0}, {0, 0, 0}});
    engine::SpriteRenderer& dot = MakeDot("paintDropDot", drop.GetTransform(), {0, 0, 0}, config.Dot(),
                                          currentLineColor, size * (currentLineSize / 100));

    const engine::TweenId id = engine::TweenId::Text(GetInstanceID(), "_delayed-call");
    // The callbacks capture references and plain numbers, not raw pointers, because the stroke and
    // its drops may be removed during the delay of up to a second or the fall of up to 2.5
    // seconds.
    engine::Tweens::DelayedCall(random.Range(0.0f, 1.0f),
                                [id, dropRange, line = engine::Ref<engine::LineRenderer>(&drop),
                                 drip = engine::Ref<engine::SpriteRenderer>(&dot)] {
                                    engine::LineRenderer* l = line.Get();
                                    if (!l) return;
                                    const float duration = engine::Random::Shared().Range(1.0f, 2.5f);
                                    // One value drives both the line's end and the dot. The dot is
                                    // a child of the line, so the same local position keeps it at
                                    // the tip.
                                    engine::Tweens::Value(0.0f, dropRange, duration,
                                                          [line, drip](float value) {
                                                              if (engine::LineRenderer* run = line.Get())
                                                                  run->SetPosition(1, {0, value, 0});
                                                              if (engine::SpriteRenderer* d = drip.Get())
                                                                  d->GetTransform().SetLocalPosition({0, value, 0});
                                                          })
                                        .SetId(id)
                                        .SetTarget(&l->GetSceneObject());
                                })
        .SetId(id)
        .SetIgnoreTimeScale(true)
        .SetTarget(&drop.GetSceneObject());
}

void DrawCanvas::Reset() {
    if (!isReady) return;
    engine::TouchItem* item = uiItem.Get();
    if (!item) return;
    // Everything under it, inactive objects included, parents before their children.
    std::vector<engine::Ref<engine::SceneObject>> under;
    // The walk starts at the touch item but never lists it, so the item itself stays.
    std::vector<const engine::Transform*> open{&item->GetTransform()};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        for (engine::Transform* child : t->Children()) {
            under.emplace_back(&child->GetSceneObject());
            open.push_back(child);
        }
    }
    for (const engine::Ref<engine::SceneObject>& o : under) PoolExtensions::Recycle(o.Get());
    strokes.clear();
}

// ---- the paintbrush ----

void DrawCanvas::OnDetectorEnter(engine::Collider2D& other) {
    engine::SceneObject& o = other.GetSceneObject();
    if (!o.CompareTag("Item")) return;
    Item_Paintbrush* brush = o.GetComponent<Item_Paintbrush>();
    if (!brush || !brush->IsTouching() || !brush->IsDragging()) return;
    // One brush at a time: a second brush entering is ignored until ReleaseBrush clears both of
    // these.
    if (isTrackingBrush || currentBrush) return;
    currentBrush = brush;
    // A finger can lift while the brush is still inside the detector, which gives no exit, so the
    // end of the touch is a second way to release it.
    brush->AddOnTouchEnd(this, &DrawCanvas::OnBrushTouchEnd);
    brush->EnableFocusZPosition();
    StartBrushTracking();
}

void DrawCanvas::OnDetectorExit(engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag("Item")) return;
    Item_Paintbrush* brush = currentBrush.Get();
    if (!isTrackingBrush || !brush || !brush->IsTouching()) return;
    // Another item leaving the detector must not end the stroke of the brush being tracked.
    if (&other.GetSceneObject() != &brush->GetSceneObject()) return;
    ReleaseBrush();
}

void DrawCanvas::OnBrushTouchEnd(DraggableObject& /*brush*/) {
    ReleaseBrush();
}

void DrawCanvas::StartBrushTracking() {
    isTrackingBrush = true;
    StopRoutine(trackingRoutine);
    trackingRoutine = StartRoutine(BrushTrackingRoutine());
}

// The pointer's position, not the brush's, decides when to draw. Sliding out of the rectangle and
// back while still tracked therefore gives two separate strokes.
engine::Routine DrawCanvas::BrushTrackingRoutine() {
    while (isTrackingBrush) {
        Item_Paintbrush* brush = currentBrush.Get();
        if (!brush) {
            // The brush went away while it drew: nothing holds it any more.
            StopBrushTracking();
            break;
        }
        if (const std::optional<Vector3> local = PointerInCanvas()) {
            const bool inside = InsideCanvas(*local);
            // Testing isDrawing makes this act only on the crossing; without it a new stroke would
            // start at every fixed step.
            if (inside && !isDrawing) {
                StartStroke(DrawnLine(brush->GetBrushLine(), brush->GetSceneObject()), brush->LineSize(),
                            brush->LineColor());
                BeginStrokeRoutine();
            } else if (!inside && isDrawing) {
                EndStroke();
            }
        }
        co_await engine::NextFixedStep();
    }
}

void DrawCanvas::StopBrushTracking() {
    isTrackingBrush = false;
    EndStroke();
}

void DrawCanvas::ReleaseBrush() {
    // An exit and an end of touch can both arrive for one brush. The second call stops here;
    // otherwise it would reach EndStroke again and add another end dot.
    if (!isTrackingBrush && !currentBrush) return;
    StopBrushTracking();
    if (Item_Paintbrush* brush = currentBrush.Get()) {
        brush->DisableFocusZPosition();
        brush->RemoveOnTouchEnd(this, &DrawCanvas::OnBrushTouchEnd);
    }
    // Cleared last, since the calls above need the brush; from here on OnDetectorEnter accepts a
    // new one.
    currentBrush.Reset();
}

// ---- helpers ----

std::optional<Vector3> DrawCanvas::PointerInCanvas() const {
    const engine::Camera* camera = GameManager::GetMainCamera();
    const engine::TouchItem* item = uiItem.Get();
    if (!camera || !item) return std::nullopt;
    const engine::Vector2 screen = engine::Input::PrimaryPointer().position;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return item->GetTransform().InverseTransformPoint(world);
}

// Edges count as inside, so a point clamped onto the border still passes.
bool DrawCanvas::InsideCanvas(Vector3 local) const {
    return local.x >= canvasMin.x && local.x <= canvasMax.x && local.y >= canvasMin.y && local.y <= canvasMax.y;
}

const DrawCanvas::BrushLineConfig& DrawCanvas::CurrentLineConfig() const {
    // Ready means the list has an entry; a line it does not list was drawn as entry 0.
    const std::vector<BrushLineConfig>& lines = GameConfig::Drawing().BrushLines();
    return lines[Listed(currentBrushLine) ? static_cast<size_t>(currentBrushLine) : 0];
}

game::BrushLine DrawCanvas::DrawnLine(game::BrushLine line, const engine::SceneObject& asker) {
    if (Listed(line)) return line;
    const int value = static_cast<int>(line);
    // Reports once per value, not per asker: a second object wanting the same unlisted line adds
    // no log entry.
    if (std::find(reportedLines.begin(), reportedLines.end(), value) == reportedLines.end()) {
        reportedLines.push_back(value);
        engine::Log::Warning("DrawCanvas : \"" + engine::ObjectPath(asker) + "\" draws on \"" +
                             engine::ObjectPath(GetSceneObject()) + "\", but " + BrushLineProblem(line) +
                             "; it draws with entry 0");
    }
    return static_cast<game::BrushLine>(0);
}

// Only the settings are visited; strokes, the rectangle and the tracking state are built at run
// time.
void DrawCanvas::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "brushLine", brushLine);
    engine::Visit(v, "lineSize", lineSize);
    engine::Visit(v, "lineColor", lineColor);
}

}  // namespace game
