/*
 * Wakes the prop and sends Lock and Unlock to the live lock once it is ready, to the starter lock
 * before.
 */
#include "environment/LockableProp.h"

namespace game {

void LockableProp::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    // Needs isReady already set: a setter such as SetObject would otherwise only store the index
    // again.
    ApplyStarterState();
    isLocked = starterLockState;
}

void LockableProp::Lock() {
    if (isReady)
        isLocked = true;
    else
        starterLockState = true;
}

void LockableProp::Unlock() {
    if (isReady)
        isLocked = false;
    else
        starterLockState = false;
}

}  // namespace game
