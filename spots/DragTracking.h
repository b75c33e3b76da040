#pragma once

// The objects the player holds over a detector, as every spot and the slide follow them: each is
// brought to the focus depth and its release goes to the owner's drop handler, until it leaves
// the detector or is let go.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "spots/HoldKit.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"

namespace game {

// The draggable object on the collider's own object when that object is tagged as a kind a spot
// may hold ("Human", "Animal", "Spirit", "Item"); else null.
inline DraggableObject* HeldKindObject(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    const std::string& tag = o.GetTag();
    if (tag != "Human" && tag != "Animal" && tag != "Spirit" && tag != "Item") return nullptr;
    return o.GetComponent<DraggableObject>();
}

// The owner's list of tracked objects and the handler that hears their release.
template <class Owner>
struct DragTracking {
    std::vector<engine::Ref<DraggableObject>>& list;
    Owner* owner;
    void (Owner::*onDrop)(DraggableObject&);

    // By the instance id of the object's scene object; -1 when it is not tracked.
    int IndexOf(const DraggableObject& obj) const { return held::IndexOf(list, &obj); }

    void Track(DraggableObject& obj) const {
        if (IndexOf(obj) >= 0) return;
        list.emplace_back(obj);
        obj.EnableFocusZPosition();
        obj.objectEvents.OnTouchEnd.Add(owner, onDrop);
    }

    void Untrack(DraggableObject& obj) const {
        const int i = IndexOf(obj);
        if (i < 0) return;
        obj.DisableFocusZPosition();
        obj.objectEvents.OnTouchEnd.Remove(owner, onDrop);
        list.erase(list.begin() + i);
    }

    // The owner's OnDetectorEnter and OnDetectorExit on the detector's trigger events.
    void ListenTo(Detector& detector) const {
        detector.OnDetectorTriggerEnter.Add(owner, &Owner::OnDetectorEnter);
        detector.OnDetectorTriggerExit.Add(owner, &Owner::OnDetectorExit);
    }

    // Everything tracked let go, then the detector (if it is still there) no longer heard.
    void StopListening(Detector* detector) const {
        UntrackAll();
        if (!detector) return;
        detector->OnDetectorTriggerEnter.Remove(owner, &Owner::OnDetectorEnter);
        detector->OnDetectorTriggerExit.Remove(owner, &Owner::OnDetectorExit);
    }

    // From the last to the first; what is gone is dropped from the list.
    void UntrackAll() const {
        for (size_t i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            if (DraggableObject* o = list[i].Get())
                Untrack(*o);
            else
                list.erase(list.begin() + static_cast<long>(i));
        }
    }
};

}  // namespace game
