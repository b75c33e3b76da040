// The magic pot: it heats while its lamp is on (from the lamp's next switch: it starts cold even
// beside a lit lamp) and swallows with a splash whatever settles in its opening, heated or not.
// Without its lamp, like without its animator or opening, it stays inert.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "environment/PropLight.h"
#include "fixed-objects/MagicPot.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"
#include "tests/fixed-objects/FurnitureFixture.h"
#include "tests/world/FingerDrag.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::Item;
using game::KeepSpot;
using game::MagicPot;

constexpr Vector3 kPot{1000, -100, 0};
constexpr Vector3 kLamp{1150, -120, 0};

class MagicPotTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Simmer", "Splash"}, 1);
    }

    // The pot at kPot with its opening (a keep spot for two items) and its lamp tapped at kLamp,
    // lit at the start when `lit`; `prepare` runs before the pot wakes.
    MagicPot& Make(bool lit, const std::function<void(MagicPot&)>& prepare = {}) {
        opening = &MakeSpotOf<KeepSpot>(kPot + Vector3{0, 60, 0}, [](KeepSpot& s, Parts&) {
            s.maxChildItem = 2;
            s.itemRule.maxSize = {300, 300};
        });
        SceneObject& o = SceneObject::Create("MagicPot", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kPot);
        lamp = &furnituretest::TappedLamp(o, "Lamp", kLamp, lit);
        MagicPot& p = o.AddComponent<MagicPot>();
        p.animator = &Child("Look", o).AddComponent<engine::Animator>();
        p.animator->SetController("MagicPot");
        p.keepSpot = opening;
        p.propLight = lamp;
        p.heatedLoopEffect = &Loop(Child("Steam", o));
        p.heatedLoopSound = {"Simmer"};
        p.waterSplashShotEffect = &Loop(Child("Splash", o));
        p.waterSplashShotSound = {"Splash"};
        if (prepare) prepare(p);
        o.SetActive(true);
        pot = &p;
        return p;
    }
    void TapLamp() {
        worldtest::FingerDrag(*this, 1).Tap(kLamp);
        StepOnce();
    }
    // Heated: "isHeated" set, the steam looping and the simmer on the pot's own source; cold: none.
    std::string Look() const {
        const engine::AudioSource& own = *pot->AudioSource();
        const bool flag = pot->animator->GetBool("isHeated");
        const bool steam = pot->heatedLoopEffect->IsPlaying();
        const bool sound = own.IsPlaying() && own.GetLoop() && own.GetClip() == "Simmer";
        if (flag && steam && sound) return "heated";
        if (!flag && !steam && !own.IsPlaying()) return "cold";
        return "mixed";
    }

    KeepSpot* opening = nullptr;
    game::PropLight* lamp = nullptr;
    MagicPot* pot = nullptr;
};

TEST_F(MagicPotTest, TheLampHeatsAndCoolsThePotWhichStartsColdEvenBesideALitLamp) {
    for (bool lit : {false, true}) {
        SCOPED_TRACE(lit ? "lit lamp" : "unlit lamp");
        Make(lit);
        StepOnce();
        EXPECT_EQ(Look(), "cold");
        EXPECT_EQ(lamp->IsOn(), lit);
        TapLamp();
        EXPECT_EQ(Look(), lit ? "cold" : "heated") << "the lamp's switch decides";
        TapLamp();
        EXPECT_EQ(Look(), lit ? "heated" : "cold");
        EXPECT_TRUE(pot->animator->GetKeepAnimatorStateOnDisable());
        engine::Destroy(pot->GetSceneObject());
        engine::Destroy(opening->GetSceneObject());
        StepOnce();
    }
}

// Whatever settles in the opening is removed with a splash at the opening, cold or heated.
TEST_F(MagicPotTest, AnItemThatSettlesInTheOpeningIsSwallowedWithASplashInEitherState) {
    Make(false);
    StepOnce();
    for (bool heated : {false, true}) {
        SCOPED_TRACE(heated ? "heated" : "cold");
        if (heated) TapLamp();
        ASSERT_EQ(Look(), heated ? "heated" : "cold");
        Item& item = MakeItem({700, -100, 0});
        StepOnce();
        const size_t splashes = Shots().size();
        opening->AddChildItem(&item, true);
        EXPECT_FALSE(item.IsRemoving()) << "still on its way in";
        RunFor(1);
        EXPECT_TRUE(item.IsRemoving());
        ASSERT_EQ(Shots().size(), splashes + 1);
        const Vector3 at = Shots().back()->GetTransform().GetPosition();
        const Vector3 mouth = opening->GetChildParent()->GetPosition();
        EXPECT_NEAR(at.x, mouth.x, 1e-3f);
        EXPECT_NEAR(at.y, mouth.y, 1e-3f);
        EXPECT_EQ(Heard("Splash"), heated ? 2 : 1);
        RunFor(2);
    }
}

// The pot listens to its lamp, so it needs one as much as its animator and its opening: without
// any of them it is named in the log, shows no heat and swallows nothing.
TEST_F(MagicPotTest, WithoutItsLampAnimatorOrOpeningItIsNamedAndInert) {
    struct Case {
        const char* field;
        std::function<void(MagicPot&)> unset;
    };
    const Case cases[] = {
        {"propLight", [](MagicPot& p) { p.propLight = nullptr; }},
        {"animator", [](MagicPot& p) { p.animator = nullptr; }},
        {"keepSpot", [](MagicPot& p) { p.keepSpot = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Make(false, c.unset);
        StepOnce();
        EXPECT_FALSE(pot->IsReady());
        EXPECT_TRUE(log.Contains(std::string("MagicPot : \"Game/World/FrontManor/Objects/MagicPot\" sets no ") + c.field +
                                 "; it stays inert"))
            << testing::PrintToString(log.Lines());
        TapLamp();
        EXPECT_TRUE(lamp->IsOn()) << "the lamp itself still works";
        EXPECT_FALSE(pot->heatedLoopEffect->IsPlaying());
        pot->SetHeatState(true);
        EXPECT_FALSE(pot->heatedLoopEffect->IsPlaying());
        Item& item = MakeItem({700, -100, 0});
        StepOnce();
        opening->AddChildItem(&item, false);
        RunFor(1);
        EXPECT_FALSE(item.IsRemoving()) << "it stays in the opening";
        EXPECT_EQ(Heard("Splash"), 0);
        engine::Destroy(pot->GetSceneObject());
        engine::Destroy(opening->GetSceneObject());
        engine::Destroy(item.GetSceneObject());
        StepOnce();
    }
}

}  // namespace
