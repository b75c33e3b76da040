#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class RoutineScheduler;

// A routine is a C++20 coroutine owned by a behaviour:
//
//   Routine Blink() {
//       co_await NextFrame();
//       co_await Seconds(0.5f);
//       co_await Until([this] { return ready; });
//       co_await OtherRoutine();   // runs the inner routine to its end first
//   }
//   StartRoutine(Blink());
//
// Starting runs it synchronously up to its first wait. A wait set in a frame resumes in a later
// frame, never in the same one (NextFrame, Seconds(0) and Until of a true predicate included),
// wherever the routine was started or last resumed.
//
// A routine belongs to the object whose member function it is (or, for a free function, to the
// object its first parameter names by reference). Should that object be destroyed while the
// routine waits, the routine never runs again: a routine that awaits it resumes, at its next
// fixed step or frame, as if the inner routine had ended; a started routine stops.
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> continuation;
        uint32_t ownerSlot = 0;
        uint32_t ownerGeneration = 0;  // 0: belongs to no object

        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
        explicit promise_type(Self& self, Args&... /*args*/) {
            const Object& o = self;
            ownerSlot = o.SlotIndex();
            // An object already destroyed is remembered as it was while it lived: gone.
            ownerGeneration = o.SlotGeneration() - (o.IsDestroyed() ? 1u : 0u);
        }
        // Whether the object it belongs to is gone (destroyed, torn down or reused).
        bool OwnerGone() const {
            return ownerGeneration != 0 && detail::SlotTable()[ownerSlot].generation != ownerGeneration;
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                if (c) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    // Awaiting a routine runs it to its end before the awaiting routine goes on.
    struct Awaiter;
    Awaiter operator co_await() && noexcept;

private:
    friend class RoutineScheduler;
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    std::coroutine_handle<promise_type> handle;
};

struct Routine::Awaiter {
    Routine routine;
    bool await_ready() const noexcept { return !routine.handle || routine.handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        routine.handle.promise().continuation = parent;
        return routine.handle;
    }
    void await_resume() noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && noexcept { return Awaiter{std::move(*this)}; }

// Names a started routine, for stopping it. Empty when the start was refused.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class RoutineWait { None, FixedStep, Frame, Seconds, RealSeconds, Until };

// What the running routine waits for; the scheduler resumes it when due.
struct RoutineWaitState {
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::None;
    double due = 0;
};

namespace detail {
// The wait record of the routine being resumed (null outside routines).
extern RoutineWaitState* currentWait;
void SetRoutineWait(std::coroutine_handle<> leaf, RoutineWait kind, double param, std::function<bool()> pred);
void WaitOutsideRoutine();
// The common waits need no time and no predicate: record them inline, they are the hot path.
inline void SetSimpleWait(std::coroutine_handle<> leaf, RoutineWait kind) {
    if (RoutineWaitState* w = currentWait) {
        w->leaf = leaf;
        w->wait = kind;
    } else {
        WaitOutsideRoutine();
    }
}
}  // namespace detail

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SetSimpleWait(h, RoutineWait::FixedStep); }
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SetSimpleWait(h, RoutineWait::Frame); }
    void await_resume() const noexcept {}
};
// Scaled seconds; a negative wait counts as 0 (resumes on the next frame).
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SetRoutineWait(h, RoutineWait::Seconds, seconds, {});
    }
    void await_resume() const noexcept {}
};
// Unscaled seconds.
struct RealSeconds {
    float seconds;
    explicit RealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SetRoutineWait(h, RoutineWait::RealSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};
// Resumes on the first frame (after Update) on which the predicate holds, checked from the
// next frame on.
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { detail::SetRoutineWait(h, RoutineWait::Until, 0, std::move(predicate)); }
    void await_resume() const noexcept {}
};

}  // namespace engine
