#pragma once

// A point of a carrier (a human's wear point or hand, an animal's wear point, the costume
// stand's points) where one object hangs while it stays an ordinary draggable object: pressed
// it is lifted out of the carrier, released without a drag it flies back, dragged or taken off
// it goes back under the area. The carrier keeps which object each of its points holds and its
// own rules; these are the steps every such point shares.

#include <functional>

namespace engine {
class SceneObject;
}

namespace game {

class DraggableObject;

class AttachmentSlot {
public:
    // The object the point holds now (none once it was taken off); the fly-back steps do
    // nothing when it no longer answers the object that set off.
    using Holder = std::function<DraggableObject*()>;

    static constexpr float kFlyBackTime = 0.5f;

    // Drawn at sorting order 0 under the area's object parent, keeping its world position.
    static void Lift(DraggableObject& object);
    // Lifted and turned the way the point faces; animated, it then moves in x and y toward the
    // point over 0.5 s (the tween has the object's move id) and is placed at the end, followed by
    // `arrived`; otherwise it is placed at once. `refreshAnimated` lays its look out again with
    // animation when the placement was animated (held objects do, worn ones do not).
    static void FlyBack(DraggableObject& object, engine::SceneObject& point, bool animate, Holder holder,
                        bool refreshAnimated, std::function<void()> arrived);
    // Parented to the point at local zero, facing right, its rotation and scale laid out again,
    // sorting order 0.
    static void Place(DraggableObject& object, engine::SceneObject& point, bool animate);
    // Off the point: its move tweens killed, back under the area's object parent, facing as it
    // turns with drags (or right).
    static void Detach(DraggableObject& object);
    // The carrier starts (or stops) following the drag-start, touch-start, touch-end and
    // removal events of what hangs on the point.
    template <class Events, class Owner, class Handler>
    static void Follow(Events& events, Owner* owner, Handler dragStart, Handler touchStart, Handler touchEnd,
                       Handler remove, bool on) {
        if (on) {
            events.OnDragStart.Add(owner, dragStart);
            events.OnTouchStart.Add(owner, touchStart);
            events.OnTouchEnd.Add(owner, touchEnd);
            events.OnRemove.Add(owner, remove);
        } else {
            events.OnDragStart.Remove(owner, dragStart);
            events.OnTouchStart.Remove(owner, touchStart);
            events.OnTouchEnd.Remove(owner, touchEnd);
            events.OnRemove.Remove(owner, remove);
        }
    }
};

}  // namespace game
