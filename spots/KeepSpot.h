#pragma once

#include "spots/ItemListSpot.h"

namespace game {

// Items resting on a surface in their Keep pose (tables, stoves, pans, altars): at one point,
// half their height above it, or inside a box, standing where they were dropped.
class KeepSpot : public ItemListSpot {
public:
    void EnterPose(Item& item, bool playAnimate) override;
    ItemState PoseState() const override { return ItemState::Keep; }
    std::string_view PointField() const override { return "keepPoint"; }
    std::string_view SpaceField() const override { return "keepSpace"; }
    bool ItemAllows(Item& item) override;
    void SetParentOf(Item& item, bool set) override;
    engine::Vector3 LayoutTarget(Item& item, int index) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "KeepSpot"; }
};

}  // namespace game
