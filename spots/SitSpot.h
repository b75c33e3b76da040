#pragma once

#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class Animal;
class Human;

// Stands in for the sit spot until the spots are built: its id, its one starter (a human or an
// animal) and the animal it seats, taken and let go with the least of the spots' steps (see
// IdleSpot).
class SitSpot : public ControlSpot {
public:
    // The spot's position in its area's sitSpots; -1 none.
    int sitSpotId = -1;
    engine::Ref<Human> starterHuman;
    engine::Ref<Animal> starterAnimal;
    engine::Ref<Animal> childAnimal;

    void AddChildAnimal(Animal* animal, bool animate);
    void RemoveChildAnimal(bool animate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SitSpot"; }
};

}  // namespace game
