// One frame's tween update with 1,000, 10,000 and 64,000 running tweens, against a bare loop that
// evaluates the same eases on the same values and writes them to the same places. The ratio of
// the two is the cost of the engine's bookkeeping (records, ids, target checks, dispatch); it
// should stay flat as the count grows past the caches.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Vector3;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kEases = static_cast<int>(Ease::InOutBounce) + 1;

struct Tinted : engine::Component {
    Color color;
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

enum class Kind { MoveLocal, Scale, RotateLocal, MoveLocalY, Value, Colour, Count };

// What one tween does, written out for the bare loop.
struct Item {
    Kind kind;
    Ease ease;
    float duration;
    float elapsed = 0;
    float from[4];
    float to[4];
    engine::Transform* transform = nullptr;
    Tinted* tint = nullptr;
    float* sink = nullptr;
};

struct Scene {
    engine::Engine eng;
    std::vector<Item> items;
    std::vector<float> sinks;

    // `transforms`: whether the mix includes transform tweens, or only value and colour tweens.
    Scene(bool transforms, int count) : sinks(static_cast<size_t>(count)) {
        eng.Tweens().SetCapacity(count + 100);
        items.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; i++) {
            Item it{};
            const int kinds = static_cast<int>(Kind::Count);
            it.kind = transforms ? static_cast<Kind>(i % kinds) : (i % 2 ? Kind::Value : Kind::Colour);
            it.ease = static_cast<Ease>(i % kEases);
            it.duration = 1.0f + static_cast<float>(i % 7) * 0.3f;
            const auto f = static_cast<float>(i % 13);
            for (int c = 0; c < 4; c++) {
                it.from[c] = 0;
                it.to[c] = f + static_cast<float>(c);
            }
            engine::SceneObject& o = engine::SceneObject::Create("o");
            it.transform = &o.GetTransform();
            it.tint = &o.AddComponent<Tinted>();
            it.tint->color = {0, 0, 0, 0};
            it.sink = &sinks[static_cast<size_t>(i)];
            items.push_back(it);
        }
    }

    void StartTweens() {
        for (Item& it : items) {
            const Vector3 to{it.to[0], it.to[1], it.to[2]};
            engine::Tween t;
            switch (it.kind) {
                case Kind::MoveLocal:
                    t = engine::Tweens::MoveLocal(*it.transform, to, it.duration);
                    break;
                case Kind::Scale:
                    t = engine::Tweens::Scale(*it.transform, to, it.duration);
                    break;
                case Kind::RotateLocal:
                    t = engine::Tweens::RotateLocal(*it.transform, to, it.duration);
                    break;
                case Kind::MoveLocalY:
                    t = engine::Tweens::MoveLocalY(*it.transform, it.to[1], it.duration);
                    break;
                case Kind::Value: {
                    float* sink = it.sink;
                    t = engine::Tweens::Value(it.from[0], it.to[0], it.duration,
                                              [sink](float v) { *sink = v; });
                    break;
                }
                case Kind::Colour:
                    t = engine::Tweens::ColorTo(*it.tint, Color{it.to[0], it.to[1], it.to[2], it.to[3]},
                                                it.duration);
                    break;
                case Kind::Count:
                    break;
            }
            t.SetEase(it.ease).SetLoops(-1, engine::LoopType::Yoyo).SetId(static_cast<int>(it.kind));
        }
        eng.Tweens().Update(0, 0);  // every tween takes its first step and reads its start
    }

    // The same work with none of the engine around it.
    void BareStep(float dt) {
        for (Item& it : items) {
            it.elapsed += dt;
            if (it.elapsed >= 2 * it.duration) it.elapsed -= 2 * it.duration;
            float p = it.elapsed / it.duration;
            p = p >= 1 ? 2 - p : p;
            const float e = engine::EvaluateEase(it.ease, p);
            float v[4];
            for (int c = 0; c < 4; c++) v[c] = it.from[c] + (it.to[c] - it.from[c]) * e;
            switch (it.kind) {
                case Kind::MoveLocal:
                    it.transform->SetLocalPosition({v[0], v[1], v[2]});
                    break;
                case Kind::Scale:
                    it.transform->SetLocalScale({v[0], v[1], v[2]});
                    break;
                case Kind::RotateLocal:
                    it.transform->SetLocalEulerAngles({v[0], v[1], v[2]});
                    break;
                case Kind::MoveLocalY: {
                    Vector3 p3 = it.transform->GetLocalPosition();
                    p3.y = v[1];
                    it.transform->SetLocalPosition(p3);
                    break;
                }
                case Kind::Value:
                    *it.sink = v[0];
                    break;
                case Kind::Colour:
                    it.tint->SetColor({v[0], v[1], v[2], v[3]});
                    break;
                case Kind::Count:
                    break;
            }
        }
    }
};

void BM_TweenUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(1));
    Scene scene(state.range(0) != 0, count);
    scene.StartTweens();
    for (auto _ : state) {
        scene.eng.Tweens().Update(kFrame, kFrame);
        benchmark::DoNotOptimize(scene.sinks.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["live"] = scene.eng.Tweens().ActiveCount();
}

void BM_BareEaseLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(1));
    Scene scene(state.range(0) != 0, count);
    for (auto _ : state) {
        scene.BareStep(kFrame);
        benchmark::DoNotOptimize(scene.sinks.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// First argument 1: moves, scales, rotations, one-axis moves, values and colours; 0: values and
// colours only, where nothing but the engine itself sits between the ease and the write. The
// second is the number of tweens.
void Counts(benchmark::internal::Benchmark* b) {
    for (int kinds : {1, 0})
        for (int count : {1000, 10000, 64000}) b->Args({kinds, count});
}
BENCHMARK(BM_TweenUpdate)->Apply(Counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareEaseLoop)->Apply(Counts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
