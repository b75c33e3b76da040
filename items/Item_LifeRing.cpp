/*
 * Keeps the riders of a life ring's sit spot in step with the ring: they are collected with its
 * other children, or dropped from the seat when the ring is removed or enters the Collect state.
 */
#include "items/Item_LifeRing.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "items/CarrierRules.h"
#include "spots/SitSpot.h"

namespace game {

void Item_LifeRing::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    engine::Visit(v, "sitSpot", sitSpot);
}

void Item_LifeRing::DropHumanInChildSitSpot(bool animate) {
    DropSeatedHuman(*this, sitSpot.Get(), animate);
}

void Item_LifeRing::DropAnimalInChildSitSpot(bool animate) {
    DropSeatedAnimal(*this, sitSpot.Get(), animate);
}

void Item_LifeRing::RefreshChildMode() {
    Item_Misc::RefreshChildMode();
    RefreshCarrierSpots(*this, {sitSpot.Get()});
}

void Item_LifeRing::CollectChildObject(bool onlySpecialItems, bool animate) {
    Item_Misc::CollectChildObject(onlySpecialItems, animate);
    // A ring without a sit spot has no riders to collect, so the base's work is all that happens.
    SitSpot* seat = sitSpot.Get();
    if (!seat) return;
    // Human and animal are looked up separately, and whichever is seated is collected under the
    // same onlySpecialItems rule.
    if (Human* human = seat->ChildHuman()) CollectCarried(*human, onlySpecialItems, animate);
    if (Animal* animal = seat->ChildAnimal()) CollectCarried(*animal, onlySpecialItems, animate);
}

// Riders are let off rather than removed with the ring.
void Item_LifeRing::RemoveChildObjects() {
    Item_Misc::RemoveChildObjects();
    DropHumanInChildSitSpot(true);
    DropAnimalInChildSitSpot(true);
}

// Put into the dock: the riders stay in the world.
void Item_LifeRing::OnItemStateChange(bool animate) {
    // currentState already holds the new state here; a change to another state leaves the riders
    // seated.
    if (currentState != ItemState::Collect) return;
    DropHumanInChildSitSpot(animate);
    DropAnimalInChildSitSpot(animate);
}

}  // namespace game
