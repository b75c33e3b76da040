#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic cabinet: the jigsaw key hung in it picks the scene behind its curtain.
class MagicCabinet : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicCabinet"; }
};

}  // namespace game
