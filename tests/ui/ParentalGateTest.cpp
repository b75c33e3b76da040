/*
 * Tests the parental gate, in its birth-year and its arithmetic form, by typing on the number pad
 * and noting the answers a caller hears. Ask subscribes a Caller and opens the gate; the last
 * digit starts a short judgement, after which the gate either closes with true or shakes, clears
 * the digits and unlocks the keys. Closing it by its control answers false. Some tests step in
 * between the last digit and the verdict, to check that a pending result does not reach the wrong
 * caller or leave the keys locked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/services/TrustedClock.h"
#include "game-data/GameConfig.h"

namespace {

// Asks the gate and writes down every answer it hears.
struct Caller : engine::Behaviour {
    std::vector<bool> heard;
    // Unsubscribes before noting the answer, so one Ask hears at most one; Ask subscribes the
    // caller again for the next round. The removal happens inside the gate's own notification.
    void OnResult(bool passed) {
        if (auto* g = game::GameManager::GetResultPopup(game::ResultPopupId::ParentalGate))
            g->OnComplete.Remove(this, &Caller::OnResult);
        heard.push_back(passed);
    }
};

class GateTest : public uiscene::UiSceneTest {
public:
    Caller* caller = nullptr;
    void SetUp() override {
        UiSceneTest::SetUp();
        caller = &engine::SceneObject::Create("Caller").AddComponent<Caller>();
        // Mid-2030 on the clock the gate trusts.
        engine::Services::SetClock(
            std::make_unique<engine::TrustedClock>(std::make_shared<engine::FakeDeviceClock>(
                engine::DateTime(2030, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc))));
    }
    void Ask(game::ResultPopup& g, Caller& who) {
        g.OnComplete.Add(&who, &Caller::OnResult);
        g.SetActivate(true);
    }
    static std::string TextOf(const engine::Ref<engine::TextMesh>& t) { return t->GetText(); }
    bool KeysEnabled() const {
        for (auto* k : keys)
            if (!k->IsEnabled()) return false;
        return true;
    }
};

// The limits count in calendar years, with both ends accepted: from 1930, a hundred years before
// the clock's 2030, to 2030 minus the least age. 1929 and the year after the last good one are
// refused.
TEST_F(GateTest, AgeGateAcceptsBirthYearsFromAHundredYearsAgoToTheLeastAge) {
    const int y = 2030;
    const int m = game::GameConfig::Player().minAgeForVerify;
    struct Case {
        std::string year;
        bool accepted;
    };
    const Case cases[] = {
        {std::to_string(y - m), true},
        {std::to_string(y - m + 1), false},
        {std::to_string(y - 100), true},
        {std::to_string(y - 101), false},
        {"0000", false},
        {std::to_string(y - 40), true},
    };
    auto& g = InstallGate<game::ParentalGatePopup_Age>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        caller->heard.clear();
        Ask(g, *caller);
        TypeDigits(c.year.substr(0, 3));
        EXPECT_EQ(TextOf(g.thirdText), c.year.substr(2, 1));
        EXPECT_EQ(TextOf(g.fourthText), "");
        TypeDigits(c.year.substr(3));
        EXPECT_EQ(TextOf(g.fourthText), c.year.substr(3, 1));
        eng.Advance(0.1f);
        if (c.accepted) {
            EXPECT_EQ(caller->heard, std::vector<bool>{true});
            EXPECT_FALSE(g.IsActivate());
        } else {
            EXPECT_TRUE(caller->heard.empty());
            EXPECT_TRUE(g.IsActivate());
            EXPECT_FALSE(KeysEnabled());
            eng.Advance(1.1f);  // the shake, then the retry
            EXPECT_TRUE(KeysEnabled());
            EXPECT_EQ(g.numpad->GetCurrentText(), "");
            EXPECT_EQ(TextOf(g.fristText), "");
            // A refusal leaves the gate open and the caller subscribed; closing here gives it
            // false and clears the way for the next case.
            g.HandleCloseClick();
            EXPECT_EQ(caller->heard, std::vector<bool>{false});
        }
    }
}

// The answer has two boxes to fill, so it needs two digits. In a sum, b is at least 10 - a: for a
// = 3 it runs from 7 to 9. A product takes a from 5 to 9 and b from 2 to 5, so it lies between 10
// and 45.
TEST_F(GateTest, QuizQuestionsAlwaysHaveTwoDigitAnswersWithinTheirRanges) {
    auto& g = InstallGate<game::ParentalGatePopup_Quiz>();
    std::set<int> sums, products;
    for (uint64_t seed = 1; seed <= 400; seed++) {
        // Seeded before the gate opens, because opening it draws the question.
        eng.GetRandom().Seed(seed);
        g.SetActivate(true);
        const int a = std::stoi(TextOf(g.fristText));
        const int b = std::stoi(TextOf(g.thirdText));
        const std::string sign = TextOf(g.secondText);
        EXPECT_EQ(TextOf(g.fourthText), "=");
        if (sign == "+") {
            EXPECT_GE(a, 2);
            EXPECT_LE(a, 9);
            EXPECT_GE(b, 10 - a);
            EXPECT_LE(b, 9);
            EXPECT_EQ(g.answer, a + b);
            sums.insert(g.answer);
        } else {
            ASSERT_EQ(sign, "x");
            EXPECT_GE(a, 5);
            EXPECT_LE(a, 9);
            EXPECT_GE(b, 2);
            EXPECT_LE(b, 5);
            EXPECT_EQ(g.answer, a * b);
            products.insert(g.answer);
        }
        g.SetActivate(false);
    }
    // Both kinds, from their smallest to their largest answer.
    EXPECT_EQ(*sums.begin(), 10);
    EXPECT_EQ(*sums.rbegin(), 18);
    EXPECT_EQ(*products.begin(), 10);
    EXPECT_EQ(*products.rbegin(), 45);
}

TEST_F(GateTest, QuizRightAnswerClosesWithTrueAndAWrongOneRetriesTheSameQuestion) {
    auto& g = InstallGate<game::ParentalGatePopup_Quiz>();
    for (uint64_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE(seed);
        eng.GetRandom().Seed(seed);
        caller->heard.clear();
        Ask(g, *caller);
        const std::string question = TextOf(g.fristText) + TextOf(g.secondText) + TextOf(g.thirdText);
        // Must have two digits, or it would not be judged, and must differ from the right answer:
        // 10, or 11 when 10 is right.
        const int wrong = g.answer == 10 ? 11 : 10;
        TypeDigits(std::to_string(wrong));
        EXPECT_EQ(TextOf(g.fifthText) + TextOf(g.sixthText), std::to_string(wrong));
        EXPECT_FALSE(KeysEnabled());
        TypeDigits("7");  // locked while judged and shaken: no third digit
        EXPECT_EQ(g.numpad->GetCurrentText(), std::to_string(wrong));
        eng.Advance(1.2f);
        EXPECT_TRUE(KeysEnabled());
        EXPECT_EQ(TextOf(g.fifthText), "");
        EXPECT_EQ(TextOf(g.fristText) + TextOf(g.secondText) + TextOf(g.thirdText), question);
        EXPECT_TRUE(caller->heard.empty());

        TypeDigits(std::to_string(g.answer));
        eng.Advance(0.1f);
        EXPECT_EQ(caller->heard, std::vector<bool>{true});
        EXPECT_FALSE(g.IsActivate());
    }
}

// One digit is not judged, so the keys stay on. keys[10] is the delete key.
TEST_F(GateTest, DeletingTheOnlyDigitLeavesNothingToJudge) {
    auto& g = InstallGate<game::ParentalGatePopup_Quiz>();
    Ask(g, *caller);
    TypeDigits("4");
    EXPECT_EQ(TextOf(g.fifthText), "4");
    Tap(*keys[10]);
    EXPECT_EQ(TextOf(g.fifthText), "");
    EXPECT_EQ(TextOf(g.sixthText), "");
    EXPECT_TRUE(KeysEnabled());
    Tap(*keys[10]);  // nothing left to delete
    EXPECT_EQ(g.numpad->GetCurrentText(), "");
    eng.Advance(1.0f);
    EXPECT_TRUE(caller->heard.empty());
}

// Closing the gate while a right answer is still being judged answers false, and a caller that
// opens the gate again at once hears nothing until it has answered itself.
TEST_F(GateTest, ClosingCancelsAPendingAcceptance) {
    auto& g = InstallGate<game::ParentalGatePopup_Quiz>();
    Ask(g, *caller);
    // The test lets no time pass between the last digit and the close, so the acceptance is still
    // pending when the gate shuts.
    TypeDigits(std::to_string(g.answer));
    g.HandleCloseClick();
    EXPECT_EQ(caller->heard, std::vector<bool>{false});

    auto& second = engine::SceneObject::Create("Second").AddComponent<Caller>();
    Ask(g, second);
    // Well past the 0.1 s in which an acceptance arrives, so one left over from the first caller
    // would reach the second here.
    eng.Advance(0.5f);
    EXPECT_TRUE(second.heard.empty());
    EXPECT_TRUE(g.IsActivate());
    TypeDigits(std::to_string(g.answer));
    eng.Advance(0.1f);
    EXPECT_EQ(second.heard, std::vector<bool>{true});
}

// 2029 is one year before the clock's year and is refused. The gate shuts 0.05 s later, before the
// retry; were the retry lost with it, the keys would stay locked and the old digits in place.
TEST_F(GateTest, RetryAfterARefusalStillRunsWhenTheGateWasClosed) {
    auto& g = InstallGate<game::ParentalGatePopup_Age>();
    Ask(g, *caller);
    TypeDigits("2029");
    eng.Advance(0.05f);
    g.SetActivate(false);
    eng.Advance(1.2f);
    EXPECT_TRUE(KeysEnabled());
    EXPECT_EQ(g.numpad->GetCurrentText(), "");
    EXPECT_EQ(TextOf(g.fristText), "");
}

// With a text missing, the gate shows no digits, and even the right answer brings no verdict.
TEST_F(GateTest, AGateMissingAPartNeverAnswersTrue) {
    auto& g = InstallGate<game::ParentalGatePopup_Quiz>();
    g.sixthText = nullptr;
    Ask(g, *caller);
    TypeDigits(std::to_string(g.answer));
    eng.Advance(0.5f);
    EXPECT_TRUE(caller->heard.empty());
    EXPECT_EQ(TextOf(g.fifthText), "");
    g.HandleCloseClick();  // its close control still answers
    EXPECT_EQ(caller->heard, std::vector<bool>{false});
}

}  // namespace
