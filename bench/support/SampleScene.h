#pragma once

// The sample Game scene for benchmarks: loaded on a save kept in memory, the Play screen open on
// the starter area, with the engine's log kept off the console.

#include <initializer_list>
#include <memory>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"

namespace benchsupport {

class SampleScene {
public:
    // `templates` are those the benchmark needs; without one of them `ok` stays false.
    explicit SampleScene(std::initializer_list<const char*> templates) {
        engine::Log::SetStderr(false);
        engine::Assets::SetContentRoot(engine::Assets::FindContentRoot());
        game::GameHost::RegisterComponents();
        engine::Services::Reset();
        game::GameData::Shutdown();
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        eng = std::make_unique<engine::Engine>();
        game::GameHost::SetUpEngine(*eng);
        game::GameData::Init(false);
        ok = engine::Assets::LoadSceneNow("Game");
        for (const char* name : templates) ok = ok && engine::Assets::GetTemplate(name);
        if (!ok) return;
        eng->Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng->Advance(1.1f);
    }
    ~SampleScene() { game::GameHost::TearDown(eng); }
    SampleScene(const SampleScene&) = delete;
    SampleScene& operator=(const SampleScene&) = delete;

    std::unique_ptr<engine::Engine> eng;
    bool ok = false;
};

}  // namespace benchsupport
