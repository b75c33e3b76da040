/*
 * Runs an Animator against a small two-layer controller and checks which state each layer is in
 * after a given amount of time. The fixture registers the controller under a name, adds an
 * Animator to an object and binds it by that name, so each fixture test starts from the default
 * states. Time reaches the animator either directly through its own Advance, as one step, or
 * through the engine, which also respects whether the component is enabled. Later tests cover
 * disabling, values set before binding, refused parameters and a missing controller. The last test
 * needs no engine: it damages a controller on purpose and checks what Validate removes or repairs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

using namespace engine;
using C = AnimatorController;

// Body layer: "idle" loops; "happy" plays once then goes back to "idle"; "wave" -> "bow" ->
// "idle" chains; "sit" follows the "isSitState" bool; "jump" fires on a trigger.
// Face layer: "blink" only.
C Controller() {
    C c;
    // The last three values are the bool, int and float defaults, and the type decides which one
    // counts: "mood" starts at 2 and "attackSpeed" at 1.
    c.parameters = {{"isSitState", AnimatorParameterType::Bool, false, 0, 0},
                    {"jump", AnimatorParameterType::Trigger, false, 0, 0},
                    {"attackSpeed", AnimatorParameterType::Float, false, 0, 1},
                    {"mood", AnimatorParameterType::Int, false, 2, 0}};
    C::Layer body;
    body.name = "Base";
    body.defaultState = "idle";
    // The first number is the length in seconds, which the timings in the tests rest on: "wave"
    // and then "bow" take 0.2 + 0.3 = 0.5 seconds to reach "idle".
    body.states = {{"idle", 1, 1, true, ""},   {"happy", 0.5f, 1, false, "idle"}, {"wave", 0.2f, 1, false, "bow"},
                   {"bow", 0.3f, 1, false, "idle"}, {"sit", 1, 1, true, ""},     {"jump", 0.4f, 1, false, "idle"}};
    // The last entry names no source state, so "jump" can be entered from "sit" as well, which
    // BoolAndTriggerTransitions relies on.
    body.transitions = {{"idle", "sit", {{"isSitState", AnimatorConditionMode::If, 0}}, -1},
                        {"sit", "idle", {{"isSitState", AnimatorConditionMode::IfNot, 0}}, -1},
                        {"", "jump", {{"jump", AnimatorConditionMode::If, 0}}, -1}};
    C::Layer face;
    // No default state is given here; the layer is expected to start on its first state, "blink".
    face.name = "Face";
    face.states = {{"blink", 0.1f, 1, true, ""}};
    c.layers = {body, face};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Must stay above obj: members are built in declaration order, so the engine exists by the
    // time Create runs.
    Engine eng;
    SceneObject& obj = SceneObject::Create("Cat");
    Animator* anim = nullptr;

    AnimatorTest() {
        // Registration has to come before SetController, which looks the controller up by name; an
        // unknown name leaves the animator without one.
        C::Register("test/cat", Controller());
        anim = &obj.AddComponent<Animator>();
        anim->SetController("test/cat");
    }
    // Goes through the engine rather than the animator, so a disabled animator gets no time from
    // it.
    void Seconds(float s) { eng.Advance(s); }
};

TEST_F(AnimatorTest, StartsOnEachLayersDefaultState) {
    EXPECT_EQ(anim->LayerCount(), 2);
    EXPECT_EQ(anim->GetCurrentStateName(0), "idle");
    EXPECT_EQ(anim->GetCurrentStateName(1), "blink");
    // There is no layer 2, and asking for one gives an empty name instead of failing.
    EXPECT_EQ(anim->GetCurrentStateName(2), "");
    EXPECT_EQ(anim->GetInteger("mood"), 2);
    EXPECT_FLOAT_EQ(anim->GetFloat("attackSpeed"), 1);
}

TEST_F(AnimatorTest, StateMovesOnByItselfAfterItsLength) {
    anim->Play("happy");
    Seconds(0.4f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "happy");
    // 0.6 seconds in total against a length of 0.5, so about 0.1 is left over for "idle", whose
    // length is 1; the bound of 0.2 leaves room for how the engine splits the time.
    Seconds(0.2f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "idle");
    // The time past the end carries into the next state.
    EXPECT_GT(anim->GetCurrentNormalizedTime(0), 0);
    EXPECT_LT(anim->GetCurrentNormalizedTime(0), 0.2f);
}

TEST_F(AnimatorTest, ChainOfStatesRunsThroughInOneLongStep) {
    anim->Play("wave");
    // One step crosses a whole state: 0.2 goes to "wave" and the other 0.25 into "bow", short of
    // its 0.3. The next 0.1 brings "bow" to 0.35, so 0.05 spills into "idle".
    anim->Advance(0.45f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "bow");
    anim->Advance(0.1f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "idle");
    EXPECT_NEAR(anim->GetCurrentNormalizedTime(0), 0.05f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedAndNormalisedStartScaleTheTime) {
    anim->SetSpeed(2);
    anim->Play("happy", 0, 0.5f);  // a quarter second left, at double speed
    // Starts at 0.25 of 0.5 seconds; 0.1 at speed 2 adds 0.2, giving 0.45 / 0.5 = 0.9. The same
    // step again passes the end.
    anim->Advance(0.1f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "happy");
    EXPECT_NEAR(anim->GetCurrentNormalizedTime(0), 0.9f, 1e-5f);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "idle");
}

TEST_F(AnimatorTest, BoolAndTriggerTransitions) {
    anim->SetBool("isSitState", true);
    // Setting a parameter changes no state by itself; conditions are looked at when the animator
    // steps, so even a tiny step is enough.
    anim->Advance(0.01f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "sit");
    anim->SetTrigger("jump");
    EXPECT_TRUE(anim->GetTrigger("jump"));
    anim->Advance(0.01f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "jump");
    EXPECT_FALSE(anim->GetTrigger("jump"));  // used up
    // "jump" lasts 0.4, so this step finishes it and moves on to "idle" by its next state, not by
    // a transition.
    anim->Advance(0.5f);
    // Back on idle, and still sitting by the bool: on to sit at the next step.
    EXPECT_EQ(anim->GetCurrentStateName(0), "idle");
    anim->Advance(0.01f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "sit");
}

TEST_F(AnimatorTest, PlayFindsTheFirstLayerWithTheState) {
    // Layer -1 means search: "blink" is found on layer 1 and layer 0 is left alone.
    anim->Play("blink", -1, 0);
    EXPECT_EQ(anim->GetCurrentStateName(1), "blink");
    EXPECT_TRUE(anim->HasState(0, "sit"));
    EXPECT_FALSE(anim->HasState(1, "sit"));
    LogCapture log;
    anim->Play("fly");
    // "sit" exists, but only on layer 0; naming a layer turns the search off, so this fails and is
    // logged just like "fly".
    anim->Play("sit", 1);
    EXPECT_EQ(anim->GetCurrentStateName(0), "idle");
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("\"fly\""));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStillAndKeepsWhatItIsTold) {
    anim->SetKeepAnimatorStateOnDisable(true);
    anim->Play("happy");
    anim->SetEnabled(false);
    anim->SetBool("isSitState", true);
    // Long enough to end "happy" four times over, had any time reached the animator.
    Seconds(2);
    EXPECT_EQ(anim->GetCurrentStateName(0), "happy");
    anim->SetEnabled(true);
    EXPECT_TRUE(anim->GetBool("isSitState"));
    // "happy" ends after 0.5 and leads to "idle"; the bool set while disabled then takes it on to
    // "sit". That needs more than one animator step, since a step that lands on "idle" does not
    // also leave it.
    Seconds(0.6f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "sit");
}

TEST_F(AnimatorTest, WithoutKeepStateDisablingResetsStatesButNotValues) {
    anim->Play("sit");
    anim->SetInteger("mood", 7);
    anim->SetEnabled(false);
    // No time has passed, so the reset happens in the disabling itself and not at the next step.
    EXPECT_EQ(anim->GetCurrentStateName(0), "idle");
    anim->Play("wave");  // played while disabled: kept for the enable
    anim->SetEnabled(true);
    EXPECT_EQ(anim->GetCurrentStateName(0), "wave");
    EXPECT_EQ(anim->GetInteger("mood"), 7);
}

TEST_F(AnimatorTest, ValuesSetBeforeTheControllerBindsPersist) {
    SceneObject& o = SceneObject::Create("Late");
    o.SetActive(false);
    auto& a = o.AddComponent<Animator>();
    // Nothing is bound yet, so there is no parameter list to check either name against. Binding
    // keeps the value the controller declares and drops "nonsense".
    a.SetBool("isSitState", true);
    a.SetFloat("nonsense", 3);
    a.SetController("test/cat");
    EXPECT_TRUE(a.GetBool("isSitState"));
    EXPECT_FALSE(a.HasParameter("nonsense"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreRefused) {
    LogCapture log;
    anim->SetBool("isFlying", true);
    anim->SetFloat("isSitState", 1);
    EXPECT_FALSE(anim->GetBool("isFlying"));
    EXPECT_FALSE(anim->GetBool("isSitState"));
    // One line for each of the three bad calls: writing an unknown name, writing a float to a
    // bool, and reading the unknown name. Reading "isSitState" is valid and adds none.
    EXPECT_EQ(log.Lines().size(), 3u);
    anim->SetLogWarnings(false);
    anim->SetBool("isFlying", true);
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(AnimatorTest, WithoutAControllerItRecordsWhatItIsTold) {
    SceneObject& o = SceneObject::Create("Plain");
    auto& a = o.AddComponent<Animator>();
    // Neither the parameter nor the state has to be declared anywhere while no controller is
    // bound; both are simply remembered and can be read back.
    a.SetBool("isIdleState", true);
    a.Play("idle");
    EXPECT_TRUE(a.GetBool("isIdleState"));
    EXPECT_EQ(a.GetCurrentStateName(0), "idle");
    LogCapture log;
    a.SetController("test/none");
    EXPECT_TRUE(log.Contains("test/none"));
    EXPECT_EQ(a.GetController(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);  // said once
}

TEST(AnimatorControllerTest, ValidationDropsWhatCannotWorkAndNamesIt) {
    C c = Controller();
    c.layers[0].states.push_back({"idle", 1, 1, true, ""});          // duplicate
    c.layers[0].states.push_back({"fall", 0, 1, false, "nowhere"});  // bad length, bad next state
    c.layers[0].transitions.push_back({"idle", "missing", {}, -1});
    c.layers[0].transitions.push_back({"idle", "sit", {{"noParam", AnimatorConditionMode::If, 0}}, -1});
    c.layers[1].defaultState = "stare";
    LogCapture log;
    EXPECT_FALSE(c.Validate("cat.json"));
    // The duplicate state, the zero length, the unknown next state, the two transitions and the
    // unknown default state make six.
    EXPECT_EQ(log.Lines().size(), 6u);
    EXPECT_TRUE(log.Contains("cat.json: layers[0].states[6].length"));
    EXPECT_TRUE(log.Contains("layers[0].states[6].nextState"));
    EXPECT_TRUE(log.Contains("layers[1].defaultState"));
    // Validate edits the controller in place. Of eight states only the duplicate goes, so "fall"
    // moves from index 7 to 6, the index the messages use; its length is repaired to 1 rather than
    // the state being dropped.
    EXPECT_EQ(c.layers[0].states.size(), 7u);
    EXPECT_EQ(c.layers[0].transitions.size(), 3u);
    EXPECT_FLOAT_EQ(c.layers[0].states[6].length, 1);
    EXPECT_TRUE(Controller().Validate("clean"));
}

}  // namespace
