#pragma once

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

// A part of a scene object. Plain components have no lifecycle; behaviours do.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const { return owner->GetTransform(); }
    const std::string& GetTag() const { return owner->GetTag(); }
    bool CompareTag(std::string_view t) const { return owner->CompareTag(t); }

    template <class T>
    T* GetComponent() const { return owner->GetComponent<T>(); }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return owner->GetComponentInParent<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return owner->GetComponentsInChildren<T>(includeInactive);
    }

    // The fields set in the editor: the same visit reads content files, copies templates and
    // dumps objects. Subclasses call their base's VisitFields first.
    virtual void VisitFields(FieldVisitor& /*visitor*/) {}

    // The registered type name (content files name components by it); empty if unregistered.
    virtual std::string_view TypeName() const { return {}; }

    bool IsAwake() const { return awoken; }
    // Whether this is a Behaviour (see AsBehaviour in Behaviour.h): a flag, cheaper than a
    // dynamic_cast where the engine walks every component of many objects.
    bool IsBehaviour() const { return isBehaviour; }

    // A fresh instance of this component's type (for copies); null if the type cannot be made.
    std::unique_ptr<Component> CreateSameType() const;
    void SetFactory(ComponentRegistry::Factory f) { factory = f; }

protected:
    // Engine notices for plain components (colliders and renderers hook in here).
    virtual void OnAttached() {}
    // Called when the owner becomes active or inactive in the hierarchy, after behaviours.
    virtual void OnHierarchyActiveChanged(bool /*active*/) {}
    // Called before the component's memory goes away (or its object's).
    virtual void OnTeardown() {}
    // Called when the owner's transform changed parent.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class Transform;
    friend class Lifecycle;
    friend class Engine;
    friend class Behaviour;
    SceneObject* owner = nullptr;
    ComponentRegistry::Factory factory = nullptr;
    bool awoken = false;
    bool isBehaviour = false;
};

}  // namespace engine
