// The store on the real save file: what one run saves, the next run loads.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SaveStoreFixture.h"
#include "engine/services/PreferenceFile.h"
#include "game-data/GameData.h"

namespace savetest {
namespace {

using game::GameData;
using Area = GameData::WorldData::AreaData;

class SaveFileTest : public SaveStoreTest {
protected:
    void UseSaveFile() {
        engine::Services::SetPreferences(std::make_unique<engine::PreferenceFile>(saveDir.File("save.db")));
    }
    ScratchDir saveDir;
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
    GameData::Shutdown();
    engine::Services::SetPreferences(nullptr);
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
    GameData::Shutdown();
    engine::Services::SetPreferences(nullptr);
    const std::string path = saveDir.File("save.db");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DELETE FROM secure WHERE key = 'MOSSWICK-HOLLOW'", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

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

}  // namespace
}  // namespace savetest
