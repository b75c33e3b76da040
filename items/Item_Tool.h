#pragma once

#include "items/Item.h"

namespace game {

// The common base of the tools (cooking, ability and styling tools). The cooking tools' own
// fields come with them; until then it adds nothing to the item.
class Item_Tool : public Item {
public:
    std::string_view TypeName() const override { return "Item_Tool"; }
};

}  // namespace game
