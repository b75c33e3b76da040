#include "characters/human/Human.h"

#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"

namespace game {

void Human::HumanInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "humanCharacterId", humanCharacterId);
    engine::Visit(v, "name", name);
    engine::Visit(v, "ageGroup", ageGroup);
    engine::Visit(v, "gender", gender);
    engine::Visit(v, "rarityLevel", rarityLevel);
    engine::Visit(v, "useGlobalFavFoods", useGlobalFavFoods);
    engine::Visit(v, "useGlobalHateFoods", useGlobalHateFoods);
    engine::Visit(v, "useGlobalPoo", useGlobalPoo);
}

void Human::VisitFields(engine::FieldVisitor& v) {
    DraggableObject::VisitFields(v);
    engine::Visit(v, "data", data);
}

void Human::DragEndHook() {
    humanEvents.OnDragEnd.Raise(*this);
}

}  // namespace game
