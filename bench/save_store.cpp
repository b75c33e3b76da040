// The save store on the sample configuration (found from any working directory), with a
// played-looking world: every area holding a few characters and the dock a row of boxes.
//   SaveAll     writes every record and commits the save (in memory, and to the save file)
//   Load        a new run's Init over that save: the records built and every key read
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "support/SampleContent.h"

namespace {

using game::GameData;
using Area = GameData::WorldData::AreaData;

void FillWorld() {
    for (size_t a = 0; a < GameData::World.Areas.size(); a++) {
        Area& area = GameData::World.Areas[a];
        area.HumanCharacters.clear();
        area.AnimalCharacters.clear();
        area.SpiritCharacters.clear();
        for (int i = 0; i < 6; i++) area.HumanCharacters.emplace_back(i, engine::Vector3(i * 3.5f, 1, 0), i, -1, -1, -1);
        for (int i = 0; i < 4; i++) area.AnimalCharacters.emplace_back(i, engine::Vector3(i * 2.0f, 0, 0), -1, i, -1, -1, -1);
        for (int i = 0; i < 2; i++) area.SpiritCharacters.emplace_back(i, engine::Vector3(5, 9, 0), -1);
    }
    GameData::Dock.HumanCharacters.assign(12, GameData::DockData::HumanCharacterData(1));
    GameData::Dock.AnimalCharacters.assign(12, GameData::DockData::AnimalCharacterData(2));
    GameData::Dock.SpiritCharacters.assign(4, GameData::DockData::SpiritCharacterData(0));
}

struct ScratchFile {
    std::string dir;
    ScratchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir = pattern;
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string Save() const { return dir + "/save.db"; }
};

// A first run on `store`, with the world filled and saved once; false when there is no content.
bool StartStore(benchmark::State& state, std::unique_ptr<engine::PreferenceStore> store) {
    if (!benchsupport::UseSampleContent(state)) return false;
    engine::Log::SetStderr(false);
    GameData::Shutdown();
    engine::Services::Reset();
    engine::Services::SetPreferences(std::move(store));
    GameData::Init(false);
    FillWorld();
    GameData::SaveAll();
    return true;
}

void Counters(benchmark::State& state) {
    size_t entries = 0;
    for (const Area& a : GameData::World.Areas)
        entries += a.HumanCharacters.size() + a.AnimalCharacters.size() + a.SpiritCharacters.size();
    state.counters["humans"] = static_cast<double>(GameData::HumanCharacters.size());
    state.counters["areaEntries"] = static_cast<double>(entries);
}

void BM_SaveAll_Memory(benchmark::State& state) {
    if (!StartStore(state, std::make_unique<engine::MemoryPreferenceStore>())) return;
    for (auto _ : state) {
        GameData::Player.Money[0]++;
        GameData::SaveAll();
    }
    Counters(state);
}
BENCHMARK(BM_SaveAll_Memory)->Unit(benchmark::kMicrosecond);

void BM_SaveAll_File(benchmark::State& state) {
    ScratchFile file;
    engine::PreferenceFile::Options options;
    options.durable = state.range(0) != 0;
    if (!StartStore(state, std::make_unique<engine::PreferenceFile>(file.Save(), options))) return;
    for (auto _ : state) {
        GameData::Player.Money[0]++;
        GameData::SaveAll();
    }
    Counters(state);
    GameData::Shutdown();
    engine::Services::Reset();
}
BENCHMARK(BM_SaveAll_File)->Arg(0)->Arg(1)->ArgName("durable")->Unit(benchmark::kMicrosecond);

void BM_Load_Memory(benchmark::State& state) {
    if (!StartStore(state, std::make_unique<engine::MemoryPreferenceStore>())) return;
    for (auto _ : state) {
        GameData::Shutdown();
        GameData::Init(false);
    }
    Counters(state);
}
BENCHMARK(BM_Load_Memory)->Unit(benchmark::kMicrosecond);

// Opening the save file (which reads every entry) and the Init over it.
void BM_Load_File(benchmark::State& state) {
    ScratchFile file;
    if (!StartStore(state, std::make_unique<engine::PreferenceFile>(file.Save()))) return;
    for (auto _ : state) {
        GameData::Shutdown();
        engine::Services::SetPreferences(nullptr);
        engine::Services::SetPreferences(std::make_unique<engine::PreferenceFile>(file.Save()));
        GameData::Init(false);
    }
    Counters(state);
    GameData::Shutdown();
    engine::Services::Reset();
}
BENCHMARK(BM_Load_File)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
