/*
 * Checks which hooks a UiObject gets and in what order, how Show and Hide move it between its two
 * positions, what is cancelled when it is destroyed, and how it plays effects and sounds. Panel
 * overrides the hooks to write into a journal that the fixture owns, and the tests compare that
 * journal with the panel's flag, position and scale. MakePanel wires a panel before waking it, so
 * the waking is recorded too. Tests step time themselves with RunFrame and Advance, which lets
 * them look at a move before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PoolManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "ui/UiObject.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Writes every hook it gets into a journal, and what it can see of its tweens and timers when
// it is destroyed.
struct Panel : game::UiObject {
    // Owned by the fixture. It is null until MakePanel sets it, and Note drops entries until then.
    std::vector<std::string>* journal = nullptr;

    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
    // AwakeSetup, CancelTimers and KillTweens do work of their own in UiObject, so these overrides
    // must call the base version. The other hooks are only noted.
    void AwakeSetup() override {
        UiObject::AwakeSetup();
        Note("AwakeSetup");
    }
    void AwakeHook() override { Note("AwakeHook"); }
    void EnableHook() override { Note("EnableHook"); }
    void StartHook() override { Note("StartHook"); }
    void DisableHook() override { Note("DisableHook"); }
    void ShowHook(bool animate) override {
        // Records the flag as the hook sees it: "shown" proves that Show sets isDisplaying before
        // it calls the hook.
        Note(std::string("ShowHook(") + (animate ? "true" : "false") + ") " +
             (isDisplaying ? "shown" : "hidden"));
    }
    void HideHook(bool animate) override {
        Note(std::string("HideHook(") + (animate ? "true" : "false") + ")");
    }
    void CancelTimers() override {
        Note("CancelTimers");
        UiObject::CancelTimers();
    }
    void KillTweens() override {
        Note("KillTweens");
        UiObject::KillTweens();
    }
    // Looks for tweens under the two ids that KillTweens covers, the object's number and the
    // component's "_delayed-call" text, and for pending timers. Both are expected gone, since
    // CancelTimers and KillTweens run before this hook.
    void DestroyHook() override {
        Note("DestroyHook");
        const bool tweens =
            engine::Tweens::IsTweening(GetSceneObject().GetInstanceID()) ||
            engine::Tweens::IsTweening(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
        Note(std::string("tweens ") + (tweens ? "left" : "gone") + ", timers " +
             (IsInvoking() ? "left" : "gone"));
    }
};

class UiObjectTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so this has to stay declared above eng.
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    engine::Engine eng;
    engine::LogCapture log;

    // Activating the object is the last step because it wakes the panel: set any later, the
    // journal would miss AwakeSetup, AwakeHook and EnableHook. The default positions lie 200
    // apart, at y 100 and y -100.
    Panel& MakePanel(Vector3 show = {0, 100, 0}, Vector3 hide = {0, -100, 0}) {
        SceneObject& o = SceneObject::Create("Panel");
        o.SetActive(false);
        Panel& p = o.AddComponent<Panel>();
        p.journal = &journal;
        p.showPosition = show;
        p.hidePosition = hide;
        o.SetActive(true);
        return p;
    }
    static Vector3 Position(const Panel& p) { return p.GetTransform().GetLocalPosition(); }
};

TEST_F(UiObjectTest, EngineMomentsReachTheHooksInOrder) {
    Panel& p = MakePanel();
    EXPECT_EQ(p.GetSceneObject().GetLayer(), game::UiObject::kUiLayer);
    // Gives StartHook its turn before the object is switched off.
    eng.RunFrame(1.0f / 30);
    p.GetSceneObject().SetActive(false);
    p.GetSceneObject().SetActive(true);
    engine::Destroy(p.GetSceneObject());
    // Lets the destruction finish before the journal is compared.
    eng.RunFrame(1.0f / 30);
    // Switching off and on again adds just DisableHook and EnableHook; waking and starting happen
    // once. Destroying then disables the panel first, cancels its timers, kills its tweens and
    // calls DestroyHook last.
    EXPECT_EQ(journal, (std::vector<std::string>{"AwakeSetup", "AwakeHook", "EnableHook", "StartHook",
                                                 "DisableHook", "EnableHook", "DisableHook", "CancelTimers",
                                                 "KillTweens", "DestroyHook", "tweens gone, timers gone"}));
}

TEST_F(UiObjectTest, NewObjectCountsAsShownUntilItsFirstHide) {
    Panel& p = MakePanel();
    // Standing at the hide position does not make the panel hidden: the flag starts out true and
    // follows the calls, not the place.
    p.GetTransform().SetLocalPosition(p.hidePosition);
    EXPECT_TRUE(p.IsDisplaying());
    p.Hide(false);
    EXPECT_FALSE(p.IsDisplaying());
    p.GetSceneObject().SetActive(false);  // disabling changes nothing
    EXPECT_FALSE(p.IsDisplaying());
}

TEST_F(UiObjectTest, ShowAndHideMoveAndResetTheScale) {
    struct Case {
        bool show;
        bool animate;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.show) + std::to_string(c.animate));
        Panel& p = MakePanel({10, 20, 0}, {-10, -20, 0});
        // Starts away from both targets and off scale, so a call that did nothing would fail the
        // checks below.
        p.GetTransform().SetLocalPosition({0, 0, 0});
        p.GetTransform().SetLocalScale({1.2f, 1.2f, 1});
        // Drops the entries from waking, so the one left after the call is the show or hide hook.
        journal.clear();
        c.show ? p.Show(c.animate) : p.Hide(c.animate);
        const Vector3 target = c.show ? p.showPosition : p.hidePosition;
        EXPECT_EQ(p.IsDisplaying(), c.show);
        EXPECT_EQ(p.GetTransform().GetLocalScale(), Vector3(1, 1, 1));
        ASSERT_EQ(journal.size(), 1u);  // the hook runs at once, before any move
        // A plain call has the panel on its target at once, while an animated one has not arrived
        // yet, so being there must equal not animating.
        EXPECT_EQ(Position(p) == target, !c.animate);
        // After 0.1 s an animated move is under way, at neither its start nor its end. The next
        // step makes 0.35 s in all, by which time it has arrived.
        eng.Advance(0.1f);
        if (c.animate) {
            EXPECT_NE(Position(p), target);
            EXPECT_NE(Position(p), Vector3(0, 0, 0));
        }
        eng.Advance(0.25f);
        EXPECT_NEAR(Position(p).x, target.x, 1e-4);
        EXPECT_NEAR(Position(p).y, target.y, 1e-4);
    }
}

TEST_F(UiObjectTest, ShowInterruptsAnAnimatedHideWhereItStands) {
    Panel& p = MakePanel();
    p.Hide(true);
    eng.Advance(0.1f);
    // Jumps to the show position and has to kill the running hide as well, or that move would go
    // on pulling the panel towards y -100.
    p.Show(false);
    EXPECT_TRUE(p.IsDisplaying());
    EXPECT_EQ(Position(p), p.showPosition);
    eng.Advance(0.5f);
    EXPECT_EQ(Position(p), p.showPosition);  // the old move is dead

    p.Show(true);
    EXPECT_EQ(journal.back(), "ShowHook(true) shown");
    // The same turn with both moves animated: the flag changes with each call, and 0.3 s after the
    // second Show the panel is back at y 100.
    p.Hide(true);
    eng.Advance(0.15f);
    EXPECT_FALSE(p.IsDisplaying());
    p.Show(true);
    EXPECT_TRUE(p.IsDisplaying());
    eng.Advance(0.3f);
    EXPECT_NEAR(Position(p).y, p.showPosition.y, 1e-4);
}

TEST_F(UiObjectTest, DestroyingCancelsTimersAndKillsTweensBeforeTheDestroyHook) {
    Panel& p = MakePanel();
    bool fired = false;
    // Three things are pending when the panel is destroyed: this timer, the hide move and a
    // delayed call under the component's text id. Only one frame of 1/30 s passes first, so
    // neither callback is due yet.
    p.Invoke("Later", 0.5f, [&fired] { fired = true; });
    p.Hide(true);
    engine::Tweens::DelayedCall(0.5f, [&fired] {
        fired = true;
    }).SetId(engine::TweenId::Text(p.GetInstanceID(), "_delayed-call"));
    eng.RunFrame(1.0f / 30);
    engine::Destroy(p.GetSceneObject());
    eng.RunFrame(1.0f / 30);
    EXPECT_EQ(journal.back(), "tweens gone, timers gone");
    // Goes well past the 0.5 s at which both callbacks were due; they share one flag, so either of
    // them firing would show.
    eng.Advance(1.0f);
    EXPECT_FALSE(fired);
}

TEST_F(UiObjectTest, KillTweensKillsTheObjectsMoveAndTheComponentsDelayedCallOnly) {
    Panel& p = MakePanel();
    const int objectId = p.GetSceneObject().GetInstanceID();
    p.Hide(true);
    engine::Tweens::DelayedCall(1, [] {}).SetId(engine::TweenId::Text(p.GetInstanceID(), "_delayed-call"));
    // This and the next call are near misses: the object's id with the suffix, and the component's
    // id without it. Both must survive, so KillTweens has to match the exact id and its form,
    // number or text.
    engine::Tweens::DelayedCall(1, [] {}).SetId(engine::TweenId::Text(objectId, "_delayed-call"));
    engine::Tweens::DelayedCall(1, [] {}).SetId(p.GetInstanceID());
    p.KillTweens();
    EXPECT_FALSE(engine::Tweens::IsTweening(objectId));
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Text(p.GetInstanceID(), "_delayed-call")));
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId::Text(objectId, "_delayed-call")));
    EXPECT_TRUE(engine::Tweens::IsTweening(p.GetInstanceID()));
}

TEST_F(UiObjectTest, AbsentEffectsAndClipsDoNothing) {
    Panel& p = MakePanel();
    p.PlayShotEffect(nullptr);
    p.PlayShotEffect(nullptr, Vector3{1, 2, 3});
    p.PlayShotEffect(nullptr, &p.GetTransform());
    p.PlayShotEffect(nullptr, &p.GetTransform(), Vector3{1, 2, 3});
    p.PlayEffect(nullptr, true);
    p.StopEffect(nullptr, true);
    p.PlayShotSound({});
    p.PlayShotSound({"Click"});  // no game manager: nowhere to play
    // The panel is still the only object, so no call made an empty copy, and none of them logged
    // anything.
    EXPECT_EQ(eng.ActiveScene().ObjectCount(), 1u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UiObjectTest, ShotEffectIsACopyPlacedWhereAskedWithTheTemplatesRotation) {
    Panel& p = MakePanel();
    p.GetTransform().SetPosition({30, 40, 0});
    // The template lives in the asset scene and only its copies go under the parent. Its turn of
    // 45 degrees gives the copies a rotation to be checked against.
    SceneObject& fx = SceneObject::CreateIn(eng.AssetScene(), "Sparkle");
    fx.GetTransform().SetEulerAngles({0, 0, 45});
    auto& effect = fx.AddComponent<engine::ParticleEffect>();
    SceneObject& parent = SceneObject::Create("Effects");

    p.PlayShotEffect(&effect, &parent.GetTransform(), Vector3{1, 2, 3});
    // With a parent but no position, the copy is placed where the panel stands, at (30, 40, 0),
    // and not at the place of the copy before it.
    p.PlayShotEffect(&effect, &parent.GetTransform());
    ASSERT_EQ(parent.GetTransform().ChildCount(), 2);
    SceneObject& first = parent.GetTransform().GetChild(0)->GetSceneObject();
    SceneObject& second = parent.GetTransform().GetChild(1)->GetSceneObject();
    EXPECT_EQ(first.GetTransform().GetPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(first.GetTransform().GetEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(second.GetTransform().GetPosition(), Vector3(30, 40, 0));
    EXPECT_TRUE(first.GetComponent<engine::ParticleEffect>()->IsPlaying());
}

TEST_F(UiObjectTest, LivingEffectPlaysAndStops) {
    Panel& p = MakePanel();
    auto& effect =
        engine::SceneObject::Create("Glow", &p.GetTransform()).AddComponent<engine::ParticleEffect>();
    // Stopped and cleared first, so that playing afterwards can only come from PlayEffect.
    effect.Stop(true, true);
    p.PlayEffect(&effect, true);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(effect.GetPlayOnAwake());
    // Stopping with true clears the living particles and turns play-on-awake off again, undoing
    // what PlayEffect with true had set.
    p.StopEffect(&effect, true);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_FALSE(effect.GetPlayOnAwake());
    p.PlayEffect(&effect, false);
    p.StopEffect(&effect, false);  // not cleared: the particles run out
    EXPECT_TRUE(effect.IsAlive());
}

}  // namespace
