#pragma once

#include "app/GameManager.h"
#include "ui/Popup.h"

namespace game {

// How a button or popup puts its action behind the parental gate: it subscribes its handler to
// the ParentalGate result popup and opens it; the handler first unsubscribes itself from that
// popup and acts only on a true answer. A close of the gate answers false.
struct ParentalGateProtocol {
    // True when the caller should act at once (no gate asked for); otherwise the gate is opened
    // with `handler` subscribed (without a gate in the scene nothing opens and nothing acts).
    template <class C>
    static bool Ask(C* owner, void (C::*handler)(bool), bool parentalGate) {
        if (!parentalGate) return true;
        if (ResultPopup* gate = GameManager::GetResultPopup(ResultPopupId::ParentalGate)) {
            gate->OnComplete.Add(owner, handler);
            gate->SetActivate(true);
        }
        return false;
    }
    // The handler's first step: unsubscribes it. Returns whether the gate was passed.
    template <class C>
    static bool Answered(C* owner, void (C::*handler)(bool), bool passed) {
        if (ResultPopup* gate = GameManager::GetResultPopup(ResultPopupId::ParentalGate))
            gate->OnComplete.Remove(owner, handler);
        return passed;
    }
};

}  // namespace game
