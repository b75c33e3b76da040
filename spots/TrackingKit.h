#pragma once

// The tracking set every owner of a detector runs (the holding spots, the slide, the crop plot):
// the objects the player holds over the detector, each brought to its focus depth and followed
// to its release, and the object lists searched by instance id.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"

namespace game::held {

// The object's index in a list, by its scene object's instance id; -1 when absent. Entries that
// are gone are skipped.
template <class T, class U>
int IndexOf(const std::vector<engine::Ref<T>>& list, const U* obj) {
    if (!obj) return -1;
    const int id = obj->GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < list.size(); i++)
        if (const T* x = list[i].Get(); x && x->GetSceneObject().GetInstanceID() == id)
            return static_cast<int>(i);
    return -1;
}

template <class T, class U>
void Erase(std::vector<engine::Ref<T>>& list, const U* obj) {
    const int i = IndexOf(list, obj);
    if (i >= 0) list.erase(list.begin() + i);
}

// The tags of what a detector follows: characters and items.
inline bool IsHeldTag(const engine::SceneObject& o) {
    const std::string& tag = o.GetTag();
    return tag == "Human" || tag == "Animal" || tag == "Spirit" || tag == "Item";
}

// The draggable object of a collider that entered or left a detector, when its object carries
// one of the held tags; else none.
inline DraggableObject* HeldObjectOf(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    return IsHeldTag(o) ? o.GetComponent<DraggableObject>() : nullptr;
}

// Tracks the object once: brought to its focus depth, its release followed by the owner's
// OnTrackedObjectDrop.
template <class Owner>
void Track(Owner& owner, std::vector<engine::Ref<DraggableObject>>& tracked, DraggableObject& obj) {
    if (IndexOf(tracked, &obj) >= 0) return;
    tracked.emplace_back(obj);
    obj.EnableFocusZPosition();
    obj.objectEvents.OnTouchEnd.Add(&owner, &Owner::OnTrackedObjectDrop);
}

// Back to its resting depth and no longer followed; nothing for an object not tracked.
template <class Owner>
void Untrack(Owner& owner, std::vector<engine::Ref<DraggableObject>>& tracked, DraggableObject& obj) {
    const int i = IndexOf(tracked, &obj);
    if (i < 0) return;
    obj.DisableFocusZPosition();
    obj.objectEvents.OnTouchEnd.Remove(&owner, &Owner::OnTrackedObjectDrop);
    tracked.erase(tracked.begin() + i);
}

// Every tracked object untracked, the last first; entries that are gone are dropped.
template <class Owner>
void UntrackAll(Owner& owner, std::vector<engine::Ref<DraggableObject>>& tracked) {
    for (size_t i = tracked.size(); i-- > 0;) {
        if (i >= tracked.size()) continue;
        if (DraggableObject* o = tracked[i].Get())
            Untrack(owner, tracked, *o);
        else
            tracked.erase(tracked.begin() + static_cast<long>(i));
    }
}

// What an owner that pushes out what falls on it (the slide, the bin) does when an object enters
// its detector: tracks it while the player holds it, else pushes it out when `autoBlock` is set.
template <class Owner>
void TrackOrBlock(Owner& owner, std::vector<engine::Ref<DraggableObject>>& tracked, engine::Collider2D& collider,
                  bool autoBlock) {
    DraggableObject* obj = HeldObjectOf(collider);
    if (!obj) return;
    if (obj->IsTouching())
        Track(owner, tracked, *obj);
    else if (autoBlock)
        owner.BlockObject(*obj);
}

// And when one leaves it: a held object is no longer tracked.
template <class Owner>
void UntrackHeld(Owner& owner, std::vector<engine::Ref<DraggableObject>>& tracked, engine::Collider2D& collider) {
    DraggableObject* obj = HeldObjectOf(collider);
    if (obj && obj->IsTouching()) Untrack(owner, tracked, *obj);
}

// The owner's OnDetectorEnter and OnDetectorExit on the detector's trigger events.
template <class Owner>
void ListenToDetector(Owner& owner, Detector& detector) {
    detector.OnDetectorTriggerEnter.Add(&owner, &Owner::OnDetectorEnter);
    detector.OnDetectorTriggerExit.Add(&owner, &Owner::OnDetectorExit);
}

// Everything tracked let go, then the detector (if it is still there) no longer heard.
template <class Owner>
void StopListening(Owner& owner, std::vector<engine::Ref<DraggableObject>>& tracked, Detector* detector) {
    UntrackAll(owner, tracked);
    if (!detector) return;
    detector->OnDetectorTriggerEnter.Remove(&owner, &Owner::OnDetectorEnter);
    detector->OnDetectorTriggerExit.Remove(&owner, &Owner::OnDetectorExit);
}

}  // namespace game::held
