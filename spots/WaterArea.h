#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "spots/AllowRules.h"
#include "spots/HoldingSpot.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Animal;
class Human;
class Item;

// A box of water holding many humans, animals and items: characters swim and items float or
// sink. The box is cut from its bottom into rows `deep` high; a child keeps the x it was
// released at, rides on its row's surface line (swimmers, floating items) or rests on its
// bottom (sinking items), and the rows give the depth order.
class WaterArea : public HoldingSpot {
public:
    engine::Event<Human&, bool> OnAddChildHuman;
    engine::Event<Human&, bool> OnRemoveChildHuman;
    engine::Event<Human&, bool> OnOrganizeChildHumanComplete;
    engine::Event<Animal&, bool> OnAddChildAnimal;
    engine::Event<Animal&, bool> OnRemoveChildAnimal;
    engine::Event<Animal&, bool> OnOrganizeChildAnimalComplete;
    engine::Event<Item&, bool> OnAddChildItem;
    engine::Event<Item&, bool> OnRemoveChildItem;
    engine::Event<Item&, bool> OnOrganizeChildItemComplete;

    engine::Ref<engine::BoxCollider2D> waterSpace;
    // The height of one row, in the box's local units; a value of 0 or less lays out one row.
    float deep = 100;
    bool allowHuman = true;
    bool allowAnimal = true;
    bool allowItem = true;
    bool hideMind = false;
    AnimalAllowRule animalRule;
    ItemAllowRule itemRule{AllowItemMode::All, {}, {}, {100, 100}};
    int maxChildObject = 100;
    std::vector<engine::Ref<Human>> starterHumans;
    std::vector<engine::Ref<Animal>> starterAnimals;
    std::vector<engine::Ref<Item>> starterItems;
    bool autoAddOnTrigger = false;
    // The water area's position in its area's waterAreas; -1 none.
    int waterAreaId = -1;

    // State, in order of adding.
    std::vector<engine::Ref<Human>> childHumans;
    std::vector<engine::Ref<Animal>> childAnimals;
    std::vector<engine::Ref<Item>> childItems;

    float Deep() const { return deep; }
    int WaterAreaId() const { return waterAreaId; }
    void SetWaterAreaId(int id) { waterAreaId = id; }
    int MaxChildObject() const { return maxChildObject; }

    void AddChildHuman(Human* human, bool playAnimate);
    void AddChildAnimal(Animal* animal, bool playAnimate);
    void AddChildItem(Item* item, bool playAnimate);
    void RemoveChildHuman(Human* human, bool playAnimate);
    void RemoveChildAnimal(Animal* animal, bool playAnimate);
    void RemoveChildItem(Item* item, bool playAnimate);
    void RemoveAllChildHuman(bool playAnimate);
    void RemoveAllChildAnimal(bool playAnimate);
    void RemoveAllChildItem(bool playAnimate);
    void OrganizeAllChildHuman(bool playAnimate);
    void OrganizeAllChildAnimal(bool playAnimate);
    void OrganizeAllChildItem(bool playAnimate);
    bool VerifyAllowAnimal(Animal& animal);
    bool VerifyAnimalSize(Animal& animal);
    bool VerifyAllowItem(Item& item);
    bool VerifyItemSize(Item& item);
    bool HasFreePlace() const;

    // The row layout: the top of the row a base at local height `y` falls in (the last row
    // when none does and `lastWhenAbove`, else the first), and the depth of order number `n`
    // in the row with top `top`.
    float RowTop(float y, bool lastWhenAbove) const;
    // How many rows the box is cut into (1 for a box without height or a row height of 0 or
    // less); a double, as a thin row height can cut more rows than an int counts.
    double RowCount() const;
    float RowDepth(float top, int n) const;
    // The order number of the child at `index` of its kind's list (0 humans, 1 animals, 2 items).
    int OrderNumber(int kind, int index) const;

    void AddMissingLayoutReferences(std::vector<std::string_view>& missing) override;
    CapacityField Capacity() override { return {"maxChildObject", &maxChildObject}; }
    engine::Transform* LayoutParent() override;
    engine::Collider2D* LayoutBox() override;
    void InitStarters() override;
    void ForEachChild(const std::function<void(DraggableObject&)>& fn) override;
    bool OfferDrop(DraggableObject& obj) override;
    bool AutoAddOnTrigger() const override { return autoAddOnTrigger; }
    void AutoAddObject(DraggableObject& obj) override;
    void ReleaseChild(DraggableObject& obj, bool playAnimate) override;
    void FocusChild(DraggableObject& /*obj*/) override {}
    void OrganizeChild(DraggableObject& obj, bool playAnimate) override;
    void FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) override;
    bool HasRecycleRoom() override;
    void AddRecycledItem(Item& item, bool playAnimate) override;

    void RestackChildHumanDepth();
    void RestackChildAnimalDepth();
    void RestackChildItemDepth();

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "WaterArea"; }

private:
    template <class T>
    void RestackDepth(std::vector<engine::Ref<T>>& list, int kind);
    template <class T>
    void Take(T& obj, std::vector<engine::Ref<T>>& list, engine::Event<T&, bool>& onAdd, bool playAnimate);
};

}  // namespace game
