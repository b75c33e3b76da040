#include "characters/animal/Animal.h"

#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"

namespace game {

void Animal::AnimalInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "animalCharacterId", animalCharacterId);
    engine::Visit(v, "typeId", typeId);
    engine::Visit(v, "subtypeId", subtypeId);
    engine::Visit(v, "subtype2Id", subtype2Id);
    engine::Visit(v, "prefabId", prefabId);
    engine::Visit(v, "name", name);
    engine::Visit(v, "gender", gender);
    engine::Visit(v, "rarityLevel", rarityLevel);
}

void Animal::VisitFields(engine::FieldVisitor& v) {
    DraggableObject::VisitFields(v);
    engine::Visit(v, "data", data);
}

void Animal::DragEndHook() {
    animalEvents.OnDragEnd.Raise(*this);
}

}  // namespace game
