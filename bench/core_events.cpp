// Raising an event with many listeners.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace {

// Times one event raise that reaches 1000 listeners, each a component on its own scene object, all
// subscribed before the timed loop starts.
struct Counter : engine::Behaviour {
    int64_t hits = 0;
    void OnHit(int v) { hits += v; }
};

void BM_RaiseWith1000Listeners(benchmark::State& state) {
    engine::Engine eng;
    engine::Event<int> ev;
    std::vector<Counter*> counters;
    for (int i = 0; i < 1000; i++) {
        auto& c = engine::SceneObject::Create("c").AddComponent<Counter>();
        ev.Add(&c, &Counter::OnHit);
        counters.push_back(&c);
    }
    for (auto _ : state) {
        ev.Raise(1);
        // Using one listener's total keeps the compiler from treating the additions as dead work.
        benchmark::DoNotOptimize(counters.front()->hits);
    }
    // Items are listener calls, not raises: 5 iterations count as 5000.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RaiseWith1000Listeners);

}  // namespace

BENCHMARK_MAIN();
