/*
 * Runs three pieces of furniture through the same timed show: a start, a reaction halfway and an
 * end. The trigger (a settled rider or, for the perch, also a click) calls Swing or Ring, which
 * passes a running flag and the halfway method to BeginShow. The halfway method cheers the riders
 * and schedules the end method, which gives the same flag to EndShow. Each AwakeHook must find its
 * required references first, because the start methods do nothing until isReady is set.
 */
#include "fixed-objects/SwingTree.h"

#include <utility>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/FurnitureShow.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"

namespace game {

namespace {

// The swings' rest state: the animator holds it while disabled.
void KeepAnimatorState(engine::Animator* animator) {
    if (animator) animator->SetKeepAnimatorStateOnDisable(true);
}

// Visits the fields that the three kinds have in common. The effect, sound and duration go by
// different names in each kind, so the caller passes them; happyChance has the same name in all
// three.
void VisitLoop(engine::FieldVisitor& v, const char* effectName, engine::Ref<engine::ParticleEffect>& effect,
               const char* soundName, engine::AssetName& sound, const char* durationName, float& duration,
               float& happyChance) {
    engine::Visit(v, effectName, effect);
    engine::VisitAsset(v, soundName, sound, engine::AssetKind::AudioClip);
    engine::Visit(v, durationName, duration);
    engine::Visit(v, "happyChance", happyChance);
}

}  // namespace

// ---- the swing tree ----

std::vector<std::string_view> SwingTree::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!sitSpot) missing.emplace_back("sitSpot");
    if (!keepSpot) missing.emplace_back("keepSpot");
    return missing;
}

void SwingTree::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    KeepAnimatorState(animator.Get());
    // The events are named through SeatSpot, though the spot is a SitSpot: Listen deduces the
    // class that owns the event apart from the type of the spot.
    Listen(sitSpot.Get(), &SeatSpot::OnOrganizeChildHumanComplete, this,
           &SwingTree::HandleOrganizeChildHumanComplete);
    Listen(sitSpot.Get(), &SeatSpot::OnOrganizeChildAnimalComplete, this,
           &SwingTree::HandleOrganizeChildAnimalComplete);
}

void SwingTree::HandleOrganizeChildHumanComplete(Human& /*human*/, bool animate) {
    if (animate) Swing();
}

void SwingTree::HandleOrganizeChildAnimalComplete(Animal& /*animal*/, bool animate) {
    if (animate) Swing();
}

void SwingTree::Swing() {
    if (!isReady) return;
    furniture::BeginShow(*this, isSwinging, animator.Get(), "swing", swingLoopEffect.Get(), swingLoopSound,
                         swingDuration, &SwingTree::HalfwayReaction);
}

void SwingTree::HalfwayReaction() {
    // Read now: whoever left the seat before the halfway point is not cheered.
    if (SitSpot* spot = sitSpot.Get()) {
        furniture::Cheer(spot->ChildHuman(), happyChance);
        furniture::Cheer(spot->ChildAnimal(), happyChance);
    }
    ThrowOffOneItem();
    // Covers the second half of the show: with a swingDuration of 5, EndSwing follows 2.5 seconds
    // after this point. Without this call the swing would not reach EndShow.
    furniture::After(*this, swingDuration * 0.5f, &SwingTree::EndSwing);
}

// Tries the items in random order and removes the first whose draw succeeds, so it may also remove
// none. If a draw succeeds half the time, a single item stays on in one swing out of two, and
// three items all stay in one out of eight.
void SwingTree::ThrowOffOneItem() {
    KeepSpot* spot = keepSpot.Get();
    if (!spot || spot->ChildItems().empty()) return;
    // The shuffle works on a copy, which leaves the spot's own order as it was.
    std::vector<engine::Ref<Item>> order = spot->ChildItems();
    const int n = static_cast<int>(order.size());
    // Each position takes a random item from those not yet placed. With three items, the first
    // swap picks among indices 0 to 2, the second among 1 and 2, and the last can only pick
    // itself. j is used as an index, so it must stay below n.
    for (int i = 0; i < n; i++) {
        const int j = engine::Random::Shared().Range(i, n);
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    for (const engine::Ref<Item>& ref : order) {
        Item* item = ref.Get();
        // An item that is gone is skipped before the chance is drawn, so it costs no draw.
        if (!item || !furniture::Chance(dropItemChance)) continue;
        spot->RemoveChildItem(item, true);
        return;
    }
}

void SwingTree::EndSwing() {
    furniture::EndShow(*this, isSwinging, swingLoopEffect.Get());
}

void SwingTree::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "sitSpot", sitSpot);
    engine::Visit(v, "keepSpot", keepSpot);
    VisitLoop(v, "swingLoopEffect", swingLoopEffect, "swingLoopSound", swingLoopSound, "swingDuration",
              swingDuration, happyChance);
    engine::Visit(v, "dropItemChance", dropItemChance);
}

// ---- the bird swing ----

std::vector<std::string_view> BirdSwing::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!clingSpot) missing.emplace_back("clingSpot");
    return missing;
}

void BirdSwing::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    KeepAnimatorState(animator.Get());
    // Only the animal event is bound, so a human settling on this spot would not start the swing.
    Listen(clingSpot.Get(), &SeatSpot::OnOrganizeChildAnimalComplete, this,
           &BirdSwing::HandleOrganizeChildAnimalComplete);
}

void BirdSwing::HandleOrganizeChildAnimalComplete(Animal& /*animal*/, bool animate) {
    if (animate) Swing();
}

void BirdSwing::Swing() {
    if (!isReady) return;
    furniture::BeginShow(*this, isSwinging, animator.Get(), "swing", swingLoopEffect.Get(), swingLoopSound,
                         swingDuration, &BirdSwing::HalfwayReaction);
}

void BirdSwing::HalfwayReaction() {
    if (ClingSpot* spot = clingSpot.Get()) furniture::Cheer(spot->ChildAnimal(), happyChance);
    furniture::After(*this, swingDuration * 0.5f, &BirdSwing::EndSwing);
}

void BirdSwing::EndSwing() {
    furniture::EndShow(*this, isSwinging, swingLoopEffect.Get());
}

void BirdSwing::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "clingSpot", clingSpot);
    VisitLoop(v, "swingLoopEffect", swingLoopEffect, "swingLoopSound", swingLoopSound, "swingDuration",
              swingDuration, happyChance);
}

// ---- the bell bird perch ----

std::vector<std::string_view> BellBirdPerch::MissingReferences() const {
    // The cling spots are not required: a perch without them still becomes ready and rings when
    // clicked.
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!uiItem) missing.emplace_back("uiItem");
    return missing;
}

void BellBirdPerch::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    KeepAnimatorState(animator.Get());
    // An unset entry in the list does no harm, since Listen binds nothing for a null spot.
    for (const engine::Ref<ClingSpot>& spot : clingSpots)
        Listen(spot.Get(), &SeatSpot::OnOrganizeChildAnimalComplete, this,
               &BellBirdPerch::HandleOrganizeChildAnimalComplete);
}

// The click is bound here and not through Listen, so it rings the perch only while the perch is
// enabled, whereas the landing events stay bound until destruction. AwakeHook has to run first, or
// isReady is still false and the click is not bound.
void BellBirdPerch::EnableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Add(this, &BellBirdPerch::HandleClick);
}

void BellBirdPerch::DisableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Remove(this, &BellBirdPerch::HandleClick);
}

void BellBirdPerch::HandleClick() {
    Ring();
}

void BellBirdPerch::HandleOrganizeChildAnimalComplete(Animal& /*animal*/, bool animate) {
    if (animate) Ring();
}

void BellBirdPerch::Ring() {
    if (!isReady) return;
    furniture::BeginShow(*this, isRinging, animator.Get(), "ring", ringLoopEffect.Get(), ringLoopSound,
                         ringDuration, &BellBirdPerch::HalfwayReaction);
}

void BellBirdPerch::HalfwayReaction() {
    // Goes through all the spots, not just the one where a bird has landed, so birds that were
    // already perched can react too.
    for (const engine::Ref<ClingSpot>& ref : clingSpots)
        if (ClingSpot* spot = ref.Get()) furniture::Cheer(spot->ChildAnimal(), happyChance);
    // With a ringDuration of 2.5, the end comes 1.25 seconds after this reaction.
    furniture::After(*this, ringDuration * 0.5f, &BellBirdPerch::EndRing);
}

void BellBirdPerch::EndRing() {
    furniture::EndShow(*this, isRinging, ringLoopEffect.Get());
}

void BellBirdPerch::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "clingSpots", clingSpots);
    VisitLoop(v, "ringLoopEffect", ringLoopEffect, "ringLoopSound", ringLoopSound, "ringDuration",
              ringDuration, happyChance);
}

}  // namespace game
