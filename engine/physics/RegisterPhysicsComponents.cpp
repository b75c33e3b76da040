/*
 * Registers the four 2D collider components and the rigid body with the component registry, each
 * under a string equal to its class name.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentRegistry::Register<CapsuleCollider2D>("CapsuleCollider2D");
    ComponentRegistry::Register<RigidBody2D>("RigidBody2D");
}

}  // namespace engine
