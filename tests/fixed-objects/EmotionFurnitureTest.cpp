// The furniture that makes the characters around it show an emotion: the emotion door, which
// answers the player's opening of its door for everyone in its spots, after a delay and with a
// cooldown; the happy mirror and the cannon, which answer a touch for every human and animal in
// their radius, after a delay, and then stay busy a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/Cannon.h"
#include "fixed-objects/EmotionDoor.h"
#include "fixed-objects/HappyMirror.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/WaterArea.h"
#include "tests/environment/DoorFixture.h"
#include "tests/fixed-objects/EmotionFaces.h"
#include "tests/world/FingerDrag.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::Emotion;

using emotionfaces::FaceCat;
using emotionfaces::FaceHuman;

class EmotionFurnitureTest : public emotionfaces::EmotionFacesTest<doortest::DoorTest> {
public:
    void SetUp() override {
        EmotionFacesTest::SetUp();
        engine::AudioClip::Register("Chime", 0.5f);
        engine::AudioClip::Register("Boom", 0.5f);
        engine::Random::Shared().Seed(7);
    }

    // Taps a world point with a finger: a press, and a release over it a step later (a click).
    void TapAt(Vector3 at) { worldtest::FingerDrag(*this, 1).Tap(at); }
};

using Faces = std::vector<std::string>;

// ---- the emotion door ----

class EmotionDoorTest : public EmotionFurnitureTest {
public:
    // A closed swinging door watched by an emotion door that lists an idle spot, a sit spot, a
    // cling spot and a water area; `prepare` runs before the emotion door wakes.
    game::EmotionDoor& MakeEmotionDoor(const std::function<void(game::EmotionDoor&)>& prepare = {}) {
        door = &MakeSwing();
        Wake(*door);
        idle = &MakeSpotOf<game::IdleSpot>({600, -150, 0}, [](game::IdleSpot& s, Parts&) { s.maxChildObject = 3; });
        sit = &MakeSpotOf<game::SitSpot>({1000, -150, 0});
        cling = &MakeSpotOf<game::ClingSpot>({1400, -150, 0});
        water = &MakeSpotOf<game::WaterArea>({1800, -150, 0});
        auto& ed = Prop<game::EmotionDoor>("EmotionDoor");
        ed.door = door;
        ed.idleSpots = {idle};
        ed.sitSpots = {sit};
        ed.clingSpots = {cling};
        ed.waterAreas = {water};
        ed.triggerChance = 100;
        ed.emotion = Emotion::Shock;
        if (prepare) prepare(ed);
        Wake(ed);
        return ed;
    }
    // Someone in every listed spot: two on the idle spot, one seated, one clinging, two bathing.
    void Populate() {
        idle->AddChildHuman(&Person("idleHuman", {600, -150, 0}), false);
        idle->AddChildAnimal(&Pet("idleCat", {620, -150, 0}), false);
        sit->AddChildHuman(&Person("seated", {1000, -150, 0}), false);
        cling->AddChildAnimal(&Pet("clinging", {1400, -150, 0}), false);
        water->AddChildAnimal(&Pet("bathingCat", {1800, -150, 0}), false);
        water->AddChildHuman(&Person("bather", {1820, -150, 0}), false);
        RunFor(0.6f);
    }
    // The player's opening and closing of the door, from code as a tap does it (animated).
    void OpenAndClose() {
        door->Open(true);
        StepOnce();
        door->Close(true);
        StepOnce();
    }

    game::Door_Swing* door = nullptr;
    game::IdleSpot* idle = nullptr;
    game::SitSpot* sit = nullptr;
    game::ClingSpot* cling = nullptr;
    game::WaterArea* water = nullptr;
};

TEST_F(EmotionDoorTest, OnlyThePlayersOpeningMakesEveryoneInTheSpotsReactInTheSpotsOrder) {
    struct Case {
        const char* name;
        bool isOn;
        bool animate;
        bool reacts;
    };
    for (const Case& c : {Case{"closed by the player", false, true, false},
                          Case{"opened without animation", true, false, false},
                          Case{"opened by the player", true, true, true}}) {
        SCOPED_TRACE(c.name);
        game::EmotionDoor& ed = MakeEmotionDoor([](game::EmotionDoor& e) { e.playAnimateEmotion = true; });
        Populate();
        door->SetDoorState(c.isOn, c.animate);
        RunFor(0.1f);
        if (c.reacts) {
            EXPECT_EQ(TakeShown(), (Faces{"idleHuman:Shock:1", "seated:Shock:1", "bather:Shock:1", "idleCat:Shock:1",
                                         "clinging:Shock:1", "bathingCat:Shock:1"}))
                << "humans first, then animals, each in the order of the spot lists";
        } else {
            EXPECT_TRUE(TakeShown().empty());
            EXPECT_FALSE(ed.IsTriggered());
        }
        ed.GetSceneObject().SetActive(false);
    }
}

TEST_F(EmotionDoorTest, ChanceZeroNeverTriggersAndAHundredTriggersEveryOpeningOutsideTheCooldown) {
    for (const float chance : {0.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        MakeEmotionDoor([chance](game::EmotionDoor& e) { e.triggerChance = chance; });
        sit->AddChildHuman(&Person("seated", {1000, -150, 0}), false);
        RunFor(0.6f);
        for (int i = 0; i < 20; i++) OpenAndClose();
        EXPECT_EQ(TakeShown().size(), chance > 0 ? 20u : 0u);
        door->GetSceneObject().SetActive(false);
    }
}

// Delay 1 s, cooldown 3 s (scaled time): the reaction comes a second after the opening; openings
// while it is pending or while the cooldown runs are dropped, not queued; after the cooldown the
// next opening reacts again.
TEST_F(EmotionDoorTest, TimelineOfDelayAndCooldown) {
    game::EmotionDoor& ed = MakeEmotionDoor([](game::EmotionDoor& e) {
        e.triggerEmotionDelay = 1;
        e.triggerEmotionCooldown = 3;
    });
    sit->AddChildHuman(&Person("seated", {1000, -150, 0}), false);
    RunFor(0.6f);

    OpenAndClose();
    EXPECT_TRUE(ed.IsTriggered());
    RunFor(0.5f);
    OpenAndClose();  // pending: dropped
    RunFor(0.4f);
    EXPECT_TRUE(TakeShown().empty()) << "not before the delay";
    RunFor(0.1f);
    EXPECT_EQ(TakeShown(), (Faces{"seated:Shock:0"}));
    EXPECT_FALSE(ed.IsTriggered());
    EXPECT_TRUE(ed.IsCooldown());

    RunFor(1);
    OpenAndClose();  // in the cooldown: dropped
    RunFor(1.5f);
    EXPECT_TRUE(TakeShown().empty());
    RunFor(0.6f);
    EXPECT_FALSE(ed.IsCooldown());
    OpenAndClose();
    RunFor(1.1f);
    EXPECT_EQ(TakeShown(), (Faces{"seated:Shock:0"})) << "the next opening after the cooldown";
}

TEST_F(EmotionDoorTest, AnOpeningThatFindsNobodyStartsNoCooldown) {
    game::EmotionDoor& ed = MakeEmotionDoor([](game::EmotionDoor& e) { e.triggerEmotionCooldown = 10; });
    OpenAndClose();
    RunFor(0.1f);
    EXPECT_FALSE(ed.IsTriggered());
    EXPECT_FALSE(ed.IsCooldown()) << "empty spots: no cooldown";

    // The seat's occupant that was destroyed is skipped; the one that arrives reacts at once.
    FaceHuman& gone = Person("gone", {600, -150, 0});
    idle->AddChildHuman(&gone, false);
    RunFor(0.6f);
    engine::Destroy(gone.GetSceneObject());
    sit->AddChildHuman(&Person("seated", {1000, -150, 0}), false);
    RunFor(0.6f);
    OpenAndClose();
    RunFor(0.1f);
    EXPECT_EQ(TakeShown(), (Faces{"seated:Shock:0"}));
    EXPECT_TRUE(ed.IsCooldown());
}

TEST_F(EmotionDoorTest, WithoutItsDoorOrOnceDestroyedItHearsNothing) {
    game::EmotionDoor& inert = MakeEmotionDoor([](game::EmotionDoor& e) { e.door = nullptr; });
    EXPECT_FALSE(inert.IsReady());
    EXPECT_EQ(inert.MissingReferences(), (std::vector<std::string_view>{"door"}));
    inert.TriggerEmotion();
    EXPECT_FALSE(inert.IsTriggered());

    game::EmotionDoor& ed = MakeEmotionDoor([](game::EmotionDoor& e) { e.triggerEmotionDelay = 1; });
    Populate();
    OpenAndClose();
    engine::Destroy(ed.GetSceneObject());
    RunFor(1.5f);
    OpenAndClose();
    RunFor(1.5f);
    EXPECT_TRUE(TakeShown().empty()) << "the pending reaction and the door's later openings are dropped";
    EXPECT_FALSE(door->OnSetDoorState.HasListeners());
}

// ---- the happy mirror and the cannon ----

constexpr Vector3 kAt{1000, -150, 0};

// The mirror and the cannon side by side in one table: what sets them off, when they react,
// with what, and for how long they stay busy.
struct Kind {
    const char* name;
    bool onPress;  // the press serves the touch (the mirror); else only the click does
    float delay;
    float busy;
    const char* emotion;
};
void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.name;
}

class RadiusEmotionTest : public EmotionFurnitureTest, public testing::WithParamInterface<Kind> {
public:
    // The object at kAt with its touch area, its effect and sound, and its animator.
    game::RadiusEmotion& Make(const std::function<void(game::RadiusEmotion&)>& prepare = {}) {
        SceneObject& o = Child(GetParam().name, Env());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        engine::TouchItem& touch = TapArea("TouchArea", o, {80, 80});
        touch.GetTransform().SetLocalPosition({0, 0, -10});
        effect = &Effect(o, "Effect");
        game::RadiusEmotion* made = nullptr;
        if (IsMirror()) {
            auto& m = o.AddComponent<game::HappyMirror>();
            m.uiItem = &touch;
            m.tapEffect = effect;
            m.tapShotSound = {"Chime"};
            made = &m;
        } else {
            auto& c = o.AddComponent<game::Cannon>();
            c.uiItem = &touch;
            c.animator = &Child("Barrel", o).AddComponent<engine::Animator>();
            c.animator->SetController("Cannon");
            c.fireEffect = effect;
            c.fireShotSound = {"Boom"};
            made = &c;
        }
        if (prepare) prepare(*made);
        o.SetActive(true);
        return *made;
    }
    bool IsMirror() const { return std::string(GetParam().name) == "HappyMirror"; }
    const char* Sound() const { return IsMirror() ? "Chime" : "Boom"; }
    bool Busy(game::RadiusEmotion& o) const {
        return IsMirror() ? static_cast<game::HappyMirror&>(o).IsTriggered() : static_cast<game::Cannon&>(o).IsFiring();
    }
    void Touch() { TapAt(kAt); }
    std::string Saw(const char* who) const { return std::string(who) + ":" + GetParam().emotion + ":1"; }

    engine::ParticleEffect* effect = nullptr;
};

TEST_P(RadiusEmotionTest, AfterTheDelayEveryoneInTheRadiusOnItsLayerAndDepthReacts) {
    Person("near", {1100, -150, 0});
    Pet("nearCat", {880, -150, 0});
    Person("far", {1300, -150, 0});
    FaceHuman& other = Person("otherLayer", {1080, -150, 0});
    FaceCat& deep = Pet("deep", {920, -150, 0});
    game::RadiusEmotion& o = Make();
    StepOnce(3);
    other.GetSceneObject().SetLayer(8);
    deep.GetTransform().SetPosition({920, -150, 400});
    StepOnce();

    Touch();
    EXPECT_TRUE(Busy(o));
    RunFor(GetParam().delay - 0.1f);
    EXPECT_TRUE(TakeShown().empty()) << "not before the delay";
    RunFor(0.15f);
    Faces saw = TakeShown();
    std::sort(saw.begin(), saw.end());
    EXPECT_EQ(saw, (Faces{Saw("near"), Saw("nearCat")})) << "far away, on another layer and out of depth nobody reacts";
}

// Touches while busy are dropped: three touches within the busy time serve one; the first after
// it serves again.
TEST_P(RadiusEmotionTest, BusyFromTheTouchUntilTheRestAfterTheEmotionEnds) {
    Person("near", {1100, -150, 0});
    game::RadiusEmotion& o = Make();
    StepOnce(3);
    const float window = GetParam().delay + GetParam().busy;
    Touch();
    RunFor(window / 3);
    Touch();
    RunFor(window / 3);
    Touch();
    RunFor(window / 3 - 0.2f);
    EXPECT_TRUE(Busy(o));
    EXPECT_EQ(TakeShown().size(), 1u);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, Sound()), 1);
    RunFor(0.3f);
    EXPECT_FALSE(Busy(o));
    Touch();
    RunFor(GetParam().delay + 0.1f);
    EXPECT_EQ(TakeShown().size(), 1u);
}

// The mirror answers the press and sparkles at the touch; the cannon answers only the click,
// plays "fire" at the touch, and flashes and bangs only when it goes off.
TEST_P(RadiusEmotionTest, WhatTheTouchAndTheShotLookLike) {
    game::RadiusEmotion& o = Make();
    StepOnce(3);
    Script().Press(Now() + Step() / 2, 1, ScreenOf(kAt));
    StepOnce();
    EXPECT_EQ(Busy(o), GetParam().onPress) << "the press alone";
    Script().Release(Now() + Step() / 2, 1);
    StepOnce();
    ASSERT_TRUE(Busy(o));
    const int sound = Mixer().Count(engine::AudioRecord::Kind::OneShot, Sound());
    if (IsMirror()) {
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_EQ(sound, 1);
    } else {
        EXPECT_EQ(static_cast<game::Cannon&>(o).animator->GetCurrentStateName(0), "fire");
        EXPECT_FALSE(effect->IsPlaying()) << "no flash before the shot";
        EXPECT_EQ(sound, 0);
        RunFor(GetParam().delay + 0.05f);
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, Sound()), 1);
    }
}

TEST_P(RadiusEmotionTest, WithoutItsRequiredReferencesItNeverReacts) {
    Person("near", {1100, -150, 0});
    game::RadiusEmotion& o = Make([this](game::RadiusEmotion& r) {
        if (IsMirror())
            static_cast<game::HappyMirror&>(r).uiItem = nullptr;
        else
            static_cast<game::Cannon&>(r).animator = nullptr;
    });
    StepOnce(3);
    EXPECT_FALSE(o.IsReady());
    Touch();
    RunFor(GetParam().delay + 0.5f);
    EXPECT_TRUE(TakeShown().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RadiusEmotionTest,
                         testing::Values(Kind{"HappyMirror", true, 1, 5, "Happy"},
                                         Kind{"Cannon", false, 0.5f, 2, "Frightened"}),
                         spottest::ByName());

// The mirror's Tap without animation serves the touch without its sparkle and chime.
TEST_F(EmotionFurnitureTest, AMirrorTappedFromCodeWithoutAnimationIsQuiet) {
    SceneObject& o = Child("Mirror", AreaOf(game::AreaId::FrontManor).GetSceneObject());
    o.SetActive(false);
    o.GetTransform().SetPosition(kAt);
    auto& m = o.AddComponent<game::HappyMirror>();
    m.uiItem = &Child("TouchArea", o).AddComponent<engine::TouchItem>();
    engine::ParticleEffect& sparkle = Child("Sparkle", o).AddComponent<engine::ParticleEffect>();
    sparkle.SetPlayOnAwake(false);
    m.tapEffect = &sparkle;
    m.tapShotSound = {"Chime"};
    o.SetActive(true);
    Person("near", {1100, -150, 0});
    StepOnce(3);
    m.Tap(false);
    EXPECT_TRUE(m.IsTriggered());
    EXPECT_FALSE(sparkle.IsPlaying());
    RunFor(1.1f);
    EXPECT_EQ(TakeShown(), (Faces{"near:Happy:1"}));
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Chime"), 0);
}

}  // namespace
