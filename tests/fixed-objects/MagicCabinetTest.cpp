// The magic cabinet: the jigsaw key on its hook picks the scene behind its curtain; a change of
// key closes the curtain (1 s), swaps the scene and opens it again; the curtain also answers its
// button and its string.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/MagicCabinet.h"
#include "items/Item_Kinds.h"
#include "tests/fixed-objects/CabinetCarriageFixture.h"
#include "tests/fixed-objects/SolveLog.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::HangSpot;
using game::MagicCabinet;

// Hangs jigsaw keys on a cabinet's hook, taps its curtain controls and follows the scene and the
// curtain over time. MakeCabinet builds and wakes a cabinet with its hook and keeps both in the
// fixture, where Look condenses them into words such as "2 open" and LooksAt collects those words
// at chosen moments. Sounds are counted with Heard and analytics events with Uses. A second
// MakeCabinet in one test moves the pointers to the new cabinet, while the sound counts run on.
constexpr Vector3 kHook{1100, 50, 0};
constexpr Vector3 kLying{850, -150, 0};
// The curtain's two places are local to the cabinet: at kShown it covers the inside, at kAside it
// stands 160 to the side.
constexpr Vector3 kShown{0, 0, -1};
constexpr Vector3 kAside{160, 0, -1};
// Valid scene numbers are therefore 0 to 3; the test with key 7 and the "holds 4" in its expected
// message depend on this.
constexpr int kScenes = 4;

class MagicCabinetTest : public cabinettest::CabinetCarriageTest {
public:
    void SetUp() override {
        CabinetCarriageTest::SetUp();
        furnituretest::CollectAnalytics();
        for (const char* clip : {"Curtain", "KeyPut"}) engine::AudioClip::Register(clip, 0.3f);
    }

    // A cabinet of four scenes (0 the empty one) with its hook; `prepare` runs before it wakes.
    MagicCabinet& MakeCabinet(bool open, const std::function<void(MagicCabinet&)>& prepare = {}) {
        hook = &MakeSpotOf<HangSpot>(kHook, [](HangSpot& s, Parts&) { s.maxChildItem = 1; });
        cabinet = &Prop<MagicCabinet>("Cabinet");
        SceneObject& o = cabinet->GetSceneObject();
        o.GetTransform().SetPosition({1000, 0, 0});
        cabinet->animator = &Child("Body", o).AddComponent<engine::Animator>();
        cabinet->animator->SetController("MagicCabinet");
        cabinet->hangSpot = hook;
        // The position in the list is the scene number a key selects, so the order of adding
        // matters.
        for (int i = 0; i < kScenes; i++) cabinet->cabinetObjects.emplace_back(&Child("Scene" + std::to_string(i), o));
        cabinet->curtainObject = &Child("Curtain", o);
        cabinet->curtainButtonUiItem = &UiItem(o, "Button");
        cabinet->curtainButtonUiItem->GetTransform().SetLocalPosition({-200, 150, 0});
        cabinet->curtainStringUiItem = &UiItem(o, "String");
        cabinet->curtainStringUiItem->GetTransform().SetLocalPosition({200, 150, 0});
        cabinet->curtainMoveShotSound = {"Curtain"};
        cabinet->putJigsawKeyEffect = &Effect(o, "KeyEffect");
        cabinet->putJigsawKeyShotSound = {"KeyPut"};
        cabinet->curtainShowPosition = kShown;
        cabinet->curtainHidePosition = kAside;
        cabinet->analyticsEvent = true;
        // Set ahead of prepare, so that prepare can still override the starter state.
        cabinet->starterCurtainState = open;
        if (prepare) prepare(*cabinet);
        // Comes last, because the cabinet takes its starter curtain and checks its fields when it
        // wakes.
        Wake(*cabinet);
        return *cabinet;
    }
    // A jigsaw key of the doll's kind selecting scene `keyId`.
    game::Item_JigsawKey& MakeKey(int keyId) {
        auto& key = Allowed(Object<game::Item_JigsawKey>(kLying, "Item"));
        // Only keyId decides the scene; the two data ids below stay the same for every key made
        // here.
        key.keyId = keyId;
        key.data.typeId = 11;
        key.data.prefabId = 14;
        return key;
    }
    // Hangs without animation; the test of the key effect calls AddChildItem with true itself.
    void Hang(game::Item& item) { hook->AddChildItem(&item, false); }

    // "<scene shown> <curtain>": the scene is the one active entry ("-" none, "*" several); the
    // curtain is "open" or "closed" at its place, else "moving".
    std::string Look() const {
        std::string scene = "-";
        // With scenes 1 and 2 both active the text goes from "-" to "1" to "*", and further active
        // scenes leave it at "*".
        for (int i = 0; i < kScenes; i++)
            if (cabinet->cabinetObjects[static_cast<size_t>(i)]->ActiveSelf()) scene = scene == "-" ? std::to_string(i) : "*";
        const Vector3 at = cabinet->curtainObject->GetTransform().GetLocalPosition();
        std::string curtain = "moving";
        // Standstill, place and state all have to agree. A curtain that stopped in the wrong
        // place, or whose state contradicts its place, is reported as "moving" and so fails a
        // check for either end.
        if (!cabinet->IsCurtainMoving() && at == kAside && cabinet->CurtainState()) curtain = "open";
        if (!cabinet->IsCurtainMoving() && at == kShown && !cabinet->CurtainState()) curtain = "closed";
        return scene + " " + curtain;
    }
    // The looks at the given seconds after now, one per moment.
    std::vector<std::string> LooksAt(std::initializer_list<float> moments) {
        std::vector<std::string> looks;
        // Moments count from this one start, not from each other, so they must be given in rising
        // order: {0.5, 1.05} looks at 0.5 s and again 0.55 s later. The small 1e-4 allowance keeps
        // a rounding error from adding an extra step.
        const double start = Now();
        for (float m : moments) {
            while (Now() - start < m - 1e-4) StepOnce();
            looks.push_back(Look());
        }
        return looks;
    }
    static std::vector<engine::AnalyticsEvent> Uses() {
        return furnituretest::Analytics().EventsNamed("World_UseMagicCabinet");
    }
    // Gives an empty string when the parameter is absent or holds another type, so a comparison
    // with a name fails instead of throwing.
    static std::string Param(const engine::AnalyticsEvent& e, const char* name) {
        const engine::AnalyticsValue* v = e.Find(name);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
    }

    HangSpot* hook = nullptr;
    MagicCabinet* cabinet = nullptr;
};

using Looks = std::vector<std::string>;

TEST_F(MagicCabinetTest, StartsOnTheEmptySceneWithItsStarterCurtain) {
    MakeCabinet(true);
    EXPECT_TRUE(cabinet->IsReady());
    EXPECT_TRUE(cabinet->animator->GetKeepAnimatorStateOnDisable());
    EXPECT_EQ(Look(), "0 open");
    // A further cabinet with a hook of its own; from here on Look reads this one.
    MakeCabinet(false);
    EXPECT_EQ(Look(), "0 closed");
    // Set before the cabinet woke: only the starter state changes, and the cabinet starts with it.
    MakeCabinet(false, [](MagicCabinet& c) { c.SetCurtainState(true, true); });
    EXPECT_EQ(Look(), "0 open");
    EXPECT_EQ(Heard("Curtain"), 0) << "a starter state is put in place without a sound";
}

TEST_F(MagicCabinetTest, AKeyHungWhileTheCurtainIsOpenClosesItSwapsThenOpens) {
    MakeCabinet(true);
    Hang(MakeKey(2));
    EXPECT_EQ(LooksAt({0.5f}), (Looks{"0 moving"}));
    // The swap comes 1 s and one fixed step after the close began, once the curtain covers the
    // inside; then the curtain opens, in 1 s.
    const double start = Now() - 0.5;
    // Refreshed before each step, so after the loop it holds the curtain's place from just before
    // the step that swapped the scene. The limit of 3 s ends the loop if the swap does not come.
    Vector3 curtainBefore;
    while (!cabinet->cabinetObjects[2]->ActiveSelf() && Now() - start < 3) {
        curtainBefore = cabinet->curtainObject->GetTransform().GetLocalPosition();
        StepOnce();
    }
    // The tolerance of one step accepts a swap from 1 s up to two steps after that.
    EXPECT_NEAR(Now() - start, 1 + Step(), Step() + 1e-3);
    EXPECT_NEAR(curtainBefore.x, kShown.x, 1e-3) << "closed before the swap";
    EXPECT_EQ(Look(), "2 moving");
    EXPECT_EQ(LooksAt({0.5f, 1.05f}), (Looks{"2 moving", "2 open"}));
    // One sound for closing and one for opening.
    EXPECT_EQ(Heard("Curtain"), 2);
    ASSERT_EQ(Uses().size(), 1u);
    EXPECT_EQ(Param(Uses()[0], "Area"), "FrontManor");
    EXPECT_EQ(Param(Uses()[0], "JigsawKey"), "JigsawKey_Doll");
}

TEST_F(MagicCabinetTest, AKeyHungWhileTheCurtainIsClosedSwapsAtOnceAndOpens) {
    MakeCabinet(false);
    // With the curtain already closed there is nothing to wait for, so the next look comes without
    // a step in between.
    Hang(MakeKey(3));
    EXPECT_EQ(Look(), "3 moving");
    EXPECT_EQ(LooksAt({1.1f}), (Looks{"3 open"}));
}

TEST_F(MagicCabinetTest, TakingTheKeyAwayLeavesTheEmptySceneBehindAClosedCurtain) {
    MakeCabinet(true);
    game::Item& key = MakeKey(1);
    Hang(key);
    // Leaves room for closing in 1 s, the swap and opening in 1 s, so the key is taken from a
    // cabinet at rest.
    RunFor(2.5f);
    ASSERT_EQ(Look(), "1 open");
    hook->RemoveChildItem(&key, false);
    // The last look, at 3 s, shows that the curtain stays closed: the empty scene does not open it
    // again.
    EXPECT_EQ(LooksAt({0.5f, 1.05f, 3.0f}), (Looks{"1 moving", "0 closed", "0 closed"}));
    EXPECT_EQ(Uses().size(), 1u) << "taking the key away is no use of the cabinet";
}

TEST_F(MagicCabinetTest, AKeyHungWhileTheCurtainMovesIsTakenUpOnceItStops) {
    MakeCabinet(true);
    TapOn(*cabinet->curtainButtonUiItem);
    // Puts the key 0.3 s into a closing move of 1 s. At 0.65 s the curtain still moves with the
    // old scene; the next check falls by about 0.8 s, so at 0.95 s scene 2 is in and the curtain
    // is opening, and by 2 s it is open.
    RunFor(0.3f);
    Hang(MakeKey(2));
    // The curtain stops 0.7 s after the key came; the key is looked at again every 0.1 s till then.
    EXPECT_EQ(LooksAt({0.65f, 0.95f, 2.0f}), (Looks{"0 moving", "2 moving", "2 open"}))
        << "once closed, the scene is swapped at once and the curtain opens";
}

TEST_F(MagicCabinetTest, TheButtonAndTheStringToggleTheCurtainButNotWhileItMoves) {
    MakeCabinet(false);
    TapOn(*cabinet->curtainButtonUiItem);
    EXPECT_EQ(Look(), "0 moving");
    RunFor(0.5f);
    TapOn(*cabinet->curtainButtonUiItem);
    TapOn(*cabinet->curtainStringUiItem);
    EXPECT_EQ(Heard("Curtain"), 1) << "a tap while the curtain moves changes nothing";
    // 0.5 s and 0.55 s make 1.05 s since the first tap, so that move has ended; had a later tap
    // counted, the curtain would not be open here.
    EXPECT_EQ(LooksAt({0.55f}), (Looks{"0 open"}));

    TapOn(*cabinet->curtainStringUiItem);
    EXPECT_TRUE(cabinet->animator->IsInState(0, "pull-curtain-string"));
    EXPECT_EQ(LooksAt({1.05f}), (Looks{"0 closed"}));

    // The two sounds so far are the opening by button and the closing by string. If the button
    // lost its binding here, the count would stay at 2.
    cabinet->GetSceneObject().SetActive(false);
    cabinet->GetSceneObject().SetActive(true);
    TapOn(*cabinet->curtainButtonUiItem);
    EXPECT_EQ(Heard("Curtain"), 3) << "the taps are bound once again after a disable and enable";
}

TEST_F(MagicCabinetTest, AnAnimatedPlacingPlaysTheKeyEffectAndSound) {
    MakeCabinet(false);
    hook->AddChildItem(&MakeKey(1), true);
    RunFor(2.5f);
    EXPECT_EQ(Heard("KeyPut"), 1);
    EXPECT_TRUE(cabinet->putJigsawKeyEffect->IsPlaying());
    EXPECT_EQ(Look(), "1 open");
    MakeCabinet(false);
    // A fresh cabinet, but the count covers the whole test, so the expected 1 is still the play
    // from the animated placing.
    Hang(MakeKey(1));
    EXPECT_EQ(Heard("KeyPut"), 1) << "a placing without animation plays neither";
}

TEST_F(MagicCabinetTest, AKeyWithoutSceneShowsSceneZeroAndIsNamedAtEveryCheck) {
    MakeCabinet(false);
    game::Item_JigsawKey& key = MakeKey(7);
    Hang(key);
    EXPECT_EQ(Look(), "0 closed") << "no scene 7: the empty scene, and the curtain does not open";
    // The path names the key where it hangs, below the hook's point, so the message is tied to the
    // hierarchy the fixture builds.
    const std::string line = "MagicCabinet : \"Game/World/FrontManor/Cabinet\" has no scene 7 for the keyId of "
                             "\"Game/World/FrontManor/Objects/Spot/Point/Item\" (cabinetObjects holds 4); it shows scene 0";
    EXPECT_EQ(log.Count(line), 1) << testing::PrintToString(log.Lines());
    // Repeats the check by hand with the same key still on the hook, which adds one more message
    // and one more use event.
    cabinet->CheckJigsawKey();
    EXPECT_EQ(log.Count(line), 2) << "7 never equals the scene shown, so every check switches again";
    EXPECT_EQ(Uses().size(), 2u);
}

TEST_F(MagicCabinetTest, AnItemThatIsNoKeyCountsAsNoKey) {
    MakeCabinet(true);
    Hang(MakeItem(kLying));
    RunFor(2.5f);
    EXPECT_EQ(Look(), "0 open");
    EXPECT_TRUE(Uses().empty());
    // No item at all gives the number of the empty scene, as an item of another kind does.
    EXPECT_EQ(MagicCabinet::GetJigsawKeyId(nullptr), 0);
}

TEST_F(MagicCabinetTest, ACabinetWithoutItsCurtainIsNamedAndStaysInert) {
    MakeCabinet(true, [](MagicCabinet& c) { c.curtainObject = nullptr; });
    EXPECT_FALSE(cabinet->IsReady());
    EXPECT_TRUE(log.Contains("MagicCabinet : \"Game/World/FrontManor/Cabinet\" sets no curtainObject; it stays inert"))
        << testing::PrintToString(log.Lines());
    Hang(MakeKey(2));
    TapOn(*cabinet->curtainButtonUiItem);
    RunFor(2.5f);
    // Fails only if scene 2 took the place of scene 0; it leaves open which scenes an inert
    // cabinet shows.
    EXPECT_FALSE(cabinet->cabinetObjects[2]->ActiveSelf() && !cabinet->cabinetObjects[0]->ActiveSelf());
    EXPECT_EQ(Heard("Curtain"), 0);
}

TEST_F(MagicCabinetTest, DestroyingTheCabinetDropsItsPendingSwitch) {
    MakeCabinet(true);
    Hang(MakeKey(2));
    RunFor(0.5f);
    // Read before the destruction, because the ids of the pending tweens are built from it.
    const int id = cabinet->GetInstanceID();
    engine::Destroy(cabinet->GetSceneObject());
    StepOnce();
    // Both the switch waiting for the curtain and the delayed call have to be gone, since either
    // would otherwise run for a cabinet that no longer exists.
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Text(id, "_delayed-switch")));
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Text(id, "_delayed-call")));
    // Lets the moment of the dropped switch pass, about 0.5 s away, so that a leftover callback
    // would run within the test.
    RunFor(2);
}

}  // namespace
