/*
 * Collects key presses into a string of digits and tells listeners after each change. A table
 * pairs the key items with their press methods, and checking, binding, unbinding and enabling all
 * loop over it. Presses end in PressDigit or PressDelete, which change currentText and then call
 * TellChange.
 */
#include "ui/Numpad.h"

#include <algorithm>
#include <limits>

#include "engine/ui/TouchItem.h"

namespace game {

// A new key needs an entry here and a matching array size in the header; one left out is neither
// bound nor locked.
const Numpad::Key Numpad::kKeys[11] = {
    {&Numpad::oneUiItem, &Numpad::PressOne},     {&Numpad::twoUiItem, &Numpad::PressTwo},
    {&Numpad::threeUiItem, &Numpad::PressThree}, {&Numpad::fourUiItem, &Numpad::PressFour},
    {&Numpad::fiveUiItem, &Numpad::PressFive},   {&Numpad::sixUiItem, &Numpad::PressSix},
    {&Numpad::sevenUiItem, &Numpad::PressSeven}, {&Numpad::eightUiItem, &Numpad::PressEight},
    {&Numpad::nineUiItem, &Numpad::PressNine},   {&Numpad::zeroUiItem, &Numpad::PressZero},
    {&Numpad::delUiItem, &Numpad::PressDelete},
};

void Numpad::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "oneUiItem", oneUiItem);
    engine::Visit(v, "twoUiItem", twoUiItem);
    engine::Visit(v, "threeUiItem", threeUiItem);
    engine::Visit(v, "fourUiItem", fourUiItem);
    engine::Visit(v, "fiveUiItem", fiveUiItem);
    engine::Visit(v, "sixUiItem", sixUiItem);
    engine::Visit(v, "sevenUiItem", sevenUiItem);
    engine::Visit(v, "eightUiItem", eightUiItem);
    engine::Visit(v, "nineUiItem", nineUiItem);
    engine::Visit(v, "zeroUiItem", zeroUiItem);
    engine::Visit(v, "delUiItem", delUiItem);
    engine::Visit(v, "maxNumLenght", maxNumLenght);
}

void Numpad::AwakeHook() {
    isValid = std::all_of(std::begin(kKeys), std::end(kKeys),
                          [this](const Key& k) { return (this->*k.item).Get(); });
}

void Numpad::EnableHook() {
    if (!isValid) return;
    for (const Key& k : kKeys)
        if (engine::TouchItem* item = (this->*k.item).Get()) item->OnClick.Add(this, k.press);
}

void Numpad::DisableHook() {
    if (!isValid) return;
    for (const Key& k : kKeys)
        if (engine::TouchItem* item = (this->*k.item).Get()) item->OnClick.Remove(this, k.press);
}

void Numpad::SetKeysEnabled(bool on) {
    for (const Key& k : kKeys)
        if (engine::TouchItem* item = (this->*k.item).Get()) item->SetEnabled(on);
}

void Numpad::Lock() {
    // The flag also stops direct calls to PressDigit and PressDelete, which disabled keys alone
    // would not.
    isLocked = true;
    SetKeysEnabled(false);
}

void Numpad::Unlock() {
    isLocked = false;
    SetKeysEnabled(true);
}

int Numpad::GetCurrentNumber() const {
    // A keypad allowed more digits than an int holds stops at the largest int.
    int64_t n = 0;
    // n is at most 2147483647 before each step, so n * 10 + 9 fits 64 bits. Leading zeros vanish:
    // "0420" gives 420, while the text keeps all four digits.
    for (char c : currentText) {
        n = n * 10 + (c - '0');
        if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return static_cast<int>(n);
}

void Numpad::ResetValue() {
    if (isValid) currentText.clear();
}

void Numpad::TellChange() {
    // The number goes out before the text is copied, so a reset by a number listener reaches the
    // text listeners as an empty string.
    OnNumberChange.Raise(GetCurrentNumber());
    const std::string text = currentText;  // a listener may reset the keypad meanwhile
    OnTextChange.Raise(text);
}

void Numpad::PressDigit(int digit) {
    if (isLocked) return;
    digit = std::clamp(digit, 0, 9);
    // Digits past the limit are dropped without an event. The cast keeps the comparison signed, so
    // a limit of 0 or less accepts nothing.
    if (static_cast<int>(currentText.size()) >= maxNumLenght) return;
    currentText.push_back(static_cast<char>('0' + digit));
    TellChange();
}

void Numpad::PressDelete() {
    if (isLocked || currentText.empty()) return;
    currentText.pop_back();
    TellChange();
}

}  // namespace game
