/*
 * Makes three kinds of spirit levitate and moves two of them through their area. Hooks for
 * enabling, touch, state, mode and removal lead to RefreshFlight or StopFlight, so isFlying
 * follows what the fairy is allowed to do. A started flight runs FlyRoutine, which waits, measures
 * the bounds and then, once per physics step, counts down the leg timer, asks the subclass for a
 * new leg when it runs out and lets FlyStep move the fairy. StartLeg and FlyStep communicate
 * through flyDirection, flyLegSpeed, flyLegTimer and bounds, so the bounds must be measured before
 * the first leg.
 */
#include "characters/spirit/Fairies.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "spots/IdleSpot.h"
#include "world/Area.h"
#include "world/WorldGeometry.h"

namespace game {

namespace {

constexpr float kLeaveSpotDelay = 1;

// Within [lo, hi], lo winning when the range is empty.
float Clamp(float v, float lo, float hi) {
    // The order of min and max decides the empty case: Clamp(5, 10, 0) first gives min(5, 0) = 0,
    // then max(10, 0) = 10. FlyStep depends on this when a fairy is wider than its area.
    return std::max(lo, std::min(v, hi));
}

// A levitating spirit has no gravity and shows no shadow: the body its template set up as a
// falling one stops falling, and the shadow its set-up showed goes too.
void SwitchOnLevitation(Spirit& spirit, bool& isInitFairy) {
    // The flag belongs to the caller's object, so Init and OnSpiritInit may both get here and only
    // the first does the work.
    if (isInitFairy) return;
    spirit.levitate = true;
    spirit.RefreshBodyType();
    spirit.RestoreGravity();
    // The argument means "without animation", not "hidden". The shadow goes because ApplyShadow
    // reads levitate, which therefore has to be set first.
    spirit.ApplyShadow(false);
    isInitFairy = true;
}

}  // namespace

// ---- mystic fairy ----

void Spirit_MysticFairy::InitFairy() {
    SwitchOnLevitation(*this, isInitFairy);
}

void Spirit_MysticFairy::Init() {
    Spirit::Init();
    InitFairy();
}

void Spirit_MysticFairy::OnSpiritInit() {
    InitFairy();
}

// ---- flying fairies ----

void FlyingFairy::VisitFields(engine::FieldVisitor& v) {
    Spirit::VisitFields(v);
    engine::Visit(v, "flyDelay", flyDelay);
    engine::Visit(v, "flyDuration", flyDuration);
}

void FlyingFairy::InitFairy() {
    SwitchOnLevitation(*this, isInitFairy);
}

void FlyingFairy::Init() {
    Spirit::Init();
    InitFairy();
}

void FlyingFairy::OnSpiritInit() {
    InitFairy();
}

void FlyingFairy::OnSpiritEnable() {
    RefreshFlight();
}
void FlyingFairy::OnSpiritDragStart() {
    RefreshFlight();
}
void FlyingFairy::OnSpiritTouchEnd() {
    RefreshFlight();
}
void FlyingFairy::OnSpiritStateChange(bool /*animate*/) {
    RefreshFlight();
}
void FlyingFairy::ModeChangedHook() {
    RefreshFlight();
}
void FlyingFairy::OnSpiritRemove() {
    StopFlight();
}
void FlyingFairy::OnSpiritDisable() {
    StopFlight();
}

bool FlyingFairy::IsFlightAllowed() {
    return draggableMode == DraggableMode::Normal && currentState == SpiritState::Idle && !isTouching &&
           !IsDoingSomething();
}

void FlyingFairy::RefreshFlight() {
    const bool allowed = IsFlightAllowed();
    // Acts only on a change, so hooks may call this repeatedly without restarting a flight. If
    // StartFlight declines because the object is inactive, isFlying stays false and the next
    // refresh tries again.
    if (allowed && !isFlying)
        StartFlight();
    else if (!allowed && isFlying)
        StopFlight();
}

void FlyingFairy::StartFlight() {
    // A routine needs an active object; enabling the fairy starts the flight then.
    if (isFlying || !GetSceneObject().ActiveInHierarchy()) return;
    isFlying = true;
    StartRoutine(FlyRoutine(++flightSerial));
}

void FlyingFairy::StopFlight() {
    if (!isFlying) return;
    isFlying = false;
    flyDirection = {};
    flyLegTimer = 0;
    // A fairy still under the finger, or inactive, is left where it is; only a free one is brought
    // back into the area and settled.
    if (!isTouching && GetSceneObject().ActiveInHierarchy()) {
        ReturnIntoArea();
        SettleOnField();
    }
}

engine::Routine FlyingFairy::FlyRoutine(uint64_t flight) {
    co_await engine::Seconds(Draw(flyDelay));
    // Suppose flight 1 is stopped during this delay and flight 2 starts: isFlying is true again
    // when routine 1 wakes, but 1 no longer equals the serial 2, so it ends here.
    if (!IsCurrentFlight(flight)) co_return;
    MeasureBounds();
    flyLegTimer = 0;
    while (IsCurrentFlight(flight)) {
        // The timer starts at 0, so the first pass goes below zero and draws a leg at once. With a
        // step of 0.02 s, a leg of 1 s lasts about 50 passes.
        flyLegTimer -= engine::Time::FixedDeltaTime();
        if (flyLegTimer <= 0) StartLeg();
        if (!FlyStep()) co_return;
        co_await engine::NextFixedStep();
    }
}

void FlyingFairy::MeasureBounds() {
    const Area* area = GetAreaParent();
    const float h = WorldGeometry::ScreenHeight();
    bounds.minAreaX = 0;
    bounds.maxAreaX = area ? area->AreaLength() : 0;
    bounds.minAreaY = WorldGeometry::Floor();
    // For a screen height of 1000 the limit is 500 for the sky fairy, and 550 for the lamp fairy,
    // whose TopOfFlight adds the padding.
    bounds.maxAreaY = TopOfFlight() + h / 2;
    MeasureExtents();
}

void FlyingFairy::MeasureExtents() {
    bounds.leftExtents = GetLeftExtents(false);
    bounds.rightExtents = GetRightExtents(false);
    bounds.bottomExtents = GetBottomExtents(false);
}

// Runs after the flip because the extents are read with mirroring counted: an off-centre image can
// reach further left than right, and turning it changes both. A dx of 0 is treated like a move to
// the right.
void FlyingFairy::FaceLeg(float dx) {
    if (!invertScaleOnDrag) return;
    Flip(dx >= 0 ? -1.0f : 1.0f, false);
    MeasureExtents();
}

// With minBound 0 and padding 50, a low edge at 10 gives 10 / 50 = 0.2 when moving outward and
// twice that, 0.4, when moving back in. The lower limit of 0.1 keeps a fairy on the very bound
// from standing still. The low side is tested first, so it decides when both edges are within the
// padding.
float FlyingFairy::EdgeFactor(float low, float high, float minBound, float maxBound, float d) {
    if (low < minBound + kAreaPadding) {
        const float k = d > 0 ? 2.0f : 1.0f;
        return Clamp(k * (Clamp(low, minBound, maxBound) - minBound) / kAreaPadding, 0.1f, 1);
    }
    if (high > maxBound - kAreaPadding) {
        const float k = d < 0 ? 2.0f : 1.0f;
        return Clamp(k * (maxBound - Clamp(high, minBound, maxBound)) / kAreaPadding, 0.1f, 1);
    }
    return 1;
}

engine::Vector3 FlyingFairy::AreaPosition() const {
    return GetTransform().GetLocalPosition();
}

void FlyingFairy::MoveTo(engine::Vector3 areaPosition) {
    GetTransform().SetLocalPosition(areaPosition);
    SettleOnField();
}

float FlyingFairy::Draw(engine::Vector2 range) {
    return engine::Random::Shared().Range(range.x, range.y);
}

// ---- sky fairy ----

void Spirit_SkyFairy::VisitFields(engine::FieldVisitor& v) {
    FlyingFairy::VisitFields(v);
    engine::Visit(v, "flySpeed", flySpeed);
}

void Spirit_SkyFairy::StopFlight() {
    // Tested before the base call, which clears isFlying.
    if (isFlying) flyLegSpeed = 0;
    FlyingFairy::StopFlight();
}

float Spirit_SkyFairy::TopOfFlight() const {
    return 0;
}

void Spirit_SkyFairy::MeasureExtents() {
    FlyingFairy::MeasureExtents();
    bounds.topExtents = GetTopExtents(false);
}

void Spirit_SkyFairy::StartLeg() {
    const engine::Vector3 p = AreaPosition();
    const FlightBounds& b = bounds;
    // Each axis loses the direction that leads into a near bound. A left edge at 30 is within the
    // padding of 50, so dx is drawn from 0 to 1 instead of -1 to 1; near both bounds the range is
    // 0 to 0 and the fairy doesn't move on that axis.
    const float xa = p.x - b.leftExtents < b.minAreaX + kAreaPadding ? 0.0f : -1.0f;
    const float xb = p.x + b.rightExtents > b.maxAreaX - kAreaPadding ? 0.0f : 1.0f;
    const float ya = p.y - b.bottomExtents < b.minAreaY + kAreaPadding ? 0.0f : -1.0f;
    const float yb = p.y + b.topExtents > b.maxAreaY - kAreaPadding ? 0.0f : 1.0f;
    const float dx = Draw({xa, xb});
    const float dy = Draw({ya, yb});
    flyDirection = {dx, dy, 0};
    flyLegSpeed = Draw(flySpeed);
    flyLegTimer = Draw(flyDuration);
    // Comes last because it may measure the extents again, and b refers to those same bounds.
    FaceLeg(dx);
}

bool Spirit_SkyFairy::FlyStep() {
    engine::Vector3 p = AreaPosition();
    const FlightBounds& b = bounds;
    const bool inside = b.minAreaX <= p.x - b.leftExtents && p.x + b.rightExtents <= b.maxAreaX &&
                        b.minAreaY <= p.y - b.bottomExtents && p.y + b.topExtents <= b.maxAreaY;
    if (inside) {
        const float fx =
            EdgeFactor(p.x - b.leftExtents, p.x + b.rightExtents, b.minAreaX, b.maxAreaX, flyDirection.x);
        const float fy =
            EdgeFactor(p.y - b.bottomExtents, p.y + b.topExtents, b.minAreaY, b.maxAreaY, flyDirection.y);
        // Speed is distance per physics step, not per second: speed 4, direction 0.5 and factor
        // 0.4 move the fairy 0.8 in one step.
        p.x += flyLegSpeed * flyDirection.x * fx;
        p.y += flyLegSpeed * flyDirection.y * fy;
    } else {
        // The limits are shifted by the extents so that the edge, not the origin, lands on the
        // bound: with minAreaX 0 and a left extent of 30, x becomes at least 30. Zeroing the timer
        // makes the next step draw a fresh leg from there.
        p.x = Clamp(p.x, b.minAreaX + b.leftExtents, b.maxAreaX - b.rightExtents);
        p.y = Clamp(p.y, b.minAreaY + b.bottomExtents, b.maxAreaY - b.topExtents);
        flyLegTimer = 0;
    }
    MoveTo(p);
    return true;
}

// ---- lamp fairy ----

void Spirit_LampFairy::VisitFields(engine::FieldVisitor& v) {
    FlyingFairy::VisitFields(v);
    engine::Visit(v, "flyLeftRightSpeed", flyLeftRightSpeed);
    engine::Visit(v, "flyUpSpeed", flyUpSpeed);
}

void Spirit_LampFairy::StopFlight() {
    if (isFlying) flyLegSpeed = {};
    FlyingFairy::StopFlight();
}

float Spirit_LampFairy::TopOfFlight() const {
    return kAreaPadding;
}

void Spirit_LampFairy::StartLeg() {
    const engine::Vector3 p = AreaPosition();
    const FlightBounds& b = bounds;
    float dx;
    if (p.x - b.leftExtents < b.minAreaX + kAreaPadding)
        dx = 1;
    else if (p.x + b.rightExtents > b.maxAreaX - kAreaPadding)
        dx = -1;
    else
        dx = Draw({0, 100}) < 50 ? -1.0f : 1.0f;
    flyDirection = {dx, 1, 0};
    flyLegSpeed = {Draw(flyLeftRightSpeed), Draw(flyUpSpeed)};
    flyLegTimer = Draw(flyDuration);
    FaceLeg(dx);
}

bool Spirit_LampFairy::FlyStep() {
    engine::Vector3 p = AreaPosition();
    const FlightBounds& b = bounds;
    // The top is left out on purpose of the climb: passing it ends the flight below instead of
    // putting the fairy back.
    const bool inside = b.minAreaX <= p.x - b.leftExtents && p.x + b.rightExtents <= b.maxAreaX &&
                        b.minAreaY <= p.y - b.bottomExtents;
    if (inside) {
        const float fx =
            EdgeFactor(p.x - b.leftExtents, p.x + b.rightExtents, b.minAreaX, b.maxAreaX, flyDirection.x);
        p.x += flyLegSpeed.x * flyDirection.x * fx;
        p.y += flyLegSpeed.y;
    } else {
        p.x = Clamp(p.x, b.minAreaX + b.leftExtents, b.maxAreaX - b.rightExtents);
        p.y = std::max(p.y, b.minAreaY + b.bottomExtents);
        flyLegTimer = 0;
    }
    MoveTo(p);
    // The whole fairy must be past the limit, so its bottom edge is compared. Returning false ends
    // the routine, so no further step moves a fairy that is being removed.
    if (p.y - b.bottomExtents > b.maxAreaY) {
        Remove();
        return false;
    }
    return true;
}

void Spirit_LampFairy::OnSpiritDisable() {
    Remove();
}

void Spirit_LampFairy::OnSpiritParentChange() {
    LeaveIdleSpotLater();
}

void Spirit_LampFairy::LeaveIdleSpotLater() {
    // A parent change that leaves the fairy without a spot schedules nothing.
    if (!idleSpotParent) return;
    // The callback holds a reference it checks again, since the fairy may be gone when the delay
    // ends. ReleaseParent does nothing if the spot has let go by then. The call carries the id of
    // the move tweens, so whatever acts on that id acts on it too.
    engine::Tweens::DelayedCall(kLeaveSpotDelay, [self = engine::Ref<Spirit_LampFairy>(this)] {
        if (Spirit_LampFairy* s = self.Get()) s->ReleaseParent();
    }).SetId(MoveTweenId());
}

}  // namespace game
