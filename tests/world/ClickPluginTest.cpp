/*
 * Drives a click plug-in on a draggable host through its click event and checks what its actions
 * do to the sprite, sounds, scale, position and lifetime of objects. Make builds the host with its
 * action list, Click raises the event and steps two frames, and the tests then read the host, the
 * mixer records or the log. Timed tests raise the event themselves and advance the clock by chosen
 * amounts, since cooldown, delays, bounces and slides depend on when a frame falls. Table tests
 * destroy their host before the next row makes another. The last tests cover smaller plug-ins that
 * need no host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "world/ObjectPlugin_OnClick.h"
#include "world/SmallPlugins.h"

using game::ObjectPlugin_OnClick;
using Action = ObjectPlugin_OnClick::ActionData;
using Type = ObjectPlugin_OnClick::ActionType;

namespace {

// A draggable object in the shown starter area with a click plug-in whose actions each test
// sets before it wakes. Clicks are made through the host's click event.
class ClickPluginTest : public worldtest::WorldTest {
protected:
    // These three point into the object of the latest Make call and are null before the first one.
    // A test that destroys the host has to call Make again before it uses them.
    game::DraggableObject* host = nullptr;
    ObjectPlugin_OnClick* plugin = nullptr;
    engine::Sprite* sprite = nullptr;

    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(game::AreaId::FrontManor);
        // The sound actions name their clips by these strings, and OneShots finds the same names
        // in the mixer's records.
        for (const char* clip : {"One", "Two", "Three", "Tick"}) engine::AudioClip::Register(clip, 0.1f);
    }

    // Builds the host and keeps pointers to it, its sprite and its plug-in in the fixture. The
    // callback sets every field before the plug-in wakes, so a test that wants other settings from
    // the start passes them here. With movable false the host refuses movement actions.
    ObjectPlugin_OnClick& Make(std::vector<Action> actions, float cooldown = 0, bool movable = true) {
        worldtest::DraggableSetup setup;
        // Standing on the ground, so that no drop of its own moves it.
        setup.position = {1000, kGroundY + 55, 0};
        setup.gravityScale = 0;
        host = &MakeDraggable<game::DraggableObject>(Objects(), setup, "Host", [&](game::DraggableObject& d) {
            d.isEnableMovementCommand = movable;
            d.isEnableDestroyCommand = true;
            auto& s = d.GetSceneObject().AddComponent<engine::Sprite>();
            // "base" is the rest picture, which a switch without loop returns to after its last
            // entry.
            s.SetSprite("base");
            sprite = &s;
            auto& p = d.GetSceneObject().AddComponent<ObjectPlugin_OnClick>();
            p.draggableObject = &d;
            p.clickCooldown = cooldown;
            // An action that names no sprite gets the host's own. This has to come before the list
            // is moved into the plug-in, because the local list no longer holds the actions
            // afterwards.
            for (Action& a : actions)
                if (!a.spriteReference) a.spriteReference = &s;
            p.actions = std::move(actions);
            plugin = &p;
        });
        return *plugin;
    }

    // A click on the host, then a frame for the delayed actions (and a cooldown of 0) to run.
    void Click() {
        // Raising the event directly skips touch input, so a test of the actions does not depend
        // on hit areas or press handling.
        host->objectEvents.OnClick.Raise(*host);
        StepOnce();
        StepOnce();
    }
    // Lists the one-shot clips in the order in which the mixer recorded them, so the last entry is
    // the newest. Records from before the latest Mixer().Clear() are gone.
    std::vector<std::string> OneShots() {
        std::vector<std::string> clips;
        for (const auto& r : Mixer().Records())
            if (r.kind == engine::AudioRecord::Kind::OneShot) clips.push_back(r.clip);
        return clips;
    }
};

// A picture switch over the three entries a, b and c. boolValue3 carries the loop flag; the other
// flags keep their defaults until a test sets them.
Action Frames(bool loop) {
    Action a;
    a.type = Type::SwitchSpriteImage;
    a.texture2dStringValues = {game::Texture2dString("a"), game::Texture2dString("b"),
                               game::Texture2dString("c")};
    a.boolValue3 = loop;
    return a;
}

// Seven clicks on three entries go past the wrap. Without loop the switch has a period of four,
// since "base" takes a click of its own: a, b, c, base, a. With loop the period is three and
// "base" never returns. Multi-shot sounds have a period of three whatever the flag says.
TEST_F(ClickPluginTest, SwitchAndMultiCycles) {
    struct Case {
        const char* name;
        Type type;
        bool loop;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"switch, no loop: rest state after the last",
         Type::SwitchSpriteImage,
         false,
         {"a", "b", "c", "base", "a", "b", "c"}},
        {"switch with loop", Type::SwitchSpriteImage, true, {"a", "b", "c", "a", "b", "c", "a"}},
        {"multi ignores the loop flag", Type::PlayMultiShotSound, false, {"a", "b", "c", "a", "b", "c", "a"}},
        {"multi with the loop flag", Type::PlayMultiShotSound, true, {"a", "b", "c", "a", "b", "c", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Action a = Frames(c.loop);
        // The same action carries three pictures and three sounds, so changing its type is enough
        // to run either kind through one loop.
        a.type = c.type;
        a.soundReferences = {{"One"}, {"Two"}, {"Three"}};
        Make({a});
        Mixer().Clear();
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.expected.size(); i++) {
            Click();
            if (c.type == Type::SwitchSpriteImage) {
                seen.push_back(sprite->CurrentSpriteName());
            } else {
                const auto clips = OneShots();
                // A click that plays nothing leaves the previous clip last. The test still
                // notices, because no two neighbouring expected letters are equal; before any
                // sound at all the entry becomes "?".
                const std::string last = clips.empty() ? "" : clips.back();
                seen.push_back(last == "One" ? "a" : last == "Two" ? "b" : last == "Three" ? "c" : "?");
            }
        }
        EXPECT_EQ(seen, c.expected);
        engine::Destroy(host->GetSceneObject());
        StepOnce();
    }
}

// Six rounds of five clicks over five entries. Each round must show every entry once; whether
// later rounds repeat the same order depends on boolValue2.
TEST_F(ClickPluginTest, ShuffledOrderIsFixedOrRedrawnAtEveryWrap) {
    for (bool redraw : {false, true}) {
        SCOPED_TRACE(redraw ? "reshuffled at every wrap" : "shuffled once");
        // A fixed seed gives the same draws on each run, so the redrawn case cannot fail now and
        // then because the orders happened to match.
        eng.GetRandom().Seed(7);
        Action a = Frames(true);
        a.texture2dStringValues.push_back(game::Texture2dString("d"));
        a.texture2dStringValues.push_back(game::Texture2dString("e"));
        // boolValue asks for a shuffled order, and boolValue2 for a new shuffle at each wrap.
        a.boolValue = true;
        a.boolValue2 = redraw;
        Make({a});
        std::vector<std::vector<std::string>> rounds;
        for (int round = 0; round < 6; round++) {
            std::vector<std::string> seen;
            for (int i = 0; i < 5; i++) {
                Click();
                seen.push_back(sprite->CurrentSpriteName());
            }
            // Sorting a copy finds a repeated or missing entry while seen keeps the order for the
            // comparison between rounds.
            std::vector<std::string> sorted = seen;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e"}))
                << "each round is a permutation";
            rounds.push_back(seen);
        }
        // A looping cycle shows position 0 first after a wrap, so round 2 onwards start afresh
        // there; compare whole rounds after the first.
        const bool allSame =
            std::all_of(rounds.begin() + 1, rounds.end(), [&](const auto& r) { return r == rounds[1]; });
        EXPECT_EQ(allSame, !redraw);
        engine::Destroy(host->GetSceneObject());
        StepOnce();
    }
}

// With a cooldown of 1 s, the click at 0 plays, the one at 0.5 s is dropped and the one at 1.1 s
// plays again, so the count goes from 1 to 2.
TEST_F(ClickPluginTest, CooldownDropsClicksAndAnEmptyListStillStartsIt) {
    Action a;
    a.type = Type::PlayShotSound;
    a.soundReference = {"Tick"};
    Make({a}, 1);
    Mixer().Clear();
    const double t0 = Now();
    host->objectEvents.OnClick.Raise(*host);
    eng.Advance(0.5f);
    host->objectEvents.OnClick.Raise(*host);
    eng.Advance(0.1f);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Tick"), 1)
        << "the click 0.5 s later is dropped";
    // Advances by what is left until 1.1 s after the first click, about 0.5 s, so any rounding to
    // whole frames in the earlier advances does not add up.
    eng.Advance(static_cast<float>(t0 + 1.1 - Now()));
    host->objectEvents.OnClick.Raise(*host);
    eng.Advance(0.1f);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Tick"), 2);

    plugin->actions.clear();
    // The second click's cooldown is still running here. Without ending it, isClickCooldown would
    // be true already and the check below would prove nothing about the empty list.
    plugin->EndClickCooldown();
    plugin->RunActions();
    EXPECT_TRUE(plugin->isClickCooldown);
    eng.Advance(1.1f);
    EXPECT_FALSE(plugin->isClickCooldown);
}

TEST_F(ClickPluginTest, BounceHalvesItsWayDownAndBadFactorsStayFinite) {
    struct Case {
        const char* name;
        float factor;
        float speed;
        std::vector<float> peaks;  // the highest point in each bounce window
        // Running sums of the full bounce times, each twice its half-duration: 0.4, then 0.4 + 0.1
        // = 0.5, then 0.5 + 0.025 = 0.525.
        float windowEnds[3];
        bool warns;
    };
    // 40 with 0.25: heights 40, 10, 2.5; half-durations 0.2, 0.05, 0.0125.
    const Case cases[] = {
        {"a series that ends", 0.25f, 1, {40, 10, 2.5f}, {0.4f, 0.5f, 0.525f}, false},
        {"a factor of 1 bounces once", 1.0f, 1, {40, 0, 0}, {0.4f, 0.5f, 0.525f}, true},
        {"a speed of 0 counts as 1", 0.25f, 0, {40, 10, 2.5f}, {0.4f, 0.5f, 0.525f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the messages of the row before, which would otherwise count as this row's
        // warning.
        log.Clear();
        Action a;
        a.type = Type::Bounce;
        a.floatValue = 40;
        a.bounceFactor = c.factor;
        a.bounceSpeed = c.speed;
        Make({a});
        const float y0 = host->GetTransform().GetLocalPosition().y;
        host->objectEvents.OnClick.Raise(*host);
        StepOnce();  // the delayed call of the action
        const double t0 = Now();
        std::vector<float> peaks(3, 0);
        // 0.7 s is well past the last window end of 0.525 s, so the checks after the loop see a
        // finished series.
        while (Now() - t0 < 0.7) {
            // The third bounce lasts just 0.025 s. Frames of 0.0025 s put about ten samples into
            // it, enough to come close to its peak.
            eng.RunFrame(0.0025f);
            const double t = Now() - t0;
            const float h = host->GetTransform().GetLocalPosition().y - y0;
            // Sorts the sample into at most one window, open at its start and closed at its end,
            // and keeps the highest value there. Samples after 0.525 s belong to none.
            for (int w = 0; w < 3; w++)
                if (t <= c.windowEnds[w] && (w == 0 || t > c.windowEnds[w - 1]))
                    peaks[static_cast<size_t>(w)] = std::max(peaks[static_cast<size_t>(w)], h);
        }
        // The tolerance grows with the height: 2.6 for a peak of 40, 1.1 for 10 and 0.6 where no
        // bounce is expected. It covers a peak that falls between two frames.
        for (size_t w = 0; w < 3; w++)
            EXPECT_NEAR(peaks[w], c.peaks[w], 0.6f + c.peaks[w] * 0.05f) << "bounce " << w;
        // No tween may be left and the host must be back at its start height, also for a factor of
        // 1, which would otherwise repeat at full height without end.
        EXPECT_FALSE(engine::Tweens::IsTweening(host->GetSceneObject().GetInstanceID()));
        EXPECT_NEAR(host->GetTransform().GetLocalPosition().y, y0, 1e-3);
        EXPECT_EQ(log.Contains("ObjectPlugin_OnClick"), c.warns);
        engine::Destroy(host->GetSceneObject());
        StepOnce();
    }
}

TEST_F(ClickPluginTest, MoveStaysInsideTheAreaAndStopsForGoodWhenTouched) {
    Action a;
    a.type = Type::Move;
    // A slide of 1000 in 1 s, set by floatValue and floatValue2. The speed stays the same when the
    // area's edge shortens the way.
    a.floatValue = 1000;
    a.floatValue2 = 1;
    Make({a});
    // 300 from the end: the band ends 100 plus the half width (50) inside.
    host->GetTransform().SetLocalPosition({kAreaLength - 300, kGroundY + 55, 0});
    host->objectEvents.OnClick.Raise(*host);
    eng.Advance(0.1f);
    eng.Advance(0.1f);
    // 150 of 1000: 0.15 s instead of 1 s.
    EXPECT_NEAR(host->GetTransform().GetLocalPosition().x, kAreaLength - 150, 5);

    eng.Advance(0.5f);
    EXPECT_NEAR(host->GetTransform().GetLocalPosition().x, kAreaLength - 150, 1);
    // Back to the middle of the area, where the full slide to 2000 has room, so that the touch and
    // not the edge is what ends it.
    host->GetTransform().SetLocalPosition({1000, kGroundY + 55, 0});
    plugin->EndClickCooldown();
    host->objectEvents.OnClick.Raise(*host);
    eng.Advance(0.3f);
    const float stoppedAt = host->GetTransform().GetLocalPosition().x;
    EXPECT_GT(stoppedAt, 1000);
    // The touch lasts one frame and is released while most of the slide's time is left. A slide
    // that merely paused would go on during the next second and come close to 2000, which the
    // bound of 1900 catches.
    host->isTouching = true;
    StepOnce();
    host->isTouching = false;
    eng.Advance(1);
    EXPECT_NEAR(host->GetTransform().GetLocalPosition().x, stoppedAt, 40)
        << "a touch ends the slide for good";
    EXPECT_LT(host->GetTransform().GetLocalPosition().x, 1900);

    // A distance of 0 leaves the host exactly where it is and puts a message in the log.
    plugin->actions[0].floatValue = 0;
    plugin->EndClickCooldown();
    const float x = host->GetTransform().GetLocalPosition().x;
    host->objectEvents.OnClick.Raise(*host);
    eng.Advance(0.5f);
    EXPECT_FLOAT_EQ(host->GetTransform().GetLocalPosition().x, x);
    EXPECT_TRUE(log.Contains("Move of floatValue 0"));
}

// boolValue3 decides what boolValue means. With toggling, true makes the first click face positive
// and false mirrors the current side. Without it, true always gives negative and false always
// positive, however often the host is clicked.
TEST_F(ClickPluginTest, FlipFacesAsAsked) {
    struct Case {
        const char* name;
        bool boolValue;
        bool toggle;
        float start;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"alternate from positive, even when facing it", true, true, 1, {1, -1, 1}},
        {"mirror", false, true, 1, {-1, 1, -1}},
        {"always negative", true, false, 1, {-1, -1, -1}},
        {"always positive", false, false, -1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Action a;
        a.type = Type::Flip;
        a.boolValue = c.boolValue;
        a.boolValue3 = c.toggle;
        Make({a});
        // The start side is set after Make and before the first click, as the mirror row depends
        // on it: from 1 it goes to -1, 1, -1.
        host->GetTransform().SetLocalScale({c.start, 1, 1});
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); i++) {
            Click();
            seen.push_back(host->GetTransform().GetLocalScale().x);
        }
        EXPECT_EQ(seen, c.expected);
        engine::Destroy(host->GetSceneObject());
        StepOnce();
    }
}

TEST_F(ClickPluginTest, MovementKindsWaitForTheHostsPermission) {
    Action a;
    a.type = Type::SetPosition;
    a.vector3Value = {5, 6, 7};
    Make({a}, 0, false);
    const engine::Vector3 before = host->GetTransform().GetLocalPosition();
    Click();
    EXPECT_EQ(host->GetTransform().GetLocalPosition(), before);
    // The permission is read when an action runs, so granting it later is enough and the plug-in
    // needs no new set-up. The toggle flag on the next line is likewise picked up from the live
    // list.
    host->isEnableMovementCommand = true;
    plugin->actions[0].boolValue3 = true;
    Click();
    EXPECT_EQ(host->GetTransform().GetLocalPosition().XY(), (engine::Vector2{5, 6}));
    Click();
    EXPECT_EQ(host->GetTransform().GetLocalPosition(), before) << "the toggle goes back where it was first";
}

// The delayed calls outlive the objects they were made for. First the lid goes while its call is
// pending, then the host itself does, and neither call may touch what is gone.
TEST_F(ClickPluginTest, DelayedActionsOfAGoneOwnerOrTargetDoNothing) {
    engine::SceneObject& lid = Child("Lid", *root);
    Action show;
    show.type = Type::SetActivateObject;
    show.objectReference = &lid;
    show.boolValue = false;
    show.delay = 0.5f;
    Action destroy;
    destroy.type = Type::DestroyObject;
    destroy.delay = 0.5f;
    Make({show, destroy});
    host->objectEvents.OnClick.Raise(*host);
    engine::Destroy(lid);
    eng.Advance(1);
    EXPECT_FALSE(log.Contains("ERROR"));

    Action bounce;
    bounce.type = Type::Bounce;
    bounce.floatValue = 40;
    bounce.delay = 0.5f;
    Make({bounce});
    host->objectEvents.OnClick.Raise(*host);
    eng.Advance(0.2f);
    // At 0.2 s the bounce, delayed by 0.5 s, is still waiting, so its owner goes before it starts.
    engine::Destroy(host->GetSceneObject());
    eng.Advance(1);  // the bounce would have moved a destroyed object
}

TEST_F(ClickPluginTest, ContentThatNeverEndsIsNamed) {
    struct Case {
        const char* name;
        Type type;
        float floatValue;
        float factor;
        float speed;
        // The expected start of each message, in the order in which they are reported:
        // bounceFactor comes before bounceSpeed.
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a sound bounce", Type::Bounce, 40, 0.25f, 1, {}},
        {"a bounce too low to matter", Type::Bounce, 1, 2, 0, {}},
        {"factor 1", Type::Bounce, -40, 1, 1, {"actions[0].bounceFactor"}},
        {"speed 0", Type::Bounce, 40, 0.25f, 0, {"actions[0].bounceSpeed"}},
        {"both", Type::Bounce, 40, 3, -1, {"actions[0].bounceFactor", "actions[0].bounceSpeed"}},
        {"a move of nothing", Type::Move, 0, 0.25f, 1, {"actions[0].floatValue"}},
        {"a move", Type::Move, 10, 0.25f, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check reads just the action list, so a plug-in without a scene object or host will
        // do.
        ObjectPlugin_OnClick p;
        Action a;
        a.type = c.type;
        a.floatValue = c.floatValue;
        a.bounceFactor = c.factor;
        a.bounceSpeed = c.speed;
        p.actions = {a};
        const std::vector<std::string> problems = p.ContentProblems();
        // An ASSERT, because the loop below uses the same index for both lists and must not run
        // when their lengths differ.
        ASSERT_EQ(problems.size(), c.problems.size());
        for (size_t i = 0; i < problems.size(); i++)
            EXPECT_TRUE(problems[i].starts_with(c.problems[i])) << problems[i];
    }
}

// ---- the small plug-ins ----

TEST_F(ClickPluginTest, DelayActivateRunsThroughItsDelayedCallWhateverTheTimeScale) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        engine::SceneObject& sign = Child("Sign", *root);
        sign.SetActive(false);
        engine::SceneObject& holder = Child("Holder", *root);
        // The holder stays inactive until the targets and the delay are set, because waking is
        // what schedules the activation.
        holder.SetActive(false);
        auto& delayed = holder.AddComponent<game::ObjectPlugin_DelayActivate>();
        // The null entry checks that an empty slot in the list is passed over.
        delayed.targetObjects = {&sign, nullptr};
        delayed.delay = delay;
        // A time scale of 0 stops scaled time, so the sign can appear only if the delay counts
        // unscaled time.
        engine::Time::SetTimeScale(0);
        holder.SetActive(true);
        EXPECT_FALSE(sign.ActiveSelf()) << "never during the wake";
        eng.Advance(delay + 0.1f);
        EXPECT_TRUE(sign.ActiveSelf());
        // The time scale is shared by the whole engine, so it goes back to 1 before anything else
        // runs.
        engine::Time::SetTimeScale(1);
    }
    engine::SceneObject& sign = Child("Sign", *root);
    sign.SetActive(false);
    engine::SceneObject& holder = Child("Holder", *root);
    auto& delayed = holder.AddComponent<game::ObjectPlugin_DelayActivate>();
    delayed.targetObjects = {&sign};
    // The targets are set after the plug-in has joined an active holder, so Awake is called by
    // hand to schedule the activation with them.
    delayed.Awake();
    engine::Destroy(delayed);
    eng.Advance(1.1f);
    EXPECT_FALSE(sign.ActiveSelf()) << "destroying the plug-in cancels the activation";
}

TEST_F(ClickPluginTest, RotationAndKeptAnimatorState) {
    engine::SceneObject& effect = Child("Effect", *root);
    auto& rotate = effect.AddComponent<game::FXQ_RotateShapeParticle>();
    rotate.m_StartRotation = {0, 0, 10};
    rotate.m_RotationOvertime = {0, 0, 90};
    // One step applies the start rotation first, so that the difference below measures turning
    // alone.
    StepOnce();
    const float start = effect.GetTransform().GetLocalEulerAngles().z;
    eng.Advance(1);
    // At 90 degrees a second, 3.1 degrees stand for about 0.034 s, which leaves room for the
    // advance ending between frames.
    EXPECT_NEAR(effect.GetTransform().GetLocalEulerAngles().z - start, 90, 3.1f);

    engine::SceneObject& box = Child("Box", *root);
    // The box is inactive until keep.animator is set, so the plug-in finds its animator when the
    // box wakes.
    box.SetActive(false);
    auto& animator = box.AddComponent<engine::Animator>();
    auto& keep = box.AddComponent<game::AnimatorPlugin_KeepStateOnDisable>();
    keep.animator = &animator;
    box.SetActive(true);
    EXPECT_TRUE(animator.GetKeepAnimatorStateOnDisable());
}

}  // namespace
