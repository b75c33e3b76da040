// One area at work (release build, headless, the sample content's starter area): 40 toys
// mid-effect (ducks bouncing, drums rolling), 10 pans cooking, 5 weapons attacking eggs and 3
// guitars playing, all at once; beside it the same area's frame with none of them. The figure to
// read is the busy frame's time against the 33 ms a frame has at 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ItemsAtWork.h"
#include "support/SampleScene.h"

namespace {

constexpr float kFrame = 1.0f / 30;

void BM_AreaAtWork(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    benchsupport::SampleScene game({BENCH_ITEMS_AT_WORK_TEMPLATES});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    benchsupport::ItemsAtWork work;
    if (busy) {
        work.AddToys(game, 40);
        work.AddHeatedPans(game, 10);
        work.AddWeaponsOverEggs(game, 5);
        work.AddPlayingGuitars(game, 3);
        if (!work.ok) return state.SkipWithError("a template did not place");
    }
    for (auto _ : state) {
        if (work.ToysDue()) work.ReplayToys();
        work.Work();
        game.eng->RunFrame(kFrame);
    }
}
BENCHMARK(BM_AreaAtWork)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
