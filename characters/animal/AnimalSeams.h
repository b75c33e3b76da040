#pragma once

// What the animal asks of items, human hands and the dock that those subsystems do
// not offer yet. Each entry does the least the animal needs with what exists today; the
// subsystem that builds the real operation replaces the entry's body with a call to it. Tests
// replace entries to play the part of the missing item kinds.

#include <functional>

#include "characters/human/HumanHoldPoint.h"
#include "engine/core/Math.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class SceneObject;
}

namespace game {

class Animal;
class Human;
class Item;
enum class AnimalWearPoint : int32_t;

struct AnimalSeams {
    // The four ids of an item (stands in for Item.data's identity): the type id alone here.
    std::function<ItemData(const Item&)> itemIdentity;
    // The item template of an identity (ItemConfig.Prefab's GetPrefab).
    std::function<engine::SceneObject*(const IdentityRecord&)> itemTemplate;
    // Whether the item is a food (type id 1 with an Item_Food component) and its identity.
    std::function<bool(const Item&)> isFood;
    std::function<FoodData(const Item&)> foodIdentity;
    // Item_Food.Consumed: the food hides, applies its own actions unless told not to, and leaves.
    std::function<void(Item&, Animal&, bool ignoreFoodEffect)> consumed;
    // Whether the item may be used up or worn: not in its Preview or Collect state, its destroy
    // command on, nothing stacked on it and not busy.
    std::function<bool(const Item&)> isItemUsable;
    // Item.Remove.
    std::function<void(Item&)> removeItem;
    // Item.GetAxisPosition.
    std::function<engine::Vector3(Item&)> itemAxisPosition;
    // Item.PreviewState(false), for the wanted food shown in the mind bubble.
    std::function<void(Item&)> previewState;
    // Accessories: the subtype of a worn-item family item (type 12), -1 for any other item;
    // allowAnimal with VerifyAllowAnimalWear; animalWearSettings.sortingOrderOffset;
    // invertScaleOnDrag.
    std::function<int(const Item&)> accessorySubtype;
    std::function<bool(const Item&, Animal&)> allowAnimalWear;
    std::function<int(const Item&)> wearSortingOrderOffset;
    std::function<bool(const Item&)> invertScaleOnDrag;
    // Item.ReleaseParent, Item_Accessory.SetParent(animal, point) with AnimalWearState(animate).
    std::function<void(Item&)> releaseItemParent;
    std::function<void(Item&, Animal*, AnimalWearPoint, bool animate)> wearOnAnimal;
    // Human.AddAnimalToRightHand / AddAnimalToLeftHand.
    std::function<void(Human&, HumanHoldPoint, Animal&)> addAnimalToHand;
    // Into the dock in a box of its own at index 0 (the carriers' AddToDock).
    std::function<void(Item&, bool animate)> addItemToDock;
    std::function<void(Human&, bool animate)> addHumanToDock;
    std::function<void(Animal&, bool animate)> addAnimalToDock;

    // The entries in use.
    static AnimalSeams& Current();
    // Every entry back to its stand-in.
    static void Reset();
};

}  // namespace game
