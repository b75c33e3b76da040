/*
 * Checks the game's buttons by what they leave behind: click counts, saved settings, recorded
 * links, open popups and dialogs. Button builds each one under the scene's root, and a test then
 * either taps its touch item, which brings in the cooldown and the lock, or calls OnClick directly
 * to look at the action alone. Delayed effects show only after the engine has been advanced. Tests
 * with a table of cases share one scene, so each round puts back the state that the round before
 * may have changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/services/LinkOpener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ToggleButton.h"
#include "game-data/GameConfig.h"
#include "meta/DailyRewardDialog.h"
#include "meta/MetaDialogs.h"
#include "meta/SecretShopDialog.h"
#include "meta/ShopDialog.h"
#include "meta/VideoRewardDialog.h"
#include "meta/VideoUnlockDialog.h"
#include "ui/ControlButtons.h"
#include "ui/LinkButtons.h"
#include "ui/SettingButtons.h"

using engine::Vector3;
using game::GamePopupId;

namespace {

// Counts its clicks.
struct CountingButton : game::UiButton {
    int clicks = 0;
    void OnClick() override { clicks++; }
};

class ButtonTest : public uiscene::UiSceneTest {
public:
    // The object is inactive while the component is added, so the button first becomes active with
    // its touch item and the settings from `configure` already in place. `uiItem` is assigned
    // before `configure` runs, so that callback may use it.
    template <class B>
    B& Button(const std::string& name, std::function<void(B&)> configure = {}, Vector3 at = {}) {
        engine::TouchItem& item = Touchable(name, root, at);
        item.GetSceneObject().SetActive(false);
        B& b = item.GetSceneObject().AddComponent<B>();
        b.uiItem = &item;
        if (configure) configure(b);
        item.GetSceneObject().SetActive(true);
        return b;
    }
    // A setting button with the toggle button its object carries.
    template <class B>
    B& ToggleButtonOf() {
        // The toggle is given the button's own touch item, so a single tap reaches both: the
        // button changes the setting and the toggle flips its state.
        return Button<B>("Toggle", [](B& b) {
            b.GetSceneObject().template AddComponent<engine::ToggleButton>().SetUiItem(b.uiItem.Get());
        });
    }
    // The cast is to a reference, so a link service of another type throws std::bad_cast here
    // instead of giving an empty list.
    std::vector<std::string> Opened() {
        return dynamic_cast<engine::LinkOpener&>(engine::Services::Links()).Opened();
    }
    // What was opened since `openedBefore`: the last address, or "" when nothing.
    size_t openedBefore = 0;
    // Compares counts and not addresses, so opening the same address a second time still counts as
    // new. Set `openedBefore` before the action under test.
    std::string NewlyOpened() {
        const auto opened = Opened();
        return opened.size() > openedBefore ? opened.back() : std::string();
    }
};

TEST_F(ButtonTest, SecondTapWithinTheCooldownIsNotDelivered) {
    auto& b = Button<CountingButton>("Button", [](CountingButton& c) { c.clickCooldown = 1; });
    Tap(*b.uiItem);
    EXPECT_EQ(b.clicks, 1);
    // The cooldown works by disabling the touch item, which is how the second tap gets lost.
    EXPECT_FALSE(b.uiItem->IsEnabled());
    Tap(*b.uiItem);  // 0.1 s later
    EXPECT_EQ(b.clicks, 1);
    eng.Advance(1.0f);
    EXPECT_TRUE(b.uiItem->IsEnabled());
    Tap(*b.uiItem);
    EXPECT_EQ(b.clicks, 2);
}

// The whole cooldown passes while the object is inactive. Were its end tied to the active object,
// the touch item would stay disabled and the button dead after it is shown again.
TEST_F(ButtonTest, CooldownEndsEvenWhenTheButtonWasHiddenMeanwhile) {
    auto& b = Button<CountingButton>("Button");
    Tap(*b.uiItem);
    b.GetSceneObject().SetActive(false);
    eng.Advance(1.1f);
    b.GetSceneObject().SetActive(true);
    EXPECT_TRUE(b.uiItem->IsEnabled());
}

TEST_F(ButtonTest, WithoutCooldownEveryTapActs) {
    auto& b = Button<CountingButton>("Button", [](CountingButton& c) { c.clickCooldown = 0; });
    for (int i = 0; i < 3; i++) Tap(*b.uiItem);
    EXPECT_EQ(b.clicks, 3);
    EXPECT_TRUE(b.uiItem->IsEnabled());
}

TEST_F(ButtonTest, LockedButtonNeitherActsNorCoolsDownAndStaysLockedThroughDisabling) {
    auto& b = Button<CountingButton>("Button");
    b.Lock();
    b.GetSceneObject().SetActive(false);
    b.GetSceneObject().SetActive(true);
    Tap(*b.uiItem);
    EXPECT_EQ(b.clicks, 0);
    // A lock is kept apart from the touch item's enabled state: the item stays enabled, the tap is
    // dropped, and no cooldown starts. So after Unlock the very next tap counts.
    EXPECT_TRUE(b.uiItem->IsEnabled());
    EXPECT_TRUE(b.IsLocked());
    b.Unlock();
    Tap(*b.uiItem);
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(ButtonTest, PulseGrowsFromWhereItStandsAndReturnsToTheMadeScale) {
    engine::TouchItem& item = Touchable("Button", root);
    item.GetSceneObject().SetActive(false);
    item.GetTransform().SetLocalScale({2, 2, 1});
    auto& b = item.GetSceneObject().AddComponent<CountingButton>();
    b.uiItem = &item;
    item.GetSceneObject().SetActive(true);
    // The scale was set while the object was inactive, and the button has taken it as its base,
    // the value every pulse must come back to.
    EXPECT_EQ(b.baseScale, Vector3(2, 2, 1));

    b.TriggerAnimate();
    eng.Advance(0.15f);  // growing
    // A first pulse heads for 2 x 1.2 = 2.4, so a value strictly between 2 and 2.4 shows it is
    // still on its way.
    const float reached = b.GetTransform().GetLocalScale().x;
    EXPECT_GT(reached, 2.0f);
    EXPECT_LT(reached, 2.4f);
    b.TriggerAnimate();  // stops the first where it stands and grows to 1.2 times that
    eng.Advance(0.25f);
    // The second pulse multiplies the scale it found, not the base. If the first was stopped at
    // 2.3, the peak is 2.76, above the 2.4 that a pulse from rest would reach.
    EXPECT_NEAR(b.GetTransform().GetLocalScale().x, reached * 1.2f, 0.02f);
    EXPECT_GT(b.GetTransform().GetLocalScale().x, 2.4f);
    eng.Advance(0.35f);
    // The way back ends at the base scale and not at the scale where the second pulse began, so
    // repeated pulses do not make the button grow.
    EXPECT_NEAR(b.GetTransform().GetLocalScale().x, 2, 1e-4);
    EXPECT_NEAR(b.GetTransform().GetLocalScale().y, 2, 1e-4);
    EXPECT_FALSE(b.uiItem->IsPressed());
    EXPECT_EQ(b.clicks, 0);  // the pulse is no click
}

TEST_F(ButtonTest, MusicAndSoundTogglesGoToZeroAndBackToTheConfiguredVolume) {
    struct Case {
        const char* name;
        // A reference to the live setting: writing `saved` changes the game's data, and reading it
        // shows what the button wrote.
        float& saved;
        float configured;
        game::UiButton& (*make)(ButtonTest&);
    };
    const Case cases[] = {
        {"music", game::GameData::Setting.AudioMusicVolume, game::GameConfig::Setting().audioMusicVolume,
         [](ButtonTest& t) -> game::UiButton& { return t.ToggleButtonOf<game::SettingMusicButton>(); }},
        {"sound", game::GameData::Setting.AudioSoundVolume, game::GameConfig::Setting().audioSoundVolume,
         [](ButtonTest& t) -> game::UiButton& { return t.ToggleButtonOf<game::SettingSoundButton>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the button is made, so that its toggle starts switched on. The value must
        // differ from the configured volume, since the test has to tell a return to the configured
        // volume from a return to the earlier one.
        c.saved = 0.6f;
        game::UiButton& b = c.make(*this);
        auto* toggle = b.GetSceneObject().GetComponent<engine::ToggleButton>();
        EXPECT_TRUE(toggle->IsOn());
        Tap(*b.uiItem);
        EXPECT_EQ(c.saved, 0);
        EXPECT_FALSE(toggle->IsOn());  // the toggle flipped itself on the same tap
        // Waits out the cooldown of the first tap; otherwise the second would be lost.
        eng.Advance(1.0f);
        Tap(*b.uiItem);
        EXPECT_EQ(c.saved, c.configured);
        EXPECT_NE(c.saved, 0.6f);
        EXPECT_TRUE(toggle->IsOn());
    }
    // The music source follows through the bus.
    EXPECT_EQ(music->GetVolume(), game::GameData::Setting.AudioMusicVolume);
}

struct GateCase {
    const char* name;
    std::function<void(ButtonTest&)> make;  // a button behind the gate, tapped
    std::function<bool(ButtonTest&)> acted;
};

// The link, popup, rate and store buttons all wait for the gate; cancelling it leaves nothing
// done and nothing subscribed.
TEST_F(ButtonTest, GatedButtonsActOnlyWhenTheGateIsPassed) {
    game::GameConfig::Setting();  // the configuration is loaded before the cases count links
    const GateCase cases[] = {
        {"link",
         [](ButtonTest& t) {
             t.Button<game::LinkButton>("Link", [](game::LinkButton& b) {
                  b.linkURL = "https://example.org/more";
                  b.parentalGate = true;
              }).OnClick();
         },
         [](ButtonTest& t) { return t.NewlyOpened() == "https://example.org/more"; }},
        {"popup",
         [](ButtonTest& t) {
             t.Button<game::PopupControlButton>("Settings", [](game::PopupControlButton& b) {
                  b.popup = GamePopupId::Setting;
                  b.parentalGate = true;
              }).OnClick();
         },
         [](ButtonTest& t) { return t.PopupOf(GamePopupId::Setting)->IsActivate(); }},
        {"rate",
         [](ButtonTest& t) {
             t.Button<game::RateUsButton>("Rate", [](game::RateUsButton& b) {
                  b.parentalGate = true;
              }).OnClick();
         },
         [](ButtonTest& t) {
             // Both effects are required, the saved flag and the opened link. Only the end of the
             // address is compared, so the part before the package name is left open.
             return game::GameData::Player.RateGame &&
                    t.NewlyOpened().ends_with("id=" + game::GameConfig::App().packageName);
         }},
        {"store",
         [](ButtonTest& t) {
             t.Button<game::StoreLinkButton>("Store", [](game::StoreLinkButton& b) {
                  b.androidPackageName = "org.example.other";
                  b.parentalGate = true;
              }).OnClick();
         },
         [](ButtonTest& t) { return t.NewlyOpened().ends_with("id=org.example.other"); }},
    };
    for (bool pass : {false, true}) {
        for (const GateCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pass ? " passed" : " cancelled"));
            // Each case starts with its effect undone: links are counted from here, the rate flag
            // is cleared and the settings popup closed. Without this, `acted` could be true from
            // an earlier case.
            openedBefore = Opened().size();
            game::GameData::Player.RateGame = false;
            PopupOf(GamePopupId::Setting)->SetActivate(false);
            c.make(*this);
            EXPECT_TRUE(gate->IsActivate());
            EXPECT_FALSE(c.acted(*this));  // nothing before the answer
            if (pass) {
                gate->RaiseOnComplete(true);
                // The answer is raised by hand, so the gate is also put away by hand; the next
                // case must find it closed to prove that its own button opened it.
                gate->SetActivate(false);
            } else {
                gate->HandleCloseClick();
            }
            EXPECT_EQ(c.acted(*this), pass);
            EXPECT_FALSE(game::GameData::Player.RateGame && !pass);
            // A listener left behind by a cancelled case would act when a later case passes the
            // gate, opening a link or popup nobody asked for.
            EXPECT_FALSE(gate->OnComplete.HasListeners());
        }
    }
}

TEST_F(ButtonTest, UngatedButtonsActAtOnceAndAClosingPopupButtonIgnoresTheGate) {
    Button<game::LinkButton>("Link").OnClick();
    // With no address configured the button opens its default one. Comparing the whole list also
    // shows that nothing else was opened.
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.com/"});
    EXPECT_FALSE(gate->IsActivate());

    PopupOf(GamePopupId::Map)->SetActivate(true);
    Button<game::PopupControlButton>("Close", [](game::PopupControlButton& b) {
        b.popup = GamePopupId::Map;
        b.activate = false;
        // The gate is asked for here but guards only opening: with `activate` false the popup
        // closes at once.
        b.parentalGate = true;
    }).OnClick();
    EXPECT_FALSE(PopupOf(GamePopupId::Map)->IsActivate());
    EXPECT_FALSE(gate->IsActivate());
}

TEST_F(ButtonTest, RecheckAsksForAConnectivityReportAndTheAdInspectorDoesNothing) {
    auto& connectivity = dynamic_cast<engine::HeadlessConnectivity&>(engine::Services::Connectivity());
    // One frame runs before the count is taken, so that a report already due is not credited to
    // the button. The frame after the click gives the requested report time to arrive.
    eng.RunFrame(1.0f / 30);
    const int reports = connectivity.ReportCount();
    Button<game::RecheckInternetButton>("Recheck").OnClick();
    eng.RunFrame(1.0f / 30);
    EXPECT_EQ(connectivity.ReportCount(), reports + 1);

    auto& adverts = dynamic_cast<engine::RecordingAdverts&>(engine::Services::Adverts());
    const size_t calls = adverts.Calls().size();
    Button<game::AdInspectorButton>("Inspector", [](game::AdInspectorButton& b) {
        b.androidTestDeviceId = "TEST-DEVICE";
    }).OnClick();
    // Half a second is allowed for a delayed call to show up before the adverts record is found
    // unchanged.
    eng.Advance(0.5f);
    EXPECT_EQ(adverts.Calls().size(), calls);
    EXPECT_TRUE(adverts.TestDeviceIds().empty());
}

TEST_F(ButtonTest, ResetShowsTheLoadPopupAndResetsTheSaveOnlyWhenAsked) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "reload only");
        game::GameData::Player.Money[0] = 12345;
        auto& b =
            Button<game::ResetButton>("Reset", [reset](game::ResetButton& r) { r.resetGameData = reset; });
        b.OnClick();
        EXPECT_TRUE(LoadShown());
        eng.Advance(0.9f);
        // The popup shows at once but the work comes about a second later: at 0.9 s the money is
        // untouched, at 1.1 s the reset or reload has run.
        EXPECT_EQ(game::GameData::Player.Money[0], 12345);
        log.Clear();
        eng.Advance(0.2f);
        // 12345 serves as a marker. It must be gone after a reset and still there after a plain
        // reload, so the comparison has to equal `!reset` in both rounds.
        EXPECT_EQ(game::GameData::Player.Money[0] == 12345, !reset);
        // This scene was built in code, so there is no file to load it again from.
        EXPECT_TRUE(log.Contains("not loaded from a file"));
        PopupOf(GamePopupId::Load)->SetActivate(false);
    }
}

TEST_F(ButtonTest, ModeAndScreenButtonsSwitch) {
    OpenHome();
    Button<game::ScreenControlButton>("Play", [](game::ScreenControlButton& b) {
        b.screen = game::ScreenType::Play;
    }).OnClick();
    EXPECT_EQ(game::GameManager::GetCurrentScreen(), game::ScreenType::Play);
    // Lets the change of screen finish before the mode button is used.
    eng.Advance(1.1f);
    Button<game::GameUiControlButton>("Open", [](game::GameUiControlButton& b) {
        b.mode = game::UiMode::Menu;
        b.playAnimate = true;
    }).OnClick();
    EXPECT_EQ(Play().GetUiMode(), game::UiMode::Menu);
    EXPECT_TRUE(Play().isAnimating);
}

// The six dialogs the reward buttons check, on the play screen.
class RewardButtonTest : public ButtonTest {
public:
    game::DailyRewardDialog* daily = nullptr;
    game::VideoRewardDialog* video = nullptr;
    std::vector<game::UiDialog*> others;  // shop, secret shop, star key unlock, gift

    void SetUp() override {
        ButtonTest::SetUp();
        // One empty generic lambda serves as the configure step for all the dialog types, which
        // get no parts.
        auto hidden = [](auto&) {};
        daily = &Make<game::DailyRewardDialog>("Daily", hidden, root);
        // Built without its parts, the daily dialog does not put itself away; at rest it is hidden.
        daily->Hide(false);
        video = &Make<game::VideoRewardDialog>("Video", hidden, root);
        hud->dailyRewardDialog = daily;
        hud->videoRewardDialog = video;
        auto* shop = &Make<game::ShopDialog>("Shop", hidden, root);
        auto* secret = &Make<game::SecretShopDialog>("Secret", hidden, root);
        auto* unlock = &Make<game::VideoUnlockDialog>("StarKey", hidden, root);
        auto* gift = &Make<game::UnboxingGiftDialog>("Gift", hidden, root);
        hud->shopDialog = shop;
        hud->secretShopDialog = secret;
        hud->videoUnlockDialog = unlock;
        hud->unboxingGiftDialog = gift;
        // The order matters: the tests pick dialogs by index, 0 for the shop, 1 for the secret
        // shop and 3 for the gift.
        others = {shop, secret, unlock, gift};
    }
};

TEST_F(RewardButtonTest, RewardDialogsOpenOnlyWhenNothingBlocksThem) {
    auto& dailyButton = Button<game::DailyRewardDialogButton>("DailyButton");
    auto& refill = Button<game::VideoRewardDialogButton>("Refill", [](game::VideoRewardDialogButton& b) {
        b.videoReward = game::VideoRewardType::HeartReward;
    });
    EXPECT_FALSE(daily->IsDisplaying());  // they start hidden

    // Each row gives what stands in the way and whether each button still acts. The rows are not
    // symmetric: an open refill dialog stops the daily button but not the refill button, while a
    // forced one that is not shown stops only the refill button.
    struct Case {
        const char* name;
        std::function<void(RewardButtonTest&)> block;
        bool dailyOpens;
        bool refillOpens;
    };
    const Case cases[] = {
        {"nothing up", [](RewardButtonTest&) {}, true, true},
        {"shop up", [](RewardButtonTest& t) { t.others[0]->Show(false); }, false, false},
        {"gift up", [](RewardButtonTest& t) { t.others[3]->Show(false); }, false, false},
        {"refill up", [](RewardButtonTest& t) { t.video->Show(false); }, false, true},
        {"daily up", [](RewardButtonTest& t) { t.daily->Show(false); }, true, false},
        {"refill busy", [](RewardButtonTest& t) { t.video->isForced = true; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The casts give the list one element type; with two different pointer types it could not
        // be deduced.
        for (game::UiDialog* d : {static_cast<game::UiDialog*>(daily), static_cast<game::UiDialog*>(video)})
            d->Hide(false);
        for (game::UiDialog* d : others) d->Hide(false);
        video->isForced = false;
        // Any value but HeartReward would do: the refill button's action is recognised by this
        // field changing.
        video->rewardType = -1;
        c.block(*this);
        const bool dailyWasUp = daily->IsDisplaying();
        dailyButton.OnClick();
        // In the "daily up" row the dialog is displayed before the click, so the check allows for
        // that as well.
        EXPECT_EQ(daily->IsDisplaying(), c.dailyOpens || dailyWasUp);
        // A daily dialog opened by the click would itself block the refill button, as the "daily
        // up" row shows. It is hidden again unless it was the blocker of this row.
        if (!dailyWasUp) daily->Hide(false);
        c.block(*this);
        refill.OnClick();
        // IsDisplaying would not do here, since in the "refill up" row the dialog is up before the
        // click. The reward type shows that the button itself acted.
        EXPECT_EQ(video->rewardType == static_cast<int>(game::VideoRewardType::HeartReward), c.refillOpens);
    }

    // A missing dialog keeps both buttons from doing anything.
    engine::Destroy(others[1]->GetSceneObject());
    for (game::UiDialog* d : {static_cast<game::UiDialog*>(daily), static_cast<game::UiDialog*>(video)})
        d->Hide(false);
    dailyButton.OnClick();
    refill.OnClick();
    EXPECT_FALSE(daily->IsDisplaying());
    EXPECT_FALSE(video->IsDisplaying());
}

TEST_F(RewardButtonTest, NewAreaMessageOpensInTheNormalModeOnly) {
    auto& message = Make<game::MessageDialog>(
        "NewArea",
        [this](game::MessageDialog& d) {
            d.closeUiItem = &Touchable("Close", root, {200, 0, 0});
        },
        root);
    hud->newAreaDialog = &message;
    auto& button = Button<game::NewAreaDialogButton>("NewAreaButton");
    EXPECT_FALSE(message.IsDisplaying());
    // The mode is written straight into the field, so no menu animation or refused switch can
    // affect the check.
    Play().uiMode = game::UiMode::Menu;
    button.OnClick();
    EXPECT_FALSE(message.IsDisplaying());
    Play().uiMode = game::UiMode::Normal;
    button.OnClick();
    EXPECT_TRUE(message.IsDisplaying());
}

}  // namespace
