#pragma once

#include <string>

#include "characters/human/HumanHoldPoint.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "world/DraggableObject.h"

namespace game {

class Animal;
class IdleSpot;
class SitSpot;
class SleepSpot;
class WaterArea;

// Stands in for the human character until the human characters are built: the identity, the
// drag-end event and the spots holding the human, which the world, the areas and their restore
// read, and the animals in its hands, which an animal asks to let it go. A human is a draggable
// object like any other here.
class Human : public DraggableObject {
public:
    struct HumanInfo {
        // The position of the human's entry in HumanConfig's list and in the saved list; -1 for a
        // generic human.
        int humanCharacterId = -1;
        std::string name;
        game::AgeGroup ageGroup = game::AgeGroup::Adult;
        game::Gender gender = game::Gender::Male;
        game::RarityLevel rarityLevel = game::RarityLevel::Common;
        bool useGlobalFavFoods = true;
        bool useGlobalHateFoods = true;
        bool useGlobalPoo = true;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct HumanEvent {
        // Raised when a drag of the human ends.
        engine::Event<Human&> OnDragEnd;
    };

    // The animals held in the hands.
    struct HumanCarryAnimal {
        engine::Ref<Animal> starterLeftHand;
        engine::Ref<Animal> starterRightHand;
        engine::Ref<Animal> leftHand;
        engine::Ref<Animal> rightHand;
    };

    HumanInfo data;
    HumanCarryAnimal carryAnimals;
    HumanEvent humanEvents;
    // What holds the human now; the spots set and clear these.
    engine::Ref<IdleSpot> idleSpotParent;
    engine::Ref<SitSpot> sitSpotParent;
    engine::Ref<SleepSpot> sleepSpotParent;
    engine::Ref<WaterArea> waterAreaParent;

    // The hand lets its animal go: under the area's object parent, no parent, Normal and Idle.
    virtual void RemoveAnimalFromLeftHand(bool animate);
    virtual void RemoveAnimalFromRightHand(bool animate);

    void DragEndHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Human"; }
};

}  // namespace game
