#pragma once

// Stands in for the shop dialog until it is built: it notes the init call it was filled with.

#include <string>

#include "meta/MetaDialogs.h"

namespace game {

class ShopDialog : public ShopKindDialog {
public:
    std::string_view TypeName() const override { return "ShopDialog"; }
};

}  // namespace game
