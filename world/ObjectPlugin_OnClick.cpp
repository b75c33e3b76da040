/*
 * Runs a list of actions when its host is clicked. The host is a fixed object, heard through a
 * touch item, or a draggable object, heard through its own click event or the plugin's touch item.
 * Awake checks the references once, and without a valid set Subscribe does nothing. Both click
 * handlers meet in RunActions, which passes the list to ActionCore and starts the cooldown;
 * ActionCore works through the host methods at the end.
 */
#include "world/ObjectPlugin_OnClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TouchItem.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/FixedObject.h"
#include "world/World.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(ObjectPlugin_OnClick::PluginMode, ClickPluginMode,
                                GAME_CLICK_PLUGIN_MODE_NAMES)
GAME_NESTED_ENUM_DEFINE_ENTRIES(ObjectPlugin_OnClick::ActionType, ClickActionType,
                                GAME_CLICK_ACTION_TYPE_NAMES)

namespace game {

void ObjectPlugin_OnClick::ActionData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "type", type);
    VisitCommonFields(v, "callbackEvent", callbackEvent);
}

void ObjectPlugin_OnClick::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "pluginMode", pluginMode);
    engine::Visit(v, "draggableObject", draggableObject);
    engine::Visit(v, "fixedObject", fixedObject);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "usePluginUiItem", usePluginUiItem);
    engine::Visit(v, "actions", actions);
    engine::Visit(v, "clickCooldown", clickCooldown);
}

std::vector<std::string> ObjectPlugin_OnClick::ContentProblems() const {
    std::vector<std::string> problems;
    ActionCore::AddProblems(*this, actions, 0, problems);
    return problems;
}

// ---- life ----

void ObjectPlugin_OnClick::Awake() {
    if (pluginMode == PluginMode::FixedObject) {
        isValid = fixedObject && uiItem;
    } else {
        // A draggable host needs a touch item only when the plugin listens to one instead of the
        // object's click event.
        isValid = draggableObject && (!usePluginUiItem || uiItem);
    }
    if (isValid) Setup();
}

void ObjectPlugin_OnClick::Setup() {
    if (pluginMode == PluginMode::FixedObject) {
        // Taken once, on waking; a source given to the host later is not picked up.
        if (FixedObject* f = fixedObject.Get()) audioSource = f->audioSource;
    } else if (DraggableObject* d = draggableObject.Get()) {
        audioSource = d->audioSource;
    }
}

void ObjectPlugin_OnClick::OnEnable() {
    Subscribe(true);
}

void ObjectPlugin_OnClick::OnDisable() {
    Subscribe(false);
}

void ObjectPlugin_OnClick::Subscribe(bool subscribe) {
    if (!isValid) return;
    // HandleClick is overloaded, so each cast names the form wanted: no argument for the touch
    // item, the object for the draggable's event.
    const auto onItem = static_cast<void (ObjectPlugin_OnClick::*)()>(&ObjectPlugin_OnClick::HandleClick);
    const auto onObject =
        static_cast<void (ObjectPlugin_OnClick::*)(DraggableObject&)>(&ObjectPlugin_OnClick::HandleClick);
    // Adding and removing must take the same branch, so pluginMode and usePluginUiItem have to
    // stay unchanged while the plugin is enabled.
    if (pluginMode == PluginMode::FixedObject || usePluginUiItem) {
        engine::TouchItem* item = uiItem.Get();
        if (!item) return;
        subscribe ? item->OnClick.Add(this, onItem) : item->OnClick.Remove(this, onItem);
    } else if (DraggableObject* d = draggableObject.Get()) {
        subscribe ? d->AddOnClick(this, onObject) : d->RemoveOnClick(this, onObject);
    }
}

void ObjectPlugin_OnClick::HandleClick() {
    RunActions();
}

void ObjectPlugin_OnClick::HandleClick(DraggableObject& /*obj*/) {
    RunActions();
}

void ObjectPlugin_OnClick::RunActions() {
    // Clicks during the cooldown are dropped, not queued.
    if (isClickCooldown) return;
    ActionCore::RunAll(*this, actions, 0);
    StartClickCooldown(clickCooldown);
}

void ObjectPlugin_OnClick::StartClickCooldown(float seconds) {
    isClickCooldown = true;
    // Stops an earlier timer from cutting the new cooldown short.
    CancelInvoke("OnClickCooldownComplete");
    Invoke("OnClickCooldownComplete", seconds, [this] { OnClickCooldownComplete(); });
}

void ObjectPlugin_OnClick::EndClickCooldown() {
    isClickCooldown = false;
    CancelInvoke("OnClickCooldownComplete");
}

void ObjectPlugin_OnClick::OnClickCooldownComplete() {
    EndClickCooldown();
}

Area* ObjectPlugin_OnClick::GetHostArea() {
    if (pluginMode == PluginMode::FixedObject) {
        if (FixedObject* f = fixedObject.Get()) return f->GetAreaParent();
    } else if (DraggableObject* d = draggableObject.Get()) {
        return d->GetAreaParent();
    }
    // Reached only when the host reference is empty.
    return World::CurrentArea();
}

void ObjectPlugin_OnClick::StopAudio() {
    if (engine::AudioSource* s = audioSource.Get()) s->Stop();
}

// ---- the action core's host ----

ActionRecord* ObjectPlugin_OnClick::ActionAt(ActionKey key) {
    // The plugin has a single list, number 0. Another list or an index past the end gives null:
    // with 3 actions, index 3 is out.
    return key.list == 0 && key.index < actions.size() ? &actions[key.index] : nullptr;
}

std::string ObjectPlugin_OnClick::ActionPath(ActionKey key) const {
    return "actions[" + std::to_string(key.index) + "]";
}

bool ObjectPlugin_OnClick::MotionAllowed() {
    if (pluginMode == PluginMode::FixedObject) return true;
    // Fixed hosts always allow motion; a draggable one decides by its own flag, and a lost one
    // refuses.
    const DraggableObject* d = draggableObject.Get();
    return d && d->isEnableMovementCommand;
}

bool ObjectPlugin_OnClick::DestroyAllowed() {
    if (pluginMode == PluginMode::FixedObject) return true;
    const DraggableObject* d = draggableObject.Get();
    return d && d->isEnableDestroyCommand;
}

engine::AudioSource* ObjectPlugin_OnClick::ActionAudio() {
    return audioSource.Get();
}

DraggableObject* ObjectPlugin_OnClick::SlidingObject() {
    return pluginMode == PluginMode::DraggableObject ? draggableObject.Get() : nullptr;
}

void ObjectPlugin_OnClick::InvokeCallbacks(ActionRecord& action) {
    // The cast holds because ActionAt hands out only elements of actions, which are ActionData.
    static_cast<ActionData&>(action).callbackEvent.Invoke();
}

}  // namespace game
