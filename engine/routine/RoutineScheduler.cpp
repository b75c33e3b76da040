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
void SetRoutineWait(std::coroutine_handle<> leaf, RoutineWait kind, double param, std::function<bool()> pred) {
    RoutineScheduler::Task* t = current;
    if (!t) {
        Log::Error("Routine: a wait outside a started routine is ignored");
        return;
    }
    t->leaf = leaf;
    t->wait = kind;
    t->predicate = std::move(pred);
    if (param < 0 || param != param) param = 0;
    if (kind == RoutineWait::Seconds) t->due = NowScaled() + param;
    else if (kind == RoutineWait::RealSeconds) t->due = NowUnscaled() + param;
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
    t->owner = Ref<Behaviour>(&owner);
    t->ownerRaw = &owner;
    t->leaf = routine.handle;
    t->root = std::move(routine);
    tasks.push_back(std::move(task));
    owner.routineCount++;
    RoutineHandle h{t->id};
    Resume(*t);
    if (!t->finished) Place(t);
    Collect();
    return h;
}

void RoutineScheduler::Resume(Task& t) {
    Task* saved = current;
    current = &t;
    t.wait = RoutineWait::None;
    t.running = true;
    t.leaf.resume();
    t.running = false;
    current = saved;
    if (t.root.Done() || t.stopRequested || t.wait == RoutineWait::None) Finish(t);
}

void RoutineScheduler::Finish(Task& t) {
    if (t.finished) return;
    t.finished = true;
    // The owner is still in memory: teardown stops its routines before deleting it.
    if (t.ownerRaw) t.ownerRaw->routineCount--;
    t.ownerRaw = nullptr;
    needsCollect = true;
}

void RoutineScheduler::Place(Task* t) {
    if (t->wait == RoutineWait::FixedStep) fixedWaiters.push_back(t);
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
    for (Task* t : scratch) {
        if (t->finished) continue;
        if (!t->owner) {
            Finish(*t);
            continue;
        }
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
        if (!t->owner) {
            Finish(*t);
            continue;
        }
        bool ready = false;
        switch (t->wait) {
            case RoutineWait::Frame: ready = true; break;
            case RoutineWait::Seconds: ready = scaledTime >= t->due; break;
            case RoutineWait::RealSeconds: ready = unscaledTime >= t->due; break;
            case RoutineWait::Until: ready = !t->predicate || t->predicate(); break;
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
