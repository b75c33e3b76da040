/*
 * Connects one water area to a WaterReaction, whose own handlers receive the area's events, so the
 * pool has none. Without the area it stays unready and binds nothing.
 */
#include "fixed-objects/SwimmingPool.h"

#include "engine/render/ParticleEffect.h"
#include "spots/WaterArea.h"

namespace game {

std::vector<std::string_view> SwimmingPool::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!waterArea) missing.emplace_back("waterArea");
    return missing;
}

void SwimmingPool::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    WaterArea* water = waterArea.Get();
    // Setup comes before the binding, so that no event reaches the reaction before it has its area
    // and effects.
    reaction.Setup(*this, *water, {waterRippleEnhanceEffect, waterRippleShotEffect, waterRippleShotSound});
    ListenToWater(water, &reaction);
}

void SwimmingPool::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "waterArea", waterArea);
    engine::Visit(v, "waterRippleEnhanceEffect", waterRippleEnhanceEffect);
    engine::Visit(v, "waterRippleShotEffect", waterRippleShotEffect);
    engine::VisitAsset(v, "waterRippleShotSound", waterRippleShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
