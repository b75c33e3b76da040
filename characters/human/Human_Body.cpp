// The body-point reactions of Human: a food brought to the mouth opens it and is eaten when let
// go there; brushes, soap, water, fire and the needle act at the head, mouth and body.
#include <cmath>

#include "characters/CharacterLook.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "items/Item_Food.h"
#include "world/Detector.h"

namespace game {

namespace {

// Greatest distance between the mouth and the item's axis at which a released food is eaten; the
// limit itself still counts.
constexpr float kMouthReach = 75;
constexpr float kAbilityDelay = 0.5f;

// Gives the component only when the collider's own object carries the tag, and null when either
// the tag or the component is missing.
template <class T>
T* TaggedOn(engine::Collider2D& collider, std::string_view tag) {
    engine::SceneObject& o = collider.GetSceneObject();
    return o.CompareTag(tag) ? o.GetComponent<T>() : nullptr;
}

// The ability point that touched a body point of a human in a free state, or none.
AbilityPoint* FreeAbility(Human& h, engine::Collider2D& collider) {
    // Outside the free states no ability acts on a body point, neither on entering nor on leaving.
    return h.IsFreeState() ? TaggedOn<AbilityPoint>(collider, "Ability") : nullptr;
}

// The point answers that it worked, and the cure follows half a second later (if the human is
// still there).
void TriggerLater(Human& h, AbilityPoint& point, void (Human::*then)()) {
    point.TriggerOnAbilityWork();
    h.DelayedCallAfter(kAbilityDelay, then);
}

// Handler and reference go together: a handler left behind would call this human at a later
// release that has nothing to do with its mouth.
void StopTrackingMouth(Human& h, Item& item) {
    item.RemoveOnTouchEnd(&h, &Human::OnMouthItemRelease);
    h.mouthDetectedItem = nullptr;
}

}  // namespace

// Wraps a member function without arguments for DelayedCall, which hands the human to the step
// when it runs.
void Human::DelayedCallAfter(float seconds, void (Human::*step)()) {
    DelayedCall(seconds, [step](Human& h) { (h.*step)(); });
}

// ---- the mouth ----

void Human::OnMouthDetectorEnter(engine::Collider2D& collider) {
    Item* item = TaggedOn<Item>(collider, "Item");
    // Only an item the player is dragging counts, not one this human wears or carries. The first
    // item keeps the mouth until it leaves or is released; a second one is ignored meanwhile.
    if (item && IsNotAttachedItem(item) && item->IsTouching() && item->IsDragging() && !mouthDetectedItem) {
        mouthDetectedItem = item;
        item->AddOnTouchEnd(this, &Human::OnMouthItemRelease);
        // Any dragged item is tracked, but only a food opens the mouth, and not during the eating
        // cooldown.
        character_look::SetBool(faceAnim.Get(), "isOpenMouth",
                                item->data.typeId == static_cast<int>(ItemType::Food) && !isEatCooldown);
        StartStylingToolHold(item, false);
    }
    if (AbilityPoint* point = FreeAbility(*this, collider)) {
        // Cheek and mouth are tested separately, so one touch of a cleaner can schedule both
        // resets. A part that already shows its default is left alone.
        if (point->GetAbility() == Ability::Cleaner) {
            if (styles.cheekId != styles.defaultCheekId) TriggerLater(*this, *point, &Human::ResetCheek);
            if (styles.mouthId != styles.defaultMouthId) TriggerLater(*this, *point, &Human::ResetMouth);
        }
        // Entering and leaving each try a stroke, so one pass of the brush over the mouth can
        // count twice. BrushTeeth itself refuses while the human is busy or cooling down.
        if (point->GetAbility() == Ability::TeethBrush) {
            point->TriggerOnAbilityWork();
            BrushTeeth();
        }
    }
    OnMouthDetectorEnterHook(collider);
}

void Human::OnMouthDetectorExit(engine::Collider2D& collider) {
    Item* tracked = mouthDetectedItem.Get();
    // Counts only for the tracked item while it is still held. Another item leaving the mouth
    // changes nothing.
    if (collider.GetSceneObject().CompareTag("Item") && tracked && tracked->IsTouching() &&
        &tracked->GetSceneObject() == &collider.GetSceneObject()) {
        StopTrackingMouth(*this, *tracked);
        character_look::SetBool(faceAnim.Get(), "isOpenMouth", false);
    }
    if (AbilityPoint* point = FreeAbility(*this, collider);
        point && point->GetAbility() == Ability::TeethBrush) {
        point->TriggerOnAbilityWork();
        BrushTeeth();
    }
    OnMouthDetectorExitHook(collider);
}

// Let go over the mouth: eaten when close enough and able to, else it falls below the human. A
// release outside Normal mode still forgets the item and closes the mouth; only the fall is
// left to whoever holds the human.
void Human::OnMouthItemRelease(DraggableObject& object) {
    Item* item = mouthDetectedItem.Get();
    // The release belongs to an object that is no longer the tracked one: only its handler is
    // removed, and the mouth and the current item stay as they are.
    if (!item || item != &object) {
        object.RemoveOnTouchEnd(this, &Human::OnMouthItemRelease);
        return;
    }
    Detector* mouth = specialDetectors.mouth.Get();
    const engine::Vector3 m = mouth ? mouth->GetTransform().GetPosition() : GetTransform().GetPosition();
    const engine::Vector3 a = item->GetAxisPosition();
    // Depth is ignored. An axis 45 to the side and 60 below the mouth is 75 away and is still
    // within reach.
    const float d = std::hypot(m.x - a.x, m.y - a.y);
    auto* food = dynamic_cast<Item_Food*>(item);
    if (d <= kMouthReach && IsFreeState() && !isBurnedStatus && !isFrozenStatus && food) {
        // Tracking ends before Eat, which may consume the food. Eat makes its own checks and drops
        // the food itself if it refuses, for example when the human is sick.
        StopTrackingMouth(*this, *item);
        Eat(food);
        return;
    }
    if (draggableMode == DraggableMode::Normal) item->Drop(GetCarrierBaseY() - item->GetSize().z, true);
    character_look::SetBool(faceAnim.Get(), "isOpenMouth", false);
    StopTrackingMouth(*this, *item);
}

// ---- the head ----

void Human::OnHeadDetectorEnter(engine::Collider2D& collider) {
    // Tracking comes before the ability test, so the collider is recorded whatever state the human
    // is in.
    TrackEnter(TrackedPoint::Head, collider);
    if (AbilityPoint* point = FreeAbility(*this, collider)) {
        if (point->GetAbility() == Ability::Dryer) {
            character_look::SetBool(hairAnim.Get(), "isHairDrying", true);
            // The drying animation starts at once, while the return to the default hairstyle
            // follows after half a second and only if the style differs.
            if (styles.hairstyleId != styles.defaultHairstyleId)
                TriggerLater(*this, *point, &Human::ResetHairStyle);
        }
        if (point->GetAbility() == Ability::HairBrush) {
            point->TriggerOnAbilityWork();
            BrushHair();
        }
    }
    OnHeadDetectorEnterHook(collider);
}

// As with the teeth, a hair brush tries one stroke on entering and another on leaving.
void Human::OnHeadDetectorExit(engine::Collider2D& collider) {
    TrackExit(TrackedPoint::Head, collider);
    if (AbilityPoint* point = FreeAbility(*this, collider)) {
        if (point->GetAbility() == Ability::Dryer)
            character_look::SetBool(hairAnim.Get(), "isHairDrying", false);
        if (point->GetAbility() == Ability::HairBrush) {
            point->TriggerOnAbilityWork();
            BrushHair();
        }
    }
    OnHeadDetectorExitHook(collider);
}

// ---- the body ----

void Human::OnBodyDetectorEnter(engine::Collider2D& collider) {
    TrackEnter(TrackedPoint::Body, collider);
    if (AbilityPoint* point = FreeAbility(*this, collider)) {
        switch (point->GetAbility()) {
            case Ability::Fire:
                // Each cure answers only its own status: fire thaws a frozen human, water puts out
                // a burned one and the needle heals a sick one. Without that status the point is
                // not told that it worked.
                if (isFrozenStatus) TriggerLater(*this, *point, &Human::Defrost);
                break;
            case Ability::Water:
                if (isBurnedStatus) TriggerLater(*this, *point, &Human::Extinguish);
                break;
            case Ability::MagicInjectionNeedle:
                if (isSickStatus) TriggerLater(*this, *point, &Human::Heal);
                break;
            // Soap has no condition here; RubSoap decides whether the stroke counts.
            case Ability::Soap:
                point->TriggerOnAbilityWork();
                RubSoap();
                break;
            default:
                break;
        }
    }
    OnBodyDetectorEnterHook(collider);
}

void Human::OnBodyDetectorExit(engine::Collider2D& collider) {
    TrackExit(TrackedPoint::Body, collider);
    if (AbilityPoint* point = FreeAbility(*this, collider); point && point->GetAbility() == Ability::Soap) {
        point->TriggerOnAbilityWork();
        RubSoap();
    }
    OnBodyDetectorExitHook(collider);
}

// Compares the item with the five wear points and the two hands. Null gives false, so a caller
// needs no test of its own.
bool Human::IsNotAttachedItem(Item* item) {
    if (!item) return false;
    for (const engine::Ref<Item>* a :
         {&accessories.head, &accessories.eye, &accessories.leftEar, &accessories.rightEar, &accessories.back,
          &carryItems.leftHand, &carryItems.rightHand})
        if (a->Get() == item) return false;
    return true;
}

// Lets go of everything the detectors hold, without dropping or eating it, and shuts the mouth.
void Human::ReleaseDetectedObjects() {
    ReleaseTrackedObjects();
    if (Item* item = mouthDetectedItem.Get()) StopTrackingMouth(*this, *item);
    mouthDetectedItem = nullptr;
    character_look::SetBool(faceAnim.Get(), "isOpenMouth", false);
}

// Runs the base class step first, then forgets the detected objects.
void Human::ScheduleTouchRefresh() {
    DraggableObject::ScheduleTouchRefresh();
    ReleaseDetectedObjects();
}

}  // namespace game
