#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

// Dynamic bodies fall with gravity x gravity scale and move by their velocity; kinematic bodies
// go where their transform is put and are never integrated.
enum class RigidbodyType2D { Dynamic, Kinematic };
template <>
struct EnumTraits<RigidbodyType2D> {
    static constexpr std::string_view typeName = "RigidbodyType2D";
    static std::span<const EnumEntry> Entries();
};

// The body that the colliders on its object and on descendants (down to the next body) move
// with. Each fixed step a dynamic body integrates semi-implicitly (v += g * scale * dt, then
// x += v * dt) and writes its world x, y back to the transform; a transform write by code in
// between is a teleport that keeps the velocity. There is no collision response.
class RigidBody2D : public Component {
public:
    RigidBody2D();
    ~RigidBody2D() override;

    RigidbodyType2D GetBodyType() const { return bodyType; }
    // Takes effect at once; switching the type zeroes the velocity.
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    float GetGravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);  // a non-finite scale is refused with a log line
    // Kept on a kinematic body but not applied to it.
    Vector2 GetVelocity() const { return velocity; }
    void SetVelocity(Vector2 v);  // a non-finite velocity is refused with a log line

    // The body's world position (x, y of its transform).
    Vector2 GetPosition() const;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "RigidBody2D"; }

protected:
    void OnAttached() override;
    void OnTeardown() override;

private:
    friend class PhysicsWorld;
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    Vector2 velocity;
    PhysicsWorld* world = nullptr;
    int32_t slot = -1;  // entry in the world's body table
};

}  // namespace engine
