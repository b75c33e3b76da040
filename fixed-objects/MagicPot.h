#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic pot: heated by its lamp, it swallows what is put in it.
class MagicPot : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicPot"; }
};

}  // namespace game
