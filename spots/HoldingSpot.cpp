/*
 * Runs the life of a spot that holds objects: it checks its references at awake, hears a detector
 * while enabled, and passes objects on to be taken, arranged, released or pushed out. An object
 * held over the detector is tracked until its release, then offered; once subscribed as a child,
 * its own drag, touch and remove events drive what follows. Placing moves a child to a point in
 * the layout parent's space, at once or by a tween. Starter items can also come back to their
 * recorded place, waiting in a queue while there is no room. Almost all of this hangs on isReady,
 * which AwakeHook sets before anything else may run.
 */
#include "spots/HoldingSpot.h"

#include <algorithm>
#include <string>

#include "app/PoolExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "game-data/ContentLimits.h"
#include "spots/HoldKit.h"
#include "world/Detector.h"

// A mode added to the name list also needs a case in RefreshChildMode, whose switch has no default
// and would leave children in their old mode.
GAME_ENUM_DEFINE_ENTRIES(ControlSpotMode, GAME_CONTROL_SPOT_MODE_NAMES)

namespace game {

namespace {

constexpr float kPlacingDuration = 0.5f;

}  // namespace

void ControlSpot::RaiseSwitchControlSpotMode(ControlSpotMode mode) {
    if (OnSwitchControlSpotMode.HasListeners()) OnSwitchControlSpotMode.Raise(mode);
}

void HoldingSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "extentCollider", extentCollider);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "sortingGroup", sortingGroup);
    engine::Visit(v, "maskOffset", maskOffset);
    engine::Visit(v, "starterControlSpotMode", starterControlSpotMode);
    engine::Visit(v, "autoBlockOnTrigger", autoBlockOnTrigger);
    engine::Visit(v, "blockMode", blockMode);
    engine::Visit(v, "blockLevitateObject", blockLevitateObject);
    engine::Visit(v, "continuousBlock", continuousBlock);
}

// Never null: without a layout parent the spot's own transform serves, so callers use the result
// untested. Every target and recorded recycle position here is local to this transform.
engine::Transform* HoldingSpot::GetChildParent() {
    engine::Transform* t = LayoutParent();
    return t ? t : &GetTransform();
}

// ---- modes ----

void HoldingSpot::ActivateSpot() {
    if (Detector* d = detector.Get())
        if (engine::Collider2D* c = d->detectorCollider.Get()) c->SetEnabled(true);
}

void HoldingSpot::DeactivateSpot() {
    if (Detector* d = detector.Get())
        if (engine::Collider2D* c = d->detectorCollider.Get()) c->SetEnabled(false);
}

void HoldingSpot::SwitchControlSpotMode(ControlSpotMode mode) {
    // Before set-up only the wish is stored: no collider, child or listener is touched, and
    // AwakeHook applies the last mode asked for.
    if (!isReady) {
        starterControlSpotMode = mode;
        return;
    }
    controlSpotMode = mode;
    if (mode == ControlSpotMode::Normal)
        ActivateSpot();
    else
        DeactivateSpot();
    // Reads controlSpotMode, so it must follow the assignment above; the event comes last, so
    // listeners find the children already in their new mode.
    RefreshAllChildMode();
    RaiseSwitchControlSpotMode(controlSpotMode);
}

// Brings one child in line with the spot: Normal gives Child, Collect gives Collect, Lock gives
// Lock. A child already in that mode is left alone, so its mode switch does not run twice.
void HoldingSpot::RefreshChildMode(DraggableObject& obj) const {
    switch (controlSpotMode) {
        case ControlSpotMode::Normal:
            if (obj.draggableMode != DraggableMode::Child) obj.ChildMode();
            break;
        case ControlSpotMode::Collect:
            if (obj.draggableMode != DraggableMode::Collect) obj.CollectMode();
            break;
        case ControlSpotMode::Lock:
            if (obj.draggableMode != DraggableMode::Lock) obj.LockMode();
            break;
    }
}

void HoldingSpot::RefreshAllChildMode() {
    ForEachChild([this](DraggableObject& o) { RefreshChildMode(o); });
}

// ---- lifecycle ----

std::vector<std::string_view> HoldingSpot::MissingReferences() {
    std::vector<std::string_view> missing;
    if (!extentCollider) missing.emplace_back("extentCollider");
    if (!detector) missing.emplace_back("detector");
    AddMissingLayoutReferences(missing);
    return missing;
}

// Order matters: the capacity is clamped first, then the references decide isReady, and only then
// are the mode and the starters set up. A spot with a gap logs it and stays not ready, so the
// enable, disable and destroy hooks do nothing for it.
void HoldingSpot::AwakeHook() {
    const std::string who = std::string(TypeName()) + " : \"" + GetSceneObject().GetName() + "\"";
    if (const CapacityField capacity = Capacity(); capacity.value)
        *capacity.value = ClampedCount(*capacity.value, ContentLimits::kCapacity, who, capacity.name);
    const std::vector<std::string_view> missing = MissingReferences();
    isReady = missing.empty();
    if (!isReady) {
        std::string fields;
        // Joins the names with commas: "extentCollider" and "detector" missing gives
        // "extentCollider, detector".
        for (std::string_view m : missing) fields += (fields.empty() ? "" : ", ") + std::string(m);
        engine::Log::Warning(who + " sets no " + fields + "; it holds nothing");
        return;
    }
    // The layout box is switched off as a collider and centred on its own transform.
    if (engine::Collider2D* box = LayoutBox()) {
        box->SetEnabled(false);
        box->SetOffset({0, 0});
    }
    // Works only because isReady is already true; otherwise the call would just store the mode
    // back into starterControlSpotMode.
    SwitchControlSpotMode(starterControlSpotMode);
    InitStarters();
}

void HoldingSpot::EnableHook() {
    if (isReady) held::ListenToDetector(*this, *detector);
}

void HoldingSpot::DisableHook() {
    if (isReady) held::StopListening(*this, trackedObjects, detector.Get());
}

// The recycle listeners outlast a disable, which leaves them in place, and are taken off here so
// that no item calls a destroyed spot.
void HoldingSpot::DestroyHook() {
    if (isReady) ClearRecycleListeners();
}

// The instance id keeps the delayed calls of different spots apart.
engine::TweenId HoldingSpot::DelayedCallId() const {
    return engine::TweenId::Text(GetInstanceID(), "_delayed-call");
}

// ---- push-out ----

void HoldingSpot::BlockObject(DraggableObject& obj) {
    // The qualified name picks the free function; a bare BlockObject would find this member first.
    // The spot's current z and mask offset are read anew for each push.
    game::BlockObject(
        obj, BlockSettings::Held(extentCollider.Get(), blockMode, continuousBlock, blockLevitateObject,
                                 GetTransform().GetPosition().z, maskOffset));
}

bool HoldingSpot::IsOverlappingExtent(DraggableObject& obj) {
    const engine::Collider2D* extent = extentCollider.Get();
    return extent && game::IsOverlappingExtent(*extent, obj);
}

// Compares scene object ids over whatever ForEachChild visits, so it depends on the class's child
// list and not on the transform parent. A focused child moved under the area's parent therefore
// still counts.
bool HoldingSpot::IsChild(const DraggableObject& obj) {
    const int id = obj.GetSceneObject().GetInstanceID();
    bool found = false;
    ForEachChild([&](DraggableObject& o) { found = found || o.GetSceneObject().GetInstanceID() == id; });
    return found;
}

bool HoldingSpot::IsNotChild(DraggableObject& obj) {
    return !IsChild(obj);
}

// ---- detector and tracking ----

void HoldingSpot::OnDetectorEnter(engine::Collider2D& collider) {
    DraggableObject* obj = held::HeldObjectOf(collider);
    // The spot's own children cross the detector too and must be neither tracked nor pushed out.
    // Of the rest, one in the player's hand waits for its release, an untouched one is added when
    // the class does so, and blocking is the last choice.
    if (!obj || !IsNotChild(*obj)) return;
    if (obj->IsTouching())
        TrackDraggedObject(*obj);
    else if (AutoAddOnTrigger())
        AutoAddObject(*obj);
    else if (autoBlockOnTrigger)
        BlockObject(*obj);
}

void HoldingSpot::OnDetectorExit(engine::Collider2D& collider) {
    DraggableObject* obj = held::HeldObjectOf(collider);
    // An object no longer touched is left to its release handler, which does the untracking
    // itself.
    if (obj && obj->IsTouching()) UntrackDraggedObject(*obj);
}

int HoldingSpot::IndexOfTrackedObject(const DraggableObject& obj) const {
    return held::IndexOf(trackedObjects, &obj);
}

void HoldingSpot::TrackDraggedObject(DraggableObject& obj) {
    held::Track(*this, trackedObjects, obj);
}

void HoldingSpot::UntrackDraggedObject(DraggableObject& obj) {
    held::Untrack(*this, trackedObjects, obj);
}

void HoldingSpot::UntrackAllDraggedObjects() {
    held::UntrackAll(*this, trackedObjects);
}

void HoldingSpot::OnTrackedObjectDrop(DraggableObject& obj) {
    // Taking or pushing out may end the object, so the reference is tested before each further
    // use. Blocking happens only when the offer is refused, while untracking follows either way.
    const engine::Ref<DraggableObject> ref(obj);
    if (!OfferDrop(obj) && ref) BlockObject(obj);
    if (ref) UntrackDraggedObject(obj);
}

engine::Vector3 HoldingSpot::RangePoint(DraggableObject& obj) {
    return obj.GetBasePosition();
}

// ---- children ----

void HoldingSpot::SubscribeChild(DraggableObject& obj, bool touchStart) {
    obj.objectEvents.OnDragStart.Add(this, &HoldingSpot::OnChildDragStart);
    if (touchStart) obj.objectEvents.OnTouchStart.Add(this, &HoldingSpot::OnChildTouchStart);
    obj.objectEvents.OnTouchEnd.Add(this, &HoldingSpot::OnChildTouchEnd);
    if (auto* a = dynamic_cast<Animal*>(&obj))
        a->animalEvents.OnRemove.Add(this, &HoldingSpot::OnChildAnimalRemove);
    if (auto* s = dynamic_cast<Spirit*>(&obj))
        s->spiritEvents.OnRemove.Add(this, &HoldingSpot::OnChildSpiritRemove);
    if (auto* i = dynamic_cast<Item*>(&obj))
        i->itemEvents.OnRemove.Add(this, &HoldingSpot::OnChildItemRemove);
}

void HoldingSpot::UnsubscribeChild(DraggableObject& obj) {
    obj.objectEvents.OnDragStart.Remove(this, &HoldingSpot::OnChildDragStart);
    // Removed whether or not SubscribeChild was asked for it, since the choice is not remembered.
    obj.objectEvents.OnTouchStart.Remove(this, &HoldingSpot::OnChildTouchStart);
    obj.objectEvents.OnTouchEnd.Remove(this, &HoldingSpot::OnChildTouchEnd);
    if (auto* a = dynamic_cast<Animal*>(&obj))
        a->animalEvents.OnRemove.Remove(this, &HoldingSpot::OnChildAnimalRemove);
    if (auto* s = dynamic_cast<Spirit*>(&obj))
        s->spiritEvents.OnRemove.Remove(this, &HoldingSpot::OnChildSpiritRemove);
    if (auto* i = dynamic_cast<Item*>(&obj))
        i->itemEvents.OnRemove.Remove(this, &HoldingSpot::OnChildItemRemove);
}

void HoldingSpot::OnChildDragStart(DraggableObject& obj) {
    ReleaseChild(obj, true);
}

void HoldingSpot::OnChildTouchStart(DraggableObject& obj) {
    FocusChild(obj);
}

void HoldingSpot::OnChildTouchEnd(DraggableObject& obj) {
    Detector* d = detector.Get();
    // Let go within the detector, the child stays and is arranged again; outside it, the child is
    // released first and then pushed out, as BlockObject is meant for objects the spot does not
    // hold.
    if (d && d->IsInRange(RangePoint(obj))) {
        OrganizeChild(obj, true);
        return;
    }
    const engine::Ref<DraggableObject> ref(obj);
    ReleaseChild(obj, true);
    if (ref) BlockObject(obj);
}

// Removal, unlike a drag, releases the child without animation.
void HoldingSpot::OnChildAnimalRemove(Animal& animal) {
    ReleaseChild(animal, false);
}
void HoldingSpot::OnChildSpiritRemove(Spirit& spirit) {
    ReleaseChild(spirit, false);
}
void HoldingSpot::OnChildItemRemove(Item& item) {
    ReleaseChild(item, false);
}

// Changes only the sorting order and the transform parent; the object stays a child until it is
// released, and PlaceAt puts it back under the layout parent.
void HoldingSpot::FocusChild(DraggableObject& obj) {
    if (!isReady || !IsChild(obj)) return;
    obj.SetSortingOrder(0);
    if (Area* area = GetAreaParent(); area && area->DraggableObjectParent())
        obj.GetTransform().SetParent(area->DraggableObjectParent(), true);
}

// ---- placing ----

bool HoldingSpot::IsMirrored() {
    // Uses the lossy scale, so a flip anywhere up the hierarchy counts; two flips cancel out, as
    // -1 times -1 is 1.
    return GetChildParent()->GetLossyScale().x < 0;
}

void HoldingSpot::LiftForPlacing(DraggableObject& obj, int order) {
    float flip = 1;
    if (maskOffset != 0) {
        obj.SetSortingOrder(0);
        if (Area* area = GetAreaParent(); area && area->DraggableObjectParent())
            obj.GetTransform().SetParent(area->DraggableObjectParent(), true);
        // Outside the mirrored parent the object must carry the mirroring itself: a local 1 under
        // a parent of -1 shows as -1, so here it gets -1. PlaceAt sets it back to 1 once the
        // object is under that parent again.
        flip = -1;
    } else {
        obj.SetSortingOrder(order);
        obj.GetTransform().SetParent(GetChildParent(), true);
    }
    if (IsMirrored()) obj.Flip(flip, true);
}

// The parent is set before the local position, because the target is given in that parent's space.
// The pose is refreshed last, after the flip.
void HoldingSpot::PlaceAt(DraggableObject& obj, engine::Vector3 target) {
    engine::Transform& t = obj.GetTransform();
    t.SetParent(GetChildParent(), true);
    t.SetLocalPosition(target);
    if (IsMirrored()) obj.Flip(1, false);
    held::RefreshPose(obj);
}

void HoldingSpot::Place(DraggableObject& obj, engine::Vector3 target, bool playAnimate, bool fromStart,
                        bool liftedOff) {
    if (!playAnimate) {
        FinishPlacing(obj, target, false);
        return;
    }
    engine::Transform& t = obj.GetTransform();
    engine::Transform* parent = GetChildParent();
    // With a parent at z 5 and a maskOffset of -2, a lifted object travels at z 3; otherwise it
    // travels at the target's own world depth.
    const float z0 = liftedOff && maskOffset != 0 ? parent->GetPosition().z + maskOffset
                                                  : parent->TransformPoint(target).z;
    const engine::Vector3 now = t.GetPosition();
    // The depth is set before the start is read, so that the start already carries z0.
    t.SetPosition({now.x, now.y, z0});
    // The start is kept only for a move that interpolates from it; NaN marks the other kind.
    const engine::Vector3 start = fromStart ? t.GetPosition() : engine::Vector3{NAN, 0, 0};
    const engine::Ref<HoldingSpot> self(this);
    const engine::Ref<DraggableObject> ref(obj);
    engine::Tweens::Value(0.0f, 1.0f, kPlacingDuration,
                          [self, ref, target, start](float v) {
                              HoldingSpot* s = self.Get();
                              DraggableObject* o = ref.Get();
                              // The spot or the object may be gone, or the child let go, before
                              // the tween ends; each step then does nothing.
                              if (!s || !o || !s->IsChild(*o)) return;
                              const float c = std::clamp(v, 0.0f, 1.0f);
                              engine::Transform& ot = o->GetTransform();
                              // Worked out again at each step, so the move still lands on the
                              // target when the spot itself moves meanwhile.
                              const engine::Vector3 w = s->GetChildParent()->TransformPoint(target);
                              const engine::Vector3 cur = ot.GetPosition();
                              // From a kept start the move is even: from 0 to 10, c = 0.5 gives 5.
                              // From the current position it closes in on what is left: c = 0.25
                              // gives 2.5, then c = 0.5 gives 6.25. Both arrive at c = 1.
                              const engine::Vector3 from = std::isnan(start.x) ? cur : start;
                              ot.SetPosition({from.x + c * (w.x - from.x), from.y + c * (w.y - from.y),
                                              std::isnan(start.x) ? cur.z : from.z + c * (cur.z - from.z)});
                          })
        .SetId(obj.MoveTweenId())
        .OnComplete([self, ref, target] {
            HoldingSpot* s = self.Get();
            DraggableObject* o = ref.Get();
            if (s && o && s->IsChild(*o)) s->FinishPlacing(*o, target, true);
        });
}

// ---- starter items coming back ----

void HoldingSpot::RecordRecycleItem(Item& item) {
    if (!recycleStarterItem) return;
    // Kept in the layout parent's space, so the item returns to the same place on a spot that has
    // moved.
    recycleItemDatas.push_back({engine::Ref<Item>(item),
                                GetChildParent()->InverseTransformPoint(item.GetTransform().GetPosition())});
    item.itemEvents.OnRecycle.Add(this, &HoldingSpot::OnItemRecycle);
}

int HoldingSpot::IndexOfRecycleItem(const Item& item) const {
    const int id = item.GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < recycleItemDatas.size(); i++)
        if (const Item* x = recycleItemDatas[i].itemObject.Get();
            x && x->GetSceneObject().GetInstanceID() == id)
            return static_cast<int>(i);
    return -1;
}

void HoldingSpot::OnItemRecycle(Item& item) {
    // The delayed call holds references, not pointers, since the spot or the item may be gone when
    // it fires.
    DelayedCall(recycleDelay, [self = engine::Ref<HoldingSpot>(this), ref = engine::Ref<Item>(item)] {
        HoldingSpot* s = self.Get();
        if (Item* i = ref.Get(); s && i) s->RecycleItem(*i);
    });
}

void HoldingSpot::RecycleItem(Item& item) {
    // Room is tested first, so even an item without a record waits before it is handed to the pool
    // below.
    if (!HasRecycleRoom()) {
        WaitForRoom(item);
        return;
    }
    const int index = IndexOfRecycleItem(item);
    if (index < 0) {
        PoolExtensions::Recycle(&item.GetSceneObject());
        return;
    }
    // An item already active is in use again and must not be pulled back.
    if (item.GetSceneObject().ActiveSelf()) return;
    engine::Transform& t = item.GetTransform();
    if (Area* area = GetAreaParent(); area && area->DraggableObjectParent())
        t.SetParent(area->DraggableObjectParent(), true);
    t.SetPosition(
        GetChildParent()->TransformPoint(recycleItemDatas[static_cast<size_t>(index)].recyclePosition));
    // Starts almost invisible but not at zero; the item is placed, scaled and made idle before it
    // is activated, so it does not show at its old place.
    t.SetLocalScale({0.001f, 0.001f, 0.001f});
    item.NormalMode();
    item.IdleState(true);
    item.GetSceneObject().SetActive(true);
    // The flag is false for an inactive or locked spot; Collect still passes true.
    AddRecycledItem(item, GetSceneObject().ActiveInHierarchy() && controlSpotMode != ControlSpotMode::Lock);
}

void HoldingSpot::WaitForRoom(Item& item) {
    waitingRecycleItems.emplace_back(item);
}

void HoldingSpot::RecycleWaitingItem() {
    // Handles at most one entry per call, the oldest first.
    if (!HasRecycleRoom() || waitingRecycleItems.empty()) return;
    const engine::Ref<Item> first = waitingRecycleItems.front();
    if (Item* item = first.Get()) {
        RecycleItem(*item);
        // Looked up again because adding the item may have changed the queue. Only the first match
        // is erased, so an item queued anew during the call keeps its later entry.
        const int i = held::IndexOf(waitingRecycleItems, item);
        if (i >= 0) waitingRecycleItems.erase(waitingRecycleItems.begin() + i);
    } else {
        // A vanished item just loses its entry; the next one waits for another call.
        waitingRecycleItems.erase(waitingRecycleItems.begin());
    }
}

void HoldingSpot::ClearRecycleListeners() {
    for (const RecycleItemData& d : recycleItemDatas)
        if (Item* item = d.itemObject.Get())
            item->itemEvents.OnRecycle.Remove(this, &HoldingSpot::OnItemRecycle);
}

}  // namespace game
