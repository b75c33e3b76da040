#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic pumpkin, which a tap turns into the carriage for a while, and the carriage that rides its riders away and back.
class MagicPumpkin : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicPumpkin"; }
};

class MagicCarriage : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicCarriage"; }
};

}  // namespace game
