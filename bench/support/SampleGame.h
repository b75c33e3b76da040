#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"

namespace benchsupport {

// The sample Game scene on a save kept in memory, the Play screen open on the starter area.
class SampleGame {
public:
    SampleGame() {
        engine::Log::SetStderr(false);
        engine::Assets::SetContentRoot("content");  // run from the project root
        game::GameHost::RegisterComponents();
        engine::Services::Reset();
        game::GameData::Shutdown();
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        eng = std::make_unique<engine::Engine>();
        game::GameHost::SetUpEngine(*eng);
        game::GameData::Init(false);
        ok = engine::Assets::LoadSceneNow("Game") && engine::Assets::GetTemplate("Crate");
        if (!ok) return;
        eng->Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng->Advance(1.1f);
    }
    ~SampleGame() {
        eng->DestroyAllObjects();
        eng.reset();
        game::GameData::Shutdown();
        engine::Services::Reset();
    }
    SampleGame(const SampleGame&) = delete;
    SampleGame& operator=(const SampleGame&) = delete;

    std::unique_ptr<engine::Engine> eng;
    bool ok = false;
};

// Whether the sample content could be loaded; the benchmark says why it measures nothing otherwise.
inline bool Ready(const SampleGame& game, benchmark::State& state) {
    if (!game.ok) state.SkipWithError("the sample content is missing: run from the project root");
    return game.ok;
}

}  // namespace benchsupport
