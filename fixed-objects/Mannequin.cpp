// The costume stand's model: its readiness, its mode, its eight detectors and its seven places
// (five wear points, two hands). Each family of per-point operations is a thin named wrapper
// over one row of a table of points; the costumes live in MannequinCostumes.cpp.
#include "fixed-objects/Mannequin.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/AttachmentSlot.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"

// Runs a costume stand: picks up objects dragged over its detectors, seats accepted ones on a wear
// point or in a hand, and pushes rejected ones out. A detector's enter event starts tracking a
// touched object, the end of that touch runs the drop check, and a fitting item goes through
// WearAt or HoldAt into Seat, which subscribes the stand to the item's own drag and touch events.
// Those events later lift it, take it off or fly it back. Two static tables, one of places and one
// of detectors, carry what differs between points, so the named methods only choose a row. Nearly
// every step first checks isInitialized, which becomes true at awake once no required reference is
// missing, and starters are seated after the default sorting orders are saved.
GAME_ENUM_DEFINE_ENTRIES(MannequinMode, GAME_MANNEQUIN_MODE_NAMES)

namespace game {

namespace {
// Turns a family into one bit of a mask, so a place can take several kinds. A family whose value
// is 3 gives 1 << 3 = 8, and two families are joined with a bitwise or.
constexpr unsigned Family(AccessoryFamily f) {
    return 1u << static_cast<int>(f);
}
bool IsHelmet(const Item_Accessory* a) {
    return a && a->Family() == static_cast<int>(AccessoryFamily::Helmet);
}
// Items in these two states are refused by both WearAt and HoldAt.
bool IsPreviewOrCollect(const Item& item) {
    return item.CurrentState() == ItemState::Preview || item.CurrentState() == ItemState::Collect;
}
// Brings a seated object in line with the stand's mode. Collect and Lock map to their namesakes
// and anything else to Child, the ordinary mode of a seated object.
void SwitchMode(DraggableObject& o, MannequinMode mode) {
    const DraggableMode target = mode == MannequinMode::Collect ? DraggableMode::Collect
                                 : mode == MannequinMode::Lock  ? DraggableMode::Lock
                                                                : DraggableMode::Child;
    // Refreshes run over whole groups of places, so an object already in the target mode is left
    // alone instead of entering it again.
    if (o.GetDraggableMode() == target) return;
    if (target == DraggableMode::Child)
        o.ChildMode();
    else if (target == DraggableMode::Collect)
        o.CollectMode();
    else
        o.LockMode();
}
// The tag gate for detector events. Colliders with other tags are neither tracked nor pushed out.
bool IsCharacterOrItemTag(const engine::SceneObject& o) {
    return o.CompareTag("Human") || o.CompareTag("Animal") || o.CompareTag("Spirit") || o.CompareTag("Item");
}
}  // namespace

// The tables of the stand's places and detectors and the steps every row shares.
struct MannequinPoints {
    using M = Mannequin;
    using ItemHandler = void (M::*)(Item&);
    using Tracked = std::vector<engine::Ref<DraggableObject>>;

    // One place that holds one object: a wear point (with its sorting group) or a hand.
    struct Place {
        // Accessors are functions because worn objects are kept as Item_Accessory references and
        // held ones as Item references. Through them the shared steps see a plain Item pointer for
        // both.
        Item* (*get)(M&);
        void (*store)(M&, Item*);
        // Reads the designer's permission flag for this point at the moment of an attempt, so a
        // change to the flag affects the next object and leaves a seated one where it is.
        bool (*allowed)(M&);
        engine::Ref<engine::SceneObject> M::MannequinPoint::*transform;
        engine::Ref<Detector> M::MannequinDetector::*detector;
        // Null for hands, so test it before using it or defaultOrder, which is null in the same
        // rows.
        engine::Ref<engine::SortingGroup> M::MannequinPointSortingGroup::*group;  // none for hands
        int M::MannequinPointSortingGroup::*defaultOrder;
        // Exactly one of wearPoint and holdPoint differs from None in each row. IsHand relies on
        // that, and Seat and Remove use it to choose between the held and the worn calls.
        MannequinWearPoint wearPoint;
        MannequinHoldPoint holdPoint;
        unsigned families;  // the accessory kinds a wear point takes
        // The four subscriptions a seated object gets. Follow must be given the same set when
        // adding and removing, which is why they are kept in the row.
        ItemHandler dragStart, touchStart, touchEnd, remove;
        bool IsHand() const { return holdPoint != MannequinHoldPoint::None; }
    };

    // One detector: what it follows, how close a drop must be, what it takes and gives it to.
    struct Watch {
        engine::Ref<Detector> M::MannequinDetector::*detector;
        Tracked M::*list;
        // Largest flat distance from the detector's position to the item's axis position that
        // still counts as a drop on the point, the limit itself included.
        float radius;
        bool focus;  // dragged objects go to the focus depth over it (all but the body)
        // A coarse check of the object's class that makes the cast in add valid. Finer rules such
        // as family, permission and size are left to the method that add calls.
        bool (*takes)(Item&);
        void (*add)(M&, Item&);
        // Subscribed to the tracked object's touch end by Track and unsubscribed by Untrack, while
        // enter and exit are subscribed to the detector itself.
        void (M::*drop)(DraggableObject&);
        void (M::*enter)(engine::Collider2D&);
        void (M::*exit)(engine::Collider2D&);
    };

    // Taking the member pointer as a template argument gives each field its own plain function,
    // whose address can sit in the Place table.
    template <engine::Ref<Item_Accessory> M::MannequinAccessory::*F>
    static Item* Worn(M& m) {
        return (m.accessories.*F).Get();
    }
    template <engine::Ref<Item_Accessory> M::MannequinAccessory::*F>
    static void Wear(M& m, Item* item) {
        // The cast is unchecked, so a wear row must be given an Item_Accessory or null. WearAt
        // ensures this by its parameter type, and Remove and Starters store null here.
        m.accessories.*F = static_cast<Item_Accessory*>(item);
    }
    template <engine::Ref<Item> M::MannequinCarryItem::*F>
    static Item* Held(M& m) {
        return (m.carryItems.*F).Get();
    }
    template <engine::Ref<Item> M::MannequinCarryItem::*F>
    static void Hold(M& m, Item* item) {
        m.carryItems.*F = item;
    }
    template <bool M::MannequinAccessory::*F>
    static bool AllowWear(M& m) {
        return m.accessories.*F;
    }
    template <bool M::MannequinCarryItem::*F>
    static bool AllowCarry(M& m) {
        return m.carryItems.*F;
    }

    // Indexes Places(), so the order must match the rows there. Wear points come first and hands
    // last: loops and tests use kLeftHand as the border between the two groups, and a wear point
    // added after it would be treated as a hand.
    enum Index { kHead, kEye, kLeftEar, kRightEar, kBack, kLeftHand, kRightHand };

    static const Place (&Places())[7] {
        using P = M::MannequinPoint;
        using G = M::MannequinPointSortingGroup;
        using D = M::MannequinDetector;
        using A = M::MannequinAccessory;
        using C = M::MannequinCarryItem;
// Builds a wear row from the point's two spellings. With Head and head it pastes allowWearInHead,
// defaultHeadSortingOrder and OnHeadAccessoryDragStart, and picks the field named head from each
// record, so the names in those records must keep this pattern.
#define GAME_MANNEQUIN_WEAR_ROW(Pt, p, fam)                                                                 \
    Place {                                                                                                 \
        &Worn<&A::p>, &Wear<&A::p>, &AllowWear<&A::allowWearIn##Pt>, &P::p, &D::p, &G::p,                   \
            &G::default##Pt##SortingOrder, MannequinWearPoint::Pt, MannequinHoldPoint::None, fam,           \
            &M::On##Pt##AccessoryDragStart, &M::On##Pt##AccessoryTouchStart, &M::On##Pt##AccessoryTouchEnd, \
            &M::On##Pt##AccessoryRemove                                                                     \
    }
// The hand counterpart: null group and default order, and an empty family mask, since HoldAt
// judges by size and AllowHold instead of by family.
#define GAME_MANNEQUIN_HAND_ROW(Pt, p)                                                                 \
    Place {                                                                                            \
        &Held<&C::p>, &Hold<&C::p>, &AllowCarry<&C::allowCarryIn##Pt>, &P::p, &D::p, nullptr, nullptr, \
            MannequinWearPoint::None, MannequinHoldPoint::Pt, 0, &M::On##Pt##ItemDragStart,            \
            &M::On##Pt##ItemTouchStart, &M::On##Pt##ItemTouchEnd, &M::On##Pt##ItemRemove               \
    }
        // Static storage matters beyond avoiding a rebuild: the callbacks made in Organize capture
        // a row by reference and may run after that call has returned.
        static const Place rows[7] = {
            GAME_MANNEQUIN_WEAR_ROW(Head, head,
                                    Family(AccessoryFamily::Helmet) | Family(AccessoryFamily::Hairband)),
            GAME_MANNEQUIN_WEAR_ROW(Eye, eye, Family(AccessoryFamily::Glasses)),
            GAME_MANNEQUIN_WEAR_ROW(LeftEar, leftEar, Family(AccessoryFamily::EarFlower)),
            GAME_MANNEQUIN_WEAR_ROW(RightEar, rightEar, Family(AccessoryFamily::EarFlower)),
            GAME_MANNEQUIN_WEAR_ROW(Back, back, Family(AccessoryFamily::Wing)),
            GAME_MANNEQUIN_HAND_ROW(LeftHand, leftHand),
            GAME_MANNEQUIN_HAND_ROW(RightHand, rightHand),
        };
#undef GAME_MANNEQUIN_WEAR_ROW
#undef GAME_MANNEQUIN_HAND_ROW
        return rows;
    }

    static bool TakesAccessory(Item& item) {
        return dynamic_cast<Item_Accessory*>(&item) != nullptr;
    }
    static bool TakesCostume(Item& item) {
        return dynamic_cast<Item_Human_Costume*>(&item) != nullptr;
    }
    static bool TakesAnyItem(Item&) {
        return true;
    }
    // The cast is valid because Dropped calls this only after the row's TakesAccessory has
    // confirmed the class. The true asks for an animated seating.
    template <void (M::*Add)(Item_Accessory*, bool)>
    static void AddAccessory(M& m, Item& item) {
        (m.*Add)(static_cast<Item_Accessory*>(&item), true);
    }
    static void AddCostume(M& m, Item& item) {
        m.WearCostume(static_cast<Item_Human_Costume*>(&item), true);
    }
    template <void (M::*Add)(Item*, bool)>
    static void AddItem(M& m, Item& item) {
        (m.*Add)(&item, true);
    }

    // Indexes Watches() and must follow its row order. Body sits between the wear points and the
    // hands, so from there on these numbers differ from Index: the left hand is 5 there and 6
    // here. The two enums can't be swapped.
    enum WatchIndex { wHead, wEye, wLeftEar, wRightEar, wBack, wBody, wLeftHand, wRightHand };

    static const Watch (&Watches())[8] {
        using D = M::MannequinDetector;
// The tracked list and the three handlers are found by pasting the point's name, as in
// trackedHeadObjects and OnHeadObjectDrop.
#define GAME_MANNEQUIN_WATCH_ROW(Pt, p, radius, focus, takes, add)                          \
    Watch {                                                                                 \
        &D::p, &M::tracked##Pt##Objects, radius, focus, takes, add, &M::On##Pt##ObjectDrop, \
            &M::On##Pt##DetectorEnter, &M::On##Pt##DetectorExit                             \
    }
        // The radii differ by point: 50 for an ear, 75 for eye, back and body, 100 for the head
        // and 150 for a hand. A drop 60 away is therefore near enough for the eye but not for an
        // ear.
        static const Watch rows[8] = {
            GAME_MANNEQUIN_WATCH_ROW(Head, head, 100, true, &TakesAccessory,
                                     &AddAccessory<&M::AddAccessoryToHead>),
            GAME_MANNEQUIN_WATCH_ROW(Eye, eye, 75, true, &TakesAccessory,
                                     &AddAccessory<&M::AddAccessoryToEye>),
            GAME_MANNEQUIN_WATCH_ROW(LeftEar, leftEar, 50, true, &TakesAccessory,
                                     &AddAccessory<&M::AddAccessoryToLeftEar>),
            GAME_MANNEQUIN_WATCH_ROW(RightEar, rightEar, 50, true, &TakesAccessory,
                                     &AddAccessory<&M::AddAccessoryToRightEar>),
            GAME_MANNEQUIN_WATCH_ROW(Back, back, 75, true, &TakesAccessory,
                                     &AddAccessory<&M::AddAccessoryToBack>),
            GAME_MANNEQUIN_WATCH_ROW(Body, body, 75, false, &TakesCostume, &AddCostume),
            GAME_MANNEQUIN_WATCH_ROW(LeftHand, leftHand, 150, true, &TakesAnyItem,
                                     &AddItem<&M::AddItemToLeftHand>),
            GAME_MANNEQUIN_WATCH_ROW(RightHand, rightHand, 150, true, &TakesAnyItem,
                                     &AddItem<&M::AddItemToRightHand>),
        };
#undef GAME_MANNEQUIN_WATCH_ROW
        return rows;
    }

    // ---- the places ----

    static engine::Transform* LooseParent(M& m) {
        // The transform that loose objects of the stand's area hang from, or null when the stand
        // has no area. Starters then leaves the object's parent as it is.
        Area* area = m.GetAreaParent();
        return area ? area->DraggableObjectParent() : nullptr;
    }

    // Hands have no sorting group and are skipped, as is a wear point whose group reference is
    // gone.
    static void SetOrder(M& m, const Place& p, int order) {
        if (!p.group) return;
        if (engine::SortingGroup* g = (m.pointSortingGroups.*p.group).Get()) g->SetSortingOrder(order);
    }

    static void Follow(M& m, const Place& p, Item& o, bool on) {
        AttachmentSlot::Follow(o.itemEvents, &m, p.dragStart, p.touchStart, p.touchEnd, p.remove, on);
    }

    // Empties a place without moving the object down. It does nothing when the place is already
    // empty, so the drag start and remove handlers may both reach it for the same object.
    static void Remove(M& m, const Place& p, bool animate) {
        Item* o = m.isInitialized ? p.get(m) : nullptr;
        if (!o) return;
        AttachmentSlot::Detach(*o);
        // The typed null makes this the call that takes a MannequinService, with the matching None
        // point clearing the record of where the object sat.
        if (p.IsHand())
            o->SetParent(static_cast<MannequinService*>(nullptr), MannequinHoldPoint::None);
        else if (auto* a = dynamic_cast<Item_Accessory*>(o))
            a->SetParent(static_cast<MannequinService*>(nullptr), MannequinWearPoint::None);
        o->NormalMode();
        o->IdleState(animate);
        // Unfollowed while the place still knows the object, undoing the subscription made in
        // Seat. Left in place, these handlers would keep acting on this place for an object that
        // has gone, and might take off its next occupant.
        Follow(m, p, *o, false);
        p.store(m, nullptr);
        // Seat raised the group by the accessory's own offset, so an empty point goes back to the
        // saved order.
        if (p.group) SetOrder(m, p, m.pointSortingGroups.*p.defaultOrder);
    }

    // Off its place and down to the floor below the stand.
    static void Drop(M& m, const Place& p, bool animate) {
        // The object is fetched before Remove, because Remove clears the place and the pointer is
        // still needed for the fall.
        Item* o = m.isInitialized ? p.get(m) : nullptr;
        if (!o) return;
        Remove(m, p, animate);
        const engine::Collider2D* extent = m.extentCollider.Get();
        const float half = extent ? extent->GetBounds().Size().y / 2 : 0;
        // The floor height is the stand's y less half its extent's height and less the object's
        // size in z. With the stand at y 0, an extent 200 high and a size z of 30, the object
        // falls to 0 - 100 - 30 = -130. Without an extent collider the half height counts as 0.
        o->Drop(m.GetTransform().GetPosition().y - half - o->GetSize().z, animate);
    }

    // Sends the place's object to its point, with the shot effect and sound given as a callback.
    // It is used both after seating and to bring back an object that was touched and let go. An
    // empty place or a missing point makes it do nothing.
    static void Organize(M& m, const Place& p, bool animate) {
        Item* o = m.isInitialized ? p.get(m) : nullptr;
        engine::SceneObject* point = (m.points.*p.transform).Get();
        if (!o || !point) return;
        // The callbacks can outlive this call, so they hold a reference that can be checked
        // instead of a bare pointer to the stand.
        const engine::Ref<M> self(&m);
        // Answers who is on the place at the moment of asking. If the object was taken off or
        // replaced meanwhile, the answer is null or another object, which lets a flight in
        // progress be told apart from a current one.
        auto holder = [self, &p]() -> DraggableObject* {
            M* stand = self.Get();
            return stand ? p.get(*stand) : nullptr;
        };
        const engine::Ref<engine::SceneObject> at(point);
        AttachmentSlot::FlyBack(
            *o, *point, animate, holder, false,
            [self, at, &p] {
                // Looked up again because the stand or the point may be gone by the time this
                // runs.
                M* stand = self.Get();
                engine::SceneObject* there = at.Get();
                if (!stand || !there) return;
                engine::ParticleEffect* effect =
                    p.IsHand() ? stand->holdItemShotEffect.Get() : stand->wearAccessoryShotEffect.Get();
                stand->PlayShotEffect(effect, &there->GetTransform(), there->GetTransform().GetPosition());
                stand->PlayShotSound(p.IsHand() ? stand->holdItemShotSound : stand->wearAccessoryShotSound);
            },
            m.maskOffset);
    }

    // The touch start step. Afterwards either a drag start takes the object off through Remove, or
    // the touch end puts it back or pushes it out.
    static void Focus(M& m, const Place& p) {
        Item* o = m.isInitialized ? p.get(m) : nullptr;
        if (o) AttachmentSlot::Lift(*o);
    }

    // Takes the object onto the place after what it replaces fell: out of its former holder, the
    // stand recorded as its holder, Child mode and the worn or held look, followed while there.
    static void Seat(M& m, const Place& p, Item& o, bool animate) {
        // A move still running on the object would compete with the flight to the point that
        // Organize starts below.
        engine::Tweens::Kill(o.MoveTweenId());
        p.store(m, &o);
        o.ReleaseParent();
        // Taken off another place of this stand on the way: it is this place's again.
        p.store(m, &o);
        if (p.IsHand()) {
            o.SetParent(&m, p.holdPoint);
            o.ChildMode();
            o.HoldState(animate);
        } else {
            auto& a = static_cast<Item_Accessory&>(o);
            // WearAt is the one caller for wear rows and passes an Item_Accessory, which makes the
            // unchecked cast valid.
            a.SetParent(&m, p.wearPoint);
            a.ChildMode();
            a.MannequinWearState(animate);
        }
        // Subscribed after the former holder was released, so the handlers begin with the object
        // already settled as this place's own.
        Follow(m, p, o, true);
        if (p.IsHand()) {
            // The object was just put in Child mode. In a stand set to Collect or Lock this moves
            // it on to that mode, and in Normal mode it changes nothing.
            m.RefreshItemModes();
        } else {
            // Counted from the saved default and not from the group's current order, so offsets
            // don't pile up. With a default of 10 and an offset of 3 the group gets 13, and the
            // next accessory with offset 1 gets 11.
            SetOrder(m, p,
                     m.pointSortingGroups.*p.defaultOrder +
                         static_cast<Item_Accessory&>(o).humanWearSettings.sortingOrderOffset);
            m.RefreshAccessoryModes();
        }
        Organize(m, p, animate);
    }

    // Tests everything before touching the stand: a refused accessory is pushed out and what is
    // already worn stays on. An accepted one first makes the point's occupant fall, then whatever
    // it can't be worn with, and is then seated.
    static void WearAt(M& m, Index i, Item_Accessory* a, bool animate) {
        if (!m.isInitialized || !a) return;
        const Place& p = Places()[i];
        const int family = a->Family();
        // The range test on family must stay ahead of the shift, since shifting a 32-bit value by
        // a negative count or by 32 or more is undefined. A family of 3 gives the bit 8, which
        // must be present in the row's mask.
        const bool accepted = p.allowed(m) && !IsPreviewOrCollect(*a) && a->AllowHuman() &&
                              !a->IsStackParent() && !a->IsDoingSomething() && family >= 0 && family < 32 &&
                              (p.families & (1u << family)) != 0;
        if (!accepted) {
            m.BlockObject(*a);
            return;
        }
        Drop(m, p, animate);
        // A helmet excludes eye and ear accessories, in both directions: putting one on drops
        // those three, and putting on glasses or an ear flower drops a worn helmet. A hairband on
        // the head conflicts with neither, and the back is independent of the head.
        if (i == kHead && IsHelmet(a)) {
            for (Index other : {kEye, kLeftEar, kRightEar}) Drop(m, Places()[other], animate);
        } else if (i != kHead && i != kBack && IsHelmet(m.accessories.head.Get())) {
            Drop(m, Places()[kHead], animate);
        }
        Seat(m, p, *a, animate);
    }

    // The hand version of WearAt. Size and AllowHold replace the family mask, and nothing
    // conflicts with a held item, so at most the hand's former item falls.
    static void HoldAt(M& m, Index i, Item* item, bool animate) {
        if (!m.isInitialized || !item) return;
        const Place& p = Places()[i];
        const bool accepted = p.allowed(m) && !IsPreviewOrCollect(*item) && item->AllowHold() &&
                              !item->IsDoingSomething() && m.VerifyCarryItemSize(item);
        if (!accepted) {
            m.BlockObject(*item);
            return;
        }
        Drop(m, p, animate);
        Seat(m, p, *item, animate);
    }

    // A tap that did not become a drag: back in place when let go over the point's detector,
    // otherwise off the stand and pushed out of it.
    static void TouchEnd(M& m, const Place& p, Item& item) {
        Detector* d = (m.specialDetectors.*p.detector).Get();
        if (d && d->IsInRange(item.GetAxisPosition())) {
            // The object never left the place, so its holder, subscriptions and sorting order
            // still stand and flying back is enough.
            Organize(m, p, true);
            return;
        }
        // Taken off first, so that the object is no longer the stand's child when it is pushed
        // out.
        Remove(m, p, true);
        m.BlockObject(item);
    }

    // ---- the detectors ----

    static int IndexOf(M& m, const Watch& w, DraggableObject& o) {
        // Compares instance ids and passes over entries whose object has been destroyed. Those
        // stay in the list until UntrackAll erases them.
        const Tracked& list = m.*w.list;
        for (size_t i = 0; i < list.size(); i++)
            if (const DraggableObject* t = list[i].Get(); t && t->GetInstanceID() == o.GetInstanceID())
                return static_cast<int>(i);
        return -1;
    }

    static void Track(M& m, const Watch& w, DraggableObject& o) {
        // An object with several colliders can enter more than once. Tracking it once keeps a
        // single drop subscription, so one release gives one drop on this detector.
        if (IndexOf(m, w, o) != -1) return;
        (m.*w.list).emplace_back(&o);
        if (w.focus) o.EnableFocusZPosition();
        o.AddOnTouchEnd(&m, w.drop);
    }

    static void Untrack(M& m, const Watch& w, DraggableObject& o) {
        // Untracking something that isn't listed does nothing, so the exit event, the drop and
        // UntrackAll may each ask for it in whatever order they come.
        const int i = IndexOf(m, w, o);
        if (i < 0) return;
        // Mirrors Track step by step. Depth focus, drop subscription and list entry have to be
        // undone together, or the object would stay at the focus depth or report later drops.
        if (w.focus) o.DisableFocusZPosition();
        o.RemoveOnTouchEnd(&m, w.drop);
        Tracked& list = m.*w.list;
        list.erase(list.begin() + i);
    }

    static void UntrackAll(M& m, const Watch& w) {
        Tracked& list = m.*w.list;
        // Runs from the end so that erasing an entry doesn't shift the ones still to be visited.
        // The size is checked again in each round in case the list shrank by more than one entry.
        for (size_t i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            if (DraggableObject* o = list[i].Get())
                Untrack(m, w, *o);
            else
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // The object behind a collider, if the stand should react to it: rightly tagged, draggable and
    // not already at one of the seven places. Without the last test the stand would track or push
    // out its own accessories and items.
    static DraggableObject* Candidate(M& m, engine::Collider2D& collider) {
        engine::SceneObject& so = collider.GetSceneObject();
        if (!IsCharacterOrItemTag(so)) return nullptr;
        auto* o = so.GetComponent<DraggableObject>();
        return o && m.IsNotChild(*o) ? o : nullptr;
    }

    static void Enter(M& m, const Watch& w, engine::Collider2D& collider) {
        if (!m.isInitialized) return;
        DraggableObject* o = Candidate(m, collider);
        if (!o) return;
        // An object under a finger may become a drop, so it is followed. One that arrives
        // untouched, say by falling or being pushed, is moved out, provided autoBlockOnTrigger is
        // set.
        if (o->IsTouching())
            Track(m, w, *o);
        else if (m.autoBlockOnTrigger)
            m.BlockObject(*o);
    }

    static void Exit(M& m, const Watch& w, engine::Collider2D& collider) {
        engine::SceneObject& so = collider.GetSceneObject();
        if (!m.isInitialized || !IsCharacterOrItemTag(so)) return;
        auto* o = so.GetComponent<DraggableObject>();
        // An exit after the touch has ended is ignored, because the touch end already ran Dropped,
        // which does its own untracking.
        if (o && o->IsTouching()) Untrack(m, w, *o);
    }

    static void Dropped(M& m, const Watch& w, DraggableObject& o) {
        // Seating an item or pushing an object out may destroy it, so the last step asks this
        // reference whether the object still exists.
        const engine::Ref<DraggableObject> keep(&o);
        Item* item = o.GetSceneObject().CompareTag("Item") ? dynamic_cast<Item*>(&o) : nullptr;
        const Detector* d = (m.specialDetectors.*w.detector).Get();
        bool near = false;
        if (item && d) {
            const engine::Vector3 at = d->GetTransform().GetPosition();
            const engine::Vector3 axis = item->GetAxisPosition();
            // Measured in x and y, leaving depth out, since a dragged object may be at the focus
            // depth. An offset of 60 and 80 gives a distance of 100, which the head's radius of
            // 100 accepts and the eye's 75 does not.
            near = std::hypot(at.x - axis.x, at.y - axis.y) <= w.radius;
        }
        // Characters, items out of range and items of the wrong class all end up pushed out. An
        // item that passes here can still be refused and pushed out by the add method.
        if (item && near && w.takes(*item))
            w.add(m, *item);
        else
            m.BlockObject(o);
        // Last, because the row's add and block steps work on an object that is still tracked. A
        // drop ends the tracking whatever its outcome.
        if (DraggableObject* still = keep.Get()) Untrack(m, w, *still);
    }

    // Lists the required references that are unset, by field path. One entry is enough to keep the
    // stand from starting. Effects and sounds are absent from the list, so lacking one doesn't
    // prevent start-up. The returned views point at string literals and stay valid after the call.
    static std::vector<std::string_view> Missing(const M& m) {
        const auto& p = m.points;
        const auto& g = m.pointSortingGroups;
        const auto& d = m.specialDetectors;
        const std::pair<std::string_view, bool> refs[] = {
            {"fullPartUiItem", bool(m.fullPartUiItem)},
            {"topPartUiItem", bool(m.topPartUiItem)},
            {"bottomPartUiItem", bool(m.bottomPartUiItem)},
            {"shoePartUiItem", bool(m.shoePartUiItem)},
            {"extentCollider", bool(m.extentCollider)},
            {"points.head", bool(p.head)},
            {"points.eye", bool(p.eye)},
            {"points.leftEar", bool(p.leftEar)},
            {"points.rightEar", bool(p.rightEar)},
            {"points.back", bool(p.back)},
            {"points.body", bool(p.body)},
            {"points.leftHand", bool(p.leftHand)},
            {"points.rightHand", bool(p.rightHand)},
            {"pointSortingGroups.head", bool(g.head)},
            {"pointSortingGroups.eye", bool(g.eye)},
            {"pointSortingGroups.leftEar", bool(g.leftEar)},
            {"pointSortingGroups.rightEar", bool(g.rightEar)},
            {"pointSortingGroups.back", bool(g.back)},
            {"specialDetectors.head", bool(d.head)},
            {"specialDetectors.eye", bool(d.eye)},
            {"specialDetectors.leftEar", bool(d.leftEar)},
            {"specialDetectors.rightEar", bool(d.rightEar)},
            {"specialDetectors.back", bool(d.back)},
            {"specialDetectors.body", bool(d.body)},
            {"specialDetectors.leftHand", bool(d.leftHand)},
            {"specialDetectors.rightHand", bool(d.rightHand)},
        };
        std::vector<std::string_view> missing;
        for (const auto& [name, set] : refs)
            if (!set) missing.push_back(name);
        return missing;
    }

    // Switches the detectors' colliders and leaves the subscriptions alone, so changing the mode
    // and enabling or disabling the stand don't disturb each other.
    static void SetDetectors(M& m, bool on) {
        for (const Watch& w : Watches())
            if (Detector* d = (m.specialDetectors.*w.detector).Get())
                if (engine::Collider2D* c = d->detectorCollider.Get()) c->SetEnabled(on);
    }

    // Each present starter of the places in [first, last) is put there without animation.
    static void Starters(M& m, Index first, Index last, engine::Ref<Item> (*starter)(M&, Index)) {
        // The whole range is emptied before the first starter is seated, since seating one place
        // may drop the object of another and must not find a stale one there.
        for (int i = first; i < last; i++) Places()[i].store(m, nullptr);
        for (int i = first; i < last; i++) {
            Item* s = starter(m, static_cast<Index>(i)).Get();
            if (!s) continue;
            s->Init();
            // Seating goes through the same checks as a player's drop and may refuse the starter.
            // Giving it the area's parent first means a refused one is left as a loose object of
            // the area.
            if (engine::Transform* parent = LooseParent(m)) s->GetTransform().SetParent(parent, true);
            // Starters go on in row order under the usual conflict rules, so the later one wins: a
            // starter helmet on the head is dropped again when starter glasses follow at the eye.
            if (i < kLeftHand)
                WearAt(m, static_cast<Index>(i), static_cast<Item_Accessory*>(s), false);
            else
                HoldAt(m, static_cast<Index>(i), s, false);
        }
    }
};

// ---- start-up and lifecycle ----

void Mannequin::AwakeHook() {
    // Set before InitMannequin runs, because the steps in there check it: SwitchMannequinMode
    // would merely note the mode, and WearAt and HoldAt would return without seating anything.
    isInitialized = MissingReferences().empty();
    if (isInitialized) InitMannequin();
}

void Mannequin::InitMannequin() {
    // The mode comes first so that starters take it on as they are seated. The sorting orders must
    // be saved before accessories go on: with a default of 10 and a starter offset of 3, saving
    // afterwards would record 13 as the default and every later accessory would sit too high.
    SwitchMannequinMode(starterMannequinMode);
    SaveDefaultSortingOrders();
    InitCostumes();
    InitStarterAccessories();
    InitStarterItems();
}

void Mannequin::EnableHook() {
    if (!isInitialized) return;
    SubscribePartUiItems(true);
    SubscribeDetectors(true);
}

void Mannequin::DisableHook() {
    if (!isInitialized) return;
    // Done while the stand is being switched off so that no dragged object keeps a drop handler
    // pointing at it or stays at the focus depth.
    ClearInteractions();
    SubscribePartUiItems(false);
    SubscribeDetectors(false);
}

// Adds or removes the same pair of handlers per detector, so calls with true and false must
// alternate, as the enable and disable hooks make them do.
void Mannequin::SubscribeDetectors(bool subscribe) {
    for (const MannequinPoints::Watch& w : MannequinPoints::Watches()) {
        Detector* d = (specialDetectors.*w.detector).Get();
        if (!d) continue;
        if (subscribe) {
            d->OnDetectorTriggerEnter.Add(this, w.enter);
            d->OnDetectorTriggerExit.Add(this, w.exit);
        } else {
            d->OnDetectorTriggerEnter.Remove(this, w.enter);
            d->OnDetectorTriggerExit.Remove(this, w.exit);
        }
    }
}

void Mannequin::ClearInteractions() {
#define GAME_MANNEQUIN_UNTRACK_ALL(P, p) UntrackAll##P##Objects();
    // Expands to one UntrackAll call for each detector point, such as UntrackAllHeadObjects().
    GAME_MANNEQUIN_DETECTOR_POINTS(GAME_MANNEQUIN_UNTRACK_ALL)
#undef GAME_MANNEQUIN_UNTRACK_ALL
    ReleaseTakenOffCostumes();
}

// Records the orders that Seat adds offsets to and Remove restores. It has to run while the wear
// points are empty, and hands are skipped because they have no group.
void Mannequin::SaveDefaultSortingOrders() {
    auto& g = pointSortingGroups;
    for (const MannequinPoints::Place& p : MannequinPoints::Places())
        if (p.group)
            if (engine::SortingGroup* s = (g.*p.group).Get()) g.*p.defaultOrder = s->GetSortingOrder();
}

void Mannequin::InitStarterAccessories() {
    MannequinPoints::Starters(*this, MannequinPoints::kHead, MannequinPoints::kLeftHand,
                              [](Mannequin& m, MannequinPoints::Index i) -> engine::Ref<Item> {
                                  // Indexed directly by the place, which works because the wear
                                  // points are numbered 0 to 4 in this same order.
                                  engine::Ref<Item_Accessory> MannequinAccessory::*const starters[] = {
                                      &MannequinAccessory::starterHead, &MannequinAccessory::starterEye,
                                      &MannequinAccessory::starterLeftEar,
                                      &MannequinAccessory::starterRightEar, &MannequinAccessory::starterBack};
                                  return (m.accessories.*starters[i]).Get();
                              });
}

void Mannequin::InitStarterItems() {
    // The end of the range is exclusive, hence one past the right hand.
    MannequinPoints::Starters(*this, MannequinPoints::kLeftHand,
                              static_cast<MannequinPoints::Index>(MannequinPoints::kRightHand + 1),
                              [](Mannequin& m, MannequinPoints::Index i) {
                                  return i == MannequinPoints::kLeftHand ? m.carryItems.starterLeftHand
                                                                         : m.carryItems.starterRightHand;
                              });
}

std::vector<std::string_view> Mannequin::MissingReferences() const {
    return MannequinPoints::Missing(*this);
}

// ---- mode ----

void Mannequin::SwitchMannequinMode(MannequinMode mode) {
    // Before start-up the request replaces the starter mode, and InitMannequin applies it later.
    // After start-up starterMannequinMode is no longer changed.
    if (!isInitialized) {
        starterMannequinMode = mode;
        return;
    }
    mannequinMode = mode;
    switch (mode) {
        case MannequinMode::Normal:
            // The stand takes new objects in Normal mode only. In Collect and Lock the detector
            // colliders are off, so no enter events arrive from them.
            ActivateDetectors();
            break;
        case MannequinMode::Collect:
        case MannequinMode::Lock:
            DeactivateDetectors();
            break;
        default:
            break;
    }
    // Objects already seated follow the new mode at once. Later arrivals get it in Seat through
    // these same two calls.
    RefreshAccessoryModes();
    RefreshItemModes();
}

void Mannequin::ActivateDetectors() {
    MannequinPoints::SetDetectors(*this, true);
}
void Mannequin::DeactivateDetectors() {
    MannequinPoints::SetDetectors(*this, false);
}

void Mannequin::RefreshAccessoryModes() {
    for (int i = MannequinPoints::kHead; i < MannequinPoints::kLeftHand; i++)
        if (Item* o = MannequinPoints::Places()[i].get(*this)) SwitchMode(*o, mannequinMode);
}

void Mannequin::RefreshItemModes() {
    for (int i = MannequinPoints::kLeftHand; i <= MannequinPoints::kRightHand; i++)
        if (Item* o = MannequinPoints::Places()[i].get(*this)) SwitchMode(*o, mannequinMode);
}

// ---- what the stand holds and pushes out ----

bool Mannequin::IsNotChild(DraggableObject& object) {
    // Looks at the five wear points and two hands. Costumes have no row in this table and are not
    // considered here.
    for (const MannequinPoints::Place& p : MannequinPoints::Places())
        if (const Item* o = p.get(*this); o && o->GetInstanceID() == object.GetInstanceID()) return false;
    return true;
}

ExtentBlock Mannequin::Block() const {
    // Built afresh from the current fields for every use, so changed block settings or a moved
    // stand count from the next call. It carries a bare pointer to the collider and is meant to be
    // used at once, not kept.
    return {extentCollider.Get(), blockMode, continuousBlock, blockLevitateObject,
            BlockSettings::HeldDepthCap(GetTransform().GetPosition().z, maskOffset)};
}

bool Mannequin::IsOverlappingExtent(DraggableObject& object) {
    return Block().IsOverlappingExtent(object);
}

void Mannequin::BlockObject(DraggableObject& object) {
    Block().BlockObject(object);
}

bool Mannequin::VerifyCarryItemSize(Item* item) {
    if (!isInitialized || !item) return false;
    // Measures the item as it would be when held, not as it looks now. Both sides must fit and an
    // exact match passes: with a limit of 200 by 300, an item of 200 by 300 is accepted and one of
    // 200 by 310 is not.
    const engine::Vector3 size = item->GetSize(ItemState::Hold, true);
    return size.x <= carryItems.maxItemSize.x && size.y <= carryItems.maxItemSize.y;
}

// ---- the named per-point operations ----

// One place's five operations and four handlers, by their names.
#define GAME_MANNEQUIN_PLACE_DEFINITIONS(P, AddOp, Kind, RemoveOp, DropOp, OrganizeOp, FocusOp, Handler, \
                                         take)                                                           \
    void Mannequin::AddOp(Kind* object, bool animate) {                                                  \
        MannequinPoints::take(*this, MannequinPoints::k##P, object, animate);                            \
    }                                                                                                    \
    void Mannequin::RemoveOp(bool animate) {                                                             \
        MannequinPoints::Remove(*this, MannequinPoints::Places()[MannequinPoints::k##P], animate);       \
    }                                                                                                    \
    void Mannequin::DropOp(bool animate) {                                                               \
        MannequinPoints::Drop(*this, MannequinPoints::Places()[MannequinPoints::k##P], animate);         \
    }                                                                                                    \
    void Mannequin::OrganizeOp(bool animate) {                                                           \
        MannequinPoints::Organize(*this, MannequinPoints::Places()[MannequinPoints::k##P], animate);     \
    }                                                                                                    \
    void Mannequin::FocusOp() {                                                                          \
        MannequinPoints::Focus(*this, MannequinPoints::Places()[MannequinPoints::k##P]);                 \
    }                                                                                                    \
    void Mannequin::On##P##Handler##DragStart(Item&) {                                                   \
        RemoveOp(true);                                                                                  \
    }                                                                                                    \
    void Mannequin::On##P##Handler##TouchStart(Item&) {                                                  \
        FocusOp();                                                                                       \
    }                                                                                                    \
    void Mannequin::On##P##Handler##TouchEnd(Item& item) {                                               \
        MannequinPoints::TouchEnd(*this, MannequinPoints::Places()[MannequinPoints::k##P], item);        \
    }                                                                                                    \
    void Mannequin::On##P##Handler##Remove(Item&) {                                                      \
        RemoveOp(false);                                                                                 \
    }
// Maps a point's name to the public method names, for example Head to AddAccessoryToHead,
// DropAccessoryFromHead and OrganizeHeadWearAccessory, with WearAt as the way in.
#define GAME_MANNEQUIN_WEAR_DEFINITIONS(P, p)                                                      \
    GAME_MANNEQUIN_PLACE_DEFINITIONS(P, AddAccessoryTo##P, Item_Accessory, RemoveAccessoryFrom##P, \
                                     DropAccessoryFrom##P, Organize##P##WearAccessory,             \
                                     Focus##P##WearAccessory, Accessory, WearAt)
// The same for a hand, with HoldAt as the way in. The names differ in form as well, as in
// DropItemInLeftHand next to RemoveItemFromLeftHand.
#define GAME_MANNEQUIN_HAND_DEFINITIONS(P, p)                                                 \
    GAME_MANNEQUIN_PLACE_DEFINITIONS(P, AddItemTo##P, Item, RemoveItemFrom##P, DropItemIn##P, \
                                     Organize##P##HoldItem, Focus##P##HoldItem, Item, HoldAt)
// The method bodies come from these expansions, so searching for a name such as
// OnHeadAccessoryTouchEnd won't find its definition. A new point needs an entry in the list macro
// as well as an Index value and a table row in the matching position.
GAME_MANNEQUIN_WEAR_POINTS(GAME_MANNEQUIN_WEAR_DEFINITIONS)
GAME_MANNEQUIN_HANDS(GAME_MANNEQUIN_HAND_DEFINITIONS)
#undef GAME_MANNEQUIN_WEAR_DEFINITIONS
#undef GAME_MANNEQUIN_HAND_DEFINITIONS
#undef GAME_MANNEQUIN_PLACE_DEFINITIONS

#define GAME_MANNEQUIN_DETECTOR_DEFINITIONS(P, p)                                                          \
    void Mannequin::On##P##DetectorEnter(engine::Collider2D& collider) {                                   \
        MannequinPoints::Enter(*this, MannequinPoints::Watches()[MannequinPoints::w##P], collider);        \
    }                                                                                                      \
    void Mannequin::On##P##DetectorExit(engine::Collider2D& collider) {                                    \
        MannequinPoints::Exit(*this, MannequinPoints::Watches()[MannequinPoints::w##P], collider);         \
    }                                                                                                      \
    void Mannequin::Track##P##Object(DraggableObject& object) {                                            \
        MannequinPoints::Track(*this, MannequinPoints::Watches()[MannequinPoints::w##P], object);          \
    }                                                                                                      \
    void Mannequin::Untrack##P##Object(DraggableObject& object) {                                          \
        MannequinPoints::Untrack(*this, MannequinPoints::Watches()[MannequinPoints::w##P], object);        \
    }                                                                                                      \
    void Mannequin::UntrackAll##P##Objects() {                                                             \
        MannequinPoints::UntrackAll(*this, MannequinPoints::Watches()[MannequinPoints::w##P]);             \
    }                                                                                                      \
    int Mannequin::IndexOf##P##Object(DraggableObject& object) {                                           \
        return MannequinPoints::IndexOf(*this, MannequinPoints::Watches()[MannequinPoints::w##P], object); \
    }                                                                                                      \
    void Mannequin::On##P##ObjectDrop(DraggableObject& object) {                                           \
        MannequinPoints::Dropped(*this, MannequinPoints::Watches()[MannequinPoints::w##P], object);        \
    }
GAME_MANNEQUIN_DETECTOR_POINTS(GAME_MANNEQUIN_DETECTOR_DEFINITIONS)
#undef GAME_MANNEQUIN_DETECTOR_DEFINITIONS

// ---- content ----

namespace {
// The points, their sorting groups and their detectors share their fields' names: the five wear
// points, and the body and hands where the record has them.
template <class Record>
void VisitPoints(engine::FieldVisitor& v, Record& r) {
    // The strings are separate from the C++ names, so renaming a field does not rename what the
    // visitor is given.
    engine::Visit(v, "head", r.head);
    engine::Visit(v, "eye", r.eye);
    engine::Visit(v, "leftEar", r.leftEar);
    engine::Visit(v, "rightEar", r.rightEar);
    engine::Visit(v, "back", r.back);
    // Sorting groups exist for the wear points alone, so that record has no body or hand fields.
    // Since the test depends on the template parameter, the branch is dropped for it instead of
    // failing to compile, and body stands in for both hands too.
    if constexpr (requires { r.body; }) {
        engine::Visit(v, "body", r.body);
        engine::Visit(v, "leftHand", r.leftHand);
        engine::Visit(v, "rightHand", r.rightHand);
    }
}
}  // namespace

void Mannequin::MannequinPoint::VisitFields(engine::FieldVisitor& v) {
    VisitPoints(v, *this);
}
void Mannequin::MannequinPointSortingGroup::VisitFields(engine::FieldVisitor& v) {
    VisitPoints(v, *this);
}
void Mannequin::MannequinDetector::VisitFields(engine::FieldVisitor& v) {
    VisitPoints(v, *this);
}

// Visits the permissions and starters but not the accessories being worn. Those are run-time
// state, which Starters clears and fills from the starter fields.
void Mannequin::MannequinAccessory::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "allowWearInHead", allowWearInHead);
    engine::Visit(v, "allowWearInEye", allowWearInEye);
    engine::Visit(v, "allowWearInLeftEar", allowWearInLeftEar);
    engine::Visit(v, "allowWearInRightEar", allowWearInRightEar);
    engine::Visit(v, "allowWearInBack", allowWearInBack);
    engine::Visit(v, "starterHead", starterHead);
    engine::Visit(v, "starterEye", starterEye);
    engine::Visit(v, "starterLeftEar", starterLeftEar);
    engine::Visit(v, "starterRightEar", starterRightEar);
    engine::Visit(v, "starterBack", starterBack);
}

// As with accessories, the items in the hands are left out and the starters stand for them.
void Mannequin::MannequinCarryItem::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "allowCarryInLeftHand", allowCarryInLeftHand);
    engine::Visit(v, "allowCarryInRightHand", allowCarryInRightHand);
    engine::Visit(v, "maxItemSize", maxItemSize);
    engine::Visit(v, "starterLeftHand", starterLeftHand);
    engine::Visit(v, "starterRightHand", starterRightHand);
}

void Mannequin::VisitFields(engine::FieldVisitor& v) {
    // The base class's fields are visited before the stand's own.
    MannequinService::VisitFields(v);
    engine::Visit(v, "extentCollider", extentCollider);
    engine::Visit(v, "sortingGroup", sortingGroup);
    engine::Visit(v, "changeCostumeShotEffect", changeCostumeShotEffect);
    engine::VisitAsset(v, "changeCostumeShotSound", changeCostumeShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "wearAccessoryShotEffect", wearAccessoryShotEffect);
    engine::VisitAsset(v, "wearAccessoryShotSound", wearAccessoryShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "holdItemShotEffect", holdItemShotEffect);
    engine::VisitAsset(v, "holdItemShotSound", holdItemShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "ageGroup", ageGroup);
    engine::Visit(v, "points", points);
    engine::Visit(v, "pointSortingGroups", pointSortingGroups);
    engine::Visit(v, "specialDetectors", specialDetectors);
    engine::Visit(v, "accessories", accessories);
    engine::Visit(v, "carryItems", carryItems);
    engine::Visit(v, "maskOffset", maskOffset);
    // The starter mode is visited and the current one is not, since InitMannequin derives
    // mannequinMode from it.
    engine::Visit(v, "starterMannequinMode", starterMannequinMode);
    engine::Visit(v, "autoBlockOnTrigger", autoBlockOnTrigger);
    engine::Visit(v, "blockMode", blockMode);
    engine::Visit(v, "blockLevitateObject", blockLevitateObject);
    engine::Visit(v, "continuousBlock", continuousBlock);
    VisitCostumeFields(v);
}

}  // namespace game
