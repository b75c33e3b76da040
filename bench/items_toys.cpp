// Toys at play on the sample content (release build, headless): one frame of the starter area
// with 40 toys mid-effect (20 rubber ducks bouncing and changing picture, 20 drums rolling,
// turning, showing notes or changing colour), and for comparison the same frame without toys
// and with the 40 toys lying idle.
// Every 15 frames, outside the timing, each toy is played again, so every timed frame runs its
// bounces, slides and delayed actions.
#include <benchmark/benchmark.h>

#include "support/ItemsAtWork.h"
#include "support/SampleScene.h"

namespace {

constexpr float kFrame = 1.0f / 30;

void BM_Toys_FrameWithToysMidEffect(benchmark::State& state) {
    const bool playing = state.range(1) != 0;
    benchsupport::SampleScene game({"Toy_Duck", "Toy_Drum"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    benchsupport::ItemsAtWork work;
    work.AddToys(game, static_cast<int>(state.range(0)));
    if (!work.ok) return state.SkipWithError("a template did not place");
    for (auto _ : state) {
        if (playing && work.ToysDue()) {
            state.PauseTiming();
            work.ReplayToys();
            state.ResumeTiming();
        }
        work.Work();
        game.eng->RunFrame(kFrame);
    }
}
BENCHMARK(BM_Toys_FrameWithToysMidEffect)
    ->Args({0, 0})
    ->Args({40, 0})
    ->Args({40, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
