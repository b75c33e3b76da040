/*
 * Decides which objects a zone pushes out and when, and leaves the push itself to the free
 * function game::BlockObject. An object that enters the sensor untouched may be pushed at once; a
 * touched one goes into trackedObjects with a touch-end listener on it and is pushed when it is
 * let go. Each entry in the list goes together with one listener, so both are added and removed in
 * the same methods.
 */
#include "world/BlockArea.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"

namespace game {

void BlockArea::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "extentCollider", extentCollider);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "autoBlockOnTrigger", autoBlockOnTrigger);
    engine::Visit(v, "autoFocusZPosition", autoFocusZPosition);
    engine::Visit(v, "blockMode", blockMode);
    engine::Visit(v, "blockHuman", blockHuman);
    engine::Visit(v, "blockAnimal", blockAnimal);
    engine::Visit(v, "blockSpirit", blockSpirit);
    engine::Visit(v, "blockItem", blockItem);
    engine::Visit(v, "blockLevitateObject", blockLevitateObject);
    engine::Visit(v, "continuousBlock", continuousBlock);
}

void BlockArea::AwakeHook() {
    isValid = extentCollider && detector;
}

void BlockArea::EnableHook() {
    if (!isValid) return;
    detector->OnDetectorTriggerEnter.Add(this, &BlockArea::OnDetectorEnter);
    detector->OnDetectorTriggerExit.Add(this, &BlockArea::OnDetectorExit);
}

void BlockArea::DisableHook() {
    if (!isValid) return;
    // Objects may still be held at this point; without this their touch end would go on calling a
    // disabled zone.
    UntrackAllDraggedObjects();
    if (Detector* d = detector.Get()) {
        d->OnDetectorTriggerEnter.Remove(this, &BlockArea::OnDetectorEnter);
        d->OnDetectorTriggerExit.Remove(this, &BlockArea::OnDetectorExit);
    }
}

void BlockArea::RefreshDetector() {
    if (!isValid) return;
    DisableDetector();
    EnableDetector();
}

void BlockArea::EnableDetector() {
    if (Detector* d = detector.Get())
        if (engine::Collider2D* c = d->detectorCollider.Get()) c->SetEnabled(true);
}

void BlockArea::DisableDetector() {
    if (Detector* d = detector.Get())
        if (engine::Collider2D* c = d->detectorCollider.Get()) c->SetEnabled(false);
}

void BlockArea::BlockObject(DraggableObject& dragObject, bool focusZPosition) {
    BlockSettings settings;
    settings.extentCollider = extentCollider.Get();
    settings.blockMode = blockMode;
    settings.continuousBlock = continuousBlock;
    settings.focusZPosition = focusZPosition;
    // The qualified name is needed because the method hides the free function. blockLevitateObject
    // is not copied, so it keeps its default of true here: the zone's own flag is applied in
    // OnDetectorEnter, and a direct call pushes levitating objects too.
    game::BlockObject(dragObject, settings);
}

bool BlockArea::IsOverlappingExtent(DraggableObject& dragObject) {
    const engine::Collider2D* extent = extentCollider.Get();
    return extent && game::IsOverlappingExtent(*extent, dragObject);
}

void BlockArea::OnDetectorEnter(engine::Collider2D& collider) {
    const engine::SceneObject& object = collider.GetSceneObject();
    const bool blocked =
        (object.CompareTag("Human") && blockHuman) || (object.CompareTag("Animal") && blockAnimal) ||
        (object.CompareTag("Spirit") && blockSpirit) || (object.CompareTag("Item") && blockItem);
    if (!blocked) return;
    DraggableObject* dragObject = object.GetComponent<DraggableObject>();
    if (!dragObject || (dragObject->levitate && !blockLevitateObject)) return;
    // A held object follows the finger, so its push waits for the touch to end, whatever
    // autoBlockOnTrigger says.
    if (dragObject->isTouching)
        TrackDraggedObject(*dragObject);
    else if (autoBlockOnTrigger)
        BlockObject(*dragObject, autoFocusZPosition);
}

void BlockArea::OnDetectorExit(engine::Collider2D& collider) {
    const engine::SceneObject& object = collider.GetSceneObject();
    if (!object.CompareTag("Human") && !object.CompareTag("Animal") && !object.CompareTag("Spirit") &&
        !object.CompareTag("Item"))
        return;
    DraggableObject* dragObject = object.GetComponent<DraggableObject>();
    // Carried out while still held, the object needs no push. After a release OnTrackedObjectDrop
    // removes the entry itself, so an untouched exit is ignored.
    if (dragObject && dragObject->isTouching) UntrackDraggedObject(*dragObject);
}

void BlockArea::OnTrackedObjectDrop(DraggableObject& dragObject) {
    BlockObject(dragObject, true);
    UntrackDraggedObject(dragObject);
}

int BlockArea::IndexOfTrackedObject(const DraggableObject& dragObject) const {
    // Compared by the scene object's id; entries whose object is gone give null and are passed
    // over.
    const int id = dragObject.GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < trackedObjects.size(); i++)
        if (const DraggableObject* t = trackedObjects[i].Get();
            t && t->GetSceneObject().GetInstanceID() == id)
            return static_cast<int>(i);
    return -1;
}

void BlockArea::TrackDraggedObject(DraggableObject& dragObject) {
    // A second entry would also mean a second listener, and so two pushes for one drop.
    if (IndexOfTrackedObject(dragObject) >= 0) return;
    trackedObjects.emplace_back(dragObject);
    dragObject.AddOnTouchEnd(this, &BlockArea::OnTrackedObjectDrop);
}

void BlockArea::UntrackDraggedObject(DraggableObject& dragObject) {
    const int index = IndexOfTrackedObject(dragObject);
    if (index < 0) return;
    // The listener has to go before the entry does, as the entry is the zone's record of whom it
    // listens to.
    if (DraggableObject* tracked = trackedObjects[static_cast<size_t>(index)].Get())
        tracked->RemoveOnTouchEnd(this, &BlockArea::OnTrackedObjectDrop);
    trackedObjects.erase(trackedObjects.begin() + index);
}

void BlockArea::UntrackAllDraggedObjects() {
    // Backwards, because UntrackDraggedObject erases from the list: with three entries, removing
    // index 2 leaves 0 and 1 where they were. The test comes before the decrement takes effect, so
    // an empty list ends the loop at once.
    for (size_t i = trackedObjects.size(); i-- > 0;)
        if (DraggableObject* tracked = trackedObjects[i].Get()) UntrackDraggedObject(*tracked);
    // Entries whose objects are gone tell nobody anything any more.
    trackedObjects.clear();
}

}  // namespace game
