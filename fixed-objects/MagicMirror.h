#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic mirror: a press shows a random action and hands its emotion to those standing near.
class MagicMirror : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicMirror"; }
};

}  // namespace game
