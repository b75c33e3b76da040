#pragma once

#include "spots/SeatSpot.h"

namespace game {

// One animal clinging at one point (perches, swings, an animal's back), in its Cling pose, half
// its height above the point. Humans, spirits, items and a second animal are pushed out.
class ClingSpot : public SeatSpot {
public:
    // The spot's position in its area's clingSpots; -1 none.
    int clingSpotId = -1;

    int ClingSpotId() const { return clingSpotId; }
    void SetClingSpotId(int id) { clingSpotId = id; }

    bool TakesHumans() const override { return false; }
    void EnterPose(Human& human, bool playAnimate) override;
    void EnterPose(Animal& animal, bool playAnimate) override;
    bool AnimalAllows(Animal& animal) override;
    engine::Vector3 AnimalPoseSize(Animal& animal) override;
    void SetParentOf(Human& human, bool set) override;
    void SetParentOf(Animal& animal, bool set) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view SeatPointField() const override { return "clingPoint"; }
    std::string_view TypeName() const override { return "ClingSpot"; }
};

}  // namespace game
