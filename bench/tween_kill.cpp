// Killing 100 tweens by id among many live ones: the cost should not depend on how many live.
// "Recent" kills the hundred tweens started just before (a restarted animation killed again, the
// common case in the game); "Spread" kills a different hundred each round from all over the set,
// which with 64,000 live measures cache misses on a pool far larger than the caches.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kKills = 100;

template <class MakeId>
void KillById(benchmark::State& state, bool spread, MakeId makeId) {
    const int live = static_cast<int>(state.range(0));
    engine::Engine eng;
    eng.Tweens().SetCapacity(live + kKills);
    for (int i = 0; i < live; i++) engine::Tweens::DelayedCall(1e6f, [] {}).SetId(makeId(i));
    eng.Tweens().Update(0, 0);
    int next = 0;
    for (auto _ : state) {
        int ids[kKills];
        for (int k = 0; k < kKills; k++, next++)
            ids[k] = static_cast<int>((static_cast<int64_t>(spread ? next : k) * 7919) % live);
        int killed = 0;
        for (int id : ids) killed += eng.Tweens().Kill(makeId(id));
        benchmark::DoNotOptimize(killed);
        state.PauseTiming();
        for (int id : ids) engine::Tweens::DelayedCall(1e6f, [] {}).SetId(makeId(id));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kKills);
    state.counters["live"] = eng.Tweens().ActiveCount();
}

void BM_Kill100ByIntId_Recent(benchmark::State& state) {
    KillById(state, false, [](int i) { return engine::TweenId(i); });
}
void BM_Kill100ByStringId_Recent(benchmark::State& state) {
    KillById(state, false, [](int i) { return engine::TweenId::Text(i, "_delayed-call"); });
}
void BM_Kill100ByIntId_Spread(benchmark::State& state) {
    KillById(state, true, [](int i) { return engine::TweenId(i); });
}

BENCHMARK(BM_Kill100ByIntId_Recent)->Arg(1000)->Arg(64000);
BENCHMARK(BM_Kill100ByStringId_Recent)->Arg(1000)->Arg(64000);
BENCHMARK(BM_Kill100ByIntId_Spread)->Arg(1000)->Arg(64000);

}  // namespace

BENCHMARK_MAIN();
