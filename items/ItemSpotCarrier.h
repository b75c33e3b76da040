#pragma once

#include <vector>

#include "items/Item_Kinds.h"

namespace game {

class ItemListSpot;

// The common base of the items that carry item spots of their own (the box, the science tube
// stand and the chest): their spots follow the carrier's mode, so that they take nothing while
// the carrier is held or sits in the dock and are locked with it; a collection into the dock
// passes on to what they hold; removing the carrier removes what they hold. Nothing can be
// stacked on a carrier unless the kind says otherwise. Each kind's one-time set-up runs from
// Init and from the item's creation, once per object.
class ItemSpotCarrier : public Item_Misc {
public:
    void Init() override;
    void OnItemInit() override;
    void RefreshChildMode() override;
    using Item_Misc::CollectChildObject;
    void CollectChildObject(bool onlySpecialItems, bool animate) override;
    void RemoveChildObjects() override;

protected:
    // The spots carried, in the order collection and removal visit them.
    virtual std::vector<ItemListSpot*> CarriedSpots() = 0;
    // The kind's set-up, guarded by the kind's own ready flag.
    virtual void InitCarrier() = 0;
};

}  // namespace game
