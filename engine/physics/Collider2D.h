#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {

class RigidBody2D;
class PhysicsWorld;
class Collider2D;

// One contact between two solid (non-trigger) colliders, as the receiver sees it: `collider`
// is the incoming one (the other object's), `otherCollider` the receiver's own. The pointers
// are valid for the duration of the callback only.
struct Collision2D {
    Collider2D* collider = nullptr;         // the collider that came into contact with us
    Collider2D* otherCollider = nullptr;    // our own collider
    RigidBody2D* rigidbody = nullptr;       // the incoming collider's body, if any
    RigidBody2D* otherRigidbody = nullptr;  // our collider's body, if any
    Vector2 relativeVelocity;               // the incoming body's velocity minus ours
};

enum class ColliderShape2D { Box, Circle, Polygon, Capsule };

// A shape attached to a scene object. Without a body on the object or an ancestor it is
// static; with one, it moves with that body. Its world shape follows the object's full
// transform (position, z rotation and scale, a negative x scale mirroring it). The physics
// world is created on first use in the current engine.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    ColliderShape2D ShapeType() const { return shapeType; }

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Vector2 GetOffset() const { return offset; }
    void SetOffset(Vector2 o);

    // Whether the world point (x, y) lies in the shape (z ignored). False while the collider
    // is disabled, on an inactive object, or has a degenerate shape.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The world axis-aligned box of the shape; z is the transform's world z, with no depth.
    // Computed from the current transform even while the collider is disabled.
    Bounds GetBounds() const;
    // The depth that queries filter on: the transform's world z.
    float WorldZ() const;
    // The body this collider moves with: on its own object or the nearest ancestor's.
    RigidBody2D* GetAttachedRigidbody() const;
    // Whether the two colliders are in contact as of the last step (and not separated since
    // by disabling either).
    bool IsTouching(const Collider2D& other) const;
    // Empty when the shape is usable; otherwise what is wrong with it.
    std::string ShapeProblem() const;

    void VisitFields(FieldVisitor& v) override;

    // Entering and leaving the world; final so that no subclass can skip them.
    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit Collider2D(ColliderShape2D type);
    void OnTeardown() override;
    void OnParentChanged() override;
    // A shape field changed: the world rebuilds the shape before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    ColliderShape2D shapeType;
    bool isTrigger = false;
    Vector2 offset;
    PhysicsWorld* world = nullptr;
    int32_t slot = -1;  // entry in the world's collider table
};

// An axis-aligned box (before rotation), `size` across.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(ColliderShape2D::Box) {}
    Vector2 GetSize() const { return size; }
    void SetSize(Vector2 s);

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "BoxCollider2D"; }

private:
    Vector2 size{1, 1};
};

// A disc of `radius`; a non-uniform scale uses the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(ColliderShape2D::Circle) {}
    float GetRadius() const { return radius; }
    void SetRadius(float r);

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "CircleCollider2D"; }

private:
    float radius = 0.5f;
};

// A simple polygon of at least 3 points, in order (either winding); a concave outline is split
// into triangles.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() : Collider2D(ColliderShape2D::Polygon) {}
    const std::vector<Vector2>& GetPoints() const { return points; }
    void SetPoints(std::vector<Vector2> p);

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "PolygonCollider2D"; }

private:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

enum class CapsuleDirection2D { Vertical, Horizontal };
template <>
struct EnumTraits<CapsuleDirection2D> {
    static constexpr std::string_view typeName = "CapsuleDirection2D";
    static std::span<const EnumEntry> Entries();
};

// A stadium `size` across: the rounded ends lie along `direction`.
class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D() : Collider2D(ColliderShape2D::Capsule) {}
    Vector2 GetSize() const { return size; }
    void SetSize(Vector2 s);
    CapsuleDirection2D GetDirection() const { return direction; }
    void SetDirection(CapsuleDirection2D d);

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "CapsuleCollider2D"; }

private:
    Vector2 size{0.5f, 1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
