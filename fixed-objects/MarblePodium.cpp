/*
 * Plays a shot effect and a sound when one of the podium's keep spots finishes placing an item
 * with animation. Waking checks the references once and subscribes to the spots; from then on the
 * spots drive the handler.
 */
#include "fixed-objects/MarblePodium.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"

namespace game {

std::vector<std::string_view> MarblePodium::MissingReferences() const {
    std::vector<std::string_view> missing;
    // Only the spots are required: an unset effect or sound does not keep the podium from being
    // ready.
    if (keepSpots.empty()) missing.emplace_back("keepSpots");
    return missing;
}

void MarblePodium::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    for (const engine::Ref<KeepSpot>& spot : keepSpots)
        Listen(spot.Get(), &KeepSpot::OnOrganizeChildItemComplete, this,
               &MarblePodium::HandleOrganizeChildItemComplete);
}

void MarblePodium::HandleOrganizeChildItemComplete(Item& item, bool animate) {
    // Items placed without animation get neither effect nor sound.
    if (!animate) return;
    PlayShotEffect(putMarbleShotEffect.Get(), item.GetTransform().GetPosition());
    PlayShotSound(putMarbleShotSound);
}

void MarblePodium::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "keepSpots", keepSpots);
    engine::Visit(v, "putMarbleShotEffect", putMarbleShotEffect);
    engine::VisitAsset(v, "putMarbleShotSound", putMarbleShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
