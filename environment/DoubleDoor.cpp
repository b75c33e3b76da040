/*
 * Keeps the state of two-leaf doors: requests made before the door is ready go into the starter
 * fields, later changes are reported for the door and then the leaf.
 */
#include "environment/DoubleDoor.h"

namespace game {

bool DoubleDoor::StoreBothBeforeReady(bool isOn) {
    if (IsReady()) return false;
    // May mark both leaves open, even for a door that allows one; its ApplyStarterState has to
    // settle that.
    starterLeftDoorState = isOn;
    starterRightDoorState = isOn;
    return true;
}

bool DoubleDoor::StoreLeafBeforeReady(bool left, bool isOn) {
    if (IsReady()) return false;
    (left ? starterLeftDoorState : starterRightDoorState) = isOn;
    return true;
}

void DoubleDoor::RaiseLeafState(bool left, bool animate) {
    // Reports the whole door: closing one leaf while the other is open raises true.
    RaiseSetDoorState(IsOn(), animate);
    engine::Event<bool, bool>& leafEvent = left ? OnSetLeftDoorState : OnSetRightDoorState;
    if (leafEvent.HasListeners()) leafEvent.Raise(left ? isLeftOn : isRightOn, animate);
}

void DoubleDoor::VisitLeafFields(engine::FieldVisitor& v) {
    engine::Visit(v, "starterLeftDoorState", starterLeftDoorState);
    engine::Visit(v, "starterRightDoorState", starterRightDoorState);
    engine::Visit(v, "starterLockState", starterLockState);
    engine::Visit(v, "childLeftSideObjects", childLeftSideObjects);
    engine::Visit(v, "childRightSideObjects", childRightSideObjects);
    childSet.VisitFields(v);
}

}  // namespace game
