/*
 * Keeps a scene's objects in one owning array, beside a separate list of non-owning root pointers.
 * Adopt and Release transfer ownership and keep each object's sceneIndex equal to its array
 * position. Neither touches the root list, which AddRoot and RemoveRoot maintain.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string sceneName, bool asset) : name(std::move(sceneName)), isAsset(asset) {}

Scene::~Scene() { DeleteAllNow(); }

SceneObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (SceneObject* r : roots) {
        if (r->IsDestroyed() || r->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return r;
        // When the rest of the path fails under this root, the search goes on to later roots of
        // the same name.
        if (Transform* t = r->GetTransform().Find(path.substr(slash + 1))) return &t->GetSceneObject();
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<SceneObject> o) {
    o->sceneIndex = objects.size();
    objects.push_back(std::move(o));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* o) {
    size_t i = o->sceneIndex;
    // Null tells the caller that this scene does not hold o.
    if (i >= objects.size() || objects[i].get() != o) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(objects[i]);
    // The last object fills the gap, so removal needs no shifting but changes the order: releasing
    // index 1 of 4 moves index 3 to 1.
    if (i + 1 != objects.size()) {
        objects[i] = std::move(objects.back());
        objects[i]->sceneIndex = i;
    }
    objects.pop_back();
    return owned;
}

void Scene::AddRoot(SceneObject* o) { roots.push_back(o); }

void Scene::RemoveRoot(SceneObject* o) {
    auto it = std::find(roots.begin(), roots.end(), o);
    if (it != roots.end()) roots.erase(it);
}

void Scene::DeleteAllNow() {
    roots.clear();
    // Children first is not needed here: no callbacks run, and transforms are not consulted.
    for (auto& o : objects) {
        o->GetTransform().children.clear();
        o->GetTransform().parent = nullptr;
    }
    objects.clear();
}

}  // namespace engine
