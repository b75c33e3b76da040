#pragma once

#include "items/Item.h"

namespace game {

// The common base of the tools: the cooking tools (Item_Cooking.h), the ability tools
// (Item_AbilityTool.h) and the styling tools (Item_Styling.h). It adds nothing to the item.
class Item_Tool : public Item {
public:
    std::string_view TypeName() const override { return "Item_Tool"; }
};

}  // namespace game
