/*
 * Declares a spot that keeps each child twice, in one list across all kinds and in one list for
 * its own kind. The shared list gives membership and stacking order, the kind lists give the count
 * and the per-kind operations, so both must change together. Each kind has its own add, remove and
 * organize methods and events, while the overrides let HoldingSpot drive them through
 * DraggableObject.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "spots/AllowRules.h"
#include "spots/HoldingSpot.h"
#include "spots/ItemListSpot.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

namespace game {

class Animal;
class Human;
class Item;
class Spirit;

// Where characters and items simply stay, in any mix, in their Idle pose: at one point, stacked
// in depth in the order they came, or inside a box where each was dropped. The only spot that
// takes spirits; one capacity for all four kinds.
class IdleSpot : public HoldingSpot {
public:
    // The bool in these events is the playAnimate value of the operation. Add is raised before the
    // child starts moving into place.
    engine::Event<Human&, bool> OnAddChildHuman;
    engine::Event<Human&, bool> OnRemoveChildHuman;
    // Raised at the end of FinishPlacing, so an animated placing reports later than its add.
    // Organizing a child again raises it again.
    engine::Event<Human&, bool> OnOrganizeChildHumanComplete;
    engine::Event<Animal&, bool> OnAddChildAnimal;
    engine::Event<Animal&, bool> OnRemoveChildAnimal;
    engine::Event<Animal&, bool> OnOrganizeChildAnimalComplete;
    engine::Event<Spirit&, bool> OnAddChildSpirit;
    engine::Event<Spirit&, bool> OnRemoveChildSpirit;
    engine::Event<Spirit&, bool> OnOrganizeChildSpiritComplete;
    engine::Event<Item&, bool> OnAddChildItem;
    engine::Event<Item&, bool> OnRemoveChildItem;
    engine::Event<Item&, bool> OnOrganizeChildItemComplete;

    // Chooses which of the next two references is required and serves as the children's parent.
    SpotLayoutMode idleSpotMode = SpotLayoutMode::Point;
    engine::Ref<engine::SceneObject> idlePoint;
    engine::Ref<engine::BoxCollider2D> idleSpace;
    bool allowHuman = true;
    bool allowAnimal = true;
    bool allowSpirit = true;
    bool allowItem = true;
    // Handed to the held helpers both when a child is taken and when it is let go.
    bool hideMind = false;
    AnimalAllowRule animalRule;
    SpiritAllowRule spiritRule;
    // Starts with mode All, empty custom lists and a size limit of 100 by 100.
    ItemAllowRule itemRule{AllowItemMode::All, {}, {}, {100, 100}};
    // Counts all four kinds together; at the default of 1, a single item keeps every character
    // out.
    int maxChildObject = 1;
    // Besides the starters set beforehand, these lists collect objects added before the spot is
    // ready.
    std::vector<engine::Ref<Human>> starterHumans;
    std::vector<engine::Ref<Animal>> starterAnimals;
    std::vector<engine::Ref<Spirit>> starterSpirits;
    std::vector<engine::Ref<Item>> starterItems;
    bool autoAddOnTrigger = false;
    // The spot's position in its area's idleSpots; -1 none.
    int idleSpotId = -1;

    // State, in order of adding.
    std::vector<engine::Ref<DraggableObject>> childObjects;
    // Together these four lists hold the same children as childObjects. Changing one side alone
    // would upset the count or the stacking.
    std::vector<engine::Ref<Human>> childHumans;
    std::vector<engine::Ref<Animal>> childAnimals;
    std::vector<engine::Ref<Spirit>> childSpirits;
    std::vector<engine::Ref<Item>> childItems;

    int IdleSpotId() const { return idleSpotId; }
    void SetIdleSpotId(int id) { idleSpotId = id; }
    int MaxChildObject() const { return maxChildObject; }

    // Adds ignore null. On a ready spot, a refused object is pushed out and no add event is
    // raised.
    void AddChildHuman(Human* human, bool playAnimate);
    void AddChildAnimal(Animal* animal, bool playAnimate);
    void AddChildSpirit(Spirit* spirit, bool playAnimate);
    void AddChildItem(Item* item, bool playAnimate);
    void RemoveChildHuman(Human* human, bool playAnimate);
    void RemoveChildAnimal(Animal* animal, bool playAnimate);
    void RemoveChildSpirit(Spirit* spirit, bool playAnimate);
    void RemoveChildItem(Item* item, bool playAnimate);
    void RemoveAllChildHuman(bool playAnimate);
    void RemoveAllChildAnimal(bool playAnimate);
    void RemoveAllChildSpirit(bool playAnimate);
    void RemoveAllChildItem(bool playAnimate);
    void OrganizeAllChildHuman(bool playAnimate);
    void OrganizeAllChildAnimal(bool playAnimate);
    void OrganizeAllChildSpirit(bool playAnimate);
    void OrganizeAllChildItem(bool playAnimate);
    // These tests cover one rule each and say nothing about room or the object's state, so passing
    // them does not mean an add will succeed.
    bool VerifyAllowAnimal(Animal& animal);
    bool VerifyAllowSpirit(Spirit& spirit);
    bool VerifyAllowItem(Item& item);
    bool VerifyAnimalSize(Animal& animal);
    bool VerifySpiritSize(Spirit& spirit);
    bool VerifyItemSize(Item& item);
    bool HasFreePlace() const;

    void AddMissingLayoutReferences(std::vector<std::string_view>& missing) override;
    // Gives the field's address, so a limit applied through it is the one HasFreePlace reads.
    CapacityField Capacity() override { return {"maxChildObject", &maxChildObject}; }
    engine::Transform* LayoutParent() override;
    engine::Collider2D* LayoutBox() override;
    void InitStarters() override;
    void ForEachChild(const std::function<void(DraggableObject&)>& fn) override;
    bool OfferDrop(DraggableObject& obj) override;
    bool AutoAddOnTrigger() const override { return autoAddOnTrigger; }
    void AutoAddObject(DraggableObject& obj) override;
    void ReleaseChild(DraggableObject& obj, bool playAnimate) override;
    void OrganizeChild(DraggableObject& obj, bool playAnimate) override;
    void FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) override;
    bool HasRecycleRoom() override;
    void AddRecycledItem(Item& item, bool playAnimate) override;

    // Must run before SortChildObjectOrder, which works from the depths set here; does nothing in
    // Space mode.
    void RestackChildObjectDepth();
    void SortChildObjectOrder();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "IdleSpot"; }

private:
    // The kind's switch, the shared room, the Idle state and the busy test, then the kind's
    // allow and size rules.
    bool Admits(DraggableObject& obj, bool kindAllowed, bool idle, bool busy);
    // Shared tail of the four adds, run after their checks; the list and event must be those of
    // T's kind.
    template <class T>
    void Take(T& obj, std::vector<engine::Ref<T>>& list, engine::Event<T&, bool>& onAdd, bool playAnimate);
};

}  // namespace game
