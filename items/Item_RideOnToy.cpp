/*
 * Connects a toy to the sit spot inside it. While the toy is set up it listens to the seat, and a
 * rider who sits down may start the toy's play. Collecting or removing the toy drops the riders
 * first onto the ground, while collecting it along with its carrier passes each rider on to the
 * carrier rules. The seat reference may be null, in which case listening and collecting skip it.
 */
#include "items/Item_RideOnToy.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "items/CarrierRules.h"
#include "spots/SitSpot.h"

namespace game {

void Item_RideOnToy::VisitFields(engine::FieldVisitor& v) {
    Item_Toy::VisitFields(v);
    engine::Visit(v, "sitSpot", sitSpot);
    engine::Visit(v, "playOnWasRide", playOnWasRide);
}

void Item_RideOnToy::OnItemInit() {
    ListenToSeat(true);
}

void Item_RideOnToy::OnItemDestroy() {
    ListenToSeat(false);
}

void Item_RideOnToy::ListenToSeat(bool listen) {
    SitSpot* seat = sitSpot.Get();
    // Once each way: the seat's events outlive a toy that is set up again from its pool.
    if (!seat || listen == isListeningToSeat) return;
    // The flag changes together with the handlers, so a repeated OnItemInit adds no second pair
    // and one rider cannot start the play twice.
    isListeningToSeat = listen;
    if (listen) {
        seat->OnOrganizeChildHumanComplete.Add(this, &Item_RideOnToy::OnRiderHumanSeated);
        seat->OnOrganizeChildAnimalComplete.Add(this, &Item_RideOnToy::OnRiderAnimalSeated);
    } else {
        seat->OnOrganizeChildHumanComplete.Remove(this, &Item_RideOnToy::OnRiderHumanSeated);
        seat->OnOrganizeChildAnimalComplete.Remove(this, &Item_RideOnToy::OnRiderAnimalSeated);
    }
}

void Item_RideOnToy::OnRiderHumanSeated(Human& /*human*/, bool /*animate*/) {
    // A rider who sits down while the toy is in another state, such as held, starts nothing, and
    // nothing is queued for later.
    if (playOnWasRide && currentState == ItemState::Idle) Play();
}

void Item_RideOnToy::OnRiderAnimalSeated(Animal& /*animal*/, bool /*animate*/) {
    if (playOnWasRide && currentState == ItemState::Idle) Play();
}

void Item_RideOnToy::DropHumanInChildSitSpot(bool animate) {
    DropSeatedHuman(*this, sitSpot.Get(), animate);
}

void Item_RideOnToy::DropAnimalInChildSitSpot(bool animate) {
    DropSeatedAnimal(*this, sitSpot.Get(), animate);
}

void Item_RideOnToy::OnItemStateChange(bool animate) {
    // Other state changes leave the riders in their seat.
    if (currentState != ItemState::Collect) return;
    DropHumanInChildSitSpot(animate);
    DropAnimalInChildSitSpot(animate);
}

void Item_RideOnToy::RemoveChildObjects() {
    Item_Toy::RemoveChildObjects();
    DropHumanInChildSitSpot(true);
    DropAnimalInChildSitSpot(true);
}

void Item_RideOnToy::RefreshChildMode() {
    Item_Toy::RefreshChildMode();
    RefreshCarrierSpots(*this, {sitSpot.Get()});
}

void Item_RideOnToy::CollectChildObject(bool onlySpecialItems, bool animate) {
    Item_Toy::CollectChildObject(onlySpecialItems, animate);
    // The seat's riders are read only after the base has collected its own children.
    SitSpot* seat = sitSpot.Get();
    if (!seat) return;
    if (Human* human = seat->childHuman.Get()) CollectCarried(*human, onlySpecialItems, animate);
    if (Animal* animal = seat->childAnimal.Get()) CollectCarried(*animal, onlySpecialItems, animate);
}

}  // namespace game
