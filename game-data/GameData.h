#pragma once

// The save store: every piece of the player's progress, held as plain records in memory for the
// whole process. The game reads and changes the records in place; only the store reads and writes
// the preference storages (the plain one and the tamper-resistant one, both in the save file), at
// Init, SaveAll and ResetAll. Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/DateTime.h"
#include "engine/services/PreferenceStorage.h"
#include "game-data/GameEnums.h"

namespace game {

class GameData {
public:
    struct PlayerData {
        int32_t DailyRewardCombo = 0;
        int32_t TutorialProgress = 0;
        // One amount per CurrencyType value, index = value.
        std::vector<int32_t> Money;
        bool RateGame = false;
        int32_t DiscoveredAreaCount = 0;
    };

    struct SettingData {
        float AudioMusicVolume = 0.25f;
        float AudioSoundVolume = 1.0f;
    };

    struct WorldData {
        // What one area holds: written by the area, restored by it at start.
        struct AreaData {
            // Placement records; -1 means "none" for the id and for every spot id.
            struct HumanCharacterData {
                int32_t HumanCharacterId = -1;
                engine::Vector3 AreaPosition;
                int32_t IdleSpotId = -1;
                int32_t SitSpotId = -1;
                int32_t SleepSpotId = -1;
                int32_t WaterAreaId = -1;

                HumanCharacterData() = default;
                HumanCharacterData(int32_t humanCharacterId, engine::Vector3 areaPosition, int32_t idleSpotId,
                                   int32_t sitSpotId, int32_t sleepSpotId, int32_t waterAreaId);
            };
            struct AnimalCharacterData {
                int32_t AnimalCharacterId = -1;
                engine::Vector3 AreaPosition;
                int32_t IdleSpotId = -1;
                int32_t ClingSpotId = -1;
                int32_t SitSpotId = -1;
                int32_t SleepSpotId = -1;
                int32_t WaterAreaId = -1;

                AnimalCharacterData() = default;
                AnimalCharacterData(int32_t animalCharacterId, engine::Vector3 areaPosition, int32_t idleSpotId,
                                    int32_t clingSpotId, int32_t sitSpotId, int32_t sleepSpotId, int32_t waterAreaId);
            };
            struct SpiritCharacterData {
                int32_t SpiritCharacterId = -1;
                engine::Vector3 AreaPosition;
                int32_t IdleSpotId = -1;

                SpiritCharacterData() = default;
                SpiritCharacterData(int32_t spiritCharacterId, engine::Vector3 areaPosition, int32_t idleSpotId);
            };

            bool IsSetStarterHuman = false;
            bool IsSetStarterAnimal = false;
            bool IsSetStarterSpirit = false;
            std::vector<HumanCharacterData> HumanCharacters;
            std::vector<AnimalCharacterData> AnimalCharacters;
            std::vector<SpiritCharacterData> SpiritCharacters;
            engine::DateTime LockTime;
        };

        bool IsSet = false;
        TimeCycle Cycle = TimeCycle::Day;
        // One per AreaId value, index = value.
        std::vector<AreaData> Areas;
    };

    struct DockData {
        // The characters parked in the dock's boxes, in box order.
        struct HumanCharacterData {
            int32_t HumanCharacterId = -1;
            HumanCharacterData() = default;
            explicit HumanCharacterData(int32_t humanCharacterId) : HumanCharacterId(humanCharacterId) {}
        };
        struct AnimalCharacterData {
            int32_t AnimalCharacterId = -1;
            AnimalCharacterData() = default;
            explicit AnimalCharacterData(int32_t animalCharacterId) : AnimalCharacterId(animalCharacterId) {}
        };
        struct SpiritCharacterData {
            int32_t SpiritCharacterId = -1;
            SpiritCharacterData() = default;
            explicit SpiritCharacterData(int32_t spiritCharacterId) : SpiritCharacterId(spiritCharacterId) {}
        };

        bool IsSetStarterHuman = false;
        bool IsSetStarterAnimal = false;
        bool IsSetStarterSpirit = false;
        std::vector<HumanCharacterData> HumanCharacters;
        std::vector<AnimalCharacterData> AnimalCharacters;
        std::vector<SpiritCharacterData> SpiritCharacters;
    };

    // Discovery and unlock state of one character or special item of the configuration lists.
    struct UnlockableData {
        bool IsSet = false;
        bool IsDiscovered = false;
        bool IsDisplayed = false;
        bool IsUnlocked = false;
        bool IsGiftUnlocked = false;
        // Unlocked until the game restarts; never saved, false after every load.
        bool IsTemporaryUnlocked = false;
        int32_t TemporaryUnlockCount = 0;
    };
    struct HumanCharacterData : UnlockableData {};
    struct AnimalCharacterData : UnlockableData {};
    struct SpiritCharacterData : UnlockableData {};
    struct SpecialItemData : UnlockableData {};

    struct SpecialFoodData {
        bool IsSet = false;
        bool IsDiscovered = false;
        bool IsDisplayed = false;
    };

    // One sticker of a collection (not the sticker identity record game::StickerData).
    struct StickerData {
        bool IsDiscovered = false;
        bool IsDisplayed = false;
    };
    struct StickerCollectionData {
        std::vector<StickerData> Stickers;
    };

    struct QuestData {
        int32_t Progress = 0;
        bool IsActived = false;
        bool IsCompleted = false;
    };

    // The records. Their lists are sized once per process by Init (and again by ResetAll); game
    // code changes entries in place and never replaces or resizes the fixed-size lists.
    static PlayerData Player;
    static SettingData Setting;
    static WorldData World;
    static DockData Dock;
    // One due time per TimeKey value, index = value.
    static std::vector<engine::DateTime> Times;
    // One record per entry of the matching configuration list, same index.
    static std::vector<HumanCharacterData> HumanCharacters;
    static std::vector<AnimalCharacterData> AnimalCharacters;
    static std::vector<SpiritCharacterData> SpiritCharacters;
    static std::vector<SpecialItemData> SpecialItems;
    static std::vector<SpecialFoodData> SpecialFoods;
    static std::vector<StickerCollectionData> StickerCollections;
    // One record per QuestId value, index = value.
    static std::vector<QuestData> Quests;

    // Builds and loads the store, once per process: the first call decides whether this run may
    // write (readOnly false) and later calls do nothing. A first run writes the default data, data
    // of another version is upgraded, then everything is loaded.
    static void Init(bool readOnly);
    // Writes every record and commits the whole save at once. Nothing before Init or in a
    // read-only run.
    static void SaveAll();
    // Every record back to its default (written, in a writable run) and loaded again.
    static void ResetAll();
    static float GetDataVersion();
    // The keys the save format defines, for whatever lengths the configuration lists and the
    // saved area and dock lists have: a damaged save is recovered with these keys only.
    static engine::SaveKeyFormat SaveFormat();
    // Whether the timer of `key` is due: the trusted clock reads at or after its due time. False
    // before Init and for a value that is not a TimeKey.
    static bool IsTimeReached(TimeKey key);

    // Lookups by a character or special item id that came from the save or from content: the
    // record, or null (with a log line naming `where`) when the id is outside the list.
    static HumanCharacterData* FindHumanCharacter(int32_t id, std::string_view where);
    static AnimalCharacterData* FindAnimalCharacter(int32_t id, std::string_view where);
    static SpiritCharacterData* FindSpiritCharacter(int32_t id, std::string_view where);
    static SpecialItemData* FindSpecialItem(int32_t id, std::string_view where);
    static SpecialFoodData* FindSpecialFood(int32_t id, std::string_view where);
    // The record of one sticker of a collection, or null (logged, naming `where`) when the store
    // holds no such collection or sticker.
    static StickerData* FindSticker(StickerCollectionId collection, int32_t sticker, std::string_view where);

    static bool Loaded() { return IsLoaded; }
    static bool ReadOnly() { return IsReadOnly; }

    // Forgets everything, as a new process would start: records emptied, not loaded, writable.
    // For tests and tools that run the store more than once in one process.
    static void Shutdown();

    // The most entries a saved area or dock list may claim; a larger stored size is capped.
    static constexpr int32_t MaxStoredListSize = 10'000;

private:
    static void CreateEmptyData();
    // Before defaults or an upgrade write over a save that holds progress, a copy of it is kept
    // aside; when none can be, the run turns read-only and the save stays as it is.
    static void KeepSaveAside(std::string_view why);
    static bool HasData();
    static void SetDefaultGameData();
    static bool IsCurrentDataVersion();
    static void UpdateGameDataVersion();
    static void SetAllDefaults();
    static void SetMissingDefaults();
    static void RunDefaultPasses(bool force);
    static void LoadAll();

    static void LoadPlayer();
    static void LoadSetting();
    static void LoadWorld();
    static void LoadDock();
    static void LoadTime();
    static void LoadHumanCharacter();
    static void LoadAnimalCharacter();
    static void LoadSpiritCharacter();
    static void LoadSpecialItem();
    static void LoadSpecialFood();
    static void LoadStickerCollection();
    static void LoadQuest();

    static void SavePlayer();
    static void SaveSetting();
    static void SaveWorld();
    static void SaveDock();
    static void SaveTime();
    static void SaveHumanCharacter();
    static void SaveAnimalCharacter();
    static void SaveSpiritCharacter();
    static void SaveSpecialItem();
    static void SaveSpecialFood();
    static void SaveStickerCollection();
    static void SaveQuest();

    static void SetDefaultPlayer(bool force);
    static void SetDefaultSetting(bool force);
    static void SetDefaultWorld(bool force);
    static void SetDefaultDock(bool force);
    static void SetDefaultTime(bool force);
    static void SetDefaultHumanCharacter(bool force);
    static void SetDefaultAnimalCharacter(bool force);
    static void SetDefaultSpiritCharacter(bool force);
    static void SetDefaultSpecialItem(bool force);
    static void SetDefaultSpecialFood(bool force);
    static void SetDefaultStickerCollection(bool force);
    static void SetDefaultQuest(bool force);

    static bool IsLoaded;
    static bool IsReadOnly;
};

}  // namespace game
