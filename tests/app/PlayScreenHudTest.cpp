/*
 * Switches the play screen between normal and menu mode and reads positions, scales, camera height
 * and display flags to tell how far each HUD element has got. The fixture builds the HUD under the
 * screen, runs the screen's set-up again so that it takes the elements in, then goes home and back
 * into play, so a test starts in normal mode with an empty dock journal. Instant switches are
 * checked straight after the call. Animated ones are checked by moving the engine clock to chosen
 * offsets from the moment of the switch, picked to fall between the steps of the timetable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "meta/DailyRewardDialog.h"
#include "meta/MetaDialogs.h"
#include "meta/SecretShopDialog.h"
#include "meta/ShopDialog.h"
#include "meta/SurpriseRewardDialog.h"
#include "meta/VideoRewardDialog.h"
#include "meta/VideoUnlockDialog.h"
#include "ui/ControlButtons.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/NotificationPanels.h"
#include "ui/UiDialog.h"
#include "world/RecordingDock.h"

using engine::SceneObject;
using engine::Vector3;
using game::UiMode;
using game::UiObject;

namespace {

// The play screen with its whole HUD: every element shown at (x, 100) and hidden at (x, -900),
// one x per element, so where an element stands tells which state it is in.
class PlayScreenHudTest : public shelltest::GameSceneTest {
protected:
    // The same object as the screen's dockPanel, kept under its own type so that tests can read
    // the journal of calls made on it.
    game::RecordingDock* dock = nullptr;
    // Filled by Dialog in order of creation, so the tests can check the dialogs in one loop.
    std::vector<UiObject*> dialogs;
    // The last x handed out. Element adds 10 before using it, so the first element stands at 10,
    // the second at 20, and no two share a column.
    float nextX = 0;

    // Adds the component to a new child of the play screen. Its two places differ only in y, by
    // 1000 units, so an element caught in flight matches neither of them.
    template <class T>
    T* Element(const char* name) {
        SceneObject& o = Child(name, *playScreen);
        T& e = o.AddComponent<T>();
        nextX += 10;
        e.showPosition = {nextX, 100, 0};
        e.hidePosition = {nextX, -900, 0};
        return &e;
    }
    // The object is switched off once its component is on it, which gives the screen's set-up a
    // sleeping dialog to wake; the first test checks that it did.
    template <class T>
    T* Dialog(const char* name) {
        T* d = Element<T>(name);
        d->GetSceneObject().SetActive(false);
        dialogs.push_back(d);
        return d;
    }

    void SetUp() override {
        GameSceneTest::SetUp();
        game::PlayScreen& p = Play();
        p.normalUiModeObject = &Child("NormalUi", *playScreen);
        p.menuUiModeObject = &Child("MenuUi", *playScreen);
        p.openMenuButton = Element<game::GameUiControlButton>("OpenMenu");
        p.closeMenuButton = Element<game::GameUiControlButton>("CloseMenu");
        p.closeMenuFsButton = Element<game::GameUiControlButton>("CloseMenuFs");
        p.homeButton = Element<game::ScreenControlButton>("Home");
        p.bookButton = Element<game::PopupControlButton>("Book");
        p.mapButton = Element<game::PopupControlButton>("Map");
        p.dailyRewardButton = Element<game::DailyRewardDialogButton>("Daily");
        p.refillStarButton = Element<game::VideoRewardDialogButton>("RefillStar");
        p.refillHeartButton = Element<game::VideoRewardDialogButton>("RefillHeart");
        p.refillDiamondButton = Element<game::VideoRewardDialogButton>("RefillDiamond");
        // The order fixes the indices: 0 is stars, 2 is diamonds. The timetable tests depend on
        // it, since panels 0 and 2 start at different times.
        for (const char* name : {"Stars", "Hearts", "Diamonds"})
            p.moneyPanels.emplace_back(Element<game::MoneyPanel>(name));
        p.areaTimeCounterPanel = Element<game::AreaTimeCounterPanel>("AreaTime");
        p.bookNotificationPanel = Element<game::BookNotificationPanel>("BookNote");
        p.dailyRewardNotificationPanel = Element<game::DailyRewardNotificationPanel>("DailyNote");
        dock = Element<game::RecordingDock>("Dock");
        // A separate child, so that a test can see the dock's content switched on and off apart
        // from the panel's own show and hide.
        dock->dockObject = &Child("DockObject", dock->GetSceneObject());
        p.dockPanel = dock;
        p.dockBgPanel = Element<UiObject>("DockBg");
        p.dailyRewardDialog = Dialog<game::DailyRewardDialog>("DailyDialog");
        p.discoveriesDialog = Dialog<game::DiscoveriesDialog>("Discoveries");
        p.shopDialog = Dialog<game::ShopDialog>("Shop");
        p.secretShopDialog = Dialog<game::SecretShopDialog>("SecretShop");
        p.surpriseRewardDialog = Dialog<game::SurpriseRewardDialog>("Surprise");
        p.unlockAreaDialog = Dialog<game::UnlockAreaDialog>("UnlockArea");
        p.unlockZoneDialog = Dialog<game::UnlockZoneDialog>("UnlockZone");
        p.videoRewardDialog = Dialog<game::VideoRewardDialog>("VideoReward");
        p.videoUnlockDialog = Dialog<game::VideoUnlockDialog>("VideoUnlock");
        p.unboxingGiftDialog = Dialog<game::UnboxingGiftDialog>("Gift");
        p.newAreaDialog = Dialog<game::MessageDialog>("NewArea");
        // The game manager ran the set-up before the HUD existed; run it again with the HUD.
        p.isInit = false;
        p.Init();
        OpenHome();
        OpenPlay();
        // Drops what entering the screen recorded, so that the first entry a test reads comes from
        // its own switch.
        dock->calls.clear();
    }

    // The sixteen elements that are displayed in menu mode and hidden in normal mode. The open
    // button and the area timer are left out because they go the opposite way. It indexes three
    // money panels, so SetUp must have added them.
    std::vector<UiObject*> MenuElements() {
        game::PlayScreen& p = Play();
        return {p.dockPanel.Get(),
                p.dockBgPanel.Get(),
                p.closeMenuButton.Get(),
                p.homeButton.Get(),
                p.bookButton.Get(),
                p.mapButton.Get(),
                p.dailyRewardButton.Get(),
                p.moneyPanels[0].Get(),
                p.moneyPanels[1].Get(),
                p.moneyPanels[2].Get(),
                p.refillStarButton.Get(),
                p.refillHeartButton.Get(),
                p.refillDiamondButton.Get(),
                p.bookNotificationPanel.Get(),
                p.dailyRewardNotificationPanel.Get(),
                p.closeMenuFsButton.Get()};
    }
    // Local, like showPosition and hidePosition, so the value compares directly with 100 and -900.
    float Y(const UiObject* e) const { return e->GetTransform().GetLocalPosition().y; }
    float Scale(const UiObject* e) const { return e->GetTransform().GetLocalScale().x; }
    float CameraY() const { return camera->GetTransform().GetLocalPosition().y; }
    // Runs the clock to `t` seconds after the switch made at `start`.
    void At(double start, double t) {
        const double now = eng.GetTimeState().unscaledTime;
        const double target = start + t;
        // The clock only runs forward: a time already passed is ignored, so calls in a test must
        // go in rising order of t. Taking the difference in double before narrowing keeps small
        // steps exact enough late in a run.
        if (target > now) eng.Advance(static_cast<float>(target - now));
    }
    double Now() const { return eng.GetTimeState().unscaledTime; }
};

TEST_F(PlayScreenHudTest, SetUpWakesTheDialogsFillsTheDockAndStartsInNormalMode) {
    for (UiObject* d : dialogs) {
        SCOPED_TRACE(d->GetSceneObject().GetName());
        // SetUp left these objects inactive, so being active now proves that Init woke them.
        EXPECT_TRUE(d->GetSceneObject().ActiveSelf());
    }
    EXPECT_EQ(Play().uiMode, UiMode::Normal);
    EXPECT_TRUE(Play().OpenMenuButton()->IsDisplaying());
    EXPECT_TRUE(Play().AreaTimeCounterPanel()->IsDisplaying());
    for (UiObject* e : MenuElements()) {
        SCOPED_TRACE(e->GetSceneObject().GetName());
        EXPECT_FALSE(e->IsDisplaying());
        EXPECT_FLOAT_EQ(Y(e), -900);
    }
    EXPECT_TRUE(dock->isInitData);
    EXPECT_FALSE(dock->dockObject->ActiveSelf());
}

// With animation off, every result must hold as soon as the call returns, so the clock never moves
// here. The way back is checked too, since normal mode has to undo both the camera and the dock.
TEST_F(PlayScreenHudTest, MenuAtOnceShowsEverythingAndLowersTheCamera) {
    Play().SwitchUiMode(UiMode::Menu, false);
    EXPECT_FLOAT_EQ(CameraY(), -250);
    for (UiObject* e : MenuElements()) {
        SCOPED_TRACE(e->GetSceneObject().GetName());
        EXPECT_TRUE(e->IsDisplaying());
        EXPECT_FLOAT_EQ(Y(e), 100);
    }
    EXPECT_FALSE(Play().OpenMenuButton()->IsDisplaying());
    // The whole journal is compared, so the order counts: the dock is switched on before it is
    // shown, and nothing else is called on it.
    EXPECT_EQ(dock->calls, (std::vector<std::string>{"SetDockActivate(true)", "Show(false)"}));
    EXPECT_TRUE(dock->dockObject->ActiveSelf());
    Play().SwitchUiMode(UiMode::Normal, false);
    EXPECT_FLOAT_EQ(CameraY(), 0);
    for (UiObject* e : MenuElements()) EXPECT_FALSE(e->IsDisplaying());
    EXPECT_FALSE(dock->dockObject->ActiveSelf());
}

TEST_F(PlayScreenHudTest, MenuFliesInOnItsTimetable) {
    game::PlayScreen& p = Play();
    // Read before the switch, because every delay below counts from this moment.
    const double t0 = Now();
    p.SwitchUiMode(UiMode::Menu, true);
    EXPECT_EQ(dock->calls.front(), "SetDockActivate(true)");
    EXPECT_TRUE(p.isAnimating);

    At(t0, 0.1);
    // Strictly between the two resting heights, 0 and -250, which shows the camera is moving
    // rather than having jumped.
    EXPECT_LT(CameraY(), 0);
    EXPECT_GT(CameraY(), -250);
    EXPECT_GT(Scale(p.CloseMenuButton()), 0);
    EXPECT_LT(Scale(p.CloseMenuButton()), 1);
    EXPECT_FLOAT_EQ(Y(p.moneyPanels[2].Get()), -900) << "money panel 2 waits 0.15 s";
    EXPECT_FLOAT_EQ(Y(p.HomeButton()), -900) << "the home button waits 0.5 s";

    At(t0, 0.3);
    EXPECT_TRUE(p.CloseMenuButton()->IsDisplaying());
    EXPECT_GT(Y(p.moneyPanels[2].Get()), -900);
    EXPECT_FLOAT_EQ(Y(p.moneyPanels[0].Get()), -900) << "money panel 0 waits 0.45 s";
    EXPECT_FLOAT_EQ(Y(p.DailyRewardButton()), -900);

    // Just 0.05 s after the home button's start at 0.5 s, so it is caught early in its flight
    // while the camera has already arrived.
    At(t0, 0.55);
    EXPECT_FLOAT_EQ(CameraY(), -250);
    EXPECT_TRUE(p.DockPanel()->IsDisplaying());
    EXPECT_TRUE(p.moneyPanels[2].Get()->IsDisplaying());
    // The home button set off from behind the close button.
    const Vector3 home = p.HomeButton()->GetTransform().GetLocalPosition();
    EXPECT_GT(home.y, -900);
    // The close button was made second and the home button fourth, so they show at x 20 and 40.
    // The limit is 20 + 0.5 * 20 + 1 = 31: the button must still be in about the first half of its
    // way.
    EXPECT_LT(home.x, p.CloseMenuButton()->showPosition.x +
                          0.5f * (p.HomeButton()->showPosition.x - p.CloseMenuButton()->showPosition.x) + 1);
    EXPECT_FALSE(p.RefillStarButton()->IsDisplaying());
    EXPECT_FALSE(p.BookNotificationPanel()->IsDisplaying());

    At(t0, 0.8);
    EXPECT_TRUE(p.DailyRewardButton()->IsDisplaying());
    EXPECT_FLOAT_EQ(Y(p.RefillStarButton()), 100) << "refills appear at their place at 0.75 s";
    // Already in place but below full size, so the refill buttons grow where they stand instead of
    // flying in.
    EXPECT_LT(Scale(p.RefillStarButton()), 1);
    EXPECT_TRUE(p.BookNotificationPanel()->IsDisplaying());
    EXPECT_TRUE(p.DailyRewardNotificationPanel()->IsDisplaying());
    EXPECT_FALSE(p.CloseMenuFsButton()->IsDisplaying()) << "the full-screen close waits 0.25 s more";
    EXPECT_TRUE(p.isAnimating);

    // Past the last start, 0.75 + 0.25 = 1 s. Place and scale must both have reached their final
    // values exactly, and only then may the screen report that it no longer animates.
    At(t0, 1.1);
    for (UiObject* e : MenuElements()) {
        SCOPED_TRACE(e->GetSceneObject().GetName());
        EXPECT_TRUE(e->IsDisplaying());
        EXPECT_FLOAT_EQ(Y(e), 100);
        EXPECT_FLOAT_EQ(Scale(e), 1);
    }
    EXPECT_FALSE(p.isAnimating);
}

TEST_F(PlayScreenHudTest, NormalFliesOutOnItsTimetable) {
    game::PlayScreen& p = Play();
    // Opened at once, so that the menu is complete and only the closing animation is under test.
    p.SwitchUiMode(UiMode::Menu, false);
    // Opening the menu wrote to the journal; it must be empty for the next check to show that the
    // close leaves the dock alone at first.
    dock->calls.clear();
    const double t0 = Now();
    p.SwitchUiMode(UiMode::Normal, true);
    EXPECT_TRUE(dock->calls.empty()) << "the dock switches off when the camera is back";

    At(t0, 0.3);
    EXPECT_FLOAT_EQ(Scale(p.CloseMenuButton()), 1) << "the close button waits 0.75 s";
    EXPECT_LT(Y(p.moneyPanels[0].Get()), 100) << "money panel 0 leaves at 0.25 s";
    EXPECT_FLOAT_EQ(Y(p.moneyPanels[2].Get()), 100) << "money panel 2 waits 0.75 s";
    // These three kinds are gone by the first sample, well before the money panels and the close
    // button have finished.
    EXPECT_FALSE(p.RefillStarButton()->IsDisplaying());
    EXPECT_FALSE(p.BookNotificationPanel()->IsDisplaying());
    EXPECT_FALSE(p.CloseMenuFsButton()->IsDisplaying());
    EXPECT_FLOAT_EQ(Scale(p.OpenMenuButton()), 0) << "the open button waits 1 s at scale 0";

    At(t0, 0.55);
    EXPECT_FLOAT_EQ(CameraY(), 0);
    EXPECT_EQ(dock->calls, (std::vector<std::string>{"SetDockActivate(false)", "Hide(false)"}));
    EXPECT_FALSE(p.HomeButton()->IsDisplaying());
    // Gathered behind the close button.
    EXPECT_FLOAT_EQ(p.HomeButton()->GetTransform().GetLocalPosition().x, p.HomeButton()->hidePosition.x);

    At(t0, 1.05);
    for (UiObject* e : MenuElements()) {
        SCOPED_TRACE(e->GetSceneObject().GetName());
        EXPECT_FALSE(e->IsDisplaying());
        EXPECT_FLOAT_EQ(Y(e), -900);
        // Elements that shrank away must get their full scale back while hidden, or showing them
        // at once would leave them invisible.
        EXPECT_FLOAT_EQ(Scale(e), 1);
    }
    At(t0, 1.3);
    EXPECT_TRUE(p.OpenMenuButton()->IsDisplaying());
    EXPECT_FLOAT_EQ(Scale(p.OpenMenuButton()), 1);
    EXPECT_FALSE(p.AreaTimeCounterPanel()->IsDisplaying()) << "the area timer slides back from 1 s to 1.5 s";
    At(t0, 1.6);
    EXPECT_TRUE(p.AreaTimeCounterPanel()->IsDisplaying());
}

// The steps of an animated switch are delayed, so some are still waiting when it is cut short. The
// clock is then run past their times to prove that none of them fires.
TEST_F(PlayScreenHudTest, ASecondMenuSwitchKillsTheFirstOnesPendingSteps) {
    game::PlayScreen& p = Play();
    const double t0 = Now();
    p.SwitchUiMode(UiMode::Menu, true);
    At(t0, 0.3);
    // Needed before the next switch, which would be refused while the first one still animates.
    p.EndModeAnimation();
    p.SwitchUiMode(UiMode::Menu, false);
    EXPECT_TRUE(p.HomeButton()->IsDisplaying());
    At(t0, 0.6);
    // The first switch's 0.5 s step would have put the button back behind the close button.
    EXPECT_FLOAT_EQ(Y(p.HomeButton()), 100);
    EXPECT_EQ(p.HomeButton()->GetTransform().GetLocalPosition().x, p.HomeButton()->showPosition.x);
    // Later than the whole timetable of the first switch, so no step of it is left to come.
    At(t0, 1.2);
    for (UiObject* e : MenuElements()) EXPECT_TRUE(e->IsDisplaying());
}

TEST_F(PlayScreenHudTest, DialogsHideOnTheSwitchesThatAskForIt) {
    game::PlayScreen& p = Play();
    // All eleven are shown first, so that a hidden dialog can only be the work of the switch.
    for (UiObject* d : dialogs) d->Show(false);
    p.SwitchUiMode(UiMode::Menu, false);
    // Opening the menu hides only the new-area message.
    for (UiObject* d : dialogs)
        EXPECT_EQ(d->IsDisplaying(), d != p.NewAreaDialog()) << d->GetSceneObject().GetName();
    p.SwitchUiMode(UiMode::Normal, false);
    // Closing it hides the reward, shop, unlock and gift dialogs; the discoveries, surprise,
    // unlock-area and unlock-zone dialogs stay.
    const std::vector<UiObject*> kept = {p.DiscoveriesDialog(), p.SurpriseRewardDialog(),
                                         p.UnlockAreaDialog(), p.UnlockZoneDialog()};
    for (UiObject* d : dialogs) {
        const bool keeps = std::find(kept.begin(), kept.end(), d) != kept.end();
        EXPECT_EQ(d->IsDisplaying(), keeps) << d->GetSceneObject().GetName();
    }
    // Hides the unlock-area dialog, which the switch had left open, without touching the
    // unlock-zone one beside it.
    p.RefreshUnlockAreaDialog();
    EXPECT_FALSE(p.UnlockAreaDialog()->IsDisplaying());
    EXPECT_TRUE(p.UnlockZoneDialog()->IsDisplaying());
    // Shown again because most are hidden by now, and HideAllDialogs would otherwise have little
    // to prove.
    for (UiObject* d : dialogs) d->Show(false);
    p.HideAllDialogs(false);
    for (UiObject* d : dialogs) EXPECT_FALSE(d->IsDisplaying()) << d->GetSceneObject().GetName();
}

}  // namespace
