#pragma once

#include "spots/ControlSpot.h"

namespace game {

class Item;

// Stands in for the keep spot until the spots are built: it takes an item (parented under the
// spot, recorded on the item, Child mode).
class KeepSpot : public ControlSpot {
public:
    void AddChildItem(Item* item, bool animate);

    std::string_view TypeName() const override { return "KeepSpot"; }
};

}  // namespace game
