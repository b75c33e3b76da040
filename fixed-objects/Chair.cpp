/*
 * Plays the chair's effects and sounds as its sit spot reports changes: Taken starts the loop,
 * Placed adds the one-time effect and sound, and Released stops the loop. The occupant itself is
 * never touched, which is why all three leave their parameter unnamed.
 */
#include "fixed-objects/Chair.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/FurnitureShow.h"
#include "spots/SitSpot.h"

namespace game {

std::vector<std::string_view> Chair::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!sitSpot) missing.emplace_back("sitSpot");
    return missing;
}

void Chair::AwakeHook() {
    ListenToSpot(sitSpot.Get());
}

template <class C>
void Chair::Taken(C& /*occupant*/) {
    furniture::PlayLoop(*this, sittingLoopEffect.Get(), sittingLoopSound);
}

template <class C>
void Chair::Placed(C& /*occupant*/) {
    // The shot is shown at the spot, so with no spot neither its effect nor its sound is played.
    if (SitSpot* spot = sitSpot.Get()) furniture::PlayShot(*this, *spot, sitShotEffect.Get(), sitShotSound);
}

template <class C>
void Chair::Released(C& /*occupant*/) {
    // Stops the same effect that Taken started; the two must name the same field.
    furniture::StopLoop(*this, sittingLoopEffect.Get());
}

void Chair::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "sitSpot", sitSpot);
    engine::Visit(v, "sittingLoopEffect", sittingLoopEffect);
    engine::VisitAsset(v, "sittingLoopSound", sittingLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "sitShotEffect", sitShotEffect);
    engine::VisitAsset(v, "sitShotSound", sitShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
