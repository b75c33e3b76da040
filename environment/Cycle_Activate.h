#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "environment/CycleFollower.h"

namespace game {

// Shows or hides objects by day and by night (a street lamp's glow, stars, a sleeping sign).
// When the phase changes, the switch waits the new phase's delay (on real time); a change back
// within the delay drops it. Without a target it stays inert.
class Cycle_Activate : public CycleFollower {
public:
    std::vector<engine::Ref<engine::SceneObject>> targetObjects;
    bool dayActivate = false;
    float dayDelay = 0;
    bool nightActivate = false;
    float nightDelay = 0;

    void ApplyTimeCycle(bool animate) override;

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Cycle_Activate"; }

protected:
    bool IsReady() const override { return isReady; }

private:
    void SetTargetsActive(bool active);
    bool isReady = false;
};

}  // namespace game
