#include "fixed-objects/Bed.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/FurnitureShow.h"
#include "spots/SleepSpot.h"

namespace game {

std::vector<std::string_view> Bed::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!sleepSpot) missing.emplace_back("sleepSpot");
    return missing;
}

void Bed::AwakeHook() {
    isReady = MissingReferences().empty();
    if (isReady) ListenToSeat(sleepSpot.Get(), this);
}

template <class C>
void Bed::StartSleeping(C& sleeper) {
    sleeper.StartUseBed(this);
    furniture::PlayLoop(*this, sleepingLoopEffect.Get(), sleepingLoopSound);
}

template <class C>
void Bed::StopSleeping(C& sleeper) {
    sleeper.StopUseBed();
    furniture::StopLoop(*this, sleepingLoopEffect.Get());
}

template <class C>
void Bed::LaidDown(C& sleeper, bool animate) {
    if (!animate) return;
    // Deep sleep itself refuses a sleeper with a status; the bed asks every time.
    sleeper.DeepSleep();
    if (SleepSpot* spot = sleepSpot.Get())
        furniture::PlayShot(*this, *spot, sleepShotEffect.Get(), sleepShotSound);
}

void Bed::HandleAddChildHuman(Human& human, bool /*animate*/) {
    StartSleeping(human);
}
void Bed::HandleRemoveChildHuman(Human& human, bool /*animate*/) {
    StopSleeping(human);
}
void Bed::HandleOrganizeChildHumanComplete(Human& human, bool animate) {
    LaidDown(human, animate);
}
void Bed::HandleAddChildAnimal(Animal& animal, bool /*animate*/) {
    StartSleeping(animal);
}
void Bed::HandleRemoveChildAnimal(Animal& animal, bool /*animate*/) {
    StopSleeping(animal);
}
void Bed::HandleOrganizeChildAnimalComplete(Animal& animal, bool animate) {
    LaidDown(animal, animate);
}

void Bed::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "sleepSpot", sleepSpot);
    engine::Visit(v, "sleepingLoopEffect", sleepingLoopEffect);
    engine::VisitAsset(v, "sleepingLoopSound", sleepingLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "sleepShotEffect", sleepShotEffect);
    engine::VisitAsset(v, "sleepShotSound", sleepShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
