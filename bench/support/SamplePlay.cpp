/*
 * Brings the process-wide services, game data and engine up in a fixed order and takes them down
 * again, so that one benchmark can follow another in the same process.
 */
#include "support/SamplePlay.h"

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"

namespace benchsupport {

std::unique_ptr<engine::Engine> OpenSamplePlay() {
    engine::Log::SetStderr(false);
    game::GameHost::RegisterComponents();
    engine::Services::Reset();
    game::GameData::Shutdown();
    // Installed before GameData::Init, so the data starts on the in-memory store.
    engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    auto eng = std::make_unique<engine::Engine>();
    game::GameHost::SetUpEngine(*eng);
    game::GameData::Init(false);
    if (!engine::Assets::LoadSceneNow("Game")) {
        CloseSamplePlay(eng);
        return nullptr;
    }
    eng->Advance(1.1f);
    game::GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng->Advance(1.1f);
    return eng;
}

void CloseSamplePlay(std::unique_ptr<engine::Engine>& eng) {
    // A null engine is accepted; otherwise its objects go while it still exists.
    if (eng) eng->DestroyAllObjects();
    eng.reset();
    game::GameData::Shutdown();
    engine::Services::Reset();
}

}  // namespace benchsupport
