#include "items/Item_Plant.h"

namespace game {

void Item_Plant::KeepPlantState(bool animate) {
    EnterState(ItemState::Custom, animate);
}

void Item_Plant::Plant(CropSpot* /*plot*/) {
    Remove();
}

void Item_Plant::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "crop", crop);
}

}  // namespace game
