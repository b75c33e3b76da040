/*
 * Runs GatedAction from one of two places: from OnClick when Ask returns true, or later from
 * HandleParentalGateResult when Answered returns true for the gate's result.
 */
#include "ui/GatedButton.h"

#include "ui/ParentalGateProtocol.h"

namespace game {

void GatedButton::VisitFields(engine::FieldVisitor& v) {
    UiButton::VisitFields(v);
    engine::Visit(v, "parentalGate", parentalGate);
}

void GatedButton::OnClick() {
    if (ParentalGateProtocol::Ask(this, &GatedButton::HandleParentalGateResult, parentalGate)) GatedAction();
}

void GatedButton::HandleParentalGateResult(bool passed) {
    if (ParentalGateProtocol::Answered(this, &GatedButton::HandleParentalGateResult, passed)) GatedAction();
}

}  // namespace game
