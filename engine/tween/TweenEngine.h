#pragma once

#include <cstdint>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// The running game's tweens: pooled records, ids, and the per-frame update. The Engine owns one
// and updates it once per frame; game code starts tweens through the Tweens facade.
//
// A tween started now takes its first step at the next update (a delay of 0 fires there, never
// synchronously) and reads its start values when its delay has passed. Its time runs from the
// clock as it stood when it was started: that first update gives it the time that has passed
// since, so a tween ends in the same frame as any other timer of the same length started at the
// same moment. Every callback may start or kill tweens, itself included.
class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The clock has moved on to the time that the next update will bring: tweens started from
    // now until that update already count from the new time, so it gives them nothing. A frame
    // loop calls this as it advances its clock, before the frame's first phase; used on its own,
    // the engine needs no call (each update is then the clock's step).
    void BeginFrame();
    // Advances every tween: scaled ones by deltaTime, those that ignore the time scale by
    // unscaledDeltaTime.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Ends every tween with the id; with `complete` each jumps to its end value and its
    // on-complete runs. Returns how many ended.
    int Kill(TweenId id, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(TweenId id) const;
    int ActiveCount() const;

    // Room for this many tweens without allocating; more still work (the pools grow). The
    // second number is the room asked for sequences, which share the tween records here.
    void SetCapacity(int tweens, int sequences = 0);
    int Capacity() const;

    // The records behind the handles, for the tween sources only (the type is not public).
    struct Impl;
    Impl& Internals() { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
