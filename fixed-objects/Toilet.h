#pragma once

#include "engine/core/Object.h"
#include "characters/FurnitureServices.h"
#include "world/FixedObject.h"

namespace game {

class Item;
class KeepSpot;

// Stands in for the toilet until the furniture is built: the least a human on it needs, a keep
// spot that takes the poo it drops.
class Toilet : public ToiletService {
public:
    engine::Ref<KeepSpot> keepSpot;

    // Adds the poo to the keep spot (with animation); a toilet without one lets it lie.
    void DropPoo(Item* poo) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Toilet"; }
};

}  // namespace game
