#pragma once

#include "engine/core/Object.h"
#include "items/Item.h"

namespace game {

class KeepBookSpot;

// The least of a book: the width it takes in a shelf row, the shelf holding it as one more
// holder beside the item's own, and the shelf look (the Custom state).
class Item_Book : public Item {
public:
    // In the shelf box's local units.
    float bookThickness = 20;
    engine::Ref<KeepBookSpot> keepBookSpotParent;

    float BookThickness() const { return bookThickness; }
    KeepBookSpot* KeepBookSpotParent() const { return keepBookSpotParent.Get(); }

    using Item::SetParent;
    virtual void SetParent(KeepBookSpot* spot);
    void ClearParents() override;
    bool IsHasParent() override;
    void ReleaseParent() override;
    // Shelved: the Custom state, the book's own clicks and its interaction flag off.
    virtual void KeepBookState(bool playAnimate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Book"; }
};

}  // namespace game
