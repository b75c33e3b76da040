/*
 * Runs a door of two leaves that slide over each other's place, keeping at most one of them open.
 * Taps and whole-door requests all end in SetLeafState, which moves one leaf, shows or hides its
 * side's objects, switches the shared child set and raises the events. The closed positions read
 * in ApplyStarterState are the base of every later slide, so they must be known before a leaf
 * first moves. Each leaf has its own tween ids for the slide and for the delayed hiding.
 */
#include "environment/Door_DoubleSlide.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "environment/Door_Slide.h"

namespace game {

void Door_DoubleSlide::VisitFields(engine::FieldVisitor& v) {
    Door::VisitFields(v);
    engine::Visit(v, "leftUiItem", leftUiItem);
    engine::Visit(v, "rightUiItem", rightUiItem);
    engine::Visit(v, "leftDoorObject", leftDoorObject);
    engine::Visit(v, "rightDoorObject", rightDoorObject);
    VisitEffectFields(v);
    engine::Visit(v, "slideDuration", slideDuration);
    VisitLeafFields(v);
}

void Door_DoubleSlide::ApplyStarterState() {
    if (engine::SceneObject* l = leftDoorObject.Get())
        leftClosedLocalPosition = l->GetTransform().GetLocalPosition();
    if (engine::SceneObject* r = rightDoorObject.Get()) {
        rightClosedLocalPosition = r->GetTransform().GetLocalPosition();
    }
    if (starterLeftDoorState && starterRightDoorState) {
        // Both leaves cannot stand open: the left one opens, as a whole-door open does.
        SetLeftDoorState(true, false);
        // The left leaf is already open here, so this close passes false to childSet.Close and the
        // mode lists stay Normal.
        SetRightDoorState(false, false);
        return;
    }
    SetLeftDoorState(starterLeftDoorState, false);
    SetRightDoorState(starterRightDoorState, false);
}

void Door_DoubleSlide::BindTaps(bool bind) {
    BindPress(leftUiItem.Get(), bind, this, &Door_DoubleSlide::HandleLeftPress);
    BindPress(rightUiItem.Get(), bind, this, &Door_DoubleSlide::HandleRightPress);
}

void Door_DoubleSlide::HandleLeftPress() {
    // Without the ready check an early tap would overwrite the starter state. The request is
    // always to open, since an open leaf's UI item is switched off.
    if (IsReady()) SetLeftDoorState(true, true);
}

void Door_DoubleSlide::HandleRightPress() {
    if (IsReady()) SetRightDoorState(true, true);
}

void Door_DoubleSlide::SetDoorState(bool open, bool animate) {
    if (StoreBothBeforeReady(open)) return;
    if (!open) {
        // With only the right leaf open, this first call leaves the mode lists Normal and the next
        // one locks them. Listeners get two door events, the first still reporting the door as
        // open.
        SetLeftDoorState(false, animate);
        SetRightDoorState(false, animate);
        return;
    }
    // A second open request for the other leaf would close this one again by the leaf rule, so a
    // whole-door open asks one leaf only: the open one, else the left.
    if (IsRightDoorOn() && !IsLeftDoorOn()) {
        SetRightDoorState(true, animate);
    } else {
        SetLeftDoorState(true, animate);
    }
}

void Door_DoubleSlide::SetLeafState(bool left, bool open, bool animate) {
    if (StoreLeafBeforeReady(left, open)) return;
    // The lock rule looks at the whole door: closed means both leaves are shut.
    if (RefuseWhileLocked(animate, !IsOn())) return;
    bool& on = LeafOn(left);
    const bool otherOn = OtherLeafOn(left);
    engine::TouchItem* uiItem = (left ? leftUiItem : rightUiItem).Get();
    engine::SceneObject* leaf = (left ? leftDoorObject : rightDoorObject).Get();
    const engine::Vector3 closed = left ? leftClosedLocalPosition : rightClosedLocalPosition;
    const engine::Vector3 otherClosed = left ? rightClosedLocalPosition : leftClosedLocalPosition;
    const auto sideObjects = SideObjects(left);

    // The nested call asks for a close, so it goes no deeper. This leaf is shut, so the nested
    // close locks the child set. Both leaves' events follow, the other leaf's first.
    if (open && otherOn) {
        // The leaves share one track: the tap closes the other leaf, this one stays shut.
        SetLeafState(!left, false, animate);
    } else if (open) {
        on = true;
        SetUiItemActive(uiItem, false);
        // Takes the other leaf's x and y but keeps its own z: closed at (0, 0, 1) with the other
        // at (50, 0, 2), it slides to (50, 0, 1).
        if (SlideLeaf(leaf, {otherClosed.x, otherClosed.y, closed.z}, AnimateDoorTweenId(left), slideDuration,
                      animate)) {
            PlayStateFeedback(true, animate);
        }
        // A hide left from a recent close would otherwise switch off the objects shown in the next
        // step.
        engine::Tweens::Kill(DelayedDeactivateTweenId(left));
        SetObjectsActive(this->*sideObjects, true);
        childSet.Open();
    } else {
        on = false;
        SetUiItemActive(uiItem, true);
        if (SlideLeaf(leaf, closed, AnimateDoorTweenId(left), slideDuration, animate)) {
            PlayStateFeedback(false, animate);
        }
        engine::Tweens::Kill(DelayedDeactivateTweenId(left));
        HideLater<DoubleDoor>(*this, sideObjects, DelayedDeactivateTweenId(left), slideDuration);
        childSet.Close(!otherOn);
    }
    RaiseLeafState(left, animate);
}

void Door_DoubleSlide::DestroyHook() {
    for (bool left : {true, false}) {
        engine::Tweens::Kill(DelayedDeactivateTweenId(left));
        engine::Tweens::Kill(AnimateDoorTweenId(left));
    }
}

}  // namespace game
