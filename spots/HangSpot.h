#pragma once

#include "spots/ControlSpot.h"

namespace game {

class Item;

// Stands in for the hang spot until the spots are built: it lets a hung item go (under the
// area's object parent, no parent, Normal and Idle).
class HangSpot : public ControlSpot {
public:
    void RemoveChildItem(Item* item, bool animate);

    std::string_view TypeName() const override { return "HangSpot"; }
};

}  // namespace game
