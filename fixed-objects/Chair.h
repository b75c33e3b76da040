#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SeatFurniture.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class SitSpot;

// A chair dressing up its sit spot, which does the seating: while the spot holds someone the
// chair runs its loop effect and sound, and when the player has seated someone (the spot's
// placing ended with animation) it shows its shot effect at the seat and plays its shot sound.
// Whoever the spot holds, human or animal, gets the same.
class Chair : public SeatFurniture<Chair> {
public:
    engine::Ref<SitSpot> sitSpot;
    // Lives in the chair; plays while someone sits.
    engine::Ref<engine::ParticleEffect> sittingLoopEffect;
    engine::AssetName sittingLoopSound;
    // A template, spawned at the seat when the player has seated someone.
    engine::Ref<engine::ParticleEffect> sitShotEffect;
    engine::AssetName sitShotSound;

    // The references the chair cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    template <class C>
    void Taken(C& occupant);
    template <class C>
    void Placed(C& occupant);
    template <class C>
    void Released(C& occupant);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Chair"; }
};

}  // namespace game
