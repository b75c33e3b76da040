#pragma once

// A point of a carrier (a human's wear point or hand, an animal's wear point, the costume
// stand's points) where one object hangs while it stays an ordinary draggable object: pressed
// it is lifted out of the carrier, released without a drag it flies back, dragged or taken off
// it goes back under the area. The carrier keeps which object each of its points holds and its
// own rules; these are the steps every such point shares. A carrier may also keep an
// AttachmentSlot per point, bound to the field that records the item there: the slot then
// follows that item's events with the carrier's reactions while it is attached.

#include <functional>

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class DraggableObject;
class Item;

class AttachmentSlot {
public:
    // The object the point holds now (none once it was taken off); the fly-back steps do
    // nothing when it no longer answers the object that set off.
    using Holder = std::function<DraggableObject*()>;

    static constexpr float kFlyBackTime = 0.5f;

    struct Reactions {
        std::function<void()> onDragStart;
        std::function<void()> onTouchStart;
        std::function<void()> onTouchEnd;
        std::function<void()> onRemove;
    };

    // `attached` is the carrier's field that names the item now attached (or none).
    explicit AttachmentSlot(engine::Ref<Item>& field) : attached(&field) {}
    AttachmentSlot(const AttachmentSlot&) = delete;
    AttachmentSlot& operator=(const AttachmentSlot&) = delete;

    Item* Get() const;
    // Records the item and follows its events with the carrier's reactions.
    void Attach(const engine::Object& carrier, Item& item, Reactions reactions);
    // Stops following the item and forgets it.
    void Detach();
    // Puts the attached item on `point` as FlyBack does (`placed` runs at the end of the flight,
    // while the slot still holds the same item), under `looseParent` while it flies. Nothing
    // when the slot is empty.
    void Organize(engine::Transform& point, engine::Transform* looseParent, bool animate,
                  std::function<void()> placed);
    // Lifts the attached item out of the point, for a touch.
    void Focus(engine::Transform* looseParent);
    // Back under `looseParent`, its flight cancelled, facing `facing` (not forced).
    void Lift(engine::Transform* looseParent, float facing);

    // Drawn at sorting order 0 under the area's object parent, keeping its world position.
    static void Lift(DraggableObject& object);
    // Lifted and turned the way the point faces; animated, it then moves in x and y toward the
    // point over 0.5 s (the tween has the object's move id) and is placed at the end, followed by
    // `arrived`; otherwise it is placed at once. `refreshAnimated` lays its look out again with
    // animation when the placement was animated (held objects do, worn ones do not). While it
    // flies it is drawn at the point's depth plus `depthOffset` (a carrier's mask offset).
    static void FlyBack(DraggableObject& object, engine::SceneObject& point, bool animate, Holder holder,
                        bool refreshAnimated, std::function<void()> arrived, float depthOffset = 0);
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

private:
    engine::Ref<Item>* attached = nullptr;
    int tokens[4] = {0, 0, 0, 0};
};

}  // namespace game
