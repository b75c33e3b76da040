/*
 * Builds a box on ItemSpotCarrier by naming keepSpot as its one carried spot and adding a way to
 * drop what it holds.
 */
#include "items/Item_Box.h"

#include <vector>

#include "spots/KeepSpot.h"

namespace game {

void Item_Box::VisitFields(engine::FieldVisitor& v) {
    ItemSpotCarrier::VisitFields(v);
    engine::Visit(v, "keepSpot", keepSpot);
}

std::vector<ItemListSpot*> Item_Box::CarriedSpots() {
    return {keepSpot.Get()};
}

void Item_Box::InitBox() {
    if (isBoxInitialised) return;
    isBoxInitialised = true;
    allowStackParent = false;
}

void Item_Box::DropAllItemInBox(bool animate) {
    KeepSpot* spot = keepSpot.Get();
    if (!spot) return;
    // Copied first, because RemoveAllChildItem takes the items off the spot and the loop below
    // still needs them.
    const std::vector<engine::Ref<Item>> kept = spot->ChildItems();
    spot->RemoveAllChildItem(animate);
    for (const engine::Ref<Item>& ref : kept)
        if (Item* item = ref.Get()) DropToDragObjectParent(item, animate);
}

}  // namespace game
