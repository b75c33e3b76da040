#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Owns its scene objects (all of them, children included; the hierarchy lives in the
// transforms). The running scene's objects live and update; an asset scene holds object
// templates, which never wake.
class Scene {
public:
    Scene(std::string sceneName, bool asset);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name; }
    bool IsAsset() const { return isAsset; }
    // Root objects in order (destroyed ones stay listed until teardown).
    const std::vector<SceneObject*>& Roots() const { return roots; }
    // A root by name, or a path "root/child/..." below it.
    SceneObject* Find(std::string_view path) const;
    size_t ObjectCount() const { return objects.size(); }

private:
    friend class SceneObject;
    friend class Transform;
    friend class Engine;
    friend class Lifecycle;
    void Adopt(std::unique_ptr<SceneObject> o);
    std::unique_ptr<SceneObject> Release(SceneObject* o);
    void AddRoot(SceneObject* o);
    void RemoveRoot(SceneObject* o);
    // Destroys every object at once, without lifecycle calls (engine shutdown, asset scenes).
    void DeleteAllNow();

    std::string name;
    bool isAsset;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
};

}  // namespace engine
