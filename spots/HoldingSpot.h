#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "spots/ControlSpot.h"
#include "world/BlockObject.h"

namespace engine {
class Collider2D;
class SortingGroup;
class Transform;
}  // namespace engine

namespace game {

class Animal;
class Detector;
class DraggableObject;
class Item;
class Spirit;

// The holding kit every spot runs: it watches its detector for objects the player holds over it,
// offers a released one to the class's add (or pushes it out), follows the touches and drags of
// its children, moves children into place, mirrors them under a mirrored parent, adopts its
// starters one fixed step after set-up and brings used-up starter items back. The classes say
// which kinds they take, on which terms, in which pose and where.
class HoldingSpot : public ControlSpot {
public:
    // A starter item that comes back after it was used up, and where (in the child parent's
    // local space at set-up).
    struct RecycleItemData {
        engine::Ref<Item> itemObject;
        engine::Vector3 recyclePosition;
    };

    // Set in the editor.
    // The spot's zone on the layer "Extent": what the push-out moves objects out of.
    engine::Ref<engine::Collider2D> extentCollider;
    engine::Ref<Detector> detector;
    engine::Ref<engine::SortingGroup> sortingGroup;
    // When not 0, a child moving into place travels outside the spot's hierarchy at the child
    // parent's depth plus this; the push-out caps depths at the spot's z plus this (z - 1 at 0).
    float maskOffset = 0;
    ControlSpotMode starterControlSpotMode = ControlSpotMode::Normal;
    bool autoBlockOnTrigger = true;
    BlockDirection blockMode = BlockDirection::ToBottom;
    bool blockLevitateObject = false;
    bool continuousBlock = true;
    // Spots that hold items.
    bool recycleStarterItem = false;
    float recycleDelay = 0;

    // State.
    std::vector<engine::Ref<DraggableObject>> trackedObjects;
    std::vector<RecycleItemData> recycleItemDatas;
    std::vector<engine::Ref<Item>> waitingRecycleItems;
    bool isReady = false;

    bool IsReady() const { return isReady; }
    // The references the spot cannot work without that are not set, by field name; none for a
    // spot that can be ready. A spot missing any holds nothing, and its set-up says so.
    std::vector<std::string_view> MissingReferences();
    // The most the spot holds at once and the field that gives it; no value for a spot of one
    // place. Its set-up holds it to ContentLimits::kCapacity.
    struct CapacityField {
        std::string_view name;
        int* value = nullptr;
    };
    virtual CapacityField Capacity() { return {}; }
    // The transform children are placed under; the spot's own when the class's is missing.
    engine::Transform* GetChildParent();

    void ActivateSpot() override;
    void DeactivateSpot() override;
    void SwitchControlSpotMode(ControlSpotMode mode) override;

    // The push-out with the spot's extent, direction and mode.
    void BlockObject(DraggableObject& obj);
    // Whether a cast across the object's base crosses the spot's extent.
    bool IsOverlappingExtent(DraggableObject& obj);
    bool IsNotChild(DraggableObject& obj);

    // ---- detector and tracking ----
    void OnDetectorEnter(engine::Collider2D& collider);
    void OnDetectorExit(engine::Collider2D& collider);
    void TrackDraggedObject(DraggableObject& obj);
    void UntrackDraggedObject(DraggableObject& obj);
    void UntrackAllDraggedObjects();
    int IndexOfTrackedObject(const DraggableObject& obj) const;
    void OnTrackedObjectDrop(DraggableObject& obj);

    // ---- children's events ----
    void OnChildDragStart(DraggableObject& obj);
    void OnChildTouchStart(DraggableObject& obj);
    void OnChildTouchEnd(DraggableObject& obj);
    void OnChildAnimalRemove(Animal& animal);
    void OnChildSpiritRemove(Spirit& spirit);
    void OnChildItemRemove(Item& item);

    // ---- starter items coming back ----
    void OnItemRecycle(Item& item);
    void RecycleItem(Item& item);
    void RecycleWaitingItem();
    int IndexOfRecycleItem(const Item& item) const;
    void ClearRecycleListeners();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void DestroyHook() override;

    void VisitFields(engine::FieldVisitor& v) override;

    // ---- what the classes give the kit ----
    // The class's own required references that are not set, by field name (the extent and the
    // detector are the kit's).
    virtual void AddMissingLayoutReferences(std::vector<std::string_view>& missing) = 0;
    virtual engine::Transform* LayoutParent() = 0;
    // Set-up of a ready spot after the mode switch: the starters of each kind, in order.
    virtual void InitStarters() = 0;
    // The box of a Space layout only gives its size: off, centred on its transform.
    virtual engine::Collider2D* LayoutBox() { return nullptr; }
    // Every child of every kind, in order of adding.
    virtual void ForEachChild(const std::function<void(DraggableObject&)>& fn) = 0;
    // A released tracked object: offered to the add of its kind when the class takes it and it
    // lies in range; false when the kit is to push it out.
    virtual bool OfferDrop(DraggableObject& obj) = 0;
    // An untouched object entering the detector, on spots that take those.
    virtual bool AutoAddOnTrigger() const { return false; }
    virtual void AutoAddObject(DraggableObject& /*obj*/) {}
    // The child's remove, focus and organize operations, by its kind.
    virtual void ReleaseChild(DraggableObject& obj, bool playAnimate) = 0;
    virtual void FocusChild(DraggableObject& obj);
    virtual void OrganizeChild(DraggableObject& obj, bool playAnimate) = 0;
    // The point tested against the detector on a drop and a touch end.
    virtual engine::Vector3 RangePoint(DraggableObject& obj);
    // Ends a placing at `target` (local to the child parent): final place, the class's depth and
    // order passes, the complete event. Runs only while the object is still a child.
    virtual void FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) = 0;
    // Starter items coming back: the class's room and its add.
    virtual bool HasRecycleRoom() { return true; }
    // A returning starter item finding no room: in line behind the others (the keep-plant spot
    // keeps one place and replaces what waits there).
    virtual void WaitForRoom(Item& item);
    virtual void AddRecycledItem(Item& /*item*/, bool /*playAnimate*/) {}

    // ---- shared steps ----
    bool IsChild(const DraggableObject& obj);
    bool IsMirrored();
    // The held-object mode for the spot's mode.
    void RefreshChildMode(DraggableObject& obj) const;
    void RefreshAllChildMode();
    // The children's drag start, touch start (unless the class has none), touch end and removal.
    void SubscribeChild(DraggableObject& obj, bool touchStart);
    void UnsubscribeChild(DraggableObject& obj);
    // Step one of a placing: off the spot at sorting order 0 when masked, else under the child
    // parent at `order`; mirrored under a mirrored parent.
    void LiftForPlacing(DraggableObject& obj, int order);
    // The final place: under the child parent at `target`, facing right there, the pose's
    // rotation and scale.
    void PlaceAt(DraggableObject& obj, engine::Vector3 target);
    // Moves into place over 0.5 s (from where the object is at each step, or from where it was
    // when the move began) and then finishes the placing; at once without animation. A lifted
    // object (masked) flies at the child parent's depth plus the mask offset.
    void Place(DraggableObject& obj, engine::Vector3 target, bool playAnimate, bool fromStart = false,
               bool liftedOff = true);
    // A delayed call of the spot (unscaled): dies with the spot.
    template <class F>
    void DelayedCall(float delay, F&& fn) {
        engine::Tweens::DelayedCall(delay, std::forward<F>(fn))
            .SetId(DelayedCallId())
            .SetIgnoreTimeScale(true);
    }
    engine::TweenId DelayedCallId() const;
    // Records a starter item for coming back, when the spot recycles.
    void RecordRecycleItem(Item& item);
};

}  // namespace game
