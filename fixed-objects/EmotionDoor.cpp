/*
 * Turns the opening of a door into a delayed emotion of whoever is in the linked spots.
 * HandleSetDoorState filters the door's events and draws the chance, TriggerEmotion schedules
 * ShowEmotions, and that one shows the emotion and starts the cooldown. isTriggered covers the
 * delay and isCooldown the rest after it; while either is set, further triggers are dropped rather
 * than queued.
 */
#include "fixed-objects/EmotionDoor.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "environment/Door.h"
#include "fixed-objects/FixedSteps.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/WaterArea.h"

namespace game {

namespace {

constexpr std::string_view kEndCooldown = "EndCooldown";

// This overload serves spots that keep lists and skips references that no longer resolve; the next
// one serves spots with a single place, where null means it is empty.
template <class T>
void Gather(std::vector<T*>& into, const std::vector<engine::Ref<T>>& from) {
    for (const engine::Ref<T>& r : from)
        if (T* t = r.Get()) into.push_back(t);
}

template <class T>
void Gather(std::vector<T*>& into, T* one) {
    if (one) into.push_back(one);
}

}  // namespace

std::vector<std::string_view> EmotionDoor::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!door) missing.emplace_back("door");
    return missing;
}

void EmotionDoor::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    Listen(door.Get(), &Door::OnSetDoorState, this, &EmotionDoor::HandleSetDoorState);
}

void EmotionDoor::HandleSetDoorState(bool isOn, bool animate) {
    // Only the player's opening counts (the door animates exactly then).
    if (!isOn || !animate) return;
    // The draw comes before the state checks in TriggerEmotion, so a hit during the delay or the
    // cooldown is simply lost.
    if (ChanceHits(triggerChance)) TriggerEmotion();
}

void EmotionDoor::TriggerEmotion() {
    if (!isReady || isTriggered || isCooldown) return;
    isTriggered = true;
    DelayedStep(*this, triggerEmotionDelay, &EmotionDoor::ShowEmotions);
}

// Occupants are collected when the delay ends, not when the door opens: whoever arrives in between
// reacts, and whoever has left does not.
void EmotionDoor::ShowEmotions() {
    std::vector<Human*> humans;
    std::vector<Animal*> animals;
    for (const engine::Ref<IdleSpot>& r : idleSpots)
        if (IdleSpot* spot = r.Get()) {
            Gather(humans, spot->childHumans);
            Gather(animals, spot->childAnimals);
        }
    for (const engine::Ref<SitSpot>& r : sitSpots)
        if (SitSpot* spot = r.Get()) {
            Gather(humans, spot->ChildHuman());
            Gather(animals, spot->ChildAnimal());
        }
    for (const engine::Ref<ClingSpot>& r : clingSpots)
        if (ClingSpot* spot = r.Get()) Gather(animals, spot->ChildAnimal());
    for (const engine::Ref<WaterArea>& r : waterAreas)
        if (WaterArea* area = r.Get()) {
            Gather(humans, area->childHumans);
            Gather(animals, area->childAnimals);
        }
    if (!humans.empty() || !animals.empty()) {
        for (Human* h : humans) h->EmotionDisplay(emotion, playAnimateEmotion);
        for (Animal* a : animals) a->EmotionDisplay(emotion, playAnimateEmotion);
        StartCooldown(triggerEmotionCooldown);
    }
    // Cleared on both paths. If it stayed set after finding nobody, TriggerEmotion would refuse
    // every later opening.
    isTriggered = false;
}

void EmotionDoor::StartCooldown(float seconds) {
    isCooldown = true;
    // A pending end from an earlier cooldown would otherwise cut the new one short.
    CancelInvoke(kEndCooldown);
    Invoke(kEndCooldown, seconds, [this] { EndCooldown(); });
}

void EmotionDoor::EndCooldown() {
    isCooldown = false;
    CancelInvoke(kEndCooldown);
}

void EmotionDoor::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "door", door);
    engine::Visit(v, "idleSpots", idleSpots);
    engine::Visit(v, "sitSpots", sitSpots);
    engine::Visit(v, "clingSpots", clingSpots);
    engine::Visit(v, "waterAreas", waterAreas);
    engine::Visit(v, "triggerChance", triggerChance);
    engine::Visit(v, "triggerEmotionDelay", triggerEmotionDelay);
    engine::Visit(v, "triggerEmotionCooldown", triggerEmotionCooldown);
    engine::Visit(v, "emotion", emotion);
    engine::Visit(v, "playAnimateEmotion", playAnimateEmotion);
}

}  // namespace game
