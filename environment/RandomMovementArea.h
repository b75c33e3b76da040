#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/EnvironmentObject.h"

namespace engine {
class SceneObject;
}

namespace game {

// Lets a decoration (a fish, a butterfly, a bird, a cloud) wander inside a box centred on this
// object, forever and without any player action. Every frame the time left of the current move
// runs down; when it is out, a new move is drawn: a direction per axis (never towards an edge
// whose band the object stands in), a speed from `moveSpeed` and a length from `moveDuration`.
// Every physics step the object moves by speed x direction x the axis's slow-down factor (a
// distance per step, not scaled by time), slowing down in the band of `areaPadding` along each
// edge; an object found outside the box is put back on its edge and a new move is drawn at the
// next frame. The target's local position is measured from this object, so it is a child of it.
class RandomMovementArea : public EnvironmentObject {
public:
    engine::Ref<engine::SceneObject> targetTransform;
    engine::Vector2 areaSize{200, 200};
    float areaPadding = 50;
    // (min, max) seconds of one move.
    engine::Vector2 moveDuration{1, 2};
    // (min, max) distance per physics step at full speed.
    engine::Vector2 moveSpeed{1, 5};
    // Mirror the object to face its horizontal direction.
    bool invertScale = true;

    bool IsReady() const { return isReady; }
    engine::Vector3 Direction() const { return direction; }
    float Speed() const { return speed; }
    float TimeLeft() const { return timeLeft; }
    // Half the box's size times this object's world scale, per axis (mirroring aside).
    engine::Vector2 HalfExtents() const;

    // The range a direction component is drawn from, at `coordinate` along one axis of a box of
    // `halfExtent`: -1..1, narrowed to 0..1 in the band of the lower edge and to -1..0 in the
    // band of the upper edge.
    static engine::Vector2 DirectionRange(float coordinate, float halfExtent, float padding);
    // The speed factor along one axis: 1 in the middle; in an edge's band the distance to that
    // edge over the band's width, doubled when moving away from that edge; between 0.1 and 1.
    static float SlowDownFactor(float coordinate, float halfExtent, float padding, float direction);

    std::vector<std::string_view> MissingReferences() const;

    void AwakeHook() override;
    void Update() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "RandomMovementArea"; }

private:
    void PickMove(engine::SceneObject& target);

    engine::Vector3 direction;
    float speed = 0;
    float timeLeft = 0;
    bool isReady = false;
};

}  // namespace game
