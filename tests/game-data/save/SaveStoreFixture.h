#pragma once

#include "support/TempDir.h"

// A save store on a clean slate for every test: an in-memory save, a device clock that moves
// only when told to, a fixed time zone, its own content folder with a small configuration, and
// the log captured.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/services/DateTime.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "engine/services/TimeZone.h"
#include "engine/services/TrustedClock.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Money.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PlantConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"

namespace savetest {

// A folder of its own, removed with everything in it afterwards.
using ScratchDir = testsupport::TempDir;

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& param) const {
        return param.param.name;
    }
};

inline void UnloadConfigs() {
    game::GameConfig::Unload();
    game::HumanConfig::Unload();
    game::AnimalConfig::Unload();
    game::SpiritConfig::Unload();
    game::ItemConfig::Unload();
    game::FoodConfig::Unload();
    game::PlantConfig::Unload();
    game::StickerBookConfig::Unload();
    engine::Assets::ClearCache();
}

// The small configuration the tests run on. Humans cover every starting state:
//   0 None + startInDock        unlocked, discovered
//   1 None                      unlocked
//   2 Buy                       neither
//   3 UnlockGame + dock + template      unlocked, discovered
//   4 UnlockGame + dock, template file missing   neither
//   5 UnlockGame + template, not in the dock      neither
//   6 Special                   neither
//   7 WatchVideo                neither
// Animals: 0 UnlockGame + dock with a template, 1 the same without one (an empty table slot).
// Sticker collection 2 has eleven stickers.
inline constexpr int kHumans = 8, kAnimals = 2, kSpirits = 2, kSpecialItems = 2, kSpecialFoods = 3;
inline constexpr int kStickerCounts[] = {1, 2, 11};
inline constexpr int kStickers = 1 + 2 + 11;
inline constexpr int kStarterMoney[] = {100, 20, 5};

inline void WriteSmallConfig(const ScratchDir& dir) {
    dir.Write("config/GameConfig.json", R"({"$class": "GameConfig",
        "player": {"starterMoney": [100, 20, 5]},
        "setting": {"audioMusicVolume": 0.5, "audioSoundVolume": 0.75}})");
    dir.Write("config/HumanConfig.json", R"({"$class": "HumanConfig", "humanCharacters": [
        {"unlockMethod": "None", "startInDock": true},
        {"unlockMethod": "None"},
        {"unlockMethod": "Buy", "startInDock": true, "prefab": "HumanA"},
        {"unlockMethod": "UnlockGame", "startInDock": true, "prefab": "HumanA"},
        {"unlockMethod": "UnlockGame", "startInDock": true, "prefab": "NoSuchHuman"},
        {"unlockMethod": "UnlockGame", "prefab": "HumanA"},
        {"unlockMethod": "Special", "startInDock": true, "prefab": "HumanA"},
        {"unlockMethod": "WatchVideo", "startInDock": true, "prefab": "HumanA"}]})");
    dir.Write("config/AnimalConfig.json", R"({"$class": "AnimalConfig",
        "animalCharacters": [
            {"unlockMethod": "UnlockGame", "startInDock": true,
             "animalData": {"typeId": 1, "subtypeId": 0, "subtype2Id": 0, "prefabId": 1}},
            {"unlockMethod": "UnlockGame", "startInDock": true,
             "animalData": {"typeId": 1, "subtypeId": 0, "subtype2Id": 0, "prefabId": 0}}],
        "prefab": {"cat": [null, "AnimalCat"]}})");
    dir.Write("config/SpiritConfig.json", R"({"$class": "SpiritConfig", "spiritCharacters": [
        {"unlockMethod": "None", "startInDock": true}, {"unlockMethod": "Buy"}]})");
    dir.Write("config/ItemConfig.json", R"({"$class": "ItemConfig", "specialItems": [
        {"unlockMethod": "None"}, {"unlockMethod": "WatchVideo"}]})");
    dir.Write("config/FoodConfig.json", R"({"$class": "FoodConfig", "specialFoods": [{}, {}, {}]})");
    dir.Write("config/StickerBookConfig.json", R"({"$class": "StickerBookConfig", "stickerCollections": [
        {"stickers": [{}]}, {"stickers": [{}, {}]},
        {"stickers": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}]})");
    dir.Write("templates/HumanA.json", R"({"name": "HumanA"})");
    dir.Write("templates/AnimalCat.json", R"({"name": "AnimalCat"})");
}

// The plain keys every first run writes, spelled out from the save format, for `lists` (humans,
// animals, spirits, special items, special foods) and sticker collections of the given sizes.
std::set<std::string> ExpectedPlainKeys(const std::vector<int>& perEntryLists, const std::vector<int>& stickers);
// The keys the store writes to the tamper-resistant storage.
std::set<std::string> ExpectedSecureKeys();

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = engine::Assets::ContentRoot();
        engine::Services::Reset();
        game::GameData::Shutdown();
        game::GameMoney::SetUpdateMoneyHook(nullptr);
        UnloadConfigs();
        WriteSmallConfig(content);
        engine::Assets::SetContentRoot(content.Path());

        UseEmptySave();
        device = std::make_shared<engine::FakeDeviceClock>(StartTime());
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(device));
    }

    void TearDown() override {
        game::GameData::Shutdown();
        game::GameMoney::SetUpdateMoneyHook(nullptr);
        engine::Services::Reset();
        engine::Assets::SetContentRoot(previousRoot);
        UnloadConfigs();
    }

    // 2024-03-05 10:00 local, an hour east of Greenwich.
    static engine::DateTime StartTime() { return engine::DateTime(2024, 3, 5, 9, 0, 0, engine::DateTimeKind::Utc); }

    // An empty save in memory, as on a new device.
    void UseEmptySave() {
        game::GameData::Shutdown();
        auto memory = std::make_unique<engine::MemoryPreferenceStore>();
        store = memory.get();
        engine::Services::SetPreferences(std::move(memory));
    }

    // The next run of the game on what was committed: the store forgets everything and the
    // storages read the committed save again.
    void NewRun() {
        game::GameData::Shutdown();
        store->Reload();
    }

    // A writable run that makes some progress and saves it; then the next run begins (before its
    // Init). Returns the number of commits made.
    size_t SaveAndStartAgain(void (*makeProgress)()) {
        game::GameData::Init(false);
        makeProgress();
        game::GameData::SaveAll();
        const size_t commits = store->Commits().size();
        NewRun();
        return commits;
    }

    // Only the store's own lines, in order.
    std::vector<std::string> DataLines() const {
        std::vector<std::string> out;
        for (const std::string& line : log.Lines())
            if (line.rfind("DATA : ", 0) == 0) out.push_back(line);
        return out;
    }

    std::set<std::string> CommittedPlainKeys() const {
        std::set<std::string> keys;
        for (const auto& [key, value] : store->CommittedPlain()) keys.insert(key);
        return keys;
    }
    std::set<std::string> CommittedSecureKeys() const {
        std::set<std::string> keys;
        for (const auto& [key, value] : store->CommittedSecure()) keys.insert(key);
        return keys;
    }
    const engine::PreferenceValue* CommittedPlain(std::string_view key) const {
        const auto it = store->CommittedPlain().find(key);
        return it != store->CommittedPlain().end() ? &it->second : nullptr;
    }

    engine::IPreferenceStorage& Plain() { return store->Plain(); }
    engine::ISecurePreferenceStorage& Secure() { return store->Secure(); }
    // Writes entries straight into the committed save, as an earlier run (or an editor) left it.
    void Commit() { ASSERT_TRUE(store->FlushAll()); }

    engine::LocalTimeZoneOverride zone{engine::FixedTimeZone::FromMinutes(60)};
    engine::LogCapture log;
    ScratchDir content;
    std::string previousRoot;
    engine::MemoryPreferenceStore* store = nullptr;
    std::shared_ptr<engine::FakeDeviceClock> device;
};

}  // namespace savetest
