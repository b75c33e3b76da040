// The stove: its flame, loop effect and sound follow its knob (a lamp the player switches), and
// while lit it heats the plain pans and pots on its hob, a pan set down on it once it has
// settled; a kind derived from a pan or pot is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "environment/PropLight.h"
#include "fixed-objects/Stove.h"
#include "items/Item_Cooking.h"
#include "spots/KeepSpot.h"
#include "tests/fixed-objects/FurnitureFixture.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Item;
using game::Item_Pan;
using game::Item_Pot;
using game::KeepSpot;
using game::Stove;

namespace {

// Kinds derived from the two that the stove heats: it leaves them alone.
class Item_GrillPan : public Item_Pan {
public:
    // The class adds nothing but this name, so the stove can tell it from a plain pan only by its
    // kind.
    std::string_view TypeName() const override { return "Item_GrillPan"; }
};
class Item_StockPot : public Item_Pot {
public:
    std::string_view TypeName() const override { return "Item_StockPot"; }
};

constexpr Vector3 kHob{1000, -100, 0};
constexpr Vector3 kKnob{1150, -120, 0};

// MakeStove comes first, because TapKnob, Look and the hob all refer to the stove it built last.
// MakeVessel only creates a vessel; the test puts it on the hob.
class StoveTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        for (const char* clip : {"Burner", "Sizzle"}) engine::AudioClip::Register(clip, 1);
    }

    // A stove whose hob keeps four items and whose knob is a lamp tapped at kKnob; `prepare` runs
    // before it wakes.
    Stove& MakeStove(bool lit, const std::function<void(Stove&)>& prepare = {}) {
        hob = &MakeSpotOf<KeepSpot>(kHob, [](KeepSpot& s, Parts&) {
            // Room for the four vessels that the heating test lays on the hob together.
            s.maxChildItem = 4;
            s.itemRule.maxSize = {300, 300};
        });
        SceneObject& o = SceneObject::Create("Stove", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kHob);
        knob = &furnituretest::TappedLamp(o, "Knob", kKnob, lit);
        Stove& s = o.AddComponent<Stove>();
        s.keepSpot = hob;
        s.propLight = knob;
        s.openedObject = &Child("Flame", o);
        auto& fire = Child("Fire", o).AddComponent<engine::ParticleEffect>();
        fire.SetPlayOnAwake(false);
        // Looping keeps IsPlaying() true for as long as the stove is lit; a fire that ran out by
        // itself would make Look() report "mixed".
        fire.SetLooping(true);
        s.openedLoopEffect = &fire;
        s.openedLoopSound = {"Burner"};
        // Runs once every field is set, so a test can take a single reference away again before
        // the stove wakes.
        if (prepare) prepare(s);
        o.SetActive(true);
        stove = &s;
        return s;
    }
    // A vessel of kind T with its own keep spot and heated look, standing at `at`.
    template <class T>
    T& MakeVessel(Vector3 at) {
        worldtest::DraggableSetup setup;
        setup.position = at;
        setup.tag = "Item";
        // Without gravity a vessel stays where it was made, also the one that is never put on a
        // spot.
        setup.gravityScale = 0;
        return Allowed(MakeDraggable<T>(Objects(), setup, "Vessel", [](T& v) {
            SceneObject& spotObject = Child("Inside", v.GetSceneObject());
            auto& inside = spotObject.template AddComponent<KeepSpot>();
            spottest::BuildSpotParts(spotObject, inside);
            v.keepSpot = &inside;
            v.heatedObject = &Child("Glow", v.GetSceneObject());
            // The type of v depends on T, so the template keyword is needed for the compiler to
            // read AddComponent's angle bracket as the start of its type argument.
            v.heatedLoopEffect =
                &Child("Steam", v.GetSceneObject()).template AddComponent<engine::ParticleEffect>();
            v.heatedLoopSound = {"Sizzle"};
        }));
    }
    void TapKnob() {
        // Press and release are dated to the middle of the first and second step, at 0.5 and 1.5
        // steps from now. The three steps below cover both and leave one for the stove to follow.
        Script().Press(Now() + Step() / 2, 1, ScreenOf(kKnob));
        Script().Release(Now() + Step() * 1.5, 1, ScreenOf(kKnob));
        StepOnce(3);
    }
    // Lit: flame shown, fire burning, the burner's loop playing; out: none of them.
    std::string Look() const {
        const engine::AudioSource& own = *stove->AudioSource();
        const bool flame = stove->openedObject->ActiveSelf();
        const bool fire = stove->openedLoopEffect->IsPlaying();
        const bool sound = own.IsPlaying() && own.GetLoop() && own.GetClip() == "Burner";
        // Every sign has to agree. A stove that switched its flame but not its sound is neither
        // "lit" nor "out" and comes back as "mixed", which fails either comparison.
        if (stove->IsOn() && flame && fire && sound) return "lit";
        // Out means that the source plays nothing at all, whatever its clip.
        if (!stove->IsOn() && !flame && !fire && !own.IsPlaying()) return "out";
        return "mixed";
    }

    KeepSpot* hob = nullptr;
    game::PropLight* knob = nullptr;
    Stove* stove = nullptr;
};

TEST_F(StoveTest, TheFlameFollowsTheKnob) {
    for (bool lit : {false, true}) {
        MakeStove(lit);
        EXPECT_EQ(Look(), lit ? "lit" : "out") << "starts as its knob";
        TapKnob();
        EXPECT_EQ(Look(), lit ? "out" : "lit");
        TapKnob();
        EXPECT_EQ(Look(), lit ? "lit" : "out");
        // The second round's stove, hob and knob take the same positions, so the first round's are
        // switched off before the next tap.
        stove->GetSceneObject().SetActive(false);
        hob->GetSceneObject().SetActive(false);
    }
}

TEST_F(StoveTest, HeatsExactlyThePlainPansAndPotsOnItsHob) {
    MakeStove(false);
    Item_Pan& pan = MakeVessel<Item_Pan>({900, -100, 0});
    Item_Pot& pot = MakeVessel<Item_Pot>({950, -100, 0});
    Item_GrillPan& grill = MakeVessel<Item_GrillPan>({1050, -100, 0});
    Item_StockPot& stock = MakeVessel<Item_StockPot>({1100, -100, 0});
    // Stands 400 to the left of the hob and is never added to it, so it shows that heating goes by
    // what the spot holds.
    Item_Pan& aside = MakeVessel<Item_Pan>({600, -100, 0});
    for (Item* i : std::vector<Item*>{&pan, &pot, &grill, &stock}) hob->AddChildItem(i, false);
    RunFor(0.5f);
    // One letter per vessel in the order pan, pot, grill pan, stock pot, pan aside, so "HH---"
    // means that only the first two are heated.
    const auto heated = [&] {
        std::string s;
        for (const game::Item_CookingVessel* v :
             std::vector<const game::Item_CookingVessel*>{&pan, &pot, &grill, &stock, &aside})
            s += v->IsHeated() ? "H" : "-";
        return s;
    };
    // Lying on the hob is not enough while the knob is off.
    EXPECT_EQ(heated(), "-----");
    TapKnob();
    EXPECT_EQ(heated(), "HH---") << "the pan and the pot on the hob, not the derived kinds or the pan aside";
    EXPECT_TRUE(pan.heatedObject->ActiveSelf());
    TapKnob();
    EXPECT_EQ(heated(), "-----") << "switching the knob off cools every pan and pot on it";
}

TEST_F(StoveTest, APanSetOnALitStoveHeatsOnceItHasSettled) {
    MakeStove(true);
    Item_Pan& pan = MakeVessel<Item_Pan>({700, -100, 0});
    // Added with animation, the pan has to travel 300 units from where it stands. The next check
    // runs before any step, so it has not arrived.
    hob->AddChildItem(&pan, true);
    EXPECT_FALSE(pan.IsHeated()) << "still on its way to the hob";
    RunFor(1.0f);
    EXPECT_TRUE(pan.IsHeated());
}

TEST_F(StoveTest, AStoveWithoutItsKnobIsNamedAndStaysInert) {
    // The lamp is still built, and lit, but the stove's reference to it is cleared before waking.
    // A stove that followed the lamp anyway would show up as lit.
    MakeStove(true, [](Stove& s) { s.propLight = nullptr; });
    EXPECT_FALSE(stove->IsReady());
    EXPECT_TRUE(
        log.Contains("Stove : \"Game/World/FrontManor/Objects/Stove\" sets no propLight; it stays inert"))
        << testing::PrintToString(log.Lines());
    Item_Pan& pan = MakeVessel<Item_Pan>({900, -100, 0});
    hob->AddChildItem(&pan, false);
    RunFor(0.5f);
    // Asks for the flame directly, past the knob: an inert stove must refuse this as well, and the
    // pan on its hob must stay cold.
    stove->SetStoveState(true);
    EXPECT_FALSE(stove->IsOn());
    EXPECT_FALSE(stove->openedObject->ActiveSelf() && stove->openedLoopEffect->IsPlaying());
    EXPECT_FALSE(pan.IsHeated());
    EXPECT_TRUE(knob->IsOn()) << "the lamp itself still works";
}

}  // namespace
