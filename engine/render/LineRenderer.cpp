/*
 * Stores a polyline's points and turns them into world positions, bounds and a draw entry. Access
 * to a single point goes through InRange, which logs a bad index before the vector is touched.
 * GetBounds builds on WorldPositions, so both follow useWorldSpace.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

bool LineRenderer::InRange(int index, const char* what) const {
    if (index >= 0 && index < GetPositionCount()) return true;
    Log::Warning(std::string("LineRenderer: ") + what + " index " + std::to_string(index) + " out of range (" +
                 std::to_string(GetPositionCount()) + " points) on \"" + GetSceneObject().GetName() + "\"");
    return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return InRange(index, "GetPosition") ? positions[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (InRange(index, "SetPosition")) positions[static_cast<size_t>(index)] = p;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    for (const Vector3& p : positions) out.push_back(m.MultiplyPoint(p));
    return out;
}

Bounds LineRenderer::GetBounds() const {
    std::vector<Vector3> w = WorldPositions();
    // Without points the box is empty at the object's position; returning here also keeps w[0]
    // below from reading an empty vector.
    if (w.empty()) return Bounds(GetTransform().GetPosition(), {});
    Bounds b(w[0], {});
    for (const Vector3& p : w) b.Encapsulate(p);
    // The wider end sets the margin for the whole line: widths 2 and 6 add 3 to the x and y
    // extents. The z extent is not widened.
    float half = std::max(startWidth, endWidth) / 2;
    b.extents.x += half;
    b.extents.y += half;
    return b;
}

void LineRenderer::Describe(DrawItem& item) const {
    item.image = material.name;
    item.color = startColor;
}

void LineRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Visit(v, "positions", positions);
    Visit(v, "useWorldSpace", useWorldSpace);
    Visit(v, "startWidth", startWidth);
    Visit(v, "endWidth", endWidth);
    Visit(v, "startColor", startColor);
    Visit(v, "endColor", endColor);
    VisitAsset(v, "material", material, AssetKind::Material);
}

}  // namespace engine
