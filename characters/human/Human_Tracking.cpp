// What the player drags over a human: each body point follows one dragged item (and a hand one
// animal) from the moment it enters the point's detector until it is let go, then wears it,
// puts it on or holds it, or lets it fall. A hand is raised while something hovers at it. The
// modes of everything worn and held follow the human's, and they go to the dock with it.
#include <cmath>
#include <string_view>

#include "characters/CharacterLook.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "items/CarrierRules.h"
#include "items/Item_Accessory.h"
#include "world/Detector.h"

namespace game {

namespace {

// Gives a state its own bit, so a set of states is an OR of these and membership is one AND. The
// enum value is the shift count, so it has to stay below the number of bits in unsigned.
constexpr unsigned State(HumanState s) {
    return 1u << static_cast<int>(s);
}
// Sleep is what sets this apart from the hand states: a sleeping human can still be dressed, but
// puts nothing into a hand.
constexpr unsigned kWearStates =
    State(HumanState::Idle) | State(HumanState::Sit) | State(HumanState::Sleep) | State(HumanState::Swim);
constexpr unsigned kHandStates = State(HumanState::Idle) | State(HumanState::Sit) | State(HumanState::Swim);

using Action = void (*)(Human&, DraggableObject&);
using Release = void (Human::*)(DraggableObject&);

// One tracked field: its detector, its kind (item or animal), its release rule and action.
struct Tracked {
    // A row sets either this or animal and leaves the other null. TrackedObject and SetTracked
    // test item first, so a row with both would ignore its animal field.
    engine::Ref<Item> Human::*item;
    engine::Ref<Animal> Human::*animal;
    // Also ties rows together: both rows of a hand name the same detector, and TrackEnter and
    // TrackExit pick rows by comparing it.
    engine::Ref<Detector> Human::HumanDetector::*detector;
    // Farthest distance, in x and y, between the detector and the object's axis at which letting
    // go still counts as putting it on; the limit itself is included.
    float limit;
    // Bits from State(). They are tested when the object is let go, not when it enters, so
    // tracking can start in a state that then refuses the object.
    unsigned states;
    // The type id the object must have (-1: any).
    int typeId;
    // Called with the object once distance, state and type have passed.
    Action action;
    // Whether the object moves to the focus depth while it is tracked. Enter switches it on, so
    // both ways out, StopTracking and Released, have to switch it off.
    bool focus;
    // Animator bool that is true while the row tracks something. Empty for points that move no
    // arm, and skipped then.
    std::string_view armBool;
    // Serves as the touch-end callback and as the identity of the row: the handlers defined below
    // find their row by comparing this pointer, so no two rows may share it.
    Release release;
};

// Fits a typed Human method to the common Action signature. The cast gives null for anything but
// an accessory, which Accepts has already turned away through the row's type id.
template <void (Human::*Put)(Item_Accessory*, bool)>
void Wear(Human& h, DraggableObject& o) {
    (h.*Put)(dynamic_cast<Item_Accessory*>(&o), true);
}
void PutOnCostume(Human& h, DraggableObject& o) {
    h.WearCostume(dynamic_cast<Item_Human_Costume*>(&o), true);
}
// The hand rows take any type id, so no check in Accepts protects this cast. It holds because
// SetTracked stored the object through a cast to Item.
template <void (Human::*Put)(Item*, bool)>
void HoldItem(Human& h, DraggableObject& o) {
    (h.*Put)(dynamic_cast<Item*>(&o), true);
}
template <void (Human::*Put)(Animal*, bool)>
void HoldAnimal(Human& h, DraggableObject& o) {
    (h.*Put)(dynamic_cast<Animal*>(&o), true);
}

constexpr int kAccessory = static_cast<int>(ItemType::Accessory);
constexpr int kCostume = static_cast<int>(ItemType::Human_Costume);
using D = Human::HumanDetector;

// A TrackedPoint value is used as an index into this table, so rows can't be moved or inserted
// without matching the enum. The hands take two rows each: 6 and 7 are the left, 8 and 9 the
// right, so the right hand's value has to be 8 or 9.
const Tracked kTracked[] = {
    {&Human::headDetectedItem,
     nullptr,
     &D::head,
     100,
     kWearStates,
     kAccessory,
     &Wear<&Human::AddAccessoryToHead>,
     true,
     {},
     &Human::OnHeadDetectedItemTouchEnd},
    {&Human::eyeDetectedItem,
     nullptr,
     &D::eye,
     75,
     kWearStates,
     kAccessory,
     &Wear<&Human::AddAccessoryToEye>,
     true,
     {},
     &Human::OnEyeDetectedItemTouchEnd},
    {&Human::leftEarDetectedItem,
     nullptr,
     &D::leftEar,
     50,
     kWearStates,
     kAccessory,
     &Wear<&Human::AddAccessoryToLeftEar>,
     true,
     {},
     &Human::OnLeftEarDetectedItemTouchEnd},
    {&Human::rightEarDetectedItem,
     nullptr,
     &D::rightEar,
     50,
     kWearStates,
     kAccessory,
     &Wear<&Human::AddAccessoryToRightEar>,
     true,
     {},
     &Human::OnRightEarDetectedItemTouchEnd},
    {&Human::backDetectedItem,
     nullptr,
     &D::back,
     75,
     kWearStates,
     kAccessory,
     &Wear<&Human::AddAccessoryToBack>,
     true,
     {},
     &Human::OnBackDetectedItemTouchEnd},
    {&Human::bodyDetectedItem,
     nullptr,
     &D::body,
     75,
     kWearStates,
     kCostume,
     &PutOnCostume,
     false,
     {},
     &Human::OnBodyDetectedItemTouchEnd},
    {&Human::leftHandDetectedItem, nullptr, &D::leftHand, 150, kHandStates, -1,
     &HoldItem<&Human::AddItemToLeftHand>, true, "isPutLeftHandUp", &Human::OnLeftHandDetectedItemTouchEnd},
    {nullptr, &Human::leftHandDetectedAnimal, &D::leftHand, 150, kHandStates, -1,
     &HoldAnimal<&Human::AddAnimalToLeftHand>, true, "isPutLeftHandUp",
     &Human::OnLeftHandDetectedAnimalTouchEnd},
    {&Human::rightHandDetectedItem, nullptr, &D::rightHand, 150, kHandStates, -1,
     &HoldItem<&Human::AddItemToRightHand>, true, "isPutRightHandUp",
     &Human::OnRightHandDetectedItemTouchEnd},
    {nullptr, &Human::rightHandDetectedAnimal, &D::rightHand, 150, kHandStates, -1,
     &HoldAnimal<&Human::AddAnimalToRightHand>, true, "isPutRightHandUp",
     &Human::OnRightHandDetectedAnimalTouchEnd},
};

DraggableObject* TrackedObject(Human& h, const Tracked& t) {
    if (t.item) return (h.*t.item).Get();
    return (h.*t.animal).Get();
}

// Passing null clears the field, since dynamic_cast of a null pointer is null.
void SetTracked(Human& h, const Tracked& t, DraggableObject* o) {
    if (t.item)
        h.*t.item = dynamic_cast<Item*>(o);
    else
        h.*t.animal = dynamic_cast<Animal*>(o);
}

// The field let go of its object: out of the focus depth, no longer followed, the arm lowered.
void StopTracking(Human& h, const Tracked& t, DraggableObject& o, bool lowerArm) {
    // The object comes in as a reference of its own, so it stays usable here after the field that
    // led to it is cleared.
    if (t.focus) o.DisableFocusZPosition();
    o.RemoveOnTouchEnd(&h, t.release);
    SetTracked(h, t, nullptr);
    if (lowerArm && !t.armBool.empty()) character_look::SetBool(h.anim.Get(), t.armBool, false);
}

// Items and animals are measured from their own axis position, which Released compares with the
// detector; anything else falls back to its transform.
engine::Vector3 AxisOf(DraggableObject& o) {
    if (auto* i = dynamic_cast<Item*>(&o)) return i->GetAxisPosition();
    if (auto* a = dynamic_cast<Animal*>(&o)) return a->GetAxisPosition();
    return o.GetTransform().GetPosition();
}

// Both the type id in the data and the class must match, because the row's action casts to that
// class. An accessory let go over the body fails on the type id, since that row wants a costume.
bool Accepts(const Tracked& t, DraggableObject& o) {
    if (t.typeId < 0) return true;
    auto* item = dynamic_cast<Item*>(&o);
    if (!item || item->data.typeId != t.typeId) return false;
    return t.typeId == kAccessory ? dynamic_cast<Item_Accessory*>(item) != nullptr
                                  : dynamic_cast<Item_Human_Costume*>(item) != nullptr;
}

// Runs once per row of the detector. For a hand that means twice, and the tag decides whether the
// item row or the animal row reacts; the other leaves o null and returns.
void Enter(Human& h, const Tracked& t, engine::Collider2D& collider) {
    engine::SceneObject& so = collider.GetSceneObject();
    DraggableObject* o = nullptr;
    bool free = false;
    if (t.item && so.CompareTag("Item")) {
        auto* item = so.GetComponent<Item>();
        o = item;
        free = item && h.IsNotAttachedItem(item);
    } else if (t.animal && so.CompareTag("Animal")) {
        auto* animal = so.GetComponent<Animal>();
        o = animal;
        free = animal && h.IsNotHeldAnimal(animal);
    }
    // An object that merely falls or is pushed into the detector is ignored: it must be under a
    // touch and being dragged. The field must also be empty, so with two items dragged over the
    // head the first keeps the point and the second is not queued.
    if (!o || !free || !o->IsTouching() || !o->IsDragging() || TrackedObject(h, t)) return;
    SetTracked(h, t, o);
    // Subscribed with this human and the row's handler; removal has to pass the same pair, or the
    // object would go on calling back after tracking ended.
    o->AddOnTouchEnd(&h, t.release);
    if (t.focus) o->EnableFocusZPosition();
    if (!t.armBool.empty()) character_look::SetBool(h.anim.Get(), t.armBool, true);
}

void Exit(Human& h, const Tracked& t, engine::Collider2D& collider) {
    DraggableObject* o = TrackedObject(h, t);
    const char* tag = t.item ? "Item" : "Animal";
    // The collider must belong to the very object being followed, so another item leaving the
    // detector changes nothing. An object no longer touched is left to its touch-end handler,
    // which still needs the field to find it.
    if (!o || !collider.GetSceneObject().CompareTag(tag) || !o->IsTouching() ||
        &o->GetSceneObject() != &collider.GetSceneObject())
        return;
    StopTracking(h, t, *o, true);
}

void Released(Human& h, const Tracked& t, DraggableObject& object) {
    DraggableObject* o = TrackedObject(h, t);
    // The field may by now be empty or follow another object. Such a call just drops its own
    // subscription and leaves the field, focus and arm as they are.
    if (o != &object) {
        object.RemoveOnTouchEnd(&h, t.release);
        return;
    }
    Detector* d = (h.specialDetectors.*t.detector).Get();
    // Without a detector the human's own position stands in, so the limit is then measured from
    // there.
    const engine::Vector3 at = d ? d->GetTransform().GetPosition() : h.GetTransform().GetPosition();
    const engine::Vector3 axis = AxisOf(*o);
    // Depth is left out of the distance. With the head's limit of 100, an offset of 60 and 80
    // gives exactly 100 and counts; 60 and 81 gives about 100.8 and does not.
    const bool near = std::hypot(at.x - axis.x, at.y - axis.y) <= t.limit;
    const bool ready =
        (t.states & State(h.CurrentState())) != 0 && !h.IsBurnedStatus() && !h.IsFrozenStatus();
    // Taken before the action runs. The cleanup below asks this Ref and skips the object if it is
    // gone, instead of using the raw pointer again.
    const engine::Ref<DraggableObject> keep(o);
    // A refused object falls to the human's carrier base, less its own size.z, but only while the
    // human is in Normal mode. In any other mode it is neither put on nor dropped, and just the
    // cleanup follows.
    if (near && ready && Accepts(t, *o))
        t.action(h, *o);
    else if (h.GetDraggableMode() == DraggableMode::Normal)
        o->Drop(h.GetCarrierBaseY() - o->GetSize().z, true);
    if (DraggableObject* still = keep.Get()) {
        if (t.focus) still->DisableFocusZPosition();
        still->RemoveOnTouchEnd(&h, t.release);
    }
    // Cleared after the action, so while the action runs the field is still taken and Enter
    // refuses a second object. This and the arm are handled even when the object itself is gone.
    SetTracked(h, t, nullptr);
    if (!t.armBool.empty()) character_look::SetBool(h.anim.Get(), t.armBool, false);
}

}  // namespace

// Defines the touch-end handler of one field; LeftHand and Item give
// OnLeftHandDetectedItemTouchEnd. Each handler looks up the row holding its own address, so a
// field without a row in kTracked would compile and do nothing.
#define GAME_HUMAN_RELEASE_DEFINITION(F, Kind)                                                    \
    void Human::On##F##Detected##Kind##TouchEnd(DraggableObject& object) {                        \
        for (const Tracked& t : kTracked)                                                         \
            if (t.release == &Human::On##F##Detected##Kind##TouchEnd) Released(*this, t, object); \
    }
GAME_HUMAN_TRACKED_FIELDS(GAME_HUMAN_RELEASE_DEFINITION)
#undef GAME_HUMAN_RELEASE_DEFINITION

void Human::TrackEnter(TrackedPoint point, engine::Collider2D& collider) {
    // The point picks a detector, and all rows with that detector run. A value of 6 gives the left
    // hand's detector, so row 6 tries the collider as an item and row 7 as an animal.
    for (const Tracked& t : kTracked)
        if (t.detector == kTracked[static_cast<int>(point)].detector) Enter(*this, t, collider);
    // Has to follow the loop, which may just have filled headDetectedItem. The value can also be
    // an item tracked earlier, or null when the head follows nothing.
    if (point == TrackedPoint::Head) StartStylingToolHold(headDetectedItem.Get(), true);
}

void Human::TrackExit(TrackedPoint point, engine::Collider2D& collider) {
    for (const Tracked& t : kTracked)
        if (t.detector == kTracked[static_cast<int>(point)].detector) Exit(*this, t, collider);
}

// The points that only track (their reactions to tools are the head's, mouth's and body's).
#define GAME_HUMAN_TRACKING_POINT(F)                                 \
    void Human::On##F##DetectorEnter(engine::Collider2D& collider) { \
        TrackEnter(TrackedPoint::F, collider);                       \
        On##F##DetectorEnterHook(collider);                          \
    }                                                                \
    void Human::On##F##DetectorExit(engine::Collider2D& collider) {  \
        TrackExit(TrackedPoint::F, collider);                        \
        On##F##DetectorExitHook(collider);                           \
    }
// Tracking comes before the hook in both handlers, so a hook already sees the field set or
// cleared.
GAME_HUMAN_TRACKING_POINT(Eye)
GAME_HUMAN_TRACKING_POINT(LeftEar)
GAME_HUMAN_TRACKING_POINT(RightEar)
GAME_HUMAN_TRACKING_POINT(Back)
GAME_HUMAN_TRACKING_POINT(LeftHand)
GAME_HUMAN_TRACKING_POINT(RightHand)
#undef GAME_HUMAN_TRACKING_POINT

void Human::ReleaseTrackedObjects() {
    // Ends tracking without wearing or dropping anything. The arm bool is left as it is, unlike in
    // Exit, because lowerArm is false.
    for (const Tracked& t : kTracked)
        if (DraggableObject* o = TrackedObject(*this, t)) StopTracking(*this, t, *o, false);
}

// Null counts as not free, so false comes back for it. Enter uses this to keep an animal already
// in a hand from being tracked again.
bool Human::IsNotHeldAnimal(Animal* animal) {
    return animal && carryAnimals.leftHand.Get() != animal && carryAnimals.rightHand.Get() != animal;
}

// ---- modes and collection ----

namespace {
// Everything worn and held, in the order the dock takes them.
std::vector<DraggableObject*> Attached(Human& h) {
    // A copy of the slots with the empty ones left out, so callers can walk it while the slots
    // themselves change. A slot not listed here is reached by neither RefreshChildModes nor
    // CollectChildObject.
    std::vector<DraggableObject*> all;
    for (DraggableObject* o : {static_cast<DraggableObject*>(h.accessories.head.Get()),
                               static_cast<DraggableObject*>(h.accessories.eye.Get()),
                               static_cast<DraggableObject*>(h.accessories.leftEar.Get()),
                               static_cast<DraggableObject*>(h.accessories.rightEar.Get()),
                               static_cast<DraggableObject*>(h.accessories.back.Get()),
                               static_cast<DraggableObject*>(h.carryAnimals.leftHand.Get()),
                               static_cast<DraggableObject*>(h.carryAnimals.rightHand.Get()),
                               static_cast<DraggableObject*>(h.carryItems.leftHand.Get()),
                               static_cast<DraggableObject*>(h.carryItems.rightHand.Get())})
        if (o) all.push_back(o);
    return all;
}
}  // namespace

void Human::RefreshChildMode() {
    RefreshChildModes();
}

void Human::RefreshChildModes() {
    const DraggableMode mode = GetDraggableMode();
    // Collect locks the attached things only while the human is not touched. Under a touch, Normal
    // and Collect both give CollectMode; untouched, Normal gives ChildMode and Collect gives
    // LockMode. Lock wins in either case.
    const bool locked = mode == DraggableMode::Lock || (!IsTouching() && mode == DraggableMode::Collect);
    for (DraggableObject* o : Attached(*this)) {
        if (locked)
            o->LockMode();
        else if (IsTouching())
            o->CollectMode();
        else
            o->ChildMode();
    }
}

void Human::CollectChildObject(bool onlySpecialItems, bool animate) {
    for (DraggableObject* o : Attached(*this)) {
        // Accessories are items too and take this branch, so the last one is left for attached
        // objects that are neither item nor animal.
        if (auto* item = dynamic_cast<Item*>(o))
            CollectCarried(*item, onlySpecialItems, animate);
        else if (auto* animal = dynamic_cast<Animal*>(o))
            CollectCarried(*animal, onlySpecialItems, animate);
        else
            o->CollectChildObject(onlySpecialItems, animate);
    }
}

}  // namespace game
