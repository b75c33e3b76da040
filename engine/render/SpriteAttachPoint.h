#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;

// Named places on a sprite where other objects are hung: a list of transforms set in content
// (the objects at those places), read by index. An entry left empty, or whose object is gone,
// gives no transform.
class SpriteAttachPoint : public Component {
public:
    std::vector<Ref<SceneObject>> attachPoints;

    size_t Count() const { return attachPoints.size(); }
    // The transform of entry `index`; null out of range and for an empty entry.
    Transform* At(size_t index) const;
    // Whether entry `index` exists and its object is active in the hierarchy.
    bool IsActive(size_t index) const;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SpriteAttachPoint"; }
};

}  // namespace engine
