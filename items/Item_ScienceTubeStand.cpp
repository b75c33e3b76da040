/*
 * Names the three hang spots the carrier base looks after and turns off stacking on the stand,
 * once.
 */
#include "items/Item_ScienceTubeStand.h"

#include "spots/HangSpot.h"

namespace game {

void Item_ScienceTubeStand::VisitFields(engine::FieldVisitor& v) {
    ItemSpotCarrier::VisitFields(v);
    engine::Visit(v, "centerHangSpot", centerHangSpot);
    engine::Visit(v, "leftHangSpot", leftHangSpot);
    engine::Visit(v, "rightHangSpot", rightHangSpot);
}

// An unset spot stays in the list as null, so the order is kept.
std::vector<ItemListSpot*> Item_ScienceTubeStand::CarriedSpots() {
    return {centerHangSpot.Get(), leftHangSpot.Get(), rightHangSpot.Get()};
}

void Item_ScienceTubeStand::InitStand() {
    if (isStandInitialised) return;
    isStandInitialised = true;
    allowStackParent = false;
}

}  // namespace game
