// Inputs that grow with what a file holds: a touch script given in falling time order, and a clip
// list read and then looked up clip by clip (as a validator or a game full of sounds does). Both
// should grow as n log n, not n squared.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

namespace {

void ScriptInFallingOrder(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    std::string text;
    for (int i = lines; i > 0; i--)
        text += std::to_string(i * 0.001) + " move 0 " + std::to_string(i) + " 0\n";
    std::vector<engine::PointerEvent> out;
    for (auto _ : state) {
        engine::ScriptedInput script;
        script.Parse(text, "falling.txt");
        out.clear();
        script.Collect(1e9, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void ClipListReadAndLookedUp(benchmark::State& state) {
    const int clips = static_cast<int>(state.range(0));
    std::string pattern = (std::filesystem::temp_directory_path() / "clips-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        std::ofstream file(pattern + "/clips.json");
        file << R"({"clips": [)";
        for (int i = 0; i < clips; i++)
            file << (i ? "," : "") << R"({"name": "clip)" << i << R"(", "length": 1})";
        file << "]}";
    }
    engine::Log::SetStderr(false);
    for (auto _ : state) {
        engine::Assets::SetContentRoot(pattern);  // forgets the list read before
        int found = 0;
        for (int i = 0; i < clips; i++)
            found += engine::Assets::ClipLength("clip" + std::to_string(i)).has_value();
        if (found != clips) state.SkipWithError("a clip is missing");
    }
    state.SetItemsProcessed(state.iterations() * clips);
    std::filesystem::remove_all(pattern);
}

}  // namespace

BENCHMARK(ScriptInFallingOrder)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ClipListReadAndLookedUp)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
