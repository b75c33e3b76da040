/*
 * Passes the gate's three content fields to the game manager's area switch when content runs the
 * operation registered as "Warp"; content finds fields and operation by the names given here.
 */
#include "fixed-objects/WarpGate.h"

#include "app/GameManager.h"

namespace game {

void WarpGate::Warp() {
    GameManager::SwitchArea(warpArea, warpAreaSection, showAds);
}

void WarpGate::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "warpArea", warpArea);
    engine::Visit(v, "warpAreaSection", warpAreaSection);
    engine::Visit(v, "showAds", showAds);
}

void WarpGate::DeclareOperations(engine::OperationList<WarpGate>& ops) {
    ops.Add("Warp", &WarpGate::Warp);
}

}  // namespace game
