/*
 * Scrolls a container by mapping a value in 0..1 to a local offset. Once per frame Follow either
 * tracks the finger on the background item, ends a drag and turns its last speed into coasting, or
 * continues the coast. Both movements go through ScrollBy and SetValue, so clamping, placement and
 * OnScroll work the same for each.
 */
#include "engine/ui/ScrollableArea.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchRouter.h"

namespace engine {

std::span<const EnumEntry> EnumTraits<ScrollAxes>::Entries() {
    static constexpr std::array<EnumEntry, 2> entries{{{"XAxis", 0}, {"YAxis", 1}}};
    return entries;
}

namespace {
// Coasting loses speed with this time constant and stops below the floor (world units / s).
constexpr float kCoastTimeConstant = 0.25f;
constexpr float kCoastStopSpeed = 1.0f;
}  // namespace

void ScrollableArea::OnAttached() { LiveList<ScrollableArea>::Of().Add(*this); }
void ScrollableArea::OnTeardown() { LiveList<ScrollableArea>::Of().Remove(*this); }
std::vector<ScrollableArea*> ScrollableArea::All() { return LiveList<ScrollableArea>::Of().Snapshot(); }

void ScrollableArea::SetContentContainer(SceneObject* c) {
    contentContainer.Reset(c);
    ApplyPosition();
}

void ScrollableArea::SetContentLength(float length) {
    contentLength = std::isfinite(length) ? length : 0.0f;
    ApplyPosition();
}

void ScrollableArea::SetVisibleAreaLength(float length) {
    visibleAreaLength = std::isfinite(length) ? length : 0.0f;
    ApplyPosition();
}

// Never negative: content shorter than the visible area gives 0, which pins the offset at 0 and
// makes ScrollBy refuse to move.
float ScrollableArea::ScrollRange() const { return std::max(0.0f, contentLength - visibleAreaLength); }

void ScrollableArea::SetValueWithoutEvent(float v) {
    value = std::isfinite(v) ? math::Clamp01(v) : 0.0f;
    ApplyPosition();
}

// Compares after clamping, so pushing further at an end, say from 1 to 1.2, raises nothing.
void ScrollableArea::SetValue(float v) {
    float before = value;
    SetValueWithoutEvent(v);
    if (value != before) OnScroll.Raise();
}

TouchItem* ScrollableArea::GetBackgroundUiItem() const { return backgroundUiItem.Get(); }

void ScrollableArea::SetBackgroundUiItem(TouchItem* item) {
    backgroundUiItem.Reset(item);
    // The stored serial belongs to the old item, so a drag must not carry over to the new one.
    dragging = false;
}

void ScrollableArea::ApplyPosition() {
    SceneObject* c = contentContainer.Get();
    if (!c) return;
    Transform& t = c->GetTransform();
    Vector3 p = t.GetLocalPosition();
    // Content 10 with 4 visible has a range of 6; at value 0.5 the offset is 3, giving local x -3
    // or local y 3.
    float offset = value * ScrollRange();
    if (scrollAxes == ScrollAxes::XAxis) p.x = -offset;
    else p.y = offset;
    t.SetLocalPosition(p);
}

// Leaves early at range 0, which also avoids dividing by it. With range 6 on the x axis, a
// distance of -3 raises the value by 0.5. The result tells the coast when it has hit an end.
bool ScrollableArea::ScrollBy(float distance) {
    float range = ScrollRange();
    if (range <= 0) return false;
    float before = value;
    // Along x the content moves left as the value grows; along y it moves up.
    SetValue(value + (scrollAxes == ScrollAxes::XAxis ? -distance : distance) / range);
    return value != before;
}

void ScrollableArea::Follow(const Camera* camera, float unscaledDeltaTime) {
    TouchItem* bg = backgroundUiItem.Get();
    // Follows the finger of the current drag; its final movement counts even when the finger
    // lifted in this frame.
    auto drag = [&] {
        float p = AlongAxis(TouchWorldPoint(camera, bg->CurrentTouch().position));
        float d = p - lastPointer;
        lastPointer = p;
        ScrollBy(d);
        // The speed comes from the latest frame alone; a frame without elapsed time counts as
        // speed 0 instead of dividing by zero.
        dragVelocity = unscaledDeltaTime > 0 ? d / unscaledDeltaTime : 0.0f;
    };
    // A different serial means that the finger lifted and pressed again between two calls. Its
    // position belongs to a new drag and must not be measured against the old lastPointer.
    bool sameDrag = dragging && bg && bg->PressSerial() == dragSerial;
    if (sameDrag && bg->IsPressed()) {
        drag();
        return;
    }
    if (dragging) {
        if (sameDrag) drag();
        dragging = false;
        coastVelocity = allowSwipeScrollingInertia ? dragVelocity : 0.0f;
        // If a new press is already down, control goes on to start that drag in this same frame.
        if (!bg || !bg->IsPressed()) return;  // coasting starts with the next frame
    }
    if (bg && bg->IsPressed()) {
        dragging = true;
        dragSerial = bg->PressSerial();
        lastPointer = AlongAxis(TouchWorldPoint(camera, bg->CurrentTouch().position));
        // A new press also stops any coasting, so touching a moving list holds it.
        dragVelocity = coastVelocity = 0;
        return;
    }
    if (coastVelocity == 0 || unscaledDeltaTime <= 0) return;
    if (!ScrollBy(coastVelocity * unscaledDeltaTime)) {
        coastVelocity = 0;
        return;
    }
    // Exponential decay over elapsed time makes the slowdown independent of the frame rate: after
    // 0.25 s about 37% of the speed is left. It never reaches 0 by itself, hence the floor on the
    // next line.
    coastVelocity *= std::exp(-unscaledDeltaTime / kCoastTimeConstant);
    if (std::fabs(coastVelocity) < kCoastStopSpeed) coastVelocity = 0;
}

void ScrollableArea::Awake() { ApplyPosition(); }

void ScrollableArea::OnDisable() {
    dragging = false;
    coastVelocity = 0;
}

void ScrollableArea::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "contentContainer", contentContainer);
    Visit(v, "backgroundUiItem", backgroundUiItem);
    Visit(v, "contentLength", contentLength);
    Visit(v, "visibleAreaLength", visibleAreaLength);
    Visit(v, "value", value);
    Visit(v, "scrollAxes", scrollAxes);
    Visit(v, "allowSwipeScrollingInertia", allowSwipeScrollingInertia);
}

}  // namespace engine
