#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "world/DraggableObject.h"

namespace game {

class IdleSpot;

// Stands in for the spirit character until the spirits are built: the identity, the drag-end and
// removal events, the removal flag and the idle spot holding it, which the world, the areas and
// their restore read.
class Spirit : public DraggableObject {
public:
    struct SpiritInfo {
        // The position of the spirit's entry in SpiritConfig's list and in the saved list; -1 for
        // a generic spirit.
        int spiritCharacterId = -1;
        std::string name;
        game::Gender gender = game::Gender::Male;
        game::RarityLevel rarityLevel = game::RarityLevel::Common;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct SpiritEvent {
        engine::Event<Spirit&> OnDragEnd;
        engine::Event<Spirit&> OnRemove;
    };

    SpiritInfo data;
    SpiritEvent spiritEvents;
    bool isRemoving = false;
    engine::Ref<IdleSpot> idleSpotParent;

    void DragEndHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Spirit"; }
};

}  // namespace game
