#pragma once

#include "spots/SeatSpot.h"

namespace game {

// One seat, for a human or an animal, in the Sit pose (chairs, toilets, swings, ride-on toys, an
// animal's saddle). A seated human's origin sits 75 units above the seat point, an animal half
// its height above it.
class SitSpot : public SeatSpot {
public:
    // The spot's position in its area's sitSpots; -1 none.
    int sitSpotId = -1;

    int SitSpotId() const { return sitSpotId; }
    void SetSitSpotId(int id) { sitSpotId = id; }

    void EnterPose(Human& human, bool playAnimate) override;
    void EnterPose(Animal& animal, bool playAnimate) override;
    bool AnimalAllows(Animal& animal) override;
    engine::Vector3 AnimalPoseSize(Animal& animal) override;
    void SetParentOf(Human& human, bool set) override;
    void SetParentOf(Animal& animal, bool set) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view SeatPointField() const override { return "sitPoint"; }
    std::string_view TypeName() const override { return "SitSpot"; }
};

}  // namespace game
