/*
 * Slides a single leaf between its closed place and that place plus slideRange, and supplies the
 * slide helper that the two-leaf sliding door uses as well. SetDoorState moves the leaf, then
 * shows the child objects at once or schedules their hiding, then switches the child set and
 * raises the event.
 */
#include "environment/Door_Slide.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

bool SlideLeaf(engine::SceneObject* leaf, engine::Vector3 to, engine::TweenId id, float duration,
               bool animate) {
    if (!leaf) return false;
    // Needed for an unanimated move too: a slide still running would carry the leaf away from the
    // position set here.
    engine::Tweens::Kill(id);
    if (animate) {
        engine::Tweens::MoveLocal(leaf->GetTransform(), to, duration).SetId(id);
    } else {
        leaf->GetTransform().SetLocalPosition(to);
    }
    return true;
}

void Door_Slide::VisitFields(engine::FieldVisitor& v) {
    Door::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "doorObject", doorObject);
    VisitEffectFields(v);
    engine::Visit(v, "slideDuration", slideDuration);
    engine::Visit(v, "slideRange", slideRange);
    engine::Visit(v, "starterDoorState", starterDoorState);
    engine::Visit(v, "starterLockState", starterLockState);
    engine::Visit(v, "childObjects", childObjects);
    childSet.VisitFields(v);
}

void Door_Slide::ApplyStarterState() {
    // Must be read before the starter state is applied, while the leaf still stands in its closed
    // place.
    if (engine::SceneObject* leaf = doorObject.Get())
        closedLocalPosition = leaf->GetTransform().GetLocalPosition();
    SingleDoor::ApplyStarterState();
}

void Door_Slide::BindTaps(bool bind) {
    BindPress<SingleDoor>(uiItem.Get(), bind, this, &SingleDoor::HandlePress);
}

void Door_Slide::SetDoorState(bool open, bool animate) {
    if (StoreBeforeReady(open)) return;
    if (RefuseWhileLocked(animate, !isOn)) return;
    // Placed after the lock check, so a refused request leaves a waiting hide in force.
    engine::Tweens::Kill(DelayedDeactivateTweenId());
    isOn = open;
    // Built from the stored closed place, not the current one, so repeated opens do not drift:
    // closed at x 20 with the default range, open is x 120 each time.
    const engine::Vector3 target = open ? closedLocalPosition + slideRange : closedLocalPosition;
    if (SlideLeaf(doorObject.Get(), target, AnimateDoorTweenId(), slideDuration, animate)) {
        PlayStateFeedback(open, animate);
    }
    if (open) {
        SetObjectsActive(childObjects, true);
        childSet.Open();
    } else {
        // The type is named because childObjects is a member of SingleDoor. The child set below
        // closes at once, ahead of this hide.
        HideLater<SingleDoor>(*this, &SingleDoor::childObjects, DelayedDeactivateTweenId(), slideDuration);
        childSet.Close(true);
    }
    RaiseSetDoorState(isOn, animate);
}

void Door_Slide::DestroyHook() {
    engine::Tweens::Kill(DelayedDeactivateTweenId());
    engine::Tweens::Kill(AnimateDoorTweenId());
}

}  // namespace game
