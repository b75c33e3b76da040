// Heap allocations per tween start once the pools are warm, counted by replacing the global
// allocation functions of this program. Each kind is started with an id and an on-complete,
// as the game does; the first update (which reads the start values) is counted apart.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {
// Only ever rises, since the deletes leave it alone, so callers take the difference of two
// readings. It is a plain integer, which makes the count right only while a single thread
// allocates.
int64_t allocations = 0;
}  // namespace

// The replacements pair malloc with free, which the compiler cannot see across the inlined calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations++;
    // malloc(0) may return null, which would be taken here for exhausted memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding keeps an array allocation at one count; adding to the counter here as well would
    // make it two.
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// The aligned forms: records aligned to a cache line come through these.
void* operator new(std::size_t size, std::align_val_t align) {
    allocations++;
    const auto a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
    // aligned to 64 give 163 / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using engine::Tween;
using engine::Tweens;
using engine::Vector3;

struct Tinted : engine::Component {
    engine::Color color;
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color c) { color = c; }
};

// The values serve both as benchmark arguments and as indices into kKindNames, so the two lists
// must keep the same order. The registration runs from kDelayedCall to kShake inclusive; a kind
// added after kShake would not be run.
enum Kind {
    kDelayedCall,
    kMoveLocal,
    kMoveLocalY,
    kScale,
    kRotate,
    kValue,
    kGetterSetter,
    kColour,
    kPath,
    kPunch,
    kShake
};
const char* const kKindNames[] = {"delayed call", "move local",  "move local y",  "scale",
                                  "rotate",       "value",       "getter/setter", "colour",
                                  "path",         "punch scale", "shake position"};

// Members are initialised in the order declared: the engine exists before the object is created,
// and the object before its component is added. The callbacks capture `this`, so a World has to
// stay in place while its tweens can still run.
struct World {
    engine::Engine eng;
    engine::SceneObject& obj = engine::SceneObject::Create("obj");
    Tinted& tint = obj.AddComponent<Tinted>();
    float light = 0;
    int completed = 0;

    Tween Start(Kind kind, int round) {
        engine::Transform& t = obj.GetTransform();
        // Targets cycle through five values, so successive rounds differ: round 7 gives f = 2 and
        // a rotation to 80.
        const auto f = static_cast<float>(round % 5);
        const Vector3 waypoints[] = {{1, f, 0}, {2, 0, 1}, {4, 2, 0}};
        Tween tw;
        switch (kind) {
            case kDelayedCall:
                // Shorter than the 1/30 s step, so this call falls due in the first update, while
                // the other kinds last at least 0.25 s.
                tw = Tweens::DelayedCall(0.02f, [this] { completed++; }).SetIgnoreTimeScale();
                break;
            case kMoveLocal:
                tw = Tweens::MoveLocal(t, {f, 1, 0}, 0.25f);
                break;
            case kMoveLocalY:
                tw = Tweens::MoveLocalY(t, f, 0.25f);
                break;
            case kScale:
                tw = Tweens::Scale(t, 1.2f, 0.25f);
                break;
            case kRotate:
                tw = Tweens::RotateLocal(t, {0, 0, f * 40}, 0.25f);
                break;
            case kValue:
                tw = Tweens::Value(0.0f, 1.0f, 0.5f, [this](float v) { light = v; });
                break;
            case kGetterSetter:
                tw = Tweens::To([this] { return light; }, [this](float v) { light = v; }, f, 2);
                break;
            case kColour:
                tw = Tweens::ColorTo(tint, {f, 0, 0, 1}, 2);
                break;
            case kPath:
                tw = Tweens::Path(t, waypoints, 1, 10);
                break;
            case kPunch:
                tw = Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.25f, 10, 1);
                break;
            case kShake:
                tw = Tweens::ShakePosition(t, 0.75f, {25, 0, 0}, 25, 90, true);
                break;
        }
        // The id is built afresh at each start, so anything it allocates counts towards the start,
        // as does storing the callback.
        return tw.SetId(engine::TweenId::Text(obj.GetInstanceID(), "_animate-scale")).OnComplete([this] {
            completed++;
        });
    }
};

// Reads the counter before the start, after it and after the first update, and adds the two
// differences to separate sums. With readings of 500, 501 and 501, the start is charged one
// allocation and the update none.
void BM_AllocationsPerStart(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    state.SetLabel(kKindNames[kind]);
    World w;
    engine::TweenEngine& tweens = w.eng.Tweens();
    // Warm-up: a few rounds of starting, stepping and killing fill the pools.
    for (int round = 0; round < 8; round++) {
        // Four tweens are alive at once here against one in the measured loop.
        for (int i = 0; i < 4; i++) w.Start(kind, round);
        tweens.Update(1 / 30.0f, 1 / 30.0f);
        tweens.KillAll(round % 2 == 0);
    }
    int64_t startAllocations = 0;
    int64_t updateAllocations = 0;
    int64_t starts = 0;
    int round = 0;
    for (auto _ : state) {
        const int64_t before = allocations;
        Tween tw = w.Start(kind, round++);
        const int64_t afterStart = allocations;
        tweens.Update(1 / 30.0f, 1 / 30.0f);
        updateAllocations += allocations - afterStart;
        startAllocations += afterStart - before;
        starts++;
        // Comes after the last reading, so allocations made by killing are in neither sum. `round`
        // has already moved on, so the first iteration passes false and the second true.
        tw.Kill(round % 2 == 0);
    }
    // An average over all starts: one stray allocation in 1,000 starts shows as 0.001 rather than
    // vanishing.
    state.counters["allocs_per_start"] = static_cast<double>(startAllocations) / static_cast<double>(starts);
    state.counters["allocs_first_update"] =
        static_cast<double>(updateAllocations) / static_cast<double>(starts);
}

BENCHMARK(BM_AllocationsPerStart)->DenseRange(kDelayedCall, kShake)->ArgName("kind");

}  // namespace

BENCHMARK_MAIN();
