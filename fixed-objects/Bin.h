#pragma once

#include "world/FixedObject.h"

namespace game {

// The bin: what is dropped into its opening is deleted when it may be, pushed out otherwise.
class Bin : public FixedObject {
public:
    std::string_view TypeName() const override { return "Bin"; }
};

}  // namespace game
