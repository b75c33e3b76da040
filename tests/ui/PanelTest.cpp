/*
 * Tests the money panel with its flying icons, the notification markers, the area counter and the
 * message dialog in a simulated scene. PanelTest builds a money panel that logs the time of its
 * hides, so overlapping flights can be checked by order and delay. The tests change shared game
 * data, raise a game event or start a flight, advance the clock in steps placed between the
 * expected moments, and then read texts, positions and pool counts. The message dialog tests look
 * at which ways of hiding tell the listeners and which drop them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "app/PoolManager.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData_Money.h"
#include "game-data/GameData_Timers.h"
#include "meta/BookPopup.h"
#include "ui/MoneyPanel.h"
#include "ui/NotificationPanels.h"
#include "ui/UiDialog.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Counts its hides, and notes each hide's moment.
struct CountedMoneyPanel : game::MoneyPanel {
    // Points at the fixture's list; hides made before the configuring code sets it are not logged.
    std::vector<double>* hides = nullptr;
    void HideHook(bool) override {
        if (hides) hides->push_back(engine::Engine::Current().GetTimeState().unscaledTime);
    }
};

class PanelTest : public uiscene::UiSceneTest {
public:
    std::vector<double> hides;
    CountedMoneyPanel* panel = nullptr;
    SceneObject* iconTemplate = nullptr;
    SceneObject* textTemplate = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        OpenHome();
        OpenPlay();
        // The flying icon and text, as templates with pools.
        iconTemplate = &SceneObject::CreateIn(eng.AssetScene(), "MoneyIcon");
        auto& icon = iconTemplate->AddComponent<game::MoneyPanel_IconPopup>();
        icon.moneyIcon = &SceneObject::CreateIn(eng.AssetScene(), "Sprite", &iconTemplate->GetTransform())
                              .AddComponent<engine::Sprite>();
        textTemplate = &SceneObject::CreateIn(eng.AssetScene(), "MoneyText");
        auto& text = textTemplate->AddComponent<game::MoneyPanel_TextPopup>();
        text.moneyText = &textTemplate->AddComponent<engine::TextMesh>();
        // Three colours, like the three amounts in Player.Money; the panel shows entry 0 of both,
        // 100 and yellow.
        text.colors = {engine::Color{1, 1, 0, 1}, engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}};
        // Two of each are enough for two overlapping flights, and a count of 2 later shows that
        // all are back.
        game::PoolManager::CreatePool(iconTemplate, 2);
        game::PoolManager::CreatePool(textTemplate, 2);

        game::GameData::Player.Money = {100, 20, 5};
        // The lambda captures locals of SetUp by reference, so Make has to run it before SetUp
        // returns.
        panel = &Make<CountedMoneyPanel>(
            "StarPanel",
            [&](CountedMoneyPanel& p) {
                p.hides = &hides;
                p.showPosition = {0, 300, 0};
                p.hidePosition = {0, 500, 0};
                p.currencyIcon = &Child("Icon", p.GetSceneObject()).AddComponent<engine::Sprite>();
                p.currencyIcon->GetTransform().SetPosition({-400, 300, 0});
                p.moneyText = &Text("Amount", p.GetSceneObject());
                p.iconPopupPrefab = &icon;
                p.textPopupPrefab = &text;
                p.collectShotSound = {"Click"};
            },
            playScreen);
        // This hide is logged like any other, so the list is emptied after it and the tests count
        // from zero.
        panel->Hide(false);
        hides.clear();
    }
    std::string Shown() const { return panel->moneyText->GetText(); }
    double Now() const { return eng.GetTimeState().unscaledTime; }
};

TEST_F(PanelTest, TwoOverlappingFlightsShowOnceCountUpTwiceAndHideAfterTheLast) {
    EXPECT_EQ(Shown(), "100");
    const double start = Now();
    game::GameData::Player.Money[0] = 115;  // both rewards, paid in before their flights
    panel->MagnetizeMoney(10, {0, 0, 0});
    EXPECT_TRUE(panel->IsDisplaying());
    eng.Advance(0.5f);
    panel->MagnetizeMoney(5, {50, 0, 0});
    EXPECT_EQ(panel->pendingCount, 2);
    eng.Advance(0.55f);  // the first arrives
    EXPECT_EQ(Shown(), "110");
    eng.Advance(0.5f);  // the second arrives
    EXPECT_EQ(Shown(), "115");
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Click"), 2);
    eng.Advance(0.5f);  // the first is done, the second still flies
    EXPECT_TRUE(panel->IsDisplaying());
    EXPECT_TRUE(hides.empty());
    eng.Advance(0.5f);
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_NEAR(hides[0] - start, 2.5, 0.1);  // 2 s after the second call
    EXPECT_EQ(panel->pendingCount, 0);
    EXPECT_EQ(Shown(), "115");
}

// The money is 100 when the flight starts. The reward makes it 110 and shows it at once, the
// landing adds its own 10 to the text for 120, and the end of the flight reads the stored amount
// again and shows 110.
TEST_F(PanelTest, MoneyChangedDuringAFlightShowsAtOnceAndTheFinishCorrectsTheCount) {
    panel->MagnetizeMoney(10, {0, 0, 0});
    game::GameMoney::Reward(game::CurrencyType::Star, 10);  // raises UpdateMoney
    EXPECT_EQ(Shown(), "110");
    EXPECT_TRUE(engine::Tweens::IsTweening(panel->MoneyTweenId()));  // the punch
    eng.Advance(1.05f);
    EXPECT_EQ(Shown(), "120");  // the arrival adds its amount on top
    eng.Advance(1.0f);
    EXPECT_EQ(Shown(), "110");
    // Refreshing to an unchanged amount does not punch.
    eng.Advance(1.0f);
    panel->RefreshMoney(true);
    EXPECT_FALSE(engine::Tweens::IsTweening(panel->MoneyTweenId()));
}

// What counts for the hide is the mode when the flight ends. The first flight runs wholly in Menu,
// with the panel put up by hand; the second starts in Normal, which shows the panel, and ends in
// Menu. The waits of 2.2 s go past the 2 s a flight lasts.
TEST_F(PanelTest, InTheMenuModeAFlightNeitherShowsNorHidesThePanel) {
    Play().SwitchUiMode(game::UiMode::Menu, false);
    panel->Show(false);
    panel->MagnetizeMoney(3, {0, 0, 0});
    eng.Advance(2.2f);
    EXPECT_TRUE(panel->IsDisplaying());
    EXPECT_TRUE(hides.empty());
    Play().SwitchUiMode(game::UiMode::Normal, false);
    panel->Hide(false);
    panel->MagnetizeMoney(3, {0, 0, 0});
    eng.Advance(0.1f);
    Play().SwitchUiMode(game::UiMode::Menu, false);
    eng.Advance(2.2f);
    EXPECT_TRUE(panel->IsDisplaying());  // shown in Normal, left up in Menu
}

// The icon rests for at least 0.45 s, is close to its goal at 0.95 s and is back in its pool at
// 1.05 s, though the panel counts the flight as pending for about another second.
TEST_F(PanelTest, TheIconWaitsThenFliesToThePanelAndTheTextRisesThenBothGoBack) {
    panel->MagnetizeMoney(7, {100, 50, 10});
    std::vector<SceneObject*> icons = game::PoolManager::GetSpawned(iconTemplate);
    std::vector<SceneObject*> texts = game::PoolManager::GetSpawned(textTemplate);
    ASSERT_EQ(icons.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    SceneObject& icon = *icons[0];
    SceneObject& text = *texts[0];
    // One unit nearer the camera than the start given, z 9 instead of 10; the goal has the same
    // offset.
    EXPECT_EQ(icon.GetTransform().GetPosition(), Vector3(100, 50, 9));
    EXPECT_EQ(text.GetComponent<engine::TextMesh>()->GetText(), "+7");
    EXPECT_EQ(text.GetComponent<engine::TextMesh>()->GetColor(), (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(icon.GetComponentInChildren<engine::Sprite>()->CurrentSpriteName(),
              game::GameConfig::Currency().icons[0].name);
    const float textY = text.GetTransform().GetLocalPosition().y;

    eng.Advance(0.45f);
    EXPECT_EQ(icon.GetTransform().GetPosition(), Vector3(100, 50, 9));  // still
    eng.Advance(0.5f);
    // Nearly there, on the straight line to the panel's icon, nearing the camera as it goes.
    const Vector3 target = panel->currencyIcon->GetTransform().GetPosition();
    const Vector3 p = icon.GetTransform().GetPosition();
    // The share of the way covered, taken from x, which runs from 100 to -400: at x = -375 it is
    // -475 / -500 = 0.95. On a straight line y and z must give the same share.
    const float s = (p.x - 100) / (target.x - 100);
    EXPECT_GT(s, 0.9f);
    EXPECT_NEAR((p.y - 50) / (target.y - 50), s, 1e-3);
    EXPECT_NEAR(p.z, 9 + s * (target.z - 1 - 9), 1e-3);
    EXPECT_NEAR(text.GetTransform().GetLocalPosition().y, textY + 95, 5);
    eng.Advance(0.1f);
    EXPECT_EQ(game::PoolManager::CountPooled(iconTemplate), 2);
    EXPECT_EQ(game::PoolManager::CountPooled(textTemplate), 2);
}

TEST_F(PanelTest, NotificationMarkersFollowTheBookAndTheDailyReward) {
    SceneObject& bookObject = Child("Book", *root);
    bookObject.SetActive(false);
    auto& book = bookObject.AddComponent<game::BookPopup>();
    gm->popups.popups[static_cast<size_t>(game::GamePopupId::Book)] = &book;
    auto seeAll = [](auto& list) {
        for (auto& entry : list) entry.IsDisplayed = true;
    };
    // Starts with all entries marked as displayed, so the book has nothing new to point out and
    // the one human changed below is the sole cause of the marker.
    seeAll(game::GameData::HumanCharacters);
    seeAll(game::GameData::AnimalCharacters);
    seeAll(game::GameData::SpiritCharacters);
    seeAll(game::GameData::SpecialItems);
    seeAll(game::GameData::SpecialFoods);
    for (auto& collection : game::GameData::StickerCollections) seeAll(collection.Stickers);
    auto& bookPanel = Make<game::BookNotificationPanel>(
        "BookMarker", [this](auto& p) { p.notificationIcon = &Child("Icon", p.GetSceneObject()); },
        playScreen);
    EXPECT_FALSE(bookPanel.notificationIcon->ActiveSelf());
    game::GameData::HumanCharacters.at(0).IsDiscovered = true;
    game::GameData::HumanCharacters.at(0).IsDisplayed = false;
    EXPECT_FALSE(bookPanel.notificationIcon->ActiveSelf());  // until the bus says so
    game::GameManager::TriggerEvent(game::GameEvent::UpdateBookNotification);
    EXPECT_TRUE(bookPanel.notificationIcon->ActiveSelf());

    auto& daily = Make<game::DailyRewardNotificationPanel>(
        "DailyMarker", [this](auto& p) { p.notificationIcon = &Child("Icon", p.GetSceneObject()); },
        playScreen);
    const game::TimeKey key = game::GameConfig::DailyReward().timeKey;
    EXPECT_EQ(daily.notificationIcon->ActiveSelf(), game::GameData::IsTimeReached(key));
    game::GameTimers::SetCooldown(key, 3600);
    daily.Show(false);  // showing refreshes it
    EXPECT_FALSE(daily.notificationIcon->ActiveSelf());
    // A negative cooldown puts the end in the past, so the reward counts as ready.
    game::GameTimers::SetCooldown(key, -10);
    game::GameManager::TriggerEvent(game::GameEvent::UpdateDailyRewardNotification);
    EXPECT_TRUE(daily.notificationIcon->ActiveSelf());
}

TEST_F(PanelTest, AreaCounterStaysHiddenThroughAreaSwitches) {
    auto& counter = Make<game::AreaTimeCounterPanel>(
        "Counter",
        [this](auto& p) {
            p.timeCounterObject = &Child("Line", p.GetSceneObject());
            p.timeCounterText = &Text("Time", *p.timeCounterObject);
        },
        playScreen);
    EXPECT_FALSE(counter.timeCounterObject->ActiveSelf());
    // Forces the line on, so the switch has something to undo; without this the line would be
    // hidden before the switch as well.
    counter.timeCounterObject->SetActive(true);
    counter.timeCounterText->SetText("12:00:00");
    game::GameManager::SwitchArea(game::AreaId::Kitchen, 0, false);
    EXPECT_FALSE(counter.timeCounterObject->ActiveSelf());
    EXPECT_EQ(counter.timeCounterText->GetText(), "00:00:00");
}

// ---- message dialog ----

class MessageDialogTest : public uiscene::UiSceneTest {
public:
    game::MessageDialog* dialog = nullptr;
    std::vector<std::string> heard;
    void SetUp() override {
        UiSceneTest::SetUp();
        dialog = &Make<game::MessageDialog>(
            "Message",
            [this](game::MessageDialog& d) {
                d.showPosition = {0, 0, 0};
                d.hidePosition = {0, -800, 0};
                d.closeUiItem = &Touchable("Close", &d.GetSceneObject(), {100, 0, 0});
            },
            root);
    }
    // Notes at the moment of the call whether the dialog still counts as shown, which tells apart
    // a listener told before the hide from one told after it.
    void Listen(const std::string& who) {
        dialog->OnComplete.AddFunction(nullptr, [this, who] {
            heard.push_back(who + (dialog->IsDisplaying() ? " while shown" : " after hiding"));
        });
    }
};

// The close tells the listeners, then the dialog counts as hidden at once, while its slide to
// hidePosition may take up to 0.3 s more. The listeners are dropped after being told.
TEST_F(MessageDialogTest, StartsHiddenAndItsCloseTellsTheListenersBeforeSlidingOut) {
    EXPECT_FALSE(dialog->IsDisplaying());
    EXPECT_EQ(dialog->GetTransform().GetLocalPosition(), dialog->hidePosition);
    dialog->Show(false);
    Listen("first");
    Tap(*dialog->closeUiItem);
    EXPECT_EQ(heard, std::vector<std::string>{"first while shown"});
    EXPECT_FALSE(dialog->IsDisplaying());
    eng.Advance(0.3f);
    EXPECT_EQ(dialog->GetTransform().GetLocalPosition(), dialog->hidePosition);
    EXPECT_FALSE(dialog->OnComplete.HasListeners());
}

// A Hide that does not come from the close control clears the listeners in silence, even when the
// dialog is already hidden, so the last tap finds nobody to tell.
TEST_F(MessageDialogTest, AnyOtherHideDropsTheListenersUntold) {
    dialog->Show(false);
    Listen("opener");
    dialog->Hide(true);  // the play screen opening the menu, say
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(dialog->OnComplete.HasListeners());

    Listen("early");  // subscribed while hidden: the next hide ends it too
    dialog->Hide(false);
    dialog->Show(false);
    Tap(*dialog->closeUiItem);
    EXPECT_TRUE(heard.empty());
}

// With no closeUiItem the dialog counts as invalid: it is not hidden on creation, and a Hide
// leaves the listener in place where a valid dialog would drop it.
TEST_F(MessageDialogTest, WithoutACloseControlItDoesNothing) {
    auto& bare = Make<game::MessageDialog>(
        "Bare", [](game::MessageDialog&) {}, root);
    EXPECT_FALSE(bare.isValid);
    EXPECT_TRUE(bare.IsDisplaying());  // not hidden at creation
    bare.OnComplete.AddFunction(nullptr, [] {});
    bare.Hide(false);
    EXPECT_TRUE(bare.OnComplete.HasListeners());
}

}  // namespace
