// The hanger: a press on it hands the item that has hung longest into the finger, which carries
// it off the hang spot and lets it go where it lifts; its loop effect and sound run while
// anything hangs; its mode reaches the hang spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/Hanger.h"
#include "spots/HangSpot.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::ControlSpotMode;
using game::Hanger;
using game::HangerMode;
using game::HangSpot;
using game::Item;

namespace {

constexpr Vector3 kAt{1000, -50, 0};
// The press area, in front of everything that hangs (a rail above the hung items).
constexpr Vector3 kRail{1000, 60, 0};

// Shared scene for the hanger tests. MakeHanger fills `spot` but only returns the hanger, so a
// test has to store it in `hanger` before RailShown can be used, and HangTwo needs `spot` set. The
// raw pointers own nothing; they point at components living in the scene.
class HangerTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        engine::AudioClip::Register("Rustle", 1);
        engine::AudioClip::Register("Hook", 0.2f);
    }

    // A hanger whose hang spot takes three items; `prepare` runs before it wakes.
    Hanger& MakeHanger(const std::function<void(Hanger&)>& prepare = {}) {
        // The spot comes first because the hanger is wired to it below. Every call replaces
        // `spot`, so after a second MakeHanger the fixture's pointer means the newer spot.
        spot = &MakeSpotOf<HangSpot>(kAt, [](HangSpot& s, Parts&) { s.maxChildItem = 3; });
        SceneObject& o = SceneObject::Create("Hanger", &Objects());
        // Kept inactive while its fields are filled, so that the hanger wakes with its references
        // already in place.
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        SceneObject& rail = Child("Rail", o);
        rail.GetTransform().SetPosition({kRail.x, kRail.y, -10});
        auto& box = rail.AddComponent<engine::BoxCollider2D>();
        // Centred on kRail, the area spans x 850 to 1150 and y 40 to 80, so a finger at kRail
        // lands in its middle.
        box.SetSize({300, 40});
        box.SetTrigger(true);
        auto& press = rail.AddComponent<engine::TouchItem>();
        press.SetCollider(&box);
        Hanger& h = o.AddComponent<Hanger>();
        h.uiItem = &press;
        h.hangSpot = spot;
        h.hangingLoopEffect = &Child("Swing", o).AddComponent<engine::ParticleEffect>();
        h.hangingLoopSound = {"Rustle"};
        h.hangShotEffect = &Child("Sparkle", o).AddComponent<engine::ParticleEffect>();
        h.hangShotSound = {"Hook"};
        // Runs after the default wiring, so it can override any field set above, such as clearing
        // `uiItem`, and it sees the hanger before set-up.
        if (prepare) prepare(h);
        o.SetActive(true);
        return h;
    }
    // Two items hung without animation, `first` before `second`.
    void HangTwo() {
        first = &MakeItem({900, -50, 0});
        second = &MakeItem({1100, -50, 0});
        // The order of these two calls decides which item counts as oldest: the tests expect a
        // press to pull `first`.
        spot->AddChildItem(first, false);
        spot->AddChildItem(second, false);
        RunFor(0.1f);
    }
    void PressRail(int finger = 1) { PressFingerAt(kRail, finger); }
    void MoveFinger(Vector3 to, int finger = 1) { MoveFingerTo(to, finger); }
    void Lift(int finger = 1) { LiftFinger(finger); }
    static bool PressedByCode(const Item& item) { return item.uiItem->IsPressedByCode(); }
    bool RailShown() const { return hanger->uiItem->GetSceneObject().ActiveSelf(); }
    // Counts effects spawned under the area's effect parent. The hanger's own "Swing" and
    // "Sparkle" are not among them, so the count starts at 0 and grows with each hanging mark.
    size_t ShotEffects() {
        return AreaOf(game::AreaId::FrontManor)
            .EffectParent()
            ->GetSceneObject()
            .GetComponentsInChildren<engine::ParticleEffect>(true)
            .size();
    }

    HangSpot* spot = nullptr;
    Hanger* hanger = nullptr;
    Item* first = nullptr;
    Item* second = nullptr;
};

TEST_F(HangerTest, PressPullsTheOldestIntoTheFingerWhichCarriesItOffAndLetsItGoWhereItLifts) {
    hanger = &MakeHanger();
    HangTwo();
    PressRail();
    EXPECT_EQ(hanger->PulledItem(), first);
    EXPECT_TRUE(PressedByCode(*first)) << "the oldest takes the hanger's touch";
    EXPECT_FALSE(second->uiItem->IsPressed());

    // Held still past a drag's start, then carried away: the item goes with the finger.
    RunFor(0.3f);
    const Vector3 away{700, 100, 0};
    // Ten equal steps of (-30, +4): step 5 puts the finger at (850, 80), step 10 at (700, 100).
    // Moving gradually makes this a drag rather than one jump.
    for (int i = 1; i <= 10; i++) MoveFinger(kRail + (away - kRail) * (static_cast<float>(i) / 10));
    RunFor(0.2f);
    ASSERT_EQ(spot->ChildItems().size(), 1u);
    EXPECT_EQ(spot->ChildItems()[0].Get(), second) << "the other stays";
    EXPECT_FALSE(spot->IsChild(*first));
    // Remembered before the lift, so the check after the release compares against where the item
    // really was, not against the finger.
    const float carried = WorldOf(*first).x;
    EXPECT_NEAR(carried, 700, 2) << "it follows the finger";
    EXPECT_NEAR(WorldOf(*first).y, -100 + 40, 2) << "hung by its top, 40 below the finger";
    EXPECT_TRUE(RailShown()) << "the press lasts, so its area stays";

    Lift();
    EXPECT_FALSE(first->uiItem->IsPressed()) << "let go with the finger";
    EXPECT_EQ(hanger->PulledItem(), nullptr);
    RunFor(1);
    EXPECT_NEAR(WorldOf(*first).x, carried, 1) << "dropped where it was let go";
    EXPECT_EQ(spot->ChildItems().size(), 1u);
}

// Calls the handlers directly instead of using a finger, because an empty hanger hides its press
// area and a real touch would not reach the last case.
TEST_F(HangerTest, PressIsIgnoredWhileOneIsPulledOnAnEmptySpotAndInLockModeNotInCollectMode) {
    struct Case {
        const char* name;
        HangerMode mode;
        bool pulls;
    };
    for (const Case& c :
         {Case{"Normal", HangerMode::Normal, true}, Case{"Collect", HangerMode::Collect, true},
          Case{"Lock", HangerMode::Lock, false}}) {
        SCOPED_TRACE(c.name);
        hanger = &MakeHanger([&](Hanger& h) { h.starterHangerMode = c.mode; });
        HangTwo();
        hanger->HandlePress();
        EXPECT_EQ(hanger->PulledItem(), c.pulls ? first : nullptr);
        if (c.pulls) {
            hanger->HandlePress();
            EXPECT_EQ(hanger->PulledItem(), first) << "a second press while pulling is ignored";
            EXPECT_FALSE(second->uiItem->IsPressed());
        }
        // Ends the pull before the next round; in Lock mode there is none to end.
        hanger->HandleRelease();
        // The next round builds a new hanger and spot at the same point, so the old pair is
        // switched off to keep it out of the way.
        hanger->GetSceneObject().SetActive(false);
        spot->GetSceneObject().SetActive(false);
    }

    hanger = &MakeHanger();
    hanger->HandlePress();
    EXPECT_EQ(hanger->PulledItem(), nullptr) << "nothing hangs";
}

TEST_F(HangerTest, DisablingMidPullReleasesThePulledItemsTouch) {
    hanger = &MakeHanger();
    HangTwo();
    PressRail();
    ASSERT_TRUE(PressedByCode(*first));
    // Finger 1 is still down here. Disabling alone has to end the item's touch, without waiting
    // for the lift.
    hanger->SetEnabled(false);
    EXPECT_FALSE(first->uiItem->IsPressed());
    EXPECT_EQ(hanger->PulledItem(), nullptr);
    Lift();
    hanger->SetEnabled(true);
    // A different finger begins a fresh press. `first` never left the spot, so it is still the
    // oldest.
    PressRail(2);
    EXPECT_EQ(hanger->PulledItem(), first) << "bound again once enabled";
}

TEST_F(HangerTest, ModeReachesTheSpotOnlyWhenItDiffersAndWaitsForSetUp) {
    hanger = &MakeHanger([](Hanger& h) { h.SwitchHangerMode(HangerMode::Lock); });
    EXPECT_EQ(hanger->starterHangerMode, HangerMode::Lock) << "set before waking: the starter mode";
    EXPECT_EQ(hanger->GetHangerMode(), HangerMode::Lock);
    EXPECT_EQ(spot->GetControlSpotMode(), ControlSpotMode::Lock);

    std::vector<ControlSpotMode> heard;
    // Attached after waking, so the Lock applied from the starter mode is not recorded. Of the
    // four switches below, the first and the last repeat the current mode, which leaves two calls.
    spot->OnSwitchControlSpotMode.AddFunction(nullptr, [&](ControlSpotMode m) { heard.push_back(m); });
    hanger->SwitchHangerMode(HangerMode::Lock);
    hanger->SwitchHangerMode(HangerMode::Collect);
    hanger->SwitchHangerMode(HangerMode::Normal);
    hanger->SwitchHangerMode(HangerMode::Normal);
    EXPECT_EQ(heard, (std::vector<ControlSpotMode>{ControlSpotMode::Collect, ControlSpotMode::Normal}))
        << "a mode the spot already has does not call it again";
    EXPECT_EQ(hanger->GetHangerMode(), HangerMode::Normal);

    // Without its press area the hanger is inert: modes only change its starter mode.
    Hanger& inert = MakeHanger([](Hanger& h) { h.uiItem = nullptr; });
    inert.SwitchHangerMode(HangerMode::Lock);
    EXPECT_FALSE(inert.IsReady());
    EXPECT_EQ(inert.starterHangerMode, HangerMode::Lock);
    // `spot` now belongs to the inert hanger, and Normal shows that neither waking nor the switch
    // passed Lock on to it.
    EXPECT_EQ(spot->GetControlSpotMode(), ControlSpotMode::Normal);
}

TEST_F(HangerTest, LoopRunsFromTheFirstItemToTheLastAndAPlayersHangingIsMarked) {
    hanger = &MakeHanger();
    engine::ParticleEffect& loop = *hanger->hangingLoopEffect.Get();
    engine::AudioSource& source = *hanger->AudioSource();
    EXPECT_FALSE(RailShown()) << "an empty hanger takes no presses";

    first = &MakeItem({900, -50, 0});
    second = &MakeItem({1100, -50, 0});
    spot->AddChildItem(first, false);
    RunFor(0.1f);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(RailShown());
    EXPECT_EQ(ShotEffects(), 0u) << "hung without animation: no mark";

    // Hung with animation this time, which is what earns the effect and the "Hook" sound; the wait
    // gives the animation time to finish.
    spot->AddChildItem(second, true);
    RunFor(0.6f);
    EXPECT_EQ(ShotEffects(), 1u);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Hook"), 1);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::Play, "Rustle"), 1) << "the loop is not restarted";

    // Taking the first item away shows that the loop depends on whether anything hangs, not on the
    // item that started it.
    spot->RemoveChildItem(first, false);
    EXPECT_TRUE(loop.IsPlaying()) << "one still hangs";
    EXPECT_TRUE(source.IsPlaying());
    spot->RemoveChildItem(second, false);
    // No time runs after the last removal: the loop, its sound and the press area must end within
    // that call.
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(RailShown());
}

}  // namespace
