#pragma once

#include "world/FixedObject.h"

namespace game {

// The magic drawing board: paintbrush strokes bring out a drawing, a tap wipes it.
class MagicDrawingBoard : public FixedObject {
public:
    std::string_view TypeName() const override { return "MagicDrawingBoard"; }
};

}  // namespace game
