#pragma once

#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class Animal;

// Stands in for the cling spot until the spots are built: its id, its one starter animal and the
// animal it holds, taken and let go with the least of the spots' steps (see IdleSpot).
class ClingSpot : public ControlSpot {
public:
    // The spot's position in its area's clingSpots; -1 none.
    int clingSpotId = -1;
    engine::Ref<Animal> starterAnimal;
    engine::Ref<Animal> childAnimal;

    void AddChildAnimal(Animal* animal, bool animate);
    void RemoveChildAnimal(bool animate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ClingSpot"; }
};

}  // namespace game
