// How the store starts (first run, read-only run, upgrade, current data), resets and saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveStoreFixture.h"
#include "game-data/GameData.h"

namespace savetest {
namespace {

using game::GameData;
using Area = GameData::WorldData::AreaData;

// Progress that a player could have made, on every kind of record.
void MakeProgress() {
    // Each value here differs from the default the other tests expect, such as Money {100, 20, 5},
    // a combo of 0 and a music volume of 0.5. A check that finds it therefore can't pass on
    // defaults.
    GameData::Player.Money = {7, 8, 9};
    GameData::Player.DailyRewardCombo = 3;
    GameData::Player.RateGame = true;
    // A power of two, so the float is exact and EXPECT_EQ can compare it after a save and load
    // without a tolerance.
    GameData::Setting.AudioMusicVolume = 0.125f;
    GameData::World.IsSet = true;
    GameData::World.Cycle = game::TimeCycle::Night;
    Area& area = GameData::World.Areas[3];
    area.IsSetStarterHuman = true;
    // Two humans, so that the stored size is 2 and records exist under indexes 0 and 1. Tests that
    // look up the Area_3 keys, or expect a size of 2, depend on this count.
    area.HumanCharacters = {Area::HumanCharacterData(2, {1, 2, 3}, 0, -1, -1, -1),
                            Area::HumanCharacterData(5, {4, 5, 6}, -1, 1, -1, -1)};
    area.AnimalCharacters = {Area::AnimalCharacterData(1, {7, 8, 9}, -1, 2, -1, -1, -1)};
    area.SpiritCharacters = {Area::SpiritCharacterData(0, {1, 1, 1}, 4)};
    GameData::Dock.IsSetStarterAnimal = true;
    GameData::Dock.HumanCharacters = {GameData::DockData::HumanCharacterData(6)};
    GameData::Dock.SpiritCharacters = {GameData::DockData::SpiritCharacterData(1)};
    // Index 2 is not discovered by default, unlike human 0, so a flag found set here must come
    // from this function.
    GameData::HumanCharacters[2].IsDiscovered = true;
    GameData::HumanCharacters[2].IsUnlocked = true;
    GameData::AnimalCharacters[1].TemporaryUnlockCount = 4;
    GameData::SpecialFoods[2].IsDiscovered = true;
    GameData::StickerCollections[2].Stickers[10].IsDisplayed = true;
    GameData::Quests[3] = GameData::QuestData{2, true, true};
    // Years past the fixture's clock, which stands in March 2024, so this time is not reached. The
    // reset test fails if a reset leaves it in place.
    GameData::Times[static_cast<size_t>(game::TimeKey::DailyReward)] =
        engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Unspecified);
}

// What an upgrade keeps of MakeProgress.
void ExpectKeptProgress() {
    // Areas and the dock are left out on purpose because an upgrade empties them. Tests where they
    // should survive check their sizes separately.
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(GameData::Player.DailyRewardCombo, 3);
    EXPECT_TRUE(GameData::Player.RateGame);
    EXPECT_EQ(GameData::Setting.AudioMusicVolume, 0.125f);
    EXPECT_TRUE(GameData::World.IsSet);
    EXPECT_EQ(GameData::World.Cycle, game::TimeCycle::Night);
    EXPECT_TRUE(GameData::HumanCharacters[2].IsDiscovered);
    EXPECT_TRUE(GameData::HumanCharacters[2].IsUnlocked);
    EXPECT_EQ(GameData::AnimalCharacters[1].TemporaryUnlockCount, 4);
    EXPECT_TRUE(GameData::SpecialFoods[2].IsDiscovered);
    EXPECT_TRUE(GameData::StickerCollections[2].Stickers[10].IsDisplayed);
    EXPECT_EQ(GameData::Quests[3].Progress, 2);
    EXPECT_TRUE(GameData::Quests[3].IsActived);
    EXPECT_TRUE(GameData::Quests[3].IsCompleted);
    EXPECT_EQ(GameData::Times[static_cast<size_t>(game::TimeKey::DailyReward)],
              engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Unspecified));
}

// Callers pass the clock's present time, so the check also proves that the areas were emptied in
// the current run. It relies on the clock standing still between that moment and this call.
void ExpectAreasAndDockEmpty(engine::DateTime lockTime) {
    for (const Area& area : GameData::World.Areas) {
        EXPECT_FALSE(area.IsSetStarterHuman || area.IsSetStarterAnimal || area.IsSetStarterSpirit);
        EXPECT_TRUE(area.HumanCharacters.empty());
        EXPECT_TRUE(area.AnimalCharacters.empty());
        EXPECT_TRUE(area.SpiritCharacters.empty());
        EXPECT_EQ(area.LockTime, lockTime);
    }
    const GameData::DockData& dock = GameData::Dock;
    EXPECT_FALSE(dock.IsSetStarterHuman || dock.IsSetStarterAnimal || dock.IsSetStarterSpirit);
    EXPECT_TRUE(dock.HumanCharacters.empty() && dock.AnimalCharacters.empty() && dock.SpiritCharacters.empty());
}

// ---- The start scenarios and their log lines -------------------------------------------------

enum class Stored { Nothing, MarkerWithoutVersion, OtherVersion, CurrentVersion };

// One start of the store: what is stored beforehand, the mode passed to Init, and the complete
// list of data log lines in order. An empty list means that the start must be silent.
struct StartCase {
    const char* name;
    Stored stored;
    bool readOnly;
    std::vector<std::string> lines;
};

class StartScenario : public SaveStoreTest, public ::testing::WithParamInterface<StartCase> {
protected:
    // Builds the stored state by letting a writable Init make a real save and then changing just
    // its version. CurrentVersion matches neither edit and keeps that save as it is; Nothing
    // returns before any save is made.
    void Prepare(Stored stored) {
        if (stored == Stored::Nothing) return;
        GameData::Init(false);
        if (stored == Stored::MarkerWithoutVersion) Secure().DeleteKey("DataVersion");
        if (stored == Stored::OtherVersion) Secure().SetFloat("DataVersion", 0.5f);
        // The edit has to be committed before the new run, so that the Init under test finds it in
        // the stored save.
        Commit();
        NewRun();
        // The preparing Init logs its own first-run lines, which would otherwise be counted among
        // those of the start under test.
        log.Clear();
    }
};

// Compares whole vectors, so an extra line, a missing one or a changed order fails. Loaded() must
// be true even for a read-only run with nothing stored.
TEST_P(StartScenario, LogsExactlyItsLines) {
    Prepare(GetParam().stored);
    GameData::Init(GetParam().readOnly);
    EXPECT_EQ(DataLines(), GetParam().lines);
    EXPECT_TRUE(GameData::Loaded());
    EXPECT_EQ(GameData::ReadOnly(), GetParam().readOnly);
}

// A missing version is reported as v0 and a stored 0.5 as v0.5, yet both first log "No Game Data
// Version v1", so that line covers a mismatch as well as an absence. Read-only starts log what
// they found but no default or update line.
INSTANTIATE_TEST_SUITE_P(
    Start, StartScenario,
    ::testing::Values(
        StartCase{"FirstRunWritable", Stored::Nothing, false,
                  {"DATA : No Game Data !!", "DATA : Set Default Game Data v1"}},
        StartCase{"FirstRunReadOnly", Stored::Nothing, true,
                  {"DATA : No Game Data !!", "DATA : No Game Data Version v1"}},
        StartCase{"MarkerWithoutVersionWritable", Stored::MarkerWithoutVersion, false,
                  {"DATA : No Game Data Version v1", "DATA : Update Game Data Version v0 -> v1"}},
        StartCase{"MarkerWithoutVersionReadOnly", Stored::MarkerWithoutVersion, true,
                  {"DATA : No Game Data Version v1"}},
        StartCase{"OtherVersionWritable", Stored::OtherVersion, false,
                  {"DATA : No Game Data Version v1", "DATA : Update Game Data Version v0.5 -> v1"}},
        StartCase{"CurrentWritable", Stored::CurrentVersion, false, {}},
        StartCase{"CurrentReadOnly", Stored::CurrentVersion, true, {}}),
    CaseName());

// ---- What each start leaves behind -----------------------------------------------------------

TEST_F(SaveStoreTest, FirstWritableRunWritesDefaultsOnceAndLoadsThem) {
    GameData::Init(false);
    // The whole first save in one commit (the clock's latest time with it), and the version check
    // after it passes silently.
    EXPECT_EQ(store->Commits(), (std::vector<std::string>{"plain+secure+engine"}));
    // The same two lines as in the FirstRunWritable case; a third would mean that the version
    // check complained about the save just written.
    EXPECT_EQ(DataLines().size(), 2u);
    EXPECT_EQ(std::get<std::string>(store->CommittedSecure().at("MOSSWICK-HOLLOW").value), "ON");
    EXPECT_EQ(std::get<float>(store->CommittedSecure().at("DataVersion").value), 1.0f);
    // The fixture's starting time. Later tests count from it: an hour's advance gives 10:00:00 and
    // a full day gives 2024-03-06.
    EXPECT_EQ(std::get<std::string>(store->CommittedSecure().at("DataDate").value), "2024-03-05 09:00:00");

    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{100, 20, 5}));
    EXPECT_EQ(GameData::Setting.AudioMusicVolume, 0.5f);
    EXPECT_EQ(GameData::Setting.AudioSoundVolume, 0.75f);
    ExpectAreasAndDockEmpty(engine::Services::Clock().Now());
    // Default times equal the present moment and count as reached at once, which the reset test
    // checks through IsTimeReached.
    for (const engine::DateTime& due : GameData::Times) EXPECT_EQ(due, engine::Services::Clock().Now());
    // These sizes are fixed numbers, so adding or removing a record of these kinds means changing
    // them here too.
    EXPECT_EQ(GameData::Times.size(), 75u);
    EXPECT_EQ(GameData::Quests.size(), 16u);
    EXPECT_EQ(GameData::World.Areas.size(), 10u);
}

TEST_F(SaveStoreTest, FirstReadOnlyRunWritesNothingAndHoldsTheLoadDefaults) {
    GameData::Init(true);
    // An edit in memory that SaveAll must not store and ResetAll must undo by loading again:
    // Money[0] has to be back at 100, not 1.
    GameData::Player.Money[0] = 1;
    GameData::SaveAll();
    GameData::ResetAll();

    EXPECT_TRUE(store->Commits().empty());
    EXPECT_TRUE(store->CommittedPlain().empty());
    EXPECT_TRUE(store->CommittedSecure().empty());
    // The records hold what loading gives for missing keys, the same as a first run would.
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{100, 20, 5}));
    EXPECT_EQ(GameData::Setting.AudioMusicVolume, 0.5f);
    // Some flags default to true, so loading a missing key must give that record's own default
    // rather than a plain false.
    EXPECT_TRUE(GameData::HumanCharacters[0].IsDiscovered);
    EXPECT_TRUE(GameData::HumanCharacters[3].IsUnlocked);
    ExpectAreasAndDockEmpty(engine::Services::Clock().Now());
}

TEST_F(SaveStoreTest, ReadOnlyRunOverASaveNeverWritesIt) {
    const size_t commits = SaveAndStartAgain(MakeProgress);
    GameData::Init(true);
    ExpectKeptProgress();
    // Changed after loading, so a save that got through would store 1 where the committed Money_0
    // must still be 7.
    GameData::Player.Money = {1, 1, 1};
    GameData::SaveAll();
    EXPECT_EQ(store->Commits().size(), commits);
    EXPECT_EQ(std::get<int32_t>(store->CommittedSecure().at("ZUNO_Player_Money_0").value), 7);
}

TEST_F(SaveStoreTest, UpgradeKeepsProgressButClearsTheAreasAndTheDock) {
    GameData::Init(false);
    MakeProgress();
    GameData::SaveAll();
    // With the marker left in place and the version gone, Init takes the upgrade path instead of
    // writing first-run defaults over the progress.
    Secure().DeleteKey("DataVersion");
    // A key that an older version did not have yet is filled in with its default.
    Plain().DeleteKey("ZUNO_Quest_5_Progress");
    // Its default is 1, while that of the quest progress is 0. Checking both shows that the
    // upgrade fills in real defaults and not just zeros.
    Plain().DeleteKey("ZUNO_HumanCharacter_0_IsDiscovered");
    Commit();
    NewRun();
    // Moves the clock from 09:00 to 10:00, so lock times and DataDate left over from the first
    // save would fail the checks below.
    device->Advance(3600);

    GameData::Init(false);
    ExpectKeptProgress();
    // The designed loss: whatever the areas and the dock held is gone, their starter flags too.
    ExpectAreasAndDockEmpty(engine::Services::Clock().Now());
    // An emptied area still stores its size, as 0, while the keys of the records it held are
    // removed.
    for (int a = 0; a < 10; a++) {
        const std::string area = "ZUNO_World_Area_" + std::to_string(a);
        EXPECT_EQ(std::get<int32_t>(*CommittedPlain(area + "_HumanCharacterSize")), 0);
    }
    EXPECT_EQ(CommittedPlain("ZUNO_World_Area_3_HumanCharacter_0_HumanCharacterId"), nullptr);
    EXPECT_EQ(CommittedPlain("ZUNO_Dock_HumanCharacter_0_HumanCharacterId"), nullptr);
    EXPECT_EQ(std::get<int32_t>(*CommittedPlain("ZUNO_Quest_5_Progress")), 0);
    EXPECT_EQ(std::get<int32_t>(*CommittedPlain("ZUNO_HumanCharacter_0_IsDiscovered")), 1);
    EXPECT_EQ(std::get<float>(store->CommittedSecure().at("DataVersion").value), 1.0f);
    EXPECT_EQ(std::get<std::string>(store->CommittedSecure().at("DataDate").value), "2024-03-05 10:00:00");
}

// The two flags are the read-only arguments of the first and second Init call, in that order.
struct InitOrder {
    const char* name;
    bool first;
    bool second;
};

class InitTwice : public SaveStoreTest, public ::testing::WithParamInterface<InitOrder> {};

// A second Init changes nothing: the mode stays, no data line is logged and nothing is committed.
// The commit count is taken after the first call because a writable one commits defaults itself.
TEST_P(InitTwice, TheFirstCallDecides) {
    GameData::Init(GetParam().first);
    const size_t commits = store->Commits().size();
    log.Clear();
    GameData::Init(GetParam().second);
    EXPECT_EQ(GameData::ReadOnly(), GetParam().first);
    EXPECT_TRUE(DataLines().empty());
    EXPECT_EQ(store->Commits().size(), commits);
}

// ReadOnlyThenWritable is the case where a second call that took effect would switch the mode and
// write to an empty store.
INSTANTIATE_TEST_SUITE_P(Init, InitTwice,
                         ::testing::Values(InitOrder{"ReadOnlyThenWritable", true, false},
                                           InitOrder{"WritableThenReadOnly", false, true},
                                           InitOrder{"WritableTwice", false, false}),
                         CaseName());

// Until Init has run, saving and resetting do nothing and no time counts as reached, although
// default times are reached once loaded.
TEST_F(SaveStoreTest, NothingHappensBeforeInit) {
    GameData::SaveAll();
    GameData::ResetAll();
    EXPECT_FALSE(GameData::Loaded());
    EXPECT_FALSE(GameData::IsTimeReached(game::TimeKey::Default));
    EXPECT_TRUE(store->Commits().empty());
    // Looks at the live preferences as well as the commits, so a value that was set but not yet
    // committed is caught too.
    EXPECT_FALSE(Plain().HasKey("ZUNO_World_IsSet"));
    EXPECT_FALSE(Secure().HasKey("MOSSWICK-HOLLOW"));
}

// ---- Reset -----------------------------------------------------------------------------------

TEST_F(SaveStoreTest, ResetInAWritableRunPutsEveryValueBackToItsDefault) {
    GameData::Init(false);
    MakeProgress();
    GameData::SaveAll();
    // A day passes so that the reset must write a new DataDate and new lock times; those of the
    // first save would no longer match.
    device->Advance(24 * 3600);

    GameData::ResetAll();
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{100, 20, 5}));
    EXPECT_EQ(GameData::Player.DailyRewardCombo, 0);
    EXPECT_FALSE(GameData::Player.RateGame);
    EXPECT_EQ(GameData::Setting.AudioMusicVolume, 0.5f);
    EXPECT_FALSE(GameData::World.IsSet);
    EXPECT_EQ(GameData::World.Cycle, game::TimeCycle::Day);
    ExpectAreasAndDockEmpty(engine::Services::Clock().Now());
    EXPECT_FALSE(GameData::HumanCharacters[2].IsDiscovered);
    EXPECT_EQ(GameData::AnimalCharacters[1].TemporaryUnlockCount, 0);
    EXPECT_FALSE(GameData::StickerCollections[2].Stickers[10].IsDisplayed);
    EXPECT_EQ(GameData::Quests[3].Progress, 0);
    // Goes through all the keys, including DailyReward, which MakeProgress set to 2030. The index
    // is printed to identify a key that fails.
    for (size_t k = 0; k < GameData::Times.size(); k++) {
        EXPECT_TRUE(GameData::IsTimeReached(static_cast<game::TimeKey>(k))) << k;
    }
    // The marker, version and date are written again, and the storage holds the defaults.
    EXPECT_EQ(std::get<std::string>(store->CommittedSecure().at("DataDate").value), "2024-03-06 09:00:00");
    EXPECT_EQ(std::get<int32_t>(store->CommittedSecure().at("ZUNO_Player_Money_0").value), 100);
    EXPECT_EQ(std::get<int32_t>(*CommittedPlain("ZUNO_World_Area_3_HumanCharacterSize")), 0);
    EXPECT_EQ(CommittedPlain("ZUNO_World_Area_3_HumanCharacter_1_HumanCharacterId"), nullptr);
    // Looks at the last line alone, since the log still holds what Init wrote at the start of the
    // test.
    EXPECT_EQ(DataLines().back(), "DATA : Set Default Game Data v1");
}

TEST_F(SaveStoreTest, ResetInAReadOnlyRunOnlyReloadsWhatIsStored) {
    const size_t commits = SaveAndStartAgain(MakeProgress);
    GameData::Init(true);
    GameData::Player.Money = {1, 2, 3};
    // Emptied in memory only; the two humans must come back from storage, because with the current
    // version loading does not clear the areas.
    GameData::World.Areas[3].HumanCharacters.clear();
    GameData::ResetAll();
    ExpectKeptProgress();
    EXPECT_EQ(GameData::World.Areas[3].HumanCharacters.size(), 2u);
    EXPECT_EQ(store->Commits().size(), commits);
}

// ---- Saving ----------------------------------------------------------------------------------

TEST_F(SaveStoreTest, SaveAllTwiceWritesTheSameSave) {
    GameData::Init(false);
    MakeProgress();
    GameData::SaveAll();
    // Plain values are compared in full but the secure part by its keys. Secure values such as
    // Money are checked by loading them in the new run below.
    const auto plainOnce = store->CommittedPlain();
    const auto secureKeysOnce = CommittedSecureKeys();
    GameData::SaveAll();
    EXPECT_EQ(store->CommittedPlain(), plainOnce);
    EXPECT_EQ(CommittedSecureKeys(), secureKeysOnce);
    NewRun();
    GameData::Init(false);
    ExpectKeptProgress();
    EXPECT_EQ(GameData::World.Areas[3].HumanCharacters.size(), 2u);
    EXPECT_EQ(GameData::Dock.HumanCharacters.size(), 1u);
}

TEST_F(SaveStoreTest, ASaveThatCannotBeCommittedLeavesTheLastSaveWhole) {
    GameData::Init(false);
    Area& area = GameData::World.Areas[4];
    // Ids 0 to 4 fill the record keys with indexes 0 to 4, which leaves three records to remove
    // when the list shrinks to two.
    for (int i = 0; i < 5; i++) area.HumanCharacters.emplace_back(i, engine::Vector3(1, 2, 3), -1, -1, -1, -1);
    GameData::SaveAll();
    const size_t commits = store->Commits().size();

    area.HumanCharacters.resize(2);
    store->SetCommitsFail(true);
    GameData::SaveAll();
    // Nothing of the half-written save reached the file: the old one is there in full.
    EXPECT_EQ(store->Commits().size(), commits);
    // Size and records must agree: 5 is stored and the record at index 4 still exists, though
    // memory holds two.
    EXPECT_EQ(std::get<int32_t>(*CommittedPlain("ZUNO_World_Area_4_HumanCharacterSize")), 5);
    EXPECT_NE(CommittedPlain("ZUNO_World_Area_4_HumanCharacter_4_HumanCharacterId"), nullptr);

    store->SetCommitsFail(false);
    GameData::SaveAll();
    // Both halves go out in a single commit, so the size and the records it counts change
    // together.
    EXPECT_EQ(store->Commits().back(), "plain+secure");
    EXPECT_EQ(std::get<int32_t>(*CommittedPlain("ZUNO_World_Area_4_HumanCharacterSize")), 2);
    // Index 2 is the first one past the new size, so its key must be gone along with the shorter
    // list.
    EXPECT_EQ(CommittedPlain("ZUNO_World_Area_4_HumanCharacter_2_HumanCharacterId"), nullptr);
}

// ---- A save that is about to be written over ---------------------------------------------------

// A marker or version that is edited or gone sends a save that holds progress down the first-run
// or the upgrade path, which write over it: a copy of it is kept first.
TEST_F(SaveStoreTest, ASaveAboutToBeWrittenOverByDefaultsOrAnUpgradeIsCopiedAsideFirst) {
    // The spoilers are plain function pointers, so their lambdas can't capture anything and get
    // the store as an argument. The reason is matched as part of the copy's text, not as the whole
    // of it.
    struct Case {
        const char* name;
        void (*spoil)(engine::MemoryPreferenceStore&);
        const char* why;  // empty: no copy
    };
    const std::vector<Case> cases = {
        {"marker gone", [](engine::MemoryPreferenceStore& s) { s.Secure().DeleteKey("MOSSWICK-HOLLOW"); },
         "first-run defaults are written over it"},
        {"marker edited", [](engine::MemoryPreferenceStore& s) { s.TamperSecure("MOSSWICK-HOLLOW", "on"); },
         "first-run defaults are written over it"},
        {"version gone", [](engine::MemoryPreferenceStore& s) { s.Secure().DeleteKey("DataVersion"); },
         "its data version is upgraded"},
        {"version edited", [](engine::MemoryPreferenceStore& s) { s.TamperSecure("DataVersion", 2.0f); },
         "its data version is upgraded"},
        {"an older version", [](engine::MemoryPreferenceStore& s) { s.Secure().SetFloat("DataVersion", 0.5f); },
         "its data version is upgraded"},
        {"current", [](engine::MemoryPreferenceStore&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty save, which also drops copies kept by the case before;
        // otherwise the count of one would be wrong.
        UseEmptySave();
        SaveAndStartAgain(MakeProgress);
        c.spoil(*store);
        Commit();
        NewRun();
        GameData::Init(false);
        if (*c.why == '\0') {
            EXPECT_TRUE(store->CopiesKeptAside().empty());
            continue;
        }
        // ASSERT rather than EXPECT, because the next line indexes the first copy and must not run
        // on an empty list.
        ASSERT_EQ(store->CopiesKeptAside().size(), 1u);
        const auto& copy = store->CopiesKeptAside()[0];
        EXPECT_NE(copy.why.find(c.why), std::string::npos) << copy.why;
        // The copy holds the save as it was before the run wrote anything.
        EXPECT_EQ(copy.plain.at("ZUNO_World_Area_3_HumanCharacterSize"), engine::PreferenceValue(2));
        EXPECT_EQ(copy.secure.at("ZUNO_Player_Money_0").value, engine::PreferenceValue(7));
        // Once the copy is kept, the run stays writable; compare the next test, where the copy
        // fails.
        EXPECT_FALSE(GameData::ReadOnly());
    }
    // A first run has nothing to keep.
    UseEmptySave();
    GameData::Init(false);
    EXPECT_TRUE(store->CopiesKeptAside().empty());
}

TEST_F(SaveStoreTest, WhenNoCopyCanBeKeptTheRunWritesNothing) {
    SaveAndStartAgain(MakeProgress);
    Secure().DeleteKey("MOSSWICK-HOLLOW");
    Commit();
    NewRun();
    // Taken after the marker's removal is committed, so any later difference comes from the Init
    // under test or its save.
    const auto plainBefore = store->CommittedPlain();
    const size_t commits = store->Commits().size();
    store->SetCopiesFail(true);
    log.Clear();
    GameData::Init(false);
    // Init was asked for a writable run, but without a copy the store falls back to read-only, and
    // the SaveAll below commits nothing.
    EXPECT_TRUE(GameData::ReadOnly());
    EXPECT_EQ(log.Count("no copy of the save could be kept aside before first-run defaults are written over it; "
                        "it is left as it is and progress is not saved this run"),
              1);
    GameData::SaveAll();
    EXPECT_EQ(store->Commits().size(), commits);
    EXPECT_EQ(store->CommittedPlain(), plainBefore);
    // The run plays on what the save holds.
    ExpectKeptProgress();
}

// The expected log lines and stored versions in this suite spell out version 1, so raising the
// data version means updating them as well.
TEST_F(SaveStoreTest, DataVersionIsOne) { EXPECT_EQ(GameData::GetDataVersion(), 1.0f); }

}  // namespace
}  // namespace savetest
