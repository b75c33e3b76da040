// Killing 100 tweens by id among many live ones: the cost should not depend on how many live.
// "Recent" kills the hundred tweens started just before (a restarted animation killed again, the
// common case in the game); "Spread" kills a different hundred each round from all over the set,
// which with 64,000 live measures cache misses on a pool far larger than the caches.
// Each round kills a hundred and starts their replacements, all timed: pausing the timer around
// the restart would cost as much as a fifth of the round. BM_Restart100 times the restart alone
// (a hundred started and killed through their handles), to read the kill by id as the difference.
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
        for (int id : ids) engine::Tweens::DelayedCall(1e6f, [] {}).SetId(makeId(id));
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

// The restart of a round alone: a hundred started with their ids, then killed by handle.
void BM_Restart100(benchmark::State& state) {
    const int live = static_cast<int>(state.range(0));
    engine::Engine eng;
    eng.Tweens().SetCapacity(live + kKills);
    for (int i = 0; i < live; i++) engine::Tweens::DelayedCall(1e6f, [] {}).SetId(i);
    eng.Tweens().Update(0, 0);
    engine::Tween started[kKills];
    for (auto _ : state) {
        for (int k = 0; k < kKills; k++)
            started[k] = engine::Tweens::DelayedCall(1e6f, [] {}).SetId(static_cast<int>((k * 7919) % live));
        for (engine::Tween& t : started) t.Kill();
    }
    state.SetItemsProcessed(state.iterations() * kKills);
}

BENCHMARK(BM_Restart100)->Arg(1000)->Arg(64000);
BENCHMARK(BM_Kill100ByIntId_Recent)->Arg(1000)->Arg(64000);
BENCHMARK(BM_Kill100ByStringId_Recent)->Arg(1000)->Arg(64000);
BENCHMARK(BM_Kill100ByIntId_Spread)->Arg(1000)->Arg(64000);

}  // namespace

BENCHMARK_MAIN();
