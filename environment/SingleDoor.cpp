/*
 * Toggles a one-leaf door and, before it is ready, keeps a requested state as its starter state.
 */
#include "environment/SingleDoor.h"

namespace game {

void SingleDoor::SwitchDoorState(bool animate) {
    if (IsReady()) SetDoorState(!isOn, animate);
}

void SingleDoor::HandlePress() { SwitchDoorState(true); }

bool SingleDoor::StoreBeforeReady(bool open) {
    if (IsReady()) return false;
    starterDoorState = open;
    return true;
}

}  // namespace game
