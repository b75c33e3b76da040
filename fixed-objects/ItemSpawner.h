#pragma once

#include "world/FixedObject.h"

namespace game {

// The item spawner: keeps one item of its kind in its spot, refilled after each is taken.
class ItemSpawner : public FixedObject {
public:
    std::string_view TypeName() const override { return "ItemSpawner"; }
};

}  // namespace game
