// Toys: when a click plays one and which effect it plays, the cooldown, the delays on unscaled
// time, each kind of action on a small fixture, the cycles, the bounce series, the slide and its
// bounds, what a held toy may not do, the destroy that lets its target go first, and bad content.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/WeightedPick.h"
#include "characters/human/HumanFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Toy.h"
#include "spots/KeepSpot.h"
#include "support/SpotParts.h"
#include "world/ObjectPlugin_OnClick.h"
#include "world/World.h"

namespace {

using engine::SceneObject;
using game::Item;
using game::Item_Toy;
using game::ItemState;
using Action = Item_Toy::ActionData;
using Type = Item_Toy::ActionType;
using Effect = Item_Toy::ToyEffectData;

// Builds a one-shot sound action. The clip name doubles as the key by which `Shots` and `LastShot`
// find the play again in the mixer's records.
Action Sound(const char* clip, float delay = 0) {
    Action a;
    a.type = Type::PlayShotSound;
    a.soundReference = {clip};
    a.delay = delay;
    return a;
}

// Tests here mostly call the toy's click hook directly, advance frames by hand and then read the
// outcome from the mixer's records, the transforms or the log. Records pile up within a test, so a
// test that counts sounds clears the mixer first.
class ToyTest : public humantest::HumanTest {
public:
    void SetUp() override {
        HumanTest::SetUp();
        // These four names are the ones the sound actions of this suite play.
        for (const char* clip : {"One", "Two", "Three", "Tick"}) engine::AudioClip::Register(clip, 0.1f);
    }

    // A toy lying free in the area, 1000 from its start, with its cooldown set to 0 unless
    // `prepare` says otherwise.
    template <class T = Item_Toy>
    T& MakeToy(const std::type_identity_t<std::function<void(T&)>>& prepare = {},
               engine::Vector3 at = {1000, 0, 0}) {
        // The name and the cooldown are written before `prepare` runs, so a test can overwrite
        // either. The bad content test looks for the name "Duck" in the logged messages.
        T& toy = MakeItem<T>({.position = at, .gravityScale = 0}, [&](T& t) {
            t.GetSceneObject().SetName("Duck");
            t.toyEffectCooldown = 0;
            if (prepare) prepare(t);
        });
        StepOnce();
        return toy;
    }
    // A click as the item base delivers it, then the frames that run the actions of delay 0.
    void Click(Item_Toy& toy) {
        // This skips touch input and the item base's own checks, so when a toy stays silent after
        // `Click`, the toy itself refused to play.
        toy.ClickHook();
        StepOnce(2);
    }
    // Counts one-shot plays since the last `Mixer().Clear()`. Sounds that run on the toy's own
    // audio source are checked on that source instead.
    int Shots(const std::string& clip) { return Mixer().Count(engine::AudioRecord::Kind::OneShot, clip); }
    // Each later record overwrites the earlier one, so the newest one-shot wins. The result is an
    // empty string when none was played, which the weights test reads as "no effect ran".
    std::string LastShot() {
        std::string last;
        for (const auto& r : Mixer().Records())
            if (r.kind == engine::AudioRecord::Kind::OneShot) last = r.clip;
        return last;
    }
};

// ---- which plays, and when ----

TEST_F(ToyTest, ChanceAndWeightsDecideWhatAPlayRunsOverSeeds) {
    // The Single rows leave `weights` empty and the Multi rows leave `chance` at 0, so each row
    // sets only what its mode is meant to read.
    struct Case {
        const char* name;
        Item_Toy::ToyEffectMode mode;
        float chance;
        std::vector<float> weights;
    };
    // The order of the rows matters: the switch after the seed loop picks its check by the row's
    // index.
    const Case cases[] = {
        {"Single, chance 0: never", Item_Toy::ToyEffectMode::Single, 0, {}},
        {"Single, chance 100: always", Item_Toy::ToyEffectMode::Single, 100, {}},
        {"Multi, weights 1, 1, 2", Item_Toy::ToyEffectMode::Multi, 0, {1, 1, 2}},
        {"Multi, all weights 0: the first", Item_Toy::ToyEffectMode::Multi, 0, {0, 0, 0}},
        {"Multi, weights past the effects: nothing", Item_Toy::ToyEffectMode::Multi, 0, {0, 0, 0, 5}},
    };
    const char* clips[] = {"One", "Two", "Three"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row fills both the single effect and the list of three, so which of them plays is
        // decided by the mode and not by missing data.
        Item_Toy& toy = MakeToy([&](Item_Toy& t) {
            t.toyEffectMode = c.mode;
            t.toyEffectChance = c.chance;
            t.toyEffectData.actions = {Sound("One")};
            for (const char* clip : clips) t.toyEffectsData.push_back({{Sound(clip)}});
            t.toyEffectChances = c.weights;
        });
        // Slots 0 to 2 count the three effects and slot 3 counts plays that made no sound.
        std::vector<int> picked(4, 0);
        for (uint64_t seed = 1; seed <= 60; seed++) {
            // The draw the play is about to make, for the Multi cases.
            engine::Random::Shared().Seed(seed);
            float total = 0;
            const size_t expected = game::PickWeighted(c.weights, total);
            // The trial draw above has moved the generator on, so it is seeded again to let the
            // toy's play repeat the same draw. This holds only while the play makes that draw
            // first.
            engine::Random::Shared().Seed(seed);
            Mixer().Clear();
            toy.EndToyCooldown();
            Click(toy);
            EXPECT_TRUE(toy.toyCooldownActive || toy.toyEffectCooldown == 0)
                << "every play starts the cooldown";
            const std::string shot = LastShot();
            const size_t index = shot == "One" ? 0 : shot == "Two" ? 1 : shot == "Three" ? 2 : 3;
            picked[index]++;
            if (c.mode == Item_Toy::ToyEffectMode::Multi) {
                // With weights 0, 0, 0, 5 the draw can give index 3, but there are only three
                // effects. Any index past the list is folded into slot 3, the silent one.
                EXPECT_EQ(index, expected < 3 ? expected : 3) << "seed " << seed;
            }
        }
        // `c` is a reference into `cases`, so the difference of the two addresses is the row's
        // index.
        switch (&c - cases) {
            case 0:
                EXPECT_EQ(picked[3], 60);
                break;
            case 1:
                EXPECT_EQ(picked[0], 60);
                break;
            case 2:
                // Draws above 2 take the third effect: about half of them.
                EXPECT_GT(picked[2], 18);
                EXPECT_GT(picked[0] + picked[1], 18);
                break;
            case 3:
                // With all weights 0 the roll is 0 as well, and the first running sum, 0, already
                // reaches it.
                EXPECT_EQ(picked[0], 60);
                break;
            default:
                // A roll above 0 passes the three zero weights and lands on the fourth. Only a
                // roll of exactly 0 would choose the first effect, so the check asks for some
                // silent plays and not for 60.
                EXPECT_GT(picked[3], 0);
                break;
        }
        engine::Destroy(toy.GetSceneObject());
        // The frame lets the destruction take effect before the next row makes its own toy.
        StepOnce();
    }
    // The walk itself at the edges of the weights 1, 1, 2.
    const std::vector<float> w{1, 1, 2};
    // The running sums are 1, 2 and 4, and the first sum not below the roll wins. A roll of 1
    // therefore still gives index 0, while 1.01 has to go on to the sum 2 and gives index 1.
    const std::pair<float, size_t> rolls[] = {{0, 0}, {1, 0}, {1.01f, 1}, {2, 1}, {2.01f, 2}, {4, 2}};
    for (auto [roll, index] : rolls) EXPECT_EQ(game::IndexForRoll(w, roll), index) << roll;
}

TEST_F(ToyTest, ClicksDuringTheCooldownDoNothing) {
    Item_Toy& toy = MakeToy([](Item_Toy& t) {
        t.toyEffectCooldown = 1;
        t.toyEffectData.actions = {Sound("Tick")};
    });
    Mixer().Clear();
    // Clicks at 0, 0.5 and 1 s: the first and the last play.
    const double t0 = Now();
    std::vector<int> after;
    // The tiny margin in the wait below keeps rounding in the summed frame times from costing an
    // extra frame before the click.
    for (double at : {0.0, 0.5, 1.0}) {
        while (Now() - t0 < at - 1e-9) StepOnce();
        Click(toy);
        after.push_back(Shots("Tick"));
    }
    // The counts also show that an ignored click does not restart the cooldown. If the click at
    // 0.5 s had done so, the cooldown would run to 1.5 s and the last count would still be 1.
    EXPECT_EQ(after, (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(toy.toyCooldownActive);
    toy.CancelTimers();
    EXPECT_FALSE(toy.toyCooldownActive) << "cancelling the timers ends the cooldown";
}

TEST_F(ToyTest, DelaysRunOnUnscaledTime) {
    SceneObject& a = Child("A", *root);
    SceneObject& b = Child("B", *root);
    SceneObject& c = Child("C", *root);
    // The marks stand in the order of their delays, so the string made by `shown` reads as a
    // timeline: "110" means the first two actions have run.
    std::vector<SceneObject*> marks{&a, &b, &c};
    Item_Toy& toy = MakeToy([&](Item_Toy& t) {
        const float delays[] = {0, 0.5f, 1};
        for (size_t i = 0; i < 3; i++) {
            Action show;
            show.type = Type::SetActivateObject;
            show.objectReference = marks[i];
            show.boolValue = true;
            show.delay = delays[i];
            t.toyEffectData.actions.push_back(show);
        }
    });
    // The marks have to be off before the click, since an action proves itself by turning its mark
    // on.
    for (SceneObject* m : marks) m->SetActive(false);
    // At half speed, 0.6 s of unscaled time is only 0.3 s of scaled time. A delay of 0.5 counted
    // in scaled time would leave the second mark off there and give "100" where "110" is expected.
    engine::Time::SetTimeScale(0.5f);
    const double t0 = Now();
    toy.ClickHook();
    auto shown = [&] {
        std::string s;
        for (SceneObject* m : marks) s += m->ActiveSelf() ? "1" : "0";
        return s;
    };
    std::vector<std::string> seen;
    // The samples lie on either side of each delay: 0.45 and 0.6 around 0.5, then 0.95 and 1.1
    // around 1.
    for (double at : {0.1, 0.45, 0.6, 0.95, 1.1}) {
        while (Now() - t0 < at) StepOnce();
        seen.push_back(shown());
    }
    // The time scale is static state, so it is put back before the check and does not carry over
    // into what runs next.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "100", "110", "110", "111"}));
}

TEST_F(ToyTest, PendingActionsDieWithTheToysRemoval) {
    Item_Toy& toy = MakeToy([](Item_Toy& t) {
        // The sound without delay proves that the play did start. Without it, the silence of the
        // delayed one could also mean that the click was refused.
        t.toyEffectData.actions = {Sound("Tick"), Sound("One", 0.5f)};
    });
    Mixer().Clear();
    Click(toy);
    toy.Remove();
    eng.Advance(0.8f);  // past the delay, before the removed toy goes back to its pool
    EXPECT_EQ(Shots("Tick"), 1);
    EXPECT_EQ(Shots("One"), 0) << "the delayed action went with the toy's tweens";
    EXPECT_FALSE(toy.toyCooldownActive) << "the removal's timers end the cooldown";
}

TEST_F(ToyTest, OnlyAToyLyingFreeOrKeptPlaysOnAClick) {
    struct Row {
        // Each row names the member function that puts the toy into a state, so the states are
        // entered through the item's own setters and not by writing the field.
        void (Item::*setter)(bool);
        bool plays;
    };
    const Row rows[] = {
        {&Item::IdleState, true},   {&Item::KeepState, true},     {&Item::HangState, false},
        {&Item::FloatState, false}, {&Item::SinkState, false},    {&Item::HoldState, false},
        {&Item::StackState, false}, {&Item::PreviewState, false}, {&Item::CollectState, false}};
    Item_Toy& toy = MakeToy([](Item_Toy& t) { t.toyEffectData.actions = {Sound("Tick")}; });
    for (const Row& r : rows) {
        (toy.*r.setter)(false);
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(toy.CurrentState())));
        Mixer().Clear();
        // Ends what an earlier row's play may have started, so that the state alone decides
        // whether this click plays.
        toy.EndToyCooldown();
        Click(toy);
        EXPECT_EQ(Shots("Tick"), r.plays ? 1 : 0);
    }
    // The toy goes back to Idle, a state in which it plays, and its cooldown is ended. The
    // removing flag set next is then the only reason left for silence.
    toy.IdleState(false);
    toy.EndToyCooldown();
    toy.isRemoving = true;
    Mixer().Clear();
    Click(toy);
    EXPECT_EQ(Shots("Tick"), 0) << "a toy being removed does not play";
    // The flag was set by hand and no removal was started, so it is cleared again before the
    // fixture ends.
    toy.isRemoving = false;
}

// ---- the kinds ----

// What each kind reads, on one small fixture: two marks, a sprite, an animator, two effects, a
// template to create, a spawn point.
struct KindFixture {
    // None of these pointers own anything. The objects are made afresh for each row and destroyed
    // at its end.
    SceneObject* a = nullptr;
    // For the row that destroys this object, the test refreshes the pointer after the click, so
    // null here means that it is gone.
    SceneObject* b = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleEffect* e1 = nullptr;
    engine::ParticleEffect* e2 = nullptr;
    SceneObject* crate = nullptr;
    SceneObject* spawnPoint = nullptr;
    Item_Toy* toy = nullptr;
};

// Counts the direct children that are active and whose name starts with `prefix`. Matching the
// start of the name also accepts a copy whose name has something added at the end.
int CountNamed(engine::Transform& parent, const std::string& prefix) {
    int n = 0;
    for (int i = 0; i < parent.ChildCount(); i++) {
        const SceneObject& o = parent.GetChild(i)->GetSceneObject();
        if (o.GetName().starts_with(prefix) && o.ActiveSelf()) n++;
    }
    return n;
}

TEST_F(ToyTest, EveryKindDoesItsWork) {
    // The three parameters start false and the default state is "idle", so a true parameter or the
    // state "spin" or "hop" can only come from the action under test.
    engine::AnimatorController controller;
    for (const char* name : {"open", "left", "right"})
        controller.parameters.push_back({name, engine::AnimatorParameterType::Bool, false, 0, 0});
    engine::AnimatorController::Layer layer;
    layer.name = "Base";
    layer.defaultState = "idle";
    layer.states = {{"idle", 1, 1, true, ""}, {"spin", 1, 1, true, ""}, {"hop", 1, 1, true, ""}};
    controller.layers = {layer};
    // The controller is registered before the rows run because each row's toy picks it by this
    // name while it is being prepared.
    engine::AnimatorController::Register("test/toy", controller);

    using Setup = std::function<void(Action&, KindFixture&)>;
    using Check = std::function<bool(ToyTest&, KindFixture&)>;
    // `setup` completes an action that already has its type, sprite and animator. `check` runs
    // after the click and a further 0.1 s and returns whether the action's effect can be seen.
    struct Row {
        Type type;
        Setup setup;
        Check check;
    };
    const engine::Color red{1, 0, 0, 1};
    const Row rows[] = {
        {Type::SetActivateObject,
         [](Action& x, KindFixture& f) { x.objectReference = f.a, x.boolValue = true; },
         [](ToyTest&, KindFixture& f) { return f.a->ActiveSelf(); }},
        {Type::SwitchActivateObject,
         [](Action& x, KindFixture& f) {
             // A first click selects the first entry and switches the others off. MarkA starts
             // inactive and MarkB active, so both have to change for the check to hold.
             x.objectReferences = {f.a, f.b};
         },
         [](ToyTest&, KindFixture& f) { return f.a->ActiveSelf() && !f.b->ActiveSelf(); }},
        {Type::SetSpriteColor, [&](Action& x, KindFixture&) { x.colorValue = red; },
         [&](ToyTest&, KindFixture& f) { return f.sprite->GetColor() == red; }},
        {Type::SwitchSpriteColor, [&](Action& x, KindFixture&) { x.colorValues = {red}; },
         [&](ToyTest&, KindFixture& f) { return f.sprite->GetColor() == red; }},
        {Type::SetSpriteImage,
         [](Action& x, KindFixture&) { x.texture2dStringValue = game::Texture2dString("duck_b"); },
         [](ToyTest&, KindFixture& f) { return f.sprite->CurrentSpriteName() == "duck_b"; }},
        {Type::SwitchSpriteImage,
         [](Action& x, KindFixture&) { x.texture2dStringValues = {game::Texture2dString("duck_c")}; },
         [](ToyTest&, KindFixture& f) { return f.sprite->CurrentSpriteName() == "duck_c"; }},
        {Type::SetPosition,
         [](Action& x, KindFixture&) { x.setPositionMode = game::ActionPositionMode::Z, x.floatValue = 7; },
         [](ToyTest&, KindFixture& f) { return f.toy->GetTransform().GetLocalPosition().z == 7; }},
        {Type::SwitchPosition,
         [](Action& x, KindFixture&) {
             // The toy starts at x 1000, so 1234 can only come from the action.
             x.setPositionMode = game::ActionPositionMode::X, x.floatValues = {1234};
         },
         [](ToyTest&, KindFixture& f) { return f.toy->GetTransform().GetLocalPosition().x == 1234; }},
        {Type::SetAnimatorBool, [](Action& x, KindFixture&) { x.stringValue = "open", x.boolValue = true; },
         [](ToyTest&, KindFixture& f) { return f.animator->GetBool("open"); }},
        {Type::SwitchAnimatorBool,
         [](Action& x, KindFixture&) {
             x.stringValues = {"left", "right"};
         },
         [](ToyTest&, KindFixture& f) {
             return f.animator->GetBool("left") && !f.animator->GetBool("right");
         }},
        {Type::PlayAnimation, [](Action& x, KindFixture&) { x.stringValue = "spin"; },
         [](ToyTest&, KindFixture& f) { return f.animator->GetCurrentStateName(0) == "spin"; }},
        {Type::SwitchAnimation,
         [](Action& x, KindFixture&) {
             x.stringValues = {"hop", "spin"};
         },
         [](ToyTest&, KindFixture& f) { return f.animator->GetCurrentStateName(0) == "hop"; }},
        {Type::PlayShotEffect, [](Action& x, KindFixture& f) { x.effectReference = f.e1; },
         [](ToyTest& t, KindFixture&) {
             // The source effect sits under the root and is not counted here. What is counted is
             // the copy that the play puts under the area's effect parent.
             return CountNamed(*t.AreaOf(game::AreaId::FrontManor).EffectParent(), "Sparkle") == 1;
         }},
        {Type::PlayMultiShotEffect,
         [](Action& x, KindFixture& f) {
             // "Stars" is listed first on purpose: the check passes only if the first click plays
             // entry 0, not simply some entry.
             x.effectReferences = {f.e2, f.e1};
         },
         [](ToyTest& t, KindFixture&) {
             return CountNamed(*t.AreaOf(game::AreaId::FrontManor).EffectParent(), "Stars") == 1;
         }},
        {Type::PlayEffect, [](Action& x, KindFixture& f) { x.effectReference = f.e1, x.boolValue = true; },
         [](ToyTest&, KindFixture& f) { return f.e1->IsPlaying() && f.e1->GetLooping(); }},
        {Type::StopEffect, [](Action& x, KindFixture& f) { x.effectReference = f.e1, f.e1->Play(); },
         [](ToyTest&, KindFixture& f) { return !f.e1->IsPlaying(); }},
        {Type::SwitchEffect,
         [](Action& x, KindFixture& f) {
             // The second effect is started beforehand. Otherwise "not playing" would hold without
             // the action having stopped anything.
             x.effectReferences = {f.e2, f.e1}, f.e1->Play();
         },
         [](ToyTest&, KindFixture& f) { return f.e2->IsPlaying() && !f.e1->IsPlaying(); }},
        {Type::PlayShotSound, [](Action& x, KindFixture&) { x.soundReference = {"Two"}; },
         [](ToyTest& t, KindFixture&) { return t.Shots("Two") == 1; }},
        {Type::PlayMultiShotSound,
         [](Action& x, KindFixture&) {
             x.soundReferences = {{"Three"}, {"One"}};
         },
         [](ToyTest& t, KindFixture&) { return t.Shots("Three") == 1 && t.Shots("One") == 0; }},
        {Type::PlaySound, [](Action& x, KindFixture&) { x.soundReference = {"One"}, x.boolValue = true; },
         [](ToyTest&, KindFixture& f) {
             // This kind runs on the toy's own audio source, with `boolValue` as the loop flag,
             // and so differs from the one-shot kinds that are found in the mixer's records.
             return f.toy->audioSource->IsPlaying() && f.toy->audioSource->GetClip() == "One" &&
                    f.toy->audioSource->GetLoop();
         }},
        {Type::StopSound,
         [](Action&, KindFixture& f) { f.toy->audioSource->SetClip("One"), f.toy->audioSource->Play(); },
         [](ToyTest&, KindFixture& f) { return !f.toy->audioSource->IsPlaying(); }},
        {Type::SwitchSound,
         [](Action& x, KindFixture&) {
             x.soundReferences = {{"Two"}, {"One"}};
         },
         [](ToyTest&, KindFixture& f) { return f.toy->audioSource->GetClip() == "Two"; }},
        {Type::CreateObject,
         [](Action& x, KindFixture& f) { x.objectReference = f.crate, x.transformReference = f.spawnPoint; },
         [](ToyTest& t, KindFixture&) { return CountNamed(t.Objects(), "Crate") == 1; }},
        {Type::CreateMultiObject,
         [](Action& x, KindFixture& f) {
             // The template itself hangs under the root, so a "Crate" among the area's objects is
             // a created one.
             x.objectReferences = {f.crate}, x.transformReference = f.spawnPoint;
         },
         [](ToyTest& t, KindFixture&) { return CountNamed(t.Objects(), "Crate") == 1; }},
        {Type::DestroyObject,
         [](Action& x, KindFixture& f) {
             // The Custom target type aims the action at the referenced object and not at the toy.
             x.targetType = game::ActionTargetType::Custom, x.objectReference = f.b;
         },
         [](ToyTest&, KindFixture& f) { return f.b == nullptr; }},
        {Type::Bounce, [](Action& x, KindFixture&) { x.floatValue = 100; },
         [](ToyTest&, KindFixture& f) { return f.toy->GetTransform().GetLocalPosition().y > 20; }},
        {Type::Move, [](Action& x, KindFixture&) { x.floatValue = 300, x.floatValue2 = 0.2f; },
         [](ToyTest&, KindFixture& f) { return f.toy->GetTransform().GetLocalPosition().x > 1000; }},
        {Type::Flip, [](Action& x, KindFixture&) { x.boolValue = true; },
         [](ToyTest&, KindFixture& f) { return f.toy->GetTransform().GetLocalScale().x < 0; }},
        {Type::InvokeEvent,
         [](Action& x, KindFixture& f) {
             // A bound call names its operation as text and carries its argument with it. Here it
             // turns MarkA on, which starts off.
             engine::BoundCall call;
             call.target = f.a;
             call.operation = "SceneObject.SetActive";
             call.argument.boolValue = true;
             x.boundEvent.calls = {call};
         },
         [](ToyTest&, KindFixture& f) { return f.a->ActiveSelf(); }},
    };
    // The number is written out, so a new row needs it raised as well.
    ASSERT_EQ(std::size(rows), 29u) << "one row per kind";
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(r.type)));
        KindFixture f;
        f.a = &Child("MarkA", *root);
        f.b = &Child("MarkB", *root);
        f.a->SetActive(false);
        f.e1 = &Child("Sparkle", *root).AddComponent<engine::ParticleEffect>();
        f.e2 = &Child("Stars", *root).AddComponent<engine::ParticleEffect>();
        f.crate = &Child("Crate", *root);
        f.spawnPoint = &Child("SpawnPoint", *root);
        // The reference becomes empty when its object is destroyed, whereas the plain pointer in
        // the fixture would be left dangling.
        engine::Ref<SceneObject> b(f.b);
        Item_Toy& toy = MakeToy([&](Item_Toy& t) {
            // This has to come before `setup` runs, because the StopSound row starts the toy's
            // audio source from there.
            f.toy = &t;
            SceneObject& face = Child("Face", t.GetSceneObject());
            f.sprite = &face.AddComponent<engine::Sprite>();
            // The starting image differs from the ones the image rows set, so the check sees a
            // real change.
            f.sprite->SetSprite("duck_a");
            f.animator = &face.AddComponent<engine::Animator>();
            f.animator->SetController("test/toy");
            Action x;
            x.type = r.type;
            x.spriteReference = f.sprite;
            x.animatorReference = f.animator;
            r.setup(x, f);
            // The action is copied into the toy here, so `setup` must have finished with it by
            // now.
            t.toyEffectData.actions = {x};
        });
        Mixer().Clear();
        Click(toy);
        // The moving kinds need some time to get under way. A bounce of 100 takes 0.25 s to its
        // peak, so after 0.1 s the toy is still rising, and the move of 0.2 s is on its way.
        eng.Advance(0.1f);
        f.b = b.Get();
        EXPECT_TRUE(r.check(*this, f));
        // `b` is read through the reference again, so an object the row has already destroyed
        // shows up as null and is skipped.
        for (SceneObject* o : {&toy.GetSceneObject(), b.Get(), f.a, &f.e1->GetSceneObject(),
                               &f.e2->GetSceneObject(), f.crate, f.spawnPoint})
            if (o) engine::Destroy(*o);
        // Clears what the row itself produced, such as created crates and played effects. Left in
        // place, they would be counted by the next row, whose check asks for exactly one.
        for (engine::Transform* parent : {&Objects(), AreaOf(game::AreaId::FrontManor).EffectParent()})
            for (int i = 0; i < parent->ChildCount(); i++)
                engine::Destroy(parent->GetChild(i)->GetSceneObject());
        StepOnce();
    }
}

// Builds an image cycle and gives the three unnamed flags their meaning: `boolValue` shuffles the
// order, `boolValue2` shuffles it anew at every wrap and `boolValue3` loops without showing the
// starting image in between. The caller still has to set the sprite it acts on.
Action Frames(bool loop, bool shuffle, bool reshuffle) {
    Action a;
    a.type = Type::SwitchSpriteImage;
    a.texture2dStringValues = {game::Texture2dString("a"), game::Texture2dString("b"),
                               game::Texture2dString("c")};
    a.boolValue = shuffle;
    a.boolValue2 = reshuffle;
    a.boolValue3 = loop;
    return a;
}

TEST_F(ToyTest, SwitchCyclesWithAndWithoutLoopAndShuffle) {
    struct Case {
        const char* name;
        bool loop, shuffle, reshuffle;
        // Without shuffle: the frames shown, click by click.
        std::vector<std::string> expected;
    };
    // Without loop a round of three frames takes four clicks: a, b, c and then the image the
    // sprite began with. With loop the fourth click already shows a again.
    const Case cases[] = {
        {"no loop: the starting frame after the last",
         false,
         false,
         false,
         {"a", "b", "c", "base", "a", "b"}},
        {"loop", true, false, false, {"a", "b", "c", "a", "b", "c"}},
        {"shuffled once: every round the same order", true, true, false, {}},
        {"reshuffled at every wrap", true, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the shared generator and the engine's own are seeded, so the shuffled orders are
        // the same in each run.
        engine::Random::Shared().Seed(11);
        engine::Engine::Current().GetRandom().Seed(11);
        engine::Sprite* sprite = nullptr;
        Item_Toy& toy = MakeToy([&](Item_Toy& t) {
            sprite = &Child("Face", t.GetSceneObject()).AddComponent<engine::Sprite>();
            sprite->SetSprite("base");
            Action a = Frames(c.loop, c.shuffle, c.reshuffle);
            a.texture2dStringValues.push_back(game::Texture2dString("d"));
            a.texture2dStringValues.push_back(game::Texture2dString("e"));
            // The shuffled rows use five frames and the plain ones three. Five frames have 120
            // possible orders, so two shuffles are unlikely to agree by chance.
            if (!c.shuffle) a.texture2dStringValues.resize(3);
            a.spriteReference = sprite;
            t.toyEffectData.actions = {a};
        });
        std::vector<std::string> seen;
        // Thirty clicks on five frames make the six full rounds that are cut apart below.
        const size_t clicks = c.shuffle ? 30 : c.expected.size();
        for (size_t i = 0; i < clicks; i++) {
            Click(toy);
            seen.push_back(sprite->CurrentSpriteName());
        }
        if (!c.shuffle) {
            EXPECT_EQ(seen, c.expected);
        } else {
            std::vector<std::vector<std::string>> rounds;
            for (size_t r = 0; r < 6; r++)
                rounds.emplace_back(seen.begin() + 5 * r, seen.begin() + 5 * (r + 1));
            // `round` is a copy, so sorting it leaves the order in `rounds` untouched for the
            // comparison that follows.
            for (auto round : rounds) {
                std::sort(round.begin(), round.end());
                EXPECT_EQ(round, (std::vector<std::string>{"a", "b", "c", "d", "e"}))
                    << "each round a permutation";
            }
            // The rounds from the second on are compared with the second, and the first is left
            // out of the comparison.
            const bool allSame =
                std::all_of(rounds.begin() + 1, rounds.end(), [&](const auto& r) { return r == rounds[1]; });
            // With a reshuffle it is enough that one round differs. Without it, all the compared
            // rounds must match.
            EXPECT_EQ(allSame, !c.reshuffle);
        }
        engine::Destroy(toy.GetSceneObject());
        StepOnce();
    }
}

TEST_F(ToyTest, BounceFallsByItsFactorAndEndsBack) {
    Item_Toy& toy = MakeToy([](Item_Toy& t) {
        Action a;
        a.type = Type::Bounce;
        // This is the height of the first bounce. The factor and the speed keep their defaults, on
        // which the times and heights expected below depend.
        a.floatValue = 100;
        t.toyEffectData.actions = {a};
    });
    const float y0 = toy.GetTransform().GetLocalPosition().y;
    toy.ClickHook();
    StepOnce();  // the delayed call lays the series out
    // Time is measured from the frame that lays the series out, not from the click, so the windows
    // below start at 0.
    const double t0 = Now();
    // Half-bounces of 0.25, 0.125, 0.03125 and 0.0078125 s: windows of twice those.
    const double ends[] = {0.5, 0.75, 0.8125, 0.828125};
    // Each bounce reaches a quarter of the height before it: 100, 25, 6.25, 1.5625. The windows
    // are 0.5, 0.25, 0.0625 and 0.015625 s long, and their running sums are the ends above.
    const float heights[] = {100, 25, 6.25f, 1.5625f};
    std::vector<float> peaks(4, 0);
    std::vector<double> peakAt(4, 0);
    while (Now() - t0 < 1) {
        // The last window is only about 0.016 s long. Frames of half a millisecond put some thirty
        // samples into it, enough to find its peak.
        eng.RunFrame(0.0005f);
        const double t = Now() - t0;
        const float h = toy.GetTransform().GetLocalPosition().y - y0;
        // A sample belongs to the window whose end it has not passed but whose predecessor's end
        // it has. At t = 0.6 that is window 1, between 0.5 and 0.75.
        for (size_t w = 0; w < 4; w++)
            if (t <= ends[w] && (w == 0 || t > ends[w - 1]) && h > peaks[w]) {
                peaks[w] = h;
                peakAt[w] = t;
            }
    }
    for (size_t w = 0; w < 4; w++) {
        // The tolerance is 2 percent plus a fixed 0.05, so it is 2.05 for the first peak and about
        // 0.08 for the last.
        EXPECT_NEAR(peaks[w], heights[w], 0.02f * heights[w] + 0.05f) << "bounce " << w;
        // For window 1 this gives 0.5 + 0.25 / 2 = 0.625 s.
        const double half = (w == 0 ? 0 : ends[w - 1]) + (ends[w] - (w == 0 ? 0 : ends[w - 1])) / 2;
        EXPECT_NEAR(peakAt[w], half, 0.002) << "bounce " << w << " peaks half-way through its window";
    }
    // The series must have finished by itself, leaving no tween on the toy, and not merely be near
    // its end.
    EXPECT_FALSE(engine::Tweens::IsTweening(toy.GetSceneObject().GetInstanceID()));
    EXPECT_NEAR(toy.GetTransform().GetLocalPosition().y, y0, 1e-3);
}

TEST_F(ToyTest, BackAndForthMoveStopsAtTheAreaBoundInProportion) {
    // 200 from the end: the bound lies 100 plus the half width (50) inside, so a move of 300
    // to the right covers 50 of its 300 in a sixth of its 0.6 s.
    Item_Toy& toy = MakeToy(
        [](Item_Toy& t) {
            // For a move, `floatValue` is the distance, `floatValue2` the duration in seconds and
            // `boolValue3` makes successive moves alternate in direction.
            Action a;
            a.type = Type::Move;
            a.floatValue = 300;
            a.floatValue2 = 0.6f;
            a.boolValue3 = true;
            t.toyEffectData.actions = {a};
        },
        {kAreaLength - 200, 0, 0});
    const float x0 = toy.GetTransform().GetLocalPosition().x;
    const float bound = kAreaLength - 100 - toy.GetRightExtents(false);
    Click(toy);
    const double t0 = Now();
    // A value of -1 means "not reached yet". Only the first frame at the bound is recorded, as the
    // toy stays there afterwards.
    double reached = -1;
    while (Now() - t0 < 0.5) {
        StepOnce();
        if (reached < 0 && toy.GetTransform().GetLocalPosition().x >= bound - 0.01f) reached = Now() - t0;
    }
    EXPECT_NEAR(toy.GetTransform().GetLocalPosition().x, bound, 0.01f);
    // The way to the bound is 50, so 0.6 * 50 / 300 = 0.1 s is expected. A move that kept its full
    // 0.6 s for the shorter way would not arrive within the 0.5 s watched, and `reached` would
    // stay -1.
    EXPECT_NEAR(reached, 0.6 * (bound - x0) / 300, 0.03) << "the shortened move keeps its speed";
    Click(toy);
    eng.Advance(0.7f);
    // The way to the left is free, so this move covers the full 300, measured from the bound and
    // not from where the toy was first placed.
    EXPECT_NEAR(toy.GetTransform().GetLocalPosition().x, bound - 300, 0.01f) << "the second move goes left";

    // A touch during a slide stops it for good.
    Click(toy);
    eng.Advance(0.2f);
    const float stoppedAt = toy.GetTransform().GetLocalPosition().x;
    // The touch lasts a single frame. The 0.7 s that follow are longer than the whole slide, so
    // one that had only paused would show itself by going on to the bound.
    toy.isTouching = true;
    StepOnce();
    toy.isTouching = false;
    eng.Advance(0.7f);
    // The 30 units allow for movement until the toy notices the touch.
    EXPECT_NEAR(toy.GetTransform().GetLocalPosition().x, stoppedAt, 30);
    // Shows that the third slide had left its starting point, so there was a slide to stop.
    EXPECT_GT(toy.GetTransform().GetLocalPosition().x, bound - 300 + 1);
}

TEST_F(ToyTest, ATapSlidesTheToyAllTheWay) {
    // Unlike the other tests, this one sends a real touch to a toy under the fixture's default
    // gravity. A touch ends a running slide, so the test shows that the tap which starts a slide
    // does not also cut it short.
    Item_Toy& toy = MakeItem<Item_Toy>({.position = {1000, kGroundY + 55, 0}}, [](Item_Toy& t) {
        Action a;
        a.type = Type::Move;
        a.floatValue = 300;
        a.floatValue2 = 1;
        t.toyEffectData.actions = {a};
    });
    eng.Advance(1);
    const float x0 = toy.GetTransform().GetPosition().x;
    // The screen point is taken after the toy has had a second to settle, so the tap goes to where
    // it actually lies.
    const engine::Vector2 at = ScreenOf(toy.GetTransform().GetPosition());
    // Half a step ahead puts the press inside the coming frame and not on its edge.
    Script().Press(Now() + Step() / 2, 1, at);
    Script().Release(Now() + 0.1, 1);
    eng.Advance(2);
    EXPECT_NEAR(toy.GetTransform().GetPosition().x, x0 + 300, 0.5f);
}

TEST_F(ToyTest, AToyMovesItselfOnlyWhenItLiesFreeInItsArea) {
    struct Row {
        const char* name;
        // Puts the finished toy into the situation that the row names. It runs after `MakeToy` has
        // stepped a frame.
        std::function<void(ToyTest&, Item_Toy&)> place;
        bool moves;
    };
    const Row rows[] = {
        {"free", [](ToyTest&, Item_Toy&) {}, true},
        {"self action off", [](ToyTest&, Item_Toy& t) { t.DisableSelfAction(); }, false},
        {"Child mode", [](ToyTest&, Item_Toy& t) { t.ChildMode(); }, false},
        {"under another object",
         [](ToyTest& test, Item_Toy& t) {
             t.GetTransform().SetParent(
                 &ToyTest::Child("Shelf", test.Objects().GetSceneObject()).GetTransform());
         },
         false},
        {"stacked on a plate",
         [](ToyTest& test, Item_Toy& t) {
             // The plate accepts stacked items and the toy below is made stackable, so the row
             // tests the toy's refusal to move and not a failed stacking.
             Item& plate = test.MakeItem({.position = {600, 0, 0}, .gravityScale = 0}, [](Item& p) {
                 p.allowStackParent = true;
                 p.objectSize = {200, 24, 10};
             });
             test.StepOnce();
             plate.AddItemToStack(&t, false);
         },
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Item_Toy& toy = MakeToy([](Item_Toy& t) {
            t.allowStackChild = true;
            t.objectSize = {50, 50, 10};
            Action a;
            // A flip is a handy probe: the sign of the local x scale tells whether the toy acted
            // on itself, wherever `place` has put it.
            a.type = Type::Flip;
            a.boolValue = true;
            t.toyEffectData.actions = {a};
        });
        r.place(*this, toy);
        // `Play` is called directly because a stacked toy already ignores a click. Going through
        // the click would hide whether the action itself was held back.
        toy.Play();
        StepOnce(2);
        EXPECT_EQ(toy.GetTransform().GetLocalScale().x < 0, r.moves);
        engine::Destroy(toy.GetSceneObject());
        StepOnce();
    }
}

// ---- letting a destroyed object go, on both hosts of the actions ----

TEST_F(ToyTest, DestroyingADraggableTargetLetsItGoFirst) {
    for (bool plugin : {false, true}) {
        SCOPED_TRACE(plugin ? "click plug-in" : "toy");
        // A special item kept on a keep spot, registered in the world, listed in its area.
        SceneObject& spotObject = Child("KeepSpot", Objects().GetSceneObject());
        // The spot is kept inactive while its parts are added and is switched on only when they
        // are complete.
        spotObject.SetActive(false);
        spotObject.GetTransform().SetPosition({1500, 0, 0});
        game::KeepSpot& spot = spotObject.AddComponent<game::KeepSpot>();
        spottest::BuildSpotParts(spotObject, spot);
        spotObject.SetActive(true);
        StepOnce();
        Item& target = MakeItem({.position = {1500, 0, 0}, .gravityScale = 0}, [](Item& i) {
            i.allowKeep = true;
            i.objectSize = {50, 50, 10};
            // The id is what the registry check at the end searches for.
            i.data.specialItemId = 3;
        });
        StepOnce();
        // From here the target is held in three places: the world's registry, the area's list and
        // the keep spot. Destroying it has to clear all of them.
        game::World::Authentication(&target);
        AreaOf(game::AreaId::FrontManor).AddItem(&target);
        spot.AddChildItem(&target, false);
        StepOnce();
        // These two checks make the later ones meaningful, since an empty spot or registry proves
        // nothing if the target was never entered.
        ASSERT_EQ(spot.ChildItems().size(), 1u);
        ASSERT_TRUE(game::World::IsAuthentication(&target));
        const engine::Ref<Item> gone(&target);

        Action destroy;
        destroy.type = Type::DestroyObject;
        destroy.targetType = game::ActionTargetType::Custom;
        destroy.objectReference = &target.GetSceneObject();
        Item_Toy& toy = MakeToy([&](Item_Toy& t) {
            // Only one host gets the action. In the plug-in round the toy's own effect stays
            // empty, so it cannot do the destroying in the plug-in's place.
            if (!plugin) {
                t.toyEffectData.actions = {destroy};
                return;
            }
            auto& p = t.GetSceneObject().AddComponent<game::ObjectPlugin_OnClick>();
            p.draggableObject = &t;
            p.clickCooldown = 0;
            // The plug-in has an action type of its own, so the same instruction is written out
            // again for it.
            game::ObjectPlugin_OnClick::ActionData d;
            d.type = game::ObjectPlugin_OnClick::ActionType::DestroyObject;
            d.targetType = game::ActionTargetType::Custom;
            d.objectReference = &target.GetSceneObject();
            p.actions = {d};
        });
        // The two hosts are reached differently: the plug-in through the object's click event, the
        // toy through its click hook.
        if (plugin)
            toy.objectEvents.OnClick.Raise(toy);
        else
            toy.ClickHook();
        StepOnce(3);
        EXPECT_FALSE(gone);
        EXPECT_TRUE(spot.ChildItems().empty()) << "the keep spot keeps no entry";
        const auto& listed = AreaOf(game::AreaId::FrontManor).ChildItems();
        // An entry that outlived its object would show up as an empty reference in the area's
        // list.
        EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](const auto& r) { return !r; }))
            << "the area keeps no entry";
        game::World::WorldAuthenticationData& registry = world->authenticationData;
        EXPECT_TRUE(std::none_of(registry.SpecialItems.begin(), registry.SpecialItems.end(),
                                 [](const auto& e) { return e.SpecialItemId == 3; }))
            << "the world keeps no registration";
        engine::Destroy(toy.GetSceneObject());
        engine::Destroy(spotObject);
        StepOnce();
    }
}

// ---- bad content ----

TEST_F(ToyTest, AnEndlessBounceOrAMoveOfNothingIsNamedAndSkipped) {
    struct Case {
        const char* name;
        Type type;
        float floatValue, factor, speed;
        const char* logged;
    };
    // With a factor of 1 a bounce loses no height, so the series would not end. The speed and
    // distance rows each break one value and keep the others usable, so the message can be tied to
    // that value.
    const Case cases[] = {
        {"factor 1", Type::Bounce, 100, 1, 1, "skips its Bounce: toyEffectData.actions[0].bounceFactor"},
        {"speed 0", Type::Bounce, 100, 0.25f, 0, "skips its Bounce: toyEffectData.actions[0].bounceSpeed"},
        {"a move of 0", Type::Move, 0, 0.25f, 1, "has a Move of floatValue 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared before the toy is made, so a message counts whether it comes while
        // the toy is set up or at the click.
        log.Clear();
        Item_Toy& toy = MakeToy([&](Item_Toy& t) {
            Action a;
            a.type = c.type;
            a.floatValue = c.floatValue;
            a.floatValue2 = 1;
            a.bounceFactor = c.factor;
            a.bounceSpeed = c.speed;
            // The faulty action stands first, which is where the index 0 in the expected messages
            // comes from. The sound behind it shows that skipping one action does not end the
            // play.
            t.toyEffectData.actions = {a, Sound("Tick")};
        });
        const engine::Vector3 before = toy.GetTransform().GetLocalPosition();
        Mixer().Clear();
        Click(toy);
        eng.Advance(0.5f);
        EXPECT_TRUE(log.Contains(std::string("Item_Toy : \"Duck\" ") + c.logged));
        EXPECT_EQ(toy.GetTransform().GetLocalPosition(), before);
        // An unchanged position could also come from a tween that goes nowhere, so it is checked
        // as well that none was started.
        EXPECT_FALSE(engine::Tweens::IsTweening(toy.GetSceneObject().GetInstanceID()));
        EXPECT_EQ(Shots("Tick"), 1) << "the next action still runs";
        engine::Destroy(toy.GetSceneObject());
        StepOnce();
    }
}

TEST_F(ToyTest, TheValidatorNamesTheActionAndField) {
    // The toy is a plain local without a scene object, so the validator is run on the content
    // fields alone, with no frame stepped.
    Item_Toy toy;
    Action bounce;
    bounce.type = Type::Bounce;
    bounce.floatValue = 100;
    // Above 1 each bounce would be higher than the last.
    bounce.bounceFactor = 1.5f;
    Action move;
    // The distance is left unset on purpose: it is the field the second problem has to name.
    move.type = Type::Move;
    toy.toyEffectData.actions = {Sound("Tick"), bounce};
    // Sound entries stand before both faulty ones, so the expected paths carry indices other than
    // 0 and a validator that always reported the first entry would fail.
    toy.toyEffectsData = {{{Sound("One")}}, {{Sound("Two"), move}}};
    const std::vector<std::string> problems = toy.ContentProblems();
    // The test stops here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(problems.size(), 2u);
    // Problems come in a fixed order, the single effect before the list of effects, and the
    // indices count from 0.
    EXPECT_TRUE(problems[0].starts_with("toyEffectData.actions[1].bounceFactor")) << problems[0];
    EXPECT_TRUE(problems[1].starts_with("toyEffectsData[1].actions[1].floatValue")) << problems[1];
}

}  // namespace
