#pragma once

#include <string_view>
#include <vector>

#include "engine/content/BoundOperations.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "world/EnvironmentObject.h"

namespace engine {
class TouchItem;
}

namespace game {

class Door;

// A passage drawn in an area (a stair, a hole, a portal) that takes the player to another area
// when tapped: the world switches to `warpArea`, the camera lands at `warpAreaSection` of that
// area's length, and the door through which the player arrives is shown open. A fraction, not a
// place, so that a passage keeps its landing place when an area grows.
//
// The gate is ready when its tap area is set; a gate without one ignores taps for good. Content
// may also call Warp directly (the area doors do, after their own click sound), which works
// whether or not the gate has a tap area.
class WarpGate : public EnvironmentObject {
public:
    engine::Ref<engine::TouchItem> uiItem;
    // Opened on arrival; may be empty.
    engine::Ref<Door> targetDoor;
    AreaId warpArea = AreaId::FrontManor;
    float warpAreaSection = 0;
    bool showAds = false;

    bool IsReady() const { return isReady; }
    // Asks the game manager for the switch (it refuses outside the play screen and for the second
    // after another switch), then opens the target door without animation, whether or not the
    // switch was taken: a second tap finds the door open already. The door is not unlocked, so a
    // locked one keeps its state.
    void Warp();

    // The required references that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    static void DeclareOperations(engine::OperationList<WarpGate>& ops);
    std::string_view TypeName() const override { return "WarpGate"; }

private:
    void BindClick(bool bind);
    bool isReady = false;
};

}  // namespace game
