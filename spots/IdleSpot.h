#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class Animal;
class Human;
class Item;
class Spirit;

// Stands in for the idle spot until the spots are built: its id and its starter lists, which an
// area fills with the characters its save places here, and the least of taking and letting go:
// the object is parented under the spot, records the spot, goes to Child mode and its Idle
// state; let go, it returns under its area's object parent in Normal mode and its Idle state.
class IdleSpot : public ControlSpot {
public:
    // The spot's position in its area's idleSpots; -1 none.
    int idleSpotId = -1;
    std::vector<engine::Ref<Human>> starterHumans;
    std::vector<engine::Ref<Animal>> starterAnimals;
    std::vector<engine::Ref<Spirit>> starterSpirits;

    void AddChildHuman(Human* human, bool animate);
    void AddChildAnimal(Animal* animal, bool animate);
    void AddChildSpirit(Spirit* spirit, bool animate);
    void AddChildItem(Item* item, bool animate);
    void RemoveChildAnimal(Animal* animal, bool animate);
    void RemoveChildSpirit(Spirit* spirit, bool animate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "IdleSpot"; }
};

}  // namespace game
