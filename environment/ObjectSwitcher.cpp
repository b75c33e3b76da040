/*
 * Steps an index through a list of scene objects and shows the one it points at. Taps reach the
 * handlers that BindTaps connects for the current mode; each handler works out an index and hands
 * it to SetObject, which checks readiness and lock, updates the arrows, swaps the visible object
 * and raises the event. The starter state takes the same path, so start-up and taps end in the
 * same display.
 */
#include "environment/ObjectSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TouchItem.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(ObjectSwitcher::SwitchMode, SwitchMode, GAME_OBJECT_SWITCHER_SWITCH_MODE_NAMES)

namespace game {

// Only the tap items of the current mode count, so a Single switcher is ready without the next and
// previous items. An empty target list also blocks readiness, which is what lets SetObject index
// the list after its range check.
std::vector<std::string_view> ObjectSwitcher::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (switchMode == SwitchMode::Single) {
        if (!singleUiItem) missing.emplace_back("singleUiItem");
    } else {
        if (!nextUiItem) missing.emplace_back("nextUiItem");
        if (!previousUiItem) missing.emplace_back("previousUiItem");
    }
    if (targetObjects.empty()) missing.emplace_back("targetObjects");
    return missing;
}

// Unbinding reads switchMode again, so the mode must not change between binding and unbinding.
void ObjectSwitcher::BindTaps(bool bind) {
    if (switchMode == SwitchMode::Single) {
        BindClick(singleUiItem.Get(), bind, this, &ObjectSwitcher::HandleClick);
    } else {
        BindClick(nextUiItem.Get(), bind, this, &ObjectSwitcher::HandleNextClick);
        BindClick(previousUiItem.Get(), bind, this, &ObjectSwitcher::HandlePreviousClick);
    }
}

void ObjectSwitcher::SetObject(int index) {
    if (!IsReady()) {
        starterObjectIndex = index;
        return;
    }
    if (IsLocked()) return;
    // With three targets LastIndex() is 2, so both 3 and -1 fall back to 0.
    if (index < 0 || index > LastIndex()) index = 0;
    currentIndex = index;
    if (switchMode == SwitchMode::NextPrevious) {
        // With three targets and no loop, index 0 stops the previous item and index 2 the next
        // one; with infinityLoop both stay usable.
        const bool canNext = currentIndex < LastIndex() || infinityLoop;
        const bool canPrevious = currentIndex > 0 || infinityLoop;
        // The tap items stay visible; only their taps stop.
        if (engine::TouchItem* next = nextUiItem.Get()) next->SetEnabled(canNext);
        if (engine::TouchItem* previous = previousUiItem.Get()) previous->SetEnabled(canPrevious);
        if (engine::SceneObject* arrow = nextObject.Get()) arrow->SetActive(canNext);
        if (engine::SceneObject* arrow = previousObject.Get()) arrow->SetActive(canPrevious);
    }
    // Hiding every target first means the old index need not be remembered, and it also clears
    // objects that were left active in the scene before start.
    HideAllObject();
    if (engine::SceneObject* target = targetObjects[static_cast<size_t>(currentIndex)].Get()) target->SetActive(true);
    OnSwitchObject.Raise(currentIndex);
}

void ObjectSwitcher::HideAllObject() {
    if (!IsReady()) return;
    for (const engine::Ref<engine::SceneObject>& target : targetObjects)
        if (engine::SceneObject* o = target.Get()) o->SetActive(false);
}

// Wraps whatever infinityLoop says: with three targets, taps from 0 give 1, 2, 0.
void ObjectSwitcher::HandleClick() {
    SetObject(currentIndex >= LastIndex() ? 0 : currentIndex + 1);
}

// At the last index without looping this sets the same index again, which on an unlocked switcher
// still raises OnSwitchObject.
void ObjectSwitcher::HandleNextClick() {
    if (currentIndex < LastIndex())
        SetObject(currentIndex + 1);
    else
        SetObject(infinityLoop ? 0 : LastIndex());
}

// With three targets, a step back from 0 goes to 2 when looping and stays at 0 otherwise.
void ObjectSwitcher::HandlePreviousClick() {
    if (currentIndex > 0)
        SetObject(currentIndex - 1);
    else
        SetObject(infinityLoop ? LastIndex() : 0);
}

void ObjectSwitcher::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "switchMode", switchMode);
    engine::Visit(v, "singleUiItem", singleUiItem);
    engine::Visit(v, "nextUiItem", nextUiItem);
    engine::Visit(v, "previousUiItem", previousUiItem);
    engine::Visit(v, "nextObject", nextObject);
    engine::Visit(v, "previousObject", previousObject);
    engine::Visit(v, "targetObjects", targetObjects);
    engine::Visit(v, "infinityLoop", infinityLoop);
    engine::Visit(v, "starterObjectIndex", starterObjectIndex);
    engine::Visit(v, "starterLockState", starterLockState);
}

}  // namespace game
