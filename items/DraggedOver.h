#pragma once

// What an item does with another item dragged over one of its detectors (the hovering item over
// its special detector, a key at a chest's keyhole): it follows the first that comes, raised to
// the focus depth and its touch end heard, until the finger lets go of it or it leaves.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "items/Item.h"

namespace game::dragged_over {

// The item on the collider's own object when that object is tagged "Item" and the item is being
// dragged; else null.
inline Item* DraggedItem(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    Item* item = o.CompareTag("Item") ? o.GetComponent<Item>() : nullptr;
    return item && item->IsTouching() && item->IsDragging() ? item : nullptr;
}

template <class C>
void Follow(engine::Ref<Item>& followed, Item& item, C* owner, void (C::*onTouchEnd)(DraggableObject&)) {
    followed = &item;
    item.AddOnTouchEnd(owner, onTouchEnd);
    item.EnableFocusZPosition();
}

// The followed item (if any) back at its own depth and no longer heard.
template <class C>
void LetGo(engine::Ref<Item>& followed, C* owner, void (C::*onTouchEnd)(DraggableObject&)) {
    if (Item* item = followed.Get()) {
        item->DisableFocusZPosition();
        item->RemoveOnTouchEnd(owner, onTouchEnd);
    }
    followed = nullptr;
}

// Whether the collider leaving is the followed item's own while the item is still held.
inline bool IsLeaving(engine::Collider2D& collider, const engine::Ref<Item>& followed) {
    Item* item = followed.Get();
    return item && collider.GetSceneObject().CompareTag("Item") && item->IsTouching() &&
           &collider.GetSceneObject() == &item->GetSceneObject();
}

}  // namespace game::dragged_over
