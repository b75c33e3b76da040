#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"
#include "fixed-objects/WaterReaction.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class WaterArea;

// A pool around one water area: the area holds the swimmers and floating or sunk items, the
// pool gives them the water reaction (put out, transformed by water, dipped, rippled, splashed).
class SwimmingPool : public SpotListener {
public:
    engine::Ref<WaterArea> waterArea;
    // Templates.
    engine::Ref<engine::ParticleEffect> waterRippleEnhanceEffect;
    engine::Ref<engine::ParticleEffect> waterRippleShotEffect;
    engine::AssetName waterRippleShotSound;

    bool IsReady() const { return isReady; }
    // The references the pool cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;
    const WaterReaction& Reaction() const { return reaction; }

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SwimmingPool"; }

private:
    WaterReaction reaction;
    bool isReady = false;
};

}  // namespace game
