// The item spawner at work on the sample content (release build, headless): 1,000 cycles of the
// offered apple taken out of the basket's keep spot and binned, each followed by the frame in
// which the basket spawns the next one into its spot (no delay, no placing animation), the
// binned apples going back to the pool and coming out of it again.
#include <benchmark/benchmark.h>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "items/Item_Spawner.h"
#include "spots/KeepSpot.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr int kCycles = 1000;
constexpr float kFrame = 1.0f / 30;

game::Item* Offered(game::Item_Spawner& s) {
    const auto& kept = s.keepSpot->ChildItems();
    return kept.empty() ? nullptr : kept.front().Get();
}

void BM_Spawner_1000TakeAndRespawnCycles(benchmark::State& state) {
    benchsupport::SampleScene game({"Misc_AppleBasket", "Food_Apple"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Area& area = *game::World::CurrentArea();
    engine::SceneObject* copy =
        engine::Instantiate(engine::Assets::GetTemplate("Misc_AppleBasket"), {1200, -165, 0},
                            engine::Quaternion{}, area.DraggableObjectParent());
    auto& spawner = *copy->GetComponent<game::Item_Spawner>();
    spawner.limitSpawn = false;
    spawner.spawnDelay = 0;
    spawner.spawnAnimation = false;
    game.eng->Advance(0.5f);
    int missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        spawner.spawnedCount = 0;
        spawner.RefreshSpawn();
        for (int frame = 0; frame < 10 && !Offered(spawner); frame++) game.eng->RunFrame(kFrame);
        state.ResumeTiming();
        for (int i = 0; i < kCycles; i++) {
            game::Item* apple = Offered(spawner);
            if (!apple) {
                missed++;
                break;
            }
            spawner.keepSpot->OnChildDragStart(*apple);
            apple->Remove();
            game.eng->RunFrame(kFrame);
        }
    }
    // Cycles that found the spot empty: none when each frame's spawn has landed.
    state.counters["missed"] = missed;
    state.counters["per_cycle"] = benchmark::Counter(
        kCycles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Spawner_1000TakeAndRespawnCycles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
