/*
 * Flips a state on each click of its touch item and shows it by activating one of two objects. The
 * item that was subscribed to is remembered apart from the configured one, so the handler is
 * always removed from where it was added.
 */
#include "engine/ui/ToggleButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TouchItem.h"

namespace engine {

TouchItem* ToggleButton::GetUiItem() const { return TouchItem::FieldOrOwn(uiItem, *this); }

void ToggleButton::SetUiItem(TouchItem* item) {
    bool listening = subscribed.Get() != nullptr;
    if (listening) OnDisable();
    uiItem.Reset(item);
    if (listening) OnEnable();
}

void ToggleButton::SetIsOn(bool on) {
    // Setting the present state does nothing, so OnToggle is raised only for real changes.
    if (on == isOn) return;
    isOn = on;
    // The objects are switched before the event, so listeners find them already matching the new
    // state.
    ShowState();
    OnToggle.Raise();
}

void ToggleButton::SetStateObjects(SceneObject* on, SceneObject* off) {
    onStateObject.Reset(on);
    offStateObject.Reset(off);
    ShowState();
}

void ToggleButton::ShowState() {
    if (SceneObject* o = onStateObject.Get()) o->SetActive(isOn);
    if (SceneObject* o = offStateObject.Get()) o->SetActive(!isOn);
}

void ToggleButton::HandleClick() { SetIsOn(!isOn); }

void ToggleButton::Awake() { ShowState(); }

void ToggleButton::OnEnable() {
    if (TouchItem* item = GetUiItem()) {
        item->OnClick.Add(this, &ToggleButton::HandleClick);
        subscribed.Reset(item);
    }
}

void ToggleButton::OnDisable() {
    // Uses the remembered item, because GetUiItem() may by now resolve to another one.
    if (TouchItem* item = subscribed.Get()) item->OnClick.Remove(this, &ToggleButton::HandleClick);
    subscribed.Reset();
}

void ToggleButton::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "uiItem", uiItem);
    Visit(v, "onStateObject", onStateObject);
    Visit(v, "offStateObject", offStateObject);
    Visit(v, "isOn", isOn);
}

}  // namespace engine
