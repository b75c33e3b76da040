#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The measures every area, draggable object and block zone shares: the camera view (centred on
// y = 0, so the screen spans -H/2 to H/2), the floor no resting object sinks below, the layers the
// bases put their objects on, and the line casts that find the ground ("Field" triggers on the
// layer "PhysicalObject" at depths 150 to 250).
class WorldGeometry {
public:
    // Environment and fixed objects put their root on this layer, draggable objects on the other.
    static constexpr int kEnvironmentLayer = 9;
    static constexpr int kDraggableObjectLayer = 11;
    // An object being touched or moved is held at this depth.
    static constexpr float kFocusZPosition = -400;
    static constexpr float kFieldMinDepth = 150;
    static constexpr float kFieldMaxDepth = 250;

    // The game manager's camera, or the engine's main camera where no game manager runs.
    static engine::Camera* MainCamera();
    // H, the visible height in world units (0 without a camera).
    static float ScreenHeight();
    // The lowest height a resting object's base may have: GameConfig's blockBottom above the
    // bottom of the view.
    static float Floor();

    // Every hit on "PhysicalObject" within the Field depths, nearest first; the first whose
    // collider's object is tagged "Field", or nothing.
    static std::optional<engine::RaycastHit2D> FieldLineCast(engine::Vector2 from, engine::Vector2 to);
    // The Field cast straight down the view at x, from the top of the screen to its bottom.
    static std::optional<engine::RaycastHit2D> FieldLineCastDown(float x);

    // What an object's area effect reaches (a tune, a cloud, a radio's song): the colliders on
    // "SpecialObject" that lie within `radius` of `centre` at depths -150 to 150, in the physics
    // world's order; none without a physics world.
    static constexpr float kSpecialObjectMinDepth = -150;
    static constexpr float kSpecialObjectMaxDepth = 150;
    static std::vector<engine::Collider2D*> SpecialObjectsAround(engine::Vector2 centre, float radius);

    // The local position in `object`'s parent of a world point (the point itself for a root).
    static engine::Vector3 ParentLocalPoint(const engine::Transform& object, engine::Vector3 world);
};

}  // namespace game
