#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class Animal;
class Human;
class Item;

// Stands in for the water area until the spots are built: its id and its starter lists, and the
// least of taking and letting go (see IdleSpot; an animal swims).
class WaterArea : public ControlSpot {
public:
    // The water area's position in its area's waterAreas; -1 none.
    int waterAreaId = -1;
    std::vector<engine::Ref<Human>> starterHumans;
    std::vector<engine::Ref<Animal>> starterAnimals;

    void AddChildHuman(Human* human, bool animate);
    void AddChildAnimal(Animal* animal, bool animate);
    void AddChildItem(Item* item, bool animate);
    void RemoveChildAnimal(Animal* animal, bool animate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "WaterArea"; }
};

}  // namespace game
