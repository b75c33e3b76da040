#pragma once

#include "game-data/GameEnums.h"
#include "items/Item.h"

namespace game {

class CropSpot;

// Stands in for the potted plant until the garden items are built: its crop, and the two steps a
// crop plot takes when it plants one.
class Item_Plant : public Item {
public:
    CropType crop = CropType::None;

    CropType Crop() const { return crop; }
    // The look of a plant standing in a plant spot (its Custom state).
    virtual void KeepPlantState(bool animate);
    // The plot has grown this plant's crop after the planting move: the item is used up.
    virtual void Plant(CropSpot* plot);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Plant"; }
};

}  // namespace game
