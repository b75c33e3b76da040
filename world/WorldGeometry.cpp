/*
 * Answers questions about the view's height, the floor and what physics finds in the field.
 * Without a camera the height counts as 0, and without a physics world the queries come back
 * empty.
 */
#include "world/WorldGeometry.h"

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game-data/GameConfig.h"

namespace game {

engine::Camera* WorldGeometry::MainCamera() {
    if (engine::Camera* c = GameManager::GetMainCamera()) return c;
    return engine::Camera::Main();
}

float WorldGeometry::ScreenHeight() {
    const engine::Camera* c = MainCamera();
    return c ? c->ScreenExtents().height : 0.0f;
}

float WorldGeometry::Floor() {
    // Measured up from the lower edge of a view centred on y = 0: a blockBottom of 2 and a height
    // of 10 give -3.
    return GameConfig::Area().blockBottom - ScreenHeight() / 2;
}

std::optional<engine::RaycastHit2D> WorldGeometry::FieldLineCast(engine::Vector2 from, engine::Vector2 to) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!physics) return std::nullopt;
    const uint32_t mask = physics->GetMask({"PhysicalObject"});
    // The mask limits the cast to one layer and the tag then picks among its hits, the first
    // tagged one in the cast's order being returned.
    for (const engine::RaycastHit2D& hit :
         physics->LineCastAll(from, to, mask, kFieldMinDepth, kFieldMaxDepth))
        if (hit.collider->GetSceneObject().CompareTag("Field")) return hit;
    return std::nullopt;
}

std::optional<engine::RaycastHit2D> WorldGeometry::FieldLineCastDown(float x) {
    const float half = ScreenHeight() / 2;
    // A height of 10 casts from (x, 5) to (x, -5); without a camera both ends are (x, 0).
    return FieldLineCast({x, half}, {x, -half});
}

std::vector<engine::Collider2D*> WorldGeometry::SpecialObjectsAround(engine::Vector2 centre, float radius) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!physics) return {};
    return physics->OverlapCircleAll(centre, radius, physics->GetMask({"SpecialObject"}),
                                     kSpecialObjectMinDepth, kSpecialObjectMaxDepth);
}

engine::Vector3 WorldGeometry::ParentLocalPoint(const engine::Transform& object, engine::Vector3 world) {
    const engine::Transform* parent = object.GetParent();
    // Without a parent, local and world space are the same.
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace game
