#pragma once

#include <string>

#include "engine/content/Assets.h"
#include "engine/services/Services.h"
#include "game/GameHost.h"
#include "game-data/GameData.h"

namespace testsupport {

// Scenes and runs that are not about the tutorials start as a player who has played them all:
// every quest record completed, so that no quest holds the screen, the menu or the camera.

// The store's quest records, in memory, completed.
inline void CompleteAllQuests() {
    for (game::GameData::QuestData& q : game::GameData::Quests) q.IsCompleted = true;
}

// A new save file as the game's first run writes it (its key file beside it), with every quest
// record completed. The store is opened, defaulted and saved in this process, through the game's
// own save code, and shut again.
inline void WriteQuestsDoneSave(const std::string& path) {
    const std::string root = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
    engine::Services::Reset();
    game::GameData::Shutdown();
    game::GameHost::OpenSave(path);
    game::GameData::Init(false);
    CompleteAllQuests();
    game::GameData::SaveAll();
    game::GameData::Shutdown();
    engine::Services::Reset();
    if (!root.empty()) engine::Assets::SetContentRoot(root);
}

}  // namespace testsupport
