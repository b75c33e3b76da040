#pragma once

#include <cstdint>

namespace engine {

class Scene;
class SceneObject;

// A hash of what a scene holds: every object's name, flags, layer, tag and local pose, and
// every component's type and editor fields, in hierarchy order. Two runs that did the same
// things give the same hash, which is how determinism is checked.
uint64_t HashScene(const Scene& scene);
uint64_t HashObject(const SceneObject& object);

}  // namespace engine
