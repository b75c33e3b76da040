/*
 * Makes a target drift at random inside a box centred on the origin of its local space. Update
 * counts down the current move and picks a new direction, speed and duration when the time runs
 * out; FixedUpdate carries the move out, slower near the edges. They share direction, speed and
 * timeLeft: when FixedUpdate finds the target outside the box it zeroes timeLeft, which makes the
 * next Update choose again.
 */
#include "environment/RandomMovementArea.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
// Above zero, so that a target standing exactly on an edge still has some speed to get away with.
constexpr float kLeastFactor = 0.1f;
}  // namespace

void RandomMovementArea::AwakeHook() {
    isReady = MissingReferences().empty();
}

std::vector<std::string_view> RandomMovementArea::MissingReferences() const {
    if (targetTransform) return {};
    return {"targetTransform"};
}

// Half the box after scaling: an areaSize.x of 8 under a scale of -0.5 gives 2.
engine::Vector2 RandomMovementArea::HalfExtents() const {
    // A mirrored box is the same box: the extents keep their size.
    const engine::Vector3 scale = GetTransform().GetLossyScale();
    return {std::fabs(areaSize.x / 2 * scale.x), std::fabs(areaSize.y / 2 * scale.y)};
}

// Bounds for the random direction on one axis. With a half extent of 5 and a padding of 1, a
// coordinate below -4 may only increase, one above 4 only decrease, and one between them may go
// either way.
engine::Vector2 RandomMovementArea::DirectionRange(float coordinate, float halfExtent, float padding) {
    if (coordinate < padding - halfExtent) return {0, 1};
    if (coordinate > halfExtent - padding) return {-1, 0};
    return {-1, 1};
}

// Scales the speed by the distance left to the near edge. With a half extent of 5 and a padding of
// 1, a coordinate of 4.7 gives 0.3 on the way out and 0.6 on the way back in. Inside the box a
// padding of 0 reaches neither division, as no coordinate then counts as near an edge.
float RandomMovementArea::SlowDownFactor(float coordinate, float halfExtent, float padding, float direction) {
    float factor = 1;
    if (coordinate < padding - halfExtent) {
        factor = (coordinate + halfExtent) / padding;
        if (direction > 0) factor *= 2;
    } else if (coordinate > halfExtent - padding) {
        factor = (halfExtent - coordinate) / padding;
        if (direction < 0) factor *= 2;
    }
    return engine::math::Clamp(factor, kLeastFactor, 1.0f);
}

void RandomMovementArea::Update() {
    if (!isReady) return;
    engine::SceneObject* target = targetTransform.Get();
    if (!target) return;
    timeLeft -= engine::Time::DeltaTime();
    if (timeLeft <= 0) PickMove(*target);
}

void RandomMovementArea::PickMove(engine::SceneObject& target) {
    engine::Random& random = engine::Random::Shared();
    const engine::Vector2 half = HalfExtents();
    const engine::Vector3 at = target.GetTransform().GetLocalPosition();
    const engine::Vector2 rangeX = DirectionRange(at.x, half.x, areaPadding);
    const engine::Vector2 rangeY = DirectionRange(at.y, half.y, areaPadding);
    // The axes are drawn separately and the result is not normalised, so its length varies the
    // pace as well as speed does.
    direction = {random.Range(rangeX.x, rangeX.y), random.Range(rangeY.x, rangeY.y), 0};
    speed = random.Range(moveSpeed.x, moveSpeed.y);
    timeLeft = random.Range(moveDuration.x, moveDuration.y);
    if (invertScale) {
        engine::Vector3 scale = target.GetTransform().GetLocalScale();
        // Taking the size first keeps repeated picks from flipping the target back: a scale of 2
        // or -2 becomes -2 when it moves left.
        scale.x = direction.x < 0 ? -std::fabs(scale.x) : std::fabs(scale.x);
        target.GetTransform().SetLocalScale(scale);
    }
}

void RandomMovementArea::FixedUpdate() {
    if (!isReady) return;
    engine::SceneObject* target = targetTransform.Get();
    if (!target) return;
    engine::Transform& t = target->GetTransform();
    const engine::Vector2 half = HalfExtents();
    engine::Vector3 at = t.GetLocalPosition();
    if (std::fabs(at.x) > half.x || std::fabs(at.y) > half.y) {
        // Puts the target back on the edge, keeping its z, and drops this step's move.
        t.SetLocalPosition({engine::math::Clamp(at.x, -half.x, half.x), engine::math::Clamp(at.y, -half.y, half.y), at.z});
        timeLeft = 0;
        return;
    }
    // No delta time enters here, so speed is a distance per call. A step may end just past an
    // edge; the next call clamps it.
    at.x += speed * direction.x * SlowDownFactor(at.x, half.x, areaPadding, direction.x);
    at.y += speed * direction.y * SlowDownFactor(at.y, half.y, areaPadding, direction.y);
    t.SetLocalPosition(at);
}

void RandomMovementArea::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "targetTransform", targetTransform);
    engine::Visit(v, "areaSize", areaSize);
    engine::Visit(v, "areaPadding", areaPadding);
    engine::Visit(v, "moveDuration", moveDuration);
    engine::Visit(v, "moveSpeed", moveSpeed);
    engine::Visit(v, "invertScale", invertScale);
}

}  // namespace game
