/*
 * Extends the Item_Misc steps to the carried spots: the base version runs first, then the same
 * step is applied to what CarriedSpots returns.
 */
#include "items/ItemSpotCarrier.h"

#include "items/CarrierRules.h"
#include "spots/ItemListSpot.h"

namespace game {

void ItemSpotCarrier::Init() {
    Item_Misc::Init();
    // OnItemInit makes this call too, so InitCarrier must do nothing the second time.
    InitCarrier();
}

void ItemSpotCarrier::OnItemInit() {
    InitCarrier();
}

void ItemSpotCarrier::RefreshChildMode() {
    Item_Misc::RefreshChildMode();
    for (ItemListSpot* spot : CarriedSpots()) RefreshCarrierSpots(*this, {spot});
}

void ItemSpotCarrier::CollectChildObject(bool onlySpecialItems, bool animate) {
    Item_Misc::CollectChildObject(onlySpecialItems, animate);
    CollectHeldItems(CarriedSpots(), onlySpecialItems, animate);
}

void ItemSpotCarrier::RemoveChildObjects() {
    Item_Misc::RemoveChildObjects();
    RemoveHeldItems(CarriedSpots());
}

}  // namespace game
