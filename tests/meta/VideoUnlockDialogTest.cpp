// The star key dialog on the sample game scene: the bar and its step markers, a key at a time
// on one cooldown shared by every entry and kept apart from the shop's, the last key's hand-over
// to the discoveries dialog, what a restart keeps, and the Maid unlocked through her dock box with
// taps over two sessions on a device clock that moves only when told.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "dock/DockPanel.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "engine/services/TrustedClock.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Timers.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "meta/VideoUnlockDialog.h"
#include "support/SampleSceneFixture.h"
#include "ui/DiscoveriesDialog.h"
#include "support/QuestsDone.h"

namespace {

using game::GameData;
using game::VideoUnlockDialog;
using DiscoveryKind = game::DiscoveriesDialog::DiscoveryKind;

constexpr int kMaid = 4;        // human entry, two keys, in the dock from the first run
constexpr int kLampFairy = 2;   // spirit entry, two keys
constexpr int kAngelWing = 2;   // special item entry, two keys
constexpr int kJester = 6;      // the docked starter
constexpr float kCooldown = 60; // GameConfig.videoUnlock.freeUnlockCooldown

// Hears the bus events a test asks for.
struct BusEar : engine::Behaviour {
    int bookNotifications = 0;
    void OnBook() { bookNotifications++; }
};

class VideoUnlockDialogTest : public testsupport::SampleSceneTest {
protected:
    std::shared_ptr<engine::FakeDeviceClock> device;
    engine::MemoryPreferenceStore* store = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    VideoUnlockDialog* dialog = nullptr;
    game::DiscoveriesDialog* discoveries = nullptr;
    BusEar* ear = nullptr;
    // What the listener heard, in order.
    std::vector<bool> completions;
    // Entry amounts changed by a test, put back afterwards.
    std::vector<std::function<void()>> restore;

    void SetUp() override {
        SampleSceneTest::SetUp();
        device = std::make_shared<engine::FakeDeviceClock>(
            engine::DateTime(2040, 5, 6, 10, 0, 0, engine::DateTimeKind::Utc));
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(device));
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        recording->SetCollectionEnabled(true);
        analytics = recording.get();
        engine::Services::SetAnalytics(std::move(recording));
        FreshSave();
    }
    void TearDown() override {
        for (auto r = restore.rbegin(); r != restore.rend(); ++r) (*r)();
        SampleSceneTest::TearDown();
    }
    // A new device's empty save.
    void FreshSave() {
        auto memory = std::make_unique<engine::MemoryPreferenceStore>();
        store = memory.get();
        engine::Services::SetPreferences(std::move(memory));
    }

    // A session of the game on the store: the game scene, the Play screen and its menu.
    void StartSession() {
        GameData::Init(false);
        testsupport::CompleteAllQuests();
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        eng.Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
        game::PlayScreen* play = game::GameManager::GetPlayScreen();
        ASSERT_NE(play, nullptr);
        play->SwitchUiMode(game::UiMode::Menu, false);
        eng.Advance(0.5f);
        dialog = dynamic_cast<VideoUnlockDialog*>(play->VideoUnlockDialog());
        discoveries = play->DiscoveriesDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isInitialized) << "the sample content sets every reference";
        ASSERT_NE(discoveries, nullptr);
        ear = &engine::SceneObject::Create("Ear").AddComponent<BusEar>();
        game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, ear, &BusEar::OnBook);
    }
    // The game quits (saving) and starts again on what it saved.
    void Restart() {
        GameData::SaveAll();
        eng.DestroyAllObjects();
        GameData::Shutdown();
        store->Reload();
        StartSession();
    }

    void SetHumanAmount(int index, int amount) {
        auto& entry = const_cast<game::HumanConfig::HumanCharacterConfig&>(
            game::HumanConfig::HumanCharacters()[static_cast<size_t>(index)]);
        const int kept = entry.amountToUnlock;
        entry.amountToUnlock = amount;
        restore.push_back([&entry, kept] { entry.amountToUnlock = kept; });
    }

    // Opened as a dock box opens it, with a listener that stays subscribed.
    void Open(const std::function<void(VideoUnlockDialog&)>& init) {
        dialog->ClearEvent();
        dialog->OnComplete.AddFunction(nullptr, [this](bool done) { completions.push_back(done); });
        init(*dialog);
        dialog->Show(true);
        eng.Advance(0.3f);
    }
    void OpenMaid() {
        Open([](VideoUnlockDialog& d) { d.InitUnlockHuman(kMaid); });
    }

    std::string CountText() const { return dialog->progressCountText->GetText(); }
    std::string Sentence() const { return dialog->progressDescriptionText->GetText(); }
    static std::string SentenceFor(int missing) {
        return "Collect <#FF0064>" + std::to_string(missing) + "</color> star key to permanent unlock.";
    }
    // The step markers' x, from the marker point.
    std::vector<float> Markers() const {
        std::vector<float> xs;
        for (engine::Transform* m : dialog->progressBarPoint->GetTransform().Children())
            if (!m->GetSceneObject().IsDestroyed() && m->GetSceneObject().ActiveSelf())
                xs.push_back(m->GetLocalPosition().x);
        return xs;
    }
    bool Usable() const {
        return dialog->freeUnlockUiItem->IsEnabled() && dialog->enableStateFreeUnlockButton->ActiveSelf() &&
               !dialog->cooldownStateFreeUnlockButton->ActiveSelf();
    }
    std::vector<int64_t> KeyTimes() const {
        std::vector<int64_t> times;
        for (const auto& e : analytics->EventsNamed("VideoUnlock_Unlock"))
            times.push_back(std::get<int64_t>(*e.Find("Times")));
        return times;
    }
    static std::vector<int> SavedDockHumans() {
        std::vector<int> ids;
        for (const auto& d : GameData::Dock.HumanCharacters) ids.push_back(d.HumanCharacterId);
        return ids;
    }
    static GameData::HumanCharacterData& Maid() { return GameData::HumanCharacters[kMaid]; }

    // The device's time passes, and the game's with it.
    void Wait(double seconds) {
        device->Advance(seconds);
        eng.Advance(static_cast<float>(seconds));
    }
};

// Three keys: markers at a third and two thirds of the bar; each key counts once ("Times" after
// the increment), unlocks until the restart and completes a second later; the cooldown holds the
// next; the third unlocks for good, rewrites the dock's saved list and shows the discoveries
// dialog, and the dialog completes only when that one hides.
TEST_F(VideoUnlockDialogTest, ThreeKeysFillTheBarAndTheLastUnlocksForGood) {
    SetHumanAmount(kMaid, 3);
    StartSession();
    OpenMaid();
    EXPECT_EQ(dialog->unlockKind, VideoUnlockDialog::UnlockKind::Human);
    EXPECT_EQ(dialog->targetName, "Human_Maid");
    const float width = dialog->progressBarWidth;
    ASSERT_GT(width, 0);
    const std::vector<float> markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_NEAR(markers[0], width / 3, 1e-3);
    EXPECT_NEAR(markers[1], 2 * width / 3, 1e-3);
    EXPECT_FLOAT_EQ(dialog->progressBar->GetValue(), 0);
    EXPECT_EQ(CountText(), "0 / 3");
    EXPECT_EQ(Sentence(), SentenceFor(3));
    EXPECT_EQ(dialog->displayPoint->GetTransform().Children().size(), 1u) << "the Maid's preview";
    ASSERT_TRUE(Usable());

    for (int key = 1; key <= 2; key++) {
        SCOPED_TRACE(key);
        completions.clear();
        dialog->OnFreeUnlockClick();
        EXPECT_EQ(Maid().TemporaryUnlockCount, key);
        EXPECT_TRUE(Maid().IsTemporaryUnlocked);
        EXPECT_FALSE(Maid().IsUnlocked);
        EXPECT_TRUE(dialog->IsForced());
        EXPECT_FALSE(dialog->closeUiItem->IsEnabled());
        EXPECT_TRUE(dialog->completeStateFreeUnlockButton->ActiveSelf());
        EXPECT_EQ(CountText(), std::to_string(key) + " / 3");
        EXPECT_EQ(Sentence(), SentenceFor(3 - key));
        EXPECT_FLOAT_EQ(dialog->progressBar->GetValue(), static_cast<float>(key) / 3);
        EXPECT_EQ(Markers().size(), 2u) << "the markers stay";
        eng.Advance(0.9f);
        EXPECT_TRUE(completions.empty());
        eng.Advance(0.2f);
        // The listener that stays hears the success, then the hide.
        EXPECT_EQ(completions, (std::vector<bool>{true, false}));
        EXPECT_FALSE(dialog->IsForced());
        EXPECT_FALSE(dialog->IsDisplaying());
        EXPECT_EQ(dialog->unlockKind, VideoUnlockDialog::UnlockKind::Idle);

        // Opened again at once: the cooldown's look, and a click gives nothing.
        OpenMaid();
        EXPECT_FALSE(Usable());
        EXPECT_TRUE(dialog->cooldownStateFreeUnlockButton->ActiveSelf());
        EXPECT_TRUE(dialog->IsFreeUnlockCounting());
        EXPECT_EQ(dialog->freeUnlockCooldownText->GetText(), "01:00");
        dialog->OnFreeUnlockClick();
        EXPECT_EQ(Maid().TemporaryUnlockCount, key);
        Wait(30);
        EXPECT_EQ(dialog->freeUnlockCooldownText->GetText(), "00:30");
        Wait(kCooldown - 30 + 0.5);
        EXPECT_TRUE(Usable()) << "the countdown refreshed the dialog when the time was up";
        EXPECT_FALSE(dialog->IsFreeUnlockCounting());
    }
    EXPECT_EQ(SavedDockHumans(), std::vector<int>{kJester});
    EXPECT_EQ(ear->bookNotifications, 0);

    completions.clear();
    dialog->OnFreeUnlockClick();
    EXPECT_EQ(Maid().TemporaryUnlockCount, 3);
    EXPECT_TRUE(Maid().IsUnlocked);
    EXPECT_TRUE(Maid().IsDiscovered);
    EXPECT_EQ(ear->bookNotifications, 1);
    EXPECT_EQ(SavedDockHumans(), (std::vector<int>{kJester, kMaid}));
    EXPECT_EQ(CountText(), "3 / 3");
    EXPECT_EQ(Sentence(), SentenceFor(0));
    eng.Advance(1.1f);
    EXPECT_TRUE(discoveries->IsDisplaying());
    EXPECT_EQ(discoveries->discoveryKind, DiscoveryKind::Human);
    EXPECT_EQ(discoveries->discoveryIndex, kMaid);
    EXPECT_TRUE(dialog->IsForced()) << "forced under the discoveries dialog";
    EXPECT_TRUE(dialog->IsDisplaying());
    EXPECT_TRUE(completions.empty());
    discoveries->Hide(false);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dialog->IsForced());
    EXPECT_FALSE(dialog->IsDisplaying());

    EXPECT_EQ(KeyTimes(), (std::vector<int64_t>{1, 2, 3}));
    const auto events = analytics->EventsNamed("VideoUnlock_Unlock");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::get<std::string>(*events[2].Find("Type")), "Human");
    EXPECT_EQ(std::get<std::string>(*events[2].Find("Name")), "Human_Maid");
    EXPECT_EQ(std::get<std::string>(*events[2].Find("Method")), "FreeUnlock");

    // An entry unlocked for good is not offered again.
    OpenMaid();
    EXPECT_EQ(dialog->unlockKind, VideoUnlockDialog::UnlockKind::Idle);
}

// One key needed, or an amount below one (a content error, logged and counted as one): no
// markers, "0 / 1", and the first key unlocks for good.
TEST_F(VideoUnlockDialogTest, OneKeyOrLessUnlocksWithTheFirstKey) {
    for (int amount : {1, 0, -2}) {
        SCOPED_TRACE(amount);
        SetHumanAmount(kMaid, amount);
        StartSession();
        OpenMaid();
        EXPECT_TRUE(Markers().empty());
        EXPECT_EQ(CountText(), "0 / 1");
        EXPECT_EQ(Sentence(), SentenceFor(1));
        EXPECT_EQ(log.Contains("VideoUnlockDialog : /config/HumanConfig.json humanCharacters[4] amountToUnlock is " +
                               std::to_string(amount) + "; one star key unlocks it"),
                  amount < 1);
        dialog->OnFreeUnlockClick();
        EXPECT_TRUE(Maid().IsUnlocked);
        EXPECT_EQ(Maid().TemporaryUnlockCount, 1);
        EXPECT_EQ(CountText(), "1 / 1");
        eng.Advance(1.1f);
        EXPECT_TRUE(discoveries->IsDisplaying());
        eng.DestroyAllObjects();
        GameData::Shutdown();
        FreshSave();
    }
}

// One timer spaces the keys of every entry of the dialog, of any kind; the shop's timer is
// another: a key leaves the shop's free unlock due, and the shop's cooldown does not hold a key.
TEST_F(VideoUnlockDialogTest, TheCooldownIsSharedByEveryEntryAndApartFromTheShops) {
    StartSession();
    ASSERT_NE(game::GameConfig::VideoUnlock().TimeKey(), game::GameConfig::Shop().TimeKey());
    game::GameTimers::SetCooldown(game::GameConfig::Shop().TimeKey(), 3600);
    OpenMaid();
    ASSERT_TRUE(Usable()) << "the shop's cooldown does not hold a key";
    dialog->OnFreeUnlockClick();
    eng.Advance(1.1f);
    ASSERT_EQ(Maid().TemporaryUnlockCount, 1);

    game::GameTimers::SetCooldown(game::GameConfig::Shop().TimeKey(), 0);
    EXPECT_TRUE(GameData::IsTimeReached(game::GameConfig::Shop().TimeKey())) << "a key leaves the shop's timer";
    const std::pair<const char*, std::function<void(VideoUnlockDialog&)>> others[] = {
        {"spirit", [](VideoUnlockDialog& d) { d.InitUnlockSpirit(kLampFairy); }},
        {"item", [](VideoUnlockDialog& d) { d.InitUnlockItem(kAngelWing); }},
    };
    for (const auto& [kind, init] : others) {
        SCOPED_TRACE(kind);
        Open(init);
        EXPECT_NE(dialog->unlockKind, VideoUnlockDialog::UnlockKind::Idle);
        EXPECT_FALSE(Usable());
        dialog->OnFreeUnlockClick();
        dialog->Hide(false);
    }
    EXPECT_EQ(GameData::SpiritCharacters[kLampFairy].TemporaryUnlockCount, 0);
    EXPECT_EQ(GameData::SpecialItems[kAngelWing].TemporaryUnlockCount, 0);

    Wait(kCooldown + 1);
    Open([](VideoUnlockDialog& d) { d.InitUnlockItem(kAngelWing); });
    ASSERT_TRUE(Usable());
    dialog->OnFreeUnlockClick();
    EXPECT_EQ(GameData::SpecialItems[kAngelWing].TemporaryUnlockCount, 1);
    EXPECT_TRUE(GameData::SpecialItems[kAngelWing].IsTemporaryUnlocked);
    const auto events = analytics->EventsNamed("VideoUnlock_Unlock");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<std::string>(*events[1].Find("Type")), "Item");
    EXPECT_EQ(std::get<std::string>(*events[1].Find("Name")), "AngelWing_01");
}

// Without a discoveries dialog the last key still completes: the dialog is not left forced (which
// would keep every locked box shut until a restart), it reports OnComplete(true) and hides, and
// the unlock stays stored.
TEST_F(VideoUnlockDialogTest, TheLastKeyCompletesWithoutADiscoveriesDialog) {
    SetHumanAmount(kMaid, 1);
    StartSession();
    dialog->discoveriesDialog = nullptr;
    OpenMaid();
    dialog->OnFreeUnlockClick();
    EXPECT_TRUE(dialog->IsForced());
    eng.Advance(1.1f);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dialog->IsForced());
    EXPECT_FALSE(dialog->IsDisplaying());
    EXPECT_TRUE(Maid().IsUnlocked);
    EXPECT_FALSE(discoveries->IsDisplaying());
}

// Entries the dialog cannot offer leave it empty: it offers no key and a click changes nothing.
// Closing it tells the listener false.
TEST_F(VideoUnlockDialogTest, RefusedEntriesOfferNothingAndCloseTellsFalse) {
    StartSession();
    GameData::HumanCharacters[0].IsUnlocked = true;
    const std::pair<const char*, std::function<void(VideoUnlockDialog&)>> refused[] = {
        {"unlocked for good", [](VideoUnlockDialog& d) { d.InitUnlockHuman(0); }},
        {"past the list", [](VideoUnlockDialog& d) { d.InitUnlockHuman(99); }},
        {"before the list", [](VideoUnlockDialog& d) { d.InitUnlockAnimal(-1); }},
    };
    for (const auto& [name, init] : refused) {
        SCOPED_TRACE(name);
        OpenMaid();
        Open(init);
        EXPECT_EQ(dialog->unlockKind, VideoUnlockDialog::UnlockKind::Idle);
        EXPECT_EQ(dialog->targetIndex, -1);
        EXPECT_FALSE(dialog->freeUnlockObject->ActiveSelf());
        EXPECT_TRUE(Markers().empty());
        EXPECT_TRUE(dialog->displayPoint->GetTransform().Children().empty());
        EXPECT_EQ(CountText(), "");
        dialog->OnFreeUnlockClick();
        EXPECT_EQ(Maid().TemporaryUnlockCount, 0);
        dialog->Hide(false);
    }
    completions.clear();
    OpenMaid();
    dialog->OnCloseClick();
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_FALSE(dialog->OnComplete.HasListeners());
    EXPECT_TRUE(analytics->EventsNamed("VideoUnlock_Unlock").empty());
}

// ---- the Maid through her dock box, with taps ----

class VideoUnlockMaidTest : public VideoUnlockDialogTest {
protected:
    game::DockPanel_HumanBox* MaidBox() const {
        auto* dock = dynamic_cast<game::DockPanel*>(game::GameManager::GetPlayScreen()->DockPanel());
        if (!dock) return nullptr;
        for (const auto& box : dock->ChildHumanBoxes())
            if (box && box->CollectHuman() && box->CollectHuman()->data.humanCharacterId == kMaid) return box.Get();
        return nullptr;
    }
    // A finger down and up over the object, as a player's tap.
    void Tap(const engine::SceneObject& o) {
        engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
        const engine::Vector3 s = game::GameManager::GetMainCamera()->WorldToScreenPoint(o.GetTransform().GetPosition());
        const double now = eng.GetTimeState().unscaledTime;
        script.Press(now, 0, {s.x, s.y});
        script.Release(now + 0.05, 0, {s.x, s.y});
        eng.Advance(0.1f);
    }
    void TapFreeKey() { Tap(dialog->freeUnlockUiItem->GetSceneObject()); }
};

// A first session: a tap on the Maid's box opens the dialog on her; a tap on the free key gives
// her first key, and she is free to play with until the game quits (her box Normal 2 s after the
// dialog completes). The next session finds her box locked again, the dialog showing 1 / 2 and
// the cooldown still running; once the device's clock is past it, the second key unlocks her for
// good: the discoveries dialog shows her, and when it hides the box turns Normal, and stays so in
// a third session.
TEST_F(VideoUnlockMaidTest, TheSecondKeyAfterTheCooldownUnlocksTheMaidForGood) {
    StartSession();
    game::DockPanel_HumanBox* box = MaidBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetBoxMode(), game::DockBoxMode::ViedoUnlock);
    Tap(box->GetSceneObject());
    eng.Advance(0.3f);
    ASSERT_TRUE(dialog->IsDisplaying());
    EXPECT_EQ(dialog->targetIndex, kMaid);
    EXPECT_EQ(CountText(), "0 / 2");
    TapFreeKey();
    EXPECT_EQ(Maid().TemporaryUnlockCount, 1);
    EXPECT_TRUE(Maid().IsTemporaryUnlocked);
    eng.Advance(1.0f);
    EXPECT_FALSE(dialog->IsDisplaying());
    eng.Advance(2.1f);
    EXPECT_EQ(box->GetBoxMode(), game::DockBoxMode::Normal);

    Restart();
    EXPECT_EQ(Maid().TemporaryUnlockCount, 1);
    EXPECT_FALSE(Maid().IsTemporaryUnlocked);
    box = MaidBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetBoxMode(), game::DockBoxMode::ViedoUnlock);
    Tap(box->GetSceneObject());
    eng.Advance(0.3f);
    ASSERT_TRUE(dialog->IsDisplaying());
    EXPECT_EQ(CountText(), "1 / 2");
    EXPECT_EQ(Sentence(), SentenceFor(1));
    EXPECT_FALSE(Usable()) << "the cooldown was saved with the timers";
    TapFreeKey();
    EXPECT_EQ(Maid().TemporaryUnlockCount, 1);

    Wait(kCooldown);
    ASSERT_TRUE(Usable());
    TapFreeKey();
    EXPECT_TRUE(Maid().IsUnlocked);
    EXPECT_EQ(Maid().TemporaryUnlockCount, 2);
    eng.Advance(1.0f);
    EXPECT_TRUE(discoveries->IsDisplaying());
    EXPECT_EQ(discoveries->discoveryIndex, kMaid);
    EXPECT_NE(box->GetBoxMode(), game::DockBoxMode::Normal) << "the box waits for the discoveries dialog";
    eng.Advance(discoveries->displayDuration);
    EXPECT_FALSE(discoveries->IsDisplaying());
    EXPECT_FALSE(dialog->IsDisplaying());
    eng.Advance(2.1f);
    EXPECT_EQ(box->GetBoxMode(), game::DockBoxMode::Normal);
    EXPECT_EQ(KeyTimes(), (std::vector<int64_t>{1, 2}));

    Restart();
    ASSERT_NE(MaidBox(), nullptr);
    EXPECT_EQ(MaidBox()->GetBoxMode(), game::DockBoxMode::Normal);
    EXPECT_TRUE(Maid().IsUnlocked);
}

}  // namespace
