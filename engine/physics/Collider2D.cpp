/*
 * Ties each collider's place in the physics world to the life of its scene object, and passes
 * shape edits and queries on to that world. A collider takes part while `world` is set and `slot`
 * is not negative, and nearly every method tests this first. Enabling looks up the world and adds
 * the collider; disabling, teardown and destruction take it out. Setters store their value and go
 * through ShapeChanged, which does nothing outside the world.
 */
#include "engine/physics/Collider2D.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldShape.h"

namespace engine {

Collider2D::Collider2D(ColliderShape2D type) : shapeType(type) {
    IgnoreContacts();
}

Collider2D::~Collider2D() {
    if (world && slot >= 0) world->RemoveCollider(*this, false);
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 o) {
    offset = o;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (world && slot >= 0) world->MarkShapeChanged(*this);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!world || slot < 0) return false;
    return world->ColliderContains(*this, worldPoint);
}

Bounds Collider2D::GetBounds() const {
    Bounds b;
    // A false result from ColliderBounds also falls through to the computation below.
    if (world && slot >= 0 && world->ColliderBounds(*this, b)) return b;
    // Out of the world (disabled, inactive): from the current transform.
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    Vector3 p = m.GetColumn(3);
    WorldShape shape;
    std::string problem;
    // An unusable shape gives a box of zero size at the object's position.
    if (BakeShape(*this, m, b2Vec2(p.x, p.y), shape, problem) != BakeResult::Ok) return Bounds(p, Vector3{});
    b2AABB box = shape.WorldBox();
    // Extents are half sizes: a box from x 1 to 5 has center 3 and extent 2.
    b.center = Vector3((box.lowerBound.x + box.upperBound.x) * 0.5f,
                       (box.lowerBound.y + box.upperBound.y) * 0.5f, p.z);
    b.extents = Vector3((box.upperBound.x - box.lowerBound.x) * 0.5f,
                        (box.upperBound.y - box.lowerBound.y) * 0.5f, 0);
    return b;
}

float Collider2D::WorldZ() const {
    return GetTransform().GetPosition().z;
}

RigidBody2D* Collider2D::GetAttachedRigidbody() const {
    // Searched anew on each call, so no stored pointer can go stale when the object gets another
    // parent.
    return GetSceneObject().GetComponentInParent<RigidBody2D>(true);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return world && slot >= 0 && other.slot >= 0 && world->Touching(*this, other);
}

std::string Collider2D::ShapeProblem() const {
    return ColliderShapeProblem(*this);
}

void Collider2D::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "isTrigger", isTrigger);
    Visit(v, "offset", offset);
    // Only a visitor that writes fields marks the shape. Subclasses visit their own fields after
    // this call, which works because the rebuild waits until the next step or query.
    if (v.Assigns()) ShapeChanged();
}

void Collider2D::OnEnable() {
    // A repeated enable must not add the collider twice.
    if (slot >= 0) return;
    if (!world) {
        // Tested before PhysicsWorld::Get, which needs a current engine. `world` stays null here,
        // so a later enable tries again.
        if (!Engine::CurrentOrNull()) {
            Log::Error("Physics: no engine is running; the collider on \"" + GetSceneObject().GetName() +
                       "\" stays out of the world");
            return;
        }
        world = &PhysicsWorld::Get();
    }
    world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world && slot >= 0) world->RemoveCollider(*this, true);
}

void Collider2D::OnTeardown() {
    // A collider that never got a world has nothing to undo. One that is merely disabled still has
    // `world` set, so it skips the removal but still reports the teardown.
    if (!world) return;
    if (slot >= 0) world->RemoveCollider(*this, false);
    world->NoteTeardown();
}

void Collider2D::OnParentChanged() {
    // A new parent can change both the world transform and the body this collider moves with.
    ShapeChanged();
}

void BoxCollider2D::SetSize(Vector2 s) {
    size = s;
    ShapeChanged();
}

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    Visit(v, "size", size);
}

void CircleCollider2D::SetRadius(float r) {
    radius = r;
    ShapeChanged();
}

void CircleCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    Visit(v, "radius", radius);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> p) {
    // The number of points is not checked here; ShapeProblem tells whether the outline is usable.
    points = std::move(p);
    ShapeChanged();
}

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    Visit(v, "points", points);
}

std::span<const EnumEntry> EnumTraits<CapsuleDirection2D>::Entries() {
    // The numbers must match the order of the enumerators. Static storage keeps the returned span
    // valid after the call.
    static constexpr std::array<EnumEntry, 2> entries{{{"Vertical", 0}, {"Horizontal", 1}}};
    return entries;
}

void CapsuleCollider2D::SetSize(Vector2 s) {
    size = s;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
    direction = d;
    ShapeChanged();
}

void CapsuleCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    Visit(v, "size", size);
    Visit(v, "direction", direction);
}

}  // namespace engine
