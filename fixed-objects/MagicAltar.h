#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic altar: a sky marble laid on it starts the action of its number.
class MagicAltar : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicAltar"; }
};

}  // namespace game
