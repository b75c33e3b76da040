/*
 * Gives renderers their draw-order keys, world boxes and place in the shared live list, and holds
 * the code of SortingGroup as well. A sort path runs from the outermost active group inward and
 * ends with the renderer's own part, the form DrawsBefore compares. Layer names turn into indexes
 * when a key is built, not when the name is set, so a changed layer list shows in the next key.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"
#include "engine/render/SortingGroup.h"

namespace engine {

Renderer::Renderer() {
    IgnoreContacts();
}
Renderer::~Renderer() = default;

void Renderer::OnAttached() { LiveList<Renderer>::Of().Add(*this); }
void Renderer::OnTeardown() { LiveList<Renderer>::Of().Remove(*this); }

std::vector<Renderer*> Renderer::All() { return LiveList<Renderer>::Of().Snapshot(); }

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
    // A new name may be unknown as well, so it gets its own warning.
    warnedLayer = false;
}

int Renderer::SortingLayerIndex() const {
    return ResolveSortingLayer(sortingLayerName, warnedLayer, GetSceneObject().GetName());
}

namespace {
// The sorting groups from the outermost down to `t` itself.
std::vector<SortKeyPart> GroupPath(const Transform& t) {
    std::vector<SortKeyPart> path;
    // The walk starts at the object itself, so a group beside the renderer counts too. Inactive or
    // disabled groups add no part, which leaves their renderers to sort by the remaining groups.
    for (const Transform* p = &t; p; p = p->GetParent()) {
        if (SortingGroup* g = p->GetSceneObject().GetComponent<SortingGroup>(); g && g->IsActiveAndEnabled())
            path.push_back(g->KeyPart());
    }
    // Parts were gathered from the inside out, but the outermost group must be compared first.
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

std::vector<SortKeyPart> Renderer::SortPath() const {
    std::vector<SortKeyPart> path = GroupPath(GetTransform());
    path.push_back({SortingLayerIndex(), sortingOrder, GetTransform().GetPosition().z, GetInstanceID()});
    return path;
}

std::vector<SortKeyPart> SortPathOf(const SceneObject& object) {
    if (Renderer* r = object.GetComponent<Renderer>()) return r->SortPath();
    return GroupPath(object.GetTransform());
}

Bounds Renderer::WorldBoxOf(Rect local) const {
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    // All four corners are needed because rotation can make any of them the extreme one: a unit
    // square turned by 45 degrees needs a box about 1.41 wide.
    Vector3 corners[4] = {m.MultiplyPoint({local.x, local.y, 0}), m.MultiplyPoint({local.XMax(), local.y, 0}),
                          m.MultiplyPoint({local.x, local.YMax(), 0}), m.MultiplyPoint({local.XMax(), local.YMax(), 0})};
    Bounds b(corners[0], {});
    for (int i = 1; i < 4; i++) b.Encapsulate(corners[i]);
    return b;
}

void Renderer::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "sortingLayerName", sortingLayerName);
    Visit(v, "sortingOrder", sortingOrder);
    Visit(v, "lit", lit);
}

void TintedRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Visit(v, "color", color);
    Visit(v, "flipX", flipX);
    Visit(v, "flipY", flipY);
}

// ---- SortingGroup ----

void SortingGroup::SetSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
    warnedLayer = false;
}

int SortingGroup::SortingLayerIndex() const {
    return ResolveSortingLayer(sortingLayerName, warnedLayer, GetSceneObject().GetName());
}

SortKeyPart SortingGroup::KeyPart() const {
    // The instance id separates two groups with equal layer, order and depth, so their renderers
    // do not interleave.
    return {SortingLayerIndex(), sortingOrder, GetTransform().GetPosition().z, GetInstanceID()};
}

void SortingGroup::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "sortingLayerName", sortingLayerName);
    Visit(v, "sortingOrder", sortingOrder);
}

}  // namespace engine
