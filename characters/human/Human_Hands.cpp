// The human's two hands: each holds one item or one animal, hanging on the hand point in its
// Hold state with the arm shown holding; pressed it is lifted, let go it flies back, dragged
// away it leaves the hand.
#include <string_view>

#include "characters/AttachmentSlot.h"
#include "characters/CharacterLook.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "world/Area.h"

namespace game {

namespace {

// What differs between holding an item and holding an animal.
template <class T>
struct HandKind;
// What no hand ever holds (Refuses), and what the moment keeps out of a hand (Unready: busy, or
// previewed or in the dock).
template <>
struct HandKind<Item> {
    using Carry = Human::HumanCarryItem;
    // Gives the carry struct of this kind, so the templates below can reach the held object
    // through a member pointer without knowing whether it is an item or an animal.
    static Carry& Of(Human& h) { return h.carryItems; }
    static bool Refuses(Item& i) { return !i.AllowHold(); }
    static bool Unready(Item& i) {
        return i.CurrentState() == ItemState::Preview || i.CurrentState() == ItemState::Collect ||
               i.IsDoingSomething();
    }
    static auto& Events(Item& i) { return i.itemEvents; }
    static engine::ParticleEffect* Effect(Human& h) { return h.GetHoldItemShotEffect(); }
    static engine::AssetName Sound(Human& h) { return h.GetHoldItemShotSound(); }
};
// Must offer the same members as the item version, since PutIn, TakeOut and FlyBack use both
// through one template.
template <>
struct HandKind<Animal> {
    using Carry = Human::HumanCarryAnimal;
    static Carry& Of(Human& h) { return h.carryAnimals; }
    static bool Refuses(Animal& a) { return !a.AllowHold(); }
    static bool Unready(Animal& a) {
        return a.CurrentState() == AnimalState::Preview || a.CurrentState() == AnimalState::Collect ||
               a.IsDoingSomething();
    }
    static auto& Events(Animal& a) { return a.animalEvents; }
    static engine::ParticleEffect* Effect(Human& h) { return h.GetHoldAnimalShotEffect(); }
    static engine::AssetName Sound(Human& h) { return h.GetHoldAnimalShotSound(); }
};

// One hand and one kind: where the held object is kept, the hand point, the arm's animator
// bool and the handlers of the held object's events.
template <class T>
struct Hand {
    using Handler = void (Human::*)(T&);
    using Carry = typename HandKind<T>::Carry;
    HumanHoldPoint hand;
    // A member pointer into the carry struct, so one constant row serves all humans; the human is
    // supplied at the call.
    engine::Ref<T> Carry::*held;
    engine::Ref<engine::SceneObject> Human::HumanPoint::*transform;
    std::string_view armBool;
    Handler dragStart, touchStart, touchEnd, remove;
};

// The animator bool depends on the hand alone: items and animals both use isHoldItemOn with the
// hand's name. Clearing it for one kind therefore also lowers the arm for the other.
#define GAME_HAND(H, h, Kind)                                                                   \
    Hand<Kind> {                                                                                \
        HumanHoldPoint::H, &HandKind<Kind>::Carry::h, &Human::HumanPoint::h, "isHoldItemOn" #H, \
            &Human::On##H##Hold##Kind##DragStart, &Human::On##H##Hold##Kind##TouchStart,        \
            &Human::On##H##Hold##Kind##TouchEnd, &Human::On##H##Hold##Kind##Remove              \
    }
// Left is row 0 and right is row 1, as HandOf expects. The tables live as long as the program,
// which lets the callbacks in FlyBack keep a reference to a row.
const Hand<Item> kItemHands[] = {GAME_HAND(LeftHand, leftHand, Item), GAME_HAND(RightHand, rightHand, Item)};
const Hand<Animal> kAnimalHands[] = {GAME_HAND(LeftHand, leftHand, Animal),
                                     GAME_HAND(RightHand, rightHand, Animal)};
#undef GAME_HAND

// The pointer only selects the overload and isn't read, so callers may pass a typed null. Any hold
// point other than LeftHand yields the right hand.
const Hand<Item>& HandOf(const Item*, HumanHoldPoint h) {
    return kItemHands[h == HumanHoldPoint::LeftHand ? 0 : 1];
}
const Hand<Animal>& HandOf(const Animal*, HumanHoldPoint h) {
    return kAnimalHands[h == HumanHoldPoint::LeftHand ? 0 : 1];
}

template <class T>
T* Held(Human& h, const Hand<T>& hand) {
    return (HandKind<T>::Of(h).*hand.held).Get();
}

// Falls back to the human's own object when the hand point isn't set, so there is a place to hang
// things in either case.
template <class T>
engine::SceneObject& PointOf(Human& h, const Hand<T>& hand) {
    engine::SceneObject* p = (h.points.*hand.transform).Get();
    return p ? *p : h.GetSceneObject();
}

template <class T>
void Follow(Human& h, const Hand<T>& hand, T& o, bool on) {
    AttachmentSlot::Follow(HandKind<T>::Events(o), &h, hand.dragStart, hand.touchStart, hand.touchEnd,
                           hand.remove, on);
}

template <class T>
void FlyBack(Human& h, const Hand<T>& hand, bool animate) {
    T* o = Held(h, hand);
    if (!o) return;
    // The callbacks may run after this call has ended, so they hold a Ref and look the human up
    // again instead of keeping the raw reference. The holder callback likewise reports what the
    // hand holds when asked, not what it held at the start.
    const engine::Ref<Human> self(&h);
    auto holder = [self, &hand]() -> DraggableObject* {
        Human* human = self.Get();
        return human ? Held(*human, hand) : nullptr;
    };
    AttachmentSlot::FlyBack(*o, PointOf(h, hand), animate, holder, animate, [self, &hand] {
        Human* human = self.Get();
        if (!human) return;
        human->PlayShotEffectAt(HandKind<T>::Effect(*human), human->points.*hand.transform);
        human->PlayShotSound(HandKind<T>::Sound(*human));
    });
}

// Undoes PutIn: arm, attachment, parent, mode, state and event handlers, with the hand's reference
// cleared last. An empty hand returns at once, so a repeated call does nothing. The object isn't
// placed anywhere; DropOut does that, and a drag carries it by itself.
template <class T>
void TakeOut(Human& h, const Hand<T>& hand, bool animate) {
    T* o = Held(h, hand);
    if (!o) return;
    character_look::SetBool(h.anim.Get(), hand.armBool, false);
    AttachmentSlot::Detach(*o);
    o->SetParent(static_cast<Human*>(nullptr), HumanHoldPoint::None);
    o->NormalMode();
    o->IdleState(animate);
    Follow(h, hand, *o, false);
    HandKind<T>::Of(h).*hand.held = nullptr;
}

template <class T>
void DropOut(Human& h, const Hand<T>& hand, bool animate) {
    // Kept in a local because TakeOut clears the hand before the object is dropped.
    T* o = Held(h, hand);
    if (!o) return;
    TakeOut(h, hand, animate);
    h.DropToDragObjectParent(o, animate);
}

// The hand let go of both kinds, the given one's kind last.
void Empty(Human& h, HumanHoldPoint hand, const Item*, bool animate) {
    DropOut(h, HandOf(static_cast<Item*>(nullptr), hand), animate);
    DropOut(h, HandOf(static_cast<Animal*>(nullptr), hand), animate);
}
void Empty(Human& h, HumanHoldPoint hand, const Animal*, bool animate) {
    DropOut(h, HandOf(static_cast<Animal*>(nullptr), hand), animate);
    DropOut(h, HandOf(static_cast<Item*>(nullptr), hand), animate);
}

template <class T>
void PutIn(Human& h, const Hand<T>& hand, T* o, bool animate) {
    if (!o) return;
    // What a hand held when its area was parked comes back to it as it was, whatever the moment.
    const bool unready =
        h.IsDoingSomething() || h.IsBurnedStatus() || h.IsFrozenStatus() || HandKind<T>::Unready(*o);
    // Refusal by kind holds at any time, while being unready is overlooked during a cache update.
    // A busy human gets back a holdable item while the cache is updating, but at other times the
    // same item is dropped; an item that disallows holding is dropped in both cases.
    if (HandKind<T>::Refuses(*o) || (unready && !World::IsUpdatingCache())) {
        o->Drop(h.GetCarrierBaseY() - o->GetSize().z, animate);
        return;
    }
    // Both kinds are let go, since a hand holds one object in total. It must come before the arm
    // bool is set, because TakeOut sets that shared bool to false.
    Empty(h, hand.hand, o, animate);
    character_look::SetBool(h.anim.Get(), hand.armBool, true);
    // Ends a move still under way, which would otherwise compete with the flight to the hand.
    engine::Tweens::Kill(o->MoveTweenId());
    HandKind<T>::Of(h).*hand.held = o;
    o->ReleaseParent();
    // Let go by this human's other hand on the way: it is this hand's again.
    HandKind<T>::Of(h).*hand.held = o;
    o->SetParent(&h, hand.hand);
    o->ChildMode();
    o->HoldState(animate);
    // Connected only after ReleaseParent, so events raised by leaving the former holder can't
    // reach this hand's remove handler, which would take the object straight out again.
    Follow(h, hand, *o, true);
    h.RefreshChildModes();
    // Comes last because FlyBack finds its object through the hand's reference and does nothing if
    // that is empty.
    FlyBack(h, hand, animate);
}

// Entry 0 goes to the left hand and entry 1 to the right; empty entries are skipped. A starter is
// initialised before PutIn asks for its state, and it passes the same checks as any other object,
// so it can be refused and dropped.
template <class T>
void InitStarters(Human& h, engine::Ref<T> starters[2]) {
    for (int i = 0; i < 2; i++) {
        T* starter = starters[i].Get();
        if (!starter) continue;
        starter->Init();
        if (Area* area = h.GetAreaParent())
            if (engine::Transform* parent = area->DraggableObjectParent())
                starter->GetTransform().SetParent(parent, true);
        PutIn(h, HandOf(starter, i == 0 ? HumanHoldPoint::LeftHand : HumanHoldPoint::RightHand), starter,
              false);
    }
}

}  // namespace

// Four event handlers steer the held object: touch start lifts it, touch end flies it back, drag
// start takes it out with animation, and removal takes it out without. Once a drag has emptied the
// hand, a later touch end finds nothing and does no harm. Remove only detaches, whereas Drop also
// lets the object fall.
#define GAME_HUMAN_HAND_DEFINITIONS(H, Kind, Type)                                             \
    void Human::Add##Kind##To##H(Type* object, bool animate) {                                 \
        PutIn(*this, HandOf(static_cast<Type*>(nullptr), HumanHoldPoint::H), object, animate); \
    }                                                                                          \
    void Human::Remove##Kind##From##H(bool animate) {                                          \
        TakeOut(*this, HandOf(static_cast<Type*>(nullptr), HumanHoldPoint::H), animate);       \
    }                                                                                          \
    void Human::Drop##Kind##From##H(bool animate) {                                            \
        DropOut(*this, HandOf(static_cast<Type*>(nullptr), HumanHoldPoint::H), animate);       \
    }                                                                                          \
    void Human::Organize##H##Hold##Kind(bool animate) {                                        \
        FlyBack(*this, HandOf(static_cast<Type*>(nullptr), HumanHoldPoint::H), animate);       \
    }                                                                                          \
    void Human::Focus##H##Hold##Kind() {                                                       \
        if (Type* o = Held(*this, HandOf(static_cast<Type*>(nullptr), HumanHoldPoint::H)))     \
            AttachmentSlot::Lift(*o);                                                          \
    }                                                                                          \
    void Human::On##H##Hold##Kind##DragStart(Type&) {                                          \
        Remove##Kind##From##H(true);                                                           \
    }                                                                                          \
    void Human::On##H##Hold##Kind##TouchStart(Type&) {                                         \
        Focus##H##Hold##Kind();                                                                \
    }                                                                                          \
    void Human::On##H##Hold##Kind##TouchEnd(Type&) {                                           \
        Organize##H##Hold##Kind(true);                                                         \
    }                                                                                          \
    void Human::On##H##Hold##Kind##Remove(Type&) {                                             \
        Remove##Kind##From##H(false);                                                          \
    }
// The generated names have to match those GAME_HAND pastes together for its handlers as well as
// the declarations in the class.
GAME_HUMAN_HAND_KINDS(GAME_HUMAN_HAND_DEFINITIONS)
#undef GAME_HUMAN_HAND_DEFINITIONS

void Human::InitStarterAnimals() {
    // Cleared first, because PutIn empties the hand before filling it and would otherwise drop
    // whatever the fields already referred to.
    carryAnimals.leftHand = nullptr;
    carryAnimals.rightHand = nullptr;
    engine::Ref<Animal> starters[2] = {carryAnimals.starterLeftHand, carryAnimals.starterRightHand};
    InitStarters(*this, starters);
}

// Works like InitStarterAnimals. Should one hand have both a starter item and a starter animal,
// whichever is put in later pushes the earlier one out, as PutIn empties the hand of both kinds.
void Human::InitStarterItems() {
    carryItems.leftHand = nullptr;
    carryItems.rightHand = nullptr;
    engine::Ref<Item> starters[2] = {carryItems.starterLeftHand, carryItems.starterRightHand};
    InitStarters(*this, starters);
}

}  // namespace game
