#pragma once

#include "spots/SeatSpot.h"

namespace game {

// One bed place, for a human or an animal, in the Sleep pose. A sleeping human's origin lies 25
// units above the sleep point. The spot never hides the mind bubble; the bed that owns it sends
// the sleeper into deep sleep on an animated placing.
class SleepSpot : public SeatSpot {
public:
    // The spot's position in its area's sleepSpots; -1 none.
    int sleepSpotId = -1;

    int SleepSpotId() const { return sleepSpotId; }
    void SetSleepSpotId(int id) { sleepSpotId = id; }

    void EnterPose(Human& human, bool playAnimate) override;
    void EnterPose(Animal& animal, bool playAnimate) override;
    bool AnimalAllows(Animal& animal) override;
    engine::Vector3 AnimalPoseSize(Animal& animal) override;
    float HumanHeight() const override { return 25; }
    void SetParentOf(Human& human, bool set) override;
    void SetParentOf(Animal& animal, bool set) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view SeatPointField() const override { return "sleepPoint"; }
    std::string_view TypeName() const override { return "SleepSpot"; }
};

}  // namespace game
