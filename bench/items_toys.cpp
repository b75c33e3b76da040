// Toys at play on the sample content (release build, headless): one frame of the starter area
// with 40 toys mid-effect (20 rubber ducks bouncing and changing picture, 20 drums rolling,
// turning, showing notes or changing colour), and for comparison the same frame without toys
// and with the 40 toys lying idle.
// Every 15 frames, outside the timing, each toy is played again, so every timed frame runs its
// bounces, slides and delayed actions.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "items/Item_Toy.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr int kReplayEvery = 15;
constexpr float kFrame = 1.0f / 30;

void BM_Toys_FrameWithToysMidEffect(benchmark::State& state) {
    const int toyCount = static_cast<int>(state.range(0));
    const bool playing = state.range(1) != 0;
    benchsupport::SampleScene game({"Toy_Duck", "Toy_Drum"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Area& area = *game::World::CurrentArea();
    std::vector<game::Item_Toy*> toys;
    for (int i = 0; i < toyCount; i++) {
        const char* name = i % 2 == 0 ? "Toy_Duck" : "Toy_Drum";
        engine::SceneObject* copy = engine::Instantiate(engine::Assets::GetTemplate(name),
                                                        {300.0f + 70.0f * static_cast<float>(i), -150, 0},
                                                        engine::Quaternion{}, area.DraggableObjectParent());
        toys.push_back(copy->GetComponent<game::Item_Toy>());
    }
    game.eng->Advance(1.5f);
    int frame = 0;
    for (auto _ : state) {
        if (playing && frame++ % kReplayEvery == 0) {
            state.PauseTiming();
            for (game::Item_Toy* t : toys) {
                t->EndToyCooldown();
                t->Play();
            }
            state.ResumeTiming();
        }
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
