/*
 * Decides whether a mind bubble shows, and fills or empties the food previews under its mind
 * point, taking them from the pools and giving them back there.
 */
#include "characters/MindBubble.h"

#include <vector>

#include "app/PoolExtensions.h"
#include "engine/core/SceneObject.h"

namespace game::mind_bubble {

bool Shows(bool wants, bool poisoned, bool sick, bool burned, bool frozen) {
    return (wants || poisoned || sick) && !burned && !frozen;
}

void ClearPreviews(engine::SceneObject* point) {
    if (!point) return;
    // The loop runs over its own copy of the child list, so a preview may leave the point while it
    // is recycled.
    const std::vector<engine::Transform*> previews = point->GetTransform().Children();
    for (engine::Transform* child : previews) PoolExtensions::Recycle(&child->GetSceneObject());
}

engine::SceneObject* SpawnPreview(engine::SceneObject* point, engine::SceneObject* prefab) {
    if (!point || !prefab) return nullptr;
    return PoolExtensions::Spawn(prefab, &point->GetTransform(), point->GetTransform().GetPosition(),
                                 engine::Quaternion{});
}

}  // namespace game::mind_bubble
