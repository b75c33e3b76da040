#pragma once

#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class Animal;

// Stands in for the cling spot until the spots are built: its id and its one starter animal.
class ClingSpot : public ControlSpot {
public:
    // The spot's position in its area's clingSpots; -1 none.
    int clingSpotId = -1;
    engine::Ref<Animal> starterAnimal;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ClingSpot"; }
};

}  // namespace game
