#pragma once

#include "spots/ItemListSpot.h"

namespace game {

// Items hanging in their Hang pose (hooks, hangers, helm and weapon places): from one point, by
// their top or their centre, or inside a box. A drop is judged on the item's axis.
class HangSpot : public ItemListSpot {
public:
    bool hangFromCenter = false;

    void EnterPose(Item& item, bool playAnimate) override;
    ItemState PoseState() const override { return ItemState::Hang; }
    std::string_view PointField() const override { return "hangPoint"; }
    std::string_view SpaceField() const override { return "hangSpace"; }
    bool ItemAllows(Item& item) override;
    void SetParentOf(Item& item, bool set) override;
    engine::Vector3 LayoutTarget(Item& item, int index) override;
    engine::Vector3 RangePoint(DraggableObject& obj) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "HangSpot"; }
};

}  // namespace game
