/*
 * Ties a tap on the gate's touch item to an area switch followed by the opening of the arrival
 * door. Readiness is decided once, in AwakeHook; the enable and disable hooks then add and remove
 * the same handler, so each enable is matched by a removal.
 */
#include "environment/WarpGate.h"

#include "app/GameManager.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door.h"

namespace game {

void WarpGate::AwakeHook() {
    isReady = MissingReferences().empty();
}

std::vector<std::string_view> WarpGate::MissingReferences() const {
    if (uiItem) return {};
    return {"uiItem"};
}

void WarpGate::EnableHook() {
    if (isReady) BindClick(true);
}

void WarpGate::DisableHook() {
    if (isReady) BindClick(false);
}

void WarpGate::BindClick(bool bind) {
    engine::TouchItem* item = uiItem.Get();
    // The item is looked up afresh at each call, as it may have gone since AwakeHook found it.
    if (!item) return;
    bind ? item->OnClick.Add(this, &WarpGate::Warp) : item->OnClick.Remove(this, &WarpGate::Warp);
}

void WarpGate::Warp() {
    GameManager::SwitchArea(warpArea, warpAreaSection, showAds);
    if (Door* door = targetDoor.Get()) door->SetDoorState(true, false);
}

void WarpGate::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "targetDoor", targetDoor);
    engine::Visit(v, "warpArea", warpArea);
    engine::Visit(v, "warpAreaSection", warpAreaSection);
    engine::Visit(v, "showAds", showAds);
}

void WarpGate::DeclareOperations(engine::OperationList<WarpGate>& ops) {
    // Reached by this name, Warp runs without the isReady check that guards the tap binding.
    ops.Add("Warp", &WarpGate::Warp);
}

}  // namespace game
