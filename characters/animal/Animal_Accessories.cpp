// The accessories of Animal on its head, eyes and body, how they follow the animal and the
// player's touch, the starter accessories, and what happens to accessories and riders when the
// animal goes into the dock or leaves the world.
#include "characters/animal/Animal.h"
#include "characters/animal/AnimalSeams.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "items/CarrierRules.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/SitSpot.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

namespace {

// Puts accessories on an animal's head, eyes and body, takes them off again, and empties the
// animal of accessories and riders. A wear goes through AddAccessory, which checks the item,
// clears whatever conflicts, attaches it to the point's slot and lets OrganizeAccessory move it to
// the anchor. RemoveAccessory undoes this and leaves the item free, while DropAccessory also lets
// it fall. PartsOf ties each point to its slot, anchor and sorting group, so the three points
// share one set of steps.
constexpr int kHelmet = 0;
constexpr int kHairband = 1;
constexpr int kGlasses = 2;
constexpr int kBow = 5;

void SetOrder(const engine::Ref<engine::SortingGroup>& group, int order) {
    if (engine::SortingGroup* g = group.Get()) g->SetSortingOrder(order);
}

// Subtypes not named here, such as 3, 4 or the -1 of an item that is no accessory, fit nowhere.
bool Fits(AnimalWearPoint point, int subtype) {
    switch (point) {
        case AnimalWearPoint::Head:
            return subtype == kHelmet || subtype == kHairband;
        case AnimalWearPoint::Eye:
            return subtype == kGlasses;
        case AnimalWearPoint::Body:
            return subtype == kBow;
        default:
            return false;
    }
}

}  // namespace

// Every value other than Eye and Body, None included, yields the head's parts, so a caller must
// settle the point first; AddAccessory does so through Fits.
Animal::WearPointParts Animal::PartsOf(AnimalWearPoint point) {
    switch (point) {
        case AnimalWearPoint::Eye:
            return {eyeSlot, points.eye, pointSortingGroups.eye, pointSortingGroups.defaultEyeSortingOrder};
        case AnimalWearPoint::Body:
            return {bodySlot, points.body, pointSortingGroups.body,
                    pointSortingGroups.defaultBodySortingOrder};
        default:
            return {headSlot, points.head, pointSortingGroups.head,
                    pointSortingGroups.defaultHeadSortingOrder};
    }
}

// Either wears the item or drops it at the animal, so a refused accessory is not left hanging;
// null is ignored.
void Animal::AddAccessory(AnimalWearPoint point, Item* accessory, bool animate) {
    if (!accessory) return;
    AnimalSeams& seams = AnimalSeams::Current();
    const int subtype = seams.accessorySubtype(*accessory);
    // What was worn when its area was parked is worn again as it was, whatever the moment.
    const bool unready =
        IsDoingSomething() || isBurnedStatus || isFrozenStatus || !seams.isItemUsable(*accessory);
    // A cache update lifts just the readiness test. The subtype must still fit the point and the
    // item must still allow this animal.
    if ((unready && !World::IsUpdatingCache()) || !Fits(point, subtype) ||
        !seams.allowAnimalWear(*accessory, *this)) {
        DropAtAnimal(*accessory, animate);
        return;
    }
    // Frees the point first, because the slot holds one item. A refused accessory has returned by
    // now, so it never costs the animal what it already wears.
    DropAccessory(point, animate);
    // A helmet and glasses exclude each other.
    if (point == AnimalWearPoint::Head && subtype == kHelmet) DropAccessory(AnimalWearPoint::Eye, animate);
    // Glasses push off a helmet (0) but leave a hairband (1) on the head.
    if (point == AnimalWearPoint::Eye)
        if (Item* head = headSlot.Get(); head && seams.accessorySubtype(*head) == kHelmet)
            DropAccessory(AnimalWearPoint::Head, animate);
    // A move still running on the item would pull against its placement at the anchor.
    engine::Tweens::Kill(accessory->MoveTweenId());
    WearPointParts parts = PartsOf(point);
    // The callbacks hold the point by value and the animal by raw pointer, so they must not be
    // called once the animal is gone. The first and last both remove, with and without animation.
    parts.slot.Attach(
        *this, *accessory,
        {[this, point] { RemoveAccessory(point, true); }, [this, point] { FocusAccessory(point); },
         [this, point] { OrganizeAccessory(point, true); },
         [this, point] { RemoveAccessory(point, false); }});
    // The former parent is let go before wearOnAnimal sets this animal as the new one; the order
    // must stay.
    seams.releaseItemParent(*accessory);
    accessory->ChildMode();
    seams.wearOnAnimal(*accessory, this, point, animate);
    // Counts from the default order, not the current one, so repeated wears don't add up: a
    // default of 5 and an offset of 2 give 7 each time.
    SetOrder(parts.group, parts.defaultOrder + seams.wearSortingOrderOffset(*accessory));
    RefreshChildMode();
    OrganizeAccessory(point, animate);
}

// Does nothing when the point is bare or has no anchor. Without an area the slot gets a null drag
// parent.
void Animal::OrganizeAccessory(AnimalWearPoint point, bool animate) {
    WearPointParts parts = PartsOf(point);
    engine::SceneObject* anchor = parts.anchor.Get();
    if (!parts.slot.Get() || !anchor) return;
    Area* area = GetAreaParent();
    parts.slot.Organize(anchor->GetTransform(), area ? area->DraggableObjectParent() : nullptr, animate,
                        [self = engine::Ref<Animal>(this)] {
                            // The callback may run after the animal has gone, so it holds a Ref
                            // and checks it instead of capturing this. The effect plays at the
                            // head for glasses and bows too.
                            Animal* a = self.Get();
                            if (!a) return;
                            a->EmotionDisplay(Emotion::Happy, false);
                            a->PlayPointEffect(a->GetWearAccessoryShotEffect(), a->points.head);
                            a->PlayShotSound(a->GetWearAccessoryShotSound());
                        });
}

void Animal::FocusAccessory(AnimalWearPoint point) {
    Area* area = GetAreaParent();
    PartsOf(point).slot.Focus(area ? area->DraggableObjectParent() : nullptr);
}

// Takes the item off but doesn't let it fall; a bare point is left alone. The item is lifted and
// its parent cleared while the slot still holds it, and the slot is emptied afterwards.
void Animal::RemoveAccessory(AnimalWearPoint point, bool animate) {
    WearPointParts parts = PartsOf(point);
    Item* accessory = parts.slot.Get();
    if (!accessory) return;
    Area* area = GetAreaParent();
    const bool invert = AnimalSeams::Current().invertScaleOnDrag(*accessory);
    // An item that inverts its scale on drag passes on its present x scale, so a mirrored -1 stays
    // -1; others pass 1.
    parts.slot.Lift(area ? area->DraggableObjectParent() : nullptr,
                    invert ? accessory->GetTransform().GetLocalScale().x : 1.0f);
    AnimalSeams::Current().wearOnAnimal(*accessory, nullptr, AnimalWearPoint::None, animate);
    accessory->NormalMode();
    accessory->IdleState(animate);
    parts.slot.Detach();
    // Takes back the accessory's offset, so the bare point sorts at its default again.
    SetOrder(parts.group, parts.defaultOrder);
}

// The item is fetched before the removal, which empties the slot and would leave nothing to drop.
void Animal::DropAccessory(AnimalWearPoint point, bool animate) {
    Item* accessory = PartsOf(point).slot.Get();
    if (!accessory) return;
    RemoveAccessory(point, animate);
    DropToDragObjectParent(accessory, animate);
}

// Point serves both as part of the method name and as the enum value, so the argument must be
// spelled exactly like an AnimalWearPoint member.
#define GAME_ANIMAL_WEAR_OPERATIONS(Point)                              \
    void Animal::AddAccessoryTo##Point(Item* accessory, bool animate) { \
        AddAccessory(AnimalWearPoint::Point, accessory, animate);       \
    }                                                                   \
    void Animal::RemoveAccessoryFrom##Point(bool animate) {             \
        RemoveAccessory(AnimalWearPoint::Point, animate);               \
    }                                                                   \
    void Animal::DropAccessoryFrom##Point(bool animate) {               \
        DropAccessory(AnimalWearPoint::Point, animate);                 \
    }                                                                   \
    void Animal::Organize##Point##WearAccessory(bool animate) {         \
        OrganizeAccessory(AnimalWearPoint::Point, animate);             \
    }                                                                   \
    void Animal::Focus##Point##WearAccessory() {                        \
        FocusAccessory(AnimalWearPoint::Point);                         \
    }
// Gives AddAccessoryToHead, RemoveAccessoryFromHead, DropAccessoryFromHead,
// OrganizeHeadWearAccessory and FocusHeadWearAccessory.
GAME_ANIMAL_WEAR_OPERATIONS(Head)
GAME_ANIMAL_WEAR_OPERATIONS(Eye)
GAME_ANIMAL_WEAR_OPERATIONS(Body)
#undef GAME_ANIMAL_WEAR_OPERATIONS

void Animal::InitStarterAccessories() {
    // With the slots emptied first, AddAccessory finds no earlier item to drop.
    headSlot.Detach();
    eyeSlot.Detach();
    bodySlot.Detach();
    Area* area = GetAreaParent();
    const std::pair<engine::Ref<Item>*, AnimalWearPoint> starters[] = {
        {&accessories.starterHead, AnimalWearPoint::Head},
        {&accessories.starterEye, AnimalWearPoint::Eye},
        {&accessories.starterBody, AnimalWearPoint::Body}};
    // The order matters when starters conflict: with a helmet and glasses, the glasses come second
    // and the helmet is dropped.
    for (const auto& [starter, point] : starters) {
        Item* item = starter->Get();
        if (!item) continue;
        item->Init();
        if (area) item->GetTransform().SetParent(area->DraggableObjectParent(), true);
        // Starters face the same checks as other accessories, so one that doesn't fit is dropped
        // at the animal.
        AddAccessory(point, item, false);
    }
}

// ---- riders and the dock ----

void Animal::ReleaseChildObjects() {
    // Each drop does nothing when its place is empty, so this can be called whatever the animal
    // carries.
    DropAccessoryFromHead(true);
    DropAccessoryFromEye(true);
    DropAccessoryFromBody(true);
    DropHumanInChildSitSpot(true);
    DropAnimalInChildSitSpot(true);
    DropAnimalInChildClingSpot(true);
}

// The sit spot stand-in seats no human yet; a human rider comes with the spots.
void Animal::DropHumanInChildSitSpot(bool /*animate*/) {}

void Animal::DropAnimalInChildSitSpot(bool animate) {
    DropSeatedAnimal(*this, controlSpots.sitSpot.Get(), animate);
}

// The animal clinging to the animal gets off and falls below it, as a seated one does.
void Animal::DropAnimalInChildClingSpot(bool animate) {
    ClingSpot* spot = controlSpots.clingSpot.Get();
    Animal* rider = spot ? spot->childAnimal.Get() : nullptr;
    if (!rider) return;
    // The rider was read beforehand, so it can still be dropped once the spot has let it go.
    spot->RemoveChildAnimal(animate);
    DropToDragObjectParent(rider, animate);
}

// Hands each worn item and animal rider to CollectCarried with the matching dock entry, read from
// the table at call time so that a replaced entry is honoured.
void Animal::CollectChildObject(bool onlySpecialItems, bool animate) {
    AnimalSeams& seams = AnimalSeams::Current();
    for (AttachmentSlot* worn : {&headSlot, &eyeSlot, &bodySlot})
        if (Item* accessory = worn->Get())
            CollectCarried(*accessory, onlySpecialItems, animate, seams.addItemToDock);
    SitSpot* sit = controlSpots.sitSpot.Get();
    ClingSpot* cling = controlSpots.clingSpot.Get();
    // A missing spot counts as an empty one. Both riders are read before the first is collected.
    for (Animal* rider : {sit ? sit->childAnimal.Get() : nullptr, cling ? cling->childAnimal.Get() : nullptr})
        if (rider) CollectCarried(*rider, onlySpecialItems, animate, seams.addAnimalToDock);
}

}  // namespace game
