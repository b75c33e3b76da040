#pragma once

#include "characters/FurnitureServices.h"

namespace game {

// Stands in for the bed until the furniture is built: a fixed object that a human uses.
class Bed : public BedService {
public:
    std::string_view TypeName() const override { return "Bed"; }
};

}  // namespace game
