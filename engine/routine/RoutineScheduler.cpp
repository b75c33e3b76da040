#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The routine being resumed (routines can start routines, so this nests).
RoutineScheduler::Task* current = nullptr;
double currentScaledTime = 0;
double currentUnscaledTime = 0;

double NowScaled() {
    if (Engine* e = Engine::CurrentOrNull()) return e->GetTimeState().time;
    return currentScaledTime;
}
double NowUnscaled() {
    if (Engine* e = Engine::CurrentOrNull()) return e->GetTimeState().unscaledTime;
    return currentUnscaledTime;
}
}  // namespace

namespace detail {
RoutineWaitState* currentWait = nullptr;

void WaitOutsideRoutine() { Log::Error("Routine: a wait outside a started routine is ignored"); }

void SetRoutineWait(std::coroutine_handle<> leaf, RoutineWait kind, double param, std::function<bool()> pred) {
    RoutineScheduler::Task* t = current;
    if (!t) {
        WaitOutsideRoutine();
        return;
    }
    t->ws.leaf = leaf;
    t->ws.wait = kind;
    if (pred) t->predicate = std::make_unique<std::function<bool()>>(std::move(pred));
    else t->predicate.reset();
    if (param < 0 || param != param) param = 0;
    if (kind == RoutineWait::Seconds) t->ws.due = NowScaled() + param;
    else if (kind == RoutineWait::RealSeconds) t->ws.due = NowUnscaled() + param;
}
}  // namespace detail

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    fixedWaiters.clear();
    frameWaiters.clear();
    tasks.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    auto task = std::make_unique<Task>();
    Task* t = task.get();
    t->id = nextId++;
    t->ownerRaw = &owner;
    t->ws.leaf = routine.handle;
    t->root = std::move(routine);
    tasks.push_back(std::move(task));
    owner.routineCount++;
    RoutineHandle h{t->id};
    Resume(*t);
    if (!t->finished) Place(t);
    Collect();
    return h;
}

inline void RoutineScheduler::Resume(Task& t) {
    Task* saved = current;
    RoutineWaitState* savedWait = detail::currentWait;
    current = &t;
    detail::currentWait = &t.ws;
    t.ws.wait = RoutineWait::None;
    t.running = true;
    t.ws.leaf.resume();
    t.running = false;
    current = saved;
    detail::currentWait = savedWait;
    if (t.ws.wait == RoutineWait::None || t.stopRequested || t.root.Done()) Finish(t);
}

void RoutineScheduler::Finish(Task& t) {
    if (t.finished) return;
    t.finished = true;
    // The owner is still in memory: teardown stops its routines before deleting it.
    if (t.ownerRaw) t.ownerRaw->routineCount--;
    t.ownerRaw = nullptr;
    needsCollect = true;
}

inline void RoutineScheduler::Place(Task* t) {
    if (t->ws.wait == RoutineWait::FixedStep) fixedWaiters.push_back(t);
    else frameWaiters.push_back(t);
}

void RoutineScheduler::Collect() {
    // Tasks are freed only when no routine runs and no phase walks the lists.
    if (!needsCollect || current || phaseDepth > 0) return;
    for (auto* list : {&fixedWaiters, &frameWaiters})
        list->erase(std::remove_if(list->begin(), list->end(), [](Task* t) { return t->finished; }), list->end());
    // Frames are destroyed here, never while their routine is running.
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [](const std::unique_ptr<Task>& t) { return t->finished && !t->running; }),
                tasks.end());
    needsCollect = false;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& t : tasks) {
        if (t->id != handle.id || t->finished) continue;
        if (t->running) t->stopRequested = true;
        else Finish(*t);
    }
    Collect();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& t : tasks) {
        if (t->finished || t->ownerRaw != &owner) continue;
        if (t->running) t->stopRequested = true;
        else Finish(*t);
    }
    Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& t : tasks)
        if (t->id == handle.id) return !t->finished;
    return false;
}

void RoutineScheduler::RunFixedStep() {
    phaseDepth++;
    scratch.swap(fixedWaiters);
    fixedWaiters.clear();
    // Owners that were destroyed stopped their routines at once, so liveness needs no check here.
    for (Task* t : scratch) {
        if (t->finished) continue;
        Resume(*t);
        if (!t->finished) Place(t);
    }
    scratch.clear();
    phaseDepth--;
    Collect();
}

void RoutineScheduler::RunFramePhase(double scaledTime, double unscaledTime) {
    currentScaledTime = scaledTime;
    currentUnscaledTime = unscaledTime;
    phaseDepth++;
    scratch.swap(frameWaiters);
    frameWaiters.clear();
    for (size_t i = 0; i < scratch.size(); i++) {
        Task* t = scratch[i];
        if (t->finished) continue;
        bool ready = false;
        switch (t->ws.wait) {
            case RoutineWait::Frame: ready = true; break;
            case RoutineWait::Seconds: ready = scaledTime >= t->ws.due; break;
            case RoutineWait::RealSeconds: ready = unscaledTime >= t->ws.due; break;
            case RoutineWait::Until: ready = !t->predicate || (*t->predicate)(); break;
            default: ready = true; break;
        }
        if (t->finished) continue;  // the predicate may have stopped it
        if (!ready) {
            frameWaiters.push_back(t);
            continue;
        }
        Resume(*t);
        if (!t->finished) Place(t);
    }
    scratch.clear();
    phaseDepth--;
    Collect();
}

}  // namespace engine
static_assert(sizeof(engine::RoutineScheduler::Task) <= 64, "task record grew past a cache line");
