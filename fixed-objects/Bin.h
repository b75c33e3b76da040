#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "spots/AllowRules.h"
#include "world/BlockObject.h"
#include "world/FixedObject.h"

namespace engine {
class Collider2D;
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class Detector;
class DraggableObject;
class Item;

// The bin: an item the player lets go over its opening that it may delete sinks in, shrinks to
// nothing and is removed with an effect and a sound; anything else let go on it, or falling into
// its opening without being held, is pushed back out of its extent. It keeps nothing in the save.
class Bin : public FixedObject {
public:
    // Which items it deletes: the item allow modes (All, CustomType, CustomItem, Exclude).
    using AllowItemMode = game::AllowItemMode;

    // On the layer "Extent": the bin's body, out of which objects are pushed.
    engine::Ref<engine::Collider2D> extentCollider;
    // Over the opening.
    engine::Ref<Detector> detector;
    // A deleted item first sinks to this point, then to removePoint (its parent) as it shrinks.
    engine::Ref<engine::SceneObject> dropPoint;
    engine::Ref<engine::SceneObject> removePoint;
    engine::Ref<engine::ParticleEffect> removeEffect;
    engine::AssetName removeShotSound;
    // allowItemMode, customAllowItemTypes and customAllowItems.
    ItemAllowRule itemRule;
    bool autoBlockOnTrigger = true;
    BlockDirection blockMode = BlockDirection::ToBottom;
    bool blockLevitateObject = false;
    bool continuousBlock = true;

    // State: what the player holds over the opening.
    std::vector<engine::Ref<DraggableObject>> trackedObjects;

    bool IsReady() const { return isReady; }

    // Sinks and removes the item when the bin may delete it; pushes it out otherwise.
    void DeleteItem(Item& item);
    // Whether the allow mode lets the bin delete the item; never while the bin is not ready.
    bool VerifyAllowItemType(Item& item);

    // ---- tracking, as every spot's ----
    void OnDetectorEnter(engine::Collider2D& collider);
    void OnDetectorExit(engine::Collider2D& collider);
    void TrackDraggedObject(DraggableObject& obj);
    void UntrackDraggedObject(DraggableObject& obj);
    void UntrackAllDraggedObjects();
    int IndexOfTrackedObject(const DraggableObject& obj) const;
    void OnTrackedObjectDrop(DraggableObject& obj);
    bool IsOverlappingExtent(DraggableObject& obj);
    void BlockObject(DraggableObject& obj);

    void AwakeHook() override;
    void DrawGizmosSelectedHook() override {}
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Bin"; }

private:
    // The last steps of a deletion: down to the remove point while shrinking, then removed.
    void Shrink(Item& item);
    ExtentBlock Block() const;

    bool isReady = false;
};

}  // namespace game
