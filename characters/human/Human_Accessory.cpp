// The human's five wear points: each takes one family of accessory (a helmet on the head
// excludes glasses and ear ornaments); a worn accessory hangs on its point, is lifted while
// pressed, flies back when let go and comes off when dragged away.
#include <string>

#include "characters/AttachmentSlot.h"
#include "characters/human/Human.h"
#include "characters/human/HumanParts.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Accessory.h"
#include "world/Area.h"

namespace game {

namespace {

using Accessories = Human::HumanAccessory;
using Groups = Human::HumanPointSortingGroup;
using ItemHandler = void (Human::*)(Item&);

// One wear point: where its accessory is kept, the transform and sorting group that draw it, the
// families it takes and the handlers of its accessory's events.
struct WearPoint {
    HumanWearPoint point;
    // These are pointers to members, so one constant table serves all humans: each is applied to
    // the accessories, points or sorting groups of the human at hand.
    engine::Ref<Item> Accessories::*worn;
    engine::Ref<engine::SceneObject> Human::HumanPoint::*transform;
    engine::Ref<engine::SortingGroup> Groups::*group;
    // Holds the order the group had when InitPointSortingOrders read it. Wearing adds the
    // accessory's offset to it, and taking off restores it.
    int Groups::*defaultOrder;
    // A bit mask with one bit per accepted AccessoryFamily value.
    unsigned families;
    ItemHandler dragStart, touchStart, touchEnd, remove;
};

// A family with value 3 becomes 1 << 3 = 8, so several families join into one mask with |.
constexpr unsigned Family(AccessoryFamily f) {
    return 1u << static_cast<int>(f);
}

// Builds a row from the point's two spellings: P names the enum value, the default order field and
// the handlers, p names the members. A new point needs both spellings to exist on Human.
#define GAME_WEAR_POINT(P, p, fam)                                                         \
    WearPoint {                                                                            \
        HumanWearPoint::P, &Accessories::p, &Human::HumanPoint::p, &Groups::p,             \
            &Groups::default##P##SortingOrder, fam, &Human::On##P##WearAccessoryDragStart, \
            &Human::On##P##WearAccessoryTouchStart, &Human::On##P##WearAccessoryTouchEnd,  \
            &Human::On##P##WearAccessoryRemove                                             \
    }
// The row order matters: At, kHead, the helmet rule in PutOn and the starter list all index this
// table by position.
const WearPoint kWearPoints[] = {
    GAME_WEAR_POINT(Head, head, Family(AccessoryFamily::Helmet) | Family(AccessoryFamily::Hairband)),
    GAME_WEAR_POINT(Eye, eye, Family(AccessoryFamily::Glasses)),
    GAME_WEAR_POINT(LeftEar, leftEar, Family(AccessoryFamily::EarFlower)),
    GAME_WEAR_POINT(RightEar, rightEar, Family(AccessoryFamily::EarFlower)),
    GAME_WEAR_POINT(Back, back, Family(AccessoryFamily::Wing)),
};
#undef GAME_WEAR_POINT
const WearPoint& kHead = kWearPoints[0];

// The enum value less one is the row, so a point whose value is below 1, or above the number of
// rows, must not be passed.
const WearPoint& At(HumanWearPoint p) {
    return kWearPoints[static_cast<int>(p) - 1];
}

// Gives null both for an empty point and for a worn item that is not an Item_Accessory. TakeOff
// therefore reads the reference itself, so that it can clear either kind.
Item_Accessory* Worn(Human& h, const WearPoint& w) {
    return dynamic_cast<Item_Accessory*>((h.accessories.*w.worn).Get());
}

bool IsHelmet(const Item_Accessory* a) {
    return a && a->Family() == static_cast<int>(AccessoryFamily::Helmet);
}

// A point with no transform falls back to the human's own object, so there is somewhere to hang
// the accessory.
engine::SceneObject& PointOf(Human& h, const WearPoint& w) {
    engine::SceneObject* p = (h.points.*w.transform).Get();
    return p ? *p : h.GetSceneObject();
}

void SetGroupOrder(Human& h, const WearPoint& w, int order) {
    if (engine::SortingGroup* g = (h.pointSortingGroups.*w.group).Get()) g->SetSortingOrder(order);
}

// Switches the four handlers on or off together. PutOn and TakeOff call it as a pair, so an
// accessory that has left the point no longer reports to this human.
void Follow(Human& h, const WearPoint& w, Item& a, bool on) {
    AttachmentSlot::Follow(a.itemEvents, &h, w.dragStart, w.touchStart, w.touchEnd, w.remove, on);
}

// Brings the worn accessory to its point, both after it is put on and after it is let go. An empty
// point is left alone.
void Organize(Human& h, const WearPoint& w, bool animate) {
    Item_Accessory* a = Worn(h, w);
    if (!a) return;
    const engine::Ref<Human> self(&h);
    // Looks up what the point holds at the time of the call, not when the flight starts, and gives
    // null once the human is gone. Capturing w by reference is sound because callers pass rows of
    // the static table.
    auto holder = [self, &w]() -> DraggableObject* {
        Human* human = self.Get();
        return human ? (human->accessories.*w.worn).Get() : nullptr;
    };
    const bool head = w.point == HumanWearPoint::Head;
    // The callback resolves the human again, since it may have been destroyed during the flight;
    // then no emotion, effect or sound follows.
    AttachmentSlot::FlyBack(*a, PointOf(h, w), animate, holder, false, [self, &w, head] {
        Human* human = self.Get();
        if (!human) return;
        human->EmotionDisplay(Emotion::Happy, false);
        human->PlayShotEffectAt(human->GetWearAccessoryShotEffect(), human->points.*w.transform);
        human->PlayShotSound(human->GetWearAccessoryShotSound());
        if (head) human->RefreshTopHair();
    });
    // Without animation the top hair is refreshed here at once; for an animated flight that is
    // left to the callback.
    if (!animate && head) h.RefreshTopHair();
}

// Undoes what PutOn set up: parent, mode, state, handlers, reference and sorting order. The item
// is not moved to another parent here; DropOff adds that step.
void TakeOff(Human& h, const WearPoint& w, bool animate) {
    Item* worn = (h.accessories.*w.worn).Get();
    if (!worn) return;
    AttachmentSlot::Detach(*worn);
    // The cast on nullptr picks the SetParent overload that takes a Human. An item of another type
    // has no wear point to reset, so its parents are cleared instead.
    if (auto* a = dynamic_cast<Item_Accessory*>(worn))
        a->SetParent(static_cast<Human*>(nullptr), HumanWearPoint::None);
    else
        worn->ClearParents();
    worn->NormalMode();
    worn->IdleState(animate);
    Follow(h, w, *worn, false);
    h.accessories.*w.worn = nullptr;
    SetGroupOrder(h, w, h.pointSortingGroups.*w.defaultOrder);
    // Comes after the reference is cleared, so the hair is refreshed for a head that no longer
    // wears anything.
    if (w.point == HumanWearPoint::Head) h.RefreshTopHair();
}

// Keeps the item in a local pointer because TakeOff clears the point's reference before the drop
// needs it.
void DropOff(Human& h, const WearPoint& w, bool animate) {
    Item* worn = (h.accessories.*w.worn).Get();
    if (!worn) return;
    TakeOff(h, w, animate);
    h.DropToDragObjectParent(worn, animate);
}

void PutOn(Human& h, const WearPoint& w, Item_Accessory* a, bool animate) {
    if (!a) return;
    // What was worn when its area was parked is worn again as it was, whatever the moment.
    const bool unready = h.IsDoingSomething() || h.IsBurnedStatus() || h.IsFrozenStatus() ||
                         a->CurrentState() == ItemState::Preview || a->CurrentState() == ItemState::Collect ||
                         a->IsDoingSomething();
    // The range test on Family() has to come before the shift, as shifting by a negative count or
    // by 32 and more is undefined for a 32-bit value. A hairband at the eye point fails the mask
    // test and is refused.
    const bool refused = !a->AllowHuman() || a->IsStackParent() || a->Family() < 0 || a->Family() > 31 ||
                         (w.families & (1u << a->Family())) == 0;
    // A refusal by family, stacking or AllowHuman stands even while the world restores its cache;
    // only the unready reasons are waived then. A refused accessory falls below the human, and
    // what was worn stays on.
    if (refused || (unready && !World::IsUpdatingCache())) {
        a->Drop(h.GetCarrierBaseY() - a->GetSize().z, animate);
        return;
    }
    // Frees the point first, so a new accessory replaces the old one, which is dropped rather than
    // lost.
    DropOff(h, w, animate);
    if (w.point == HumanWearPoint::Head && IsHelmet(a)) {
        // Rows 1 to 3 are the eye and both ears; the back, row 4, keeps its wing. A hairband skips
        // this branch and can be worn together with glasses.
        for (int i = 1; i <= 3; i++) DropOff(h, kWearPoints[i], animate);
    } else if (w.point != HumanWearPoint::Head && w.point != HumanWearPoint::Back &&
               IsHelmet(Worn(h, kHead))) {
        // The reverse case: glasses or an ear ornament push off a helmet, while a hairband stays.
        DropOff(h, kHead, animate);
    }
    // Ends a move still running on the accessory, which would otherwise compete with the placement
    // that Organize starts.
    engine::Tweens::Kill(a->MoveTweenId());
    h.accessories.*w.worn = a;
    a->ReleaseParent();
    // Taken off another point of this human on the way: it is this point's again.
    h.accessories.*w.worn = a;
    a->SetParent(&h, w.point);
    a->ChildMode();
    a->HumanWearState(animate);
    Follow(h, w, *a, true);
    // Adds to the stored default and not to the current order, so offsets do not pile up: with a
    // default of 10 and an offset of 2 the group gets 12, however often the accessory changes.
    SetGroupOrder(h, w, h.pointSortingGroups.*w.defaultOrder + a->humanWearSettings.sortingOrderOffset);
    h.RefreshChildModes();
    Organize(h, w, animate);
}

}  // namespace

// Generates the same set of public operations and event handlers for each wear point, all
// forwarding to the helpers above. Starting a drag takes the accessory off with animation and a
// remove event without it; a touch only lifts it, and its end sends it back to the point.
#define GAME_HUMAN_WEAR_DEFINITIONS(P)                                                           \
    void Human::AddAccessoryTo##P(Item_Accessory* accessory, bool animate) {                     \
        PutOn(*this, At(HumanWearPoint::P), accessory, animate);                                 \
    }                                                                                            \
    void Human::RemoveAccessoryFrom##P(bool animate) {                                           \
        TakeOff(*this, At(HumanWearPoint::P), animate);                                          \
    }                                                                                            \
    void Human::DropAccessoryFrom##P(bool animate) {                                             \
        DropOff(*this, At(HumanWearPoint::P), animate);                                          \
    }                                                                                            \
    void Human::Organize##P##WearAccessory(bool animate) {                                       \
        Organize(*this, At(HumanWearPoint::P), animate);                                         \
    }                                                                                            \
    void Human::Focus##P##WearAccessory() {                                                      \
        if (Item* a = (accessories.*At(HumanWearPoint::P).worn).Get()) AttachmentSlot::Lift(*a); \
    }                                                                                            \
    void Human::On##P##WearAccessoryDragStart(Item&) {                                           \
        RemoveAccessoryFrom##P(true);                                                            \
    }                                                                                            \
    void Human::On##P##WearAccessoryTouchStart(Item&) {                                          \
        if (HumanWearPoint::P == HumanWearPoint::Head) RefreshTopHair();                         \
        Focus##P##WearAccessory();                                                               \
    }                                                                                            \
    void Human::On##P##WearAccessoryTouchEnd(Item&) {                                            \
        Organize##P##WearAccessory(true);                                                        \
    }                                                                                            \
    void Human::On##P##WearAccessoryRemove(Item&) {                                              \
        RemoveAccessoryFrom##P(false);                                                           \
    }
GAME_HUMAN_WEAR_POINTS(GAME_HUMAN_WEAR_DEFINITIONS)
#undef GAME_HUMAN_WEAR_DEFINITIONS

void Human::InitPointSortingOrders() {
    // Lists the names in table order for the warning below. This has to run before anything is
    // worn, because PutOn and TakeOff set sorting orders from the defaults read here.
    static constexpr const char* kNames[] = {"head", "eye", "leftEar", "rightEar", "back"};
    for (const WearPoint& w : kWearPoints) {
        // A point without a sorting group keeps its default untouched, and SetGroupOrder later
        // skips it as well.
        if (engine::SortingGroup* g = (pointSortingGroups.*w.group).Get())
            pointSortingGroups.*w.defaultOrder = g->GetSortingOrder();
        // Bad content: what is worn at a point the template leaves out hangs on the human itself.
        if (!(points.*w.transform))
            engine::Log::Warning(human_parts::WhoIs(*this) + "sets no points." +
                                 kNames[static_cast<int>(w.point) - 1] +
                                 "; what is worn there hangs on the human itself");
    }
}

void Human::InitStarterAccessories() {
    // Starter i belongs to row i of kWearPoints, so both lists must keep the order head, eye, left
    // ear, right ear, back.
    const engine::Ref<Item> Accessories::*starters[] = {
        &Accessories::starterHead, &Accessories::starterEye, &Accessories::starterLeftEar,
        &Accessories::starterRightEar, &Accessories::starterBack};
    for (const WearPoint& w : kWearPoints) accessories.*w.worn = nullptr;
    for (int i = 0; i < 5; i++) {
        Item* starter = (accessories.*starters[i]).Get();
        if (!starter) continue;
        // The starter is initialised and moved under the area's parent for draggable objects
        // before the type check, so an item that turns out to be no accessory still ends up in the
        // area.
        starter->Init();
        if (Area* area = GetAreaParent())
            if (engine::Transform* parent = area->DraggableObjectParent())
                starter->GetTransform().SetParent(parent, true);
        auto* a = dynamic_cast<Item_Accessory*>(starter);
        if (!a) {
            engine::Log::Warning(human_parts::WhoIs(*this) + "a starter accessory \"" +
                                 starter->GetSceneObject().GetName() + "\" is no accessory; it is not worn");
            continue;
        }
        // Goes through the same checks as an accessory put on in play: one of the wrong family is
        // dropped, and a starter helmet is pushed off again by starter glasses, which come later.
        PutOn(*this, kWearPoints[i], a, false);
    }
}

}  // namespace game
