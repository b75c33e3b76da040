/*
 * Resolves the references to the spots that hold a cared-for character and resets the flags of its
 * cares and cures.
 */
#include "characters/CareStatus.h"

#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"

namespace game {

IdleSpot* CareStatus::IdleSpotParent() const {
    return idleSpotParent.Get();
}
SitSpot* CareStatus::SitSpotParent() const {
    return sitSpotParent.Get();
}
SleepSpot* CareStatus::SleepSpotParent() const {
    return sleepSpotParent.Get();
}

// Cooldowns, the toilet and bed flags and the burned, frozen, poisoned and sick statuses keep
// their values.
void CareStatus::ClearCareActions() {
    isEating = false;
    isBrushingTeeth = false;
    isRubbingSoap = false;
    isExcreting = false;
    isExtinguishing = false;
    isDefrosting = false;
    isDetoxifying = false;
    isHealing = false;
}

}  // namespace game
