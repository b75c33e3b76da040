/*
 * Makes a waterfall flow until the nests in front of it are filled as requested. Each nest event
 * leads to CheckNests, which judges all the nests anew and switches the water only if the result
 * calls for a change. The rule it keeps is that the water flows exactly when some nest is
 * unsatisfied; a check that arrives during an animated change is repeated until the change is
 * over.
 */
#include "fixed-objects/UndergroundWaterfall.h"

#include <algorithm>

#include "characters/animal/Animal.h"
#include "fixed-objects/FixedSteps.h"
#include "items/Item.h"
#include "spots/IdleSpot.h"

namespace game {

namespace {

// How often a nest check that came during a change is tried again.
constexpr float kRetrySeconds = 0.1f;

}  // namespace

void UndergroundWaterfall::NestData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "idleSpot", idleSpot);
    game::Visit(v, "requestAnimalData", requestAnimalData);
    game::Visit(v, "requestItemData", requestItemData);
}

std::vector<std::string_view> UndergroundWaterfall::MissingReferences() const {
    std::vector<std::string_view> missing = Waterfall::MissingReferences();
    // An empty list is reported because CheckNests, finding no unsatisfied nest in it, would stop
    // the water.
    if (nests.empty())
        missing.emplace_back("nests");
    else if (std::any_of(nests.begin(), nests.end(), [](const NestData& n) { return !n.idleSpot; }))
        missing.emplace_back("nests entry idleSpot");
    return missing;
}

void UndergroundWaterfall::AwakeHook() {
    if (!SetUp()) return;
    // The water is set flowing first, as CheckNests compares its result with that state. The
    // handlers come last, so set-up itself is not animated by them.
    SetWaterfallState(true, false);
    CheckNests(false);
    for (const NestData& nest : nests) {
        IdleSpot* spot = nest.idleSpot.Get();
        Listen(spot, &IdleSpot::OnAddChildAnimal, this, &UndergroundWaterfall::HandleNestAnimal);
        Listen(spot, &IdleSpot::OnRemoveChildAnimal, this, &UndergroundWaterfall::HandleNestAnimal);
        Listen(spot, &IdleSpot::OnAddChildItem, this, &UndergroundWaterfall::HandleNestItem);
        Listen(spot, &IdleSpot::OnRemoveChildItem, this, &UndergroundWaterfall::HandleNestItem);
    }
}

void UndergroundWaterfall::HandleNestAnimal(Animal&, bool) {
    CheckNests(true);
}

void UndergroundWaterfall::HandleNestItem(Item&, bool) {
    CheckNests(true);
}

// Either the animal or the item is enough. Only the first of each is looked at, so a fitting
// animal in second place does not count.
bool UndergroundWaterfall::IsSatisfied(const NestData& nest) {
    const IdleSpot* spot = nest.idleSpot.Get();
    if (!spot) return false;
    const Animal* animal = spot->childAnimals.empty() ? nullptr : spot->childAnimals.front().Get();
    const Item* item = spot->childItems.empty() ? nullptr : spot->childItems.front().Get();
    return IsKindOf(animal, nest.requestAnimalData) || IsKindOf(item, nest.requestItemData);
}

void UndergroundWaterfall::CheckNests(bool animate) {
    if (!isReady) return;
    if (isAnimating) {
        DelayedStepWith(*this, kRetrySeconds, [animate](UndergroundWaterfall& w) { w.CheckNests(animate); });
        return;
    }
    bool satisfied = true;
    for (const NestData& nest : nests) {
        // A nest without a spot is skipped here, before IsSatisfied could return false for it and
        // keep the water flowing.
        if (!nest.idleSpot) continue;
        if (!IsSatisfied(nest)) {
            satisfied = false;
            break;
        }
    }
    // Equal values mean a mismatch: satisfied and flowing stops the water, unsatisfied and dry
    // starts it. In the other two cases the state already fits and nothing is played.
    if (satisfied == isFlowing) SetWaterfallState(!satisfied, animate);
}

void UndergroundWaterfall::VisitFields(engine::FieldVisitor& v) {
    Waterfall::VisitFields(v);
    engine::Visit(v, "nests", nests);
}

}  // namespace game
