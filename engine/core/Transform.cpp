/*
 * Keeps each object's local pose and its place in the hierarchy, and derives world values from
 * them. Writes go through MarkDirty, which marks the subtree stale and moves the version counters
 * on; LocalToWorldMatrix later rebuilds a stale matrix from the parent's. World setters convert to
 * local values and then use the local setters. SetParent ties it together: it relinks the
 * transform, hands objects over between scenes if needed, marks the pose dirty and ends by
 * refreshing the active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Transform::MarkDirty() {
    globalVersion++;
    MarkSubtreeDirty();
}

// Goes on even below a child that is already dirty, because every version must move on with each
// write for those who compare it.
void Transform::MarkSubtreeDirty() {
    // Hierarchies are shallow; recursion keeps the common write (no children) free of allocation.
    worldDirty = true;
    version++;
    for (Transform* c : children) c->MarkSubtreeDirty();
}

// NaN or infinity is refused here because it would spread into the world matrix of the whole
// subtree. The old position stays and no version moves.
void Transform::SetLocalPosition(Vector3 p) {
    if (!math::IsFinite(p)) {
        Log::Warning("Transform: ignoring a non-finite position on \"" + sceneObject->GetName() + "\"");
        return;
    }
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    if (!math::IsFinite(e)) return;
    localEuler = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    if (!math::IsFinite(s)) return;
    localScale = s;
    MarkDirty();
}

// Recurses up the chain as far as it finds stale matrices, so a clean transform has only clean
// ancestors. Const callers still write the mutable cache, and the returned reference shows
// whatever a later rebuild puts there.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (worldDirty) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition, localEuler, localScale);
        worldMatrix = parent ? parent->LocalToWorldMatrix() * local : local;
        worldDirty = false;
    }
    return worldMatrix;
}

Vector3 Transform::GetPosition() const { return LocalToWorldMatrix().GetColumn(3); }

void Transform::SetPosition(Vector3 w) {
    if (!math::IsFinite(w)) {
        Log::Warning("Transform: ignoring a non-finite position on \"" + sceneObject->GetName() + "\"");
        return;
    }
    SetLocalPosition(parent ? parent->InverseTransformPoint(w) : w);
}

// Built from the local rotations, parent on the left, rather than from the matrix, which also
// holds scale.
Quaternion Transform::GetRotation() const {
    Quaternion q = GetLocalRotation();
    for (const Transform* p = parent; p; p = p->parent) q = p->GetLocalRotation() * q;
    return q;
}

void Transform::SetRotation(Quaternion w) {
    // World is parent * local, so local is the parent's inverse * world.
    Quaternion local = parent ? parent->GetRotation().Inverse() * w : w;
    SetLocalRotation(local);
}

Vector3 Transform::GetLossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent; p; p = p->parent) s = Vector3::Scale(s, p->localScale);
    return s;
}

namespace {
// With a world scale of 6 under a parent scale of 2, the local scale is 3. A parent scale near
// zero would give a huge or infinite quotient, so the wanted value is passed through instead.
Vector3 LocalScaleFor(Vector3 world, const Transform* parent) {
    Vector3 ps = parent ? parent->GetLossyScale() : Vector3::One();
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    return {div(world.x, ps.x), div(world.y, ps.y), div(world.z, ps.z)};
}
}  // namespace

void Transform::SetLossyScale(Vector3 worldScale) { SetLocalScale(LocalScaleFor(worldScale, parent)); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    // Declared outside the branch because list may point to it until the search is done.
    std::vector<Transform*> rootList;
    if (parent) {
        list = &parent->children;
    } else {
        for (SceneObject* r : sceneObject->GetScene()->Roots()) rootList.push_back(&r->GetTransform());
        list = &rootList;
    }
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;  // root order is creation order
    auto& list = parent->children;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so index is the final position. With A, B, C, moving A to 2 leaves
    // B, C, allows 0 to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

// Takes one path part per round and follows the first child of that name, without trying a later
// namesake if the rest fails. "a/b" looks for "a" here, then "b" below it. An empty path or a
// missing part gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children)
            if (c->sceneObject->GetName() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return true;
    // IsChildOf also counts the transform itself, so this refuses self-parenting too.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Warning("Transform: cannot parent \"" + sceneObject->GetName() + "\" under its own child");
        return false;
    }
    Scene* myScene = sceneObject->GetScene();
    if (newParent && newParent->sceneObject->GetScene() != myScene) {
        // Moving between scenes (for example out of the asset scene) moves ownership too.
        Scene* target = newParent->sceneObject->GetScene();
        // The subtree is listed first, since each scene owns its objects one by one and every one
        // has to change hands.
        std::vector<SceneObject*> subtree;
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            subtree.push_back(t->sceneObject);
            for (Transform* c : t->children) stack.push_back(c);
        }
        for (SceneObject* o : subtree) {
            auto owned = myScene->Release(o);
            o->scene = target;
            target->Adopt(std::move(owned));
        }
        if (!parent) myScene->RemoveRoot(sceneObject);
        else {
            auto& l = parent->children;
            l.erase(std::find(l.begin(), l.end(), this));
        }
        parent = nullptr;
        // A root of the target scene for the moment, so the shared code below can unlink it like
        // any other root.
        target->AddRoot(sceneObject);
        myScene = target;
    }

    Vector3 wp = GetPosition();
    Quaternion wr = GetRotation();
    Vector3 ws = GetLossyScale();

    if (parent) {
        auto& l = parent->children;
        l.erase(std::find(l.begin(), l.end(), this));
    } else {
        myScene->RemoveRoot(sceneObject);
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    else myScene->AddRoot(sceneObject);

    // The fields are written directly, so the move counts as one change in MarkDirty. A root at x
    // = 5 put under an unrotated, unscaled parent at x = 2 gets local x = 3. Without this step the
    // local values stay and the world pose follows the new parent.
    if (worldPositionStays) {
        localScale = LocalScaleFor(ws, parent);
        localEuler = (parent ? parent->GetRotation().Inverse() * wr : wr).EulerAngles();
        worldDirty = true;
        localPosition = parent ? parent->InverseTransformPoint(wp) : wp;
    }
    MarkDirty();
    for (auto& c : sceneObject->Components()) c->OnParentChanged();
    // Comes last because it can run Awake, OnEnable or OnDisable, which should find the new links
    // and pose in place.
    Lifecycle::RefreshActive(*sceneObject);
    return true;
}

}  // namespace engine
