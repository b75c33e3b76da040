// Pans cooking on the sample content (release build, headless): frames of the starter area with
// 0 or 10 pans from the kitchen's template, each heated (its flame shown, its sizzle looping and
// its sound on) and holding what a raw egg fried into, with a cooking always pending: a pan whose
// cooking has ended starts the next one in the same frame. Each frame is 1/30 s, so every pan
// completes a cooking every 30 frames, looking at what it holds each time.
#include <benchmark/benchmark.h>

#include "items/Item_Cooking.h"
#include "spots/KeepSpot.h"
#include "support/ItemsAtWork.h"
#include "support/SampleScene.h"

namespace {

constexpr float kFrame = 1.0f / 30;

void BM_Cooking_FrameWithHeatedPans(benchmark::State& state) {
    benchsupport::SampleScene game({"Tool_Pan_01", "Food_Egg", "Food_BoiledEgg"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    benchsupport::ItemsAtWork work;
    work.AddHeatedPans(game, static_cast<int>(state.range(0)));
    if (!work.ok) return state.SkipWithError("a template did not place");
    int fried = 0;
    for (game::Item_Pan* pan : work.pans)
        for (const auto& held : pan->keepSpot->ChildItems()) fried += held && held->data.prefabId == 39;
    for (auto _ : state) {
        work.Work();
        game.eng->RunFrame(kFrame);
    }
    // Fried eggs in their pans before the timed frames: one per pan when the cooking worked.
    state.counters["fried"] = fried;
    state.counters["pans"] = static_cast<double>(work.pans.size());
}
BENCHMARK(BM_Cooking_FrameWithHeatedPans)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
