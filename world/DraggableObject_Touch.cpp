// The touch, drag and drop half of DraggableObject: press and release, the touch routine, the
// snap to the finger and the facing, the ground contact and depth, and the drop, lift and return
// moves.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchRouter.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"
#include "world/WorldGeometry.h"

namespace game {

using engine::Vector3;

namespace {
// A press held this long (fixed steps summed in single precision) becomes a drag.
constexpr float kHoldTime = 0.25f;
// Moving one way for longer than this turns the object to face that way.
constexpr float kFlipTime = 0.1f;
// Seconds, shared by the snap to the finger and by the drop, lift and return moves.
constexpr float kMoveDuration = 0.25f;
}  // namespace

// ---- press and release ----

void DraggableObject::HandlePress() {
    // A second press during a running touch changes nothing, so each accepted press has one
    // routine and one touch-start event.
    if (isTouching || !UiItemEnabled()) return;
    isTouching = true;
    isDragging = false;
    // TouchRoutine keeps this number. A routine left waiting from an earlier press finds a
    // different one and ends, even though isTouching is true again.
    touchSerial++;
    EnableFocusSortingLayer();
    RefreshObjectCollider();
    StartRoutine(TouchRoutine());
    PlayShotEffect(GetTouchStartEffect(), &GetTransform());
    PlayShotSound(GetTouchStartSound());
    TouchStartHook();
    objectEvents.OnTouchStart.Raise(*this);
}

// Waits out the hold, starts the drag if there is an enabled drag item, then runs once per fixed
// step until the release. With a step of 0.02 the hold takes 13 passes: 12 add up to 0.24, still
// under 0.25.
engine::Routine DraggableObject::TouchRoutine() {
    const uint64_t press = touchSerial;
    auto pressed = [this, press] { return isTouching && touchSerial == press; };
    float dragToLeftDuration = 0;
    float dragToRightDuration = 0;
    float lastLocalX = GetTransform().GetLocalPosition().x;
    // HandleRelease reads touchTime to tell a click from a drag, so the count restarts with each
    // press.
    touchTime = 0;

    // Hold.
    while (pressed() && touchTime < kHoldTime) {
        ZeroVelocity();
        touchTime += engine::Time::FixedDeltaTime();
        co_await engine::NextFixedStep();
    }
    // The hold loop also ends on an early release or a newer press; neither may start a drag.
    if (!pressed()) co_return;

    if (DragItemEnabled()) {
        isDragging = true;
        RefreshChildMode();
        SnapToTouchPosition(true);
        RefreshObjectCollider();
        PlayShotEffect(GetDragStartEffect(), &GetTransform());
        PlayShotSound(GetDragStartSound());
        DragStartHook();
        objectEvents.OnDragStart.Raise(*this);
    }

    // Drag (or a long hold without a drag item).
    while (pressed()) {
        ZeroVelocity();
        const float step = engine::Time::FixedDeltaTime();
        touchTime += step;
        // Compares x with the last step's: a step the other way clears the opposite timer, a step
        // without movement leaves both as they are. With steps of 0.03 the fourth step in one
        // direction (0.12) turns the object. Moving right asks for a negative x scale, so a
        // positive one faces left.
        if (invertScaleOnDrag && DragItemEnabled()) {
            const float x = GetTransform().GetLocalPosition().x;
            if (x > lastLocalX) {
                dragToLeftDuration = 0;
                dragToRightDuration += step;
                if (dragToRightDuration > kFlipTime) Flip(-1, false);
            } else if (x < lastLocalX) {
                dragToRightDuration = 0;
                dragToLeftDuration += step;
                if (dragToLeftDuration > kFlipTime) Flip(1, false);
            }
            lastLocalX = x;
        }
        co_await engine::NextFixedStep();
    }
}

// Ends a touch in a fixed order: drag end or click, then touch end, then the return into the area
// and the depth. The flags are cleared first, which stops the routine and the snap tween and makes
// a nested call from a hook or listener return at once.
void DraggableObject::HandleRelease() {
    if (!isTouching) return;
    isTouching = false;
    isDragging = false;
    // With both items enabled, a press of 0.1 s is a click and one of 0.3 s ends a drag. With a
    // touch item but no drag item, even a long hold counts as a click.
    if ((!UiItemEnabled() || DragItemEnabled()) && touchTime >= kHoldTime) {
        PlayShotEffect(GetDragEndEffect(), &GetTransform());
        PlayShotSound(GetDragEndSound());
        DragEndHook();
        objectEvents.OnDragEnd.Raise(*this);
    } else if (!isClickCooldown) {
        PlayShotEffect(GetClickEffect(), &GetTransform());
        PlayShotSound(GetClickSound());
        ClickHook();
        objectEvents.OnClick.Raise(*this);
        StartClickCooldown(clickCooldown);
    }
    RefreshChildMode();
    PlayShotEffect(GetTouchEndEffect(), &GetTransform());
    PlayShotSound(GetTouchEndSound());
    TouchEndHook();
    objectEvents.OnTouchEnd.Raise(*this);
    // The return goes first: if it starts a move it has already set the focus depth, and
    // SettleOnField must not replace that with a ground depth.
    ReturnIntoArea();
    SettleOnField();
    DisableFocusSortingLayer();
}

// Ends the current touch one fixed step later, in unscaled time so that a paused game does not
// hold it up. If the touch is over by then, HandleRelease returns at its first check.
void DraggableObject::ScheduleTouchRefresh() {
    if (!isTouching) return;
    engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(),
                                [self = engine::Ref<DraggableObject>(this)] {
                                    if (DraggableObject* d = self.Get()) d->HandleRelease();
                                })
        .SetId(DelayedCallTweenId())
        .SetIgnoreTimeScale(true);
}

// ---- click cooldown ----

void DraggableObject::StartClickCooldown(float seconds) {
    isClickCooldown = true;
    // The earlier timer has to go: restarting a 0.5 s cooldown after 0.4 s would otherwise end it
    // 0.1 s later.
    CancelInvoke("OnClickCooldownComplete");
    Invoke("OnClickCooldownComplete", seconds, [this] { OnClickCooldownComplete(); });
}

void DraggableObject::EndClickCooldown() {
    isClickCooldown = false;
    CancelInvoke("OnClickCooldownComplete");
}

void DraggableObject::OnClickCooldownComplete() {
    EndClickCooldown();
}

// ---- the finger and the facing ----

Vector3 DraggableObject::TouchPointWorld() const {
    const engine::TouchItem* item = uiItem.Get();
    // Without a touch item the object's own position is the target, so a snap moves nothing.
    // Callers take x and y from the result and keep their own z.
    if (!item) return GetTransform().GetPosition();
    const engine::Vector2 p =
        engine::TouchWorldPoint(WorldGeometry::MainCamera(), item->CurrentTouch().position);
    return {p.x, p.y, 0};
}

void DraggableObject::SnapToTouchPosition(bool animate) {
    if (!isTouching || !forceTouchPosition) return;
    TouchClosure closure{TouchPointWorld()};
    // The drag item is let go while this code moves the object and pressed again once the object
    // is at the finger.
    if (engine::DragItem* drag = uiDragItem.Get()) drag->Release();
    engine::Ref<DraggableObject> self(this);
    if (!animate) {
        engine::Transform& t = GetTransform();
        const Vector3 p = t.GetPosition();
        t.SetPosition({closure.touchPosition.x, closure.touchPosition.y, p.z});
        if (engine::DragItem* drag = uiDragItem.Get()) drag->Press();
        return;
    }
    engine::Tweens::Value(0.0f, 1.0f, kMoveDuration,
                          [self, closure](float value) mutable {
                              DraggableObject* d = self.Get();
                              if (!d || !d->isTouching) return;
                              const float v = std::clamp(value, 0.0f, 1.0f);
                              // The finger may move during the tween, so the target is read again
                              // on each update. The object covers the fraction v of the distance
                              // still left: from x 2 with the finger at 10, v = 0.5 gives 6, and v
                              // = 1 lands exactly on the finger.
                              closure.touchPosition = d->TouchPointWorld();
                              engine::Transform& t = d->GetTransform();
                              const Vector3 p = t.GetPosition();
                              t.SetPosition({p.x + v * (closure.touchPosition.x - p.x),
                                             p.y + v * (closure.touchPosition.y - p.y), p.z});
                          })
        .SetId(DelayedCallTweenId())
        .OnComplete([self] {
            DraggableObject* d = self.Get();
            // After a release during the move the drag item must stay released.
            if (!d || !d->isTouching) return;
            if (engine::DragItem* drag = d->uiDragItem.Get()) drag->Press();
        });
}

// Sets the sign of the x scale and keeps its size: scale -2 with direction 1 becomes 2. Direction
// 0 turns the object round from its current facing; force writes the scale even when it is already
// right.
void DraggableObject::Flip(float direction, bool force) {
    engine::Transform& t = GetTransform();
    Vector3 scale = t.GetLocalScale();
    if (direction == 0) direction = scale.x >= 0 ? -1.0f : 1.0f;
    const float wanted = direction >= 0 ? std::fabs(scale.x) : -std::fabs(scale.x);
    if (wanted == scale.x && !force) return;
    scale.x = wanted;
    t.SetLocalScale(scale);
}

// ---- ground contact and depth ----

void DraggableObject::SetWorldZ(float z) {
    engine::Transform& t = GetTransform();
    const Vector3 p = t.GetPosition();
    if (p.z != z) t.SetPosition({p.x, p.y, z});
}

// Changes the depth only, not the height. Ground at y -3 with a levitate height of 1 gives z = (-3
// - 1) / 5 = -0.8, so lower ground means a smaller z.
void DraggableObject::LandOnField(float y) {
    if (draggableMode != game::DraggableMode::Normal) return;
    SetWorldZ((y - GetLevitateHeight()) / 5);
}

// Picks the depth by priority: the focus depth, the object's own base when it has no gravity, else
// the ground below. A falling object with its base at -1 over ground at -3 gets -3 / 5 = -0.6 (no
// levitate height), the depth of its landing place. Without ground below, the base counts.
void DraggableObject::SettleOnField() {
    if (draggableMode != game::DraggableMode::Normal) return;
    if (isFocusZPosition) {
        SetWorldZ(WorldGeometry::kFocusZPosition);
        return;
    }
    const Vector3 base = GetBasePosition();
    if (IsNoGravity()) {
        LandOnField(base.y);
        return;
    }
    const auto hit =
        WorldGeometry::FieldLineCast({base.x, base.y}, {base.x, -WorldGeometry::ScreenHeight() / 2});
    LandOnField(hit ? hit->point.y : base.y);
}

// True when the detector is at or below the ground found at the object's x; false without a
// detector or without ground there.
bool DraggableObject::IsOnField() {
    const Detector* detector = physicalDetector.Get();
    if (!detector) return false;
    const auto hit = WorldGeometry::FieldLineCastDown(GetTransform().GetPosition().x);
    return hit && detector->GetTransform().GetPosition().y <= hit->point.y;
}

void DraggableObject::LeaveField() {
    // An object that cannot feel the ground would fall for ever: it keeps still instead.
    const bool feelsGround = physicalDetector && physicalDetector->detectorCollider;
    // Leaving one field collider does not mean leaving the ground, since another may lie under the
    // object; IsOnField settles that.
    if (draggableMode != game::DraggableMode::Normal || !feelsGround || IsOnField())
        SuspendGravity();
    else
        RestoreGravity();
}

void DraggableObject::HandleFieldTriggerEnter(engine::Collider2D& collider) {
    if (collider.GetSceneObject().CompareTag("Field") && !levitate) {
        SuspendGravity();
        SettleOnField();
    }
    OnPhysicalTriggerEnter(collider);
}

void DraggableObject::HandleFieldTriggerExit(engine::Collider2D& collider) {
    if (collider.GetSceneObject().CompareTag("Field") && !levitate) {
        // Gravity is decided before the depth because SettleOnField asks IsNoGravity which height
        // to use.
        LeaveField();
        SettleOnField();
    }
    OnPhysicalTriggerExit(collider);
}

void DraggableObject::HandlePhysicalCollisionEnter(const engine::Collision2D& collision) {
    OnPhysicalCollisionEnter(collision);
}

void DraggableObject::HandlePhysicalCollisionExit(const engine::Collision2D& collision) {
    OnPhysicalCollisionExit(collision);
}

void DraggableObject::EnableFocusZPosition() {
    isFocusZPosition = true;
    SettleOnField();
}

void DraggableObject::DisableFocusZPosition() {
    isFocusZPosition = false;
    // Only the latest request stays pending. When it runs it reads isFocusZPosition afresh, so a
    // focus enabled again in the meantime keeps its depth.
    engine::Tweens::Kill(DelayedUpdateZTweenId());
    engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(),
                                [self = engine::Ref<DraggableObject>(this)] {
                                    if (DraggableObject* d = self.Get()) d->SettleOnField();
                                })
        .SetId(DelayedUpdateZTweenId())
        .SetIgnoreTimeScale(true);
}

// ---- drop, lift and return ----

void DraggableObject::TweenLocalMove(Vector3 localTarget, bool yOnly, bool releaseFocus) {
    engine::Transform& t = GetTransform();
    engine::Tween move = yOnly ? engine::Tweens::MoveLocalY(t, localTarget.y, kMoveDuration)
                               : engine::Tweens::MoveLocal(t, localTarget, kMoveDuration);
    move.SetId(MoveTweenId()).OnComplete([self = engine::Ref<DraggableObject>(this), releaseFocus] {
        DraggableObject* d = self.Get();
        if (!d) return;
        // Ends the lock that the callers set before the move. It precedes the focus release
        // because the settle scheduled there acts only in Normal mode.
        d->NormalMode();
        if (releaseFocus) d->DisableFocusZPosition();
    });
}

// Finds the local position that puts the object's base at world height baseY, keeping its world x
// and z. For baseY -3 and a bottom extent of 1.5 the pivot goes to world y -1.5, which is then
// converted to the parent's space.
Vector3 DraggableObject::BaseGoal(float baseY) {
    engine::Transform& t = GetTransform();
    const Vector3 p = t.GetPosition();
    return WorldGeometry::ParentLocalPoint(t, {p.x, baseY + GetBottomExtents(false), p.z});
}

void DraggableObject::JumpTo(Vector3 localPosition) {
    GetTransform().SetLocalPosition(localPosition);
    RefreshObjectCollider();
}

void DraggableObject::Drop(float y, bool animate) {
    Drop(y, false, animate);
}

// Lowers the base to y, or to the ground if that is lower, but not past the floor. With y 2,
// ground -1 and floor -4 the target is -1; with ground at -6 it is -4. A base already under the
// floor is lifted instead, and one at or below the target stays put.
void DraggableObject::Drop(float y, bool ignoreField, bool animate) {
    if (draggableMode != game::DraggableMode::Normal || levitate) return;
    const Vector3 base = GetBasePosition();
    const float floor = WorldGeometry::Floor();
    if (base.y < floor) {
        Lift(animate);
        return;
    }
    if (!ignoreField)
        if (const auto hit = WorldGeometry::FieldLineCastDown(base.x)) y = std::min(y, hit->point.y);
    const float target = std::max(y, floor);
    if (base.y <= target) return;
    // The depth must be set before BaseGoal, which copies the current z into the goal; JumpTo
    // would otherwise put the old depth back.
    LandOnField(target);
    const Vector3 goal = BaseGoal(target);
    if (!animate) {
        JumpTo(goal);
        return;
    }
    LockMode();
    PlayShotEffect(GetDropEffect());
    PlayShotSound(GetDropSound());
    TweenLocalMove(goal, true, false);
}

void DraggableObject::Lift(bool animate) {
    if (draggableMode != game::DraggableMode::Normal) return;
    const float floor = WorldGeometry::Floor();
    if (GetBasePosition().y >= floor) return;
    const Vector3 goal = BaseGoal(floor);
    if (!animate) {
        JumpTo(goal);
        return;
    }
    // Focus comes before the lock, as SettleOnField applies the focus depth only in Normal mode.
    // The goal still holds the earlier z, which does no harm because the tween moves y alone.
    EnableFocusZPosition();
    LockMode();
    TweenLocalMove(goal, true, true);
}

void DraggableObject::ReturnIntoArea() {
    if (draggableMode != game::DraggableMode::Normal) return;
    Area* area = GetAreaParent();
    if (!area || area->IsInRange(*this)) return;
    EnableFocusZPosition();
    LockMode();
    // The area's answer is in the space of its object parent, or in world space when there is
    // none. It passes through world space into the local space of this object's own parent, which
    // the tween works in.
    const Vector3 inArea = area->GetAreaPosition(*this);
    const engine::Transform* space = area->DraggableObjectParent();
    const Vector3 world = space ? space->TransformPoint(inArea) : inArea;
    TweenLocalMove(WorldGeometry::ParentLocalPoint(GetTransform(), world), false, true);
}

}  // namespace game
