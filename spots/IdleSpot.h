#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class Animal;
class Human;
class Spirit;

// Stands in for the idle spot until the spots are built: its id and its starter lists, which an
// area fills with the characters its save places here.
class IdleSpot : public ControlSpot {
public:
    // The spot's position in its area's idleSpots; -1 none.
    int idleSpotId = -1;
    std::vector<engine::Ref<Human>> starterHumans;
    std::vector<engine::Ref<Animal>> starterAnimals;
    std::vector<engine::Ref<Spirit>> starterSpirits;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "IdleSpot"; }
};

}  // namespace game
