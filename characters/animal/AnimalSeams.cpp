// The stand-ins behind AnimalSeams: what the item stand-in, the human stand-in and the world
// already have, and nothing where they have nothing.
#include "characters/animal/AnimalSeams.h"

#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "world/World.h"

namespace game {

namespace {

constexpr int kFoodTypeId = 1;
constexpr int kAccessoryTypeId = 12;

// Out of the world at once: its listeners told, unregistered and back to the pools.
void RemoveFromWorld(Item& item) {
    if (item.isRemoving) return;
    item.isRemoving = true;
    item.itemEvents.OnRemove.Raise(item);
    World::Deauthentication(&item);
    item.LockMode();
    PoolExtensions::Recycle(&item.GetSceneObject());
}

AnimalSeams MakeStandIns() {
    AnimalSeams s;
    s.itemTemplate = [](const IdentityRecord& identity) {
        return ItemConfig::Prefab().GetPrefab(identity.typeId, identity.subtypeId, identity.subtype2Id,
                                              identity.prefabId);
    };
    s.itemIdentity = [](const Item& item) { return ItemData(item.data.typeId, 0, 0, 0); };
    s.isFood = [](const Item& item) { return item.data.typeId == kFoodTypeId; };
    s.foodIdentity = [](const Item& item) {
        FoodData food;
        food.typeId = item.data.typeId;
        return food;
    };
    s.consumed = [](Item& item, Animal&, bool) { RemoveFromWorld(item); };
    s.isItemUsable = [](const Item& item) { return !item.isRemoving; };
    s.removeItem = RemoveFromWorld;
    s.itemAxisPosition = [](Item& item) { return item.GetTransform().GetPosition(); };
    s.previewState = [](Item& item) { item.LockMode(); };
    s.accessorySubtype = [](const Item& item) { return item.data.typeId == kAccessoryTypeId ? 0 : -1; };
    s.allowAnimalWear = [](const Item&, Animal&) { return true; };
    s.wearSortingOrderOffset = [](const Item&) { return 0; };
    s.invertScaleOnDrag = [](const Item&) { return false; };
    s.releaseItemParent = [](Item&) {};
    s.wearOnAnimal = [](Item&, Animal*, AnimalWearPoint, bool) {};
    // The hand takes the animal as a human's hand will: parented to the human, held.
    s.addAnimalToHand = [](Human& human, HumanHoldPoint point, Animal& animal) {
        if (point == HumanHoldPoint::None) return;
        (point == HumanHoldPoint::RightHand ? human.carryAnimals.rightHand : human.carryAnimals.leftHand) =
            &animal;
        animal.ReleaseParent();
        animal.GetTransform().SetParent(&human.GetTransform(), true);
        animal.SetParent(&human, point);
        animal.ChildMode();
        animal.HoldState(false);
    };
    s.addItemToDock = [](Item&) {};
    s.addHumanToDock = [](Human&) {};
    s.addAnimalToDock = [](Animal&) {};
    s.dropPooInToilet = [](Animal&, Item&) { return false; };
    s.magnetizeMoney = [](CurrencyType, int, engine::Vector3) {};
    return s;
}

}  // namespace

AnimalSeams& AnimalSeams::Current() {
    static AnimalSeams seams = MakeStandIns();
    return seams;
}

void AnimalSeams::Reset() {
    Current() = MakeStandIns();
}

}  // namespace game
