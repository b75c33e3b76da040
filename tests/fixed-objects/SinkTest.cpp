// The sink: the shown button turns the water the other way; the running water grows and fades in
// over five seconds, or shrinks and fades out, from wherever it stands, with its loop effect and
// sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/Sink.h"
#include "tests/fixed-objects/FurnitureFixture.h"

using engine::SceneObject;
using game::Sink;

namespace {

class SinkTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Tap"}, 2);
    }

    Sink& MakeSink(bool starter, const std::function<void(Sink&)>& prepare = {}) {
        SceneObject& o = SceneObject::Create("Sink", &Objects());
        o.SetActive(false);
        Sink& s = o.AddComponent<Sink>();
        s.onStateUiItem = &Child("On", o).AddComponent<engine::TouchItem>();
        s.offStateUiItem = &Child("Off", o).AddComponent<engine::TouchItem>();
        s.onStateObject = &Child("Running", o);
        s.offStateObject = &Child("Dry", o);
        s.waterSprite = &Child("Water", o).AddComponent<engine::SpriteRenderer>();
        s.waterSprite->SetColor({0.5f, 0.7f, 1, 0.4f});
        s.waterflowingLoopEffect = &Loop(Child("Drops", o));
        s.waterflowingLoopSound = {"Tap"};
        s.starterState = starter;
        if (prepare) prepare(s);
        o.SetActive(true);
        sink = &s;
        return s;
    }
    float Scale() const { return sink->waterSprite->GetTransform().GetLocalScale().x; }
    float Alpha() const { return sink->waterSprite->GetColor().a; }
    bool OnShown() const { return sink->onStateUiItem->GetSceneObject().ActiveSelf(); }
    bool OffShown() const { return sink->offStateUiItem->GetSceneObject().ActiveSelf(); }
    bool Running() const { return sink->AudioSource()->IsPlaying() && sink->waterflowingLoopEffect->IsPlaying(); }
    void ClickShown() { (OnShown() ? sink->onStateUiItem : sink->offStateUiItem)->OnClick.Raise(); }

    Sink* sink = nullptr;
};

// Each start applies its state without a tween.
TEST_F(SinkTest, StartsInItsStarterStateAtOnce) {
    struct Case {
        bool on;
        float scale, alpha;
    };
    for (const Case& c : {Case{true, 1, 1}, Case{false, 0.1f, 0}}) {
        SCOPED_TRACE(c.on ? "on" : "off");
        MakeSink(c.on);
        EXPECT_EQ(sink->IsOn(), c.on);
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        EXPECT_FLOAT_EQ(Alpha(), c.alpha);
        EXPECT_FLOAT_EQ(sink->waterSprite->GetColor().b, 1) << "only the alpha changes";
        EXPECT_EQ(OnShown(), c.on);
        EXPECT_EQ(OffShown(), !c.on);
        EXPECT_EQ(sink->onStateObject->ActiveSelf(), c.on);
        EXPECT_EQ(Running(), c.on);
        EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Text(sink->GetInstanceID(), "_animate-water")));
        sink->GetSceneObject().SetActive(false);
    }
}

// Turned off, the loop stops at once and the water shrinks and fades over 5 s; turned on again
// after 2 s it grows back from where it stood.
TEST_F(SinkTest, AClickDuringTheChangeReversesItFromWhereItStands) {
    MakeSink(true);
    ClickShown();
    EXPECT_FALSE(sink->IsOn());
    EXPECT_FALSE(OnShown());
    EXPECT_TRUE(OffShown());
    EXPECT_FALSE(sink->AudioSource()->IsPlaying());
    EXPECT_FALSE(sink->waterflowingLoopEffect->IsPlaying());
    RunFor(2);
    // Out-quad, 2 s of 5: 0.64 of the way.
    EXPECT_NEAR(Scale(), 1 - 0.9f * 0.64f, 0.01f);
    EXPECT_NEAR(Alpha(), 1 - 0.64f, 0.01f);
    const float stood = Scale();
    ClickShown();
    EXPECT_TRUE(sink->IsOn());
    EXPECT_TRUE(Running());
    StepOnce();
    EXPECT_GT(Scale(), stood) << "growing from where it stood";
    EXPECT_LT(Scale(), stood + 0.02f);
    RunFor(2);
    EXPECT_LT(Scale(), 1);
    RunFor(3);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

// A state asked for before set-up becomes the starter state; a sink without its buttons stays
// inert.
TEST_F(SinkTest, BeforeSetUpOnlyTheStarterChangesAndWithoutButtonsItIsInert) {
    MakeSink(false, [](Sink& s) { s.SetSinkState(true, true); });
    EXPECT_TRUE(sink->starterState);
    EXPECT_TRUE(sink->IsOn());
    EXPECT_FLOAT_EQ(Scale(), 1) << "applied without animation";

    Sink& inert = MakeSink(false, [](Sink& s) { s.offStateUiItem = nullptr; });
    EXPECT_FALSE(inert.IsReady());
    EXPECT_EQ(inert.MissingReferences(), std::vector<std::string_view>{"offStateUiItem"});
    inert.onStateUiItem->OnClick.Raise();
    inert.SetSinkState(true, false);
    EXPECT_FALSE(inert.IsOn());
    EXPECT_TRUE(inert.starterState);
    EXPECT_FALSE(inert.AudioSource()->IsPlaying());
}

}  // namespace
