#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "world/BlockObject.h"
#include "world/EnvironmentObject.h"

namespace engine {
class Collider2D;
}

namespace game {

class Detector;
class DraggableObject;

// A zone that keeps draggable objects out of a region of the area. When a human, animal, spirit
// or item that the zone blocks enters its sensor it is pushed out of the extent along blockMode
// (at once when nobody holds it and autoBlockOnTrigger is set; otherwise when the finger lets it
// go inside, then at the focus depth).
class BlockArea : public EnvironmentObject {
public:
    // The forbidden region, on the layer "Extent".
    engine::Ref<engine::Collider2D> extentCollider;
    engine::Ref<Detector> detector;
    bool autoBlockOnTrigger = true;
    bool autoFocusZPosition = false;
    BlockDirection blockMode = BlockDirection::ToBottom;
    bool blockHuman = true;
    bool blockAnimal = true;
    bool blockSpirit = true;
    bool blockItem = true;
    bool blockLevitateObject = false;
    bool continuousBlock = true;

    // Objects that entered the sensor while being touched, waiting to be let go.
    std::vector<engine::Ref<DraggableObject>> trackedObjects;
    // Both the extent and the sensor are set; decided when the zone wakes. Without them the zone
    // never tracks or pushes by itself (BlockObject still works when called).
    bool isValid = false;

    // The sensor off and on again, so that what lies inside is seen entering anew.
    void RefreshDetector();
    void EnableDetector();
    void DisableDetector();

    // The push-out routine with the zone's extent, direction and mode.
    void BlockObject(DraggableObject& dragObject, bool focusZPosition);
    bool IsOverlappingExtent(DraggableObject& dragObject);

    void OnDetectorEnter(engine::Collider2D& collider);
    void OnDetectorExit(engine::Collider2D& collider);
    void OnTrackedObjectDrop(DraggableObject& dragObject);
    void TrackDraggedObject(DraggableObject& dragObject);
    void UntrackDraggedObject(DraggableObject& dragObject);
    void UntrackAllDraggedObjects();
    int IndexOfTrackedObject(const DraggableObject& dragObject) const;

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "BlockArea"; }
};

}  // namespace game
