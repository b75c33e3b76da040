// The machine lessons of the sample content, played in their areas with scripted touches: the
// magic altar's and the magic cabinet's drag of a tutor item onto the machine's spot, the drawing
// board's wait while a picture is painted and its taps until the picture is wiped, and the
// wardrobe's taps on its doors and on the next arrow of its looks.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "environment/Door_Swing.h"
#include "environment/ObjectSwitcher.h"
#include "fixed-objects/MagicDrawingBoard.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"
#include "support/SampleSceneFixture.h"
#include "tutorials/Quest_MagicDrawingBoardTutorial.h"
#include "tutorials/Quest_MagicMachineTutorials.h"
#include "tutorials/Quest_MagicWardrobeTutorial.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::AreaId;
using game::GameData;
using game::QuestId;

// The lessons' objects in their areas.
constexpr std::string_view kAltarQuest = "Environment/SkyLandAltarTutorial/MagicAltarTutorial";
// The paths are resolved from the area's own transform by Find below. The cabinet's and the
// board's lessons are neighbours in one area, so a test can complete one and check that the other
// is left alone.
constexpr std::string_view kCabinetQuest = "Environment/TopDeckMachineTutorials/MagicCabinetTutorial";
constexpr std::string_view kBoardQuest = "Environment/TopDeckMachineTutorials/MagicDrawingBoardTutorial";
constexpr std::string_view kWardrobeQuest = "Environment/DuchessBedroomWardrobeTutorial/MagicWardrobeTutorial";

// Played as a player who has finished the first tutorials: every other quest is completed, and
// the lessons under test start from the saved record each test gives them.
class MachineTutorialsTest : public testsupport::SampleSceneTest {
protected:
    // Brings the given lessons up from a chosen saved step and returns in the first frame in which
    // their area is active, so a caller that notes the time next has the lessons' start to within
    // a step.
    void Open(AreaId id, std::initializer_list<QuestId> lessons, int progress = 0) {
        // Switched on before anything starts, so that the Quest_Activated event of a lesson's
        // start is recorded too.
        engine::Services::Analytics().SetCollectionEnabled(true);
        StartInPlayScreen();
        // The fields are Progress, IsActived and IsCompleted. They are written after the Play
        // screen's start has set up the records and before SwitchArea, because a lesson reads its
        // record when its area shows.
        for (QuestId q : lessons) Record(q) = {progress, false, false};
        game::World::instance->SwitchArea(id);
        area = game::World::instance->areas[static_cast<size_t>(id)].Get();
        ASSERT_NE(area, nullptr);
        while (!area->GetSceneObject().ActiveInHierarchy()) Step();
    }
    static GameData::QuestData& Record(QuestId q) { return GameData::Quests[static_cast<size_t>(q)]; }

    // Gives null for a path that is not there, which the tests use to see that a completed lesson
    // has removed its object.
    engine::SceneObject* Find(std::string_view path) const {
        engine::Transform* t = area->GetTransform().Find(path);
        return t ? &t->GetSceneObject() : nullptr;
    }
    template <class T>
    T* Get(std::string_view path) const {
        engine::SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // One frame as long as one physics step, so waits come out the same on every run.
    void Step() { eng.RunFrame(eng.GetTimeState().fixedDeltaTime); }
    // Runs whole frames until the time is reached. The small margin keeps rounding from costing an
    // extra frame: with a step of 0.02 s, 0.1 s is five frames even if their sum falls a hair
    // short of 0.1.
    void StepFor(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until - 1e-6) Step();
    }
    double Now() const { return eng.GetTimeState().unscaledTime; }
    // Moves the camera sideways and keeps its height and depth. Touches are given in screen
    // points, so what a test drags has to be brought into view first.
    static void LookAt(float x) {
        engine::Transform& cam = engine::Camera::Main()->GetTransform();
        const Vector3 at = cam.GetPosition();
        cam.SetPosition({x, at.y, at.z});
    }
    engine::ScriptedInput& Script() { return eng.GetModule<engine::InputModule>()->Script(); }
    // Uses the camera as it stands at the moment of the call, so a point must be converted when it
    // is used and not kept across frames.
    static Vector2 Screen(Vector3 world) { return engine::Camera::Main()->WorldToScreenPoint(world).XY(); }
    // A finger down on `from`, held a moment, carried to `to` and lifted there.
    void Drag(Vector3 from, Vector3 to) {
        // The gesture takes about 1.1 s in all: 0.3 held, ten moves of 0.05, 0.2 at rest over the
        // target and 0.1 after the lift. Tests that time a lesson have to count it.
        Script().Press(Now(), 1, Screen(from));
        StepFor(0.3);
        for (int i = 1; i <= 10; i++) {
            // Converted afresh for each tenth of the way, so the finger keeps to the line in the
            // world even if the camera moves during the drag.
            Script().Move(Now(), 1, Screen(from + (to - from) * (static_cast<float>(i) / 10)));
            StepFor(0.05);
        }
        StepFor(0.2);
        Script().Release(Now(), 1, Screen(to));
        StepFor(0.1);
    }

    // The quest names of the event in the order logged. An event without a text value for its
    // quest is kept as "?", so it spoils a comparison instead of going unseen.
    static std::vector<std::string> Logged(std::string_view event) {
        std::vector<std::string> quests;
        for (const engine::AnalyticsEvent& e :
             dynamic_cast<engine::RecordingAnalytics&>(engine::Services::Analytics()).EventsNamed(event)) {
            const engine::AnalyticsValue* v = e.Find("Quest");
            quests.push_back(v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "?");
        }
        return quests;
    }

    game::Area* area = nullptr;
};

// --- what every lesson's hand shows ----------------------------------------------------------

// The lesson's hand and ring; the lesson's object is removed once it is completed.
struct Hand {
    // A Ref, so that Shown can still be asked after the lesson has gone and then answers false.
    // The other questions go straight to the quest and need it to be alive.
    engine::Ref<game::PointerQuest> quest;
    engine::SceneObject& Object() const { return quest->pointer->GetSceneObject(); }
    bool Shown() const { return quest && Object().ActiveInHierarchy(); }
    bool In(std::string_view state) const { return quest->pointer->IsInState(0, state); }
    Vector3 At() const { return Object().GetTransform().GetPosition(); }
    // The hand is mirrored by its scale: an x of -1 is the mirrored hand and 1 the normal one.
    Vector3 Facing() const { return Object().GetTransform().GetLocalScale(); }
    bool Ringing() const { return quest->pointerRing->IsPlaying(); }
    Vector3 RingAt() const { return quest->pointerRing->GetTransform().GetPosition(); }
};

// Compares x and y and leaves depth out. The default of half a unit suits a hand at rest, and the
// checks made just before a move ends pass 3 instead.
void ExpectNear(Vector3 actual, Vector2 expected, const char* what, float tolerance = 0.5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

Vector2 XY(const engine::SceneObject& o) {
    const Vector3 p = o.GetTransform().GetPosition();
    return {p.x, p.y};
}

// --- the altar and the cabinet ---------------------------------------------------------------

class AltarTutorialTest : public MachineTutorialsTest {
protected:
    void SetUp() override {
        MachineTutorialsTest::SetUp();
        // The order matters: the area must be open before its lesson can be looked up, and
        // `started` is taken last, with no frame stepped in between, so the test times below count
        // from the lesson's start.
        Open(AreaId::SkyLand, {QuestId::MagicAltarTutorial});
        LookAt(2150);
        quest = Get<game::Quest_MagicAltarTutorial>(kAltarQuest);
        ASSERT_NE(quest, nullptr);
        marble = quest->marble.Get();
        stand = quest->marbleKeepSpot.Get();
        ASSERT_NE(marble, nullptr);
        ASSERT_NE(stand, nullptr);
        started = Now();
    }
    // The place where the stand puts its items, which is where the hand carries the marble, and
    // not the stand's own position.
    Vector2 StandXY() const {
        const Vector3 p = stand->GetChildParent()->GetPosition();
        return {p.x, p.y};
    }
    // Compared by difference and not with a fixed number, since the count covers whatever listens
    // to the stand, not just the lesson.
    int StandListeners() const { return stand->OnOrganizeChildItemComplete.ListenerCount(); }

    game::Quest_MagicAltarTutorial* quest = nullptr;
    game::Item* marble = nullptr;
    game::KeepSpot* stand = nullptr;
    double started = 0;
};

// The checks fall at these times after the start: 1.05 s just after the jump, 1.55 s with "drag"
// on, 1.90 s before the move begins at 2.0, 2.65 s under way, 3.45 s just before it ends at 3.5,
// and 3.60 s in the next cycle.
TEST_F(AltarTutorialTest, TheHandDragsTheMarbleToTheStandInCyclesOfTwoAndAHalfSeconds) {
    const Hand hand{quest};
    EXPECT_EQ(Logged("Quest_Activated"), std::vector<std::string>{"MagicAltarTutorial"});
    EXPECT_TRUE(Record(QuestId::MagicAltarTutorial).IsActived);
    EXPECT_TRUE(hand.Shown());
    EXPECT_EQ(quest->marble.Get(), Get<game::Item>("Objects/SkyMarble_Rainbow")) << "the marble by the altar";

    // The lesson waits 1 s after it starts, then the first cycle jumps to the marble.
    StepFor(0.95);
    const Vector2 source = XY(marble->GetSceneObject());
    const Vector2 target = StandXY();
    StepFor(0.1);
    ExpectNear(hand.At(), source, "the hand jumps to the marble");
    EXPECT_EQ(hand.Facing(), (Vector3{-1, 1, 1})) << "mirrored at the altar";
    EXPECT_TRUE(hand.In("idle"));
    // The size is taken without its sign, so a mirrored marble would count as well.
    EXPECT_GT(std::fabs(marble->GetTransform().GetLocalScale().x), 1.001f) << "the marble pulses for attention";
    EXPECT_TRUE(hand.Ringing()) << "the ring lies under the marble";
    ExpectNear(hand.RingAt(), source, "the ring follows the marble");

    // 0.5 s after the jump: "drag", and the move starts 0.5 s later and lasts 1.5 s.
    StepFor(0.5);
    EXPECT_TRUE(hand.In("drag"));
    StepFor(0.35);
    ExpectNear(hand.At(), source, "the move waits its half second");
    StepFor(0.75);
    const Vector3 halfway = hand.At();
    EXPECT_GT(std::fabs(halfway.x - source.x), 5) << "moving";
    EXPECT_GT(std::fabs(halfway.x - target.x), 5) << "not there yet";
    StepFor(0.8);
    // Read 0.05 s before the move is due to end, hence the wider tolerance.
    ExpectNear(hand.At(), target, "at the stand as the move ends", 3);

    // 2.5 s after the jump the next cycle jumps back and rests.
    StepFor(0.15);
    ExpectNear(hand.At(), source, "the next cycle");
    EXPECT_TRUE(hand.In("idle"));
    // The hand's own demonstration is no step: the marble has not moved.
    EXPECT_EQ(Record(QuestId::MagicAltarTutorial).Progress, 0);
}

TEST_F(AltarTutorialTest, TheMarbleDraggedOntoTheStandCompletesTheLesson) {
    const Hand hand{quest};
    // The lesson begins to listen to the stand after its first second, so a marble dropped earlier
    // would not be heard.
    StepFor(1.2);
    Drag(marble->GetTransform().GetPosition(), stand->GetTransform().GetPosition() + Vector3{0, 30, 0});
    StepFor(1);
    ASSERT_EQ(stand->ChildItems().size(), 1u);
    EXPECT_EQ(stand->ChildItems()[0].Get(), marble);
    EXPECT_EQ(Record(QuestId::MagicAltarTutorial).Progress, 1);
    EXPECT_TRUE(Record(QuestId::MagicAltarTutorial).IsCompleted);
    EXPECT_EQ(Logged("Quest_Completed"), std::vector<std::string>{"MagicAltarTutorial"});
    StepFor(0.1);
    EXPECT_FALSE(hand.Shown());
    EXPECT_EQ(Find(kAltarQuest), nullptr) << "a completed lesson removes its object";
}

TEST_F(AltarTutorialTest, AnyItemTheStandTakesCompletesTheLesson) {
    StepFor(1.2);
    game::Item* jewel = Get<game::Item>("Objects/AltarJewel");
    ASSERT_NE(jewel, nullptr);
    // Put on the stand without a touch, which shows that the lesson listens to the stand and
    // neither follows the finger nor asks which item arrived.
    stand->AddChildItem(jewel, true);
    StepFor(1);
    EXPECT_TRUE(Record(QuestId::MagicAltarTutorial).IsCompleted) << "a jewel, not the marble";
    EXPECT_EQ(Logged("Quest_Completed"), std::vector<std::string>{"MagicAltarTutorial"});
}

TEST_F(AltarTutorialTest, WhileThePlayerHoldsTheMarbleTheRingIsClearedAndTheHandGoesOn) {
    const Hand hand{quest};
    StepFor(1.2);
    const Vector3 from = marble->GetTransform().GetPosition();
    const Vector3 held = from + Vector3{-150, 40, 0};
    Script().Press(Now(), 1, Screen(from));
    StepFor(0.3);
    // The marble is carried 150 to the left, so a hand that later comes to its new place must have
    // read the position again and not kept the old one.
    Script().Move(Now(), 1, Screen(held));
    StepFor(1.5);
    ASSERT_TRUE(marble->IsTouching());
    EXPECT_FALSE(hand.Ringing()) << "cleared while held";

    // A whole cycle later (jump at 3.5 s, "drag" at 4 s): no pulse of the held marble.
    const Vector3 scale = marble->GetTransform().GetLocalScale();
    // Gathered over every frame from about 3.0 s to 5.0 s, because the jump at 3.5 s and a pulse
    // are brief and a single look could miss them.
    bool pulsed = false, jumped = false, dragged = false;
    while (Now() - started < 5.0) {
        Step();
        pulsed = pulsed || !(marble->GetTransform().GetLocalScale() == scale);
        jumped = jumped || std::fabs(hand.At().x - marble->GetTransform().GetPosition().x) < 1;
        dragged = dragged || hand.In("drag");
    }
    EXPECT_FALSE(pulsed) << "a held marble does not pulse";
    EXPECT_TRUE(jumped) << "the hand still jumps to it";
    EXPECT_TRUE(dragged) << "and shows the drag";
    EXPECT_FALSE(hand.Ringing());

    // Let go away from the stand, so the ring comes back and the step count stays at 0.
    Script().Release(Now(), 1, Screen(held));
    StepFor(0.5);
    EXPECT_TRUE(hand.Ringing()) << "back under the marble once let go";
    EXPECT_EQ(Record(QuestId::MagicAltarTutorial).Progress, 0);
}

TEST_F(AltarTutorialTest, AStopAndAStartListenToTheStandOnce) {
    const Hand hand{quest};
    StepFor(1.2);
    // Counted after the first second, so the lesson's own listener is included, and a stop must
    // bring the count down by exactly one.
    const int listening = StandListeners();
    quest->GetSceneObject().SetActive(false);
    EXPECT_EQ(StandListeners(), listening - 1) << "a stop lets go of the stand";
    EXPECT_FALSE(hand.Shown());
    quest->GetSceneObject().SetActive(true);
    EXPECT_TRUE(hand.Shown());
    StepFor(0.5);
    EXPECT_EQ(StandListeners(), listening - 1) << "the 1 s wait comes first";
    StepFor(0.7);
    EXPECT_EQ(StandListeners(), listening) << "listening once again, never twice";
    EXPECT_EQ(Logged("Quest_Activated").size(), 1u);

    // Stopped inside its first second, it has nothing to let go of.
    quest->GetSceneObject().SetActive(false);
    quest->GetSceneObject().SetActive(true);
    StepFor(0.5);
    quest->GetSceneObject().SetActive(false);
    quest->GetSceneObject().SetActive(true);
    StepFor(1.2);
    // A wait left running by one of the stopped starts would add a listener of its own and give
    // one too many. A stop that let go of something it never held would give one too few.
    EXPECT_EQ(StandListeners(), listening);
}

// A saved Progress at or past the last step: each lesson goes straight to completion (the
// altar's and the cabinet's after their first second), adding no step. The board's and the
// wardrobe's complete inside their start, before their object listens for UpdateQuest: their
// object goes the next time the area opens, and meanwhile shows nothing.
struct SavedPastTheEnd {
    // `seconds` is how long the lesson runs before it completes: 1 for the altar and the cabinet,
    // 0 for the two that complete as they start.
    QuestId quest;
    AreaId area;
    std::string_view object;
    int progress;
    double seconds;
};

class SavedPastTheEndTest : public MachineTutorialsTest, public testing::WithParamInterface<SavedPastTheEnd> {};

TEST_P(SavedPastTheEndTest, Completes) {
    const SavedPastTheEnd& c = GetParam();
    Open(c.area, {c.quest}, c.progress);
    // With a wait of 1 s the record is looked at after 0.9 s, when it must still be open, and
    // again after 1.1 s. With 0 the early look is left out, since the lesson is already complete.
    if (c.seconds > 0) {
        StepFor(c.seconds - 0.1);
        EXPECT_FALSE(Record(c.quest).IsCompleted) << "the first second";
    }
    StepFor(0.2);
    EXPECT_TRUE(Record(c.quest).IsCompleted);
    EXPECT_EQ(Record(c.quest).Progress, c.progress) << "completion adds no step";
    EXPECT_EQ(Logged("Quest_Completed").size(), 1u);
    if (c.seconds > 0) {
        EXPECT_EQ(Find(c.object), nullptr);
    } else if (auto* q = Get<game::PointerQuest>(c.object)) {
        EXPECT_FALSE(Hand{q}.Shown());
        // ActiveSelf looks at the ring's own switch, so a ring that is merely hidden by an
        // inactive parent does not pass.
        EXPECT_FALSE(q->pointerRing->GetSceneObject().ActiveSelf());
    }
}

// The altar comes twice, once with the step just reached (1) and once far past it (7), as both
// must count as finished. No name function is given, so gtest numbers the cases from 0 in this
// order.
INSTANTIATE_TEST_SUITE_P(
    Lessons, SavedPastTheEndTest,
    testing::Values(
        SavedPastTheEnd{QuestId::MagicAltarTutorial, AreaId::SkyLand, kAltarQuest, 1, 1},
        SavedPastTheEnd{QuestId::MagicAltarTutorial, AreaId::SkyLand, kAltarQuest, 7, 1},
        SavedPastTheEnd{QuestId::MagicCabinetTutorial, AreaId::TopDeck, kCabinetQuest, 1, 1},
        SavedPastTheEnd{QuestId::MagicDrawingBoardTutorial, AreaId::TopDeck, kBoardQuest, 2, 0},
        SavedPastTheEnd{QuestId::MagicWardrobeTutorial, AreaId::DuchessBedroom, kWardrobeQuest, 1, 0}));

TEST_F(MachineTutorialsTest, TheCabinetLessonDragsTheWandKeyToTheHookAndAnyKeyHungThereEndsIt) {
    // Both lessons of the top deck are opened, so that the board's can serve as the one that must
    // not be touched by the cabinet's completion.
    Open(AreaId::TopDeck, {QuestId::MagicCabinetTutorial, QuestId::MagicDrawingBoardTutorial});
    LookAt(2700);
    auto* quest = Get<game::Quest_MagicCabinetTutorial>(kCabinetQuest);
    ASSERT_NE(quest, nullptr);
    game::HangSpot* hook = quest->jigsawHangSpot.Get();
    game::Item* key = quest->jigsawKey.Get();
    ASSERT_NE(hook, nullptr);
    ASSERT_EQ(key, Get<game::Item>("Objects/WandKey"));
    const Hand hand{quest};

    StepFor(1.05);
    ExpectNear(hand.At(), XY(key->GetSceneObject()), "the hand jumps to the key");
    EXPECT_EQ(hand.Facing(), (Vector3{1, 1, 1})) << "normal at the cabinet";
    // This is 3.4 s after the start, 0.1 s before the hand's move ends, so it is nearly at the
    // hook.
    StepFor(2.35);
    const Vector3 p = hook->GetChildParent()->GetPosition();
    ExpectNear(hand.At(), {p.x, p.y}, "and drags it to the hook", 3);

    // The key hung is not the one the hand shows, so the lesson has to accept what the hook takes.
    game::Item* witch = Get<game::Item>("Objects/WitchKey");
    ASSERT_NE(witch, nullptr);
    Drag(witch->GetTransform().GetPosition(), hook->GetTransform().GetPosition());
    StepFor(1.5);
    ASSERT_EQ(hook->ChildItems().size(), 1u);
    EXPECT_EQ(hook->ChildItems()[0].Get(), witch);
    EXPECT_TRUE(Record(QuestId::MagicCabinetTutorial).IsCompleted) << "another key counts too";
    EXPECT_EQ(Logged("Quest_Completed"), std::vector<std::string>{"MagicCabinetTutorial"});
    EXPECT_FALSE(hand.Shown()) << "the lesson is gone";
    EXPECT_EQ(Find(kCabinetQuest), nullptr);
    EXPECT_NE(Find(kBoardQuest), nullptr) << "the board's lesson stays";
}

// --- the drawing board -----------------------------------------------------------------------


class BoardTutorialTest : public MachineTutorialsTest {
protected:
    // With `paintedBefore` the lesson is restarted on a finished picture. No frame is stepped
    // after the restart, so `started` and the waits in the tests count from it.
    void OpenBoard(bool paintedBefore) {
        Open(AreaId::TopDeck, {QuestId::MagicDrawingBoardTutorial});
        LookAt(3870);
        quest = Get<game::Quest_MagicDrawingBoardTutorial>(kBoardQuest);
        ASSERT_NE(quest, nullptr);
        board = quest->magicDrawingBoard.Get();
        ASSERT_NE(board, nullptr);
        if (paintedBefore) {
            // Painted before the lesson could start: the lesson is stopped, the board painted,
            // and the lesson started again.
            quest->GetSceneObject().SetActive(false);
            Paint();
            quest->GetSceneObject().SetActive(true);
        }
        started = Now();
    }
    // Paints the whole picture without stepping a frame, so no game time passes and a wait that
    // follows starts from the picture's completion.
    void Paint() {
        while (!board->IsDrawingComplete()) board->DrawingImage();
    }

    game::Quest_MagicDrawingBoardTutorial* quest = nullptr;
    game::MagicDrawingBoard* board = nullptr;
    double started = 0;
};

TEST_F(BoardTutorialTest, TheHandWaitsWhileThePictureIsPaintedThenTapsUntilItIsWiped) {
    OpenBoard(false);
    const Hand hand{quest};
    const Vector3 b = board->GetTransform().GetPosition();
    StepFor(0.2);
    ExpectNear(hand.At(), {b.x, b.y + 25}, "beside the board");
    EXPECT_EQ(hand.Facing(), (Vector3{-1, 1, 1}));
    EXPECT_TRUE(hand.In("idle"));
    EXPECT_FALSE(hand.Ringing()) << "the hand only waits while the player paints";
    // Twice the 5 s wait that comes later, which shows that the wait is counted from the finished
    // picture and not from the lesson's start.
    StepFor(10);
    EXPECT_FALSE(hand.Ringing());

    Paint();
    // Checked on both sides of the 5 s: still at rest at 4.9 and tapping at 5.1.
    StepFor(4.9);
    EXPECT_TRUE(hand.In("idle")) << "5 s to look at the picture";
    StepFor(0.2);
    EXPECT_TRUE(hand.In("tap") || hand.In("tap-loop"));
    EXPECT_TRUE(hand.Ringing());
    ExpectNear(hand.RingAt(), {b.x, b.y + 25}, "the ring under the hand");
    StepFor(3);
    EXPECT_EQ(Record(QuestId::MagicDrawingBoardTutorial).Progress, 0) << "tapping on until wiped";

    Tap(board->uiItem->GetSceneObject());
    EXPECT_FALSE(board->IsDrawingComplete());
    StepFor(0.1);
    EXPECT_EQ(Record(QuestId::MagicDrawingBoardTutorial).Progress, 1);
    EXPECT_TRUE(Record(QuestId::MagicDrawingBoardTutorial).IsCompleted);
    EXPECT_EQ(Logged("Quest_Completed"), std::vector<std::string>{"MagicDrawingBoardTutorial"});
    EXPECT_FALSE(hand.Shown()) << "the lesson is gone";
}

TEST_F(BoardTutorialTest, APictureAlreadyCompleteSkipsThePaintingAndTheTapsBeginFiveSecondsLater) {
    OpenBoard(true);
    const Hand hand{quest};
    // The same two looks, at 4.9 s and 5.1 s, but counted from the lesson's restart, as there is
    // no painting to wait for.
    StepFor(4.9);
    EXPECT_FALSE(hand.Ringing());
    EXPECT_TRUE(hand.In("idle"));
    StepFor(0.2);
    EXPECT_TRUE(hand.Ringing()) << "5 s after the start";
    EXPECT_TRUE(hand.In("tap") || hand.In("tap-loop"));
}

TEST_F(BoardTutorialTest, WithTheMenuOutTheHandRestsAndAWipeStillCompletes) {
    OpenBoard(true);
    const Hand hand{quest};
    StepFor(5.5);
    ASSERT_TRUE(hand.Ringing());
    game::GameManager::GetPlayScreen()->SwitchUiMode(game::UiMode::Menu, false);
    StepFor(0.1);
    EXPECT_TRUE(hand.In("idle"));
    EXPECT_FALSE(hand.Ringing());
    // Wiped by a call and not by a tap, so the lesson has to notice the board's state even while
    // its hand rests for the menu.
    board->WipeDrawingImage();
    StepFor(0.1);
    EXPECT_TRUE(Record(QuestId::MagicDrawingBoardTutorial).IsCompleted);
}

// --- the wardrobe ----------------------------------------------------------------------------


class WardrobeTutorialTest : public MachineTutorialsTest {
protected:
    void SetUp() override {
        MachineTutorialsTest::SetUp();
        Open(AreaId::DuchessBedroom, {QuestId::MagicWardrobeTutorial});
        LookAt(1350);
        quest = Get<game::Quest_MagicWardrobeTutorial>(kWardrobeQuest);
        ASSERT_NE(quest, nullptr);
        door = quest->wardrobeDoor.Get();
        looks = quest->wardrobeSwitcher.Get();
        next = quest->wardrobeNextButton.Get();
        ASSERT_NE(door, nullptr);
        ASSERT_NE(looks, nullptr);
        ASSERT_NE(next, nullptr);
        // A moment for the hand to take its place and begin tapping before the tests look at it.
        StepFor(0.1);
    }
    // Each leaf has separate objects for its shut and open states, so a tap must name the one now
    // showing: LeftClosed here, and RightOpen where a test tries to shut a leaf.
    void TapLeftLeaf() { Tap(*Find("Environment/Wardrobe/LeftClosed")); }
    void TapNext() {
        Tap(*next);
        StepFor(0.1);
    }

    game::Quest_MagicWardrobeTutorial* quest = nullptr;
    game::Door_DoubleSwing* door = nullptr;
    game::ObjectSwitcher* looks = nullptr;
    engine::SceneObject* next = nullptr;
};

TEST_F(WardrobeTutorialTest, TheHandTapsOnTheShutWardrobeWhoseLooksAreLocked) {
    const Hand hand{quest};
    EXPECT_EQ(door, Get<game::Door_DoubleSwing>("Environment/Wardrobe"));
    const Vector3 d = door->GetTransform().GetPosition();
    ExpectNear(hand.At(), {d.x, d.y - 30}, "below the doors");
    EXPECT_EQ(hand.Facing(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(hand.In("tap") || hand.In("tap-loop"));
    EXPECT_TRUE(hand.Ringing());
    EXPECT_FALSE(door->IsOn());
    EXPECT_FALSE(door->IsLocked());
    EXPECT_TRUE(looks->IsLocked());

    // Two taps, because two switches are what completes the lesson once the doors are open. Behind
    // shut doors they must change neither the look nor the step.
    TapNext();
    TapNext();
    EXPECT_EQ(looks->CurrentIndex(), 0) << "the looks do not switch behind shut doors";
    EXPECT_EQ(Record(QuestId::MagicWardrobeTutorial).Progress, 0);

    game::GameManager::GetPlayScreen()->SwitchUiMode(game::UiMode::Menu, false);
    StepFor(0.1);
    EXPECT_TRUE(hand.In("idle")) << "the menu is out";
    EXPECT_FALSE(hand.Ringing());
}

TEST_F(WardrobeTutorialTest, OneLeafOpenIsEnoughThenTheNextArrowTwiceCompletes) {
    const Hand hand{quest};
    TapLeftLeaf();
    StepFor(0.1);
    EXPECT_TRUE(door->IsLeftDoorOn());
    EXPECT_TRUE(door->IsRightDoorOn()) << "the lesson opens the other leaf";
    EXPECT_TRUE(door->IsLocked()) << "and holds them open";
    EXPECT_FALSE(looks->IsLocked());
    ExpectNear(hand.At(), XY(*next), "the hand goes to the next arrow");
    EXPECT_EQ(hand.Facing(), (Vector3{-1, 1, 1}));
    // The same tap is made again at the end of the test: here the lock makes it do nothing, and
    // there it closes the leaf, which proves that the lesson has let the door go.
    Tap(*Find("Environment/Wardrobe/RightOpen"));
    EXPECT_TRUE(door->IsRightDoorOn()) << "a locked door does not close";

    TapNext();
    EXPECT_EQ(looks->CurrentIndex(), 1);
    // The first switch, from look 0 to 1, leaves the record as it is. The second, to look 2, adds
    // the step and completes the lesson.
    EXPECT_EQ(Record(QuestId::MagicWardrobeTutorial).Progress, 0);
    TapNext();
    EXPECT_EQ(looks->CurrentIndex(), 2);
    EXPECT_EQ(Record(QuestId::MagicWardrobeTutorial).Progress, 1);
    EXPECT_TRUE(Record(QuestId::MagicWardrobeTutorial).IsCompleted);
    EXPECT_EQ(Logged("Quest_Completed"), std::vector<std::string>{"MagicWardrobeTutorial"});
    EXPECT_FALSE(hand.Shown()) << "the lesson is gone";
    EXPECT_FALSE(door->IsLocked()) << "left unlocked, open as it is";
    EXPECT_TRUE(door->IsOn());
    EXPECT_FALSE(looks->IsLocked());
    Tap(*Find("Environment/Wardrobe/RightOpen"));
    EXPECT_FALSE(door->IsRightDoorOn()) << "the player may close it again";
}

TEST_F(WardrobeTutorialTest, ARestartOnTheSameObjectKeepsTheDoorAndTheLooksAsTheyAre) {
    TapLeftLeaf();
    StepFor(0.1);
    TapNext();
    ASSERT_EQ(looks->CurrentIndex(), 1);
    quest->GetSceneObject().SetActive(false);
    EXPECT_FALSE(Hand{quest}.Shown());
    quest->GetSceneObject().SetActive(true);
    StepFor(0.1);
    EXPECT_EQ(looks->CurrentIndex(), 1) << "the one-time set-up does not run again";
    EXPECT_TRUE(door->IsOn());
    EXPECT_EQ(Logged("Quest_Activated").size(), 1u);
    // One switch before the stop and one after it make the two that are needed, so the restart
    // must not begin the count again.
    TapNext();
    EXPECT_TRUE(Record(QuestId::MagicWardrobeTutorial).IsCompleted);
}

// Does the work of Open by hand, because the wardrobe has to be changed after the world is loaded
// and before its area first shows.
TEST_F(MachineTutorialsTest, ANewWardrobeLessonShutsAndUnlocksTheWardrobeAndShowsTheFirstLook) {
    engine::Services::Analytics().SetCollectionEnabled(true);
    StartInPlayScreen();
    // Already activated but not completed. The set-up must still run, since it belongs to the
    // first start of this lesson object and not to the saved activation.
    Record(QuestId::MagicWardrobeTutorial) = {0, true, false};
    area = game::World::instance->areas[static_cast<size_t>(AreaId::DuchessBedroom)].Get();
    ASSERT_NE(area, nullptr);
    // Set to start open, locked and on another look, before the bedroom first shows.
    auto* door = Get<game::Door_DoubleSwing>("Environment/Wardrobe");
    auto* looks = Get<game::ObjectSwitcher>("Environment/DuchessBedroomWardrobeTutorial/WardrobeLooks");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(looks, nullptr);
    // Opened first and locked after, because a locked door does not answer to taps and the lesson
    // should find it both open and locked. Look 3 is likewise far from the first one that it has
    // to restore.
    door->Open(false);
    door->Lock();
    looks->SetObject(3);
    game::World::instance->SwitchArea(AreaId::DuchessBedroom);
    while (!area->GetSceneObject().ActiveInHierarchy()) Step();
    StepFor(0.1);
    EXPECT_FALSE(door->IsOn());
    EXPECT_FALSE(door->IsLocked());
    EXPECT_EQ(looks->CurrentIndex(), 0);
    EXPECT_TRUE(Logged("Quest_Activated").empty()) << "activated in an earlier run";
}

}  // namespace
