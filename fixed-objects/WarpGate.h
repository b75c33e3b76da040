#pragma once

#include "engine/content/BoundOperations.h"
#include "game-data/GameEnums.h"
#include "world/EnvironmentObject.h"

namespace game {

// Stands in for the warp gate until the passages between areas are built: it takes the player
// to another area and lands the camera at a set place of it, as a fraction of that area's
// length, so that a passage keeps its landing place when an area grows. Content calls Warp (a
// door's click does, after its sound); the gate's own tap area and the door it opens on arrival
// come with the passages.
class WarpGate : public EnvironmentObject {
public:
    AreaId warpArea = AreaId::FrontManor;
    float warpAreaSection = 0;
    bool showAds = false;

    // Switches to the area unless the game manager refuses (outside the play screen, and for the
    // second after another switch).
    void Warp();

    void VisitFields(engine::FieldVisitor& v) override;
    static void DeclareOperations(engine::OperationList<WarpGate>& ops);
    std::string_view TypeName() const override { return "WarpGate"; }
};

}  // namespace game
