#pragma once

#include "items/ItemSpotCarrier.h"

namespace game {

class HangSpot;

// A stand that hangs items (test tubes) on a centre, a left and a right hang spot and takes them
// along wherever it goes; nothing can be stacked on it. Removing it removes what hangs on it.
class Item_ScienceTubeStand : public ItemSpotCarrier {
public:
    // ---- set on the template ----
    engine::Ref<HangSpot> centerHangSpot;
    engine::Ref<HangSpot> leftHangSpot;
    engine::Ref<HangSpot> rightHangSpot;

    // ---- run time ----
    bool isStandInitialised = false;

    bool IsStandInitialised() const { return isStandInitialised; }

    // Once per stand: nothing may be stacked on it.
    virtual void InitStand();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_ScienceTubeStand"; }

protected:
    // Centre, left, right.
    std::vector<ItemListSpot*> CarriedSpots() override;
    void InitCarrier() override { InitStand(); }
};

}  // namespace game
