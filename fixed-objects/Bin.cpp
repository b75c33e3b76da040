/*
 * Follows objects held over the opening and, when one is dropped, either deletes it or pushes it
 * out. A deletion runs as a chain of tweens: DeleteItem locks the item and sinks it, the end of
 * that move calls Shrink, and the end of the shrinking removes the item. The tweens share the
 * item's instance ID as their id, and their callbacks hold Refs, since the bin or the item may
 * vanish between steps.
 */
#include "fixed-objects/Bin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "spots/TrackingKit.h"
#include "world/Detector.h"

namespace game {

namespace {
// Used for both stages, so an item is gone about 0.5 s after the drop: 0.25 s sinking, then 0.25 s
// shrinking.
constexpr float kSinkDuration = 0.25f;
}  // namespace

void Bin::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "extentCollider", extentCollider);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "dropPoint", dropPoint);
    engine::Visit(v, "removePoint", removePoint);
    engine::Visit(v, "removeEffect", removeEffect);
    engine::VisitAsset(v, "removeShotSound", removeShotSound, engine::AssetKind::AudioClip);
    // The three parts of itemRule are visited as separate fields under names of their own, not as
    // one nested rule.
    engine::Visit(v, "allowItemMode", itemRule.mode);
    engine::Visit(v, "customAllowItemTypes", itemRule.types);
    engine::Visit(v, "customAllowItems", itemRule.kinds);
    engine::Visit(v, "autoBlockOnTrigger", autoBlockOnTrigger);
    engine::Visit(v, "blockMode", blockMode);
    engine::Visit(v, "blockLevitateObject", blockLevitateObject);
    engine::Visit(v, "continuousBlock", continuousBlock);
}

void Bin::AwakeHook() {
    // The remove effect and sound are not required: a bin without them still deletes. All four
    // references here are, because the later steps use them.
    isReady = extentCollider && detector && dropPoint && removePoint;
}

void Bin::EnableHook() {
    if (isReady) held::ListenToDetector(*this, *detector);
}

void Bin::DisableHook() {
    if (isReady) held::StopListening(*this, trackedObjects, detector.Get());
}

// ---- tracking and push-out ----

void Bin::OnDetectorEnter(engine::Collider2D& collider) {
    // With autoBlockOnTrigger off, the detector still tracks what is held.
    held::TrackOrBlock(*this, trackedObjects, collider, autoBlockOnTrigger);
}

void Bin::OnDetectorExit(engine::Collider2D& collider) {
    held::UntrackHeld(*this, trackedObjects, collider);
}

void Bin::TrackDraggedObject(DraggableObject& obj) {
    held::Track(*this, trackedObjects, obj);
}
void Bin::UntrackDraggedObject(DraggableObject& obj) {
    held::Untrack(*this, trackedObjects, obj);
}
void Bin::UntrackAllDraggedObjects() {
    held::UntrackAll(*this, trackedObjects);
}
int Bin::IndexOfTrackedObject(const DraggableObject& obj) const {
    return held::IndexOf(trackedObjects, &obj);
}

void Bin::OnTrackedObjectDrop(DraggableObject& obj) {
    // Deleting or blocking may end the object's life, so this Ref is taken first and tells
    // afterwards whether obj can still be used.
    const engine::Ref<DraggableObject> ref(obj);
    // The tag is compared first, so the cast is tried only on objects tagged as items; anything
    // else leaves item null and is pushed out.
    Item* item = obj.GetSceneObject().GetTag() == "Item" ? dynamic_cast<Item*>(&obj) : nullptr;
    const Detector* d = detector.Get();
    // Entering the detector is not enough: the item's axis position must be in range at the moment
    // of the drop.
    if (item && d && d->IsInRange(item->GetAxisPosition()))
        DeleteItem(*item);
    else
        BlockObject(obj);
    if (ref) UntrackDraggedObject(obj);
}

ExtentBlock Bin::Block() const {
    const engine::SceneObject* drop = dropPoint.Get();
    // The depth comes from the drop point, or from the bin itself when there is none, as can
    // happen in a bin that is not ready.
    return {extentCollider.Get(), blockMode, continuousBlock, blockLevitateObject,
            (drop ? drop->GetTransform() : GetTransform()).GetPosition().z};
}

bool Bin::IsOverlappingExtent(DraggableObject& obj) {
    return Block().IsOverlappingExtent(obj);
}

void Bin::BlockObject(DraggableObject& obj) {
    Block().BlockObject(obj);
}

// ---- deleting ----

bool Bin::VerifyAllowItemType(Item& item) {
    return isReady && itemRule.Allows(item.data.ToItemData());
}

void Bin::DeleteItem(Item& item) {
    // Any one refusal sends the item back out: the bin is not ready, the item may not be
    // destroyed, it is busy, or the allow rule excludes it.
    if (!isReady || !item.IsEnableDestroyCommand() || item.IsDoingSomething() || !VerifyAllowItemType(item)) {
        BlockObject(item);
        return;
    }
    const int id = item.GetSceneObject().GetInstanceID();
    // Stops tweens already running under the item's id, which would compete with the sinking for
    // its position.
    engine::Tweens::Kill(id);
    // Locked before the first tween starts, so the item is in this mode through both stages.
    item.LockMode();
    engine::Transform& t = item.GetTransform();
    const engine::Vector3 drop = dropPoint->GetTransform().GetLocalPosition();
    t.SetParent(&removePoint->GetTransform(), true);
    const engine::Vector3 at = t.GetLocalPosition();
    // Depth jumps at once while x and y stay, so the tween below has no depth left to cover.
    t.SetLocalPosition({at.x, at.y, drop.z});
    // Added to the target height: with a drop height of 10 and a bottom extent of 4, the item's
    // origin stops at 14.
    const float bottom = item.GetBottomExtents(false);
    engine::Tweens::MoveLocal(t, {drop.x, drop.y + bottom, drop.z}, kSinkDuration)
        .SetId(id)
        .OnComplete([self = engine::Ref<Bin>(this), ref = engine::Ref<Item>(item)] {
            Bin* bin = self.Get();
            Item* i = ref.Get();
            if (bin && i) bin->Shrink(*i);
        });
}

void Bin::Shrink(Item& item) {
    const int id = item.GetSceneObject().GetInstanceID();
    engine::Transform& t = item.GetTransform();
    // Checked again although DeleteItem needed it, because 0.25 s have passed and the point may be
    // gone.
    const engine::Vector3 remove = removePoint ? removePoint->GetTransform().GetLocalPosition() : engine::Vector3{};
    const engine::Vector3 at = t.GetLocalPosition();
    t.SetLocalPosition({at.x, at.y, remove.z});
    // Measured before the scaling starts, so the target height rests on the item's size at this
    // point.
    const float bottom = item.GetBottomExtents(false);
    engine::Tweens::MoveLocal(t, {remove.x, remove.y + bottom, remove.z}, kSinkDuration).SetId(id);
    // Runs beside the move with the same id and length; the removal hangs on this tween alone, so
    // it happens once.
    engine::Tweens::Scale(t, 0.0f, kSinkDuration)
        .SetId(id)
        .OnComplete([self = engine::Ref<Bin>(this), ref = engine::Ref<Item>(item)] {
            // The item is removed even if the bin has gone meanwhile; the effect and sound need
            // the bin.
            if (Item* i = ref.Get()) i->Remove();
            if (Bin* bin = self.Get()) {
                bin->PlayEffect(bin->removeEffect.Get(), false);
                bin->PlayShotSound(bin->removeShotSound);
            }
        });
}

}  // namespace game
