#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace game::mind_bubble {

// What the humans' and animals' mind bubbles share.

// Whether the bubble shows once nothing hides it: a want or a poisoning or sickness to tell, and
// the character neither burned nor frozen.
bool Shows(bool wants, bool poisoned, bool sick, bool burned, bool frozen);
// Gives the food previews under the mind point back to the pools.
void ClearPreviews(engine::SceneObject* point);
// A copy of the wanted food's template under the mind point, at its position; null without a
// point, a template or a copy.
engine::SceneObject* SpawnPreview(engine::SceneObject* point, engine::SceneObject* prefab);

}  // namespace game::mind_bubble
