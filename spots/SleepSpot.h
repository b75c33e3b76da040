#pragma once

#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class Animal;
class Human;

// Stands in for the sleep spot until the spots are built: its id and its one starter, a human or
// an animal.
class SleepSpot : public ControlSpot {
public:
    // The spot's position in its area's sleepSpots; -1 none.
    int sleepSpotId = -1;
    engine::Ref<Human> starterHuman;
    engine::Ref<Animal> starterAnimal;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SleepSpot"; }
};

}  // namespace game
