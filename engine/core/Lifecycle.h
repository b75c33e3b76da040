#pragma once

#include <vector>

namespace engine {

class Behaviour;
class Component;
class SceneObject;

// Defers Awake and OnEnable while a loader or a copy builds objects: while any batch lives,
// activations only set flags; when the last batch ends, the objects it was asked to wake get
// their calls, parent before children, ordered by their types' execution order.
class LifecycleBatch {
public:
    LifecycleBatch();
    ~LifecycleBatch();
    LifecycleBatch(const LifecycleBatch&) = delete;
    LifecycleBatch& operator=(const LifecycleBatch&) = delete;
    void Wake(SceneObject& root);

private:
    std::vector<SceneObject*> roots;
};

// The engine's own lifecycle bookkeeping (not for game code).
class Lifecycle {
public:
    static bool Suspended();
    // Runs the due Awake/OnEnable calls of everything active below the roots.
    static void Sync(const std::vector<SceneObject*>& roots);
    // Recomputes active-in-hierarchy below `object` after a change of its own flag or parent.
    static void RefreshActive(SceneObject& object);
    static void EnableBehaviour(Behaviour& b);
    static void DisableBehaviour(Behaviour& b);
    static void MarkDestroyedRecursive(SceneObject& object);
};

}  // namespace engine
