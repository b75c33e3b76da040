#pragma once

// The daily reward dialog on the game scene of the shell tests, on a device clock that moves only
// when told: a seven-day list of its own (day 1 pays 5 Stars), a box template made in code, and
// the dialog with every part it needs. The clock starts at 09:00 on 10 May 2040 (universal time
// is the local zone here); the store was loaded at that moment, as on a first run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PoolManager.h"
#include "engine/content/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "engine/services/TimeZone.h"
#include "engine/services/TrustedClock.h"
#include "engine/ui/ScrollableArea.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "meta/DailyRewardDialog.h"
#include "meta/DailyRewardDialog_RewardBox.h"
#include "support/TempDir.h"
#include "ui/UiSceneFixture.h"

namespace dailytest {

using game::DailyRewardDialog;
using Box = game::DailyRewardDialog_RewardBox;
using State = game::DailyRewardDialog_RewardBox::BoxState;

// Day 1 pays 5 Stars; the others a mix, the last 7 Diamonds.
inline const char* const kSevenDays = R"([
    {"image": "daily_star", "currencyType": "Star", "value": 5},
    {"image": "daily_heart", "currencyType": "Heart", "value": 2},
    {"image": "daily_star", "currencyType": "Star", "value": 3},
    {"image": "daily_diamond", "currencyType": "Diamond", "value": 4},
    {"image": "daily_heart", "currencyType": "Heart", "value": 5},
    {"image": "daily_star", "currencyType": "Star", "value": 6},
    {"image": "daily_diamond", "currencyType": "Diamond", "value": 7}])";

class DailyRewardTest : public uiscene::UiSceneTest {
public:
    testsupport::TempDir content;
    std::string savedRoot;
    engine::LocalTimeZoneOverride utc{engine::FixedTimeZone::FromMinutes(0)};
    std::shared_ptr<engine::FakeDeviceClock> device;
    engine::SceneObject* boxTemplate = nullptr;
    DailyRewardDialog* dialog = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        savedRoot = engine::Assets::ContentRoot();
        engine::Assets::SetContentRoot(content.Path());
        UseDays(kSevenDays);
        device = std::make_shared<engine::FakeDeviceClock>(engine::DateTime(2040, 5, 10, 9, 0, 0, engine::DateTimeKind::Utc));
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(device));
        // A fresh save loaded at the clock's time, as on a first run.
        game::GameData::Shutdown();
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        game::GameData::Init(false);
        Analytics().SetCollectionEnabled(true);
        boxTemplate = &MakeBoxTemplate();
        dialog = &MakeDialog();
    }
    void TearDown() override {
        eng.DestroyAllObjects();
        engine::Assets::SetContentRoot(savedRoot);
        engine::Assets::ClearCache();
        game::GameConfig::Unload();
        GameSceneTest::TearDown();
    }

    // The game configuration with this reward list (a JSON array).
    void UseDays(const std::string& rewards) {
        content.Write("config/GameConfig.json",
                      R"({"$class": "GameConfig", "player": {"starterMoney": [0, 0, 0]},
                          "currency": {"icons": ["icon_star", "icon_heart", "icon_diamond"]},
                          "dailyReward": {"timeKey": "DailyReward", "rewards": )" +
                          rewards + "}}");
        game::GameConfig::Unload();
    }

    static engine::RecordingAnalytics& Analytics() {
        return static_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    }

    // Like a template of the content, it is active: its copies wake as they are made.
    engine::SceneObject& MakeBoxTemplate() {
        engine::SceneObject& o = engine::SceneObject::Create("BoxTemplate");
        o.SetActive(false);
        Box& b = o.AddComponent<Box>();
        b.rewardImage = &Child("Image", o).AddComponent<engine::Sprite>();
        b.currencyIcon = &Child("Currency", o).AddComponent<engine::Sprite>();
        b.dayText = &Text("Day", o);
        b.rewardText = &Text("Amount", o);
        b.claimEnableBg = &Child("EnableBg", o);
        b.claimDisableBg = &Child("DisableBg", o);
        b.claimCompleteBg = &Child("CompleteBg", o);
        b.rewardEffectPoint = &Child("EffectPoint", o);
        b.claimEnableTextColor = {1, 0, 0, 1};
        b.claimDisableTextColor = {0, 1, 0, 1};
        b.claimCompleteTextColor = {0, 0, 1, 1};
        o.SetActive(true);
        return o;
    }

    DailyRewardDialog& MakeDialog() {
        return Make<DailyRewardDialog>(
            "DailyReward",
            [this](DailyRewardDialog& d) {
                engine::SceneObject& o = d.GetSceneObject();
                d.showPosition = {0, 0, 0};
                d.hidePosition = {0, 2000, 0};
                d.closeUiItem = &Touchable("Close", &o, {300, 200, 0});
                d.timeTitleText = &Text("TimeTitle", o);
                d.timeCounterText = &Text("TimeCounter", o);
                d.freeBonusUiItem = &Touchable("FreeBonus", &o, {0, -200, 0});
                d.enableStateFreeBonusButton = &Child("Enable", d.freeBonusUiItem->GetSceneObject());
                d.disableStateFreeBonusButton = &Child("Disable", d.freeBonusUiItem->GetSceneObject());
                engine::SceneObject& strip = Child("Strip", o);
                strip.GetTransform().SetLocalPosition({-500, 50, 0});
                auto& area = strip.AddComponent<engine::ScrollableArea>();
                area.SetContentContainer(&Child("Content", strip));
                area.SetVisibleAreaLength(1000);
                d.rewardScrollArea = &area;
                d.rewardBoxPrefab = boxTemplate->GetComponent<Box>();
                d.rewardedShotSound = {"Click"};
            },
            root);
    }

    // Runs the game and the device's clock together.
    void Run(double seconds) {
        const float step = 1.0f / 30;
        const int steps = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < steps; i++) {
            device->Advance(step);
            eng.RunFrame(step);
        }
    }
    // The device's clock jumps on, as between two sessions of play.
    void Later(double hours) { device->Advance(hours * 3600); }

    void Open() {
        dialog->Show(false);
        eng.RunFrame(1.0f / 30);
    }
    // A tap on the free bonus, and the dialog's own close after it.
    void Claim() {
        Tap(*dialog->freeBonusUiItem);
        Run(1.6);
    }

    static int Combo() { return game::GameData::Player.DailyRewardCombo; }
    static int Money(game::CurrencyType c) { return game::GameData::Player.Money[static_cast<size_t>(c)]; }
    std::string Title() const { return dialog->timeTitleText->GetText(); }
    std::string Counter() const { return dialog->timeCounterText->GetText(); }
    Box& BoxAt(size_t day) const { return *dialog->rewardBoxes.at(day).Get(); }
    int LiveBoxes() const { return game::PoolManager::CountSpawned(boxTemplate); }
};

}  // namespace dailytest
