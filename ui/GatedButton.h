#pragma once

#include "ui/UiButton.h"

namespace game {

// A button whose action waits behind the parental gate when `parentalGate` is set: the click
// opens the gate with HandleParentalGateResult subscribed, which unsubscribes itself and acts
// only when the gate was passed. Without the flag the click acts at once.
class GatedButton : public UiButton {
public:
    bool parentalGate = false;

    void OnClick() override;
    void HandleParentalGateResult(bool passed);
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    virtual void GatedAction() = 0;
};

}  // namespace game
