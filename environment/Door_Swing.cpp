/*
 * Shows doors as open or shut by swapping objects, for one leaf or for two independent ones. A tap
 * on either state's UI item reaches the same handler, and the state setter then swaps the images,
 * plays the feedback, shows or hides the child objects, switches the child set and raises the
 * event, all in one call. Nothing here is delayed, so there are no tweens to cancel. In the double
 * door each leaf runs this sequence alone, and the other leaf's flag decides whether a close locks
 * the shared child set.
 */
#include "environment/Door_Swing.h"

#include "engine/core/SceneObject.h"

namespace game {

void Door_Swing::VisitFields(engine::FieldVisitor& v) {
    // The starter fields, child objects and child set are visited last, after this door's own
    // items and effects, so the whole order is laid out here.
    Door::VisitFields(v);
    engine::Visit(v, "onStateUiItem", onStateUiItem);
    engine::Visit(v, "offStateUiItem", offStateUiItem);
    engine::Visit(v, "onStateDoorObject", onStateDoorObject);
    engine::Visit(v, "offStateDoorObject", offStateDoorObject);
    VisitEffectFields(v);
    engine::Visit(v, "starterDoorState", starterDoorState);
    engine::Visit(v, "starterLockState", starterLockState);
    engine::Visit(v, "childObjects", childObjects);
    childSet.VisitFields(v);
}

void Door_Swing::BindTaps(bool bind) {
    BindPress<SingleDoor>(onStateUiItem.Get(), bind, this, &SingleDoor::HandlePress);
    BindPress<SingleDoor>(offStateUiItem.Get(), bind, this, &SingleDoor::HandlePress);
}

void Door_Swing::SetDoorState(bool open, bool animate) {
    if (StoreBeforeReady(open)) return;
    // Tested before isOn changes, because the lock rule needs to know whether the door is shut
    // now.
    if (RefuseWhileLocked(animate, !isOn)) return;
    isOn = open;
    ShowTwoStates(open, onStateUiItem.Get(), offStateUiItem.Get(), onStateDoorObject.Get(),
                  offStateDoorObject.Get());
    // Played for each accepted request, also when the state stays the same or a door object is
    // missing.
    PlayStateFeedback(open, animate);
    SetObjectsActive(childObjects, open);
    open ? childSet.Open() : childSet.Close(true);
    RaiseSetDoorState(isOn, animate);
}

void Door_DoubleSwing::VisitFields(engine::FieldVisitor& v) {
    Door::VisitFields(v);
    engine::Visit(v, "onStateLeftUiItem", onStateLeftUiItem);
    engine::Visit(v, "offStateLeftUiItem", offStateLeftUiItem);
    engine::Visit(v, "onStateLeftDoorObject", onStateLeftDoorObject);
    engine::Visit(v, "offStateLeftDoorObject", offStateLeftDoorObject);
    engine::Visit(v, "onStateRightUiItem", onStateRightUiItem);
    engine::Visit(v, "offStateRightUiItem", offStateRightUiItem);
    engine::Visit(v, "onStateRightDoorObject", onStateRightDoorObject);
    engine::Visit(v, "offStateRightDoorObject", offStateRightDoorObject);
    VisitEffectFields(v);
    VisitLeafFields(v);
}

void Door_DoubleSwing::ApplyStarterState() {
    // Order does not affect the final modes: with left shut and right open, the first call locks
    // the lists and the second frees them; the other way round, the second closes without locking.
    SetLeftDoorState(starterLeftDoorState, false);
    SetRightDoorState(starterRightDoorState, false);
}

void Door_DoubleSwing::BindTaps(bool bind) {
    // Both of a leaf's items share one handler, which toggles by the leaf's flag and not by the
    // item tapped.
    BindPress(onStateLeftUiItem.Get(), bind, this, &Door_DoubleSwing::HandleLeftPress);
    BindPress(offStateLeftUiItem.Get(), bind, this, &Door_DoubleSwing::HandleLeftPress);
    BindPress(onStateRightUiItem.Get(), bind, this, &Door_DoubleSwing::HandleRightPress);
    BindPress(offStateRightUiItem.Get(), bind, this, &Door_DoubleSwing::HandleRightPress);
}

void Door_DoubleSwing::HandleLeftPress() {
    // Before the door is ready a tap is dropped here; passed on, it would change the starter
    // state.
    if (IsReady()) SetLeftDoorState(!IsLeftDoorOn(), true);
}

void Door_DoubleSwing::HandleRightPress() {
    if (IsReady()) SetRightDoorState(!IsRightDoorOn(), true);
}

void Door_DoubleSwing::SetDoorState(bool open, bool animate) {
    if (StoreBothBeforeReady(open)) return;
    // Closing two open leaves locks the mode lists only on the second call, since the first still
    // finds the right leaf open. An animated request plays its feedback once for each leaf.
    SetLeftDoorState(open, animate);
    SetRightDoorState(open, animate);
}

void Door_DoubleSwing::SetLeafState(bool left, bool open, bool animate) {
    if (StoreLeafBeforeReady(left, open)) return;
    if (RefuseWhileLocked(animate, !IsOn())) return;
    // Written before the events at the end, which read the flags to report the leaf and the whole
    // door.
    LeafOn(left) = open;
    const bool otherOn = OtherLeafOn(left);
    if (left) {
        ShowTwoStates(open, onStateLeftUiItem.Get(), offStateLeftUiItem.Get(), onStateLeftDoorObject.Get(),
                      offStateLeftDoorObject.Get());
    } else {
        ShowTwoStates(open, onStateRightUiItem.Get(), offStateRightUiItem.Get(), onStateRightDoorObject.Get(),
                      offStateRightDoorObject.Get());
    }
    PlayStateFeedback(open, animate);
    SetObjectsActive(this->*SideObjects(left), open);
    // Closing one leaf closes the shared child doors and drawers even while the other leaf stands
    // open; only the locking waits for both.
    open ? childSet.Open() : childSet.Close(!otherOn);
    RaiseLeafState(left, animate);
}

}  // namespace game
