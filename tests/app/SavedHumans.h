#pragma once

// The saved lists of characters that the end-to-end tests read from a run's save.

#include <algorithm>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace gamebinary {

// The character ids of a saved list of one kind ("Human", "Animal", "Spirit"), in order: the
// dock's ("ZUNO_Dock_") or an area's ("ZUNO_World_Area_0_").
inline std::vector<int> SavedCharacters(const shelltest::TempFolder& dir, const std::string& owner,
                                        const std::string& kind) {
    engine::PreferenceFile save(dir.File("save.db"));
    std::vector<int> ids;
    const std::string list = owner + kind + "Character";
    const int n = save.Plain().GetInt(list + "Size", 0);
    for (int i = 0; i < n; i++)
        ids.push_back(save.Plain().GetInt(list + "_" + std::to_string(i) + "_" + kind + "CharacterId", -1));
    return ids;
}

// The human ids of a saved list, in order.
inline std::vector<int> SavedHumans(const shelltest::TempFolder& dir, const std::string& owner) {
    return SavedCharacters(dir, owner, "Human");
}

inline bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace gamebinary
