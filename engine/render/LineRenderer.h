#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through its points, in world space or in the object's local space, with widths and
// colours blended from start to end and a material by name. Made at run time (strokes).
class LineRenderer : public Renderer {
public:
    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    // Growing adds points at the origin; shrinking drops the last points.
    void SetPositionCount(int count);
    // Out-of-range indexes are refused with a log line (Get gives zero).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 p);
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    bool GetUseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool w) { useWorldSpace = w; }
    float GetStartWidth() const { return startWidth; }
    void SetStartWidth(float w) { startWidth = w; }
    float GetEndWidth() const { return endWidth; }
    void SetEndWidth(float w) { endWidth = w; }
    Color GetStartColor() const { return startColor; }
    void SetStartColor(Color c) { startColor = c; }
    Color GetEndColor() const { return endColor; }
    void SetEndColor(Color c) { endColor = c; }
    const std::string& GetMaterial() const { return material.name; }
    void SetMaterial(std::string name) { material.name = std::move(name); }

    Bounds GetBounds() const override;
    bool DrawsSomething() const override { return positions.size() >= 2; }
    DrawKind Kind() const override { return DrawKind::Line; }
    void Describe(DrawItem& item) const override;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "LineRenderer"; }

private:
    bool InRange(int index, const char* what) const;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    AssetName material;
};

}  // namespace engine
