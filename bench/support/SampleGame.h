#pragma once

#include <memory>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"

namespace benchsupport {

// A fresh engine for the game on a save kept in memory, with the game data loaded; the scene is
// the caller's to load.
inline std::unique_ptr<engine::Engine> StartGameEngine() {
    game::GameHost::RegisterComponents();
    engine::Services::Reset();
    game::GameData::Shutdown();
    engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    auto eng = std::make_unique<engine::Engine>();
    game::GameHost::SetUpEngine(*eng);
    game::GameData::Init(false);
    return eng;
}

}  // namespace benchsupport
