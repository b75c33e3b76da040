#pragma once

// The two parental gates: result popups that answer true once a grown-up has answered their
// question on the keypad, false when closed. ParentalGatePopup_Age asks for a year of birth,
// ParentalGatePopup_Quiz for the result of a small sum or product; the scene registers one of
// them as the ParentalGate result popup.
//
// Once the last digit is in, the keys lock while the answer is judged (0.1 s): a right answer
// then closes the gate with true; a wrong one shakes the text box and a second later empties the
// answer and unlocks the keys. Closing the gate, by any means, cancels a pending acceptance, so
// a caller that opens the gate again within that 0.1 s never hears true for an answer it did not
// get.

#include <optional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ui/Popup.h"

namespace engine {
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

class Numpad;

// What both gates share: the keypad, the text box that shakes, the first four texts, the sounds
// and the judging steps.
class ParentalGatePopup : public ResultPopup {
public:
    engine::Ref<Numpad> numpad;
    engine::Ref<engine::SceneObject> textbox;
    engine::Ref<engine::TextMesh> fristText;
    engine::Ref<engine::TextMesh> secondText;
    engine::Ref<engine::TextMesh> thirdText;
    engine::Ref<engine::TextMesh> fourthText;
    engine::AssetName verifySuccessShotSound;
    engine::AssetName verifyFailShotSound;
    // Set when created: every reference the gate needs is there. An invalid gate binds nothing
    // and never answers true.
    bool isValid = false;

    void HandleTextChange(const std::string& text);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void VisitFields(engine::FieldVisitor& v) override;

    engine::TweenId DelayedCallId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-call"); }
    engine::TweenId TextboxTweenId() const {
        return engine::TweenId::Text(GetInstanceID(), "_animate-textbox");
    }

protected:
    virtual bool HasOwnParts() const = 0;
    // What a new opening starts with.
    virtual void BeginAsking() = 0;
    virtual void ShowDigits(const std::string& text) = 0;
    // Whether the answer is right, or nothing while it is not complete.
    virtual std::optional<bool> Judge(const std::string& text) = 0;
    // Empties the answer and unlocks the keys after a refusal.
    virtual void RetryAfterFail() = 0;

    static void SetText(const engine::Ref<engine::TextMesh>& text, const std::string& value);

private:
    void Verify(bool accepted);
    void VerifySuccess();
    void VerifyFail();

    engine::Tween pendingAcceptance;
};

class ParentalGatePopup_Age : public ParentalGatePopup {
public:
    // Empties the four texts and the keypad and unlocks it.
    void ResetInput();

    std::string_view TypeName() const override { return "ParentalGatePopup_Age"; }

protected:
    bool HasOwnParts() const override { return true; }
    void BeginAsking() override { ResetInput(); }
    void ShowDigits(const std::string& text) override;
    // Four digits: a year from Y - 100 to Y - M (Y this year, M the configured least age).
    std::optional<bool> Judge(const std::string& text) override;
    void RetryAfterFail() override { ResetInput(); }
};

class ParentalGatePopup_Quiz : public ParentalGatePopup {
public:
    engine::Ref<engine::TextMesh> fifthText;
    engine::Ref<engine::TextMesh> sixthText;
    // The result of the current question: 10 to 18 for a sum, 10 to 45 for a product.
    int answer = 0;

    // Draws a question: a sum a + b of 10 to 18, or a product a x b of 10 to 45, so every answer
    // has two digits.
    void NewQuestion();
    void ResetAnswer();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ParentalGatePopup_Quiz"; }

protected:
    bool HasOwnParts() const override;
    // A new question each time the gate opens; the same question on a retry.
    void BeginAsking() override { NewQuestion(); }
    void ShowDigits(const std::string& text) override;
    std::optional<bool> Judge(const std::string& text) override;
    void RetryAfterFail() override { ResetAnswer(); }
};

}  // namespace game
