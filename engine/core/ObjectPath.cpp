/*
 * Builds a slash-separated path by climbing from an object to its root.
 */
#include "engine/core/ObjectPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::string ObjectPath(const SceneObject& object) {
    std::string path = object.GetName();
    // A root skips the loop and yields just its name.
    for (const Transform* t = object.GetTransform().GetParent(); t; t = t->GetParent())
        path = t->GetSceneObject().GetName() + "/" + path;
    return path;
}

}  // namespace engine
