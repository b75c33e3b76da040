#include "characters/spirit/Spirit.h"

#include "spots/IdleSpot.h"

namespace game {

void Spirit::SpiritInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "spiritCharacterId", spiritCharacterId);
    engine::Visit(v, "name", name);
    engine::Visit(v, "gender", gender);
    engine::Visit(v, "rarityLevel", rarityLevel);
}

void Spirit::VisitFields(engine::FieldVisitor& v) {
    DraggableObject::VisitFields(v);
    engine::Visit(v, "data", data);
}

void Spirit::DragEndHook() {
    spiritEvents.OnDragEnd.Raise(*this);
}

}  // namespace game
