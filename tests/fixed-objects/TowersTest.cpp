// The puzzle tower (each tap on its switch takes it one floor in the switch's direction, which
// turns at either end) and the secret tower (two flags as a combination lock: the camera scrolls
// to the tower, which sinks, and rises again when a flag leaves its key), in the starter area
// on the Play screen: the floors shown, the switch's picture, the timing of a move, the flags'
// lock and the one solve report.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/services/Analytics.h"
#include "environment/Flag.h"
#include "fixed-objects/PuzzleTower.h"
#include "fixed-objects/SecretTower.h"
#include "tests/environment/EnvironmentFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Flag;
using game::PuzzleTower;
using game::SecretTower;
using Floor = game::PuzzleTower::TowerState;
using Switch = game::PuzzleTower::SwitchState;
using SecretFloor = game::SecretTower::TowerState;

namespace {

constexpr Vector3 kSwitchAt{900, 0, 0};
constexpr Vector3 kLeftFlagAt{800, 100, 0};
constexpr Vector3 kRightFlagAt{1200, 100, 0};
// Floor i stands the tower object at local y = -100 i.
constexpr float kFloorDrop = 100;

class TowerTest : public envtest::EnvironmentTest {
public:
    void SetUp() override {
        EnvironmentTest::SetUp();
        for (const char* clip : {"Begin", "Complete", "Match", "UnMatch"}) engine::AudioClip::Register(clip, 0.2f);
        Analytics().SetCollectionEnabled(true);
    }
    static engine::RecordingAnalytics& Analytics() {
        return static_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    }
    int Solved() const { return static_cast<int>(Analytics().EventsNamed("World_SolvePuzzles").size()); }
    int Heard(const char* clip) { return Mixer().Count(engine::AudioRecord::Kind::OneShot, clip); }

    static engine::ParticleEffect& Effect(const char* name, SceneObject& parent) {
        auto& e = Child(name, parent).AddComponent<engine::ParticleEffect>();
        e.SetPlayOnAwake(false);
        return e;
    }

    // The parts both towers share: a tower object with `floors` floors, each with one room of its
    // own under the tower object (and an empty entry), the move's effects and sounds.
    template <class T>
    void BuildTower(T& t, SceneObject& o, int floors) {
        SceneObject& tower = Child("Tower", o);
        t.towerObject = &tower;
        t.towerMoveBeginEffect = &Effect("BeginDust", o);
        t.towerMoveCompleteEffect = &Effect("CompleteDust", o);
        t.towerMoveBeginShotSound = {"Begin"};
        t.towerMoveCompleteShotSound = {"Complete"};
        rooms.clear();
        for (int i = 0; i < floors; i++) {
            typename decltype(t.towerFloors)::value_type f;
            f.position = {0, -kFloorDrop * static_cast<float>(i), 0};
            SceneObject& room = Child("Room" + std::to_string(i), tower);
            rooms.push_back(&room);
            f.childObjects = {&room, nullptr};
            t.towerFloors.push_back(f);
        }
    }

    // A puzzle tower of `floors` floors (switch pictures "switch_0" ...) whose switch is a tap
    // item at kSwitchAt; `prepare` runs before it wakes.
    PuzzleTower& MakePuzzleTower(const std::function<void(PuzzleTower&)>& prepare = {}, int floors = 3) {
        SceneObject& o = Inactive("PuzzleTower", Props());
        o.GetTransform().SetPosition({1000, 0, 0});
        auto& t = o.AddComponent<PuzzleTower>();
        engine::TouchItem& item = TapItem("Switch", o.GetTransform());
        item.GetSceneObject().GetTransform().SetPosition(kSwitchAt);
        t.switchUiItem = &item;
        t.switchSprite = &Child("Arrow", item.GetSceneObject()).AddComponent<engine::Sprite>();
        BuildTower(t, o, floors);
        for (int i = 0; i < floors; i++)
            t.towerFloors[static_cast<size_t>(i)].switchImage = game::Texture2dString("switch_" + std::to_string(i));
        if (prepare) prepare(t);
        o.SetActive(true);
        return t;
    }

    // A flag of three images at `at`, starting at `index`.
    Flag& MakeFlag(const char* name, Vector3 at, int index) {
        SceneObject& o = Inactive(name, Props());
        Flag& f = o.AddComponent<Flag>();
        engine::TouchItem& item = TapItem("Pole", o.GetTransform());
        item.GetSceneObject().GetTransform().SetPosition(at);
        f.uiItem = &item;
        f.flagSprite = &Child("Cloth", o).AddComponent<engine::Sprite>();
        f.flagImages = {game::Texture2dString("flag_0"), game::Texture2dString("flag_1"),
                        game::Texture2dString("flag_2")};
        f.starterFlagIndex = index;
        o.SetActive(true);
        return f;
    }

    // A secret tower of `floors` floors whose keys are 2 (left) and 1 (right), the flags woken
    // first (as the content orders them) at indexes 0 and 0; `prepare` runs before it wakes.
    SecretTower& MakeSecretTower(const std::function<void(SecretTower&)>& prepare = {}, int floors = 2,
                                 int leftStart = 0, int rightStart = 0) {
        left = &MakeFlag("LeftFlag", kLeftFlagAt, leftStart);
        right = &MakeFlag("RightFlag", kRightFlagAt, rightStart);
        SceneObject& o = Inactive("SecretTower", Props());
        o.GetTransform().SetPosition({1000, 0, 0});
        auto& t = o.AddComponent<SecretTower>();
        t.leftFlag = left;
        t.rightFlag = right;
        t.leftFlagKeyIndex = 2;
        t.rightFlagKeyIndex = 1;
        t.targetScreenSection = 0.5f;
        t.flagMatchShotSound = {"Match"};
        t.flagUnMatchShotSound = {"UnMatch"};
        t.analyticsEvent = true;
        t.analyticsEventName = "HallSecretTower";
        BuildTower(t, o, floors);
        if (prepare) prepare(t);
        o.SetActive(true);
        return t;
    }

    // The floors whose rooms show, e.g. "01".
    std::string ShownRooms() const {
        std::string shown;
        for (size_t i = 0; i < rooms.size(); i++)
            if (rooms[i]->ActiveSelf()) shown += std::to_string(i);
        return shown;
    }
    template <class T>
    static float TowerY(const T& t) {
        return t.towerObject->GetTransform().GetLocalPosition().y;
    }
    // True when one log line holds every part.
    bool Said(std::initializer_list<std::string> parts) const {
        for (const std::string& line : log.Lines()) {
            bool all = true;
            for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string Lines() const {
        std::string text;
        for (const std::string& line : log.Lines()) text += line + "\n";
        return text;
    }
    float Fraction() { return game::GameManager::GetPlayScreen()->GetScrollFraction(); }

    std::vector<SceneObject*> rooms;
    Flag* left = nullptr;
    Flag* right = nullptr;
};

// ---- the puzzle tower ----

TEST_F(TowerTest, PuzzleTowerTapsWalkTheFloorsAndTurnTheSwitchAtEitherEnd) {
    struct Step {
        Floor floor;
        Switch direction;
    };
    struct Case {
        const char* name;
        Floor start;
        Switch direction;
        std::vector<Step> taps;
    };
    const Case cases[] = {
        {"from the roof, down",
         Floor::RoofFloor,
         Switch::Down,
         {{Floor::TerraceFloor, Switch::Down},
          {Floor::SecretFloor, Switch::Up},
          {Floor::TerraceFloor, Switch::Up},
          {Floor::RoofFloor, Switch::Down},
          {Floor::TerraceFloor, Switch::Down}}},
        {"from the roof, up: down first, the switch turns back at the roof",
         Floor::RoofFloor,
         Switch::Up,
         {{Floor::TerraceFloor, Switch::Up}, {Floor::RoofFloor, Switch::Down}, {Floor::TerraceFloor, Switch::Down}}},
        {"from the secret floor, down: up first, the switch stays down",
         Floor::SecretFloor,
         Switch::Down,
         {{Floor::TerraceFloor, Switch::Down}, {Floor::SecretFloor, Switch::Up}}},
        {"from the terrace, up",
         Floor::TerraceFloor,
         Switch::Up,
         {{Floor::RoofFloor, Switch::Down}, {Floor::TerraceFloor, Switch::Down}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleTower& t = MakePuzzleTower([&c](PuzzleTower& p) {
            p.staterTowerState = c.start;
            p.staterSwitchState = c.direction;
        });
        const int start = static_cast<int>(c.start);
        EXPECT_EQ(ShownRooms(), std::to_string(start)) << "the starter floor shows at once";
        EXPECT_EQ(TowerY(t), -kFloorDrop * static_cast<float>(start));
        for (const Step& s : c.taps) {
            const int floor = static_cast<int>(s.floor);
            Tap(kSwitchAt);
            EXPECT_EQ(t.CurrentTowerState(), s.floor);
            EXPECT_EQ(t.CurrentSwitchState(), s.direction);
            EXPECT_EQ(t.switchSprite->CurrentSpriteName(), "switch_" + std::to_string(floor))
                << "the switch shows the floor it goes to at once";
            RunFor(2.1f);
            EXPECT_FALSE(t.IsMoving());
            EXPECT_EQ(ShownRooms(), std::to_string(floor));
            EXPECT_NEAR(TowerY(t), -kFloorDrop * static_cast<float>(floor), 1e-3);
        }
        engine::Destroy(t.GetSceneObject());
        StepOnce();
    }
}

TEST_F(TowerTest, DuringAMoveTheNewFloorShowsAtOnceTheOldOneHidesAtTheEndAndTapsOnlyTurnTheSwitch) {
    PuzzleTower& t = MakePuzzleTower();
    Tap(kSwitchAt);
    ASSERT_TRUE(t.IsMoving());
    EXPECT_EQ(ShownRooms(), "0") << "the tower waits towerMoveDelay before it moves";
    EXPECT_EQ(Heard("Begin"), 0);
    RunFor(0.9f);
    EXPECT_EQ(ShownRooms(), "0");
    EXPECT_EQ(TowerY(t), 0);

    RunFor(0.2f);  // the move has begun
    EXPECT_EQ(ShownRooms(), "01") << "the target floor shows while the old one is still there";
    EXPECT_EQ(Heard("Begin"), 1);
    EXPECT_TRUE(t.towerMoveBeginEffect->IsPlaying());
    EXPECT_LT(TowerY(t), 0);
    EXPECT_GT(TowerY(t), -kFloorDrop);

    // A tap meanwhile computes the next floor from the terrace but goes nowhere.
    Tap(kSwitchAt);
    EXPECT_EQ(t.CurrentTowerState(), Floor::TerraceFloor);
    EXPECT_EQ(t.switchSprite->CurrentSpriteName(), "switch_1");
    EXPECT_EQ(Heard("Complete"), 0);

    RunFor(1.0f);
    EXPECT_FALSE(t.IsMoving());
    EXPECT_EQ(ShownRooms(), "1") << "the old floor hides when the move ends";
    EXPECT_EQ(Heard("Begin"), 1) << "the tap during the move started nothing";
    EXPECT_EQ(Heard("Complete"), 1);
    EXPECT_TRUE(t.towerMoveCompleteEffect->IsPlaying());
}

TEST_F(TowerTest, PuzzleTowerSettersBeforeSetUpChangeItsStarterValuesAndWithoutAnimationItStandsAtOnce) {
    PuzzleTower& t = MakePuzzleTower([](PuzzleTower& p) {
        p.SetTowerState(Floor::SecretFloor, true);
        p.SetSwitchState(Switch::Up);
    });
    EXPECT_EQ(t.CurrentTowerState(), Floor::SecretFloor);
    EXPECT_EQ(t.CurrentSwitchState(), Switch::Up);
    EXPECT_EQ(ShownRooms(), "2");
    EXPECT_FALSE(t.IsMoving());

    t.SetTowerState(Floor::RoofFloor, false);
    EXPECT_FALSE(t.IsMoving());
    EXPECT_EQ(ShownRooms(), "0");
    EXPECT_EQ(TowerY(t), 0);
    EXPECT_EQ(t.switchSprite->CurrentSpriteName(), "switch_0");
    t.SetSwitchState(Switch::Down);
    EXPECT_EQ(t.switchSprite->CurrentSpriteName(), "switch_0") << "the switch's picture follows the floor only";
    EXPECT_EQ(Heard("Begin") + Heard("Complete"), 0);
}

// Floors are indexed by floor value, so a list with fewer entries than the tower has floors
// would be read past its end on the way down; such a tower says so and stays inert.
TEST_F(TowerTest, ATowerWithFewerFloorsListedThanItHasSaysSoAndStaysInert) {
    struct Case {
        const char* name;
        bool secret;
        int floors;
    };
    for (const Case& c : {Case{"puzzle tower, two floors", false, 2}, Case{"puzzle tower, no floors", false, 0},
                          Case{"secret tower, one floor", true, 1}, Case{"secret tower, no floors", true, 0}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        game::Tower* t = nullptr;
        if (c.secret) {
            SecretTower& s = MakeSecretTower({}, c.floors);
            left->SetFlag(2);
            right->SetFlag(1);
            s.SetTowerState(SecretFloor::SecretFloor, true);
            t = &s;
        } else {
            PuzzleTower& p = MakePuzzleTower({}, c.floors);
            for (int i = 0; i < 3; i++) Tap(kSwitchAt);
            p.SetTowerState(Floor::SecretFloor, true);
            t = &p;
        }
        const std::string kind(t->TypeName());
        EXPECT_FALSE(t->IsReady());
        EXPECT_TRUE(Said({kind, "\"Game/World/FrontManor/Environment/" + kind + "\"", "towerFloors", "inert"}))
            << Lines();
        RunFor(5);
        EXPECT_FALSE(t->IsMoving());
        EXPECT_EQ(Heard("Begin") + Heard("Match"), 0);
        EXPECT_EQ(Solved(), 0);
        if (c.secret) {
            EXPECT_FALSE(left->IsLocked() || right->IsLocked());
        }
        engine::Destroy(t->GetSceneObject());
        StepOnce();
    }
}

TEST_F(TowerTest, ATowerWithoutItsTowerObjectStaysInertWithoutAMessage) {
    log.Clear();
    PuzzleTower& t = MakePuzzleTower([](PuzzleTower& p) { p.towerObject = nullptr; });
    EXPECT_FALSE(t.IsReady());
    EXPECT_EQ(t.MissingReferences(), std::vector<std::string_view>{"towerObject"});
    Tap(kSwitchAt);
    RunFor(2.1f);
    EXPECT_EQ(Heard("Begin"), 0);
    EXPECT_FALSE(log.Contains("PuzzleTower")) << Lines();
}

// ---- the secret tower ----

// The wait before the tower moves: a scroll of |target - camera| x 2.5 s after scrollScreenDelay
// (1 s), then towerMoveDelay (1 s); with the camera already there, towerMoveDelay alone.
TEST_F(TowerTest, SecretTowerScrollsTheCameraForTheDistanceTimesTwoAndAHalfSecondsBeforeItMoves) {
    struct Case {
        float cameraAt;
        float scroll;  // seconds of scrolling
        float wait;    // seconds before the move begins
    };
    for (const Case& c : {Case{0.5f, 0, 1}, Case{0.1f, 1, 3}, Case{0.9f, 1, 3}, Case{0, 1.25f, 3.25f}}) {
        SCOPED_TRACE(c.cameraAt);
        game::GameManager::GetPlayScreen()->SetScrollFraction(c.cameraAt);
        const int begun = Heard("Begin");
        SecretTower& t = MakeSecretTower();
        left->SetFlag(2);
        right->SetFlag(1);
        ASSERT_TRUE(t.IsMoving());
        EXPECT_EQ(t.CurrentTowerState(), SecretFloor::SecretFloor);
        EXPECT_TRUE(left->IsLocked() && right->IsLocked());
        if (c.scroll > 0) {
            RunFor(0.9f);
            EXPECT_NEAR(Fraction(), c.cameraAt, 1e-4) << "the camera waits scrollScreenDelay";
            RunFor(0.1f + c.scroll / 2);
            EXPECT_NEAR(Fraction(), (c.cameraAt + 0.5f) / 2, 0.02) << "a linear scroll is halfway at half its time";
            RunFor(c.wait - 0.1f - (1 + c.scroll / 2));
        } else {
            RunFor(c.wait - 0.1f);
        }
        EXPECT_EQ(Heard("Begin"), begun) << "not yet";
        EXPECT_EQ(ShownRooms(), "0");
        RunFor(0.2f);
        EXPECT_EQ(Heard("Begin"), begun + 1);
        EXPECT_EQ(ShownRooms(), "01");
        EXPECT_NEAR(Fraction(), 0.5f, 1e-4);
        RunFor(1);
        EXPECT_EQ(ShownRooms(), "1");
        EXPECT_NEAR(TowerY(t), -kFloorDrop, 1e-3);
        EXPECT_FALSE(left->IsLocked() || right->IsLocked()) << "the flags unlock when the tower settles";
        for (SceneObject* o : {&t.GetSceneObject(), &left->GetSceneObject(), &right->GetSceneObject()}) engine::Destroy(*o);
        StepOnce();
    }
}

TEST_F(TowerTest, SecretTowerSinksOnceForBothKeysRisesForEitherLeavingAndLocksTheFlagsMeanwhile) {
    game::GameManager::GetPlayScreen()->SetScrollFraction(0.5f);
    SecretTower& t = MakeSecretTower();
    left->SetFlag(2);
    EXPECT_FALSE(t.IsMoving()) << "one flag at its key opens nothing";
    EXPECT_EQ(Heard("UnMatch"), 0) << "the tower is at its roof already";

    right->SetFlag(1);
    EXPECT_TRUE(t.IsMoving());
    EXPECT_EQ(Heard("Match"), 1);
    EXPECT_EQ(Solved(), 1);
    // Taps on a flag are refused while the tower moves.
    Tap(kRightFlagAt);
    EXPECT_EQ(right->CurrentIndex(), 1);
    RunFor(2.1f);
    EXPECT_EQ(ShownRooms(), "1");
    EXPECT_EQ(Heard("Begin"), 1) << "the tower sank once";

    Tap(kRightFlagAt);  // the right flag leaves its key
    EXPECT_EQ(right->CurrentIndex(), 2);
    EXPECT_EQ(t.CurrentTowerState(), SecretFloor::RoofFloor);
    EXPECT_EQ(Heard("UnMatch"), 1);
    RunFor(2.1f);
    EXPECT_EQ(ShownRooms(), "0");
    EXPECT_NEAR(TowerY(t), 0, 1e-3);

    // Both keys again: the tower sinks again, and its solve was reported already.
    Tap(kRightFlagAt);
    Tap(kRightFlagAt);
    EXPECT_EQ(right->CurrentIndex(), 1);
    RunFor(2.1f);
    EXPECT_EQ(ShownRooms(), "1");
    EXPECT_EQ(Heard("Match"), 2);
    EXPECT_EQ(Solved(), 1);

    const engine::AnalyticsEvent e = Analytics().EventsNamed("World_SolvePuzzles").front();
    EXPECT_EQ(std::get<std::string>(*e.Find("Area")), "FrontManor");
    EXPECT_EQ(std::get<std::string>(*e.Find("Name")), "HallSecretTower");
    EXPECT_EQ(std::get<std::string>(*e.Find("Type")), "SecretTower");
}

TEST_F(TowerTest, SecretTowerReportsItsSolveOncePerTowerAlsoWhenItIsDownAlready) {
    struct Case {
        const char* name;
        bool analyticsEvent;
        int reports;
    };
    for (const Case& c : {Case{"reported", true, 1}, Case{"not reported", false, 0}}) {
        SCOPED_TRACE(c.name);
        Analytics().ClearEvents();
        // The left flag starts at its key, the right one a step before it.
        SecretTower& t = MakeSecretTower(
            [&c](SecretTower& s) {
                s.staterTowerState = SecretFloor::SecretFloor;
                s.analyticsEvent = c.analyticsEvent;
            },
            2, 2, 0);
        EXPECT_EQ(ShownRooms(), "1");
        right->SetFlag(1);
        EXPECT_FALSE(t.IsMoving()) << "down already";
        EXPECT_EQ(Solved(), c.reports);
        right->SetFlag(1);
        EXPECT_EQ(Solved(), c.reports) << "once per tower";
        for (SceneObject* o : {&t.GetSceneObject(), &left->GetSceneObject(), &right->GetSceneObject()}) engine::Destroy(*o);
        StepOnce();
    }
    // Another tower reports for itself.
    MakeSecretTower();
    left->SetFlag(2);
    right->SetFlag(1);
    EXPECT_EQ(Solved(), 1);
}

TEST_F(TowerTest, SecretTowerStandsAtItsStarterFloorWhateverTheFlagsShowUntilOneIsSwitched) {
    game::GameManager::GetPlayScreen()->SetScrollFraction(0.5f);
    SecretTower& t = MakeSecretTower({}, 2, 2, 1);  // the flags start at their keys
    RunFor(2.1f);
    EXPECT_EQ(t.CurrentTowerState(), SecretFloor::RoofFloor);
    EXPECT_EQ(ShownRooms(), "0");
    EXPECT_EQ(Solved(), 0);

    left->SetFlag(2);  // switched to the image it shows
    EXPECT_TRUE(t.IsMoving());
    RunFor(2.1f);
    EXPECT_EQ(ShownRooms(), "1");
}

}  // namespace
