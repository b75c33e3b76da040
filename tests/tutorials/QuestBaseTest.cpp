// The quest base and the pointing hand's conventions, on a probe quest placed in the sample
// game's front manor: when a quest starts, stops and removes itself, what its saved record and
// the analytics get, the play-screen locks a stopped quest gives back, the gesture rule and the
// drag demonstration's timetable.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "support/SampleSceneFixture.h"
#include "tutorials/PointerQuest.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

using game::GameData;
using game::QuestId;

// A quest of one step: it locks the screen and the menu, waits until `done`, and completes.
// `demo` makes it run the drag demonstration from `source` to `target` while it waits.
class ProbeQuest : public game::PointerQuest {
public:
    int inits = 0, runs = 0, setUps = 0, stops = 0;
    bool done = false;
    bool demo = false;
    engine::Ref<game::DraggableObject> source;
    engine::Vector2 target;

    void InitQuest() override {
        inits++;
        ShowPointer(false);
    }
    void OnQuestStopped() override {
        stops++;
        ShowPointer(false);
    }
    engine::Routine RunQuest() override {
        runs++;
        if (Record().IsCompleted) co_return;
        if (!hasStarted) {
            Activate();
            setUps++;
            hasStarted = true;
        }
        ShowPointer(true);
        ForceNormalUiMode();
        LockScreen();
        DragDemo d;
        while (!done) {
            if (demo)
                co_await DragDemoStep(d, source, [this] { return target; });
            else
                co_await engine::NextFixedStep();
        }
        RaiseProgress(0);
        MarkCompleted();
        EndPointing();
        ShowPointer(false);
        UnlockUiMode();
        UnlockScreen();
        game::GameManager::TriggerEvent(game::GameEvent::UpdateQuest);
    }
};

class QuestBaseTest : public testsupport::SampleSceneTest {
protected:
    engine::RecordingAnalytics* analytics = nullptr;

    void SetUp() override {
        SampleSceneTest::SetUp();
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        recording->SetCollectionEnabled(true);
        analytics = recording.get();
        engine::Services::SetAnalytics(std::move(recording));
        StartInPlayScreen();
        // The probe plays the altar tutorial's record and needs the third tutorial's.
        Quest(QuestId::MagicAltarTutorial) = {};
        Quest(QuestId::BasicTutorial_03) = {};
        analytics->ClearEvents();
    }

    static GameData::QuestData& Quest(QuestId q) { return GameData::Quests[static_cast<size_t>(q)]; }
    static game::PlayScreen& Screen() { return *game::GameManager::GetPlayScreen(); }

    // A probe under the current area, enabled or not.
    ProbeQuest& Probe(bool enabled, std::vector<QuestId> require = {QuestId::BasicTutorial_03}) {
        game::Area* area = game::World::CurrentArea();
        engine::SceneObject& o = engine::SceneObject::Create("Probe", &area->GetSceneObject().GetTransform());
        o.SetActive(false);
        engine::SceneObject& hand = engine::SceneObject::Create("Pointer", &o.GetTransform());
        engine::Animator& pointer = hand.AddComponent<engine::Animator>();
        pointer.SetController("Pointer");
        engine::SceneObject& ring = engine::SceneObject::Create("Ring", &o.GetTransform());
        ProbeQuest& probe = o.AddComponent<ProbeQuest>();
        probe.quest = QuestId::MagicAltarTutorial;
        probe.requireQuests = std::move(require);
        probe.pointer = &pointer;
        probe.pointerRing = &ring.AddComponent<engine::ParticleEffect>();
        o.SetActive(enabled);
        return probe;
    }

    int Count(const char* event) const {
        int n = 0;
        for (const engine::AnalyticsEvent& e : analytics->Events())
            if (e.name == event) n++;
        return n;
    }
};

TEST_F(QuestBaseTest, EnablingRunsStopsOrRemovesTheQuestByItsRecords) {
    struct Row {
        bool completed, required, enabled;
        bool removed, running;
    };
    const Row rows[] = {
        {false, true, true, false, true},    // free to run: starts on enable
        {false, false, true, false, false},  // its required quest is open: waits
        {true, true, true, true, false},     // completed in an earlier run: removed, never run
        {true, false, true, true, false},
        {false, true, false, false, false},  // never enabled: nothing
        {true, true, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "completed " << r.completed << " required " << r.required
                                        << " enabled " << r.enabled);
        analytics->ClearEvents();
        Quest(QuestId::MagicAltarTutorial) = {};
        Quest(QuestId::MagicAltarTutorial).IsCompleted = r.completed;
        Quest(QuestId::BasicTutorial_03).IsCompleted = r.required;
        ProbeQuest& probe = Probe(r.enabled);
        const engine::Ref<ProbeQuest> ref(&probe);
        eng.Advance(0.1f);
        EXPECT_EQ(ref.Get() == nullptr, r.removed);
        if (ProbeQuest* p = ref.Get()) {
            EXPECT_EQ(p->isRunning, r.running);
            EXPECT_EQ(p->runs, r.running ? 1 : 0);
            EXPECT_EQ(p->inits, r.enabled ? 1 : 0);
            engine::Destroy(p->GetSceneObject());
        } else {
            EXPECT_EQ(Count("Quest_Activated"), 0);
        }
        eng.Advance(0.1f);
        Screen().UnlockScreen();
        Screen().UnlockUiMode();
    }
}

TEST_F(QuestBaseTest, TheQuestFollowsItsRequiredQuestOnEveryUpdate) {
    ProbeQuest& probe = Probe(true);
    EXPECT_FALSE(probe.isRunning);
    // The required quest completes while the probe is enabled: it starts on that quest's event.
    Quest(QuestId::BasicTutorial_03).IsCompleted = true;
    game::GameManager::TriggerEvent(game::GameEvent::UpdateQuest);
    EXPECT_TRUE(probe.isRunning);
    EXPECT_EQ(probe.runs, 1);
    // The other way, it stops (and so hides its hand).
    Quest(QuestId::BasicTutorial_03).IsCompleted = false;
    game::GameManager::TriggerEvent(game::GameEvent::LockArea);
    EXPECT_FALSE(probe.isRunning);
    EXPECT_EQ(probe.stops, 1);
    EXPECT_FALSE(probe.PointerObject()->ActiveSelf());
}

TEST_F(QuestBaseTest, StartAndStopTwiceDoOnce) {
    Quest(QuestId::BasicTutorial_03).IsCompleted = true;
    ProbeQuest& probe = Probe(true);
    probe.StartQuest();
    EXPECT_EQ(probe.runs, 1);
    probe.StopQuest();
    probe.StopQuest();
    EXPECT_EQ(probe.stops, 1);
    // A new start on the same object skips the one-time set-up.
    probe.StartQuest();
    EXPECT_EQ(probe.runs, 2);
    EXPECT_EQ(probe.setUps, 1);
}

TEST_F(QuestBaseTest, ActivationAndCompletionAreLoggedOncePerRecordAcrossReloads) {
    Quest(QuestId::BasicTutorial_03).IsCompleted = true;
    ProbeQuest& first = Probe(true);
    eng.Advance(0.1f);
    EXPECT_TRUE(Quest(QuestId::MagicAltarTutorial).IsActived);
    // A reload: a new object on the same record sets itself up again but logs nothing new.
    engine::Destroy(first.GetSceneObject());
    eng.Advance(0.1f);
    ProbeQuest& second = Probe(true);
    const engine::Ref<ProbeQuest> ref(&second);
    eng.Advance(0.1f);
    EXPECT_EQ(second.setUps, 1);
    EXPECT_EQ(Count("Quest_Activated"), 1);
    second.done = true;
    eng.Advance(0.1f);
    EXPECT_EQ(Count("Quest_Completed"), 1);
    const auto completed = analytics->EventsNamed("Quest_Completed");
    ASSERT_EQ(completed.size(), 1u);
    const engine::AnalyticsValue* name = completed[0].Find("Quest");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::get<std::string>(*name), "MagicAltarTutorial");
    EXPECT_TRUE(Quest(QuestId::MagicAltarTutorial).IsCompleted);
    EXPECT_EQ(Quest(QuestId::MagicAltarTutorial).Progress, 1);
    // Its own UpdateQuest removed the completed quest's object.
    eng.Advance(0.1f);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(QuestBaseTest, AStoppedQuestGivesBackTheScreenAndTheMenu) {
    Quest(QuestId::BasicTutorial_03).IsCompleted = true;
    ProbeQuest& probe = Probe(true);
    eng.Advance(0.1f);
    ASSERT_TRUE(Screen().isLockScreen);
    ASSERT_TRUE(Screen().isLockUiMode);
    // The player leaves the area: the quest's object is disabled.
    probe.GetSceneObject().SetActive(false);
    EXPECT_FALSE(Screen().isLockScreen);
    EXPECT_FALSE(Screen().isLockUiMode);
    // Starting again sets them again.
    probe.GetSceneObject().SetActive(true);
    EXPECT_TRUE(Screen().isLockScreen);
    EXPECT_TRUE(Screen().isLockUiMode);
    // A lock the quest gave back and something else set again is not the quest's to release.
    probe.UnlockScreen();
    Screen().LockScreen();
    probe.GetSceneObject().SetActive(false);
    EXPECT_TRUE(Screen().isLockScreen);
    EXPECT_FALSE(Screen().isLockUiMode);
}

TEST_F(QuestBaseTest, AQuestWokenByAnAreaSwitchKeepsWhatItsFirstStepHolds) {
    Quest(QuestId::BasicTutorial_03).IsCompleted = true;
    ProbeQuest& probe = Probe(false);
    // In the royal hall, which is not shown: the switch there wakes it.
    game::Area* hall = game::World::instance->areas[static_cast<size_t>(game::AreaId::RoyalHall)].Get();
    ASSERT_NE(hall, nullptr);
    probe.GetSceneObject().GetTransform().SetParent(hall->EnvironmentParent(), false);
    probe.GetSceneObject().SetActive(true);
    game::GameManager::SwitchArea(game::AreaId::RoyalHall, 0.5f, false);
    eng.Advance(0.1f);
    EXPECT_TRUE(probe.isRunning);
    EXPECT_TRUE(Screen().isLockScreen);
    EXPECT_TRUE(Screen().isLockUiMode);
}

TEST_F(QuestBaseTest, TheGestureRule) {
    Quest(QuestId::BasicTutorial_03).IsCompleted = true;
    ProbeQuest& probe = Probe(true);
    engine::Animator& hand = *probe.pointer.Get();
    // A tap goes on into its loop by itself, and a second tap does not press again.
    probe.PlayGesture("tap");
    EXPECT_EQ(hand.GetCurrentStateName(0), "tap");
    eng.Advance(0.6f);
    EXPECT_EQ(hand.GetCurrentStateName(0), "tap-loop");
    probe.PlayGesture("tap");
    EXPECT_EQ(hand.GetCurrentStateName(0), "tap-loop");
    probe.PlayGesture("taptap");
    EXPECT_EQ(hand.GetCurrentStateName(0), "taptap");
    // A drag always starts from its beginning.
    probe.PlayGesture("drag");
    eng.Advance(0.5f);
    ASSERT_GT(hand.GetCurrentNormalizedTime(0), 0.1f);
    probe.PlayGesture("drag");
    EXPECT_EQ(hand.GetCurrentNormalizedTime(0), 0.0f);
    // Resting does not restart a hand at rest; "idle" by name does.
    probe.PlayGesture("idle");
    eng.Advance(0.3f);
    const float rested = hand.GetCurrentNormalizedTime(0);
    probe.RestPointer();
    EXPECT_EQ(hand.GetCurrentNormalizedTime(0), rested);
    probe.PlayGesture("idle");
    EXPECT_EQ(hand.GetCurrentNormalizedTime(0), 0.0f);
}

TEST_F(QuestBaseTest, TheDragDemonstrationsTimetable) {
    Quest(QuestId::BasicTutorial_03).IsCompleted = true;
    game::Area* area = game::World::CurrentArea();
    auto items = area->GetSceneObject().GetComponentsInChildren<game::Item>(false);
    ASSERT_FALSE(items.empty());
    game::Item& apple = *items.front();
    const engine::Vector3 from = apple.GetTransform().GetPosition();
    ProbeQuest& probe = Probe(false);
    probe.source = &apple;
    probe.target = {from.x + 300, from.y + 200};
    probe.demo = true;
    probe.GetSceneObject().SetActive(true);
    const auto at = [&probe] { return probe.PointerPosition(); };
    engine::Animator& hand = *probe.pointer.Get();
    // The jump: at the source, resting.
    EXPECT_FLOAT_EQ(at().x, from.x);
    EXPECT_FLOAT_EQ(at().y, from.y);
    EXPECT_EQ(hand.GetCurrentStateName(0), "idle");
    eng.Advance(0.4f);
    EXPECT_EQ(hand.GetCurrentStateName(0), "idle");
    // Half a second on, the drag; the hand still waits half a second before it moves.
    eng.Advance(0.2f);
    EXPECT_EQ(hand.GetCurrentStateName(0), "drag");
    EXPECT_FLOAT_EQ(at().x, from.x);
    eng.Advance(0.5f);
    EXPECT_GT(at().x, from.x);
    EXPECT_LT(at().x, from.x + 300);
    // The move takes 1.5 s: it ends at the target, 2.5 s after the jump, keeping the hand's depth.
    const float z = at().z;
    eng.Advance(1.3f);
    EXPECT_GT(at().x, from.x + 290);
    EXPECT_GT(at().y, from.y + 190);
    EXPECT_FLOAT_EQ(at().z, z);
    // And there the next cycle begins, at the source.
    eng.Advance(0.2f);
    EXPECT_NEAR(at().x, from.x, 0.5f);
    EXPECT_EQ(hand.GetCurrentStateName(0), "idle");
    // The step done: the hand rests and its move is killed.
    const engine::TweenId pointerMove = probe.PointerTweenId();
    eng.Advance(0.6f);
    ASSERT_TRUE(engine::Tweens::IsTweening(pointerMove));
    probe.done = true;
    eng.Advance(0.05f);
    EXPECT_FALSE(engine::Tweens::IsTweening(pointerMove));
}

}  // namespace
