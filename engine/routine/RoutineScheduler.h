#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

// Runs the started routines: each waits for a fixed step, a frame, scaled or unscaled seconds,
// or a condition, and is resumed in the matching phase of the frame loop.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    // Frame-loop phases. A frame begins before its first phase: frame waits set from then on
    // until the frame phase has run wait for the next frame's.
    void BeginFrame() { beforeFramePhase = true; }
    void RunFixedStep();
    void RunFramePhase(double scaledTime, double unscaledTime);

    size_t Count() const { return tasks.size(); }

    struct Task {
        // Kept within one cache line: the fixed-step pass touches every waiting task.
        uint64_t id = 0;
        Behaviour* ownerRaw = nullptr;  // destroying or deactivating the owner stops its tasks first
        Routine root;
        RoutineWaitState ws;
        std::unique_ptr<std::function<bool()>> predicate;  // only while waiting on a condition
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
        bool foreignRoot = false;  // the routine belongs to another object than its owner
    };

private:
    friend void detail::SetRoutineWait(std::coroutine_handle<>, RoutineWait, double, std::function<bool()>);
    void Resume(Task& t);
    void RunList(std::vector<Task*>& list);
    void Finish(Task& t);
    void Place(Task* t);
    void Collect();
    enum class Unwound { Nothing, Resume, Stop };
    Unwound SkipFramesOfTheDead(Task& t);
    bool Ready(Task& t, double scaledTime, double unscaledTime);

    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<Task*> fixedWaiters;
    std::vector<Task*> frameWaiters;
    std::vector<Task*> nextFrameWaiters;  // set before this frame's phase, due from the next
    std::vector<Task*> scratch;
    uint64_t nextId = 1;
    bool needsCollect = false;
    int phaseDepth = 0;
    bool beforeFramePhase = false;
};

}  // namespace engine
