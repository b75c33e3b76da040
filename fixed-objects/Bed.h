#pragma once

#include <string_view>
#include <vector>

#include "characters/FurnitureServices.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SeatFurniture.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class SleepSpot;

// A bed dressing up its sleep spot, which does the laying down: it tells whoever the spot takes
// that it uses this bed (and that it no longer does once the spot lets it go), runs its loop
// effect and sound meanwhile, and when the player has laid someone down (the spot's placing
// ended with animation) sends the sleeper into deep sleep, where a Bed want is met, and shows its
// shot effect and plays its shot sound. A sleeper put back by the world gets the loop only.
class Bed : public SeatFurniture<Bed, BedService> {
public:
    engine::Ref<SleepSpot> sleepSpot;
    // Lives in the bed; plays while someone sleeps.
    engine::Ref<engine::ParticleEffect> sleepingLoopEffect;
    engine::AssetName sleepingLoopSound;
    // A template, spawned at the sleep point when the player has laid someone down.
    engine::Ref<engine::ParticleEffect> sleepShotEffect;
    engine::AssetName sleepShotSound;

    // The references the bed cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    template <class C>
    void Taken(C& sleeper);
    template <class C>
    void Placed(C& sleeper);
    template <class C>
    void Released(C& sleeper);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Bed"; }
};

}  // namespace game
