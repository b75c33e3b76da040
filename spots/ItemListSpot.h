#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game-data/EnumNames.h"
#include "items/Item.h"
#include "spots/AllowRules.h"
#include "spots/HoldingSpot.h"

// clang-format off
#define GAME_ITEM_LAYOUT_MODE_NAMES(X) X(Point) X(Space)
// clang-format on

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

namespace game {

// Where a spot lays its children out: all at one point, or each where it was dropped inside a
// box.
GAME_ENUM(SpotLayoutMode, GAME_ITEM_LAYOUT_MODE_NAMES, 2)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(SpotLayoutMode)
}

namespace game {

class Item;

// A spot that holds up to `maxChildItem` items in the class's pose, at a point or inside a box:
// keep spots (tables, stoves, pans) and hang spots (hooks, hangers, rails). When full it refuses
// a further item, or drops the oldest to make room.
class ItemListSpot : public HoldingSpot {
public:
    engine::Event<Item&, bool> OnAddChildItem;
    engine::Event<Item&, bool> OnRemoveChildItem;
    engine::Event<Item&, bool> OnOrganizeChildItemComplete;

    SpotLayoutMode layoutMode = SpotLayoutMode::Point;
    engine::Ref<engine::SceneObject> layoutPoint;
    engine::Ref<engine::BoxCollider2D> layoutSpace;
    ItemAllowRule itemRule{AllowItemMode::All, {}, {}, {100, 100}};
    int maxChildItem = 1;
    bool autoDropOldestItem = false;
    std::vector<engine::Ref<Item>> starterItems;

    // State: oldest first.
    std::vector<engine::Ref<Item>> childItems;
    // While the oldest item falls to make room for a new one: the place it frees is the new
    // item's, and a used-up starter waiting to come back waits for the next.
    bool makingRoom = false;

    const std::vector<engine::Ref<Item>>& ChildItems() const { return childItems; }
    std::vector<engine::Ref<Item>>& StarterItems() { return starterItems; }
    int MaxChildItem() const { return maxChildItem; }

    void AddChildItem(Item* item, bool playAnimate);
    void RemoveChildItem(Item* item, bool playAnimate);
    void RemoveAllChildItem(bool playAnimate);
    // Taken off, then falls to the floor below the spot's extent.
    void DropChildItem(Item* item, bool playAnimate);
    void DropAllChildItem(bool playAnimate);
    void OrganizeChildItem(Item* item, bool playAnimate);
    void OrganizeAllChildItem(bool playAnimate);
    void FocusChildItem(Item* item);
    bool VerifyAllowItem(Item& item);
    bool VerifyItemSize(Item& item);
    int IndexOfChildItem(const Item* item) const;

    // ---- what the classes add ----
    // The pose (KeepState, HangState) and the item's own switch (AllowKeep, allowHang).
    virtual void EnterPose(Item& item, bool playAnimate) = 0;
    // The state the pose puts the item in, in which its size is measured.
    virtual ItemState PoseState() const = 0;
    virtual bool ItemAllows(Item& item) = 0;
    virtual void SetParentOf(Item& item, bool set) = 0;
    // The target in the child parent's space of the child at `index`.
    virtual engine::Vector3 LayoutTarget(Item& item, int index) = 0;

    void AddMissingLayoutReferences(std::vector<std::string_view>& missing) override;
    CapacityField Capacity() override { return {"maxChildItem", &maxChildItem}; }
    // The names the class gives its layout point and box (keepPoint, hangSpace ...).
    virtual std::string_view PointField() const = 0;
    virtual std::string_view SpaceField() const = 0;
    engine::Transform* LayoutParent() override;
    engine::Collider2D* LayoutBox() override;
    void InitStarters() override;
    void ForEachChild(const std::function<void(DraggableObject&)>& fn) override;
    bool OfferDrop(DraggableObject& obj) override;
    void ReleaseChild(DraggableObject& obj, bool playAnimate) override;
    void OrganizeChild(DraggableObject& obj, bool playAnimate) override;
    void FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) override;
    bool HasRecycleRoom() override;
    void AddRecycledItem(Item& item, bool playAnimate) override;

    // Point layout: each child at depth -0.001 per place in the list; the sorting orders by depth.
    void RestackChildItemDepth();
    void SortChildItemOrder();
};

// The depth inside a layout box of a child whose reference point stands `above` units over the
// box's bottom edge: -0.001 at the bottom edge down to -1 at 999 units above it (the keep and
// idle spots measure from the top edge, the hang spot from the bottom).
float BoxDepth(float above);

}  // namespace game
