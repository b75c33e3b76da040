#pragma once

#include "fixed-objects/SpotListener.h"

namespace game {

class Animal;
class Human;

// Furniture dressing up a seat (a chair's sit spot, a bed's sleep spot): the same reaction for
// whoever the spot holds, human or animal. `Self` says what taking, a player's placing and
// releasing do, as `Taken(occupant)`, `Placed(occupant)` and `Released(occupant)`, templates over
// the occupant's kind; a placing by the world (starters, restored characters) is not a player's.
template <class Self, class Base = FixedObject>
class SeatFurniture : public SpotListenerOf<Base> {
public:
    bool IsReady() const { return isReady; }

    void HandleAddChildHuman(Human& human, bool /*animate*/) { Kind().Taken(human); }
    void HandleRemoveChildHuman(Human& human, bool /*animate*/) { Kind().Released(human); }
    void HandleOrganizeChildHumanComplete(Human& human, bool animate) {
        if (animate) Kind().Placed(human);
    }
    void HandleAddChildAnimal(Animal& animal, bool /*animate*/) { Kind().Taken(animal); }
    void HandleRemoveChildAnimal(Animal& animal, bool /*animate*/) { Kind().Released(animal); }
    void HandleOrganizeChildAnimalComplete(Animal& animal, bool animate) {
        if (animate) Kind().Placed(animal);
    }

protected:
    // Ready when the spot is set; then its six occupant events reach the handlers for good.
    template <class Spot>
    void ListenToSpot(Spot* spot) {
        isReady = spot != nullptr;
        if (isReady) this->ListenToSeat(spot, this);
    }

private:
    Self& Kind() { return static_cast<Self&>(*this); }

    bool isReady = false;
};

}  // namespace game
