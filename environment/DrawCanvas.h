#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/routine/Routine.h"
#include "game-data/GameConfig.h"
#include "items/Item_Kinds.h"
#include "world/EnvironmentObject.h"

namespace engine {
class Collider2D;
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

class Detector;
class DraggableObject;

// A surface in an area on which the player paints: with a finger, in the canvas's own brush, or
// by dragging a paintbrush over it, in the brush's line, width and colour. Each stroke is a line
// that follows the pointer once a fixed step, pinned to the canvas rectangle, with a dot where it
// starts and where it ends; some brushes shed drops that run down the canvas. The canvas keeps at
// most GameConfig.Drawing.maxDrawingLine strokes, dropping the oldest first. Nothing is saved.
//
// Made at run time, by name: "drawingLine" (a stroke, under the touch item), "drawingDot" (under
// its stroke), "paintDropLine" (under its stroke) and "paintDropDot" (under its drop line). The
// lines keep their points in local space; every dot gets a new material of the default sprite
// shader.
//
// The canvas is ready when it has its touch item and detector and the configuration lists at
// least one brush line; otherwise it stays inert for good. A brush line the configuration does not
// list is drawn with the first entry, with one log line naming the object that asked for it.
class DrawCanvas : public EnvironmentObject {
public:
    // Its 2D collider gives the canvas rectangle; every stroke is made under it.
    engine::Ref<engine::TouchItem> uiItem;
    // Notices the paintbrush.
    engine::Ref<game::Detector> detector;
    // The finger's brush.
    game::BrushLine brushLine = game::BrushLine::Pencil;
    float lineSize = 10;
    engine::Color lineColor{0, 0, 0, 1};

    bool IsReady() const { return isReady; }
    // The required references that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;
    // Why a brush line cannot be drawn with its own configuration entry (empty when it can).
    static std::string BrushLineProblem(game::BrushLine line);

    // Clears the canvas: every object under the touch item goes back to the pools (or away).
    void Reset();

    // The strokes kept, oldest first (gone ones read as null).
    const std::vector<engine::Ref<engine::LineRenderer>>& Strokes() const { return strokes; }
    engine::LineRenderer* CurrentStroke() const { return currentStroke.Get(); }
    bool IsDrawing() const { return isDrawing; }
    bool IsTrackingBrush() const { return isTrackingBrush; }
    Item_Paintbrush* CurrentBrush() const { return currentBrush.Get(); }
    engine::Vector2 CanvasMin() const { return canvasMin; }
    engine::Vector2 CanvasMax() const { return canvasMax; }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DrawCanvas"; }

protected:
    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;

private:
    using BrushLineConfig = GameConfig::DrawingConfig::BrushLineConfig;

    void HandleDown();
    void HandleUp();
    void OnDetectorEnter(engine::Collider2D& other);
    void OnDetectorExit(engine::Collider2D& other);
    void OnBrushTouchEnd(DraggableObject& brush);
    void Bind(bool bind);

    void StartStroke(game::BrushLine line, float width, engine::Color color);
    void RemoveStroke(size_t index);
    void RestackStrokes();
    void BeginStrokeRoutine();
    engine::Routine StrokeRoutine();
    void EndStroke();
    void PlaceDot(engine::Vector3 point);
    void SpawnPaintDrop(engine::Vector3 point);

    void StartBrushTracking();
    engine::Routine BrushTrackingRoutine();
    void StopBrushTracking();
    // Stops tracking the brush and lets it go: its stroke ends, it leaves the focus depth and is
    // no longer listened to.
    void ReleaseBrush();

    // Where the primary pointer is, in the touch item's space (none without a camera).
    std::optional<engine::Vector3> PointerInCanvas() const;
    bool InsideCanvas(engine::Vector3 local) const;
    // The configuration of the current stroke's brush line (entry 0 for one that is not listed).
    const BrushLineConfig& CurrentLineConfig() const;
    // The brush line as drawn: itself when listed, else entry 0, logged once per line for `asker`.
    game::BrushLine DrawnLine(game::BrushLine line, const engine::SceneObject& asker);

    engine::Ref<engine::LineRenderer> currentStroke;
    std::vector<engine::Ref<engine::LineRenderer>> strokes;
    game::BrushLine currentBrushLine = game::BrushLine::Pencil;
    float currentLineSize = 0;
    engine::Color currentLineColor;
    engine::Ref<engine::Collider2D> canvasCollider;
    engine::Vector2 canvasMin;
    engine::Vector2 canvasMax;
    bool isDrawing = false;
    bool isTrackingBrush = false;
    engine::Ref<Item_Paintbrush> currentBrush;
    bool isReady = false;

    // One stroke routine and one tracking routine at a time: a new one replaces the last, which
    // may not have seen its flag cleared yet.
    engine::RoutineHandle strokeRoutine;
    engine::RoutineHandle trackingRoutine;
    // The brush lines already reported as missing from the configuration.
    std::vector<int> reportedLines;
};

}  // namespace game
