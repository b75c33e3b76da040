#pragma once

// What the spots do to the objects they hold, one overload set per kind: leaving the previous
// holder, the state tests and switches, the mind bubble and the area's record, so that the
// shared steps below read the same for every kind.

#include <algorithm>
#include <vector>

#include "characters/CharacterObject.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "items/Item_Book.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/TrackingKit.h"
#include "spots/WaterArea.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/World.h"

namespace game::held {

// Whether the object's moment lets a spot take it: in the state a drop needs and not busy. The
// area cache gives a parked object back to the spot that held it as it was, busy or not and in
// whatever state parking left it; only the spot's room and terms still count then.
inline bool MomentAllows(bool inState, bool busy) {
    return World::IsUpdatingCache() || (inState && !busy);
}

// ---- humans ----
inline void ReleaseParent(Human& h) {
    h.ReleaseParent();
}
inline bool IsHasParent(Human& h) {
    return h.IsHasParent();
}
inline bool IsIdle(Human& h) {
    return h.CurrentState() == HumanState::Idle;
}
inline bool IsPreviewOrCollect(Human& h) {
    return h.CurrentState() == HumanState::Preview || h.CurrentState() == HumanState::Collect;
}
inline bool IsDoingSomething(Human& h) {
    return h.IsDoingSomething();
}
inline void IdleState(Human& h, bool animate) {
    h.IdleState(animate);
}
inline void SwimState(Human& h, bool animate) {
    h.SwimState(animate);
}
inline void HideMind(Human& h, bool hide) {
    if (hide)
        h.EnableForceHideMind();
    else
        h.DisableForceHideMind();
}
inline void Memo(Area& area, Human& h) {
    area.MemoHuman(&h);
}
inline engine::Vector3 IdleSize(Human& h) {
    return h.GetSize(HumanState::Idle, false);
}

// ---- animals ----
inline void ReleaseParent(Animal& a) {
    a.ReleaseParent();
}
inline bool IsHasParent(Animal& a) {
    return a.IsHasParent();
}
inline bool IsIdle(Animal& a) {
    return a.CurrentState() == AnimalState::Idle;
}
inline bool IsPreviewOrCollect(Animal& a) {
    return a.CurrentState() == AnimalState::Preview || a.CurrentState() == AnimalState::Collect;
}
inline bool IsDoingSomething(Animal& a) {
    return a.IsDoingSomething();
}
inline void IdleState(Animal& a, bool animate) {
    a.IdleState(animate);
}
inline void SwimState(Animal& a, bool animate) {
    a.SwimState(animate);
}
inline void HideMind(Animal& a, bool hide) {
    if (hide)
        a.EnableForceHideMind();
    else
        a.DisableForceHideMind();
}
inline void Memo(Area& area, Animal& a) {
    area.MemoAnimal(&a);
}
inline engine::Vector3 IdleSize(Animal& a) {
    return a.GetSize(AnimalState::Idle, false);
}

// ---- spirits ----
inline void ReleaseParent(Spirit& s) {
    s.ReleaseParent();
}
inline bool IsHasParent(Spirit& s) {
    return s.IsHasParent();
}
inline bool IsIdle(Spirit& s) {
    return s.CurrentState() == SpiritState::Idle;
}
inline bool IsDoingSomething(Spirit& s) {
    return s.IsDoingSomething();
}
inline void IdleState(Spirit& s, bool animate) {
    s.IdleState(animate);
}
inline void HideMind(Spirit&, bool) {}
inline void Memo(Area& area, Spirit& s) {
    area.MemoSpirit(&s);
}
inline engine::Vector3 IdleSize(Spirit& s) {
    return s.GetSize(SpiritState::Idle);
}

// ---- items ----
inline void ReleaseParent(Item& item) {
    item.ReleaseParent();
}
inline bool IsHasParent(Item& item) {
    return item.IsHasParent();
}
inline bool IsIdle(Item& item) {
    return item.CurrentState() == ItemState::Idle;
}
inline bool IsPreviewOrCollect(Item& item) {
    return item.CurrentState() == ItemState::Preview || item.CurrentState() == ItemState::Collect;
}
inline bool IsDoingSomething(Item& item) {
    return item.IsDoingSomething();
}
inline void IdleState(Item& item, bool animate) {
    item.IdleState(animate);
}
inline void HideMind(Item&, bool) {}
inline engine::Vector3 IdleSize(Item& item) {
    return item.GetSize(ItemState::Idle, true);
}

// ---- any kind ----
template <class T>
IdentityRecord Identity(T& x) {
    return IdentityRecord(x.data.typeId, x.data.subtypeId, x.data.subtype2Id, x.data.prefabId);
}

// The pose's rotation and scale again, for the kinds that have a pose.
inline void RefreshPose(DraggableObject& obj) {
    if (auto* c = dynamic_cast<CharacterObject*>(&obj)) {
        c->RefreshRotation(false);
        c->RefreshScale(false);
    }
}

// Under the area's object parent, facing its own way when it keeps its facing on a drag, else
// right.
inline void ToAreaParent(DraggableObject& obj, Area* area) {
    if (area && area->DraggableObjectParent())
        obj.GetTransform().SetParent(area->DraggableObjectParent(), true);
    obj.Flip(obj.invertScaleOnDrag ? obj.GetTransform().GetLocalScale().x : 1.0f, false);
}

// The first steps of every taking: running moves stopped, the previous holder left.
template <class T>
void BeginTaking(T& obj) {
    engine::Tweens::Kill(obj.MoveTweenId());
    ReleaseParent(obj);
}

// Every starter in the spot's area that nothing holds, in list order.
template <class T, class F>
void ForEachFreeStarter(HoldingSpot& spot, std::vector<engine::Ref<T>>& list, F&& fn) {
    Area* area = spot.GetAreaParent();
    for (size_t i = 0; i < list.size(); i++) {
        T* s = list[i].Get();
        if (!s || (area && !area->IsInParent(s->GetTransform())) || IsHasParent(*s)) continue;
        fn(*s);
    }
}

// The starters' set-up: locked now, offered one fixed step later to the class's add (the list is
// read again then, so what was appended meanwhile comes too), each back under the area's object
// parent in Normal mode and, when `idleFirst`, in its Idle state. Nothing, not even the delayed
// call, for an empty list. Starter items are recorded for coming back when `recordItems`.
template <class Spot, class T>
void InitStarters(Spot& spot, std::vector<engine::Ref<T>> Spot::*list, void (Spot::*add)(T*, bool),
                  bool idleFirst, bool recordItems) {
    if ((spot.*list).empty()) return;
    ForEachFreeStarter(spot, spot.*list, [&](T& s) {
        s.LockMode();
        if constexpr (std::is_base_of_v<Item, T>)
            if (recordItems) spot.RecordRecycleItem(s);
    });
    spot.DelayedCall(engine::Time::FixedDeltaTime(), [self = engine::Ref<Spot>(spot), list, add, idleFirst] {
        Spot* x = self.Get();
        if (!x || (x->*list).empty()) return;
        std::vector<engine::Ref<T>> order = x->*list;
        ForEachFreeStarter(*x, order, [&](T& s) {
            if (Area* area = x->GetAreaParent(); area && area->DraggableObjectParent())
                s.GetTransform().SetParent(area->DraggableObjectParent(), true);
            s.NormalMode();
            if (idleFirst) IdleState(s, false);
            (x->*add)(&s, false);
        });
    });
}

// Sorting orders by depth in the parent's space, the farthest first.
template <class T>
void SortByDepth(const std::vector<engine::Ref<T>>& list, engine::Transform& parent) {
    std::vector<std::pair<float, T*>> order;
    for (const auto& r : list)
        if (T* x = r.Get())
            order.emplace_back(parent.InverseTransformPoint(x->GetTransform().GetPosition()).z, x);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; k < order.size(); k++) order[k].second->SetSortingOrder(static_cast<int>(k));
}

template <class T>
void MemoIfCharacter(Area* area, T& obj) {
    if constexpr (!std::is_base_of_v<Item, T>)
        if (area) Memo(*area, obj);
}

// The steps of taking that every spot shares, in order: moves stopped, the previous holder left,
// recorded by the spot (`record`), the spot recorded on the object, Child mode, the pose, the
// resting depth, the mind bubble hidden when asked, the child's events followed.
template <class T, class RecordFn, class SetParentFn, class PoseFn>
void TakeInto(HoldingSpot& spot, T& obj, RecordFn&& record, bool hideMind, bool touchStart,
              SetParentFn&& setParent, PoseFn&& pose) {
    BeginTaking(obj);
    record();
    setParent(obj, true);
    obj.ChildMode();
    pose(obj);
    obj.DisableFocusZPosition();
    if (hideMind) HideMind(obj, true);
    spot.SubscribeChild(obj, touchStart);
}

// Taking into a list spot: listed (and in the list of every kind, when there is one).
template <class T, class SetParentFn, class PoseFn>
void TakeChild(HoldingSpot& spot, T& obj, std::vector<engine::Ref<T>>& list,
               std::vector<engine::Ref<DraggableObject>>* all, bool hideMind, bool touchStart,
               SetParentFn&& setParent, PoseFn&& pose) {
    TakeInto(
        spot, obj,
        [&] {
            if (all) all->emplace_back(obj);
            list.emplace_back(obj);
        },
        hideMind, touchStart, setParent, pose);
}

// The steps of letting go: moves stopped, under the area's object parent facing its way, the
// spot forgotten, Normal and Idle, the mind bubble back, events no longer followed, forgotten by
// the spot (`forget`), the area's record, the remove event.
template <class T, class ForgetFn, class SetParentFn>
void LetGoFrom(HoldingSpot& spot, T& obj, ForgetFn&& forget, engine::Event<T&, bool>& onRemove,
               bool hideMind, bool playAnimate, SetParentFn&& setParent) {
    Area* area = spot.GetAreaParent();
    engine::Tweens::Kill(obj.MoveTweenId());
    ToAreaParent(obj, area);
    setParent(obj, false);
    obj.NormalMode();
    IdleState(obj, playAnimate);
    if (hideMind) HideMind(obj, false);
    spot.UnsubscribeChild(obj);
    forget();
    MemoIfCharacter(area, obj);
    onRemove.Raise(obj, playAnimate);
}

// Letting go from a list spot; false when the object is not in `list`.
template <class T, class SetParentFn>
bool LetGoChild(HoldingSpot& spot, T* obj, std::vector<engine::Ref<T>>& list,
                std::vector<engine::Ref<DraggableObject>>* all, engine::Event<T&, bool>& onRemove,
                bool hideMind, bool playAnimate, SetParentFn&& setParent) {
    if (!spot.isReady || IndexOf(list, obj) < 0) return false;
    LetGoFrom(
        spot, *obj,
        [&] {
            Erase(list, obj);
            if (all) Erase(*all, obj);
        },
        onRemove, hideMind, playAnimate, setParent);
    return true;
}

// ---- spots of one starter per kind ----

// A starter replaced before set-up: back under the area's object parent and pushed out.
inline void PushOutStarter(HoldingSpot& spot, DraggableObject* starter) {
    if (!starter) return;
    if (Area* area = spot.GetAreaParent(); area && area->DraggableObjectParent())
        starter->GetTransform().SetParent(area->DraggableObjectParent(), true);
    spot.BlockObject(*starter);
}

// A single starter is locked at set-up when it lies in the spot's area and nothing holds it
// (recorded for coming back too, when `recordItem` and the spot recycles), and `adopt` runs one
// fixed step later; nothing, not even the delayed call, without a starter.
template <class Spot, class T>
void InitStarter(Spot& spot, engine::Ref<T>& starter, void (Spot::*adopt)(), bool recordItem) {
    T* s = starter.Get();
    if (!s) return;
    Area* area = spot.GetAreaParent();
    if ((!area || area->IsInParent(s->GetTransform())) && !IsHasParent(*s)) {
        s->LockMode();
        if constexpr (std::is_base_of_v<Item, T>)
            if (recordItem) spot.RecordRecycleItem(*s);
    }
    spot.DelayedCall(engine::Time::FixedDeltaTime(), [self = engine::Ref<Spot>(spot), adopt] {
        if (Spot* x = self.Get()) (x->*adopt)();
    });
}

// The single starter, read anew at its adoption: when it lies in the spot's area and nothing
// holds it, back under the area's object parent in Normal mode, ready for the class's add; else
// none.
template <class T>
T* FreeStarter(HoldingSpot& spot, const engine::Ref<T>& starter) {
    T* s = starter.Get();
    if (!s || IsHasParent(*s)) return nullptr;
    Area* area = spot.GetAreaParent();
    if (area && !area->IsInParent(s->GetTransform())) return nullptr;
    if (area && area->DraggableObjectParent())
        s->GetTransform().SetParent(area->DraggableObjectParent(), true);
    s->NormalMode();
    return s;
}

// A released tracked object offered to the add of a spot that takes items of kind T (an item,
// a book, a plant): taken when it is such an item and its range point lies in the detector;
// false for any other, which the kit pushes out.
template <class T, class Spot>
bool OfferItemDrop(Spot& spot, DraggableObject& obj, void (Spot::*add)(T*, bool)) {
    auto* item = dynamic_cast<T*>(&obj);
    Detector* d = spot.detector.Get();
    if (!item || obj.GetSceneObject().GetTag() != "Item" || !d || !d->IsInRange(spot.RangePoint(obj)))
        return false;
    (spot.*add)(item, true);
    return true;
}

// A released or untouched object of a kind the spot holds, offered to its add; false for any
// other.
template <class Spot>
bool OfferByKind(Spot& spot, DraggableObject& obj) {
    const std::string& tag = obj.GetSceneObject().GetTag();
    if (tag == "Human")
        if (auto* h = dynamic_cast<Human*>(&obj)) return spot.AddChildHuman(h, true), true;
    if (tag == "Animal")
        if (auto* a = dynamic_cast<Animal*>(&obj)) return spot.AddChildAnimal(a, true), true;
    if constexpr (std::is_same_v<Spot, IdleSpot>)
        if (tag == "Spirit")
            if (auto* s = dynamic_cast<Spirit*>(&obj)) return spot.AddChildSpirit(s, true), true;
    if (tag == "Item")
        if (auto* i = dynamic_cast<Item*>(&obj)) return spot.AddChildItem(i, true), true;
    return false;
}

}  // namespace game::held
