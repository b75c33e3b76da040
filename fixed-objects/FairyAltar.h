#pragma once

#include "world/FixedObject.h"

namespace game {

// The fairy altar: two materials on its spots summon the spirit of their recipe.
class FairyAltar : public FixedObject {
public:
    std::string_view TypeName() const override { return "FairyAltar"; }
};

}  // namespace game
