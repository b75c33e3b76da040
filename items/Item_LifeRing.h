#pragma once

#include "items/Item_Kinds.h"

namespace game {

class SitSpot;

// A life ring that seats a rider (a human or an animal) in its sit spot and carries it while it
// is dragged. The rider gets off when the ring goes into the dock or is removed: it falls to the
// ground below the ring.
class Item_LifeRing : public Item_Misc {
public:
    // ---- set on the template ----
    engine::Ref<SitSpot> sitSpot;

    virtual void DropHumanInChildSitSpot(bool animate);
    virtual void DropAnimalInChildSitSpot(bool animate);

    void RefreshChildMode() override;
    using Item_Misc::CollectChildObject;
    void CollectChildObject(bool onlySpecialItems, bool animate) override;
    void RemoveChildObjects() override;
    void OnItemStateChange(bool animate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_LifeRing"; }
};

}  // namespace game
