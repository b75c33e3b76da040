/*
 * Asks a question, watches the keypad and reports true once the answer is right. Each text change
 * runs through HandleTextChange: ShowDigits draws it, Judge decides once enough digits are in, and
 * Verify starts the delayed success or failure step. The base class owns this flow and its timing,
 * while the age and quiz gates supply the question, the drawing, the judging and the reset.
 * Success closes the gate; failure leads back to an unlocked, empty keypad.
 */
#include "ui/ParentalGatePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameConfig.h"
#include "ui/Numpad.h"

namespace game {

namespace {
// i may be at most text.size(), or substr throws; the callers check it first.
std::string Digit(const std::string& text, size_t i) {
    return text.substr(i, 1);
}
}  // namespace

void ParentalGatePopup::VisitFields(engine::FieldVisitor& v) {
    ResultPopup::VisitFields(v);
    engine::Visit(v, "numpad", numpad);
    engine::Visit(v, "textbox", textbox);
    engine::Visit(v, "fristText", fristText);
    engine::Visit(v, "secondText", secondText);
    engine::Visit(v, "thirdText", thirdText);
    engine::Visit(v, "fourthText", fourthText);
    engine::VisitAsset(v, "verifySuccessShotSound", verifySuccessShotSound, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "verifyFailShotSound", verifyFailShotSound, engine::AssetKind::AudioClip);
}

void ParentalGatePopup::SetText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (engine::TextMesh* t = text.Get()) t->SetText(value);
}

void ParentalGatePopup::AwakeHook() {
    isValid = numpad && textbox && fristText && secondText && thirdText && fourthText && HasOwnParts();
}

void ParentalGatePopup::EnableHook() {
    if (!isValid) return;
    // The question and the empty keypad are in place before the first key is heard; the quiz's
    // answer is 0 until its first question.
    BeginAsking();
    if (Numpad* pad = numpad.Get()) pad->OnTextChange.Add(this, &ParentalGatePopup::HandleTextChange);
}

void ParentalGatePopup::DisableHook() {
    if (!isValid) return;
    if (Numpad* pad = numpad.Get()) pad->OnTextChange.Remove(this, &ParentalGatePopup::HandleTextChange);
    // An acceptance still pending belongs to the opening that just ended.
    pendingAcceptance.Kill();
}

void ParentalGatePopup::HandleTextChange(const std::string& text) {
    // The last digit is drawn before judging, and the keys lock before the delay starts, so
    // presses made while the verdict is pending are ignored.
    ShowDigits(text);
    const std::optional<bool> accepted = Judge(text);
    if (!accepted) return;
    if (Numpad* pad = numpad.Get()) pad->Lock();
    Verify(*accepted);
}

void ParentalGatePopup::Verify(bool accepted) {
    engine::Ref<ParentalGatePopup> self(this);
    // Which way it went, never what was asked or typed.
    engine::Log::Info(accepted ? "ParentalGate : answered" : "ParentalGate : wrong answer, asking again");
    if (accepted) {
        PlayShotSound(verifySuccessShotSound);
        pendingAcceptance = engine::Tweens::DelayedCall(0.1f,
                                                        [self] {
                                                            if (ParentalGatePopup* g = self.Get())
                                                                g->VerifySuccess();
                                                        })
                                .SetId(DelayedCallId())
                                .SetIgnoreTimeScale(true);
    } else {
        PlayShotSound(verifyFailShotSound);
        engine::Tweens::DelayedCall(0.1f,
                                    [self] {
                                        if (ParentalGatePopup* g = self.Get()) g->VerifyFail();
                                    })
            .SetId(DelayedCallId())
            .SetIgnoreTimeScale(true);
    }
}

void ParentalGatePopup::VerifySuccess() {
    // Raised before closing, because closing the gate by itself answers false.
    RaiseOnComplete(true);
    SetActivate(false);
}

void ParentalGatePopup::VerifyFail() {
    engine::Tweens::Kill(TextboxTweenId(), true);
    if (engine::SceneObject* box = textbox.Get())
        engine::Tweens::ShakePosition(box->GetTransform(), 0.75f, {25, 0, 0}, 25, 90, true)
            .SetId(TextboxTweenId());
    // The shake lasts 0.75 s and so is over before the retry. With the 0.1 s in Verify, the keys
    // stay locked for about 1.1 s after a wrong answer.
    engine::Tweens::DelayedCall(1.0f,
                                [self = engine::Ref<ParentalGatePopup>(this)] {
                                    if (ParentalGatePopup* g = self.Get()) g->RetryAfterFail();
                                })
        .SetId(DelayedCallId())
        .SetIgnoreTimeScale(true);
}

// ---- age ----

void ParentalGatePopup_Age::ResetInput() {
    // ResetValue raises no event, so ShowDigits does not run and the texts are emptied by hand.
    for (const auto* t : {&fristText, &secondText, &thirdText, &fourthText}) SetText(*t, "");
    if (Numpad* pad = numpad.Get()) {
        pad->ResetValue();
        pad->Unlock();
    }
}

void ParentalGatePopup_Age::ShowDigits(const std::string& text) {
    const size_t n = text.size() <= 4 ? text.size() : 0;
    const engine::Ref<engine::TextMesh>* texts[] = {&fristText, &secondText, &thirdText, &fourthText};
    for (size_t i = 0; i < 4; i++) SetText(*texts[i], i < n ? Digit(text, i) : "");
}

std::optional<bool> ParentalGatePopup_Age::Judge(const std::string& text) {
    if (text.size() != 4) return std::nullopt;
    const int year = std::stoi(text);
    const int thisYear = engine::Services::Clock().Now().Year();
    const int minAge = GameConfig::Player().minAgeForVerify;
    // Only years are compared. If this year is 2024 and the least age 18, 1924 to 2006 pass, while
    // 1923 and 2007 fail.
    return thisYear - 100 <= year && year <= thisYear - minAge;
}

// ---- quiz ----

void ParentalGatePopup_Quiz::VisitFields(engine::FieldVisitor& v) {
    ParentalGatePopup::VisitFields(v);
    engine::Visit(v, "fifthText", fifthText);
    engine::Visit(v, "sixthText", sixthText);
}

bool ParentalGatePopup_Quiz::HasOwnParts() const {
    return fifthText && sixthText;
}

void ParentalGatePopup_Quiz::NewQuestion() {
    engine::Random& random = engine::Engine::Current().GetRandom();
    int a = 0;
    int b = 0;
    std::string sign;
    if (random.Range(0, 100) < 50) {
        a = random.Range(2, 10);
        // The upper bound of Range is exclusive. a is drawn first because b depends on it: a = 2
        // allows b = 8 or 9, and a = 9 allows 1 to 9, so the sum runs from 10 to 18.
        b = random.Range(10 - a, 10);
        sign = "+";
        answer = a + b;
    } else {
        a = random.Range(5, 10);
        // The product runs from 5 x 2 = 10 to 9 x 5 = 45. Judge decides at exactly two digits, so
        // wider bounds must still keep the result within 10 to 99.
        b = random.Range(2, 6);
        sign = "x";
        answer = a * b;
    }
    SetText(fristText, std::to_string(a));
    SetText(secondText, sign);
    SetText(thirdText, std::to_string(b));
    SetText(fourthText, "=");
    ResetAnswer();
}

void ParentalGatePopup_Quiz::ResetAnswer() {
    SetText(fifthText, "");
    SetText(sixthText, "");
    if (Numpad* pad = numpad.Get()) {
        pad->ResetValue();
        pad->Unlock();
    }
}

void ParentalGatePopup_Quiz::ShowDigits(const std::string& text) {
    const size_t n = text.size() <= 2 ? text.size() : 0;
    SetText(fifthText, n >= 1 ? Digit(text, 0) : "");
    SetText(sixthText, n >= 2 ? Digit(text, 1) : "");
}

std::optional<bool> ParentalGatePopup_Quiz::Judge(const std::string& text) {
    // With 12 expected, "1" decides nothing, "12" is accepted, and "07" reads as 7 and is refused.
    if (text.size() != 2) return std::nullopt;
    return std::stoi(text) == answer;
}

}  // namespace game
