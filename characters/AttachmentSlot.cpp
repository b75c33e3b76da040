/*
 * Moves a draggable object between a carrier's point and the area's object parent. The static
 * functions do the steps: FlyBack lifts the object, tweens it toward the point and ends in Place,
 * while Detach sends it back under the area. A flight asks its holder at every update whether the
 * point still holds the object, and does nothing once the answer changes. The member functions
 * apply these steps to the item named by the carrier's field, which the slot shares through a
 * pointer; Attach and Detach keep the event tokens in step with that field.
 */
#include "characters/AttachmentSlot.h"

#include <algorithm>
#include <memory>

#include "characters/CharacterObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "world/Area.h"

namespace game {

namespace {
// Leaves the parent as it is when the object has no area or the area has no object parent.
void ToObjectParent(DraggableObject& object) {
    if (Area* area = object.GetAreaParent())
        if (engine::Transform* parent = area->DraggableObjectParent())
            object.GetTransform().SetParent(parent, true);
}
// Only characters lay out a rotation and scale of their own; other objects pass through unchanged.
void RefreshLook(DraggableObject& object, bool animate) {
    if (auto* c = dynamic_cast<CharacterObject*>(&object)) {
        c->RefreshRotation(animate);
        c->RefreshScale(animate);
    }
}
}  // namespace

void AttachmentSlot::Lift(DraggableObject& object) {
    object.SetSortingOrder(0);
    ToObjectParent(object);
}

void AttachmentSlot::Place(DraggableObject& object, engine::SceneObject& point, bool animate) {
    object.GetTransform().SetParent(&point.GetTransform(), false);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    object.Flip(1, false);
    RefreshLook(object, animate);
    object.SetSortingOrder(0);
}

void AttachmentSlot::FlyBack(DraggableObject& object, engine::SceneObject& point, bool animate, Holder holder,
                             bool refreshAnimated, std::function<void()> arrived, float depthOffset) {
    Lift(object);
    object.Flip(point.GetTransform().GetLossyScale().x, true);
    // The immediate path ends here without running `arrived`, which belongs to the completed
    // flight alone.
    if (!animate) {
        Place(object, point, false);
        return;
    }
    engine::Transform& t = object.GetTransform();
    engine::Vector3 p = t.GetPosition();
    // Depth is set once before the flight, since the updates below write only x and y.
    p.z = point.GetTransform().GetPosition().z + depthOffset;
    t.SetPosition(p);
    // What the flight needs, shared by its update and completion.
    struct Flight {
        engine::Ref<engine::SceneObject> at;
        DraggableObject* flying;
        Holder holder;
        bool refreshAnimated;
        std::function<void()> arrived;
        engine::SceneObject* Target() const {
            engine::SceneObject* target = at.Get();
            // The holder is asked first, so `flying` is used only while the point still names it.
            // An empty holder gives no target, and the object then neither moves nor gets placed.
            return target && holder && holder() == flying ? target : nullptr;
        }
    };
    auto flight = std::make_shared<Flight>(Flight{engine::Ref<engine::SceneObject>(&point), &object,
                                                  std::move(holder), refreshAnimated, std::move(arrived)});
    engine::Tweens::Value(0.0f, 1.0f, kFlyBackTime,
                          [flight](float f) {
                              engine::SceneObject* target = flight->Target();
                              if (!target) return;
                              const float k = std::clamp(f, 0.0f, 1.0f);
                              const engine::Vector3 goal = target->GetTransform().GetPosition();
                              engine::Transform& moving = flight->flying->GetTransform();
                              engine::Vector3 now = moving.GetPosition();
                              // Each update covers the fraction k of the distance still left, not
                              // of the whole way, and reads the goal afresh so that a moving point
                              // is followed. From 0 to a goal of 100, k = 0.5 gives 50, then k =
                              // 0.75 gives 87.5, and k = 1 lands on the goal.
                              now.x += k * (goal.x - now.x);
                              now.y += k * (goal.y - now.y);
                              moving.SetPosition(now);
                          })
        .SetId(object.MoveTweenId())
        .OnComplete([flight] {
            engine::SceneObject* target = flight->Target();
            if (!target) return;
            Place(*flight->flying, *target, flight->refreshAnimated);
            if (flight->arrived) flight->arrived();
        });
}

void AttachmentSlot::Detach(DraggableObject& object) {
    engine::Tweens::Kill(object.MoveTweenId());
    ToObjectParent(object);
    // The local scale is read after the change of parent, which may have altered it to keep the
    // world position.
    object.Flip(object.invertScaleOnDrag ? object.GetTransform().GetLocalScale().x : 1.0f, false);
}

// ---- a slot bound to a carrier's field ----

Item* AttachmentSlot::Get() const {
    return attached->Get();
}

void AttachmentSlot::Attach(const engine::Object& carrier, Item& item, Reactions reactions) {
    // The old item must be let go first, because its tokens are overwritten below.
    Detach();
    *attached = &item;
    // Reactions are called without a check, so all four must be set: calling an empty
    // std::function throws.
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
    // The tokens belong to the item the field names, so this must run before the field is cleared
    // or given another item. If that item is already gone, only the tokens are reset.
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
    // FlyBack lifts the item again, so this parent lasts only where no area object parent is
    // found.
    if (looseParent) item->GetTransform().SetParent(looseParent, true);
    // The flight reads the carrier's field through this pointer, so it notices a changed item, and
    // the field must outlive the flight.
    engine::Ref<Item>* field = attached;
    FlyBack(
        *item, point.GetSceneObject(), animate, [field]() -> DraggableObject* { return field->Get(); }, false,
        std::move(placed));
}

// Unlike the member Lift, this leaves a running flight and the facing alone.
void AttachmentSlot::Focus(engine::Transform* looseParent) {
    Item* item = Get();
    if (!item) return;
    item->SetSortingOrder(0);
    if (looseParent) item->GetTransform().SetParent(looseParent, true);
}

void AttachmentSlot::Lift(engine::Transform* looseParent, float facing) {
    Item* item = Get();
    if (!item) return;
    // The field still names the item, so a flight left running would carry on toward the point.
    engine::Tweens::Kill(item->MoveTweenId());
    if (looseParent) item->GetTransform().SetParent(looseParent, true);
    item->Flip(facing, false);
}

}  // namespace game
