/*
 * Answers the sleep spot in three steps: Taken marks the bed as used and starts the loop, Placed
 * adds deep sleep and the one-time effect and sound, and Released ends what Taken began. AwakeHook
 * makes the connection to the spot.
 */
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
    ListenToSpot(sleepSpot.Get());
}

// Humans and animals share these bodies, so a sleeper type must offer StartUseBed, DeepSleep and
// StopUseBed.
template <class C>
void Bed::Taken(C& sleeper) {
    sleeper.StartUseBed(this);
    furniture::PlayLoop(*this, sleepingLoopEffect.Get(), sleepingLoopSound);
}

template <class C>
void Bed::Placed(C& sleeper) {
    // Deep sleep itself refuses a sleeper with a status; the bed asks every time.
    sleeper.DeepSleep();
    // PlayShot takes the spot by reference, so without a spot both the effect and the sound are
    // left out.
    if (SleepSpot* spot = sleepSpot.Get())
        furniture::PlayShot(*this, *spot, sleepShotEffect.Get(), sleepShotSound);
}

template <class C>
void Bed::Released(C& sleeper) {
    // Counterpart of StartUseBed in Taken; the two must stay paired.
    sleeper.StopUseBed();
    furniture::StopLoop(*this, sleepingLoopEffect.Get());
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
