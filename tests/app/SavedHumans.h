#pragma once

// The saved lists of human characters that the end-to-end tests read from a run's save.

#include <algorithm>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace gamebinary {

// The human ids of a saved list, in order: the dock's ("ZUNO_Dock_") or an area's
// ("ZUNO_World_Area_0_").
inline std::vector<int> SavedHumans(const shelltest::TempFolder& dir, const std::string& owner) {
    engine::PreferenceFile save(dir.File("save.db"));
    std::vector<int> ids;
    const int n = save.Plain().GetInt(owner + "HumanCharacterSize", 0);
    for (int i = 0; i < n; i++)
        ids.push_back(save.Plain().GetInt(owner + "HumanCharacter_" + std::to_string(i) + "_HumanCharacterId", -1));
    return ids;
}

inline bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace gamebinary
