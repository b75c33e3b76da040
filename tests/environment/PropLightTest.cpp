// Lamps: their share of the area's light, their real light and glow sprites by day and by night.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Light2D.h"
#include "environment/FakeLight.h"
#include "environment/PropLight.h"
#include "tests/environment/EnvironmentFixture.h"

using game::AreaId;
using game::TimeCycle;

namespace {

constexpr engine::Color kGlowColor{1, 0.9f, 0.5f, 0.5f};

class PropLightTest : public envtest::EnvironmentTest {
public:
    void SetUp() override {
        EnvironmentTest::SetUp();
        Shown().dayIntensity = {0.8f, 1.0f};
        Shown().nightIntensity = {0.2f, 0.6f};
    }
    // A lamp with a real light and two glows below it, woken after `prepare` (which may set its
    // fields or listen to it).
    game::PropLight& MakeLamp(bool on, void (*prepare)(game::PropLight&) = nullptr,
                              engine::Transform* parent = nullptr) {
        engine::SceneObject& o = Inactive("Lamp", parent ? *parent : Props());
        auto& lamp = o.AddComponent<game::PropLight>();
        item = &TapItem("Switch", o.GetTransform());
        lamp.uiItem = item;
        real = &engine::SceneObject::Create("Real", &o.GetTransform()).AddComponent<engine::Light2D>();
        lamp.realLight = real;
        glows.clear();
        for (const char* name : {"GlowA", "GlowB"}) {
            engine::SpriteRenderer& sprite = Glow(name, o.GetTransform(), kGlowColor);
            auto& fake = sprite.GetSceneObject().AddComponent<game::FakeLight>();
            fake.sprite = &sprite;
            lamp.fakeLights.emplace_back(&fake);
            glows.push_back(&sprite);
        }
        lamp.fakeLights.emplace_back();  // an empty entry is skipped
        lamp.lightIntensity = 0.1f;
        lamp.starterStage = on;
        if (prepare) prepare(lamp);
        o.SetActive(true);
        return lamp;
    }
    float MainLight() { return Shown().mainLight->GetIntensity(); }
    float GlowAlpha(size_t i = 0) const { return glows[i]->GetColor().a; }

    engine::TouchItem* item = nullptr;
    engine::Light2D* real = nullptr;
    std::vector<engine::SpriteRenderer*> glows;
};

// The area's main light with one lamp of share 0.1, day range (0.8, 1.0), night (0.2, 0.6).
struct FormulaCase {
    const char* name;
    TimeCycle cycle;
    bool on;
    float mainLight;
};

class PropLightFormulaTest : public PropLightTest, public testing::WithParamInterface<FormulaCase> {};

TEST_P(PropLightFormulaTest, LampMovesTheAreaLightWithinThePhaseRange) {
    const FormulaCase& c = GetParam();
    game::GameData::World.Cycle = c.cycle;
    Shown().RefreshTimeCycle(false);
    game::PropLight& lamp = MakeLamp(c.on);
    EXPECT_NEAR(MainLight(), c.mainLight, 1e-5f);
    EXPECT_FLOAT_EQ(Shown().totalPropLightIntensity, 0.1f);
    // A tap switches it the other way, and back.
    item->OnClick.Raise();
    EXPECT_NE(lamp.IsOn(), c.on);
    item->OnClick.Raise();
    EXPECT_NEAR(MainLight(), c.mainLight, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Formula, PropLightFormulaTest,
                         testing::Values(FormulaCase{"DayOff", TimeCycle::Day, false, 0.9f},
                                         FormulaCase{"DayOn", TimeCycle::Day, true, 1.0f},
                                         FormulaCase{"NightOn", TimeCycle::Night, true, 0.3f},
                                         FormulaCase{"NightOff", TimeCycle::Night, false, 0.2f}),
                         [](const testing::TestParamInfo<FormulaCase>& p) { return std::string(p.param.name); });

TEST_F(PropLightTest, SwitchingALitLampOnAgainCountsItOnceAndStillTells) {
    static std::vector<bool>* told = nullptr;
    std::vector<bool> journal;
    told = &journal;
    game::PropLight& lamp = MakeLamp(true, [](game::PropLight& l) {
        l.OnSetLightState.AddFunction(nullptr, [](bool on) { told->push_back(on); });
    });
    EXPECT_EQ(journal, std::vector<bool>{true}) << "told at creation with the starter stage";
    lamp.SetLightState(true);
    EXPECT_FLOAT_EQ(Shown().litPropLightIntensity, 0.1f);
    lamp.SetLightState(false);
    lamp.SetLightState(false);
    EXPECT_FLOAT_EQ(Shown().litPropLightIntensity, 0);
    EXPECT_EQ(journal, (std::vector<bool>{true, true, false, false}));
    told = nullptr;
}

// The glow's alpha is its editor alpha (0.5) times the intensity, within 0..1; its colour stays.
TEST_F(PropLightTest, GlowAlphaScalesTheEditorAlpha) {
    struct Case {
        float intensity;
        float alpha;
    };
    const Case cases[] = {{1, 0.5f}, {0.5f, 0.25f}, {0, 0}, {3, 1}, {-1, 0}};
    engine::SceneObject& o = Inactive("Glow", Props());
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.SetColor(kGlowColor);
    auto& fake = o.AddComponent<game::FakeLight>();
    fake.sprite = &sprite;
    o.SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intensity);
        fake.SetIntensity(c.intensity);
        EXPECT_FLOAT_EQ(sprite.GetColor().a, c.alpha);
        EXPECT_FLOAT_EQ(sprite.GetColor().g, kGlowColor.g);
    }
}

// A lamp wakes before the glows below it: what it gives them then must still count.
TEST_F(PropLightTest, LitLampShowsItsGlowsAtThePhaseIntensityFromTheStart) {
    game::PropLight& lamp = MakeLamp(true);
    EXPECT_FLOAT_EQ(lamp.CurrentGlowIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(GlowAlpha(0), 0.25f);
    EXPECT_FLOAT_EQ(GlowAlpha(1), 0.25f);
    EXPECT_FLOAT_EQ(real->GetIntensity(), 0);
    EXPECT_TRUE(real->GetSceneObject().ActiveSelf());
}

TEST_F(PropLightTest, UnlitLampKeepsItsLightsOffAtNightAndShowsTheNightAtOnceWhenSwitchedOn) {
    game::PropLight& lamp = MakeLamp(false);
    EXPECT_FALSE(real->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(glows[0]->GetSceneObject().ActiveSelf());
    world->SwitchTimeCycle(TimeCycle::Night);
    eng.Advance(2.1f);
    EXPECT_FALSE(real->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(glows[1]->GetSceneObject().ActiveSelf());
    item->OnClick.Raise();
    EXPECT_TRUE(lamp.IsOn());
    EXPECT_TRUE(real->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(real->GetIntensity(), 1);
    EXPECT_FLOAT_EQ(GlowAlpha(1), 0.5f);
    // Off again: both intensities go to 0.
    item->OnClick.Raise();
    EXPECT_FLOAT_EQ(lamp.CurrentRealIntensity(), 0);
    EXPECT_FLOAT_EQ(lamp.CurrentGlowIntensity(), 0);
}

// A phase switch fades both intensities over 2 s after the new phase's delay.
TEST_F(PropLightTest, PhaseSwitchFadesTheLightsAfterTheDelay) {
    game::PropLight& lamp = MakeLamp(true, [](game::PropLight& l) {
        l.nightLightDelay = 1;
        l.dayLightDelay = 0;
    });
    world->SwitchTimeCycle(TimeCycle::Night);
    eng.Advance(0.9f);
    EXPECT_FLOAT_EQ(lamp.CurrentRealIntensity(), 0);
    EXPECT_FLOAT_EQ(lamp.CurrentGlowIntensity(), 0.5f);
    eng.Advance(1.1f);  // 1 s into the fade
    EXPECT_GT(lamp.CurrentRealIntensity(), 0);
    EXPECT_LT(lamp.CurrentRealIntensity(), 1);
    eng.Advance(1.05f);
    EXPECT_FLOAT_EQ(lamp.CurrentRealIntensity(), 1);
    EXPECT_FLOAT_EQ(real->GetIntensity(), 1);
    EXPECT_FLOAT_EQ(lamp.CurrentGlowIntensity(), 1);
    EXPECT_FLOAT_EQ(GlowAlpha(0), 0.5f);
    // Back to day, no delay: the fade starts at once.
    world->SwitchTimeCycle(TimeCycle::Day);
    eng.Advance(2.05f);
    EXPECT_FLOAT_EQ(lamp.CurrentRealIntensity(), 0);
    EXPECT_FLOAT_EQ(GlowAlpha(1), 0.25f);
}

TEST_F(PropLightTest, LampWithoutItsTapItemRegistersNothing) {
    game::PropLight& lamp = MakeLamp(true, [](game::PropLight& l) { l.uiItem = {}; });
    EXPECT_FLOAT_EQ(Shown().totalPropLightIntensity, 0);
    EXPECT_FALSE(lamp.IsOn());
    lamp.SetLightState(false);
    EXPECT_FALSE(lamp.starterStage);
    EXPECT_FLOAT_EQ(Shown().litPropLightIntensity, 0);
    EXPECT_FLOAT_EQ(MainLight(), 1.0f);
}

// A lamp of an area that is not shown counts in its own area and leaves the shown light alone.
TEST_F(PropLightTest, LampOfAHiddenAreaLeavesTheShownLightAlone) {
    game::Area& kitchen = AreaOf(AreaId::Kitchen);
    kitchen.dayIntensity = {0.5f, 1.0f};
    kitchen.GetSceneObject().SetActive(true);
    MakeLamp(false, nullptr, kitchen.EnvironmentParent());
    kitchen.GetSceneObject().SetActive(false);
    EXPECT_FLOAT_EQ(kitchen.totalPropLightIntensity, 0.1f);
    EXPECT_FLOAT_EQ(Shown().totalPropLightIntensity, 0);
    EXPECT_FLOAT_EQ(MainLight(), 1.0f);
    EXPECT_FLOAT_EQ(kitchen.mainLight->GetIntensity(), 1.0f);
    ShowArea(AreaId::Kitchen);
    EXPECT_NEAR(kitchen.mainLight->GetIntensity(), 0.9f, 1e-5f);
}

}  // namespace
