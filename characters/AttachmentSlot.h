#pragma once

// One point of a carrier that wears or holds a single item: a human's wear points and hands, an
// animal's wear points and the mannequin's. The slot keeps the attached item in the carrier's own
// record field, follows the item's drag start, touch start, touch end and removal with the
// carrier's reactions while it is attached, and places it: at once on the point at local zero,
// or flown there over 0.5 s from wherever it is (tween id: the item's instance id, so that a grab
// or a removal cancels the flight).

#include <functional>

#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

class Item;

class AttachmentSlot {
public:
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
    // Puts the attached item on `point`: lifted out under `looseParent` and facing as the point
    // does, then flown there when animated (`placed` runs at the end of the flight, while the
    // slot still holds the same item), else at once. Nothing when the slot is empty.
    void Organize(engine::Transform& point, engine::Transform* looseParent, bool animate,
                  std::function<void()> placed);
    // Lifts the attached item out of the point, for a touch.
    void Focus(engine::Transform* looseParent);
    // Back under `looseParent`, its flight cancelled, facing `facing` (not forced).
    void Lift(engine::Transform* looseParent, float facing);

private:
    engine::Ref<Item>* attached;
    int tokens[4] = {0, 0, 0, 0};
};

}  // namespace game
