#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "items/Item.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class CropSpot;

// A seed bag of one crop kind: held over an empty crop plot, it pours ("swing", its effect and
// sound, busy for a second) and the plot sows its crop. The bag is not used up.
class Item_Seed : public Item {
public:
    static constexpr float kPourTime = 1.0f;

    // ---- set on the template (the animator is the base's `anim`) ----
    engine::Ref<engine::ParticleEffect> pourSeedEffect;
    engine::AssetName pourSeedShotSound;
    CropType crop = CropType::None;
    // ---- run time ----
    bool isPouring = false;

    CropType Crop() const { return crop; }
    // Called by the plot that sows this bag's crop; refused while the bag is busy or carries a
    // stacked item.
    virtual void PourSeedAnimate(CropSpot* plot);

    bool IsDoingSomething() override;
    void OnItemRemoveEnd() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Seed"; }
};

}  // namespace game
