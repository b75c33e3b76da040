// The warp gates: a tap takes the player to the gate's area, lands the camera at its section and
// shows the door of arrival open, also when the game manager refuses the switch.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/services/Analytics.h"
#include "environment/Door_Swing.h"
#include "environment/WarpGate.h"
#include "tests/environment/EnvironmentFixture.h"

using game::AreaId;

namespace {

constexpr engine::Vector3 kGateAt{1000, 0, 0};

class WarpGateTest : public envtest::EnvironmentTest {
public:
    void SetUp() override {
        EnvironmentTest::SetUp();
        engine::AudioClip::Register("Open", 0.2f);
        Analytics().SetCollectionEnabled(true);
    }

    // A gate in the shown area at kGateAt to the puzzle hall's middle, its tap area a child of
    // its own; without `withUiItem` the tap area is there but the gate does not know it.
    game::WarpGate& MakeGate(bool withUiItem = true) {
        engine::SceneObject& o = Inactive("Gate", Props());
        o.GetTransform().SetPosition(kGateAt);
        auto& gate = o.AddComponent<game::WarpGate>();
        tapArea = &TapItem("Passage", o.GetTransform());
        if (withUiItem) gate.uiItem = tapArea;
        gate.warpArea = AreaId::PuzzleHall;
        gate.warpAreaSection = 0.5f;
        gate.targetDoor = &MakeArrivalDoor();
        o.SetActive(true);
        return gate;
    }
    // A swinging door in the puzzle hall (hidden until the hall shows), closed at start, that notes
    // every state it is given.
    game::Door_Swing& MakeArrivalDoor() {
        engine::SceneObject& o = Inactive("ArrivalDoor", Props(AreaId::PuzzleHall));
        auto& door = o.AddComponent<game::Door_Swing>();
        door.onStateUiItem = &TapItem("Open", o.GetTransform());
        door.offStateUiItem = &TapItem("Shut", o.GetTransform());
        door.doorOpenShotSound = {"Open"};
        door.OnSetDoorState.AddFunction(nullptr, [this](bool isOn, bool animate) { states.emplace_back(isOn, animate); });
        arrival = &door;
        o.SetActive(true);  // it wakes with its area
        return door;
    }
    // A finger's tap on the gate's tap area, through the touch router.
    void Tap() {
        Script().Press(Now() + Step() / 2, 1, ScreenOf(kGateAt));
        StepOnce();
        Script().Release(Now() + Step() / 2, 1);
        StepOnce();
    }
    float CameraX() const { return camera->GetTransform().GetPosition().x; }
    static engine::RecordingAnalytics& Analytics() {
        return dynamic_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    }
    static size_t Switches() { return Analytics().EventsNamed("World_SwitchArea").size(); }
    int OpenSounds() { return Mixer().Count(engine::AudioRecord::Kind::OneShot, "Open"); }

    engine::TouchItem* tapArea = nullptr;
    game::Door_Swing* arrival = nullptr;
    std::vector<std::pair<bool, bool>> states;
};

TEST_F(WarpGateTest, ATapTakesThePlayerToTheGatesAreaWithTheArrivalDoorOpen) {
    game::WarpGate& gate = MakeGate();
    ASSERT_TRUE(gate.IsReady());
    const size_t before = Switches();
    Tap();
    StepOnce(2);
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::PuzzleHall);
    EXPECT_TRUE(AreaOf(AreaId::PuzzleHall).GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(Shown().GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(Switches(), before + 1);
    EXPECT_FLOAT_EQ(CameraX(), 0.5f * kAreaLength) << "the camera lands at the gate's section";
    // Opened without animation: shown open, no opening sound.
    EXPECT_TRUE(arrival->IsOn());
    EXPECT_TRUE(arrival->onStateUiItem->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(arrival->offStateUiItem->GetSceneObject().ActiveSelf());
    EXPECT_EQ(OpenSounds(), 0);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), std::make_pair(true, false));
}

// The area doors call Warp by name; the second call within the game manager's second after a
// switch is refused, and only sets the (already open) door open again.
TEST_F(WarpGateTest, TwoWarpsInQuickSuccessionSwitchOnceAndOpenTheDoorTwice) {
    game::WarpGate& gate = MakeGate();
    StepOnce();
    const size_t before = Switches();
    gate.Warp();
    StepOnce(2);
    ASSERT_TRUE(arrival->IsReady());
    gm->screens.play.SetCameraPosition(2000);
    states.clear();
    gate.Warp();
    StepOnce(2);
    EXPECT_EQ(Switches(), before + 1);
    EXPECT_FLOAT_EQ(CameraX(), 2000) << "the refused switch leaves the camera where it is";
    EXPECT_EQ(states, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(arrival->IsOn());
}

TEST_F(WarpGateTest, AGateWithoutItsTapAreaIgnoresTapsButStillWarpsWhenCalled) {
    game::WarpGate& gate = MakeGate(false);
    EXPECT_FALSE(gate.IsReady());
    EXPECT_EQ(gate.MissingReferences(), (std::vector<std::string_view>{"uiItem"}));
    const size_t before = Switches();
    Tap();
    StepOnce(2);
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::FrontManor);
    EXPECT_EQ(Switches(), before);
    EXPECT_FALSE(arrival->IsOn());

    gate.Warp();
    StepOnce(2);
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::PuzzleHall);
    EXPECT_TRUE(arrival->IsOn());
}

// The switch is refused outside the play screen, yet the door opens; a locked door keeps its
// state, and the switch is not held up by it.
TEST_F(WarpGateTest, TheDoorOpensWhenTheSwitchIsRefusedAndALockedDoorStaysShut) {
    game::WarpGate& gate = MakeGate();
    game::GameManager::SwitchScreen(game::ScreenType::Home, false);
    eng.Advance(1.1f);
    gate.Warp();
    StepOnce(2);
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::FrontManor);
    EXPECT_FALSE(AreaOf(AreaId::PuzzleHall).GetSceneObject().ActiveInHierarchy());
    // The hall never woke: the door keeps the request as its starter state.
    EXPECT_FALSE(arrival->IsReady());
    game::GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng.Advance(1.1f);
    ShowArea(AreaId::PuzzleHall);
    EXPECT_TRUE(arrival->IsOn()) << "it wakes open";

    arrival->Close(false);
    arrival->Lock();
    ShowArea(AreaId::FrontManor);
    eng.Advance(1.1f);
    gate.Warp();
    StepOnce(2);
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::PuzzleHall);
    EXPECT_FALSE(arrival->IsOn());
    EXPECT_TRUE(arrival->IsLocked());
}

}  // namespace
