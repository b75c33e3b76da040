#include "fixed-objects/Chair.h"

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
    isReady = MissingReferences().empty();
    if (isReady) ListenToSeat(sitSpot.Get(), this);
}

void Chair::StartSitting() {
    furniture::PlayLoop(*this, sittingLoopEffect.Get(), sittingLoopSound);
}

void Chair::StopSitting() {
    furniture::StopLoop(*this, sittingLoopEffect.Get());
}

void Chair::Seated(bool animate) {
    if (!animate) return;
    if (SitSpot* spot = sitSpot.Get()) furniture::PlayShot(*this, *spot, sitShotEffect.Get(), sitShotSound);
}

void Chair::HandleAddChildHuman(Human& /*human*/, bool /*animate*/) {
    StartSitting();
}
void Chair::HandleRemoveChildHuman(Human& /*human*/, bool /*animate*/) {
    StopSitting();
}
void Chair::HandleOrganizeChildHumanComplete(Human& /*human*/, bool animate) {
    Seated(animate);
}
void Chair::HandleAddChildAnimal(Animal& /*animal*/, bool /*animate*/) {
    StartSitting();
}
void Chair::HandleRemoveChildAnimal(Animal& /*animal*/, bool /*animate*/) {
    StopSitting();
}
void Chair::HandleOrganizeChildAnimalComplete(Animal& /*animal*/, bool animate) {
    Seated(animate);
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
