#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Position, rotation and scale relative to the parent, and the ordered children. The sign of
// the local x scale is the facing. Writes mark the world pose of the whole subtree stale; the
// world matrix is rebuilt on demand.
class Transform {
public:
    explicit Transform(SceneObject& owner) : sceneObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *sceneObject; }

    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 p);
    Vector3 GetLocalEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vector3 e);
    Quaternion GetLocalRotation() const { return Quaternion::Euler(localEuler); }
    void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.EulerAngles()); }
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 GetPosition() const;  // world
    void SetPosition(Vector3 worldPosition);
    Quaternion GetRotation() const;  // world
    void SetRotation(Quaternion worldRotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale as the product of the scales up the chain (exact without rotation about x or y).
    Vector3 GetLossyScale() const;
    // Sets the local scale that gives this world (lossy) scale under the current parent (an
    // axis on which the parent's scale is zero keeps the given value).
    void SetLossyScale(Vector3 worldScale);

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const { return WorldToLocalMatrix().MultiplyPoint(worldPoint); }
    Vector3 TransformDirection(Vector3 local) const { return GetRotation() * local; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const { return GetRotation().Inverse() * worldDirection; }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }

    void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }

    // Hierarchy. Re-parenting keeps the world pose unless asked not to; a parent of null makes
    // the object a root of its scene. Refuses cycles.
    Transform* GetParent() const { return parent; }
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* GetRoot();
    // True when this transform is `other` or lies below it.
    bool IsChildOf(const Transform& other) const;
    // A direct child by name, or a path "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;

    // Moves on whenever the world pose of this transform changes (its own writes or an
    // ancestor's); consumers such as physics compare it with the value they last saw.
    uint64_t Version() const { return version; }
    // Moves on whenever any transform's world pose changes: a consumer that saw the same value
    // last time knows nothing moved.
    static uint64_t GlobalVersion() { return globalVersion; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    void MarkDirty();
    void MarkSubtreeDirty();

    SceneObject* sceneObject;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Vector3 localEuler;
    Vector3 localScale{1, 1, 1};
    mutable Matrix4x4 worldMatrix;
    mutable bool worldDirty = true;
    uint64_t version = 1;
    static inline uint64_t globalVersion = 1;
};

}  // namespace engine
