// The magic bridge: tapping its four orbs lights them; with all four lit the bridge shows at
// once by night, and by day night falls and the bridge follows 2.5 s later; putting any orb out
// (also within those 2.5 s) takes it away. Orbs 1 and 2 give the small feedback, 3 and 4 the
// large one.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "app/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/MagicBridge.h"
#include "game-data/GameData.h"
#include "tests/fixed-objects/FurnitureFixture.h"
#include "tests/world/FingerDrag.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::MagicBridge;
using game::TimeCycle;

// Builds a magic bridge from bare scene objects under the front manor, taps its orbs with a
// simulated finger and judges the outcome by sprite names, sounds, spawned effects and the time
// cycle. Make wires and wakes the bridge and stores it in the fixture; TapOrb, Bridge, Pictures
// and Feedback work on what it stored, so Make has to come first. Tests that want night switch the
// cycle before Make; the others start by day.
constexpr Vector3 kAt{1000, -100, 0};

class MagicBridgeTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        // The names have to match the sounds assigned in Make, since Heard looks plays up by clip
        // name.
        Clips({"StarLoop", "BridgeShot"}, 1);
        eng.Advance(1.1f);  // the Home screen's guard
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
    }

    // The bridge at kAt: its hidden bridge object with the star loop, four orbs in a row (a tap
    // area and a picture each) and the feedback effects kept aside; `prepare` runs before it wakes.
    MagicBridge& Make(const std::function<void(MagicBridge&)>& prepare = {}) {
        SceneObject& o = Child("MagicBridge", AreaOf(game::AreaId::FrontManor).GetSceneObject());
        // Kept inactive while it is put together, so that the component wakes at SetActive(true)
        // below with its fields already filled in.
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        MagicBridge& b = o.AddComponent<MagicBridge>();
        SceneObject& bridge = Child("Bridge", o);
        bridge.SetActive(false);
        b.magicObject = &bridge;
        b.fantasyStarLoopEffect = &Loop(Child("Stars", o));
        b.fantasyStarLoopSound = {"StarLoop"};
        b.magicBridgeShotSound = {"BridgeShot"};
        b.orbIdleImage.name = "orb_idle";
        b.orbActivateImage.name = "orb_lit";
        // Feedback reports spawned copies by these child names, so renaming one here also changes
        // the lists the tests expect.
        SceneObject& kept = Child("Effects", o);
        b.orbIdleShotEffect = &Loop(Child("Idle", kept));
        b.orbActiveteShotEffect = &Loop(Child("Activete", kept));
        b.orbIdleLargeShotEffect = &Loop(Child("IdleLarge", kept));
        b.orbActiveteLargeShotEffect = &Loop(Child("ActiveteLarge", kept));
        b.magicBridgeShotEffect = &Loop(Child("BridgeShot", kept));
        // Pointers to members let one loop wire all four orbs. Both arrays must keep the same orb
        // order, or a tap area would be paired with another orb's picture.
        engine::Ref<engine::TouchItem> MagicBridge::*items[] = {&MagicBridge::orb1UiItem, &MagicBridge::orb2UiItem,
                                                                 &MagicBridge::orb3UiItem, &MagicBridge::orb4UiItem};
        engine::Ref<engine::Sprite> MagicBridge::*sprites[] = {&MagicBridge::orb1Sprite, &MagicBridge::orb2Sprite,
                                                                &MagicBridge::orb3Sprite, &MagicBridge::orb4Sprite};
        for (int i = 0; i < 4; i++) {
            // Areas 60 wide with centres 100 apart leave a gap of 40, so a tap on one centre
            // cannot land on the neighbour.
            engine::TouchItem& touch = TapArea("Orb" + std::to_string(i + 1), o, {60, 60});
            touch.GetTransform().SetPosition(OrbAt(i));
            auto& sprite = touch.GetSceneObject().AddComponent<engine::Sprite>();
            sprite.SetSprite("orb_idle");
            b.*items[i] = &touch;
            b.*sprites[i] = &sprite;
            orbs[static_cast<size_t>(i)] = &touch;
        }
        // Runs after all the wiring, so it can take a single field away again, such as orb3Sprite.
        if (prepare) prepare(b);
        o.SetActive(true);
        bridgeObject = &bridge;
        made = &b;
        return b;
    }
    // Takes an index from 0, unlike TapOrb and Feedback, which count from 1. With kAt.x at 1000
    // the orbs stand at x 850, 950, 1050 and 1150, all at y 50.
    static Vector3 OrbAt(int i) { return {kAt.x - 150 + 100 * static_cast<float>(i), kAt.y + 150, -5}; }

    // A finger's tap on orb `n` (1 to 4).
    void TapOrb(int n) { worldtest::FingerDrag(*this, 1).Tap(OrbAt(n - 1)); }
    // A tap toggles, so this lights all four only when it starts with every orb out.
    void LightAll() {
        for (int n = 1; n <= 4; n++) TapOrb(n);
    }
    TimeCycle Cycle() const { return game::GameData::World.Cycle; }
    // Standing: the bridge shown, its stars looping and their sound on the bridge's own source.
    std::string Bridge() const {
        const engine::AudioSource& own = *made->AudioSource();
        const bool shown = bridgeObject->ActiveSelf();
        const bool stars = made->fantasyStarLoopEffect->IsPlaying();
        const bool sound = own.IsPlaying() && own.GetLoop() && own.GetClip() == "StarLoop";
        if (shown && stars && sound) return "standing";
        // Hidden asks for silence on the bridge's own source, not merely for the star loop to be
        // absent.
        if (!shown && !stars && !own.IsPlaying()) return "hidden";
        // Catches a half-done change, such as a hidden bridge whose stars still play, so that
        // neither expected word matches it.
        return "mixed";
    }
    std::string Pictures() const {
        std::string s;
        // Reads orbs 1 to 4 from left to right, so "*o**" means that orb 2 is out. All four
        // sprites must be set, which rules this out for a bridge made without one.
        for (const auto* sprite : {made->orb1Sprite.Get(), made->orb2Sprite.Get(), made->orb3Sprite.Get(),
                                   made->orb4Sprite.Get()})
            s += sprite->CurrentSpriteName() == "orb_lit" ? "*" : "o";
        return s;
    }
    // The feedback copies spawned under orb `n`'s tap area, by the source's name.
    std::vector<std::string> Feedback(int n) const {
        std::vector<std::string> names;
        // The order of the children is the order of the result, so a test can check which feedback
        // came first.
        for (engine::Transform* t : orbs[static_cast<size_t>(n - 1)]->GetTransform().Children())
            names.push_back(t->GetSceneObject().GetName());
        return names;
    }

    // Filled in by Make and null until then; the fixture does not own the objects.
    MagicBridge* made = nullptr;
    SceneObject* bridgeObject = nullptr;
    std::array<engine::TouchItem*, 4> orbs{};
};

TEST_F(MagicBridgeTest, AtNightTheFourthOrbBringsTheBridgeAtOnce) {
    world->SwitchTimeCycle(TimeCycle::Night);
    MagicBridge& b = Make();
    StepOnce(2);
    for (int n = 1; n <= 3; n++) TapOrb(n);
    EXPECT_EQ(Pictures(), "***o");
    EXPECT_EQ(Bridge(), "hidden") << "three orbs are not enough";
    // No RunFor follows this tap: at night the bridge has to stand without the delay used by day.
    TapOrb(4);
    EXPECT_EQ(Pictures(), "****");
    EXPECT_TRUE(b.IsOrbOn(4));
    EXPECT_EQ(Bridge(), "standing");
    EXPECT_EQ(Heard("BridgeShot"), 1);
    EXPECT_EQ(Shots().size(), 1u) << "the bridge's shot in the area's effects";
    // Ends the test here when there is no shot, since the next line reads element 0.
    ASSERT_FALSE(Shots().empty());
    EXPECT_NEAR(Shots()[0]->GetTransform().GetPosition().x, kAt.x, 1e-3f) << "at the bridge object's place";
}

TEST_F(MagicBridgeTest, ByDayNightFallsAndTheBridgeFollowsTwoAndAHalfSecondsLater) {
    ASSERT_EQ(Cycle(), TimeCycle::Day);
    Make();
    StepOnce(2);
    LightAll();
    EXPECT_EQ(Cycle(), TimeCycle::Night);
    EXPECT_EQ(Bridge(), "hidden");
    // 2.4 s is just short of the delay and the further 0.15 s brings it to 2.55 s, so the two
    // looks enclose the 2.5 s mark.
    RunFor(2.4f);
    EXPECT_EQ(Bridge(), "hidden");
    RunFor(0.15f);
    EXPECT_EQ(Bridge(), "standing");
    EXPECT_EQ(Heard("BridgeShot"), 1);
}

TEST_F(MagicBridgeTest, AnOrbPutOutWithinTheDelayCancelsTheBridgeAndTheNightStays) {
    Make();
    StepOnce(2);
    LightAll();
    RunFor(1);
    TapOrb(2);
    EXPECT_EQ(Pictures(), "*o**");
    // 1 s and 3 s make 4 s since the orbs were lit, well past the moment when an uncancelled
    // bridge would have appeared.
    RunFor(3);
    EXPECT_EQ(Bridge(), "hidden");
    EXPECT_EQ(Heard("BridgeShot"), 0);
    EXPECT_EQ(Cycle(), TimeCycle::Night) << "the night the orbs brought stays";
}

TEST_F(MagicBridgeTest, PuttingAnyOrbOutHidesAStandingBridgeAndRelightingBringsItBack) {
    world->SwitchTimeCycle(TimeCycle::Night);
    Make();
    StepOnce(2);
    LightAll();
    for (int n = 1; n <= 4; n++) {
        SCOPED_TRACE(n);
        TapOrb(n);
        EXPECT_EQ(Bridge(), "hidden");
        EXPECT_FALSE(made->fantasyStarLoopEffect->IsPlaying());
        // Lights the same orb again, because the next round needs all four lit to show that its
        // own orb alone hides the bridge.
        TapOrb(n);
        EXPECT_EQ(Bridge(), "standing");
    }
    world->SwitchTimeCycle(TimeCycle::Day);
    // Longer than the 2.5 s delay, so a late reaction to the day would show as well.
    RunFor(3);
    EXPECT_EQ(Bridge(), "standing") << "the bridge does not follow a later day";
}

TEST_F(MagicBridgeTest, OrbsOneAndTwoGiveTheSmallFeedbackThreeAndFourTheLarge) {
    world->SwitchTimeCycle(TimeCycle::Night);
    Make();
    StepOnce(2);
    for (int n = 1; n <= 4; n++) {
        SCOPED_TRACE(n);
        TapOrb(n);
        // The first tap lights the orb and the second puts it out, which gives the active effect
        // and then the idle one. No more than one orb is lit at a time, so the bridge plays no
        // part.
        TapOrb(n);
        const bool large = n >= 3;
        EXPECT_EQ(Feedback(n), (std::vector<std::string>{large ? "ActiveteLarge" : "Activete",
                                                         large ? "IdleLarge" : "Idle"}));
    }
}

// Refused: the bridge comes all the same, 2.5 s after the fourth orb.
TEST_F(MagicBridgeTest, ARefusedNightStillBringsTheBridgeAfterTheDelay) {
    MagicBridge& b = Make();
    StepOnce(2);
    for (int n = 1; n <= 3; n++) TapOrb(n);
    game::GameManager::SwitchArea(game::AreaId::FrontManor, 0.5f, false);  // the switch guard
    // Set directly instead of by a tap, so no time passes between the start of the guard and the
    // fourth orb.
    b.SetOrb4State(true);
    EXPECT_EQ(Cycle(), TimeCycle::Day) << "the night was refused";
    RunFor(2.6f);
    EXPECT_EQ(Bridge(), "standing");
}

TEST_F(MagicBridgeTest, WithoutAnOrbsPictureItIsNamedAndStaysInert) {
    world->SwitchTimeCycle(TimeCycle::Night);
    Make([](MagicBridge& b) { b.orb3Sprite = nullptr; });
    StepOnce(2);
    EXPECT_FALSE(made->IsReady());
    EXPECT_TRUE(log.Contains("MagicBridge : \"Game/World/FrontManor/MagicBridge\" sets no orb3Sprite; it stays inert"))
        << testing::PrintToString(log.Lines());
    LightAll();
    // Tries the setter as well as the taps: an inert bridge must ignore both ways of lighting an
    // orb.
    made->SetOrb1State(true);
    EXPECT_FALSE(made->IsOrbOn(1));
    EXPECT_EQ(Bridge(), "hidden");
}

TEST_F(MagicBridgeTest, DestroyingTheBridgeDropsItsPendingAppearance) {
    MagicBridge& b = Make();
    StepOnce(2);
    LightAll();
    // Read while the component still exists, since the id is needed after the object is destroyed.
    const engine::TweenId pending = b.MagicTweenId();
    EXPECT_TRUE(engine::Tweens::IsTweening(pending));
    engine::Destroy(b.GetSceneObject());
    StepOnce();
    EXPECT_FALSE(engine::Tweens::IsTweening(pending));
    // Runs past the 2.5 s at which the dropped appearance would have sounded.
    RunFor(3);
    EXPECT_EQ(Heard("BridgeShot"), 0);
}

}  // namespace
