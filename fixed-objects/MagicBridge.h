#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic bridge: four orbs lit together bring the bridge out at night.
class MagicBridge : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicBridge"; }
};

}  // namespace game
