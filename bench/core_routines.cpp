// Resuming many routines in one fixed step, against the same work done by virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace {

constexpr int kCount = 10000;

struct Stepper : engine::Behaviour {
    int64_t total = 0;
    engine::Routine Loop(int add) {
        for (;;) {
            co_await engine::NextFixedStep();
            total += add;
        }
    }
};

void BM_RoutinesResumedInOneFixedStep(benchmark::State& state) {
    engine::Engine eng;
    auto& s = engine::SceneObject::Create("s").AddComponent<Stepper>();
    for (int i = 0; i < kCount; i++) s.StartRoutine(s.Loop(i & 7));
    for (auto _ : state) {
        eng.Routines().RunFixedStep();
        benchmark::DoNotOptimize(s.total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RoutinesResumedInOneFixedStep);

struct Worker {
    virtual ~Worker() = default;
    virtual void Step() = 0;
};
struct AddWorker final : Worker {
    int64_t* total;
    int add;
    AddWorker(int64_t* t, int a) : total(t), add(a) {}
    void Step() override { *total += add; }
};

void BM_VirtualCallsDoingTheSameWork(benchmark::State& state) {
    int64_t total = 0;
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < kCount; i++) workers.push_back(std::make_unique<AddWorker>(&total, i & 7));
    for (auto _ : state) {
        for (auto& w : workers) w->Step();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_VirtualCallsDoingTheSameWork);

}  // namespace

BENCHMARK_MAIN();
