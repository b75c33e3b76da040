#pragma once

#include "engine/core/Object.h"
#include "items/Item.h"

namespace game {

class KeepBookSpot;

// Stands in for the book item until the items are built: the width it takes in a shelf row and
// the shelf holding it, which the keep-book spot reads and sets.
class Item_Book : public Item {
public:
    // In the shelf box's local units.
    float bookThickness = 20;
    engine::Ref<KeepBookSpot> keepBookSpotParent;

    float BookThickness() const { return bookThickness; }

    void VisitFields(engine::FieldVisitor& v) override {
        Item::VisitFields(v);
        engine::Visit(v, "bookThickness", bookThickness);
    }
    std::string_view TypeName() const override { return "Item_Book"; }
};

}  // namespace game
