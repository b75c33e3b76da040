// The secret shop on the sample game scene with a fresh save (5 diamonds to start with): what it
// offers for each kind, a purchase of the witch up to the discoveries dialog and the report to the
// opener, the info message, refused offers, and the two guards against a purchase that would not
// end well: money arriving during the celebration, and a play screen without discoveries dialog.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "meta/SecretShopDialog.h"
#include "support/SampleSceneFixture.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/UiDialog.h"

namespace {

using game::GameData;
using game::SecretShopDialog;
using Kind = game::SecretShopDialog::ShopKind;

constexpr int kWitch = 3;
constexpr size_t kDiamond = 2;

// Notes the order in which the book and the money hear of a purchase.
struct BusOrder : engine::Behaviour {
    std::vector<std::string> heard;
    void Book() { heard.emplace_back("UpdateBookNotification"); }
    void Money() { heard.emplace_back("UpdateMoney"); }
};

class SecretShopDialogTest : public testsupport::SampleSceneTest {
public:
    SecretShopDialog* shop = nullptr;
    game::DiscoveriesDialog* discoveries = nullptr;
    // What the opener's listener heard, in order; it stays subscribed, as a careless opener would.
    std::vector<bool> completions;

    void SetUp() override {
        SampleSceneTest::SetUp();
        StartInPlayScreen();
        game::PlayScreen* play = game::GameManager::GetPlayScreen();
        ASSERT_NE(play, nullptr);
        shop = dynamic_cast<SecretShopDialog*>(play->SecretShopDialog());
        discoveries = play->DiscoveriesDialog();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(discoveries, nullptr);
        ASSERT_TRUE(shop->isInitialized) << "the sample content sets every reference";
        Analytics().SetCollectionEnabled(true);
    }

    static engine::RecordingAnalytics& Analytics() {
        return static_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    }
    static int& Diamonds() { return GameData::Player.Money[kDiamond]; }
    static GameData::UnlockableData& Witch() { return GameData::HumanCharacters[kWitch]; }

    // As a dock box opens it: listeners dropped, one listener added, the init call, Show.
    void Open(const std::function<void(SecretShopDialog&)>& init) {
        shop->ClearEvent();
        shop->OnComplete.AddFunction(nullptr, [this](bool done) { completions.push_back(done); });
        init(*shop);
        shop->Show(false);
    }
    void OpenWitch() {
        Open([](SecretShopDialog& d) { d.InitHumanShop(kWitch); });
    }
    // A player's tap on a control, as the touch router ends it.
    static void Click(const engine::Ref<engine::TouchItem>& item) { item->OnClick.Raise(); }

    std::vector<bool> Placeholders() const {
        return {shop->secretHumanObject->ActiveSelf(), shop->secretAnimalObject->ActiveSelf(),
                shop->secretSpiritObject->ActiveSelf(), shop->secretItemObject->ActiveSelf()};
    }
    // The buy button's three looks: usable, not usable, done.
    std::vector<bool> BuyLooks() const {
        return {shop->enableStateBuyButton->ActiveSelf(), shop->disableStateBuyButton->ActiveSelf(),
                shop->completeStateBuyButton->ActiveSelf()};
    }
    bool BuyLive() const { return shop->buyUiItem->IsEnabled(); }
};

// Each kind shows its own mystery look and never the entry; the price is the entry's, and the
// buy button is live exactly when the money reaches it (5 diamonds buy a 5-diamond witch).
TEST_F(SecretShopDialogTest, EachKindShowsItsMysteryLookAndPrice) {
    struct Case {
        const char* what;
        std::function<void(SecretShopDialog&)> init;
        Kind kind;
        std::vector<bool> placeholders;
        const char* icon;
        const char* price;
    };
    const Case cases[] = {
        {"witch", [](SecretShopDialog& d) { d.InitHumanShop(kWitch); }, Kind::Human, {true, false, false, false},
         "icon_diamond", "5"},
        {"shiba dog", [](SecretShopDialog& d) { d.InitAnimalShop(1); }, Kind::Animal, {false, true, false, false},
         "icon_star", "40"},
        {"lamp fairy", [](SecretShopDialog& d) { d.InitSpiritShop(2); }, Kind::Spirit, {false, false, true, false},
         "icon_star", "1"},
        {"frog bow", [](SecretShopDialog& d) { d.InitItemShop(1); }, Kind::Item, {false, false, false, true},
         "icon_star", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.init);
        EXPECT_EQ(shop->shopKind, c.kind);
        EXPECT_EQ(Placeholders(), c.placeholders);
        EXPECT_EQ(shop->currencyIcon->CurrentSpriteName(), c.icon);
        EXPECT_EQ(shop->priceText->GetText(), c.price);
        EXPECT_TRUE(BuyLive()) << "the starter money covers each price";
        EXPECT_EQ(BuyLooks(), (std::vector<bool>{true, false, false}));
        shop->Hide(false);
    }
    // One diamond short: the button is off and shows it; money arriving turns it on.
    Diamonds() = 4;
    OpenWitch();
    EXPECT_FALSE(BuyLive());
    EXPECT_EQ(BuyLooks(), (std::vector<bool>{false, true, false}));
    Click(shop->buyUiItem);
    EXPECT_EQ(Diamonds(), 4);
    EXPECT_FALSE(Witch().IsUnlocked);
    Diamonds() = 5;
    game::GameManager::TriggerEvent(game::GameEvent::UpdateMoney);
    EXPECT_TRUE(BuyLive());
    EXPECT_EQ(BuyLooks(), (std::vector<bool>{true, false, false}));
}

// A purchase: the diamonds paid, the witch unlocked and discovered, one "SecretShop_Buy" with its
// four parameters, the book told before the money; 2.5 s of celebration with the dialog forced,
// then the mystery look goes and the discoveries dialog shows the witch. Its hide completes the
// purchase: OnComplete(true), then, to the listener that stayed, OnComplete(false) from the hide.
TEST_F(SecretShopDialogTest, BuyingTheWitchHandsHerToTheDiscoveriesDialog) {
    auto& bus = engine::SceneObject::Create("Bus").AddComponent<BusOrder>();
    game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, &bus, &BusOrder::Book);
    game::GameManager::StartListening(game::GameEvent::UpdateMoney, &bus, &BusOrder::Money);
    OpenWitch();
    Click(shop->buyUiItem);

    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(Witch().IsUnlocked);
    EXPECT_TRUE(Witch().IsDiscovered);
    EXPECT_EQ(bus.heard, (std::vector<std::string>{"UpdateBookNotification", "UpdateMoney"}));
    const auto events = Analytics().EventsNamed("SecretShop_Buy");
    ASSERT_EQ(events.size(), 1u);
    const engine::AnalyticsEvent& e = events[0];
    EXPECT_EQ(std::get<std::string>(*e.Find("Type")), "Human");
    EXPECT_EQ(std::get<std::string>(*e.Find("Name")), "Human_Witch");
    EXPECT_EQ(std::get<std::string>(*e.Find("Currency")), "Diamond");
    EXPECT_EQ(std::get<std::int64_t>(*e.Find("Price")), 5);
    EXPECT_EQ(e.parameters.size(), 4u);

    // The bought look, after the refresh that UpdateMoney caused.
    EXPECT_TRUE(shop->IsForced());
    EXPECT_FALSE(shop->closeUiItem->IsEnabled());
    EXPECT_FALSE(BuyLive());
    EXPECT_EQ(BuyLooks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shop->currencyIcon->CurrentSpriteName(), "blank");
    EXPECT_EQ(shop->priceText->GetText(), "");

    eng.Advance(2.4f);
    EXPECT_FALSE(discoveries->IsDisplaying());
    EXPECT_EQ(Placeholders(), (std::vector<bool>{true, false, false, false})) << "still the mystery look";
    eng.Advance(0.2f);
    ASSERT_TRUE(discoveries->IsDisplaying());
    EXPECT_EQ(discoveries->discoveryKind, game::DiscoveriesDialog::DiscoveryKind::Human);
    EXPECT_EQ(discoveries->discoveryIndex, kWitch);
    EXPECT_EQ(Placeholders(), (std::vector<bool>{false, false, false, false})) << "she is first seen there";
    EXPECT_TRUE(shop->IsForced()) << "forced while the discoveries dialog is up";
    EXPECT_TRUE(completions.empty());

    discoveries->Hide(false);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_FALSE(shop->IsForced());
    EXPECT_FALSE(shop->IsDisplaying());
    EXPECT_EQ(shop->shopKind, Kind::Idle);
    EXPECT_FALSE(shop->OnComplete.HasListeners());
}

// With the info message up, a buy click changes nothing even with enough money; the message opens
// once, and closing the shop hides it at once.
TEST_F(SecretShopDialogTest, TheInfoMessageHoldsBackTheBuyButton) {
    OpenWitch();
    game::MessageDialog* info = shop->infoDialog.Get();
    EXPECT_FALSE(info->IsDisplaying()) << "it woke with the shop and hid itself";
    Click(shop->infoUiItem);
    EXPECT_TRUE(info->IsDisplaying());
    Click(shop->buyUiItem);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_FALSE(Witch().IsUnlocked);
    EXPECT_FALSE(shop->IsForced());
    EXPECT_TRUE(Analytics().EventsNamed("SecretShop_Buy").empty());

    Click(shop->closeUiItem);
    EXPECT_FALSE(info->IsDisplaying());
    EXPECT_FALSE(shop->IsDisplaying());
    EXPECT_EQ(completions, std::vector<bool>{false});
}

// An entry the shop cannot sell (already unlocked for good, an index outside the list) leaves the
// dialog offering nothing: no mystery look, no price, the buy button off in no look; a click on it
// changes nothing.
TEST_F(SecretShopDialogTest, AnEntryItCannotSellOffersNothing) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int index;
    };
    const Case cases[] = {
        {"the witch already unlocked", [] { Witch().IsUnlocked = true; }, kWitch},
        {"past the list", [] {}, 99},
        {"below the list", [] {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const int diamonds = Diamonds();
        Open([&c](SecretShopDialog& d) { d.InitHumanShop(c.index); });
        EXPECT_EQ(shop->shopKind, Kind::Idle);
        EXPECT_EQ(shop->targetIndex, -1);
        EXPECT_EQ(Placeholders(), (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(shop->priceText->GetText(), "");
        EXPECT_FALSE(BuyLive());
        EXPECT_EQ(BuyLooks(), (std::vector<bool>{false, false, false}));
        Click(shop->buyUiItem);
        EXPECT_EQ(Diamonds(), diamonds);
        EXPECT_FALSE(shop->IsForced());
        EXPECT_TRUE(shop->closeUiItem->IsEnabled()) << "it can still be closed";
        shop->Hide(false);
    }
    EXPECT_TRUE(Analytics().EventsNamed("SecretShop_Buy").empty());
}

// Money arriving during the celebration (a reward paid elsewhere) leaves the bought look alone, and
// a second buy click charges nothing: the witch is paid for once.
TEST_F(SecretShopDialogTest, MoneyArrivingDuringTheCelebrationDoesNotSellTwice) {
    Diamonds() = 10;
    OpenWitch();
    Click(shop->buyUiItem);
    ASSERT_EQ(Diamonds(), 5);
    game::GameManager::TriggerEvent(game::GameEvent::UpdateMoney);
    EXPECT_FALSE(BuyLive());
    EXPECT_EQ(BuyLooks(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(shop->closeUiItem->IsEnabled());
    Click(shop->buyUiItem);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Analytics().EventsNamed("SecretShop_Buy").size(), 1u);

    // An offer whose entry got unlocked for good meanwhile is not sold again either.
    eng.Advance(2.6f);
    discoveries->Hide(false);
    ASSERT_FALSE(shop->IsForced());
    Witch().IsUnlocked = false;
    OpenWitch();
    Witch().IsUnlocked = true;
    Click(shop->buyUiItem);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Analytics().EventsNamed("SecretShop_Buy").size(), 1u);
}

// A play screen without discoveries dialog, or with one that lacks its parts (it would never hide
// with a report): the purchase still completes when the celebration ends (it is already stored),
// so neither the dialog nor the dock's boxes wait for ever.
TEST_F(SecretShopDialogTest, WithoutAUsableDiscoveriesDialogThePurchaseCompletesAfterTheCelebration) {
    struct Case {
        const char* what;
        std::function<void(SecretShopDialogTest&)> prepare;
    };
    const Case cases[] = {
        {"no discoveries dialog", [](SecretShopDialogTest& t) { t.shop->discoveriesDialog = nullptr; }},
        {"one without its parts", [](SecretShopDialogTest& t) { t.discoveries->isValid = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Witch() = {};
        Diamonds() = 5;
        shop->discoveriesDialog = discoveries;
        completions.clear();
        c.prepare(*this);
        OpenWitch();
        Click(shop->buyUiItem);
        eng.Advance(2.4f);
        EXPECT_TRUE(shop->IsForced());
        EXPECT_TRUE(completions.empty());
        eng.Advance(0.2f);
        EXPECT_EQ(completions, (std::vector<bool>{true, false}));
        EXPECT_FALSE(shop->IsForced());
        EXPECT_FALSE(shop->IsDisplaying());
        EXPECT_FALSE(discoveries->IsDisplaying());
        EXPECT_EQ(Placeholders(), (std::vector<bool>{false, false, false, false}));
        EXPECT_TRUE(Witch().IsUnlocked);
        EXPECT_TRUE(Witch().IsDiscovered);
    }
}

}  // namespace
