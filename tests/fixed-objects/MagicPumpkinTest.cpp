// The magic pumpkin and its carriage: a tap sends the carriage out for a stay that ends 30 s after
// its door opens; a tap on the carriage drives a ride of about 8.4 s with the riders locked in;
// at the end of the stay the riders are dropped and the carriage vanishes, the pumpkin shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "fixed-objects/MagicPumpkin.h"
#include "tests/fixed-objects/CabinetCarriageFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::MagicCarriage;
using game::MagicPumpkin;

// The carriage is placed first and its drop point is then set in world space, so the drop point
// ends 50 below the carriage (-150 against -100) and, being a child, moves along with it.
constexpr Vector3 kCarriageAt{1500, -100, 0};
constexpr float kDropY = -150;

// Make builds both machines unwoken, so a test can change settings or clear references before Wake
// reads them. MakeAwake suits tests that need the defaults, and SendOut goes on from there to a
// carriage with its door open.
class MagicPumpkinTest : public cabinettest::CabinetCarriageTest {
public:
    void SetUp() override {
        CabinetCarriageTest::SetUp();
        for (const char* clip : {"Appear", "Vanish", "Wheels"}) engine::AudioClip::Register(clip, 0.5f);
    }

    // The carriage (door with the seat behind it) and the pumpkin, made but not woken.
    void Make() {
        carriage = &Prop<MagicCarriage>("Carriage");
        SceneObject& c = carriage->GetSceneObject();
        c.GetTransform().SetPosition(kCarriageAt);
        carriage->animator = &Child("Body", c).AddComponent<engine::Animator>();
        carriage->animator->SetController("MagicCarriage");
        carriage->uiItem = &UiItem(c, "Tap");
        // The door hangs on the other side, at x -150, which puts the carriage's own tap area 300
        // to the right of the door and 100 above it.
        carriage->uiItem->GetTransform().SetLocalPosition({150, 100, 0});
        SceneObject& doorObject = Child("Door", c);
        doorObject.GetTransform().SetLocalPosition({-150, 0, 0});
        door = &doorObject.AddComponent<game::Door_Swing>();
        door->onStateUiItem = &UiItem(doorObject, "OnUi");
        door->offStateUiItem = &UiItem(doorObject, "OffUi");
        // The door begins locked, so the "open" seen after a summon shows that the carriage both
        // unlocked and opened it.
        door->starterLockState = true;
        SceneObject& seatObject = Child("Seat", c);
        seat = &seatObject.AddComponent<game::SitSpot>();
        spottest::BuildSpotParts(seatObject, *seat);
        // The seat is listed among the door's targets as well as on the carriage. This link lets
        // the closing door lock the seat during a ride.
        door->childSet.targets.sitSpots.emplace_back(seat);
        carriage->door = door;
        carriage->sitSpot = seat;
        SceneObject& drop = Child("DropPoint", c);
        drop.GetTransform().SetPosition({kCarriageAt.x, kDropY, 0});
        carriage->dropObjectPoint = &drop;
        carriage->summonEffectPoint = &Child("EffectPoint", c);
        carriage->startSummonShotSound = {"Appear"};
        carriage->stopSummonShotSound = {"Vanish"};
        carriage->movingLoopEffect = &Effect(c, "Dust");
        carriage->movingLoopSound = {"Wheels"};
        // Counts the ends of stays, so a test can tell one end from a repeated one as well as from
        // none.
        carriage->OnSummonTimeOut.AddFunction(nullptr, [this](MagicCarriage&) { timeOuts++; });

        pumpkin = &Prop<MagicPumpkin>("Pumpkin");
        pumpkin->GetTransform().SetPosition({1100, -100, 0});
        pumpkin->uiItem = &UiItem(pumpkin->GetSceneObject(), "Tap");
        // This reference is how the pumpkin reaches the carriage, both to wake it and to send it
        // out. It has to be set before the pumpkin wakes.
        pumpkin->magicCarriage = carriage;
    }
    // Made and woken: the pumpkin wakes its carriage, which starts hidden.
    void MakeAwake() {
        Make();
        Wake(*pumpkin);
    }
    // Out, with its door open.
    void SendOut() {
        pumpkin->TransformToCarriage();
        // The door opens 1 s after the tap; the extra 0.1 s leaves a margin for the fixed steps.
        // With the default stay 29.9 s then remain.
        RunFor(1.1f);
    }
    bool Out() const { return carriage->GetSceneObject().ActiveSelf(); }
    bool PumpkinShown() const { return pumpkin->GetSceneObject().ActiveSelf(); }
    float X() const { return carriage->GetTransform().GetLocalPosition().x; }
    // Gives "open" or "closed", with " locked" added when the lock is on. Tests compare the whole
    // string, so expecting "open" or "closed" also demands an unlocked door.
    std::string DoorState() const {
        return std::string(door->IsOn() ? "open" : "closed") + (door->IsLocked() ? " locked" : "");
    }
    // Runs until `seconds` after `start`.
    void RunUntil(double start, float seconds) {
        while (Now() - start < seconds - 1e-4) StepOnce();
    }

    // Not owned: the components belong to their scene objects, and these pointers are null until
    // Make has run.
    MagicCarriage* carriage = nullptr;
    MagicPumpkin* pumpkin = nullptr;
    game::Door_Swing* door = nullptr;
    game::SitSpot* seat = nullptr;
    int timeOuts = 0;
};

TEST_F(MagicPumpkinTest, TheCarriageWakesWithThePumpkinAndStartsHidden) {
    MakeAwake();
    EXPECT_TRUE(pumpkin->IsReady());
    EXPECT_TRUE(carriage->IsReady()) << "the pumpkin woke it";
    EXPECT_FALSE(Out());
    // The carriage is switched off between stays, so its animator has to keep its state through
    // being disabled.
    EXPECT_TRUE(carriage->animator->GetKeepAnimatorStateOnDisable());
    EXPECT_EQ(pumpkin->transformDuration, 30);
}

TEST_F(MagicPumpkinTest, WithDefaultSettingsTheCarriageVanishes31Point9SecondsAfterTheTap) {
    MakeAwake();
    // Every moment below is measured from this one start, so step rounding does not add up from
    // check to check. The timeline is 1 s to the open door, 30 s of stay, the vanishing sound
    // about 0.5 s after the stop and the hiding 0.9 s after it: 1 + 30 + 0.9 = 31.9.
    const double start = Now();
    pumpkin->TransformToCarriage();
    EXPECT_TRUE(Out());
    EXPECT_FALSE(PumpkinShown());
    EXPECT_TRUE(carriage->animator->IsInState(0, "summon_start"));
    EXPECT_EQ(Heard("Appear"), 1);
    EXPECT_EQ(DoorState(), "closed locked");
    RunUntil(start, 1.05f);
    EXPECT_EQ(DoorState(), "open") << "unlocked and opened 1 s after the tap";
    RunUntil(start, 30.9f);
    EXPECT_EQ(DoorState(), "open");
    RunUntil(start, 31.1f);
    EXPECT_EQ(DoorState(), "closed") << "the stay ends 30 s after the door opened";
    EXPECT_TRUE(carriage->animator->IsInState(0, "summon_end"));
    // The tap area is off while the carriage vanishes, so no ride can be started by a tap then. It
    // is on again once the carriage is hidden, ready for the next stay.
    EXPECT_FALSE(carriage->uiItem->IsEnabled());
    RunUntil(start, 31.4f);
    EXPECT_EQ(Heard("Vanish"), 0);
    RunUntil(start, 31.6f);
    EXPECT_EQ(Heard("Vanish"), 1);
    RunUntil(start, 31.8f);
    EXPECT_TRUE(Out());
    EXPECT_EQ(timeOuts, 0);
    RunUntil(start, 32.0f);
    EXPECT_FALSE(Out());
    EXPECT_TRUE(PumpkinShown());
    EXPECT_TRUE(carriage->uiItem->IsEnabled());
    EXPECT_EQ(timeOuts, 1);
    // Longer than a whole stay of 31.9 s, so a timer that ran again would show up in the count.
    RunFor(40);
    EXPECT_EQ(timeOuts, 1) << "raised once per stay";
}

TEST_F(MagicPumpkinTest, ARideDrivesAwayBackPastItsPlaceAndHomeWithTheDoorLocked) {
    MakeAwake();
    SendOut();
    game::Human& rider = MakeHuman({1400, -100, 0});
    seat->AddChildHuman(&rider, false);
    ASSERT_EQ(seat->ChildHuman(), &rider);
    const float home = X();
    const double start = Now();
    carriage->Move();
    EXPECT_TRUE(carriage->IsMoving());
    EXPECT_EQ(DoorState(), "closed locked");
    EXPECT_EQ(seat->GetControlSpotMode(), game::ControlSpotMode::Lock) << "the closed door locks the seat";
    struct Moment {
        float at;
        // Distance from home along x; the first leg goes towards negative x and counts as
        // "forward".
        float offset;
        const char* drive;
    };
    // Leg 1 from 0.1 s (-1000 in 2 s), leg 2 from 2.2 s (+2000 in 4 s), leg 3 from 6.3 s (-1000 in 2 s).
    for (const Moment& m : {Moment{1.1f, -500, "forward"}, Moment{4.2f, 0, "backward"},
                            Moment{5.2f, 500, "backward"}, Moment{7.3f, 500, "forward"}}) {
        RunUntil(start, m.at);
        // Each leg runs at 500 a second. At 4.2 s the second leg has lasted 2 s: -1000 + 2 * 500 =
        // 0. At 7.3 s the third has lasted 1 s: 1000 - 500 = 500. The tolerance of 25 allows 0.05
        // s of travel.
        EXPECT_NEAR(X() - home, m.offset, 25) << "at " << m.at << " s";
        const bool forward = carriage->animator->GetBool("isForward");
        const bool backward = carriage->animator->GetBool("isBackward");
        EXPECT_EQ(forward ? "forward" : backward ? "backward" : "none", std::string(m.drive)) << "at " << m.at;
        EXPECT_TRUE(carriage->movingLoopEffect->IsPlaying());
        EXPECT_TRUE(carriage->AudioSource()->IsPlaying() && carriage->AudioSource()->GetLoop());
        EXPECT_EQ(seat->ChildHuman(), &rider);
    }
    // Tapped in the last leg. The ride must still end on its own schedule, with the last leg over
    // at 8.3 s and the arrival at about 8.4 s, between the two checks below.
    TapOn(*carriage->uiItem);
    RunUntil(start, 8.3f);
    EXPECT_TRUE(carriage->IsMoving()) << "a tap during the ride started nothing";
    RunUntil(start, 8.5f);
    EXPECT_FALSE(carriage->IsMoving());
    // Compared without the tolerance of 25 used on the way, since an error left after each ride
    // would make the carriage drift from its place.
    EXPECT_FLOAT_EQ(X(), home) << "it ends where it started";
    EXPECT_EQ(DoorState(), "open");
    EXPECT_FALSE(carriage->animator->GetBool("isForward") || carriage->animator->GetBool("isBackward"));
    EXPECT_FALSE(carriage->movingLoopEffect->IsPlaying());
    EXPECT_FALSE(carriage->AudioSource()->IsPlaying());
    EXPECT_EQ(seat->ChildHuman(), &rider) << "riders stay seated after the ride";
}

TEST_F(MagicPumpkinTest, AStayEndingDuringARideEndsOneSecondAfterTheArrivalAndDropsBothRiders) {
    Make();
    // Short enough for the stay to run out in mid-ride: it is due 4.9 s after the ride starts,
    // while the ride takes about 8.4 s.
    pumpkin->transformDuration = 5;
    Wake(*pumpkin);
    SendOut();
    game::Human& human = MakeHuman({1400, -100, 0});
    game::Animal_Cat& kitten = MakeKitten({1600, -100, 0});
    seat->AddChildHuman(&human, false);
    seat->AddChildAnimal(&kitten, false);
    const double start = Now();  // 1.1 s after the tap: the stay would end at 6 s
    carriage->Move();
    RunUntil(start, 5.5f);
    EXPECT_TRUE(carriage->IsStopPending());
    // The stay's own timer has already asked for the stop, so these two calls come on top of a
    // pending one and must not add further ends.
    carriage->StopSummon();
    carriage->StopSummon();
    RunUntil(start, 9.3f);
    EXPECT_TRUE(Out());
    EXPECT_EQ(seat->ChildHuman(), &human) << "the riders are dropped only when the stay ends";
    // The ride arrives at about 8.4 s and the pending stop follows 1 s later, at 9.4 s, between
    // the checks at 9.3 and 9.55. The carriage is hidden 0.9 s after that, at about 10.3 s, within
    // the second run next.
    RunUntil(start, 9.55f);
    EXPECT_EQ(seat->ChildHuman(), nullptr);
    EXPECT_EQ(seat->ChildAnimal(), nullptr);
    RunFor(1);
    for (game::DraggableObject* rider : std::vector<game::DraggableObject*>{&human, &kitten}) {
        EXPECT_EQ(rider->GetDraggableMode(), game::DraggableMode::Normal);
        // Riders have to leave the seat's hierarchy before the carriage is switched off, or they
        // would vanish with it.
        EXPECT_TRUE(UnderParent(*rider, Objects().GetSceneObject()));
        EXPECT_NEAR(rider->GetBasePosition().y, kGroundY, 1) << "it falls to the ground below the drop point";
    }
    EXPECT_FALSE(Out()) << "vanished 0.9 s after the stop";
    EXPECT_EQ(timeOuts, 1) << "three stop calls during the ride, one end of the stay";
    EXPECT_TRUE(PumpkinShown());
}

TEST_F(MagicPumpkinTest, LocksRefuseOnlyTapsAndSetTheStarterLockBeforeWaking) {
    Make();
    carriage->Lock();
    pumpkin->Lock();
    EXPECT_TRUE(carriage->starterLockState && pumpkin->starterLockState);
    Wake(*pumpkin);
    EXPECT_TRUE(carriage->IsLocked()) << "locked before its creation step, it starts locked";
    EXPECT_TRUE(pumpkin->IsLocked());

    TapOn(*pumpkin->uiItem);
    EXPECT_FALSE(Out()) << "a locked pumpkin does not turn into the carriage";
    pumpkin->Unlock();
    TapOn(*pumpkin->uiItem);
    EXPECT_TRUE(Out());
    // Waits until the door is open, so that the refused tap below is due to the lock and not to a
    // summon still under way.
    RunFor(1.1f);
    TapOn(*carriage->uiItem);
    EXPECT_FALSE(carriage->IsMoving()) << "a locked carriage does not ride";
    carriage->Unlock();
    TapOn(*carriage->uiItem);
    EXPECT_TRUE(carriage->IsMoving());
}

TEST_F(MagicPumpkinTest, AHiddenCarriageIgnoresRidesAndStops) {
    MakeAwake();
    carriage->Move();
    carriage->StopSummon();
    // Longer than the 0.9 s a stop needs to finish, so a stop wrongly accepted would have raised
    // its time-out by now.
    RunFor(1);
    EXPECT_FALSE(carriage->IsMoving());
    EXPECT_FALSE(Out());
    EXPECT_EQ(timeOuts, 0);
}

TEST_F(MagicPumpkinTest, APumpkinTappedWhileItsCarriageIsOutHidesUntilThatStayEnds) {
    MakeAwake();
    // Started directly on the carriage, which leaves the pumpkin showing and able to be tapped
    // while the carriage is out.
    carriage->StartSummon(3);
    const double start = Now();
    RunFor(0.5f);
    TapOn(*pumpkin->uiItem);
    EXPECT_FALSE(PumpkinShown());
    // A tap that started a fresh stay of 30 s would keep the pumpkin hidden far beyond this
    // moment.
    RunUntil(start, 5.05f);
    EXPECT_TRUE(PumpkinShown()) << "shown again when the stay that was running ends (1 + 3 + 0.9 s)";
}

TEST_F(MagicPumpkinTest, AStayEndedEarlyDoesNotCutTheNextStayShort) {
    MakeAwake();
    SendOut();
    carriage->StopSummon();  // as the scroll tutorial ends the stay
    // Covers the 0.9 s of vanishing, so the pumpkin is back and the second stay begins 2.1 s after
    // the first tap.
    RunFor(1);
    ASSERT_TRUE(PumpkinShown());
    const double start = Now();
    pumpkin->TransformToCarriage();
    // The first timer was due 31 s after the first tap, which is 31 - 2.1 = 28.9 s on this clock.
    // The second stay's own end comes at 31 s, so an open door here can only mean that the old
    // timer was ignored.
    RunUntil(start, 30.95f);
    EXPECT_EQ(DoorState(), "open") << "the first stay's timer (due 28.9 s after this tap) ends nothing";
    EXPECT_EQ(timeOuts, 1);
    RunUntil(start, 32.05f);
    EXPECT_FALSE(Out());
    EXPECT_EQ(timeOuts, 2);
}

TEST_F(MagicPumpkinTest, MachinesWithoutTheirReferencesAreNamedAndIgnoreEverything) {
    Make();
    carriage->sitSpot = nullptr;
    pumpkin->magicCarriage = nullptr;
    Wake(*pumpkin);
    // The pumpkin has no carriage to wake in this test, so the carriage is woken by hand to make
    // it check its own references.
    Wake(*carriage);
    EXPECT_TRUE(log.Contains("MagicCarriage : \"Game/World/FrontManor/Carriage\" sets no sitSpot; it stays inert"))
        << testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("MagicPumpkin : \"Game/World/FrontManor/Pumpkin\" sets no magicCarriage; it stays inert"));
    TapOn(*pumpkin->uiItem);
    EXPECT_TRUE(PumpkinShown());
    // Hidden by hand, so that a summon which wrongly worked would be seen to show it.
    carriage->GetSceneObject().SetActive(false);
    carriage->StartSummon(30);
    EXPECT_FALSE(Out());
    carriage->Lock();
    EXPECT_FALSE(carriage->IsLocked()) << "not ready: only the starter lock changes";
    EXPECT_TRUE(carriage->starterLockState);
}

}  // namespace
