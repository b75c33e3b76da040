/*
 * Looks up hung objects by index, checking the range and then the reference; At still gives the
 * transform of an inactive object, so callers who care must ask IsActive as well.
 */
#include "engine/render/SpriteAttachPoint.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* SpriteAttachPoint::At(size_t index) const {
    if (index >= attachPoints.size()) return nullptr;
    SceneObject* o = attachPoints[index].Get();
    return o ? &o->GetTransform() : nullptr;
}

bool SpriteAttachPoint::IsActive(size_t index) const {
    if (index >= attachPoints.size()) return false;
    const SceneObject* o = attachPoints[index].Get();
    return o && o->ActiveInHierarchy();
}

void SpriteAttachPoint::VisitFields(FieldVisitor& v) {
    Visit(v, "attachPoints", attachPoints);
}

}  // namespace engine
