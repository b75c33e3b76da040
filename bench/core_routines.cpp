// Resuming many routines in one fixed step, against two baselines doing the same work:
//   BareCoroutine  a minimal C++20 coroutine that re-queues itself on a plain list, resumed
//                  from that list: what any coroutine-based scheduler costs at least;
//   VirtualCall    a virtual call per worker, made in another translation unit so the compiler
//                  can neither inline nor devirtualise it.
// The engine's resume should stay within 1.3 times the bare coroutine.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/Workers.h"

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

// ---- the bare coroutine ----

struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

// Suspends and puts the coroutine on the list that the next pass resumes.
struct Requeue {
    std::vector<std::coroutine_handle<>>* queue;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { queue->push_back(h); }
    void await_resume() const noexcept {}
};

Bare BareLoop(std::vector<std::coroutine_handle<>>* queue, int64_t* total, int add) {
    for (;;) {
        co_await Requeue{queue};
        *total += add;
    }
}

void BM_BareCoroutinesResumedFromAList(benchmark::State& state) {
    int64_t total = 0;
    std::vector<std::coroutine_handle<>> queue, running;
    queue.reserve(kCount);
    running.reserve(kCount);
    std::vector<Bare> frames;
    for (int i = 0; i < kCount; i++) frames.push_back(BareLoop(&queue, &total, i & 7));
    for (auto _ : state) {
        running.swap(queue);
        queue.clear();
        for (std::coroutine_handle<> h : running) h.resume();
        benchmark::DoNotOptimize(total);
    }
    for (Bare& b : frames) b.handle.destroy();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BareCoroutinesResumedFromAList);

// ---- the virtual call ----

void BM_VirtualCallsDoingTheSameWork(benchmark::State& state) {
    int64_t total = 0;
    std::vector<std::unique_ptr<benchsupport::Worker>> workers;
    for (int i = 0; i < kCount; i++) workers.push_back(benchsupport::MakeAddWorker(&total, i & 7));
    for (auto _ : state) {
        for (auto& w : workers) w->Step();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_VirtualCallsDoingTheSameWork);

}  // namespace

BENCHMARK_MAIN();
