/*
 * Keeps the body's settings finite and its registration with the physics world in step with its
 * life: attaching adds it, teardown or destruction removes it. The setters only store values;
 * nothing here integrates them.
 */
#include "engine/physics/RigidBody2D.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::span<const EnumEntry> EnumTraits<RigidbodyType2D>::Entries() {
    static constexpr std::array<EnumEntry, 2> entries{{{"Dynamic", 0}, {"Kinematic", 1}}};
    return entries;
}

RigidBody2D::RigidBody2D() = default;

RigidBody2D::~RigidBody2D() {
    if (world) world->RemoveBody(*this);
}

void RigidBody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType) return;
    bodyType = type;
    velocity = {};
}

void RigidBody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Warning("Physics: ignoring a non-finite gravity scale on \"" + GetSceneObject().GetName() +
                     "\"");
        return;
    }
    gravityScale = scale;
}

void RigidBody2D::SetVelocity(Vector2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
        Log::Warning("Physics: ignoring a non-finite velocity on \"" + GetSceneObject().GetName() + "\"");
        return;
    }
    velocity = v;
}

Vector2 RigidBody2D::GetPosition() const {
    return GetTransform().GetPosition().XY();
}

void RigidBody2D::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    Visit(v, "bodyType", bodyType);
    Visit(v, "gravityScale", gravityScale);
    // Visit writes the field directly, without going through SetGravityScale, so the finite check
    // is repeated here and a bad value becomes 1.
    if (v.Assigns() && !std::isfinite(gravityScale)) gravityScale = 1.0f;
}

void RigidBody2D::OnAttached() {
    // With no current engine the pointer stays null, and both this registration and the later
    // removals are skipped.
    if (!world && Engine::CurrentOrNull()) world = &PhysicsWorld::Get();
    if (world) world->AddBody(*this);
}

void RigidBody2D::OnTeardown() {
    if (world) world->RemoveBody(*this);
}

}  // namespace engine
