// Wall time of a headless boot of the sample world, from loading the start-up scene until the Home
// screen is up (its loading popup gone). The boot's own waits (one second before the store loads,
// 0.1 s before the scene load, the one-second switch guard) are game time: the virtual clock
// steps over them in long frames, so what is measured is the work of booting.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "support/SampleContent.h"
#include "ui/Popup.h"

namespace {

// Long enough to step over the boot's waits in few frames, short enough that each wait still
// ends in its own frame.
constexpr float kFrame = 0.25f;

// The game manager's loading popup, once the game scene is up.
const game::Popup* LoadPopup() {
    return game::GameManager::instance ? game::GameManager::GetPopup(game::GamePopupId::Load) : nullptr;
}

// One boot; returns the number of frames it took, or -1 when Home never came up.
int Boot(const std::string& savePath) {
    engine::Services::Reset();
    game::GameData::Shutdown();
    if (savePath.empty()) {
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    } else {
        game::GameHost::OpenSave(savePath);
    }
    engine::Engine eng;
    game::GameHost::SetUpEngine(eng);
    if (!engine::Assets::LoadSceneNow(game::GameHost::kStartupSceneName)) return -1;
    // Home is up when the loading popup that covers its opening has come and gone.
    bool covered = false;
    for (int frames = 1; frames <= 200; frames++) {
        eng.RunFrame(kFrame);
        const game::Popup* load = LoadPopup();
        if (!load) continue;
        if (load->IsActivate()) {
            covered = true;
        } else if (covered && game::GameManager::GetCurrentScreen() == game::ScreenType::Home) {
            return frames;
        }
    }
    return -1;
}

void RunBoots(benchmark::State& state, const std::string& savePath) {
    if (!benchsupport::UseSampleContent(state)) return;
    engine::Log::SetStderr(false);
    game::GameHost::RegisterComponents();
    int frames = 0;
    for (auto _ : state) {
        frames = Boot(savePath);
        if (frames < 0) {
            state.SkipWithError("the Home screen never came up");
            break;
        }
    }
    state.counters["frames"] = frames;
    game::GameData::Shutdown();
    engine::Services::Reset();
}

// A first run: an empty save, so the store writes its defaults.
void BM_BootToHome_FreshSave(benchmark::State& state) {
    RunBoots(state, "");
}

// Later runs: the save file written by the first of them is read back each time.
void BM_BootToHome_SaveFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "boot-bench-save";
    std::filesystem::remove_all(dir);
    RunBoots(state, (dir / "save.db").string());
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_BootToHome_FreshSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootToHome_SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
