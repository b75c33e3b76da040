// The drawer, the curtain and the blinds: their states, locks, taps, the light they let into
// their area and, for the curtain, what stands on the sill.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/environment/DoorFixture.h"
#include "world/Area.h"

using engine::SceneObject;
using game::ControlSpotMode;

namespace {

class PropsTest : public doortest::DoorTest {
public:
    game::Area& Manor() { return AreaOf(game::AreaId::FrontManor); }
};

TEST_F(PropsTest, ADoorClosesAnOpenDrawerSilentlyButALockedDrawerStaysOpen) {
    // The loop value is also the expected answer: an unlocked drawer (false) must end closed, a
    // locked one (true) must still be open and shown. Each pass builds its own drawer and door.
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        game::Drawer& drawer = MakeDrawer();
        drawer.starterDrawerState = true;
        drawer.starterLockState = locked;
        Wake(drawer);
        game::Door_Swing& door = MakeSwing();
        door.starterDoorState = true;
        door.childSet.childDrawers = {&drawer};
        Wake(door);
        // Waking the drawer and the door may leave sounds in the mixer, so it is emptied here and
        // the count below covers the close alone.
        Mixer().Clear();
        door.Close(true);
        EXPECT_EQ(drawer.IsOn(), locked);
        EXPECT_EQ(Shown(*drawer.onStateUiItem), locked);
        EXPECT_EQ(Heard("Lock"), 0) << "a door's close asks its drawers without animation";
        EXPECT_FALSE(drawer.drawerCloseEffect->IsPlaying());
    }
}

TEST_F(PropsTest, ATapTogglesTheDrawerAndALockedDrawerOnlyPlaysItsLock) {
    game::Drawer& drawer = MakeDrawer();
    drawer.Lock();
    EXPECT_TRUE(drawer.starterLockState);
    drawer.Unlock();
    drawer.SetDrawerState(true, true);
    EXPECT_TRUE(drawer.starterDrawerState) << "before set-up only the starter state changes";
    Wake(drawer);
    EXPECT_TRUE(drawer.IsOn());
    EXPECT_TRUE(Shown(*drawer.onStateUiItem));
    EXPECT_FALSE(Shown(*drawer.offStateUiItem));
    EXPECT_EQ(Heard("Open"), 0) << "the starter state is applied without animation";

    Tap(*drawer.onStateUiItem);
    EXPECT_FALSE(drawer.IsOn());
    EXPECT_TRUE(Shown(*drawer.offStateUiItem));
    EXPECT_EQ(Heard("Close"), 1);
    EXPECT_TRUE(drawer.drawerCloseEffect->IsPlaying());

    drawer.Lock();
    Tap(*drawer.offStateUiItem);
    EXPECT_FALSE(drawer.IsOn());
    EXPECT_EQ(Heard("Lock"), 1);
    EXPECT_TRUE(drawer.drawerLockEffect->IsPlaying()) << "closed: effect and sound";
    // The effect is stopped by hand so that, when the open drawer is tapped below, a playing
    // effect could come only from that tap.
    drawer.drawerLockEffect->Stop();
    drawer.Unlock();
    drawer.SwitchDrawerState(false);
    drawer.Lock();
    Tap(*drawer.onStateUiItem);
    EXPECT_TRUE(drawer.IsOn());
    EXPECT_EQ(Heard("Lock"), 2);
    EXPECT_FALSE(drawer.drawerLockEffect->IsPlaying()) << "open: the sound only";
}

TEST_F(PropsTest, ADrawerWithoutItsUiItemsStaysInert) {
    game::Drawer& drawer = MakeDrawer();
    engine::TouchItem& on = *drawer.onStateUiItem;
    // One missing item is enough to keep the drawer from getting ready, even though the other one
    // is there to be tapped. The request that follows therefore ends up in the starter state and
    // IsOn stays false.
    drawer.offStateUiItem = nullptr;
    Wake(drawer);
    drawer.SetDrawerState(true, true);
    Tap(on);
    EXPECT_FALSE(drawer.IsReady());
    EXPECT_FALSE(drawer.IsOn());
    EXPECT_TRUE(drawer.starterDrawerState);
    EXPECT_EQ(Heard("Open"), 0);
}

// The light a curtain and blinds let in: each registers its share with the area at start, and
// adds it while open.
struct LightCase {
    std::string name;
    bool curtainOpen, blindsOpen;
    // Each of the two props brings 0.1: the total is 0.2 in each row because closed props register
    // too, while lit counts 0.1 per open prop.
    float total, lit;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const LightCase& c, std::ostream* os) {
    *os << c.name;
}

class PropLightTest : public PropsTest, public testing::WithParamInterface<LightCase> {};

TEST_P(PropLightTest, SharesAreRegisteredAndLitWhileOpen) {
    const LightCase& c = GetParam();
    game::Curtain& curtain = MakeCurtain();
    curtain.starterStage = c.curtainOpen;
    game::Blinds& blinds = MakeBlinds();
    blinds.SetBlindsActive(c.blindsOpen, true);
    Wake(curtain);
    Wake(blinds);
    EXPECT_FLOAT_EQ(Manor().totalPropLightIntensity, c.total);
    EXPECT_FLOAT_EQ(Manor().litPropLightIntensity, c.lit);

    // The repeated call is what is being checked: with the blinds open the sum must stop at 0.1 +
    // 0.1 = 0.2, where a second add by the curtain would give 0.3.
    curtain.SetCurtainActive(true);
    curtain.SetCurtainActive(true);
    EXPECT_FLOAT_EQ(Manor().litPropLightIntensity, c.blindsOpen ? 0.2f : 0.1f)
        << "light is never added twice";
    curtain.SetCurtainActive(false);
    curtain.SetCurtainActive(false);
    blinds.SetBlindsActive(false, false);
    blinds.SetBlindsActive(false, true);
    // Compared with a tolerance because adding and subtracting 0.1f need not return to exactly 0;
    // a share taken away twice would show as about -0.1.
    EXPECT_NEAR(Manor().litPropLightIntensity, 0.0f, 1e-6f) << "nor taken away twice";
}

// The fourth combination, an open curtain over closed blinds, is reached inside the BothClosed run
// when the curtain opens. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Light, PropLightTest,
                         testing::Values(LightCase{"CurtainClosedBlindsOpen", false, true, 0.2f, 0.1f},
                                         LightCase{"BothOpen", true, true, 0.2f, 0.2f},
                                         LightCase{"BothClosed", false, false, 0.2f, 0.0f}),
                         spottest::ByName());

TEST_F(PropsTest, AClosedCurtainLocksItsSillFromStartAndAClickFreesIt) {
    Targets t = MakeTargets();
    game::Curtain& curtain = MakeCurtain();
    curtain.childSet.targets.keepSpots = t.lists.keepSpots;
    game::Drawer& drawer = MakeDrawer();
    drawer.starterDrawerState = true;
    // The drawer is awake and open before the curtain wakes, so finding it closed afterwards shows
    // that the curtain's own set-up closed it.
    Wake(drawer);
    curtain.childSet.childDrawers = {&drawer};
    SceneObject& vase = Child("Vase", Env());
    curtain.childObjects = {&vase};
    curtain.onStateCurtainObject = &Child("Open", curtain.GetSceneObject());
    Wake(curtain);
    EXPECT_EQ(t.keep->GetControlSpotMode(), ControlSpotMode::Lock);
    EXPECT_FALSE(vase.ActiveSelf()) << "a curtain hides at once";
    EXPECT_FALSE(curtain.onStateCurtainObject->ActiveSelf());
    EXPECT_FALSE(drawer.IsOn());

    curtain.offStateUiItem->OnClick.Raise();
    EXPECT_TRUE(curtain.IsOn());
    EXPECT_EQ(t.keep->GetControlSpotMode(), ControlSpotMode::Normal);
    EXPECT_TRUE(vase.ActiveSelf());
    EXPECT_TRUE(Shown(*curtain.onStateUiItem));
    EXPECT_FALSE(Shown(*curtain.offStateUiItem));
    Tap(*curtain.onStateUiItem);
    EXPECT_TRUE(curtain.IsOn()) << "a curtain answers the click, not the press";

    // Closing a closed curtain closes its drawers again.
    curtain.SetCurtainActive(false);
    // Reopens the drawer behind the closed curtain, so that the next call, which changes nothing
    // on the curtain itself, still has a drawer to close.
    drawer.SetDrawerState(true, false);
    curtain.SetCurtainActive(false);
    EXPECT_FALSE(drawer.IsOn());
}

TEST_F(PropsTest, RaisingTheBlindsHidesBothUiItemsForTheSecondOfTheMove) {
    game::Blinds& blinds = MakeBlinds();
    Wake(blinds);
    EXPECT_TRUE(Shown(*blinds.offStateUiItem));
    EXPECT_FALSE(Shown(*blinds.onStateUiItem));
    blinds.offStateUiItem->OnClick.Raise();
    EXPECT_TRUE(blinds.IsOn());
    EXPECT_FALSE(Shown(*blinds.onStateUiItem));
    EXPECT_FALSE(Shown(*blinds.offStateUiItem));
    RunFor(0.5f);
    EXPECT_FALSE(Shown(*blinds.onStateUiItem));
    RunFor(0.6f);
    EXPECT_TRUE(Shown(*blinds.onStateUiItem));
    EXPECT_EQ(blinds.blindsObject->GetTransform().GetLocalPosition(), (engine::Vector3{5, 100, 7}));

    // A request by code during the move kills it: the item that move would show stays hidden.
    blinds.SetBlindsActive(false, true);
    RunFor(0.5f);
    blinds.SetBlindsActive(true, true);
    // With a one-second move, the killed one would have ended 0.5 s into this wait and the new one
    // ends after 1 s. Waiting 1.1 s covers both, so a first move that lived on would be caught
    // showing the closed item.
    RunFor(1.1f);
    EXPECT_TRUE(Shown(*blinds.onStateUiItem));
    EXPECT_FALSE(Shown(*blinds.offStateUiItem));
    EXPECT_FLOAT_EQ(Manor().litPropLightIntensity, 0.1f);
}

TEST_F(PropsTest, BlindsWithoutTheirObjectStayInert) {
    game::Blinds& blinds = MakeBlinds();
    blinds.blindsObject = nullptr;
    Wake(blinds);
    // The request must be dropped, and the total of 0 below shows that inert blinds do not even
    // register their share.
    blinds.SetBlindsActive(true, false);
    EXPECT_FALSE(blinds.IsOn());
    EXPECT_FLOAT_EQ(Manor().totalPropLightIntensity, 0.0f);
}

}  // namespace
