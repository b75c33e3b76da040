// The shop dialog on the sample game scene: the knight (human 2, 30 stars) and the blue frog bow
// (special item 1, 25 stars) for sale, the maid (human 4) lent through the free unlock, the
// discoveries dialog after a purchase, and the paths where the sale cannot go ahead.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "dock/DockPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/services/TrustedClock.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "game-data/HumanConfig.h"
#include "meta/ShopDialog.h"
#include "support/SampleSceneFixture.h"
#include "ui/DiscoveriesDialog.h"

namespace {

using game::GameData;
using game::GameEvent;
using game::ShopDialog;
using Kind = game::ShopDialog::ShopKind;

constexpr int kKnight = 2;
constexpr int kMaid = 4;
constexpr int kFrogBow = 1;

// Notes the bus events it hears and what the shop showed at each.
struct BusEar : engine::Object {
    std::vector<std::string> heard;
    ShopDialog* shop = nullptr;
    bool buyLiveAtMoney = true;
    bool completeLookAtMoney = true;
    void Book() { heard.push_back("UpdateBookNotification"); }
    void Money() {
        heard.push_back("UpdateMoney");
        buyLiveAtMoney = shop->buyUiItem->IsEnabled();
        completeLookAtMoney = shop->completeStateBuyButton->ActiveSelf();
    }
};

class ShopDialogTest : public testsupport::SampleSceneTest {
protected:
    std::shared_ptr<engine::FakeDeviceClock> device =
        std::make_shared<engine::FakeDeviceClock>(engine::DateTime(2040, 5, 6, 10, 0, 0, engine::DateTimeKind::Utc));
    ShopDialog* shop = nullptr;
    game::DiscoveriesDialog* discoveries = nullptr;
    game::DockPanel* dock = nullptr;
    std::vector<bool> completions;
    BusEar ear;

    void SetUp() override {
        SampleSceneTest::SetUp();
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(device));
        engine::Services::Analytics().SetCollectionEnabled(true);
        StartInPlayScreen();
        game::PlayScreen* play = game::GameManager::GetPlayScreen();
        ASSERT_NE(play, nullptr);
        shop = dynamic_cast<ShopDialog*>(play->ShopDialog());
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->isInitialized);
        discoveries = play->DiscoveriesDialog();
        ASSERT_EQ(shop->discoveriesDialog.Get(), discoveries);
        dock = dynamic_cast<game::DockPanel*>(play->DockPanel());
        ear.shop = shop;
        game::GameManager::StartListening(GameEvent::UpdateBookNotification, &ear, &BusEar::Book);
        game::GameManager::StartListening(GameEvent::UpdateMoney, &ear, &BusEar::Money);
    }

    // Opens the shop as a dock box does: no earlier listener, one that stays, the init, shown.
    void Open(void (ShopDialog::*init)(int), int index) {
        shop->ClearEvent();
        shop->OnComplete.AddFunction(nullptr, [this](bool done) { completions.push_back(done); });
        (shop->*init)(index);
        shop->Show(true);
        eng.Advance(0.3f);
    }
    void OpenKnight() { Open(&ShopDialog::InitHumanShop, kKnight); }

    void Tap(const engine::TouchItem& item) { SampleSceneTest::Tap(item.GetSceneObject()); }
    // The live previews under the display point.
    int Previews() const {
        int n = 0;
        for (engine::Transform* c : shop->displayPoint->GetTransform().Children())
            if (!c->GetSceneObject().IsDestroyed() && c->GetSceneObject().ActiveSelf()) n++;
        return n;
    }

    static int& Stars() { return GameData::Player.Money[static_cast<size_t>(game::CurrencyType::Star)]; }
    static engine::DateTime& ShopTimer() {
        return GameData::Times[static_cast<size_t>(game::GameConfig::Shop().timeKey)];
    }
    static engine::DateTime Now() { return engine::Services::Clock().Now(); }
    static std::vector<engine::AnalyticsEvent> Logged(std::string_view name) {
        return dynamic_cast<engine::RecordingAnalytics&>(engine::Services::Analytics()).EventsNamed(name);
    }
    static std::string Text(const engine::AnalyticsEvent& e, std::string_view parameter) {
        const engine::AnalyticsValue* v = e.Find(parameter);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "?";
    }
    std::string Countdown() const { return shop->freeUnlockCooldownText->GetText(); }
    std::vector<int> SavedHumans() const {
        std::vector<int> ids;
        for (const auto& d : GameData::Dock.HumanCharacters) ids.push_back(d.HumanCharacterId);
        return ids;
    }
};

// The knight for exactly the player's stars: Buy is live, the stars go to 0, the record is
// unlocked and discovered, the dock saves the knight, "Shop_Buy" carries the four values; the
// discoveries dialog shows him a second later and the shop completes when it hides, telling a
// listener that stays OnComplete(true) and then OnComplete(false).
TEST_F(ShopDialogTest, BuyingTheKnightWithExactlyItsPrice) {
    Stars() = 30;
    OpenKnight();
    EXPECT_EQ(shop->shopKind, Kind::Human);
    EXPECT_EQ(shop->targetName, "Human_Knight");
    EXPECT_EQ(shop->priceText->GetText(), "30");
    EXPECT_EQ(shop->currencyIcon->CurrentSpriteName(), "icon_star");
    ASSERT_EQ(Previews(), 1);
    EXPECT_TRUE(shop->buyUiItem->IsEnabled());
    EXPECT_TRUE(shop->enableStateBuyButton->ActiveSelf());
    EXPECT_FALSE(shop->disableStateBuyButton->ActiveSelf());

    Tap(*shop->buyUiItem);
    EXPECT_EQ(Stars(), 0);
    const GameData::HumanCharacterData& knight = GameData::HumanCharacters[kKnight];
    EXPECT_TRUE(knight.IsUnlocked);
    EXPECT_TRUE(knight.IsDiscovered);
    EXPECT_FALSE(knight.IsTemporaryUnlocked);
    EXPECT_EQ(SavedHumans().back(), kKnight) << "the dock rewrote its saved list";
    const auto bought = Logged("Shop_Buy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(Text(bought[0], "Type"), "Human");
    EXPECT_EQ(Text(bought[0], "Name"), "Human_Knight");
    EXPECT_EQ(Text(bought[0], "Currency"), "Star");
    ASSERT_NE(bought[0].Find("Price"), nullptr);
    EXPECT_EQ(std::get<std::int64_t>(*bought[0].Find("Price")), 30);

    EXPECT_TRUE(shop->IsForced());
    EXPECT_FALSE(shop->closeUiItem->IsEnabled());
    EXPECT_TRUE(shop->completeStateBuyButton->ActiveSelf());
    EXPECT_TRUE(shop->completeStateFreeUnlockButton->ActiveSelf());
    EXPECT_EQ(shop->priceText->GetText(), "");
    EXPECT_EQ(shop->currencyIcon->CurrentSpriteName(), "blank");

    eng.Advance(0.8f);
    EXPECT_FALSE(discoveries->IsDisplaying());
    eng.Advance(0.3f);
    EXPECT_TRUE(discoveries->IsDisplaying()) << "a second after the purchase";
    EXPECT_EQ(discoveries->discoveryIndex, kKnight);
    EXPECT_TRUE(shop->IsDisplaying());
    EXPECT_TRUE(shop->IsForced());
    EXPECT_TRUE(completions.empty());

    discoveries->HandleCloseClick();
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_FALSE(shop->IsForced());
    EXPECT_FALSE(shop->IsDisplaying());
    EXPECT_EQ(shop->shopKind, Kind::Idle);
    EXPECT_FALSE(shop->OnComplete.HasListeners());
}

// The book is told before the money, and the complete looks come after the refresh that the
// money event makes: at the money event Buy was already drawn unusable, not yet done.
TEST_F(ShopDialogTest, BookBeforeMoneyAndCompleteLooksAfterTheRefresh) {
    Stars() = 30;
    OpenKnight();
    ear.heard.clear();
    shop->OnBuyClick();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"UpdateBookNotification", "UpdateMoney"}));
    EXPECT_FALSE(ear.buyLiveAtMoney) << "the refresh saw 0 stars";
    EXPECT_FALSE(ear.completeLookAtMoney);
    EXPECT_TRUE(shop->completeStateBuyButton->ActiveSelf());
    EXPECT_FALSE(shop->disableStateBuyButton->ActiveSelf());
}

// Money that arrives from elsewhere while a purchase is being shown leaves Buy and the free unlock
// dead, and a buy or free unlock call then, or for an entry unlocked for good meanwhile, charges
// and lends nothing.
TEST_F(ShopDialogTest, NoSecondChargeWhileThePurchaseIsShown) {
    Stars() = 100;
    OpenKnight();
    shop->OnBuyClick();
    ASSERT_EQ(Stars(), 70);
    const engine::DateTime timer = ShopTimer();
    for (float wait : {0.5f, 0.6f}) {  // in the complete looks, then under the discoveries dialog
        SCOPED_TRACE(wait);
        eng.Advance(wait);
        Stars() += 50;  // a reward paid elsewhere
        game::GameManager::TriggerEvent(GameEvent::UpdateMoney);
        EXPECT_FALSE(shop->buyUiItem->IsEnabled());
        EXPECT_FALSE(shop->freeUnlockUiItem->IsEnabled());
        EXPECT_TRUE(shop->completeStateBuyButton->ActiveSelf());
        const int before = Stars();
        shop->OnBuyClick();
        shop->OnFreeUnlockClick();
        EXPECT_EQ(Stars(), before);
        EXPECT_EQ(ShopTimer(), timer);
        EXPECT_FALSE(GameData::HumanCharacters[kKnight].IsTemporaryUnlocked);
    }
    EXPECT_EQ(Logged("Shop_Buy").size(), 1u);
    discoveries->HandleCloseClick();

    // Offered, then unlocked for good by something else before the tap.
    OpenKnight();
    ASSERT_EQ(shop->shopKind, Kind::Idle) << "an unlocked entry is not offered";
    GameData::HumanCharacters[kKnight].IsUnlocked = false;
    OpenKnight();
    GameData::HumanCharacters[kKnight].IsUnlocked = true;
    const int before = Stars();
    shop->OnBuyClick();
    shop->OnFreeUnlockClick();
    EXPECT_EQ(Stars(), before);
    EXPECT_FALSE(shop->IsForced());
    EXPECT_EQ(Logged("Shop_Buy").size(), 1u);
    EXPECT_TRUE(Logged("Shop_TemporaryUnlock").empty());
}

// Without a discoveries dialog to hand over to, or with one that lacks its parts, the purchase
// still completes a second later: IsForced clears, OnComplete(true) comes and the shop hides, so
// the knight's box turns Normal and the other boxes open again.
TEST_F(ShopDialogTest, CompletesWithoutADiscoveriesDialog) {
    struct Case {
        const char* what;
        bool keepDialog;
    };
    for (const Case c : {Case{"none", false}, Case{"one without its parts", true}}) {
        SCOPED_TRACE(c.what);
        GameData::HumanCharacters[kKnight] = {};
        completions.clear();
        if (c.keepDialog) {
            shop->discoveriesDialog = discoveries;
            discoveries->isValid = false;
        } else {
            shop->discoveriesDialog = nullptr;
        }
        Stars() = 100;
        OpenKnight();
        shop->OnBuyClick();
        eng.Advance(1.1f);
        EXPECT_FALSE(shop->IsForced());
        EXPECT_EQ(completions, (std::vector<bool>{true, false}));
        EXPECT_FALSE(shop->IsDisplaying());
        EXPECT_TRUE(GameData::HumanCharacters[kKnight].IsUnlocked) << "the purchase stays";
        discoveries->isValid = true;
        discoveries->Hide(false);
    }
}

// The free unlock lends the entry: only IsTemporaryUnlocked, no money, no discovery, no bus
// event; the one timer then counts down for every other entry, and the button is live again once
// it is due.
TEST_F(ShopDialogTest, FreeUnlockLendsAndTheTimerIsShared) {
    const int stars = Stars();
    OpenKnight();
    ASSERT_TRUE(shop->freeUnlockUiItem->IsEnabled()) << "a fresh save's timer is due";
    EXPECT_TRUE(shop->enableStateFreeUnlockButton->ActiveSelf());
    ear.heard.clear();
    Tap(*shop->freeUnlockUiItem);
    const GameData::HumanCharacterData& knight = GameData::HumanCharacters[kKnight];
    EXPECT_TRUE(knight.IsTemporaryUnlocked);
    EXPECT_FALSE(knight.IsUnlocked);
    EXPECT_FALSE(knight.IsDiscovered);
    EXPECT_EQ(Stars(), stars);
    EXPECT_TRUE(ear.heard.empty());
    EXPECT_EQ(ShopTimer(), Now().AddSeconds(60));
    const auto lent = Logged("Shop_TemporaryUnlock");
    ASSERT_EQ(lent.size(), 1u);
    EXPECT_EQ(Text(lent[0], "Type"), "Human");
    EXPECT_EQ(Text(lent[0], "Name"), "Human_Knight");
    EXPECT_EQ(Text(lent[0], "Method"), "FreeUnlock");
    EXPECT_TRUE(shop->IsForced());
    EXPECT_TRUE(shop->disableStateBuyButton->ActiveSelf());
    EXPECT_EQ(shop->priceText->GetText(), "30") << "the price stays";
    eng.Advance(1.1f);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_FALSE(discoveries->IsDisplaying()) << "a loan is not a discovery";

    // Another entry: the button waits for the same timer.
    completions.clear();
    Open(&ShopDialog::InitHumanShop, kMaid);
    EXPECT_FALSE(shop->freeUnlockUiItem->IsEnabled());
    EXPECT_TRUE(shop->cooldownStateFreeUnlockButton->ActiveSelf());
    EXPECT_TRUE(shop->IsFreeUnlockCounting());
    EXPECT_EQ(Countdown(), "01:00");
    shop->OnFreeUnlockClick();
    EXPECT_FALSE(GameData::HumanCharacters[kMaid].IsTemporaryUnlocked) << "before the timer is due";
    device->Advance(30);
    eng.Advance(1.05f);
    EXPECT_EQ(Countdown(), "00:30");
    device->Advance(31);
    eng.Advance(1.05f);
    EXPECT_TRUE(shop->freeUnlockUiItem->IsEnabled());
    EXPECT_FALSE(shop->IsFreeUnlockCounting());
}

// The countdown shows minutes and seconds only: 1 h 5 min 30 s left reads 05:30.
TEST_F(ShopDialogTest, CountdownDropsTheHours) {
    ShopTimer() = Now().AddSeconds(3600 + 5 * 60 + 30);
    OpenKnight();
    EXPECT_EQ(Countdown(), "05:30");
}

// A loan ends with the run: after a reload the knight is locked again, and the timer is kept.
TEST_F(ShopDialogTest, TemporaryUnlockIsGoneAfterAReload) {
    OpenKnight();
    shop->OnFreeUnlockClick();
    ASSERT_TRUE(GameData::HumanCharacters[kKnight].IsTemporaryUnlocked);
    const engine::DateTime timer = ShopTimer();
    GameData::SaveAll();
    eng.DestroyAllObjects();
    GameData::Shutdown();
    GameData::Init(false);
    EXPECT_FALSE(GameData::HumanCharacters[kKnight].IsTemporaryUnlocked);
    EXPECT_FALSE(GameData::HumanCharacters[kKnight].IsUnlocked);
    EXPECT_EQ(ShopTimer(), timer);
}

// A character bought rewrites its kind's saved dock list from the boxes; an item rewrites none.
TEST_F(ShopDialogTest, OnlyACharacterPurchaseRewritesTheDockList) {
    struct Case {
        const char* what;
        void (ShopDialog::*init)(int);
        int index;
        bool rewritten;
    };
    const Case cases[] = {
        {"the knight", &ShopDialog::InitHumanShop, kKnight, true},
        {"the frog bow", &ShopDialog::InitItemShop, kFrogBow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stars() = 100;
        GameData::Dock.HumanCharacters.clear();  // a stale list the boxes would overwrite
        GameData::Dock.AnimalCharacters.clear();
        Open(c.init, c.index);
        ASSERT_NE(shop->shopKind, Kind::Idle);
        shop->OnBuyClick();
        EXPECT_EQ(!GameData::Dock.HumanCharacters.empty(), c.rewritten);
        EXPECT_TRUE(GameData::Dock.AnimalCharacters.empty()) << "no other kind's list";
        eng.Advance(1.1f);
        discoveries->HandleCloseClick();
    }
    EXPECT_EQ(Text(Logged("Shop_Buy").back(), "Type"), "Item");
    EXPECT_EQ(Text(Logged("Shop_Buy").back(), "Name"), "FrogBow_Blue");
    EXPECT_EQ(shop->rarityIcon->CurrentSpriteName(), "blank");
}

// What cannot be sold empties the dialog, with a line naming the list and the entry where the
// content is at fault; shown anyway it offers nothing and only closes. Closing an offer reports
// OnComplete(false) and resets; a hide while a success is shown reports nothing, and the
// completion that follows reports OnComplete(true).
TEST_F(ShopDialogTest, RefusedOffersClosesAndHidesWhileForced) {
    struct Case {
        const char* what;
        int index;
        const char* line;
    };
    const Case cases[] = {
        {"past the list", 99, "HumanConfig.humanCharacters has no entry 99"},
        {"no template", kKnight, "HumanConfig.humanCharacters[2] has no object template"},
        {"before the list", -1, "HumanConfig.humanCharacters has no entry -1"},
    };
    // The knight's entry without its template, for the length of the cases.
    struct TemplateTakenAway {
        game::HumanConfig::HumanCharacterConfig& entry = const_cast<game::HumanConfig::HumanCharacterConfig&>(
            game::HumanConfig::HumanCharacters()[kKnight]);
        const std::string kept = entry.prefab.name;
        TemplateTakenAway() { entry.prefab.name.clear(); }
        ~TemplateTakenAway() { entry.prefab.name = kept; }
    };
    auto away = std::make_unique<TemplateTakenAway>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        Open(&ShopDialog::InitHumanShop, c.index);
        EXPECT_EQ(shop->shopKind, Kind::Idle);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(shop->buyUiItem->IsEnabled());
        EXPECT_FALSE(shop->freeUnlockObject->ActiveSelf());
        EXPECT_TRUE(shop->closeUiItem->IsEnabled());
        EXPECT_EQ(Previews(), 0);
        shop->OnCloseClick();
    }
    away.reset();

    completions.clear();
    OpenKnight();
    Tap(*shop->closeUiItem);
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    EXPECT_EQ(shop->shopKind, Kind::Idle);
    shop->Show(false);
    EXPECT_FALSE(shop->buyUiItem->IsEnabled()) << "shown again without an init it offers nothing";
    shop->Hide(false);

    completions.clear();
    OpenKnight();
    shop->OnFreeUnlockClick();
    game::GameManager::GetPlayScreen()->HideAllDialogs(false);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(shop->IsForced());
    eng.Advance(1.1f);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
}

}  // namespace
