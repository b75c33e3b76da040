#pragma once

// What every item that carries spots of its own does alike: ride-on toys, pans, pots and
// toasters, boxes, life rings, tube stands and chests keep their spots in step with their own
// drag mode, pass a collection into the dock on to what they hold, and let a seated rider off.

#include <functional>
#include <initializer_list>
#include <vector>

#include "spots/ControlSpot.h"
#include "world/DraggableObject.h"

namespace game {

class Animal;
class Human;
class Item;
class ItemListSpot;
class SitSpot;

// The mode a carrier's spot takes after each of the carrier's mode switches. While the player
// holds the carrier its spot takes no new occupant (Lock when the carrier is locked, else
// Collect); at rest a Collect or Lock carrier passes its mode on, and Normal, Child or Fixed give
// `resting` (Normal for most carriers; a hanging pan locks its spot instead).
ControlSpotMode CarrierSpotMode(bool touched, DraggableMode mode,
                                ControlSpotMode resting = ControlSpotMode::Normal);

// Applies that mode, from the carrier's touch and mode, to each spot given (null ones skipped).
void RefreshCarrierSpots(const DraggableObject& carrier, std::initializer_list<ControlSpot*> spots,
                         ControlSpotMode resting = ControlSpotMode::Normal);

// One object a carrier holds, when the carrier is collected into the dock: it goes into a box of
// its own at index 0 when it allows collecting and the collection is not limited to special
// items, or when the world has it registered; otherwise it stays with its carrier and passes the
// collection on to what it carries itself. A human has no allow-collect flag and counts as
// allowing it.
void CollectCarried(Item& item, bool onlySpecialItems, bool animate);
void CollectCarried(Animal& animal, bool onlySpecialItems, bool animate);
void CollectCarried(Human& human, bool onlySpecialItems, bool animate);
// The same rule with another way into the dock (an animal's seam).
void CollectCarried(Item& item, bool onlySpecialItems, bool animate,
                    const std::function<void(Item&, bool animate)>& toDock);
void CollectCarried(Animal& animal, bool onlySpecialItems, bool animate,
                    const std::function<void(Animal&, bool animate)>& toDock);
// The way the rule puts an object into the dock: a box of its own at index 0, not a cache box;
// nothing without a dock.
void AddToDock(Item& item, bool animate);
void AddToDock(Animal& animal, bool animate);
void AddToDock(Human& human, bool animate);

// What a carrier's item spots hold, spot by spot in the order given (null spots skipped), each
// collected as above; each spot's list is copied first, since an item that goes to the dock
// leaves it.
void CollectHeldItems(const std::vector<ItemListSpot*>& spots, bool onlySpecialItems, bool animate);
// Every item the spots hold removed with the carrier: all the lists copied first, then each item
// removed, spot by spot in the order given.
void RemoveHeldItems(const std::vector<ItemListSpot*>& spots);

// The human (or animal) seated on a carrier's seat gets off and falls to the ground below the
// carrier, as a released child does. Nothing without a seat or a rider.
void DropSeatedHuman(DraggableObject& carrier, SitSpot* seat, bool animate);
void DropSeatedAnimal(DraggableObject& carrier, SitSpot* seat, bool animate);

}  // namespace game
