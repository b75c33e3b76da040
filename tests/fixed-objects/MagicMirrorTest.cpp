// The magic mirror: a press, after its action delay, plays one of its actions drawn at random,
// shows the action's object for its duration and, at the action's emotion delay, makes every
// human and animal within its radius show the action's emotion; the mirror takes no press until
// both are over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/MagicMirror.h"
#include "tests/fixed-objects/EmotionFaces.h"
#include "tests/fixed-objects/FurnitureFixture.h"
#include "tests/world/FingerDrag.h"

namespace {

using emotionfaces::FaceCat;
using emotionfaces::FaceHuman;
using engine::SceneObject;
using engine::Vector3;
using game::Emotion;
using game::MagicMirror;

constexpr Vector3 kAt{1000, -100, 0};
using Faces = std::vector<std::string>;

class MagicMirrorTest : public emotionfaces::EmotionFacesTest<furnituretest::FurnitureTest> {
public:
    void SetUp() override {
        EmotionFacesTest::SetUp();
        Clips({"Ting", "Whoosh"}, 0.5f);
        engine::Random::Shared().Seed(11);
    }

    // One action with its object: shown `duration`, emotion after `emotionDelay`.
    static MagicMirror::ActionData Action(SceneObject& mirror, const char* name, float duration, float emotionDelay,
                                          Emotion emotion) {
        MagicMirror::ActionData a;
        SceneObject& object = Child(name, mirror);
        object.SetActive(false);
        a.actionObject = &object;
        a.actionEffect = &Loop(Child(std::string(name) + "Effect", mirror));
        a.actionShotSound = {"Whoosh"};
        a.duration = duration;
        a.triggerEmotionDelay = emotionDelay;
        a.emotion = emotion;
        a.playAnimateEmotion = true;
        return a;
    }
    // The mirror at kAt with a press area; `prepare` gives it its actions before it wakes (one
    // "Rainbow" action of 2 s with its emotion at 1 s when it gives none).
    MagicMirror& Make(const std::function<void(MagicMirror&)>& prepare = {}) {
        SceneObject& o = Child("MagicMirror", AreaOf(game::AreaId::FrontManor).GetSceneObject());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        engine::TouchItem& touch = TapArea("TouchArea", o, {80, 80});
        touch.GetTransform().SetLocalPosition({0, 0, -10});
        MagicMirror& m = o.AddComponent<MagicMirror>();
        m.uiItem = &touch;
        m.tapEffect = &Loop(Child("Tap", o));
        m.tapShotSound = {"Ting"};
        if (prepare) prepare(m);
        if (!prepare) m.actions.push_back(Action(o, "Rainbow", 2, 1, Emotion::Happy));
        o.SetActive(true);
        StepOnce(2);
        return m;
    }
    // A finger's tap on the mirror (the mirror answers its press).
    void Press() { worldtest::FingerDrag(*this, 1).Tap(kAt); }
    // What was shown since the last call, sorted.
    Faces Shown() {
        Faces s = TakeShown();
        std::sort(s.begin(), s.end());
        return s;
    }
};

// The default radius is 250: a character whose 100-wide collider reaches into it reacts, one whose
// collider stays just outside does not. Each reacts once per action.
TEST_F(MagicMirrorTest, EveryoneWithinTheRadiusShowsTheEmotionOnceAndNobodyOutside) {
    Person("inside", {kAt.x + 290, kAt.y, 0});
    Pet("cat", {kAt.x - 200, kAt.y, 0});
    Person("outside", {kAt.x + 310, kAt.y, 0});
    MagicMirror& m = Make();
    EXPECT_FLOAT_EQ(m.actionRadius, 250);
    EXPECT_FLOAT_EQ(m.actionDelay, 1);
    Press();
    RunFor(1.9f);
    EXPECT_TRUE(Shown().empty()) << "the emotion comes 1 s after the action, 2 s after the press";
    RunFor(0.2f);
    EXPECT_EQ(Shown(), (Faces{"cat:Happy:1", "inside:Happy:1"}));
    RunFor(3);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(MagicMirrorTest, TheActionObjectShowsForItsDurationAfterTheDelay) {
    MagicMirror& m = Make();
    SceneObject& rainbow = *m.actions[0].actionObject.Get();
    Press();
    EXPECT_TRUE(m.tapEffect->IsPlaying());
    EXPECT_EQ(Heard("Ting"), 1);
    RunFor(0.9f);
    EXPECT_FALSE(rainbow.ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(rainbow.ActiveSelf());
    EXPECT_TRUE(m.actions[0].actionEffect->IsPlaying());
    EXPECT_EQ(Heard("Whoosh"), 1);
    RunFor(1.8f);
    EXPECT_TRUE(rainbow.ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(rainbow.ActiveSelf());
}

// Busy from the press until the later of the action's end (plus a fixed step) and its emotion:
// presses in that window are dropped, the first after it is taken.
TEST_F(MagicMirrorTest, PressesWhileBusyAreDroppedUntilBothTheActionAndTheEmotionAreOver) {
    struct Case {
        const char* name;
        float duration;
        float emotionDelay;
    };
    Person("near", {kAt.x + 100, kAt.y, 0});
    for (const Case& c : {Case{"ObjectLasts", 2, 1}, Case{"EmotionLater", 1, 3}}) {
        SCOPED_TRACE(c.name);
        MagicMirror& m = Make([&](MagicMirror& mm) {
            mm.actions.push_back(Action(mm.GetSceneObject(), "Act", c.duration, c.emotionDelay, Emotion::Shock));
        });
        const float busy = m.actionDelay + std::max(c.duration, c.emotionDelay);
        Press();
        RunFor(busy / 2);
        Press();
        RunFor(busy / 2 - 0.1f);
        EXPECT_TRUE(m.IsBusy());
        Press();
        RunFor(0.2f);
        EXPECT_FALSE(m.IsBusy());
        EXPECT_EQ(Shown(), (Faces{"near:Shock:1"})) << "one action for the three presses";
        EXPECT_EQ(Heard("Ting"), 1);
        Press();
        EXPECT_TRUE(m.IsBusy());
        RunFor(busy + 0.2f);
        EXPECT_EQ(Shown(), (Faces{"near:Shock:1"}));
        engine::Destroy(m.GetSceneObject());
        Mixer().Clear();
        StepOnce();
    }
}

// An emotion later than the action's end: the object is hidden first, the emotion comes later.
TEST_F(MagicMirrorTest, AnEmotionLaterThanTheActionComesAfterTheObjectIsHidden) {
    Person("near", {kAt.x + 100, kAt.y, 0});
    MagicMirror& m = Make([](MagicMirror& mm) {
        mm.actions.push_back(Action(mm.GetSceneObject(), "Act", 1, 2.5f, Emotion::Sad));
    });
    SceneObject& act = *m.actions[0].actionObject.Get();
    Press();
    RunFor(2.1f);
    EXPECT_FALSE(act.ActiveSelf());
    EXPECT_TRUE(Shown().empty());
    RunFor(1.5f);
    EXPECT_EQ(Shown(), (Faces{"near:Sad:1"}));
}

// Each press draws one action from the seeded shared source, uniformly over the list.
TEST_F(MagicMirrorTest, ActionsAreDrawnAtRandomFromTheSharedSource) {
    Person("near", {kAt.x + 100, kAt.y, 0});
    Make([](MagicMirror& mm) {
        mm.actions.push_back(Action(mm.GetSceneObject(), "Laugh", 0.5f, 0.1f, Emotion::VeryHappy));
        mm.actions.push_back(Action(mm.GetSceneObject(), "Scare", 0.5f, 0.1f, Emotion::Frightened));
    });
    std::map<std::string, int> seen;
    for (int i = 0; i < 40; i++) {
        Press();
        RunFor(1.7f);
        for (const std::string& s : Shown()) seen[s]++;
    }
    EXPECT_EQ(seen["near:VeryHappy:1"] + seen["near:Frightened:1"], 40);
    EXPECT_GT(seen["near:VeryHappy:1"], 8);
    EXPECT_GT(seen["near:Frightened:1"], 8);
}

TEST_F(MagicMirrorTest, TappedWithoutAnimationItActsQuietly) {
    Person("near", {kAt.x + 100, kAt.y, 0});
    MagicMirror& m = Make();
    m.Tap(false);
    RunFor(2.2f);
    EXPECT_EQ(Shown(), (Faces{"near:Happy:1"}));
    EXPECT_TRUE(m.actions[0].actionObject->ActiveSelf());
    EXPECT_FALSE(m.tapEffect->IsPlaying());
    EXPECT_EQ(Heard("Ting") + Heard("Whoosh"), 0);
}

// Without its press area or without any action the mirror is named in the log and never acts.
TEST_F(MagicMirrorTest, WithoutItsPressAreaOrActionsItIsNamedAndInert) {
    struct Case {
        const char* name;
        const char* field;
        std::function<void(MagicMirror&)> prepare;
    };
    const Case cases[] = {
        {"NoPressArea", "uiItem",
         [](MagicMirror& m) {
             m.actions.push_back(MagicMirrorTest::Action(m.GetSceneObject(), "Act", 1, 1, Emotion::Happy));
             m.uiItem = nullptr;
         }},
        {"NoActions", "actions", [](MagicMirror&) {}},
    };
    Person("near", {kAt.x + 100, kAt.y, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagicMirror& m = Make(c.prepare);
        EXPECT_FALSE(m.IsReady());
        EXPECT_TRUE(log.Contains(std::string("MagicMirror : \"Game/World/FrontManor/MagicMirror\" sets no ") + c.field +
                                 "; it stays inert"))
            << testing::PrintToString(log.Lines());
        Press();
        m.Tap(true);
        RunFor(3);
        EXPECT_FALSE(m.IsBusy());
        EXPECT_TRUE(Shown().empty());
        engine::Destroy(m.GetSceneObject());
        StepOnce();
    }
}

}  // namespace
