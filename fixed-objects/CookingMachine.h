#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic stove and the magic juicer: a tap cooks what is kept in them into a recipe's result or waste.
class MagicStove : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicStove"; }
};

class MagicJuicer : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicJuicer"; }
};

}  // namespace game
