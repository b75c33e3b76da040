#include "characters/AttachmentSlot.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"

namespace game {

namespace {

// The flip that faces the item as the point does: the sign of the point's world scale x.
float FacingOf(const engine::Transform& point) {
    return point.GetLossyScale().x < 0 ? -1.0f : 1.0f;
}

void PlaceAtPoint(Item& item, engine::Transform& point) {
    engine::Transform& t = item.GetTransform();
    t.SetParent(&point, false);
    t.SetLocalPosition({0, 0, 0});
    item.Flip(1, true);
    item.SetSortingOrder(0);
}

}  // namespace

Item* AttachmentSlot::Get() const {
    return attached->Get();
}

void AttachmentSlot::Attach(const engine::Object& carrier, Item& item, Reactions reactions) {
    Detach();
    *attached = &item;
    tokens[0] = item.objectEvents.OnDragStart.AddFunction(
        &carrier, [f = std::move(reactions.onDragStart)](DraggableObject&) { f(); });
    tokens[1] = item.objectEvents.OnTouchStart.AddFunction(
        &carrier, [f = std::move(reactions.onTouchStart)](DraggableObject&) { f(); });
    tokens[2] = item.objectEvents.OnTouchEnd.AddFunction(
        &carrier, [f = std::move(reactions.onTouchEnd)](DraggableObject&) { f(); });
    tokens[3] =
        item.itemEvents.OnRemove.AddFunction(&carrier, [f = std::move(reactions.onRemove)](Item&) { f(); });
}

void AttachmentSlot::Detach() {
    if (Item* item = Get()) {
        item->objectEvents.OnDragStart.RemoveFunction(tokens[0]);
        item->objectEvents.OnTouchStart.RemoveFunction(tokens[1]);
        item->objectEvents.OnTouchEnd.RemoveFunction(tokens[2]);
        item->itemEvents.OnRemove.RemoveFunction(tokens[3]);
    }
    std::fill(std::begin(tokens), std::end(tokens), 0);
    *attached = nullptr;
}

void AttachmentSlot::Organize(engine::Transform& point, engine::Transform* looseParent, bool animate,
                              std::function<void()> placed) {
    Item* item = Get();
    if (!item) return;
    item->SetSortingOrder(0);
    engine::Transform& t = item->GetTransform();
    if (looseParent) t.SetParent(looseParent, true);
    item->Flip(FacingOf(point), true);
    if (!animate) {
        PlaceAtPoint(*item, point);
        return;
    }
    engine::Vector3 p = t.GetPosition();
    p.z = point.GetPosition().z;
    t.SetPosition(p);
    const engine::Ref<Item> ref(item);
    const engine::Ref<engine::SceneObject> to(&point.GetSceneObject());
    engine::Ref<Item>* field = attached;
    engine::Tweens::Value(
        0.0f, 1.0f, 0.5f,
        [ref, to, field](float v) {
            Item* i = ref.Get();
            engine::SceneObject* targetObject = to.Get();
            engine::Transform* target = targetObject ? &targetObject->GetTransform() : nullptr;
            if (!i || !target || field->Get() != i) return;
            engine::Transform& it = i->GetTransform();
            const engine::Vector3 from = it.GetPosition();
            const engine::Vector3 goal = target->GetPosition();
            const float k = std::clamp(v, 0.0f, 1.0f);
            it.SetPosition({from.x + (goal.x - from.x) * k, from.y + (goal.y - from.y) * k, from.z});
        })
        .SetId(item->MoveTweenId())
        .OnComplete([ref, to, field, placed = std::move(placed)] {
            Item* i = ref.Get();
            engine::SceneObject* targetObject = to.Get();
            engine::Transform* target = targetObject ? &targetObject->GetTransform() : nullptr;
            if (!i || !target || field->Get() != i) return;
            PlaceAtPoint(*i, *target);
            if (placed) placed();
        });
}

void AttachmentSlot::Focus(engine::Transform* looseParent) {
    Item* item = Get();
    if (!item) return;
    item->SetSortingOrder(0);
    if (looseParent) item->GetTransform().SetParent(looseParent, true);
}

void AttachmentSlot::Lift(engine::Transform* looseParent, float facing) {
    Item* item = Get();
    if (!item) return;
    engine::Tweens::Kill(item->MoveTweenId());
    if (looseParent) item->GetTransform().SetParent(looseParent, true);
    item->Flip(facing, false);
}

}  // namespace game
