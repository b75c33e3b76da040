#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Behaviour;
class Scene;

// An object in a scene: name, tag, layer, its own active flag and the derived active-in-
// hierarchy flag, a transform, and the components it owns. Created through Create (or from
// templates and scenes), never with a bare constructor by game code.
class SceneObject final : public Object {
public:
    // A new active object, a root of the engine's active scene, or a child of `parent`
    // (keeping a zero local pose).
    static SceneObject& Create(std::string name = "SceneObject", Transform* parent = nullptr);
    // A new object that belongs to `scene` (used by loaders and the asset registry).
    static SceneObject& CreateIn(Scene& scene, std::string name, Transform* parent = nullptr);

    ~SceneObject() override;

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }

    const std::string& GetTag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int GetLayer() const { return layer; }
    void SetLayer(int l);
    // Moves on whenever any object's layer changes: a consumer that saw the same value last time
    // knows every layer is as it was.
    static uint64_t LayerChanges() { return layerChanges; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Activation runs Awake then OnEnable of every component that becomes active, parent
    // before children; deactivation runs OnDisable and stops the routines of the subtree.
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        if constexpr (std::is_default_constructible_v<T>)
            ref.SetFactory([] { return std::unique_ptr<Component>(std::make_unique<T>()); });
        Attach(std::move(c));
        return ref;
    }
    // The first component that is a T (or derives from it).
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    // The first component whose type is exactly T.
    template <class T>
    T* GetComponentExact() const {
        for (auto& c : components)
            if (TypeOf(*c) == typeid(T) && !IsGone(c.get())) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object, then its ancestors. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform; t; t = t->GetParent()) {
            const SceneObject& o = t->GetSceneObject();
            if (!includeInactive && !o.ActiveInHierarchy()) continue;
            if (T* c = o.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // Searches this object, then its subtree depth first. Inactive objects are skipped unless
    // asked (this object itself is searched even when inactive, as a caller expects).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* c = GetComponent<T>()) return c;
        for (Transform* child : transform.Children()) {
            SceneObject& o = child->GetSceneObject();
            if (!includeInactive && !o.ActiveInHierarchy()) continue;
            if (T* c = o.GetComponentInChildren<T>(includeInactive)) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Transform* t = &transform; t; t = t->GetParent()) {
            const SceneObject& o = t->GetSceneObject();
            if (!includeInactive && !o.ActiveInHierarchy()) continue;
            for (T* c : o.GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Its behaviours that hear of contacts, in the order of Components(): what a contact is
    // delivered to, without looking at every component.
    const std::vector<Behaviour*>& ContactHearers() const { return contactHearers; }

    // Internal: wires a new component into the object and runs its lifecycle as due.
    void Attach(std::unique_ptr<Component> component);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class Lifecycle;
    SceneObject(Scene& owner, std::string name);
    static bool IsGone(const Component* c);
    // The dynamic type of a component (Component is incomplete here).
    static const std::type_info& TypeOf(const Component& c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (T* c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : transform.Children()) {
            SceneObject& o = child->GetSceneObject();
            if (!includeInactive && !o.ActiveInHierarchy()) continue;
            o.CollectInChildren<T>(out, includeInactive);
        }
    }

    Transform transform;
    Scene* scene;
    size_t sceneIndex = 0;
    std::string tag = "Untagged";
    int layer = 0;
    static inline uint64_t layerChanges = 1;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool tornDown = false;  // its teardown callbacks ran; freed at the end of this teardown
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Behaviour*> contactHearers;
};

}  // namespace engine
