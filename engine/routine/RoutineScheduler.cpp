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
    nextFrameWaiters.clear();
    tasks.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    auto task = std::make_unique<Task>();
    Task* t = task.get();
    t->id = nextId++;
    t->ownerRaw = &owner;
    t->ws.leaf = routine.handle;
    const Routine::promise_type& promise = routine.handle.promise();
    t->foreignRoot = promise.ownerGeneration != 0 &&
                     (promise.ownerSlot != owner.SlotIndex() || promise.ownerGeneration != owner.SlotGeneration());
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
    // A routine that set no wait has ended (a finished root sets none).
    if (t.ws.wait == RoutineWait::None || t.stopRequested) Finish(t);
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
    else if (beforeFramePhase) nextFrameWaiters.push_back(t);
    else frameWaiters.push_back(t);
}

RoutineScheduler::Unwound RoutineScheduler::SkipFramesOfTheDead(Task& t) {
    using Handle = std::coroutine_handle<Routine::promise_type>;
    // The outermost frame whose object is gone: it and everything it awaits are skipped.
    Handle dead;
    for (Handle f = Handle::from_address(t.ws.leaf.address()); f; f = f.promise().continuation)
        if (f.promise().OwnerGone()) dead = f;
    if (!dead) return Unwound::Nothing;
    if (dead == t.root.handle) {
        Finish(t);
        return Unwound::Stop;
    }
    // Its caller goes on as if it had ended; the skipped frames are freed with the awaiter that
    // holds them, as the caller moves past its co_await.
    t.ws.leaf = dead.promise().continuation;
    t.ws.wait = RoutineWait::None;
    t.predicate.reset();
    return Unwound::Resume;
}

inline bool RoutineScheduler::Ready(Task& t, double scaledTime, double unscaledTime) {
    if (t.ws.leaf.address() != t.root.handle.address() || t.foreignRoot) {
        // A frame of another object's may be waiting: never run it (nor its predicate) once
        // that object is gone.
        Unwound u = SkipFramesOfTheDead(t);
        if (u != Unwound::Nothing) return u == Unwound::Resume;
    }
    switch (t.ws.wait) {
        case RoutineWait::Frame: return true;
        case RoutineWait::Seconds: return scaledTime >= t.ws.due;
        case RoutineWait::RealSeconds: return unscaledTime >= t.ws.due;
        case RoutineWait::Until: return !t.predicate || (*t.predicate)();
        default: return true;
    }
}

void RoutineScheduler::Collect() {
    // Tasks are freed only when no routine runs and no phase walks the lists.
    if (!needsCollect || current || phaseDepth > 0) return;
    for (auto* list : {&fixedWaiters, &frameWaiters, &nextFrameWaiters})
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
        if (!Ready(*t, 0, 0)) {
            if (!t->finished) fixedWaiters.push_back(t);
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
    beforeFramePhase = false;
    scratch.swap(frameWaiters);
    frameWaiters.clear();
    for (size_t i = 0; i < scratch.size(); i++) {
        Task* t = scratch[i];
        if (t->finished) continue;
        const bool ready = Ready(*t, scaledTime, unscaledTime);
        if (t->finished) continue;  // the predicate may have stopped it
        if (!ready) {
            frameWaiters.push_back(t);
            continue;
        }
        Resume(*t);
        if (!t->finished) Place(t);
    }
    scratch.clear();
    // Waits set earlier in this frame are due from the next one.
    frameWaiters.insert(frameWaiters.end(), nextFrameWaiters.begin(), nextFrameWaiters.end());
    nextFrameWaiters.clear();
    phaseDepth--;
    Collect();
}

}  // namespace engine
static_assert(sizeof(engine::RoutineScheduler::Task) <= 64, "task record grew past a cache line");
