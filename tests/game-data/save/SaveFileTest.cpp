// The store on the real save file: what one run saves, the next run loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SaveStoreFixture.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/SqlFile.h"
#include "game-data/GameData.h"

namespace savetest {
namespace {

using game::GameData;
using Area = GameData::WorldData::AreaData;

class SaveFileTest : public SaveStoreTest {
protected:
    // The save file, opened as the game opens it.
    void UseSaveFile() {
        engine::Services::SetPreferences(
            std::make_unique<engine::PreferenceFile>(path, engine::PreferenceFile::Options{}, GameData::SaveFormat()));
    }
    // Ends the run, as the process would.
    void EndRun() {
        GameData::Shutdown();
        engine::Services::SetPreferences(nullptr);
    }
    std::set<std::string> PlainKeysInFile() const {
        const std::vector<std::string> keys = Query(path, "SELECT key FROM plain");
        return {keys.begin(), keys.end()};
    }
    ScratchDir saveDir;
    std::string path = saveDir.File("save.db");
};

TEST_F(SaveFileTest, WhatOneRunSavesTheNextRunLoads) {
    UseSaveFile();
    GameData::Init(false);
    GameData::Player.Money = {1, 2, 3};
    GameData::Player.RateGame = true;
    GameData::Setting.AudioSoundVolume = 0.3f;
    GameData::World.Cycle = game::TimeCycle::Night;
    GameData::World.Areas[8].HumanCharacters = {Area::HumanCharacterData(3, {10.25f, -4, 0.5f}, 2, -1, 1, -1)};
    GameData::Dock.AnimalCharacters = {GameData::DockData::AnimalCharacterData(1)};
    GameData::SpiritCharacters[1].IsGiftUnlocked = true;
    GameData::Quests[15].Progress = 9;
    const engine::DateTime due = engine::Services::Clock().Now().AddSeconds(90.5);
    GameData::Times[5] = due;
    GameData::SaveAll();

    // The next process: a new file object on the same path, a fresh store.
    EndRun();
    UseSaveFile();
    log.Clear();
    GameData::Init(false);

    EXPECT_TRUE(DataLines().empty());
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(GameData::Player.RateGame);
    EXPECT_EQ(GameData::Setting.AudioSoundVolume, 0.3f);
    EXPECT_EQ(GameData::World.Cycle, game::TimeCycle::Night);
    ASSERT_EQ(GameData::World.Areas[8].HumanCharacters.size(), 1u);
    const Area::HumanCharacterData& h = GameData::World.Areas[8].HumanCharacters[0];
    EXPECT_EQ(h.HumanCharacterId, 3);
    EXPECT_EQ(h.AreaPosition.x, 10.25f);
    EXPECT_EQ(h.AreaPosition.y, -4.0f);
    EXPECT_EQ(h.IdleSpotId, 2);
    EXPECT_EQ(h.SleepSpotId, 1);
    ASSERT_EQ(GameData::Dock.AnimalCharacters.size(), 1u);
    EXPECT_EQ(GameData::Dock.AnimalCharacters[0].AnimalCharacterId, 1);
    EXPECT_TRUE(GameData::SpiritCharacters[1].IsGiftUnlocked);
    EXPECT_TRUE(GameData::HumanCharacters[0].IsDiscovered);
    EXPECT_EQ(GameData::Quests[15].Progress, 9);
    EXPECT_EQ(GameData::Times[5].Ticks(), due.Ticks());
    EXPECT_FALSE(GameData::IsTimeReached(game::TimeKey::BonusSurpriseReward));
}

// A deleted marker row makes the run write first-run defaults over the whole save; the file as it
// was is kept beside it first, and opens as the save it was.
TEST_F(SaveFileTest, ASaveWithoutItsMarkerIsCopiedAsideBeforeDefaultsGoOverIt) {
    UseSaveFile();
    GameData::Init(false);
    GameData::Player.Money = {1, 2, 3};
    GameData::Quests[15].Progress = 9;
    GameData::SaveAll();
    EndRun();
    Sql(path, "DELETE FROM secure WHERE key = 'MOSSWICK-HOLLOW'");

    UseSaveFile();
    GameData::Init(false);
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{100, 20, 5}));
    EXPECT_EQ(GameData::Quests[15].Progress, 0);
    const auto& file = static_cast<engine::PreferenceFile&>(engine::Services::Preferences());
    const std::string copy = file.CopiedAsidePath();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(log.Count("a copy of save file " + path + " is kept aside as " + copy +
                        " before first-run defaults are written over it"),
              1);
    std::filesystem::copy_file(engine::PreferenceFile::KeyPath(path), engine::PreferenceFile::KeyPath(copy));
    engine::PreferenceFile kept(copy);
    EXPECT_EQ(kept.Secure().GetInt("ZUNO_Player_Money_2"), 3);
    EXPECT_EQ(kept.Plain().GetInt("ZUNO_Quest_15_Progress"), 9);
}

// A damaged save is recovered into a fresh one with the keys the game's save format defines: a
// row whose key was damaged (here into bytes that are not UTF-8) would otherwise be carried on
// for good beside the real key, and rows of no key of the format with it.
TEST_F(SaveFileTest, ARecoveredSaveKeepsOnlyTheKeysOfTheFormat) {
    UseSaveFile();
    GameData::Init(false);
    GameData::Player.Money = {1, 2, 3};
    GameData::World.Areas[2].HumanCharacters = {Area::HumanCharacterData(3, {1.5f, 0, 0}, -1, 2, -1, -1)};
    GameData::Quests[15].Progress = 9;
    GameData::Quests[3].Progress = 4;
    GameData::StickerCollections[2].Stickers[10].IsDiscovered = true;
    GameData::SaveAll();
    EndRun();
    const std::string damaged = "ZUNO_Quest_15_Progres\xE5";
    Sql(path, "UPDATE plain SET key = CAST(X'" + std::string("5A554E4F5F51756573745F31355F50726F67726573E5") +
        "' AS TEXT) WHERE key = 'ZUNO_Quest_15_Progress';"
        "INSERT INTO plain VALUES('ZUNO_Quest_16_Progress', 'int', 5), ('notes', 'string', 'x'),"
        "  ('ZUNO_HumanCharacter_40_IsSet', 'int', 1);"
        // Something no save of ours holds, so the file is recovered.
        "CREATE TRIGGER stop BEFORE UPDATE ON plain BEGIN SELECT RAISE(ABORT, 'no'); END");
    ASSERT_EQ(PlainKeysInFile().count(damaged), 1u);

    log.Clear();
    UseSaveFile();
    EXPECT_EQ(log.Count("save file " + path + " is damaged"), 1);
    EXPECT_EQ(log.Count("; 3 entries whose keys the save does not define are left out "
                        "(plain \"ZUNO_Quest_15_Progres\\xE5\", plain \"ZUNO_Quest_16_Progress\", plain \"notes\")"),
              1)
        << (log.Lines().empty() ? "" : log.Lines()[0]);
    GameData::Init(false);
    // What was readable comes back; the damaged entry's value is lost and reads as its default.
    EXPECT_EQ(GameData::Player.Money, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(GameData::World.Areas[2].HumanCharacters.size(), 1u);
    EXPECT_EQ(GameData::World.Areas[2].HumanCharacters[0].SitSpotId, 2);
    EXPECT_EQ(GameData::Quests[3].Progress, 4);
    EXPECT_EQ(GameData::Quests[15].Progress, 0);
    EXPECT_TRUE(GameData::StickerCollections[2].Stickers[10].IsDiscovered);
    GameData::SaveAll();
    EndRun();

    const std::set<std::string> keys = PlainKeysInFile();
    EXPECT_EQ(keys.count(damaged), 0u);
    EXPECT_EQ(keys.count("ZUNO_Quest_16_Progress"), 0u);
    EXPECT_EQ(keys.count("notes"), 0u);
    // A key of the format stays, though the configuration holds no entry 40 now.
    EXPECT_EQ(keys.count("ZUNO_HumanCharacter_40_IsSet"), 1u);
    EXPECT_EQ(keys.count("ZUNO_Quest_15_Progress"), 1u);
    log.Clear();
    UseSaveFile();
    GameData::Init(false);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_EQ(GameData::Quests[3].Progress, 4);
}

// A save whose header names a schema format the game cannot read is kept aside, and the game
// starts a fresh save that later runs load.
TEST_F(SaveFileTest, ASaveOfAnUnsupportedSchemaFormatIsKeptAsideAndAFreshOneStarted) {
    UseSaveFile();
    GameData::Init(false);
    GameData::Quests[3].Progress = 4;
    GameData::SaveAll();
    EndRun();
    {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(47);
        file.put('\x05');
    }

    log.Clear();
    UseSaveFile();
    GameData::Init(false);
    const auto& file = static_cast<engine::PreferenceFile&>(engine::Services::Preferences());
    EXPECT_TRUE(file.IsPersistent());
    ASSERT_FALSE(file.MovedAsidePath().empty());
    EXPECT_EQ(log.Count("save file " + path + " is damaged (its header names the schema format 5"), 1)
        << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(DataLines(), (std::vector<std::string>{"DATA : No Game Data !!", "DATA : Set Default Game Data v1"}));
    GameData::Quests[3].Progress = 6;
    GameData::SaveAll();
    EndRun();

    log.Clear();
    UseSaveFile();
    GameData::Init(false);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_EQ(GameData::Quests[3].Progress, 6);
}

}  // namespace
}  // namespace savetest
