/*
 * Resolves an area's parent transforms, finds its saved record, fits objects into its strip and
 * reacts to day and night. The geometry works in the space AreaSpace returns: GetAreaPosition
 * clamps an object's position, and IsInRange tests its base there, leaving the horizontal check to
 * SpansWithinLength. Awake sets the area up through InitArea and logs content mistakes without
 * stopping. OnEnable and OnDisable pair the subscription to the time-cycle event, so a disabled
 * area doesn't follow the cycle.
 */
#include "world/Area.h"

#include <algorithm>
#include <cstdio>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "world/DraggableObject.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

namespace game {

using engine::Vector3;

namespace {

// Positions GetAreaPosition gives pass through world space on their way to an object's parent;
// this much rounding still counts as inside the area.
constexpr float kRangeTolerance = 0.01f;

// Gives null when the reference resolves to no object, so callers of the three parent getters must
// check the result.
engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& o) {
    engine::SceneObject* obj = o.Get();
    return obj ? &obj->GetTransform() : nullptr;
}

}  // namespace

engine::Transform* Area::EffectParent() const {
    return TransformOf(effectParent);
}
engine::Transform* Area::EnvironmentParent() const {
    return TransformOf(environmentParent);
}
engine::Transform* Area::DraggableObjectParent() const {
    return TransformOf(draggableObjectParent);
}

engine::Transform& Area::AreaSpace() const {
    engine::Transform* parent = DraggableObjectParent();
    return parent ? *parent : GetTransform();
}

std::string Area::DisplayName() const {
    // The range check comes before the cast, so an id of kAreaIdCount or more falls back to the
    // object's name.
    if (areaId >= 0 && areaId < kAreaIdCount)
        return std::string(EnumNameOrNumber(static_cast<AreaId>(areaId)));
    return GetSceneObject().GetName();
}

// The pointer reaches into the save itself, so writing through it changes the saved data. A
// negative id returns null silently; one past the end also logs, once per area, which is why
// reportedBadId is mutable.
GameData::WorldData::AreaData* Area::SavedArea() const {
    if (areaId < 0) return nullptr;
    auto& saved = GameData::World.Areas;
    if (areaId < static_cast<int>(saved.size())) return &saved[static_cast<size_t>(areaId)];
    if (!reportedBadId) {
        reportedBadId = true;
        engine::Log::Warning("Area : \"" + GetSceneObject().GetName() + "\" has areaId " +
                             std::to_string(areaId) + ", but the save holds " + std::to_string(saved.size()) +
                             " areas; it keeps no record");
    }
    return nullptr;
}

// ---- geometry ----

Vector3 Area::GetAreaPosition(DraggableObject& object) {
    const engine::Transform& space = AreaSpace();
    const Vector3 world = object.GetTransform().GetPosition();
    const Vector3 p = space.InverseTransformPoint(world);
    const float bx = space.InverseTransformPoint(object.GetBasePosition()).x;
    const float left = object.GetLeftExtents(false);
    const float right = object.GetRightExtents(false);
    const float bottom = object.GetBottomExtents(false);

    float x = p.x;
    // The base decides whether a side sticks out. With a length of 2000, a right extent of 50 and
    // the base at 1980, 2030 exceeds 2000 and x becomes 1950. The left side is tested first, so it
    // wins for an object too wide for the area.
    if (bx - left < 0)
        x = left;
    else if (bx + right > areaLength)
        x = areaLength - right;

    const float half = WorldGeometry::ScreenHeight() / 2;
    float ground = half;
    if (GetSceneObject().ActiveInHierarchy() && !object.levitate)
        if (const auto hit = WorldGeometry::FieldLineCastDown(world.x)) ground = hit->point.y;
    const float low = bottom + WorldGeometry::Floor();
    const float high = bottom + ground;
    // An object above the ground is lowered onto it: with bottom 40 and ground -100, high is -60,
    // so a y of 200 becomes -60. Testing low first lets the floor win when the ground lies beneath
    // it.
    const float y = p.y < low ? low : std::min(p.y, high);
    return {x, y, p.z};
}

bool Area::IsInRange(DraggableObject& object) {
    const Vector3 base = AreaSpace().InverseTransformPoint(object.GetBasePosition());
    return base.y >= WorldGeometry::Floor() - kRangeTolerance &&
           SpansWithinLength(base.x - object.GetLeftExtents(false), base.x + object.GetRightExtents(false));
}

// Both ends are inclusive and widened by the tolerance: for a length of 2000, a right edge of
// 2000.005 passes and 2000.02 fails.
bool Area::SpansWithinLength(float left, float right) const {
    return left >= -kRangeTolerance && right <= areaLength + kRangeTolerance;
}

bool Area::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

const engine::AssetName& Area::GetMusic() const {
    // Static because the function returns a reference, which must outlive the call.
    static const engine::AssetName none;
    switch (GameData::World.Cycle) {
        case TimeCycle::Day:
            return dayMusic;
        case TimeCycle::Night:
            return nightMusic;
    }
    return none;
}

// ---- lifecycle ----

void Area::Awake() {
    // Nothing stands within an area of no length: every object is out of its range for good.
    if (!(areaLength > 0)) {
        char length[32];
        std::snprintf(length, sizeof length, "%g", static_cast<double>(areaLength));
        engine::Log::Warning("Area : " + DisplayName() + " has an areaLength of " + length +
                             "; nothing stands within it");
    }
    InitArea();
    // Without a ground, whatever is let go here falls out of the area for good.
    const auto colliders = GetSceneObject().GetComponentsInChildren<engine::Collider2D>(true);
    // Also true for an empty list, so an area with no colliders at all gets the warning too.
    if (std::none_of(colliders.begin(), colliders.end(),
                     [](const engine::Collider2D* c) { return c->GetSceneObject().CompareTag("Field"); }))
        engine::Log::Warning("Area : " + DisplayName() +
                             " has no ground (no collider tagged \"Field\" below it); "
                             "what falls there never lands");
}

void Area::OnEnable() {
    // Catches up, without a blend, with any cycle switch that happened while the area was not
    // listening.
    RefreshTimeCycle(false);
    GameManager::StartListening(GameEvent::SwitchTimeCycle, this, &Area::OnSwitchTimeCycle);
}

void Area::OnDisable() {
    GameManager::StopListening(GameEvent::SwitchTimeCycle, this, &Area::OnSwitchTimeCycle);
}

}  // namespace game
