// The parents, drops and stacking of Item: one holder at a time, what it lets go of lands where
// its root stands, and one item carried on its stack point.
#include <algorithm>

#include "characters/human/Human.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "items/MannequinService.h"
#include "items/Item.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"
#include "world/Detector.h"

namespace game {

namespace {

// Length of the glide that brings a stacked item to its stack point; Settle runs when that tween
// completes.
constexpr float kStackPlaceTime = 0.5f;

// Null when the object belongs to no area, so callers have to test the result.
engine::Transform* ObjectParentOf(DraggableObject& object) {
    Area* area = object.GetAreaParent();
    return area ? area->DraggableObjectParent() : nullptr;
}

// An object without an area keeps the parent it has, since there is nothing to move it to.
void MoveToObjectParent(DraggableObject& object) {
    if (engine::Transform* parent = ObjectParentOf(object)) object.GetTransform().SetParent(parent, true);
}

}  // namespace

// ---- parents ----

IdleSpot* Item::IdleSpotParent() const {
    return idleSpotParent.Get();
}
KeepSpot* Item::KeepSpotParent() const {
    return keepSpotParent.Get();
}
HangSpot* Item::HangSpotParent() const {
    return hangSpotParent.Get();
}
WaterArea* Item::WaterAreaParent() const {
    return waterAreaParent.Get();
}
Human* Item::HumanHoldParent() const {
    return humanHoldParent.Get();
}
MannequinService* Item::MannequinHoldParent() const {
    return mannequinHoldParent.Get();
}

// The overloads differ only in pointer type, so a plain nullptr would be ambiguous. Code that
// clears a parent casts it to one holder type, as LetGo and RemoveItemFromStack do.
void Item::SetParent(IdleSpot* spot) {
    SetParentTo(idleSpotParent, spot);
}
void Item::SetParent(KeepSpot* spot) {
    SetParentTo(keepSpotParent, spot);
}
void Item::SetParent(HangSpot* spot) {
    SetParentTo(hangSpotParent, spot);
}
void Item::SetParent(WaterArea* area) {
    SetParentTo(waterAreaParent, area);
}
void Item::SetParent(Item* stackParent) {
    SetParentTo(itemStackParent, stackParent);
}
// A human has two hands, so the hold point is stored beside the holder. ReleaseParent needs it to
// choose which hand to empty.
void Item::SetParent(Human* human, HumanHoldPoint point) {
    SetParentTo(humanHoldParent, human, humanHoldParentPoint, point);
}
void Item::SetParent(MannequinService* mannequin, MannequinHoldPoint point) {
    SetParentTo(mannequinHoldParent, mannequin, mannequinHoldParentPoint, point);
}

// Only forgets the records: no holder is told, so a holder that still lists the item goes on
// listing it. To make the holder let go, use ReleaseParent. Both hold points return to None
// together with their holders, so no hand is left recorded without an owner.
void Item::ClearParents() {
    mannequinHoldParent = nullptr;
    mannequinHoldParentPoint = MannequinHoldPoint::None;
    idleSpotParent = nullptr;
    keepSpotParent = nullptr;
    hangSpotParent = nullptr;
    waterAreaParent = nullptr;
    itemStackParent = nullptr;
    humanHoldParent = nullptr;
    humanHoldParentPoint = HumanHoldPoint::None;
}

bool Item::IsHasParent() {
    return idleSpotParent || keepSpotParent || hangSpotParent || waterAreaParent || itemStackParent ||
           humanHoldParent || mannequinHoldParent;
}

// Frees an item into its area in the idle state. It does not call the holder's remove method, so
// that side of the link is for the caller to settle.
void Item::LetGo(Item& item, bool animate) {
    // A move tween still running would go on writing positions after the item has changed parent.
    engine::Tweens::Kill(item.MoveTweenId());
    MoveToObjectParent(item);
    // Read after the reparenting, so the scale is the one the item has under its new parent. With
    // invertScaleOnDrag an item at local x scale -1 is flipped to -1 and keeps its facing; without
    // it the item is turned to 1.
    item.Flip(item.invertScaleOnDrag ? item.GetTransform().GetLocalScale().x : 1.0f, false);
    item.SetParent(static_cast<IdleSpot*>(nullptr));
    item.NormalMode();
    item.IdleState(animate);
}

// Each holder lets the item go with its own remove (which also clears the item's record of it).
void Item::ReleaseParent() {
    if (IdleSpot* s = idleSpotParent.Get()) s->RemoveChildItem(this, true);
    if (KeepSpot* s = keepSpotParent.Get()) s->RemoveChildItem(this, true);
    if (HangSpot* s = hangSpotParent.Get()) s->RemoveChildItem(this, true);
    if (WaterArea* s = waterAreaParent.Get()) s->RemoveChildItem(this, true);
    // The item asks its carrier, because the carrier owns the event hooks and the stackItem entry
    // that have to go as well.
    if (Item* stackParent = itemStackParent.Get()) stackParent->RemoveItemFromStack(true);
    if (Human* h = humanHoldParent.Get()) {
        // The hold point selects the hand; with None neither remove is called.
        if (humanHoldParentPoint == HumanHoldPoint::LeftHand) h->RemoveItemFromLeftHand(true);
        if (humanHoldParentPoint == HumanHoldPoint::RightHand) h->RemoveItemFromRightHand(true);
    }
    if (MannequinService* m = mannequinHoldParent.Get()) {
        if (mannequinHoldParentPoint == MannequinHoldPoint::RightHand) m->RemoveItemFromRightHand(true);
        if (mannequinHoldParentPoint == MannequinHoldPoint::LeftHand) m->RemoveItemFromLeftHand(true);
    }
}

// Copies the holders without releasing them. It has to run while the item still has its parents,
// because after ClearParents there would be nothing left to copy. ReattachParents reads the same
// fields back.
void Item::RecordParents(World::WorldCacheData::ItemCacheData& record) {
    record.idleSpotParent = idleSpotParent;
    record.keepSpotParent = keepSpotParent;
    record.hangSpotParent = hangSpotParent;
    record.waterAreaParent = waterAreaParent;
    record.itemStackParent = itemStackParent;
    record.humanHoldParent = humanHoldParent;
    record.humanHoldParentPoint = humanHoldParentPoint;
    record.mannequinHoldParent = mannequinHoldParent;
    record.mannequinHoldParentPoint = mannequinHoldParentPoint;
}

void Item::ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area) {
    // Passed to ReturnTo along with the recorded hold point: an empty first entry, then left, then
    // right. Swapping entries would put the item back in the other hand.
    static constexpr void (Human::*kHands[])(Item*, bool) = {nullptr, &Human::AddItemToLeftHand,
                                                             &Human::AddItemToRightHand};
    static constexpr void (MannequinService::*kStandHands[])(Item*, bool) = {nullptr, &MannequinService::AddItemToLeftHand,
                                                                      &MannequinService::AddItemToRightHand};
    area.ReturnTo(record.idleSpotParent, &IdleSpot::AddChildItem, this);
    area.ReturnTo(record.keepSpotParent, &KeepSpot::AddChildItem, this);
    area.ReturnTo(record.hangSpotParent, &HangSpot::AddChildItem, this);
    area.ReturnTo(record.waterAreaParent, &WaterArea::AddChildItem, this);
    // The carrier takes the item back through its ordinary AddItemToStack, so the stack point and
    // the event hooks are built anew and the type and size checks apply again.
    area.ReturnTo(record.itemStackParent, &Item::AddItemToStack, this);
    area.ReturnTo(record.humanHoldParent, record.humanHoldParentPoint, kHands, this);
    area.ReturnTo(record.mannequinHoldParent, record.mannequinHoldParentPoint, kStandHands, this);
}

// The question climbs to the bottom of a stack; a keep spot answers for the whole stack.
bool Item::VerifyParentSize() {
    // With C on B and B on A, a question put to C passes to B and then to A, and the keep spot is
    // asked about A. A bottom item that is not on a keep spot has no limit and gives true.
    if (Item* stackParent = itemStackParent.Get()) return stackParent->VerifyParentSize();
    if (KeepSpot* s = keepSpotParent.Get()) return s->VerifyItemSize(*this);
    return true;
}


// Base height of whatever finally carries this item, or of the item itself when it has no drag
// parent. Refused items use it to land by the root and not halfway up a stack.
float Item::GetRootBaseY() {
    DraggableObject* root = GetDragObjectParent();
    return (root ? root : this)->GetBasePosition().y;
}

// ---- stacking ----

void Item::InitStackSpot() {
    isStackParent = false;
    stackSpot.stackItem = nullptr;
    Item* starter = stackSpot.starterStackItem.Get();
    if (!starter) return;
    engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(),
                                [self = engine::Ref<Item>(this), ref = engine::Ref<Item>(starter)] {
                                    Item* carrier = self.Get();
                                    Item* s = ref.Get();
                                    // Either item may be gone by the time the delay ends, so both
                                    // references are looked up again here.
                                    if (!carrier || !s) return;
                                    s->Init();
                                    MoveToObjectParent(*s);
                                    carrier->AddItemToStack(s, false);
                                })
        .SetId(engine::TweenId(starter->GetSceneObject().GetInstanceID()))
        .SetIgnoreTimeScale(true);
}

// Called when an item hovering over this one is released. The cast relies on the object being an
// Item, so this handler must be hooked to items only.
void Item::OnHoverItemRelease(DraggableObject& object) {
    Item* item = static_cast<Item*>(&object);
    Detector* d = specialDetector.Get();
    static constexpr ItemState kTakes[] = {ItemState::Idle,  ItemState::Keep, ItemState::Hang,
                                           ItemState::Float, ItemState::Sink, ItemState::Hold,
                                           ItemState::Stack};
    const bool takes = std::find(std::begin(kTakes), std::end(kTakes), currentState) != std::end(kTakes);
    // Mixing is tried before stacking. All seven listed states can mix, but only Idle, Keep and
    // Stack go on to stack: an item released over one that is held in a hand either mixes or is
    // left alone.
    if (d && d->IsInRange(item->GetBasePosition()) && takes) {
        if (VerifyMixUpItem(item))
            MixUpItem(item, true);
        else if (currentState == ItemState::Idle || currentState == ItemState::Keep ||
                 currentState == ItemState::Stack)
            AddItemToStack(item, true);
    }
    // Runs whether the item was taken or not, so the hover ends with each release and the handler
    // cannot fire for a later one.
    item->DisableFocusZPosition();
    item->RemoveOnTouchEnd(this, &Item::OnHoverItemRelease);
    hoverItem = nullptr;
}

// Takes one item onto this carrier, or drops it by the root when a condition fails. An accepted
// item can still be dropped afterwards if the whole stack turns out too big for the keep spot
// below.
void Item::AddItemToStack(Item* o, bool animate) {
    if (!o) return;
    // What was stacked when its area was parked is stacked again as it was, whatever the moment.
    const bool ready = !IsDoingSomething() && o->currentState != ItemState::Preview &&
                       o->currentState != ItemState::Collect && !o->IsDoingSomething();
    const bool accepted = !stackSpot.stackItem && allowStackParent && !isStackParent && o->allowStackChild &&
                          (ready || World::IsUpdatingCache()) && VerifyParentStackItem(o) &&
                          VerifyAllowStackItem(o) && VerifyStackItemSize(o);
    if (!accepted) {
        // The landing height is the root's base less the item's z size: a base at 2.0 and a z size
        // of 0.3 give 1.7.
        o->Drop(GetRootBaseY() - o->GetSize().z, animate);
        return;
    }
    // The flag changes before the Apply calls, here and in RemoveItemFromStack, so the carrier is
    // laid out with its new status already in place.
    isStackParent = true;
    engine::Tweens::Kill(o->MoveTweenId());
    ApplyImage();
    ApplyRotation(false);
    ApplyActivateObjects();
    // RemoveItemFromStack leaves its point behind, so the one from an earlier item is replaced
    // here and points do not pile up.
    if (engine::SceneObject* old = stackSpot.stackPoint.Get()) engine::Destroy(*old);
    engine::SceneObject& point =
        engine::SceneObject::Create("stack-point", Axis() ? Axis() : &GetTransform());
    // Half the carrier's height below its origin: a carrier 2 high gets its point at y -1.
    // OrganizeStackItem counts stackHeight upward from there.
    point.GetTransform().SetLocalPosition({0, -0.5f * GetSize().y, -0.001f});
    stackSpot.stackPoint = &point;
    stackSpot.stackItem = o;
    // Release has to come before SetParent. In the other order itemStackParent would already name
    // this carrier, and the release would take the item straight off again.
    o->ReleaseParent();
    o->SetParent(this);
    o->ChildMode();
    o->StackState(animate);
    // These four hooks are undone one by one in RemoveItemFromStack; a hook added here needs its
    // counterpart there.
    o->itemEvents.OnDragStart.Add(this, &Item::OnStackItemDragStart);
    o->itemEvents.OnTouchStart.Add(this, &Item::OnStackItemTouchStart);
    o->itemEvents.OnTouchEnd.Add(this, &Item::OnStackItemTouchEnd);
    o->itemEvents.OnRemove.Add(this, &Item::OnStackItemRemove);
    // Asked only now, with the new item recorded on the stack, because the question concerns the
    // stack as it stands after the addition.
    if (VerifyParentSize()) {
        RefreshChildMode();
        OrganizeStackItem(animate);
        return;
    }
    if (!animate) {
        DropStackItem(false);
        return;
    }
    // The drop waits one fixed step under the item's move tween id. Taking the item off in the
    // meantime kills that id and cancels the drop.
    engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(),
                                [self = engine::Ref<Item>(this)] {
                                    if (Item* i = self.Get()) i->DropStackItem(true);
                                })
        .SetId(o->MoveTweenId())
        .SetIgnoreTimeScale(true);
}

// The same conditions as in AddItemToStack, but without the exception for a cache update. A new
// condition has to go into both, or StackClosing would close for an item that is then refused.
bool Item::StackChecksPass(Item& o) {
    return !stackSpot.stackItem && allowStackParent && !IsDoingSomething() && !isStackParent &&
           o.currentState != ItemState::Preview && o.currentState != ItemState::Collect &&
           o.allowStackChild && !o.IsDoingSomething() && VerifyParentStackItem(&o) &&
           VerifyAllowStackItem(&o) && VerifyStackItemSize(&o);
}

// Closes the carrier before stacking on it, and only when the item would be accepted, so a refused
// item leaves the carrier open. AddItemToStack tests everything again after close, so close must
// not leave the carrier busy.
void Item::StackClosing(Item* o, bool animate, const std::function<void()>& close) {
    if (!o) return;
    if (!StackChecksPass(*o)) {
        o->Drop(GetRootBaseY() - o->GetSize().z, animate);
        return;
    }
    close();
    // The qualified call runs Item's own version, so an override that calls StackClosing does not
    // end up calling itself.
    Item::AddItemToStack(o, animate);
}

void Item::OnStackItemDragStart(Item& /*item*/) {
    RemoveItemFromStack(true);
}
// A touch lifts the item off the point while it stays recorded as stacked. If the touch ends
// without a drag, OrganizeStackItem puts it back; if a drag starts, RemoveItemFromStack ends the
// link.
void Item::OnStackItemTouchStart(Item& /*item*/) {
    FocusStackItem(false);
}
void Item::OnStackItemTouchEnd(Item& /*item*/) {
    OrganizeStackItem(true);
}
void Item::OnStackItemRemove(Item& /*item*/) {
    RemoveItemFromStack(false);
}

namespace {
// The stacked item settled on the stack point: parented there, facing as the carrier, its look
// laid out again and drawn above the carrier.
void Settle(Item& carrier, Item& o, engine::Vector3 local) {
    engine::SceneObject* point = carrier.stackSpot.stackPoint.Get();
    if (!point) return;
    // Under the point the item travels with the carrier. Its local flip is plain 1, because a
    // mirrored carrier already mirrors its children.
    o.GetTransform().SetParent(&point->GetTransform(), false);
    o.GetTransform().SetLocalPosition(local);
    o.Flip(1, false);
    o.RefreshRotation(false);
    o.RefreshScale(false);
    o.SetSortingOrder(carrier.stackSpot.stackSortingOrder);
}
}  // namespace

// Puts the stacked item on the point, at once or by a glide. During the glide the item hangs under
// the area's parent and not under the carrier, and Settle makes the final attachment.
void Item::OrganizeStackItem(bool animate) {
    Item* o = stackSpot.stackItem.Get();
    engine::SceneObject* point = stackSpot.stackPoint.Get();
    if (!o || !point) return;
    o->SetSortingOrder(0);
    MoveToObjectParent(*o);
    // Outside the carrier the item does not inherit its mirroring, so it takes the point's world
    // scale: on a carrier mirrored to -1 it is flipped to -1.
    o->Flip(point->GetTransform().GetLossyScale().x, true);
    // In the point's local space: a stackHeight of 0.4 and bottom extents of 0.5 place the item's
    // origin 0.9 above the point.
    const engine::Vector3 local{0, stackSpot.stackHeight + o->GetBottomExtents(true), 0};
    if (!animate) {
        Settle(*this, *o, local);
        return;
    }
    engine::Transform& t = o->GetTransform();
    engine::Vector3 p = t.GetPosition();
    // Depth is set at once; the tween below moves x and y only.
    p.z = point->GetTransform().GetPosition().z;
    t.SetPosition(p);
    const engine::Ref<Item> self(this);
    const engine::Ref<Item> ref(o);
    engine::Tweens::Value(0.0f, 1.0f, kStackPlaceTime,
                          [self, ref, local](float f) {
                              Item* carrier = self.Get();
                              Item* stacked = ref.Get();
                              // The item may have been taken off, or another stacked, since the
                              // tween began; an outdated tween must not move it.
                              if (!carrier || !stacked || carrier->stackSpot.stackItem.Get() != stacked)
                                  return;
                              engine::SceneObject* sp = carrier->stackSpot.stackPoint.Get();
                              if (!sp) return;
                              const float k = std::clamp(f, 0.0f, 1.0f);
                              // Worked out anew on each tick, so the glide follows a carrier that
                              // moves.
                              const engine::Vector3 goal = sp->GetTransform().TransformPoint(local);
                              engine::Vector3 now = stacked->GetTransform().GetPosition();
                              // Closes the fraction k of the gap that is left, not of the original
                              // one. From a gap of 10, ticks at 0.2 and 0.5 leave 8 and then 4,
                              // and the tick at 1 lands exactly on the goal.
                              now.x += k * (goal.x - now.x);
                              now.y += k * (goal.y - now.y);
                              stacked->GetTransform().SetPosition(now);
                          })
        .SetId(o->MoveTweenId())
        .OnComplete([self, ref, local] {
            Item* carrier = self.Get();
            Item* stacked = ref.Get();
            if (!carrier || !stacked || carrier->stackSpot.stackItem.Get() != stacked) return;
            Settle(*carrier, *stacked, local);
            // The effect is placed at the carrier's axis, raised by stackHeight. Without an axis
            // it is skipped, but the sound below still plays.
            if (engine::Transform* a = carrier->Axis()) {
                engine::Vector3 at = a->GetPosition();
                at.y += carrier->stackSpot.stackHeight;
                carrier->PlayShotEffect(carrier->GetStackItemShotEffect(), a, at);
            }
            carrier->PlayShotSound(carrier->GetStackItemShotSound());
        });
}

void Item::FocusStackItem(bool /*animate*/) {
    Item* o = stackSpot.stackItem.Get();
    if (!o) return;
    o->SetSortingOrder(0);
    MoveToObjectParent(*o);
}

// Undoes AddItemToStack and leaves the item idle in the area. With nothing stacked it returns at
// once, so a repeated call changes nothing.
void Item::RemoveItemFromStack(bool animate) {
    Item* o = stackSpot.stackItem.Get();
    if (!o) return;
    isStackParent = false;
    engine::Tweens::Kill(o->MoveTweenId());
    MoveToObjectParent(*o);
    // Items with invertScaleOnDrag keep the facing they have, as in LetGo.
    if (!o->invertScaleOnDrag) o->Flip(1, false);
    o->SetParent(static_cast<Item*>(nullptr));
    o->NormalMode();
    o->IdleState(animate);
    o->itemEvents.OnDragStart.Remove(this, &Item::OnStackItemDragStart);
    o->itemEvents.OnTouchStart.Remove(this, &Item::OnStackItemTouchStart);
    o->itemEvents.OnTouchEnd.Remove(this, &Item::OnStackItemTouchEnd);
    o->itemEvents.OnRemove.Remove(this, &Item::OnStackItemRemove);
    // Cleared before the Apply calls, so the carrier is laid out as one that carries nothing.
    stackSpot.stackItem = nullptr;
    ApplyImage();
    ApplyRotation(false);
    ApplyActivateObjects();
}

void Item::DropStackItem(bool animate) {
    // Kept in a local, because RemoveItemFromStack empties stackItem before the drop needs it.
    Item* o = stackSpot.stackItem.Get();
    if (!o) return;
    RemoveItemFromStack(animate);
    DropToDragObjectParent(o, animate);
}

// Everything above this item, topmost first and without the item itself: for A carrying B carrying
// C, A gives C, B.
std::vector<Item*> Item::GetStackItems() {
    Item* o = stackSpot.stackItem.Get();
    if (!o) return {};
    std::vector<Item*> items = o->GetStackItems();
    items.push_back(o);
    return items;
}

// Climbs through the carriers below and refuses an item that is one of them, which would close the
// stack into a ring. With B on A, putting A on B fails because B's parent is A.
bool Item::VerifyParentStackItem(Item* o) {
    Item* parent = itemStackParent.Get();
    if (!parent) return true;
    if (parent == o) return false;
    return parent->VerifyParentStackItem(o);
}

// Measured as the item would be in the Stack state, in width and height only. An exact fit passes:
// against a limit of 1.0 by 1.5, an item of 1.0 by 1.5 fits and one of 1.0 by 1.6 does not.
bool Item::VerifyStackItemSize(Item* o) {
    const engine::Vector3 size = o->GetSize(ItemState::Stack, true);
    return size.x <= stackSpot.maxItemSize.x && size.y <= stackSpot.maxItemSize.y;
}

bool Item::VerifyAllowStackItem(Item* o) {
    const auto typeListed = [&] {
        const auto& types = stackSpot.customAllowItemTypes;
        return std::find(types.begin(), types.end(), static_cast<ItemType>(o->data.typeId)) != types.end();
    };
    const auto kindListed = [&] {
        const ItemData kind = o->data.ToItemData();
        return std::any_of(stackSpot.customAllowItems.begin(), stackSpot.customAllowItems.end(),
                           [&](const ItemData& d) { return SameKind(d, kind); });
    };
    switch (stackSpot.allowItemMode) {
        case AllowItemMode::All:
            return true;
        case AllowItemMode::CustomType:
            return typeListed();
        case AllowItemMode::CustomItem:
            return kindListed();
        // Here both lists work as bans, and a match in either one refuses the item.
        case AllowItemMode::Exclude:
            return !typeListed() && !kindListed();
    }
    return false;
}

// The stacked item follows the carrier's mode: while the carrier is held it shows in the dock's
// look (Collect), locked with a locked carrier; otherwise Child, or Collect and Lock as the
// carrier is.
void Item::RefreshChildMode() {
    Item* o = stackSpot.stackItem.Get();
    if (!o) return;
    const DraggableMode mode = draggableMode;
    // Touch is tested first, so a carrier in Normal mode gives Collect while held and Child when
    // this runs again after the release.
    if (isTouching) {
        if (mode == DraggableMode::Lock)
            o->LockMode();
        else
            o->CollectMode();
        return;
    }
    if (mode == DraggableMode::Collect)
        o->CollectMode();
    else if (mode == DraggableMode::Lock)
        o->LockMode();
    else
        o->ChildMode();
}

}  // namespace game
