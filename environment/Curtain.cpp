/*
 * Runs two window props that add or remove a share of their area's prop light when opened or
 * closed. For both, a click on either UI item flips the current state through a single setter,
 * which before readiness only records the request in starterStage. ApplyStarterState first passes
 * the share to the area, then sends starterStage through that same setter. Since isOn starts
 * false, an open starter stage counts as a change and adds light, while a closed one adds none.
 */
#include "environment/Curtain.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "world/Area.h"

namespace game {

namespace {
// The prop's share of light joins or leaves its area's lit prop light, on a change of state only.
void ChangeLight(EnvironmentObject& prop, bool wasOn, bool isOn, float share) {
    // With a share of 0.1, false to true adds 0.1 and true to true does nothing, so repeated
    // requests cannot pile up light.
    if (wasOn == isOn) return;
    Area* area = prop.GetAreaParent();
    if (!area) return;
    isOn ? area->AddPropLight(share) : area->RemovePropLight(share);
}

void InitLight(EnvironmentObject& prop, float share) {
    if (Area* area = prop.GetAreaParent()) area->InitPropLight(share);
}
}  // namespace

void Curtain::VisitFields(engine::FieldVisitor& v) {
    ReadyProp::VisitFields(v);
    engine::Visit(v, "onStateUiItem", onStateUiItem);
    engine::Visit(v, "offStateUiItem", offStateUiItem);
    engine::Visit(v, "onStateCurtainObject", onStateCurtainObject);
    engine::Visit(v, "offStateCurtainObject", offStateCurtainObject);
    engine::Visit(v, "lightIntensity", lightIntensity);
    engine::Visit(v, "starterStage", starterStage);
    engine::Visit(v, "childObjects", childObjects);
    childSet.VisitFields(v);
}

void Curtain::ApplyStarterState() {
    InitLight(*this, lightIntensity);
    InitCurtain();
}

// Both items share one handler because the click toggles isOn, whichever item was pressed.
void Curtain::BindTaps(bool bind) {
    BindClick(onStateUiItem.Get(), bind, this, &Curtain::HandleClick);
    BindClick(offStateUiItem.Get(), bind, this, &Curtain::HandleClick);
}

void Curtain::HandleClick() {
    if (IsReady()) SetCurtainActive(!isOn);
}

void Curtain::SetCurtainActive(bool open) {
    if (!IsReady()) {
        starterStage = open;
        return;
    }
    // Must come before isOn is overwritten, as it compares the old state with the new.
    ChangeLight(*this, isOn, open, lightIntensity);
    isOn = open;
    ShowTwoStates(open, onStateUiItem.Get(), offStateUiItem.Get(), onStateCurtainObject.Get(),
                  offStateCurtainObject.Get());
    SetObjectsActive(childObjects, open);
    open ? childSet.Open() : childSet.Close(true);
}

void Blinds::VisitFields(engine::FieldVisitor& v) {
    ReadyProp::VisitFields(v);
    engine::Visit(v, "onStateUiItem", onStateUiItem);
    engine::Visit(v, "offStateUiItem", offStateUiItem);
    engine::Visit(v, "blindsObject", blindsObject);
    engine::Visit(v, "blindsRange", blindsRange);
    engine::Visit(v, "lightIntensity", lightIntensity);
    engine::Visit(v, "starterStage", starterStage);
}

engine::TweenId Blinds::BlindsTweenId() const {
    engine::SceneObject* o = blindsObject.Get();
    return o ? engine::TweenId(o->GetInstanceID()) : engine::TweenId();
}

void Blinds::ApplyStarterState() {
    InitLight(*this, lightIntensity);
    InitBlinds();
}

void Blinds::BindTaps(bool bind) {
    BindClick(onStateUiItem.Get(), bind, this, &Blinds::HandleClick);
    BindClick(offStateUiItem.Get(), bind, this, &Blinds::HandleClick);
}

void Blinds::HandleClick() {
    if (IsReady()) SetBlindsActive(!isOn, true);
}

void Blinds::ShowOnStateUiItem() {
    SetUiItemActive(onStateUiItem.Get(), true);
}

void Blinds::ShowOffStateUiItem() {
    SetUiItemActive(offStateUiItem.Get(), true);
}

void Blinds::SetBlindsActive(bool open, bool animate) {
    if (!IsReady()) {
        starterStage = open;
        return;
    }
    engine::SceneObject* blinds = blindsObject.Get();
    // Ends a move still under way, so two tweens never pull the blinds towards different heights.
    if (blinds) engine::Tweens::Kill(BlindsTweenId());
    ChangeLight(*this, isOn, open, lightIntensity);
    // State and light switch as the move starts, so IsOn already reports the target while the
    // blinds travel.
    isOn = open;
    // With a blindsRange of 100, open means local y 100 and closed means 0.
    const float y = open ? blindsRange : 0;
    if (animate && blinds) {
        SetUiItemActive(onStateUiItem.Get(), false);
        SetUiItemActive(offStateUiItem.Get(), false);
        // The callback holds a Ref and checks it, since the prop may be gone when the tween
        // completes a second later.
        engine::Tweens::MoveLocalY(blinds->GetTransform(), y, 1)
            .SetId(BlindsTweenId())
            .OnComplete([r = engine::Ref<Blinds>(this), open] {
                if (Blinds* b = r.Get()) open ? b->ShowOnStateUiItem() : b->ShowOffStateUiItem();
            });
        return;
    }
    // Also reached by an animated request without a blinds object: the UI items still switch, only
    // the move is skipped.
    SetUiItemActive(onStateUiItem.Get(), open);
    SetUiItemActive(offStateUiItem.Get(), !open);
    if (!blinds) return;
    engine::Vector3 p = blinds->GetTransform().GetLocalPosition();
    p.y = y;
    blinds->GetTransform().SetLocalPosition(p);
}

void Blinds::DestroyHook() {
    // The tween id comes from the blinds object, so without that object there is no id to kill.
    if (blindsObject.Get()) engine::Tweens::Kill(BlindsTweenId());
}

}  // namespace game
