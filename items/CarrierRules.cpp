/*
 * Holds the shared rules for objects that carry others: which mode their spots take, and how
 * carried things are collected, removed or dropped. CollectCarried either sends an object to the
 * dock or passes the request on to what that object carries, and CollectHeldItems applies this to
 * each item in a list of spots. The dock is looked up through the play screen at each use, so
 * nothing is kept between calls.
 */
#include "items/CarrierRules.h"

#include "app/DockService.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/DropToParent.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "items/Item.h"
#include "spots/ItemListSpot.h"
#include "spots/SitSpot.h"
#include "world/World.h"

namespace game {

// Lock wins over touch: a touched carrier in Lock mode gives Lock, a touched one in another mode
// gives Collect, and an untouched one gives `resting` unless its mode is Lock or Collect.
ControlSpotMode CarrierSpotMode(bool touched, DraggableMode mode, ControlSpotMode resting) {
    if (mode == DraggableMode::Lock) return ControlSpotMode::Lock;
    if (touched || mode == DraggableMode::Collect) return ControlSpotMode::Collect;
    return resting;
}

void RefreshCarrierSpots(const DraggableObject& carrier, std::initializer_list<ControlSpot*> spots,
                         ControlSpotMode resting) {
    const ControlSpotMode mode = CarrierSpotMode(carrier.IsTouching(), carrier.GetDraggableMode(), resting);
    for (ControlSpot* spot : spots)
        if (spot) spot->SwitchControlSpotMode(mode);
}

namespace {

// Null while there is no play screen; the AddToDock functions then do nothing.
DockService* Dock() {
    PlayScreen* screen = GameManager::GetPlayScreen();
    return screen ? screen->DockPanel() : nullptr;
}

template <class T, class Add>
void Collect(T& object, bool allowCollect, bool onlySpecialItems, bool animate, const Add& toDock) {
    // An object that passes IsAuthentication goes to the dock even if onlySpecialItems is set or
    // allowCollect is false. Otherwise a restricted object stays, and its children get the
    // request.
    if ((allowCollect && !onlySpecialItems) || World::IsAuthentication(&object)) {
        toDock(object, animate);
        return;
    }
    object.CollectChildObject(onlySpecialItems, animate);
}

template <class T>
void ToDock(T& object, bool animate) {
    AddToDock(object, animate);
}

}  // namespace

void AddToDock(Item& item, bool animate) {
    if (DockService* dock = Dock()) dock->AddItemAtIndex(&item, 0, animate);
}

void AddToDock(Animal& animal, bool animate) {
    if (DockService* dock = Dock()) dock->AddAnimalAtIndex(&animal, 0, animate);
}

void AddToDock(Human& human, bool animate) {
    if (DockService* dock = Dock()) dock->AddHumanAtIndex(&human, 0, animate);
}

void CollectCarried(Item& item, bool onlySpecialItems, bool animate,
                    const std::function<void(Item&, bool)>& toDock) {
    Collect(item, item.AllowCollect(), onlySpecialItems, animate, toDock);
}

void CollectCarried(Animal& animal, bool onlySpecialItems, bool animate,
                    const std::function<void(Animal&, bool)>& toDock) {
    Collect(animal, animal.AllowCollect(), onlySpecialItems, animate, toDock);
}

void CollectCarried(Item& item, bool onlySpecialItems, bool animate) {
    Collect(item, item.AllowCollect(), onlySpecialItems, animate, ToDock<Item>);
}

void CollectCarried(Animal& animal, bool onlySpecialItems, bool animate) {
    Collect(animal, animal.AllowCollect(), onlySpecialItems, animate, ToDock<Animal>);
}

void CollectCarried(Human& human, bool onlySpecialItems, bool animate) {
    Collect(human, true, onlySpecialItems, animate, ToDock<Human>);
}

namespace {
// Returns a copy of the references, because collecting or removing an item may change the spot's
// list during the walk.
std::vector<engine::Ref<Item>> HeldItems(const std::vector<ItemListSpot*>& spots) {
    std::vector<engine::Ref<Item>> held;
    for (ItemListSpot* spot : spots)
        if (spot) held.insert(held.end(), spot->ChildItems().begin(), spot->ChildItems().end());
    return held;
}
}  // namespace

void CollectHeldItems(const std::vector<ItemListSpot*>& spots, bool onlySpecialItems, bool animate) {
    for (ItemListSpot* spot : spots) {
        if (!spot) continue;
        // The copy is made when the loop reaches each spot, so it shows changes made by earlier
        // spots; items gone since then are skipped.
        for (const engine::Ref<Item>& ref : HeldItems({spot}))
            if (Item* item = ref.Get()) CollectCarried(*item, onlySpecialItems, animate);
    }
}

void RemoveHeldItems(const std::vector<ItemListSpot*>& spots) {
    for (const engine::Ref<Item>& ref : HeldItems(spots))
        if (Item* item = ref.Get()) item->Remove();
}

void DropSeatedHuman(DraggableObject& carrier, SitSpot* seat, bool animate) {
    // The rider is read before the seat lets go, as the seat's reference may no longer name it
    // afterwards. A missing seat and an empty one both end here.
    Human* rider = seat ? seat->childHuman.Get() : nullptr;
    if (!rider) return;
    seat->RemoveChildHuman(animate);
    DropToDragObjectParent(carrier, *rider, animate);
}

void DropSeatedAnimal(DraggableObject& carrier, SitSpot* seat, bool animate) {
    Animal* rider = seat ? seat->childAnimal.Get() : nullptr;
    if (!rider) return;
    seat->RemoveChildAnimal(animate);
    DropToDragObjectParent(carrier, *rider, animate);
}

}  // namespace game
