#pragma once

#include <string>

#include "engine/services/PreferenceFile.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"

namespace testsupport {

// Scenes and runs that are not about the tutorials start as a player who has played them all:
// every quest record completed, so that no quest holds the screen, the menu or the camera.

// The store's quest records, in memory, completed.
inline void CompleteAllQuests() {
    for (game::GameData::QuestData& q : game::GameData::Quests) q.IsCompleted = true;
}

// A new save file that holds only completed quest records; the rest of it is a fresh save's.
// It carries the store's marker and data version (the secure entries GameData::Init looks for),
// since a save without them is taken for a first run and every record, the quests' among them,
// is set to its default over it; every other key is missing, and a missing key loads as its
// default.
inline void WriteQuestsDoneSave(const std::string& path) {
    engine::PreferenceFile file(path);
    file.Secure().SetString("MOSSWICK-HOLLOW", "ON");
    file.Secure().SetFloat("DataVersion", 1.0f);
    for (int q = 0; q < game::EnumCount<game::QuestId>(); q++)
        file.Plain().SetInt("ZUNO_Quest_" + std::to_string(q) + "_IsCompleted", 1);
    file.FlushAll();
}

}  // namespace testsupport
