// The saved format: which keys exist, in which storage, with which values, and how damaged or
// outdated saves load.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SaveStoreFixture.h"
#include "game-data/GameData.h"

namespace savetest {
namespace {

using engine::PreferenceValue;
using game::GameData;
using Area = GameData::WorldData::AreaData;

// The key set is compared as a whole, so an extra key fails the test just as a missing one does.
TEST_F(SaveStoreTest, AFirstRunWritesExactlyTheKeysOfTheFormat) {
    GameData::Init(false);
    // The last argument gives the length of each sticker collection, since a sticker's key holds
    // both its collection and its number within it.
    const std::set<std::string> expected =
        ExpectedPlainKeys({kHumans, kAnimals, kSpirits, kSpecialItems, kSpecialFoods}, {1, 2, 11});
    EXPECT_EQ(CommittedPlainKeys(), expected);
    // The total is also worked out by formula, apart from the helper that builds the set: a fixed
    // part, six keys per character or special item, three per special food and two per sticker.
    EXPECT_EQ(CommittedPlainKeys().size(),
              203u + 6u * (kHumans + kAnimals + kSpirits + kSpecialItems) + 3u * kSpecialFoods + 2u * kStickers);
    EXPECT_EQ(CommittedSecureKeys(), ExpectedSecureKeys());
    EXPECT_EQ(ExpectedSecureKeys().size(), 10u);
    // The trusted clock's latest time is the engine's own state, saved beside the game's keys.
    EXPECT_EQ(store->CommittedEngineState().count(engine::TrustedClock::DefaultKey), 1u);
}

// What a damaged save is recovered with: the keys of the format, in their own storage, for any
// length of the configuration lists and of the saved lists, and nothing else.
TEST_F(SaveStoreTest, TheSaveFormatDefinesItsKeysInTheirStorageAndNoOthers) {
    // The format is asked for before Init has run in this test, so its two predicates cannot wait
    // for the lists that Init loads.
    const engine::SaveKeyFormat format = GameData::SaveFormat();
    GameData::Init(false);
    // Each key is put to both predicates. A key accepted by both, or by the wrong one, would be
    // recovered into a storage where the load does not look for it.
    for (const std::string& key : CommittedPlainKeys()) {
        EXPECT_TRUE(format.plain(key)) << key;
        EXPECT_FALSE(format.secure(key)) << key;
    }
    for (const std::string& key : CommittedSecureKeys()) {
        EXPECT_TRUE(format.secure(key)) << key;
        EXPECT_FALSE(format.plain(key)) << key;
    }
    struct Case {
        const char* key;
        bool defined;  // in the plain storage
    };
    // An entry number must be written as the save itself writes it: 2147483647 is accepted, while
    // 2147483648 no longer fits a 32-bit int, and "04" or a missing number is refused. Numbers
    // past the configured lists are still accepted, but the counts of areas and quests are fixed,
    // so area 10 and quest 16 are not.
    const std::vector<Case> cases = {
        {"ZUNO_World_Area_9_HumanCharacter_9999_SleepSpotId", true},
        {"ZUNO_World_Area_0_AnimalCharacter_2147483647_ClingSpotId", true},
        {"ZUNO_Dock_SpiritCharacter_12_SpiritCharacterId", true},
        {"ZUNO_HumanCharacter_500_IsGiftUnlocked", true},  // a list the configuration has shortened
        {"ZUNO_SpecialFood_40_IsDisplayed", true},
        {"ZUNO_StickerCollection_30_Sticker_200_IsDiscovered", true},
        {"ZUNO_World_Area_10_IsSetStarterHuman", false},  // there are ten areas
        {"ZUNO_Quest_16_Progress", false},                // and sixteen quests
        {"ZUNO_Time_NoSuchTimer", false},
        {"ZUNO_World_Area_3_HumanCharacter_4_ClingSpotId", false},  // an animal's field
        {"ZUNO_Dock_HumanCharacter_0_IdleSpotId", false},
        {"ZUNO_SpecialFood_1_IsUnlocked", false},
        {"ZUNO_World_Area_3_HumanCharacter_04_HumanCharacterId", false},
        {"ZUNO_World_Area_3_HumanCharacter_2147483648_HumanCharacterId", false},
        {"ZUNO_World_Area_3_HumanCharacter__HumanCharacterId", false},
        {"ZUNO_StickerCollection_1_IsDiscovered", false},
        {"ZUNO_World_Cycl\xE9", false},
        {"ZUNO_World_Cycle ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(format.plain(c.key), c.defined);
        // This holds for the accepted rows as well: a plain key is not at the same time a secure
        // one.
        EXPECT_FALSE(format.secure(c.key));
    }
    // There are three currencies, numbered 0 to 2, so 3 is outside; "01" fails for its leading
    // zero.
    EXPECT_FALSE(format.secure("ZUNO_Player_Money_3"));
    EXPECT_FALSE(format.secure("ZUNO_Player_Money_01"));
}

TEST_F(SaveStoreTest, TheSampleConfigurationGivesTheKeyCountOfItsLists) {
    const std::string sample = GAME_CONTENT_DIR;
    // A fatal check, as a wrong path would otherwise show up later as empty lists and confusing
    // key counts.
    ASSERT_TRUE(std::filesystem::exists(sample + "/config/GameConfig.json"))
        << "the sample content has no configuration at " << sample << "/config/GameConfig.json";
    // The configurations already loaded are dropped and the root is changed before the first list
    // is read below, so that the sizes come from the sample content and not from the fixture's.
    UnloadConfigs();
    engine::Assets::SetContentRoot(sample);
    const int h = static_cast<int>(game::HumanConfig::HumanCharacters().size());
    const int a = static_cast<int>(game::AnimalConfig::AnimalCharacters().size());
    const int s = static_cast<int>(game::SpiritConfig::SpiritCharacters().size());
    const int i = static_cast<int>(game::ItemConfig::SpecialItems().size());
    const int f = static_cast<int>(game::FoodConfig::SpecialFoods().size());
    // The length of each collection is needed for the key names, the sum of them for the key
    // count.
    std::vector<int> stickers;
    int stickerTotal = 0;
    for (const auto& c : game::StickerBookConfig::StickerCollections()) {
        stickers.push_back(static_cast<int>(c.stickers.size()));
        stickerTotal += stickers.back();
    }

    GameData::Init(false);
    EXPECT_EQ(CommittedPlainKeys(), ExpectedPlainKeys({h, a, s, i, f}, stickers));
    // The same formula as for the fixture's content, here with the sizes read from the sample, so
    // the test goes on working when the sample's lists grow.
    EXPECT_EQ(CommittedPlainKeys().size(), static_cast<size_t>(203 + 6 * (h + a + s + i) + 3 * f + 2 * stickerTotal));
    EXPECT_EQ(CommittedSecureKeys(), ExpectedSecureKeys());
    // The sample content is complete: its first run reports nothing but the first run itself.
    EXPECT_EQ(DataLines(), (std::vector<std::string>{"DATA : No Game Data !!", "DATA : Set Default Game Data v1"}));
    // Puts the count into the test report, where it can be read without a failure.
    RecordProperty("plainKeys", static_cast<int>(CommittedPlainKeys().size()));
}

// The literal fixes the expected type along with the value, because comparing two variants also
// compares which alternative they hold: 0 is an int and equals neither 0.0f nor false.
struct KeyValue {
    const char* key;
    PreferenceValue value;
};

// Spot values of a first run: storages, types and defaults (booleans in the plain storage are 0/1).
TEST_F(SaveStoreTest, AFirstRunWritesEachDefaultWithItsType) {
    GameData::Init(false);
    const std::vector<KeyValue> plain = {
        {"ZUNO_Setting_AudioMusicVolume", 0.5f},
        {"ZUNO_Setting_AudioSoundVolume", 0.75f},
        {"ZUNO_World_IsSet", 0},
        {"ZUNO_World_Cycle", 0},
        {"ZUNO_World_Area_9_IsSetStarterSpirit", 0},
        {"ZUNO_World_Area_0_AnimalCharacterSize", 0},
        {"ZUNO_Dock_SpiritCharacterSize", 0},
        {"ZUNO_HumanCharacter_0_IsDiscovered", 1},
        {"ZUNO_HumanCharacter_0_IsUnlocked", 1},
        {"ZUNO_HumanCharacter_1_IsDiscovered", 0},
        {"ZUNO_HumanCharacter_1_TemporaryUnlockCount", 0},
        {"ZUNO_AnimalCharacter_0_IsUnlocked", 1},
        {"ZUNO_SpecialFood_2_IsDisplayed", 0},
        {"ZUNO_StickerCollection_2_Sticker_10_IsDiscovered", 0},
        {"ZUNO_Quest_15_IsActived", 0},
        {"ZUNO_Quest_0_Progress", 0},
    };
    for (const KeyValue& kv : plain) {
        const PreferenceValue* stored = CommittedPlain(kv.key);
        // Fatal, since the next line dereferences the pointer; the key in the message tells which
        // row is missing.
        ASSERT_NE(stored, nullptr) << kv.key;
        EXPECT_EQ(*stored, kv.value) << kv.key;
    }
    // Booleans keep their own type in the secure storage, so RateGame is expected as false and not
    // as 0. The three amounts of money are the configured starter money.
    const std::vector<KeyValue> secure = {
        {"ZUNO_Player_DailyRewardCombo", 0}, {"ZUNO_Player_TutorialProgress", 0}, {"ZUNO_Player_Money_0", 100},
        {"ZUNO_Player_Money_1", 20},         {"ZUNO_Player_Money_2", 5},          {"ZUNO_Player_RateGame", false},
        {"ZUNO_Player_DiscoveredAreaCount", 0}};
    for (const KeyValue& kv : secure) EXPECT_EQ(store->CommittedSecure().at(kv.key).value, kv.value) << kv.key;

    // Every date-time is the current local time in its binary form: negative, as local values are.
    const std::string now = std::to_string(engine::Services::Clock().Now().ToBinary());
    EXPECT_EQ(now.front(), '-');
    EXPECT_EQ(*CommittedPlain("ZUNO_Time_SecretReward_Underground_06"), PreferenceValue(now));
    EXPECT_EQ(*CommittedPlain("ZUNO_World_Area_5_LockTime"), PreferenceValue(now));
}

// One expected outcome: the name of a list, an index in it, and the two flags the entry must start
// with.
struct StartState {
    const char* list;
    int index;
    bool unlocked;
    bool discovered;
};

TEST_F(SaveStoreTest, EntriesStartUnlockedAndDiscoveredAsTheirConfigurationSays) {
    GameData::Init(false);
    // Returns the part that the four record types share, so one loop can check them all. Any name
    // other than the first three means the special items.
    auto record = [](const std::string& list, int i) -> const GameData::UnlockableData& {
        if (list == "human") return GameData::HumanCharacters.at(static_cast<size_t>(i));
        if (list == "animal") return GameData::AnimalCharacters.at(static_cast<size_t>(i));
        if (list == "spirit") return GameData::SpiritCharacters.at(static_cast<size_t>(i));
        return GameData::SpecialItems.at(static_cast<size_t>(i));
    };
    // The two flags are decided separately. An entry with the method None is unlocked even outside
    // the dock, but is discovered just when it starts there. UnlockGame needs both the dock and a
    // template that is really present: human 3 has both, human 4 lacks the template and human 5
    // the dock.
    const std::vector<StartState> cases = {
        {"human", 0, true, true},    // None, in the dock
        {"human", 1, true, false},   // None
        {"human", 2, false, false},  // Buy
        {"human", 3, true, true},    // UnlockGame, in the dock, with a template
        {"human", 4, false, false},  // ... whose template file is missing
        {"human", 5, false, false},  // UnlockGame with a template, not in the dock
        {"human", 6, false, false},  // Special
        {"human", 7, false, false},  // WatchVideo
        {"animal", 0, true, true},   // UnlockGame, in the dock, the template table has it
        {"animal", 1, false, false}, // ... the table's slot is empty
        {"spirit", 0, true, true},   {"spirit", 1, false, false},
        {"item", 0, true, false},    {"item", 1, false, false},
    };
    for (const StartState& c : cases) {
        const GameData::UnlockableData& r = record(c.list, c.index);
        EXPECT_EQ(r.IsUnlocked, c.unlocked) << c.list << " " << c.index;
        EXPECT_EQ(r.IsDiscovered, c.discovered) << c.list << " " << c.index;
        // The remaining flags do not depend on the configuration and start as false for each entry
        // checked.
        EXPECT_FALSE(r.IsSet || r.IsDisplayed || r.IsGiftUnlocked || r.IsTemporaryUnlocked);
    }
}

// Writes one record of each kind, compares the single keys, then loads them again in a new run.
TEST_F(SaveStoreTest, PlacementRecordsAreSavedFieldByField) {
    GameData::Init(false);
    // The fields after the position get different numbers, so two of them swapped in saving or
    // loading would show. For a human they are idle, sit, sleep and water, here 0, 1, 2, 3.
    GameData::World.Areas[3].HumanCharacters = {Area::HumanCharacterData(4, {1.5f, -2, 3}, 0, 1, 2, 3)};
    // An animal has a cling spot between idle and sit, so its numbers run 5 idle, 6 cling, 7 sit,
    // 8 sleep, 9 water.
    GameData::World.Areas[3].AnimalCharacters = {Area::AnimalCharacterData(1, {7, 8, 9}, 5, 6, 7, 8, 9)};
    // An id of -1 must be written as it is; saving does not check ids against the configuration.
    GameData::World.Areas[9].SpiritCharacters = {Area::SpiritCharacterData(-1, {0, 0, 0.25f}, 2)};
    GameData::Dock.AnimalCharacters = {GameData::DockData::AnimalCharacterData(0),
                                       GameData::DockData::AnimalCharacterData(1)};
    GameData::SaveAll();
    const std::vector<KeyValue> expected = {
        {"ZUNO_World_Area_3_HumanCharacterSize", 1},
        {"ZUNO_World_Area_3_HumanCharacter_0_HumanCharacterId", 4},
        {"ZUNO_World_Area_3_HumanCharacter_0_AreaPosition_X", 1.5f},
        {"ZUNO_World_Area_3_HumanCharacter_0_AreaPosition_Y", -2.0f},
        {"ZUNO_World_Area_3_HumanCharacter_0_AreaPosition_Z", 3.0f},
        {"ZUNO_World_Area_3_HumanCharacter_0_IdleSpotId", 0},
        {"ZUNO_World_Area_3_HumanCharacter_0_SitSpotId", 1},
        {"ZUNO_World_Area_3_HumanCharacter_0_SleepSpotId", 2},
        {"ZUNO_World_Area_3_HumanCharacter_0_WaterAreaId", 3},
        {"ZUNO_World_Area_3_AnimalCharacter_0_AnimalCharacterId", 1},
        {"ZUNO_World_Area_3_AnimalCharacter_0_IdleSpotId", 5},
        {"ZUNO_World_Area_3_AnimalCharacter_0_ClingSpotId", 6},
        {"ZUNO_World_Area_3_AnimalCharacter_0_SitSpotId", 7},
        {"ZUNO_World_Area_3_AnimalCharacter_0_SleepSpotId", 8},
        {"ZUNO_World_Area_3_AnimalCharacter_0_WaterAreaId", 9},
        {"ZUNO_World_Area_9_SpiritCharacterSize", 1},
        {"ZUNO_World_Area_9_SpiritCharacter_0_SpiritCharacterId", -1},
        {"ZUNO_World_Area_9_SpiritCharacter_0_AreaPosition_Z", 0.25f},
        {"ZUNO_World_Area_9_SpiritCharacter_0_IdleSpotId", 2},
        {"ZUNO_Dock_AnimalCharacterSize", 2},
        {"ZUNO_Dock_AnimalCharacter_0_AnimalCharacterId", 0},
        {"ZUNO_Dock_AnimalCharacter_1_AnimalCharacterId", 1},
    };
    for (const KeyValue& kv : expected) {
        const PreferenceValue* stored = CommittedPlain(kv.key);
        ASSERT_NE(stored, nullptr) << kv.key;
        EXPECT_EQ(*stored, kv.value) << kv.key;
    }
    // 8 keys per human, 9 per animal, 5 per spirit, 1 per dock entry.
    EXPECT_EQ(CommittedPlainKeys().size(), 324u + 8 + 9 + 5 + 2);

    // The checks so far looked at the stored keys; from here on the values have to come back
    // through a load.
    NewRun();
    GameData::Init(false);
    const Area::HumanCharacterData& h = GameData::World.Areas[3].HumanCharacters.at(0);
    EXPECT_EQ(h.HumanCharacterId, 4);
    EXPECT_EQ(h.AreaPosition.x, 1.5f);
    EXPECT_EQ(h.WaterAreaId, 3);
    EXPECT_EQ(GameData::World.Areas[3].AnimalCharacters.at(0).ClingSpotId, 6);
    EXPECT_EQ(GameData::World.Areas[9].SpiritCharacters.at(0).IdleSpotId, 2);
    EXPECT_EQ(GameData::Dock.AnimalCharacters.at(1).AnimalCharacterId, 1);
}

// Every committed key that starts with `prefix` and names an entry: their entry numbers.
std::set<int> EntryNumbers(const std::set<std::string>& keys, const std::string& prefix) {
    std::set<int> numbers;
    for (const std::string& key : keys) {
        // With a start of 0, rfind can match at the beginning alone, so this is a test for the
        // prefix.
        if (key.rfind(prefix, 0) != 0) continue;
        // stoi stops at the first character that is no digit, so "3_IdleSpotId" gives 3, and the
        // set folds the several keys of one entry into one number. The prefix must end in an
        // underscore: without it the list's size key would match too, and stoi would throw on
        // "Size".
        numbers.insert(std::stoi(key.substr(prefix.size())));
    }
    return numbers;
}

// Entries are saved by their position, so a list that gets shorter has to delete the keys behind
// its new end, or they would be left in the save as entries that no longer exist.
TEST_F(SaveStoreTest, ShrinkingAListLeavesNoStaleEntry) {
    GameData::Init(false);
    Area& area = GameData::World.Areas[4];
    for (int i = 0; i < 5; i++) {
        // The id and the X coordinate both equal the original index, so an entry can be recognised
        // after it has moved.
        area.HumanCharacters.emplace_back(i, engine::Vector3(float(i), 0, 0), -1, -1, -1, -1);
        area.AnimalCharacters.emplace_back(i, engine::Vector3(), -1, -1, -1, -1, -1);
        GameData::Dock.SpiritCharacters.emplace_back(i);
    }
    GameData::SaveAll();
    EXPECT_EQ(EntryNumbers(CommittedPlainKeys(), "ZUNO_World_Area_4_HumanCharacter_"), (std::set<int>{0, 1, 2, 3, 4}));

    // Removing from the front moves the rest down: the entries with ids 3 and 4 now stand at 0 and
    // 1. Key 0 must therefore be rewritten with id 3 and key 1 with X 4.0, while keys 2 to 4 must
    // go.
    area.HumanCharacters.erase(area.HumanCharacters.begin(), area.HumanCharacters.begin() + 3);
    area.AnimalCharacters.clear();
    GameData::Dock.SpiritCharacters.resize(2);
    GameData::SaveAll();
    EXPECT_EQ(EntryNumbers(CommittedPlainKeys(), "ZUNO_World_Area_4_HumanCharacter_"), (std::set<int>{0, 1}));
    EXPECT_EQ(EntryNumbers(CommittedPlainKeys(), "ZUNO_World_Area_4_AnimalCharacter_"), (std::set<int>{}));
    EXPECT_EQ(EntryNumbers(CommittedPlainKeys(), "ZUNO_Dock_SpiritCharacter_"), (std::set<int>{0, 1}));
    EXPECT_EQ(*CommittedPlain("ZUNO_World_Area_4_HumanCharacterSize"), PreferenceValue(2));
    EXPECT_EQ(*CommittedPlain("ZUNO_World_Area_4_AnimalCharacterSize"), PreferenceValue(0));
    EXPECT_EQ(*CommittedPlain("ZUNO_World_Area_4_HumanCharacter_0_HumanCharacterId"), PreferenceValue(3));
    EXPECT_EQ(*CommittedPlain("ZUNO_World_Area_4_HumanCharacter_1_AreaPosition_X"), PreferenceValue(4.0f));
}

TEST_F(SaveStoreTest, AStickerIsSavedUnderItsCollectionAndNumber) {
    GameData::Init(false);
    // Collection 2 has eleven stickers, so number 10 is its last one. The flag beside it must stay
    // 0.
    GameData::StickerCollections[2].Stickers[10].IsDiscovered = true;
    GameData::SaveAll();
    EXPECT_EQ(*CommittedPlain("ZUNO_StickerCollection_2_Sticker_10_IsDiscovered"), PreferenceValue(1));
    EXPECT_EQ(*CommittedPlain("ZUNO_StickerCollection_2_Sticker_10_IsDisplayed"), PreferenceValue(0));
}

TEST_F(SaveStoreTest, TheTimerOfAKeyIsItsEntryAndItsName) {
    GameData::Init(false);
    // Ties the enumerator's number to its place in Times. A key inserted before it would shift the
    // number, and a saved time would then land under another name.
    EXPECT_EQ(static_cast<int>(game::TimeKey::SecretReward_DuchessBedRoom_03), 26);
    // The unspecified kind adds no bits to the binary form, so the stored text is just the number
    // of ticks.
    const engine::DateTime due(2031, 7, 1, 0, 0, 0, engine::DateTimeKind::Unspecified);
    GameData::Times[26] = due;
    GameData::SaveAll();
    EXPECT_EQ(*CommittedPlain("ZUNO_Time_SecretReward_DuchessBedRoom_03"),
              PreferenceValue(std::to_string(due.Ticks())));
}

// A raw value to place in the plain storage under a key, without going through GameData.
struct StoredPlain {
    const char* key;
    PreferenceValue value;
};

TEST_F(SaveStoreTest, StoredValuesLoadWithTheirMeaning) {
    GameData::Init(false);
    // A plain boolean is true for any non-zero integer; the cycle is stored as its number.
    const std::vector<StoredPlain> stored = {{"ZUNO_World_Cycle", 1},
                                             {"ZUNO_World_IsSet", 5},
                                             {"ZUNO_Dock_IsSetStarterHuman", -1},
                                             {"ZUNO_World_Area_2_IsSetStarterAnimal", 1},
                                             {"ZUNO_HumanCharacter_2_IsGiftUnlocked", 1},
                                             {"ZUNO_Quest_4_Progress", 12},
                                             {"ZUNO_SpecialItem_1_TemporaryUnlockCount", 3}};
    // Each row holds an int, so each one is written; a row of another type would be passed over
    // here.
    for (const StoredPlain& s : stored) {
        if (const auto* i = std::get_if<int32_t>(&s.value)) Plain().SetInt(s.key, *i);
    }
    // The edits have to be committed before the new run starts, as that run loads what was
    // committed.
    Commit();
    NewRun();
    GameData::Init(false);
    EXPECT_EQ(GameData::World.Cycle, game::TimeCycle::Night);
    EXPECT_TRUE(GameData::World.IsSet);
    EXPECT_TRUE(GameData::Dock.IsSetStarterHuman);
    EXPECT_TRUE(GameData::World.Areas[2].IsSetStarterAnimal);
    // The neighbouring flag of the same area was not edited, so the value of one key must not
    // spill over to another.
    EXPECT_FALSE(GameData::World.Areas[2].IsSetStarterHuman);
    EXPECT_TRUE(GameData::HumanCharacters[2].IsGiftUnlocked);
    EXPECT_EQ(GameData::Quests[4].Progress, 12);
    EXPECT_EQ(GameData::SpecialItems[1].TemporaryUnlockCount, 3);
}

TEST_F(SaveStoreTest, ALocalTimeComesBackAsTheSameTime) {
    GameData::Init(false);
    // The odd number of ticks gives the time a fraction of a second, which would be lost if the
    // save rounded it.
    const engine::DateTime local = engine::Services::Clock().Now().AddTicks(1234567).AddDays(-3);
    const engine::DateTime midnight(2024, 3, 6, 0, 0, 0, engine::DateTimeKind::Unspecified);
    GameData::World.Areas[1].LockTime = local;
    GameData::Times[4] = midnight;
    GameData::SaveAll();
    NewRun();
    GameData::Init(false);
    // Ticks and kind are compared one by one, so a time that comes back shifted by a time zone, or
    // with its kind lost, fails.
    EXPECT_EQ(GameData::World.Areas[1].LockTime.Ticks(), local.Ticks());
    EXPECT_EQ(GameData::World.Areas[1].LockTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(GameData::Times[4].Ticks(), midnight.Ticks());
    EXPECT_EQ(GameData::Times[4].Kind(), engine::DateTimeKind::Unspecified);
}

// Only the value 0 means "no time stored": a time at the very start of the calendar that carries a
// kind is a real time and loads as it was saved.
TEST_F(SaveStoreTest, OnlyTheValueZeroLoadsAsNow) {
    GameData::Init(false);
    // Its ticks are 0 but the kind is part of the binary form, so the stored number is not 0. This
    // separates "no time" from the earliest time.
    const engine::DateTime start(0, engine::DateTimeKind::Utc);
    Plain().SetString("ZUNO_Time_Default", std::to_string(start.ToBinary()));
    Plain().SetString("ZUNO_Time_DailyReward", "0");
    Commit();
    NewRun();
    // Moves the clock on after the first save, so the time of this load differs from the one the
    // first run wrote, and loading as now can be told from loading an old value.
    device->Advance(90);
    GameData::Init(false);
    EXPECT_EQ(GameData::Times[static_cast<size_t>(game::TimeKey::Default)].Ticks(), 0);
    EXPECT_EQ(GameData::Times[static_cast<size_t>(game::TimeKey::Default)].Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(GameData::Times[static_cast<size_t>(game::TimeKey::DailyReward)], engine::Services::Clock().Now());
}

// The flag is checked twice: no key may carry its name, and the next run must start with it false.
TEST_F(SaveStoreTest, TemporaryUnlocksAreNeverSaved) {
    GameData::Init(false);
    GameData::AnimalCharacters[0].IsTemporaryUnlocked = true;
    GameData::SaveAll();
    for (const std::string& key : CommittedPlainKeys()) EXPECT_EQ(key.find("IsTemporaryUnlocked"), std::string::npos);
    NewRun();
    GameData::Init(false);
    EXPECT_FALSE(GameData::AnimalCharacters[0].IsTemporaryUnlocked);
}

// ---- Damaged saves -------------------------------------------------------------------------

// Whatever size a save claims for a list (one that loads as none, one smaller than the entries it
// holds, none at all), the save that follows, an upgrade and a reset leave no key of the list's
// entries beyond the size they write; keys that only look like the list's stay.
TEST_F(SaveStoreTest, NoEntryKeyOfAListOutlivesTheSizeWrittenWhateverSizeTheSaveClaimed) {
    using Dock = GameData::DockData;
    // The first ending of each table is the one for the id; the lookalike keys below are built
    // from it.
    const std::vector<std::string> humanEndings = {"_HumanCharacterId", "_AreaPosition_X", "_AreaPosition_Y",
                                                   "_AreaPosition_Z",   "_IdleSpotId",     "_SitSpotId",
                                                   "_SleepSpotId",      "_WaterAreaId"};
    const std::vector<std::string> animalEndings = {"_AnimalCharacterId", "_AreaPosition_X", "_AreaPosition_Y",
                                                    "_AreaPosition_Z",    "_IdleSpotId",     "_ClingSpotId",
                                                    "_SitSpotId",         "_SleepSpotId",    "_WaterAreaId"};
    const std::vector<std::string> spiritEndings = {"_SpiritCharacterId", "_AreaPosition_X", "_AreaPosition_Y",
                                                    "_AreaPosition_Z", "_IdleSpotId"};
    // One list under test: how its keys are named and how an entry is added to it in the current
    // run.
    struct Kind {
        const char* name;
        std::string list;  // the prefix of its size key and of its entries' keys
        std::vector<std::string> endings;
        std::function<void()> addEntry;
    };
    // Area 4 as the current run holds it.
    const auto area = []() -> Area& { return GameData::World.Areas[4]; };
    // The area is fetched when an entry is added and not when the table is built, because Init
    // runs again for each combination. The dock's lists have a single key per entry, the area's
    // between five and nine.
    const std::vector<Kind> kinds = {
        {"area humans", "ZUNO_World_Area_4_HumanCharacter", humanEndings,
         [&] { area().HumanCharacters.emplace_back(1, engine::Vector3(2, 0, 0), -1, 3, -1, -1); }},
        {"area animals", "ZUNO_World_Area_4_AnimalCharacter", animalEndings,
         [&] { area().AnimalCharacters.emplace_back(1, engine::Vector3(), 2, -1, -1, -1, -1); }},
        {"area spirits", "ZUNO_World_Area_4_SpiritCharacter", spiritEndings,
         [&] { area().SpiritCharacters.emplace_back(1, engine::Vector3(), 0); }},
        {"dock humans", "ZUNO_Dock_HumanCharacter", {"_HumanCharacterId"},
         [] { GameData::Dock.HumanCharacters.emplace_back(1); }},
        {"dock animals", "ZUNO_Dock_AnimalCharacter", {"_AnimalCharacterId"},
         [] { GameData::Dock.AnimalCharacters.push_back(Dock::AnimalCharacterData(1)); }},
        {"dock spirits", "ZUNO_Dock_SpiritCharacter", {"_SpiritCharacterId"},
         [] { GameData::Dock.SpiritCharacters.emplace_back(1); }},
    };
    // A size put into the save by hand, the number of entries that must load from it, and the
    // piece of the log line to expect.
    struct Claim {
        const char* name;
        std::optional<PreferenceValue> size;  // none: the size key is gone
        int32_t loaded;
        const char* line;  // the log line of the load
    };
    // Each claim meets a save with three entries, numbered 0 to 2, hence "up to 2" in the lines. A
    // claim that is too small is followed as it stands: 1 loads one entry and leaves out the other
    // two. A size of the wrong type counts as 0, even when its text is a number.
    const std::vector<Claim> claims = {
        {"minus one", PreferenceValue(-1), 0, "Size\" holds the list size -1; read as 0"},
        {"zero", PreferenceValue(0), 0, "Size\" claims 0 entries but the save holds keys of entries up to 2"},
        {"smaller than the entries held", PreferenceValue(1), 1,
         "Size\" claims 1 entries but the save holds keys of entries up to 2; they are left out"},
        {"missing", std::nullopt, 0, "Size\" claims 0 entries but the save holds keys of entries up to 2"},
        {"not a number", PreferenceValue(std::string("3")), 0, "Size\" holds string, read as int"},
    };
    // What follows the damaged load: an ordinary save, an upgrade of the save, or a full reset.
    enum class Then { Save, Upgrade, Reset };
    const std::vector<std::pair<const char*, Then>> thens = {
        {"saved", Then::Save}, {"upgraded", Then::Upgrade}, {"reset", Then::Reset}};

    for (const Kind& kind : kinds) {
        for (const Claim& claim : claims) {
            for (const auto& [thenName, then] : thens) {
                SCOPED_TRACE(std::string(kind.name) + ", size " + claim.name + ", then " + thenName);
                // Each of the 90 combinations (six lists, five claims, three follow-ups) starts
                // from an empty save, so nothing is left over from the one before.
                UseEmptySave();
                GameData::Init(false);
                for (int i = 0; i < 3; i++) kind.addEntry();
                GameData::SaveAll();
                const std::string sizeKey = kind.list + "Size", entry = kind.list + "_";
                // The claim is written with its own type, so text really ends up under a key that
                // is read as an int; a claim without a size deletes the key.
                if (claim.size) {
                    if (const auto* n = std::get_if<int32_t>(&*claim.size)) Plain().SetInt(sizeKey, *n);
                    if (const auto* text = std::get_if<std::string>(&*claim.size)) Plain().SetString(sizeKey, *text);
                } else {
                    Plain().DeleteKey(sizeKey);
                }
                // Not keys of the list's entries, though they begin as its keys do.
                const std::set<std::string> others = {entry + "2_Hat", entry + "02" + kind.endings[0],
                                                      entry + "x" + kind.endings[0],
                                                      entry + "2147483648" + kind.endings[0], entry + "-1"};
                // Each lookalike misses the key pattern in one way: an unknown ending, a leading
                // zero, a letter as number, a number too large for an int, or no ending. Clearing
                // by prefix alone would wrongly delete them.
                for (const std::string& key : others) Plain().SetInt(key, 7);
                // A key of the same name in the other storage. The list lives in the plain
                // storage, so clearing it must leave this one alone.
                Secure().SetInt(entry + "2" + kind.endings[0], 7);
                // A save without its data version is handled as an outdated one, so the next Init
                // upgrades it.
                if (then == Then::Upgrade) Secure().DeleteKey("DataVersion");
                Commit();
                NewRun();
                // Drops the lines of the preparing run, so the count below covers the damaged load
                // alone.
                log.Clear();

                GameData::Init(false);
                // Stays 0 for the upgrade and the reset, as both leave the list empty. Just the
                // ordinary save writes back the entries that were loaded.
                int32_t written = 0;
                if (then == Then::Save) {
                    EXPECT_EQ(log.Count(kind.list + claim.line), 1) << (log.Lines().empty() ? "" : log.Lines()[0]);
                    GameData::SaveAll();
                    written = claim.loaded;
                } else if (then == Then::Reset) {
                    GameData::ResetAll();
                }
                // The lookalikes must all survive, joined by the keys of the entries written. With
                // the claim of 1 and a save, that is entry 0 with each of its endings; the keys of
                // 1 and 2 are gone.
                std::set<std::string> expected = others;
                for (int32_t n = 0; n < written; n++) {
                    for (const std::string& ending : kind.endings) expected.insert(entry + std::to_string(n) + ending);
                }
                std::set<std::string> stored;
                for (const std::string& key : CommittedPlainKeys()) {
                    if (key.rfind(entry, 0) == 0) stored.insert(key);
                }
                EXPECT_EQ(stored, expected);
                EXPECT_EQ(*CommittedPlain(sizeKey), PreferenceValue(written));
                EXPECT_EQ(store->CommittedSecure().count(entry + "2" + kind.endings[0]), 1u);
                // The run after it reads the list as written, with nothing to report.
                NewRun();
                log.Clear();
                GameData::Init(false);
                EXPECT_EQ(log.Count(sizeKey), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
            }
        }
    }
}

// One damaged value under one key; its type decides whether it is stored as text or as a number.
struct DamagedCase {
    const char* name;
    const char* key;
    PreferenceValue value;
    // A piece of the log line that reports it; empty when nothing is worth a line.
    const char* logged;
};

// Joins the save fixture with the table of cases, so each case runs as a test of its own with a
// fresh fixture.
class DamagedSave : public SaveStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged entry gives a clear line naming the save and the key, and the value loads as if
// nothing had been stored.
TEST_P(DamagedSave, LoadsAsIfNothingWereStored) {
    const DamagedCase& c = GetParam();
    GameData::Init(false);
    if (const auto* text = std::get_if<std::string>(&c.value)) Plain().SetString(c.key, *text);
    if (const auto* number = std::get_if<int32_t>(&c.value)) Plain().SetInt(c.key, *number);
    Commit();
    NewRun();
    // Without this step the time of the load would equal the one the first run stored, and a lock
    // time read as now could not be told from one left untouched.
    device->Advance(90);
    log.Clear();
    GameData::Init(false);

    const std::string key = c.key;
    // The key's ending chooses which value to check; the other values are covered by the rule that
    // one line at most is logged.
    if (key.ends_with("_LockTime")) {
        EXPECT_EQ(GameData::World.Areas[6].LockTime, engine::Services::Clock().Now());
    }
    if (key.ends_with("Size")) {
        EXPECT_TRUE(GameData::World.Areas[6].HumanCharacters.empty());
    }
    if (key.ends_with("_Cycle")) {
        EXPECT_EQ(GameData::World.Cycle, game::TimeCycle::Day);
    }
    if (*c.logged == '\0') {
        EXPECT_TRUE(DataLines().empty());
    } else {
        // Fatal, as the lines below use the first element. Exactly one line is allowed, so a
        // single damaged value must not set off further reports.
        ASSERT_EQ(DataLines().size(), 1u);
        EXPECT_NE(DataLines()[0].find("memory"), std::string::npos) << DataLines()[0];
        EXPECT_NE(DataLines()[0].find(c.key), std::string::npos) << DataLines()[0];
        EXPECT_NE(DataLines()[0].find(c.logged), std::string::npos) << DataLines()[0];
    }
}

// The text of a time must be a whole number with nothing around it, so "12x" and " 5" are refused.
// The upper two of its 64 bits hold the kind: 4611686018427387903 is 2^62 - 1, kind 0 with ticks
// far past the calendar, and -1 has all bits set, which is the fourth kind. "0" is no damage but
// "no time stored", so it loads as now without a line.
INSTANTIATE_TEST_SUITE_P(
    Damaged, DamagedSave,
    ::testing::Values(
        DamagedCase{"NegativeSize", "ZUNO_World_Area_6_HumanCharacterSize", -3, "list size -3; read as 0"},
        DamagedCase{"TimeZero", "ZUNO_World_Area_6_LockTime", std::string("0"), ""},
        DamagedCase{"TimeWords", "ZUNO_World_Area_6_LockTime", std::string("yesterday"), "not a saved date-time"},
        DamagedCase{"TimeTrailing", "ZUNO_World_Area_6_LockTime", std::string("12x"), "not a saved date-time"},
        DamagedCase{"TimeSpace", "ZUNO_World_Area_6_LockTime", std::string(" 5"), "not a saved date-time"},
        DamagedCase{"TimeEmpty", "ZUNO_World_Area_6_LockTime", std::string(""), "not a saved date-time"},
        DamagedCase{"TimeTooLong", "ZUNO_World_Area_6_LockTime", std::string("123456789012345678901234"),
                    "not a saved date-time"},
        // Ticks beyond 9999-12-31 with the unspecified kind; then the unused fourth kind.
        DamagedCase{"TimeBeyondTheCalendar", "ZUNO_World_Area_6_LockTime", std::string("4611686018427387903"),
                    "not a saved date-time"},
        DamagedCase{"TimeUnknownKind", "ZUNO_World_Area_6_LockTime", std::string("-1"), "not a saved date-time"},
        DamagedCase{"CycleOutOfRange", "ZUNO_World_Cycle", 7, "not a day/night cycle"}),
    CaseName());

// A size key says how many entries to read, but the save holds what it holds: an edited size
// never makes the store read (and then write back) entries that are not there.
TEST_F(SaveStoreTest, AListSizeIsReadAsAtMostTheEntriesTheSaveHolds) {
    // The claimed size and the number of entries really stored are set apart, so that each can be
    // the larger one.
    struct Case {
        const char* name;
        int32_t size;     // stored in every size key
        int32_t entries;  // of the dock's animal list really stored
        size_t loaded;
        const char* line;  // empty: none
    };
    // Two limits apply in turn: the size is first brought into the range 0 to 10000, then cut to
    // the entries held. The largest integer becomes 10000 and then, with one entry stored, 1. A
    // claim of 5 with two entries loads 2.
    const std::vector<Case> cases = {
        {"as saved", 3, 3, 3, ""},
        {"larger than saved", 5, 2, 2, "\"ZUNO_Dock_AnimalCharacterSize\" claims 5 entries but the save holds 2"},
        {"the largest integer", 2'147'483'647, 1, 1, "\"ZUNO_Dock_AnimalCharacterSize\" holds the list size 2147483647; read as 10000"},
        {"negative", -3, 2, 0, "\"ZUNO_Dock_AnimalCharacterSize\" holds the list size -3; read as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseEmptySave();
        GameData::Init(false);
        for (int32_t n = 0; n < c.entries; n++) GameData::Dock.AnimalCharacters.emplace_back(n);
        GameData::SaveAll();
        // The number of keys before the damage, as the upper limit for the save that follows.
        const size_t keys = store->CommittedPlain().size();
        // The loop runs over a copy of the map, as the sizes are edited while it is under way.
        // Each size key gets the claim, those of the areas' lists too.
        for (const auto& [key, value] : std::map(store->CommittedPlain())) {
            if (key.ends_with("Size")) Plain().SetInt(key, c.size);
        }
        Commit();
        NewRun();
        log.Clear();
        GameData::Init(false);
        ASSERT_EQ(GameData::Dock.AnimalCharacters.size(), c.loaded);
        for (size_t n = 0; n < c.loaded; n++) EXPECT_EQ(GameData::Dock.AnimalCharacters[n].AnimalCharacterId, n);
        // These lists claim entries as well but hold none, so they must load empty whatever the
        // claim says.
        for (const Area& area : GameData::World.Areas) EXPECT_TRUE(area.HumanCharacters.empty());
        if (*c.line != '\0') {
            EXPECT_EQ(log.Count(c.line), 1);
        }
        // The next save is no larger than the one before.
        GameData::SaveAll();
        EXPECT_LE(store->CommittedPlain().size(), keys);
        // The saved size is the number loaded, so the exaggerated claim is gone after one load and
        // save.
        EXPECT_EQ(*CommittedPlain("ZUNO_Dock_AnimalCharacterSize"), PreferenceValue(static_cast<int32_t>(c.loaded)));
    }
}

TEST_F(SaveStoreTest, AVolumeThatIsNoVolumeLoadsAsTheConfiguredOne) {
    struct Case {
        const char* name;
        float stored;
        const char* text;
    };
    // The range is 0 to 1. A value that is not a number fails every ordinary comparison, so a test
    // written as "below 0 or above 1" would let it through; it has a row of its own.
    const std::vector<Case> cases = {
        {"not a number", std::numeric_limits<float>::quiet_NaN(), "nan"},
        {"infinite", std::numeric_limits<float>::infinity(), "inf"},
        {"below silence", -0.25f, "-0.25"},
        {"above full", 1.5f, "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseEmptySave();
        GameData::Init(false);
        Plain().SetFloat("ZUNO_Setting_AudioMusicVolume", c.stored);
        // Silence is a valid volume at the very end of the range, so it must load as stored and
        // without a log line.
        Plain().SetFloat("ZUNO_Setting_AudioSoundVolume", 0.0f);
        Commit();
        NewRun();
        log.Clear();
        GameData::Init(false);
        // The stored value is not pulled to the nearest end: 1.5 gives the configured 0.5 and not
        // 1.
        EXPECT_EQ(GameData::Setting.AudioMusicVolume, 0.5f);
        EXPECT_EQ(GameData::Setting.AudioSoundVolume, 0.0f);
        EXPECT_EQ(log.Count(std::string("\"ZUNO_Setting_AudioMusicVolume\" holds ") + c.text +
                            ", which is not a volume from 0 to 1; read as 0.5"),
                  1);
        EXPECT_EQ(log.Count("AudioSoundVolume"), 0);
    }
}

TEST_F(SaveStoreTest, AnEditedSecureValueLoadsAsItsDefault) {
    GameData::Init(false);
    GameData::Player.Money = {5000, 1, 1};
    GameData::SaveAll();
    // Changes the stored amount behind the store's back, after it was saved properly. Just this
    // entry falls back to the starter money of 100; the other two currencies keep their saved 1.
    store->TamperSecure("ZUNO_Player_Money_0", 999'999);
    NewRun();
    GameData::Init(false);
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{100, 1, 1}));
}

TEST_F(SaveStoreTest, ShortStarterMoneyGivesZeroForTheMissingCurrencies) {
    // Written before the first Init of this test, which then builds the player's money from the
    // shortened list.
    content.Write("config/GameConfig.json", R"({"$class": "GameConfig", "player": {"starterMoney": [7]}})");
    GameData::Init(false);
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{7, 0, 0}));
    EXPECT_EQ(store->CommittedSecure().at("ZUNO_Player_Money_2").value, PreferenceValue(0));
    EXPECT_TRUE(log.Contains("GameConfig.json: player.starterMoney has 1 entries for 3 currencies"));
}

TEST_F(SaveStoreTest, CharacterIdsOutsideTheConfigurationLoadUnchanged) {
    GameData::Init(false);
    // The area's id is beyond the list and the dock's below zero. Loading keeps both, so a save
    // made with a longer configuration does not lose its entries.
    GameData::World.Areas[0].HumanCharacters = {Area::HumanCharacterData(99, {}, -1, -1, -1, -1)};
    GameData::Dock.SpiritCharacters = {GameData::DockData::SpiritCharacterData(-7)};
    GameData::SaveAll();
    NewRun();
    GameData::Init(false);
    EXPECT_EQ(GameData::World.Areas[0].HumanCharacters.at(0).HumanCharacterId, 99);
    EXPECT_EQ(GameData::Dock.SpiritCharacters.at(0).SpiritCharacterId, -7);
    // Whoever indexes with them goes through the checked lookups.
    log.Clear();
    // The text names the place that asked and opens the log line, so an id outside the list can be
    // traced to its user.
    EXPECT_EQ(GameData::FindHumanCharacter(99, "area FrontManor"), nullptr);
    EXPECT_EQ(GameData::FindSpiritCharacter(-7, "dock"), nullptr);
    EXPECT_EQ(GameData::FindHumanCharacter(7, "area FrontManor"), &GameData::HumanCharacters[7]);
    EXPECT_EQ(GameData::FindSpecialFood(3, "book"), nullptr);
    // The three failed lookups log one line each, and the successful one for human 7 logs none.
    EXPECT_EQ(DataLines().size(), 3u);
    EXPECT_TRUE(log.Contains("DATA : area FrontManor: human character id 99 is outside the 8 saved entries"));
}

// Lists sized by the configuration follow another rule than the placement lists above: a shorter
// one leaves the keys behind its end in place, so that the entries return when the configuration
// grows again.
TEST_F(SaveStoreTest, AChangedConfigurationListKeepsStaleKeysAndDefaultsNewEntries) {
    GameData::Init(false);
    GameData::HumanCharacters[7].IsDisplayed = true;
    GameData::HumanCharacters[1].IsDisplayed = true;
    GameData::SaveAll();

    // Three humans: the keys of 3 to 7 stay in the save, unread.
    content.Write("config/HumanConfig.json",
                  R"({"$class": "HumanConfig", "humanCharacters": [{}, {"unlockMethod": "Buy"}, {}]})");
    // The loaded configuration has to be dropped as well, or the new run would go on with the old
    // list.
    UnloadConfigs();
    NewRun();
    GameData::Init(false);
    EXPECT_EQ(GameData::HumanCharacters.size(), 3u);
    EXPECT_TRUE(GameData::HumanCharacters[1].IsDisplayed);
    // Saves with three humans in memory; this must not touch the key of human 7.
    GameData::SaveAll();
    EXPECT_EQ(*CommittedPlain("ZUNO_HumanCharacter_7_IsDisplayed"), PreferenceValue(1));

    // Ten humans: the eight stored come back, the two new ones load their defaults.
    content.Write("config/HumanConfig.json", R"({"$class": "HumanConfig", "humanCharacters": [
        {}, {}, {}, {}, {}, {}, {}, {}, {"unlockMethod": "None", "startInDock": true}, {"unlockMethod": "Buy"}]})");
    UnloadConfigs();
    NewRun();
    GameData::Init(false);
    ASSERT_EQ(GameData::HumanCharacters.size(), 10u);
    // The mark was set two runs ago and was not loaded in between, so it can come from the kept
    // key alone.
    EXPECT_TRUE(GameData::HumanCharacters[7].IsDisplayed);
    // No keys exist for entries 8 and 9, so their flags follow the configuration: None in the dock
    // gives both flags, Buy gives neither.
    EXPECT_TRUE(GameData::HumanCharacters[8].IsUnlocked && GameData::HumanCharacters[8].IsDiscovered);
    EXPECT_FALSE(GameData::HumanCharacters[9].IsUnlocked || GameData::HumanCharacters[9].IsDiscovered);
}

TEST_F(SaveStoreTest, WithoutAnyConfigurationTheListsAreEmptyAndTheRunGoesOn) {
    // The files are removed first and the loaded copies dropped after that, so Init finds no
    // configuration at all.
    std::filesystem::remove_all(content.File("config"));
    UnloadConfigs();
    GameData::Init(false);
    EXPECT_TRUE(GameData::HumanCharacters.empty());
    EXPECT_TRUE(GameData::StickerCollections.empty());
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{0, 0, 0}));
    // The keys that do not depend on a list are still written, with the size keys among them.
    EXPECT_EQ(CommittedPlainKeys(), ExpectedPlainKeys({0, 0, 0, 0, 0}, {}));
    // Without a configuration the volumes come from built-in defaults, 0.25 and 1.0, which differ
    // from the fixture's configured 0.5 and 0.75, so the two sources cannot be confused.
    EXPECT_EQ(GameData::Setting.AudioMusicVolume, 0.25f);
    EXPECT_EQ(GameData::Setting.AudioSoundVolume, 1.0f);
}

}  // namespace
}  // namespace savetest
