// The operations behind AnimalSeams: the real items, foods, human hands and dock, and the
// least the animal needs where the item kind does not exist yet (accessories).
#include "characters/animal/AnimalSeams.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "game-data/ItemConfig.h"
#include "items/CarrierRules.h"
#include "items/Item.h"
#include "items/Item_Accessory.h"
#include "items/Item_Food.h"

namespace game {

namespace {

// Fills a table of callables through which the animal code reaches items, human hands and the
// dock, so that an entry can be swapped without touching the animal. The entries hold no state and
// find an item's kind by a dynamic cast, with a fallback for items of another kind. Current builds
// the table once and hands out the shared, changeable object; a replaced entry stays in force
// until Reset assigns a fresh table over it.
AnimalSeams MakeDefaults() {
    AnimalSeams s;
    s.itemTemplate = [](const IdentityRecord& identity) {
        return ItemConfig::Prefab().GetPrefab(identity.typeId, identity.subtypeId, identity.subtype2Id,
                                              identity.prefabId);
    };
    s.itemIdentity = [](const Item& item) { return item.data.ToItemData(); };
    s.isFood = [](const Item& item) { return dynamic_cast<const Item_Food*>(&item) != nullptr; };
    // Copies just the identity part of the item's data; whatever else FoodData holds keeps its
    // initial value.
    s.foodIdentity = [](const Item& item) {
        FoodData food;
        static_cast<IdentityRecord&>(food) = item.data.ToItemData();
        return food;
    };
    // An item that is no food is removed outright, and ignoreFoodEffect then plays no part.
    s.consumed = [](Item& item, Animal& eater, bool ignoreFoodEffect) {
        if (auto* food = dynamic_cast<Item_Food*>(&item))
            food->Consumed(&eater, ignoreFoodEffect);
        else
            item.Remove();
    };
    s.isItemUsable = [](const Item& item) {
        const ItemState state = item.CurrentState();
        return !item.isRemoving && state != ItemState::Preview && state != ItemState::Collect &&
               item.IsEnableDestroyCommand() && !item.IsStackParent() &&
               !const_cast<Item&>(item).IsDoingSomething();
    };
    s.removeItem = [](Item& item) { item.Remove(); };
    s.itemAxisPosition = [](Item& item) { return item.GetAxisPosition(); };
    s.previewState = [](Item& item) { item.PreviewState(false); };
    // Accessories are Item_Accessory; any other item is no accessory and wears nowhere.
    s.accessorySubtype = [](const Item& item) {
        // The -1 matches no wear point in the accessories' Fits check, so AddAccessory drops such
        // an item instead of wearing it.
        const auto* accessory = dynamic_cast<const Item_Accessory*>(&item);
        return accessory ? accessory->Family() : -1;
    };
    // An item that is no accessory passes here; its subtype of -1 is what keeps it from being
    // worn.
    s.allowAnimalWear = [](const Item& item, Animal& animal) {
        auto* accessory = dynamic_cast<Item_Accessory*>(const_cast<Item*>(&item));
        return !accessory || (accessory->AllowAnimal() && accessory->VerifyAllowAnimalWear(&animal));
    };
    s.wearSortingOrderOffset = [](const Item& item) {
        const auto* accessory = dynamic_cast<const Item_Accessory*>(&item);
        return accessory ? accessory->animalWearSettings.SortingOrderOffset() : 0;
    };
    s.invertScaleOnDrag = [](const Item& item) { return item.InvertScaleOnDrag(); };
    s.releaseItemParent = [](Item& item) { item.ReleaseParent(); };
    // A null animal means taking off: the parent is cleared and no wear state is entered, since
    // RemoveAccessory sets the idle state itself.
    s.wearOnAnimal = [](Item& item, Animal* animal, AnimalWearPoint point, bool animate) {
        auto* accessory = dynamic_cast<Item_Accessory*>(&item);
        if (!accessory) return;
        accessory->SetParent(animal, point);
        if (animal) accessory->AnimalWearState(animate);
    };
    // Any point other than the two hands leaves the animal where it is.
    s.addAnimalToHand = [](Human& human, HumanHoldPoint point, Animal& animal) {
        if (point == HumanHoldPoint::RightHand)
            human.AddAnimalToRightHand(&animal, false);
        else if (point == HumanHoldPoint::LeftHand)
            human.AddAnimalToLeftHand(&animal, false);
    };
    s.addItemToDock = [](Item& item, bool animate) { AddToDock(item, animate); };
    s.addHumanToDock = [](Human& human, bool animate) { AddToDock(human, animate); };
    s.addAnimalToDock = [](Animal& animal, bool animate) { AddToDock(animal, animate); };
    return s;
}

}  // namespace

AnimalSeams& AnimalSeams::Current() {
    static AnimalSeams seams = MakeDefaults();
    return seams;
}

void AnimalSeams::Reset() {
    // Assigns into the same object, so references from Current stay valid, but the old callables
    // are destroyed; an entry must not call this while it runs.
    Current() = MakeDefaults();
}

}  // namespace game
