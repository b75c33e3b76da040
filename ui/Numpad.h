#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/UiObject.h"

namespace engine {
class TouchItem;
}

namespace game {

// The parental gate's on-screen keypad: ten digit keys and a delete key. Every change of the
// entered digits tells OnNumberChange (the number) and then OnTextChange (the digits). While
// locked the keys are disabled and ignored.
class Numpad : public UiObject {
public:
    engine::Event<int> OnNumberChange;
    engine::Event<const std::string&> OnTextChange;
    engine::Ref<engine::TouchItem> oneUiItem, twoUiItem, threeUiItem, fourUiItem, fiveUiItem, sixUiItem,
        sevenUiItem, eightUiItem, nineUiItem, zeroUiItem;
    engine::Ref<engine::TouchItem> delUiItem;
    // Most digits accepted.
    int maxNumLenght = 4;
    std::string currentText;
    bool isLocked = false;
    // Set when created: all eleven keys are there.
    bool isValid = false;

    bool IsLocked() const { return isLocked; }
    // 0 when nothing is entered.
    int GetCurrentNumber() const;
    const std::string& GetCurrentText() const { return currentText; }
    // Forgets the digits without telling anyone.
    void ResetValue();
    void Lock();
    void Unlock();

    void PressDigit(int digit);
    void PressDelete();
    void PressOne() { PressDigit(1); }
    void PressTwo() { PressDigit(2); }
    void PressThree() { PressDigit(3); }
    void PressFour() { PressDigit(4); }
    void PressFive() { PressDigit(5); }
    void PressSix() { PressDigit(6); }
    void PressSeven() { PressDigit(7); }
    void PressEight() { PressDigit(8); }
    void PressNine() { PressDigit(9); }
    void PressZero() { PressDigit(0); }

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Numpad"; }

private:
    struct Key {
        engine::Ref<engine::TouchItem> Numpad::*item;
        void (Numpad::*press)();
    };
    static const Key kKeys[11];
    void SetKeysEnabled(bool on);
    void TellChange();
};

}  // namespace game
