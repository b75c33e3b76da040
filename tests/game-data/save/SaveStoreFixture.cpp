/*
 * Builds the expected key sets from literals and loops alone, never asking the store, so a key
 * renamed or dropped there shows up as a difference. The plain set grows with the list sizes the
 * caller passes, while the areas, dock, settings and quests are fixed here. Results are sets, so
 * the order in which keys are inserted doesn't matter.
 */
#include "SaveStoreFixture.h"

#include "game-data/GameEnums.h"

namespace savetest {

// Needs five counts in perEntryLists; at() throws std::out_of_range on a shorter vector, and a
// count of 0 adds no keys.
std::set<std::string> ExpectedPlainKeys(const std::vector<int>& perEntryLists, const std::vector<int>& stickers) {
    std::set<std::string> keys = {"ZUNO_Setting_AudioMusicVolume", "ZUNO_Setting_AudioSoundVolume",
                                  "ZUNO_World_IsSet", "ZUNO_World_Cycle"};
    for (int a = 0; a < 10; a++) {
        const std::string area = "ZUNO_World_Area_" + std::to_string(a);
        for (const char* end : {"_IsSetStarterHuman", "_IsSetStarterAnimal", "_IsSetStarterSpirit",
                                "_HumanCharacterSize", "_AnimalCharacterSize", "_SpiritCharacterSize", "_LockTime"})
            keys.insert(area + end);
    }
    for (const char* key : {"ZUNO_Dock_IsSetStarterHuman", "ZUNO_Dock_IsSetStarterAnimal", "ZUNO_Dock_IsSetStarterSpirit",
                            "ZUNO_Dock_HumanCharacterSize", "ZUNO_Dock_AnimalCharacterSize",
                            "ZUNO_Dock_SpiritCharacterSize"})
        keys.insert(key);
    // Timers are keyed by their enum name, not their index, so renaming an entry changes its key.
    for (const auto& entry : engine::EnumTraits<game::TimeKey>::Entries())
        keys.insert("ZUNO_Time_" + std::string(entry.name));

    const char* lists[] = {"ZUNO_HumanCharacter_", "ZUNO_AnimalCharacter_", "ZUNO_SpiritCharacter_",
                           "ZUNO_SpecialItem_"};
    // The order of lists[] must match the first four counts; 8 humans give 8 * 6 = 48 keys.
    for (int l = 0; l < 4; l++) {
        for (int i = 0; i < perEntryLists.at(static_cast<size_t>(l)); i++) {
            for (const char* end : {"_IsSet", "_IsDiscovered", "_IsDisplayed", "_IsUnlocked", "_IsGiftUnlocked",
                                    "_TemporaryUnlockCount"})
                keys.insert(lists[l] + std::to_string(i) + end);
        }
    }
    for (int i = 0; i < perEntryLists.at(4); i++) {
        for (const char* end : {"_IsSet", "_IsDiscovered", "_IsDisplayed"})
            keys.insert("ZUNO_SpecialFood_" + std::to_string(i) + end);
    }
    // Sizes {1, 2, 11} give 14 stickers and 28 keys, the highest index being Sticker_10 of
    // collection 2.
    for (size_t c = 0; c < stickers.size(); c++) {
        for (int s = 0; s < stickers[c]; s++) {
            for (const char* end : {"_IsDiscovered", "_IsDisplayed"})
                keys.insert("ZUNO_StickerCollection_" + std::to_string(c) + "_Sticker_" + std::to_string(s) + end);
        }
    }
    for (int q = 0; q < 16; q++) {
        for (const char* end : {"_Progress", "_IsActived", "_IsCompleted"})
            keys.insert("ZUNO_Quest_" + std::to_string(q) + end);
    }
    return keys;
}

std::set<std::string> ExpectedSecureKeys() {
    return {"MOSSWICK-HOLLOW",
            "DataVersion",
            "DataDate",
            "ZUNO_Player_DailyRewardCombo",
            "ZUNO_Player_TutorialProgress",
            "ZUNO_Player_Money_0",
            "ZUNO_Player_Money_1",
            "ZUNO_Player_Money_2",
            "ZUNO_Player_RateGame",
            "ZUNO_Player_DiscoveredAreaCount"};
}

}  // namespace savetest
