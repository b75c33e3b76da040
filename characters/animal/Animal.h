#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"
#include "world/DraggableObject.h"

namespace game {

class ClingSpot;
class IdleSpot;
class SitSpot;
class SleepSpot;
class WaterArea;

// Stands in for the animal character until the animal characters are built: the identity (its
// character id and the four ids of its kind, for the evolution line), the drag-end and removal
// events, the removal flag and the spots holding it, which the world, the areas and their
// restore read.
class Animal : public DraggableObject {
public:
    struct AnimalInfo {
        // The position of the animal's entry in AnimalConfig's list and in the saved list; -1 for
        // a generic animal.
        int animalCharacterId = -1;
        int typeId = 0;
        int subtypeId = 0;
        int subtype2Id = 0;
        int prefabId = 0;
        std::string name;
        game::Gender gender = game::Gender::Male;
        game::RarityLevel rarityLevel = game::RarityLevel::Common;
        AnimalData Identity() const { return AnimalData(typeId, subtypeId, subtype2Id, prefabId); }
        void VisitFields(engine::FieldVisitor& v);
    };
    struct AnimalEvent {
        engine::Event<Animal&> OnDragEnd;
        engine::Event<Animal&> OnRemove;
    };

    AnimalInfo data;
    AnimalEvent animalEvents;
    // Set while the animal is being removed.
    bool isRemoving = false;
    engine::Ref<IdleSpot> idleSpotParent;
    engine::Ref<ClingSpot> clingSpotParent;
    engine::Ref<SitSpot> sitSpotParent;
    engine::Ref<SleepSpot> sleepSpotParent;
    engine::Ref<WaterArea> waterAreaParent;

    void DragEndHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Animal"; }
};

}  // namespace game
