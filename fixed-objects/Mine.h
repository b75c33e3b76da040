#pragma once

#include "world/FixedObject.h"

namespace game {

// The sand pile and the stone: two hits of the right tool empty them and give a weighted find.
class MineSand : public FixedObject {
public:
    std::string_view TypeName() const override { return "MineSand"; }
};

class MineStone : public FixedObject {
public:
    std::string_view TypeName() const override { return "MineStone"; }
};

}  // namespace game
