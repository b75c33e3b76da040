#pragma once

#include "items/ItemSpotCarrier.h"

namespace game {

class KeepSpot;

// A box that holds items in its keep spot and takes them along wherever it is dragged, kept or
// collected; nothing can be stacked on it. Removing it removes what it holds.
class Item_Box : public ItemSpotCarrier {
public:
    // ---- set on the template ----
    engine::Ref<KeepSpot> keepSpot;

    // ---- run time ----
    bool isBoxInitialised = false;

    bool IsBoxInitialised() const { return isBoxInitialised; }

    // Once per box: nothing may be stacked on it.
    virtual void InitBox();
    // Empties the box: every item it keeps falls to the ground below it.
    virtual void DropAllItemInBox(bool animate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Box"; }

protected:
    std::vector<ItemListSpot*> CarriedSpots() override;
    void InitCarrier() override { InitBox(); }
};

}  // namespace game
