// The jacuzzi: its three buttons switch the water between still, bubbles and blossom with their
// dressing, loop effects and loop sounds; the first switch into bubbles or blossom makes everyone
// in the tub happy a second later and no new happy time starts for ten seconds after; the seats
// half in the water give a half ripple; the basins have the water reaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/JacuzziBathtub.h"
#include "spots/SitSpot.h"
#include "spots/WaterArea.h"
#include "tests/fixed-objects/FurnitureFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::JacuzziBathtub;
using game::JacuzziMode;

namespace {

constexpr Vector3 kCentre{800, -50, 0}, kTop{1300, 100, 0}, kTopSeat{1700, -100, 0}, kSideSeat{2100, -100, 0};

class JacuzziTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Bubbles", "Blossom", "Splash"}, 2);
    }

    JacuzziBathtub& MakeTub(const std::function<void(JacuzziBathtub&)>& prepare = {}) {
        auto box = [](game::WaterArea&, Parts& p) { p.space->SetSize({400, 300}); };
        centre = &MakeSpotOf<game::WaterArea>(kCentre, box);
        top = &MakeSpotOf<game::WaterArea>(kTop, box);
        topSeat = &MakeSpotOf<game::SitSpot>(kTopSeat);
        sideSeat = &MakeSpotOf<game::SitSpot>(kSideSeat);
        SceneObject& o = SceneObject::Create("Jacuzzi", &Objects());
        o.SetActive(false);
        JacuzziBathtub& t = o.AddComponent<JacuzziBathtub>();
        t.animator = &o.AddComponent<engine::Animator>();
        t.stopUiitem = &Child("Stop", o).AddComponent<engine::TouchItem>();
        t.bubbleUiitem = &Child("Bubble", o).AddComponent<engine::TouchItem>();
        t.sakuraUiitem = &Child("Sakura", o).AddComponent<engine::TouchItem>();
        t.centerWaterArea = centre;
        t.topWaterArea = top;
        t.topSitSpot = topSeat;
        t.sideSitSpot = sideSeat;
        t.bubbleObject = &Child("Foam", o);
        t.sakuraObject = &Child("Petals", o);
        t.bubbleLoopEffect = &Loop(Child("BubbleLoop", o));
        t.sakuraLoopEffect = &Loop(Child("SakuraLoop", o));
        t.bubbleLoopSound = {"Bubbles"};
        t.sakuraLoopSound = {"Blossom"};
        t.waterRippleEnhanceEffect = &Child("Ring", o).AddComponent<engine::ParticleEffect>();
        t.waterRippleHalfEnhanceEffect = &Child("HalfRing", o).AddComponent<engine::ParticleEffect>();
        t.waterRippleShotEffect = &Child("Splash", o).AddComponent<engine::ParticleEffect>();
        t.waterRippleHalfShotEffect = &Child("HalfSplash", o).AddComponent<engine::ParticleEffect>();
        t.waterRippleShotSound = {"Splash"};
        if (prepare) prepare(t);
        o.SetActive(true);
        tub = &t;
        return t;
    }
    // A human with a face that shows its emotion.
    game::Human& Bather(Vector3 at) {
        game::Human& h = MakeHuman(at);
        h.faceAnim = &Child("Face", h.GetSceneObject()).AddComponent<engine::Animator>();
        h.faceAnim->Play("idle");
        return h;
    }
    static bool Happy(const game::Human& h) { return h.faceAnim->GetCurrentStateName(0) == "happy"; }
    void Press(const engine::Ref<engine::TouchItem>& button) { button->OnClick.Raise(); }
    bool Shown(const engine::Ref<SceneObject>& o) const { return o->ActiveSelf(); }
    std::string Playing() const {
        const engine::AudioSource* s = tub->AudioSource();
        return s && s->IsPlaying() ? s->GetClip() : "";
    }
    int SplashSounds() { return Heard("Splash"); }

    game::WaterArea* centre = nullptr;
    game::WaterArea* top = nullptr;
    game::SitSpot* topSeat = nullptr;
    game::SitSpot* sideSeat = nullptr;
    JacuzziBathtub* tub = nullptr;
};

TEST_F(JacuzziTest, StartsStillAndEachButtonDressesTheWater) {
    MakeTub();
    engine::Animator& look = *tub->animator.Get();
    EXPECT_EQ(tub->CurrentMode(), JacuzziMode::Normal);
    EXPECT_FALSE(look.GetBool("isBubble"));
    EXPECT_FALSE(look.GetBool("isSakura"));
    EXPECT_FALSE(Shown(tub->bubbleObject));
    EXPECT_FALSE(Shown(tub->sakuraObject));
    EXPECT_FALSE(tub->bubbleLoopEffect->IsPlaying());
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(look.GetKeepAnimatorStateOnDisable());

    struct Step {
        const engine::Ref<engine::TouchItem>* button;
        JacuzziMode mode;
        bool bubble, sakura;
        const char* sound;
    };
    for (const Step& s : {Step{&tub->bubbleUiitem, JacuzziMode::Bubble, true, false, "Bubbles"},
                          Step{&tub->sakuraUiitem, JacuzziMode::Sakura, false, true, "Blossom"},
                          Step{&tub->stopUiitem, JacuzziMode::Normal, false, false, ""}}) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(s.mode)));
        Press(*s.button);
        EXPECT_EQ(tub->CurrentMode(), s.mode);
        EXPECT_EQ(look.GetBool("isBubble"), s.bubble);
        EXPECT_EQ(look.GetBool("isSakura"), s.sakura);
        EXPECT_EQ(Shown(tub->bubbleObject), s.bubble);
        EXPECT_EQ(Shown(tub->sakuraObject), s.sakura);
        EXPECT_EQ(tub->bubbleLoopEffect->IsPlaying(), s.bubble);
        EXPECT_EQ(tub->sakuraLoopEffect->IsPlaying(), s.sakura);
        EXPECT_EQ(Playing(), s.sound);
    }
    // The same mode again runs its branch again: the loop starts over.
    Press(tub->bubbleUiitem);
    Press(tub->bubbleUiitem);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::Play, "Bubbles"), 3);

    // Disabled, the buttons are not heard.
    tub->SetEnabled(false);
    Press(tub->stopUiitem);
    EXPECT_EQ(tub->CurrentMode(), JacuzziMode::Bubble);
}

// The happy time along a timeline of presses: when the burst comes and when a press starts none.
struct HappyCase {
    const char* name;
    std::vector<std::pair<float, char>> presses;  // time, button: 'b' bubble, 's' sakura, 'n' stop
    std::vector<float> bursts;                    // when everyone turns happy
    JacuzziMode endMode;
    friend void PrintTo(const HappyCase& c, std::ostream* os) { *os << c.name; }
};

class JacuzziHappyTimeTest : public JacuzziTest, public testing::WithParamInterface<HappyCase> {};

TEST_P(JacuzziHappyTimeTest, BurstsComeASecondAfterTheFirstSwitchAndNotAgainForTenSeconds) {
    const HappyCase& c = GetParam();
    MakeTub();
    game::Human& bather = Bather({kCentre.x, kCentre.y + 60, 0});
    centre->AddChildHuman(&bather, false);
    std::vector<float> heard;
    const float end = 14;
    size_t next = 0;
    for (float t = 0; t < end; t += Step()) {
        while (next < c.presses.size() && c.presses[next].first <= t + Step() / 2) {
            const char b = c.presses[next++].second;
            Press(b == 'b' ? tub->bubbleUiitem : b == 's' ? tub->sakuraUiitem : tub->stopUiitem);
        }
        StepOnce();
        if (Happy(bather)) {
            heard.push_back(t + Step());
            bather.faceAnim->Play("idle");
        }
    }
    ASSERT_EQ(heard.size(), c.bursts.size());
    for (size_t i = 0; i < heard.size(); i++) EXPECT_NEAR(heard[i], c.bursts[i], 0.03f) << "burst " << i;
    EXPECT_EQ(tub->CurrentMode(), c.endMode);
    if (c.endMode == JacuzziMode::Sakura) {
        EXPECT_TRUE(tub->sakuraLoopEffect->IsPlaying());
        EXPECT_FALSE(tub->bubbleLoopEffect->IsPlaying());
        EXPECT_EQ(Playing(), "Blossom");
    }
    if (c.endMode == JacuzziMode::Normal) {
        EXPECT_EQ(Playing(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, JacuzziHappyTimeTest,
    testing::Values(HappyCase{"BubbleThenSakuraWithinASecond", {{0, 'b'}, {0.5f, 's'}}, {1}, JacuzziMode::Sakura},
                    HappyCase{"StopInsideTheFirstSecond", {{0, 'b'}, {0.5f, 'n'}}, {1}, JacuzziMode::Normal},
                    HappyCase{"PressesFiveAndTenSecondsAfterTheBurst",
                              {{0, 'b'}, {6, 'b'}, {11.1f, 'b'}},
                              {1, 12.1f},
                              JacuzziMode::Bubble},
                    HappyCase{"StopStartsNone", {{0, 'n'}, {2, 'n'}}, {}, JacuzziMode::Normal}),
    spottest::ByName());

// The burst reaches whoever is in the tub when it comes, on the seats and in both basins, and
// misses one who left before.
TEST_F(JacuzziTest, TheBurstReachesWhoIsInTheTubWhenItComes) {
    MakeTub();
    game::Human& leaver = Bather({kCentre.x, kCentre.y + 60, 0});
    centre->AddChildHuman(&leaver, false);
    Press(tub->bubbleUiitem);
    RunFor(0.5f);
    game::Human& late = Bather({kTop.x, kTop.y + 60, 0});
    top->AddChildHuman(&late, false);
    game::Human& seated = Bather(kTopSeat);
    topSeat->AddChildHuman(&seated, false);
    game::Human& side = Bather(kSideSeat);
    sideSeat->AddChildHuman(&side, false);
    centre->RemoveChildHuman(&leaver, false);
    RunFor(0.6f);
    EXPECT_TRUE(Happy(late));
    EXPECT_TRUE(Happy(seated));
    EXPECT_TRUE(Happy(side));
    EXPECT_FALSE(Happy(leaver));
    EXPECT_TRUE(tub->IsHappyTime());
    RunFor(10);
    EXPECT_FALSE(tub->IsHappyTime());
}

// A human on a seat sticks out of the water: the half ripple stays on it at the seat point plus
// the seat's depth, and the player's placement and a press splash there. A short animal does not
// stick out: no ripple, no shot on a press, but the splash is heard.
TEST_F(JacuzziTest, TheSeatsHalfRippleSitsAtTheSeatsWaterLine) {
    MakeTub([](JacuzziBathtub& t) { t.topSitSpotDeep = 30; });
    game::Human& h = Bather({kTopSeat.x, kTopSeat.y + 20, 0});
    topSeat->AddChildHuman(&h, true);
    RunFor(0.55f);
    const float surface = topSeat->GetChildParent()->GetPosition().y + 30;
    const auto ring = h.enhanceEffects.find("WaterRipple");
    ASSERT_NE(ring, h.enhanceEffects.end());
    EXPECT_NEAR(ring->second->GetTransform().GetPosition().y, surface, 0.01f);
    ASSERT_EQ(Shots().size(), 1u) << "the placement's splash";
    EXPECT_NEAR(Shots()[0]->GetTransform().GetPosition().y, surface, 0.01f);
    EXPECT_EQ(SplashSounds(), 1);
    h.humanEvents.OnTouchStart.Raise(h);
    EXPECT_EQ(h.enhanceEffects.count("WaterRipple"), 0u);
    EXPECT_EQ(Shots().size(), 2u);
    EXPECT_EQ(SplashSounds(), 2);
    EXPECT_EQ(WorldOf(h).y, topSeat->GetChildParent()->GetPosition().y + 75) << "seats do not dip";

    game::Animal& kitten = MakeKitten({kSideSeat.x, kSideSeat.y + 10, 0});
    kitten.objectSize = {60, 20, 10};
    sideSeat->AddChildAnimal(&kitten, false);
    EXPECT_EQ(kitten.enhanceEffects.count("WaterRipple"), 0u);
    kitten.animalEvents.OnTouchStart.Raise(kitten);
    EXPECT_EQ(Shots().size(), 2u);
    EXPECT_EQ(SplashSounds(), 3) << "heard, though it does not stick out";
    sideSeat->RemoveChildAnimal(false);
    kitten.animalEvents.OnTouchStart.Raise(kitten);
    EXPECT_EQ(SplashSounds(), 3) << "no longer followed";
}

// Each basin has the water reaction with its own depth.
TEST_F(JacuzziTest, BothBasinsHaveTheWaterReaction) {
    MakeTub();
    for (game::WaterArea* basin : {centre, top}) {
        const Vector3 at = basin->GetTransform().GetPosition();
        game::Human& h = MakeHuman({at.x, at.y + 60, 0});
        basin->AddChildHuman(&h, false);
        const float y = WorldOf(h).y;
        EXPECT_EQ(h.enhanceEffects.count("WaterRipple"), 1u);
        RunFor(0.55f);
        EXPECT_NEAR(WorldOf(h).y, y - 40, 0.01f) << "dipped";
    }
}

// Without one of its ten references the tub stays inert: no mode, no reactions.
TEST_F(JacuzziTest, WithoutAReferenceTheTubIsInert) {
    JacuzziBathtub& t = MakeTub([](JacuzziBathtub& x) { x.sakuraObject = nullptr; });
    EXPECT_FALSE(t.IsReady());
    EXPECT_EQ(t.MissingReferences(), std::vector<std::string_view>{"sakuraObject"});
    Press(t.bubbleUiitem);
    t.SwitchMode(JacuzziMode::Bubble);
    EXPECT_EQ(t.CurrentMode(), JacuzziMode::Normal);
    EXPECT_FALSE(t.bubbleLoopEffect->IsPlaying());
    game::Human& h = MakeHuman({kCentre.x, kCentre.y + 60, 0});
    centre->AddChildHuman(&h, false);
    EXPECT_EQ(h.enhanceEffects.count("WaterRipple"), 0u);
}

}  // namespace
