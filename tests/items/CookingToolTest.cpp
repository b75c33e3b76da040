// The pan, the pot and the toaster as a stove and the player use them: what they hold turns into
// its cooked form a fixed time after it settles (1 s in a hot pan, 2 s in a hot pot, 1 s in the
// toaster without heat), a drag or a change of state cools a vessel, a hung vessel lets go of
// what it holds and takes nothing, and removing or collecting a tool takes its contents along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleItemRun.h"
#include "characters/human/HumanFixture.h"
#include "world/RecordingDock.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item_Cooking.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"
#include "support/SpotParts.h"

namespace {

using engine::AudioRecord;
using engine::SceneObject;
using game::Item;
using game::Item_Pan;
using game::Item_Pot;
using game::Item_Toaster;
using game::ItemState;
using game::TransformationTrigger;

// Foods of the sample content: a raw egg and what the pan makes of it, bread and toast.
constexpr int kEgg = 27, kFriedEgg = 39, kBread = 32, kToast = 33;

class CookingToolTest : public humantest::HumanTest {
public:
    game::RecordingDock* dock = nullptr;
    void Build() override {
        HumanTest::Build();
        dock = &AddDock();
    }
    void SetUp() override {
        HumanTest::SetUp();
        for (const char* clip : {"Sizzle", "Cooked", "Idle"}) engine::AudioClip::Register(clip, 0.5f);
    }

    // The parts every tool template gives: an animator with the magic items' gestures, the spot
    // of the kind T with room for two, a shot effect and sound, and one object, loop effect and
    // loop sound that every state shows.
    template <class Spot, class T>
    Spot& AddToolParts(T& tool, engine::Ref<engine::ParticleEffect>& shotEffect,
                       engine::AssetName& shotSound) {
        SceneObject& o = tool.GetSceneObject();
        tool.anim = &Child("Anim", o).AddComponent<engine::Animator>();
        tool.anim->SetController("ItemMagic");
        SceneObject& spotObject = Child("Spot", o);
        Spot& spot = spotObject.AddComponent<Spot>();
        spottest::BuildSpotParts(spotObject, spot);
        spot.maxChildItem = 2;
        spot.itemRule.maxSize = {300, 300};
        shotEffect = &Child("Puff", o).AddComponent<engine::ParticleEffect>();
        shotSound = {"Cooked"};
        SceneObject& handle = Child("Handle", o);
        auto& steam = Child("Steam", o).AddComponent<engine::ParticleEffect>();
        for (size_t row = 0; row < game::ItemStateRows::kNames.size(); row++) {
            tool.activateObjects.rows[row] = {&handle};
            tool.loopEffects.rows[row] = &steam;
            tool.loopSounds.rows[row] = {"Idle"};
        }
        tool.allowHang = true;
        tool.allowStackParent = true;
        return spot;
    }
    template <class T>
    void AddHeat(T& vessel) {
        SceneObject& o = vessel.GetSceneObject();
        vessel.heatedObject = &Child("Flame", o);
        vessel.heatedLoopEffect = &Child("Sizzling", o).AddComponent<engine::ParticleEffect>();
        vessel.heatedLoopSound = {"Sizzle"};
    }
    Item_Pan& MakePan(engine::Vector3 at = {1000, 0, 0}) {
        return MakeItem<Item_Pan>({.position = at, .gravityScale = 0}, [this](Item_Pan& p) {
            p.keepSpot = &AddToolParts<game::KeepSpot>(p, p.friedShotEffect, p.friedShotSound);
            p.friedAnimationState = "trigger";
            AddHeat(p);
        });
    }
    Item_Pot& MakePot() {
        return MakeItem<Item_Pot>({.position = {1000, 0, 0}, .gravityScale = 0}, [this](Item_Pot& p) {
            p.keepSpot = &AddToolParts<game::KeepSpot>(p, p.boilShotEffect, p.boilShotSound);
            p.boilAnimationState = "trigger";
            AddHeat(p);
        });
    }
    Item_Toaster& MakeToaster(engine::Vector3 at = {1000, 0, 0}) {
        return MakeItem<Item_Toaster>({.position = at, .gravityScale = 0}, [this](Item_Toaster& t) {
            t.hangSpot = &AddToolParts<game::HangSpot>(t, t.toastShotEffect, t.toastShotSound);
            t.toastAnimationState = "trigger";
        });
    }
    // A food of the sample content with one transformation, by `trigger`, into `result`.
    game::Item_Food& MakeCookable(int prefabId, TransformationTrigger trigger, int result,
                                  engine::Vector3 at = {600, 0, 0}) {
        game::Item_Food& f = MakeFood(prefabId, at);
        const auto slot = static_cast<size_t>(trigger);
        f.transformations.events.resize(slot + 1);
        f.transformations.events[slot] = {true, game::ItemData(1, 0, 0, result)};
        f.allowKeep = true;
        f.allowHang = true;
        return f;
    }

    static game::ItemListSpot& SpotOf(Item_Pan& p) { return *p.keepSpot.Get(); }
    static game::ItemListSpot& SpotOf(Item_Pot& p) { return *p.keepSpot.Get(); }
    static game::ItemListSpot& SpotOf(Item_Toaster& t) { return *t.hangSpot.Get(); }
    // The prefab ids of what the spot holds, oldest first.
    static std::vector<int> Held(game::ItemListSpot& spot) {
        std::vector<int> ids;
        for (const engine::Ref<Item>& i : spot.ChildItems())
            if (i) ids.push_back(i->data.prefabId);
        return ids;
    }
    // The one-shot copies of the tool's shot effect played at its spot.
    static size_t ShotEffects(game::ItemListSpot& spot) {
        return spot.GetChildParent()
            ->GetSceneObject()
            .GetComponentsInChildren<engine::ParticleEffect>(true)
            .size();
    }
    int Played(AudioRecord::Kind kind, const char* clip) { return Mixer().Count(kind, clip); }
};

// A hot pan fries what settles in it one second later; a cold one keeps it as it is until the
// heat comes on. The success shows: the pan's gesture, its puff at the spot, its sound once.
TEST_F(CookingToolTest, AHotPanFriesWhatItHoldsOneSecondAfterItSettles) {
    Item_Pan& pan = MakePan();
    Item& egg = MakeCookable(kEgg, TransformationTrigger::OnFried, kFriedEgg);
    StepOnce(2);
    pan.SetHeatState(true, true);
    EXPECT_TRUE(pan.IsCooking()) << "the heat starts a cooking, although the pan is empty";
    RunFor(1.1f);
    EXPECT_FALSE(pan.IsCooking()) << "it found nothing and ended quietly";
    EXPECT_EQ(ShotEffects(SpotOf(pan)), 0u);

    // Put in as a drop puts it, it takes half a second to settle.
    SpotOf(pan).AddChildItem(&egg, true);
    RunFor(0.4f);
    EXPECT_FALSE(pan.IsCooking());
    RunFor(0.2f);
    EXPECT_TRUE(pan.IsCooking()) << "the egg settled: a cooking is pending";
    EXPECT_TRUE(pan.IsDoingSomething());
    RunFor(0.8f);
    EXPECT_EQ(Held(SpotOf(pan)), std::vector<int>{kEgg}) << "still raw 0.9 s after it settled";
    RunFor(0.2f);
    EXPECT_TRUE(egg.IsRemoving());
    EXPECT_EQ(pan.anim->GetCurrentStateName(0), "trigger");
    EXPECT_EQ(ShotEffects(SpotOf(pan)), 1u);
    EXPECT_EQ(Played(AudioRecord::Kind::OneShot, "Cooked"), 1);
    RunFor(0.5f);
    EXPECT_EQ(Held(SpotOf(pan)), std::vector<int>{kFriedEgg}) << "the fried egg is handed back to the pan";

    // The fried egg settling started another cooking; it finds nothing to fry and ends quietly.
    RunFor(1.5f);
    EXPECT_FALSE(pan.IsCooking());
    EXPECT_EQ(Played(AudioRecord::Kind::OneShot, "Cooked"), 1);
    EXPECT_EQ(Held(SpotOf(pan)), std::vector<int>{kFriedEgg});
}

TEST_F(CookingToolTest, AColdPanKeepsTheEggRawUntilTheHeatComesOn) {
    Item_Pan& pan = MakePan();
    Item& egg = MakeCookable(kEgg, TransformationTrigger::OnFried, kFriedEgg);
    StepOnce(2);
    SpotOf(pan).AddChildItem(&egg, false);
    RunFor(3);
    EXPECT_FALSE(pan.IsCooking());
    EXPECT_FALSE(egg.IsRemoving());
    pan.Fried(true);
    RunFor(1.1f);
    EXPECT_FALSE(egg.IsRemoving()) << "a direct start does nothing while the pan is cold";

    pan.SetHeatState(true, true);
    RunFor(0.9f);
    EXPECT_FALSE(egg.IsRemoving());
    RunFor(0.2f);
    EXPECT_TRUE(egg.IsRemoving());
}

// The pot takes two seconds; an egg that settles while it waits is boiled by that same
// completion, once; the cooking it would have started is ignored.
TEST_F(CookingToolTest, APotBoilsAfterTwoSecondsWithASecondEggAddedInTheWait) {
    Item_Pot& pot = MakePot();
    Item& first = MakeCookable(kEgg, TransformationTrigger::OnBoil, kFriedEgg);
    Item& second = MakeCookable(kEgg, TransformationTrigger::OnBoil, kFriedEgg, {700, 0, 0});
    StepOnce(2);
    SpotOf(pot).AddChildItem(&first, false);
    pot.SetHeatState(true, true);
    RunFor(1.0f);
    SpotOf(pot).AddChildItem(&second, true);
    RunFor(0.9f);
    EXPECT_FALSE(first.IsRemoving()) << "not at 1.9 s";
    EXPECT_FALSE(second.IsRemoving());
    RunFor(0.2f);
    EXPECT_TRUE(first.IsRemoving());
    EXPECT_TRUE(second.IsRemoving()) << "held by then: boiled by the same completion";
    EXPECT_EQ(ShotEffects(SpotOf(pot)), 1u);
    RunFor(4);
    EXPECT_EQ(Held(SpotOf(pot)), (std::vector<int>{kFriedEgg, kFriedEgg}));
    EXPECT_EQ(Played(AudioRecord::Kind::OneShot, "Cooked"), 1);
}

// What the heat shows (the flame, the sizzle and its sound) replaces the per-state object, loop
// effect and sound; each way of cooling a pan brings those back at once.
TEST_F(CookingToolTest, HeatReplacesThePerStateLookAndEveryWayOfCoolingBringsItBack) {
    struct Case {
        const char* name;
        void (*cool)(CookingToolTest& t, Item_Pan& pan);
    };
    const Case cases[] = {
        {"picked up and dragged",
         [](CookingToolTest& t, Item_Pan& pan) {
             const engine::Vector2 p = t.ScreenOf(pan.GetTransform().GetPosition());
             t.Script().Press(t.Now() + 0.01, 1, p);
             t.Script().Move(t.Now() + 0.2, 1, p + engine::Vector2{5, 5});
             t.RunFor(0.4f);
             EXPECT_TRUE(pan.IsDragging());
         }},
        {"a change of state", [](CookingToolTest&, Item_Pan& pan) { pan.KeepState(true); }},
        {"the heat switched off", [](CookingToolTest&, Item_Pan& pan) { pan.SetHeatState(false, true); }},
    };
    float x = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item_Pan& pan = MakePan({x += 250, 0, 0});
        camera->GetTransform().SetPosition({x, 0, -1000});
        StepOnce(2);
        engine::SceneObject& handle = *pan.activateObjects.rows[0][0].Get();
        engine::ParticleEffect& steam = *pan.loopEffects.rows[0].Get();
        EXPECT_TRUE(handle.ActiveSelf());
        EXPECT_FALSE(pan.heatedObject->ActiveSelf()) << "cold after set-up";
        pan.SetHeatState(true, true);
        EXPECT_TRUE(pan.IsHeated());
        EXPECT_TRUE(pan.heatedObject->ActiveSelf());
        EXPECT_TRUE(pan.heatedLoopEffect->IsPlaying());
        EXPECT_FALSE(handle.ActiveSelf());
        EXPECT_FALSE(steam.IsPlaying());
        EXPECT_EQ(pan.audioSource->GetClip(), "Sizzle");
        pan.ApplyStateVisuals(false);
        EXPECT_FALSE(handle.ActiveSelf()) << "the state's look stays off while heated";

        c.cool(*this, pan);
        EXPECT_FALSE(pan.IsHeated());
        EXPECT_FALSE(pan.heatedObject->ActiveSelf());
        EXPECT_FALSE(pan.heatedLoopEffect->IsPlaying());
        EXPECT_TRUE(steam.IsPlaying());
        EXPECT_TRUE(handle.ActiveSelf());
        EXPECT_EQ(pan.audioSource->GetClip(), "Idle");
        Script().Release(Now() + 0.01, 1);
        RunFor(0.5f);
    }
}

// Hung on a hook, a pan lets its egg fall to the ground and locks its keep spot; let go by the
// hook, it falls, and once it lands its spot takes items again. The toaster's spot stays open when it hangs.
TEST_F(CookingToolTest, AHungPanDropsWhatItHoldsAndLocksItsSpot) {
    game::HangSpot& hook = MakeSpot<game::HangSpot>({1000, 200, 0}, "Hook");
    hook.itemRule.maxSize = {300, 300};
    Item_Pan& pan = MakePan({1000, -100, 0});
    Item& egg = MakeCookable(kEgg, TransformationTrigger::OnFried, kFriedEgg);
    StepOnce(2);
    SpotOf(pan).AddChildItem(&egg, false);
    StepOnce();
    hook.AddChildItem(&pan, false);
    EXPECT_EQ(pan.CurrentState(), ItemState::Hang);
    EXPECT_TRUE(SpotOf(pan).ChildItems().empty());
    EXPECT_EQ(egg.KeepSpotParent(), nullptr);
    EXPECT_EQ(SpotOf(pan).GetControlSpotMode(), game::ControlSpotMode::Lock);
    RunFor(1.5f);
    EXPECT_EQ(egg.CurrentState(), ItemState::Idle);
    EXPECT_LT(egg.GetTransform().GetPosition().y, pan.GetTransform().GetPosition().y - 100)
        << "it fell below the pan";

    hook.DropChildItem(&pan, true);
    RunFor(1.0f);
    EXPECT_EQ(pan.CurrentState(), ItemState::Idle);
    EXPECT_EQ(SpotOf(pan).GetControlSpotMode(), game::ControlSpotMode::Normal);

    Item_Toaster& toaster = MakeToaster();
    StepOnce(2);
    game::HangSpot& rail = MakeSpot<game::HangSpot>({1500, 200, 0}, "Rail");
    rail.itemRule.maxSize = {300, 300};
    rail.AddChildItem(&toaster, false);
    EXPECT_EQ(toaster.CurrentState(), ItemState::Hang);
    EXPECT_EQ(SpotOf(toaster).GetControlSpotMode(), game::ControlSpotMode::Normal);
}

// The toaster toasts bread one second after it hangs in its slot, with no heat at all.
TEST_F(CookingToolTest, TheToasterToastsWithoutHeatOneSecondAfterTheBreadHangs) {
    Item_Toaster& toaster = MakeToaster();
    Item& bread = MakeCookable(kBread, TransformationTrigger::OnToast, kToast);
    StepOnce(2);
    SpotOf(toaster).AddChildItem(&bread, true);
    EXPECT_EQ(bread.CurrentState(), ItemState::Hang);
    RunFor(0.6f);
    EXPECT_TRUE(toaster.IsCooking()) << "the bread settled";
    RunFor(0.8f);
    EXPECT_FALSE(bread.IsRemoving());
    RunFor(0.2f);
    EXPECT_TRUE(bread.IsRemoving());
    EXPECT_EQ(toaster.anim->GetCurrentStateName(0), "trigger");
    EXPECT_EQ(ShotEffects(SpotOf(toaster)), 1u);
    EXPECT_EQ(Played(AudioRecord::Kind::OneShot, "Cooked"), 1);
    RunFor(0.5f);
    EXPECT_EQ(Held(SpotOf(toaster)), std::vector<int>{kToast});
}

// A cooking that makes nothing gives no sign of success: bread without a toast of its own hangs
// there unchanged, and bread whose toast has no template stays bread, with a log line.
TEST_F(CookingToolTest, ACookingThatMakesNothingGivesNoSignOfSuccess) {
    struct Case {
        const char* name;
        TransformationTrigger trigger;
        int result;
        const char* logged;
    };
    const Case cases[] = {{"no toast of its own", TransformationTrigger::OnFried, kToast, nullptr},
                          {"a toast without a template", TransformationTrigger::OnToast, 9999,
                           "transformations.events names result 1/0/0/9999, which has no item template"}};
    float x = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item_Toaster& toaster = MakeToaster({x += 600, 0, 0});
        Item& bread = MakeCookable(kBread, c.trigger, c.result, {x - 300, 0, 0});
        StepOnce(2);
        const int sounds = Played(AudioRecord::Kind::OneShot, "Cooked");
        SpotOf(toaster).AddChildItem(&bread, true);
        RunFor(1.7f);
        EXPECT_FALSE(toaster.IsCooking());
        EXPECT_FALSE(bread.IsRemoving());
        EXPECT_EQ(Held(SpotOf(toaster)), std::vector<int>{kBread});
        EXPECT_EQ(toaster.anim->GetCurrentStateName(0), "idle");
        EXPECT_EQ(ShotEffects(SpotOf(toaster)), 0u);
        EXPECT_EQ(Played(AudioRecord::Kind::OneShot, "Cooked"), sounds);
        if (c.logged) {
            EXPECT_NE(itemtest::Joined(log).find(c.logged), std::string::npos) << itemtest::Joined(log);
        }
    }
}

// Its spot follows the tool's touch and mode: closed while the player holds it or it is in the
// dock or locked, open at rest.
TEST_F(CookingToolTest, TheSpotFollowsTheToolsModeAndNothingIsEverStackedOnATool) {
    Item_Pan& pan = MakePan();
    Item_Toaster& toaster = MakeToaster();
    // Apart: a pan let go over the toaster would hang in it.
    toaster.GetTransform().SetPosition({1500, 0, 0});
    StepOnce(2);
    EXPECT_FALSE(pan.AllowStackParent()) << "the set-up forbids stacking whatever the template says";
    EXPECT_FALSE(toaster.AllowStackParent());
    EXPECT_TRUE(pan.IsSetUp());
    struct Row {
        void (game::DraggableObject::*mode)();
        game::ControlSpotMode expected;
    };
    const Row rows[] = {{&game::DraggableObject::CollectMode, game::ControlSpotMode::Collect},
                        {&game::DraggableObject::LockMode, game::ControlSpotMode::Lock},
                        {&game::DraggableObject::ChildMode, game::ControlSpotMode::Normal},
                        {&game::DraggableObject::FixedMode, game::ControlSpotMode::Normal},
                        {&game::DraggableObject::NormalMode, game::ControlSpotMode::Normal}};
    for (const Row& r : rows) {
        (pan.*r.mode)();
        (toaster.*r.mode)();
        EXPECT_EQ(SpotOf(pan).GetControlSpotMode(), r.expected);
        EXPECT_EQ(SpotOf(toaster).GetControlSpotMode(), r.expected);
    }
    const engine::Vector2 p = ScreenOf(pan.GetTransform().GetPosition());
    Script().Press(Now() + 0.01, 1, p);
    RunFor(0.4f);
    EXPECT_EQ(SpotOf(pan).GetControlSpotMode(), game::ControlSpotMode::Collect) << "held by the player";
    Script().Release(Now() + 0.01, 1, p);
    RunFor(0.5f);
    EXPECT_EQ(SpotOf(pan).GetControlSpotMode(), game::ControlSpotMode::Normal) << "let go, at rest";
}

// Removing a tool removes what it holds; collecting it into a dock box for special items keeps
// its contents with it, except what the world has registered, which gets a box of its own.
TEST_F(CookingToolTest, RemovingOrCollectingAToolTakesItsContentsAlong) {
    Item_Pan& pan = MakePan();
    Item_Toaster& toaster = MakeToaster();
    Item& egg = MakeCookable(kEgg, TransformationTrigger::OnFried, kFriedEgg);
    Item& bread = MakeCookable(kBread, TransformationTrigger::OnToast, kToast, {700, 0, 0});
    Item& special = MakeCookable(kBread, TransformationTrigger::OnToast, kToast, {750, 0, 0});
    special.GetSceneObject().SetName("Special");
    special.data.specialItemId = 1;
    StepOnce(2);
    game::World::Authentication(&special);
    SpotOf(pan).AddChildItem(&egg, false);
    SpotOf(toaster).AddChildItem(&bread, false);
    SpotOf(toaster).AddChildItem(&special, false);
    StepOnce(2);

    toaster.CollectChildObject(true, false);
    EXPECT_EQ(dock->CountCalls("AddItemAtIndex(Special)"), 1);
    EXPECT_EQ(dock->CountCalls("AddItemAtIndex"), 1) << "an ordinary item stays with the toaster";
    EXPECT_EQ(Held(SpotOf(toaster)), std::vector<int>{kBread});

    pan.Remove();
    EXPECT_TRUE(egg.IsRemoving());
}

}  // namespace

namespace {

// A pan whose template sets no keep spot says so once and cooks nothing; heating, emptying,
// collecting and removing it do no harm.
TEST_F(CookingToolTest, APanWithoutItsKeepSpotSaysSoOnceAndCooksNothing) {
    Item_Pan& pan =
        MakeItem<Item_Pan>({.gravityScale = 0}, [](Item_Pan& p) { p.GetSceneObject().SetName("Bare"); });
    pan.Init();
    pan.SetHeatState(true, true);
    RunFor(1.2f);
    EXPECT_FALSE(pan.IsCooking());
    pan.DropAllItemInPan(true);
    pan.CollectChildObject(true, false);
    pan.Remove();
    int said = 0;
    for (const std::string& line : log.Lines())
        said += line.find("Item_Pan : \"Bare\" sets no keepSpot; it holds and cooks nothing") !=
                std::string::npos;
    EXPECT_EQ(said, 1) << itemtest::Joined(log);
}

}  // namespace
