#include "fixed-objects/Toilet.h"

#include "items/Item.h"
#include "spots/KeepSpot.h"

namespace game {

void Toilet::DropPoo(Item* poo) {
    if (KeepSpot* spot = keepSpot.Get(); spot && poo) spot->AddChildItem(poo, true);
}

void Toilet::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "keepSpot", keepSpot);
}

}  // namespace game
