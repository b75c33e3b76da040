// The sky land's drawing canvas at work on the sample content (release build, headless): 100
// finger strokes of 200 points each, in the paint brush's line that sheds drops, drawn one fixed
// step per point on a canvas already holding its 100 strokes, so that every stroke also evicts the
// oldest with its dots and drops; and one frame of the sky land while a stroke is drawn on that
// full canvas, also given as a fraction of the game's 33 ms frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "environment/DrawCanvas.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kPoints = 200;
constexpr float kCanvasX = 1330;

// The sky land shown with its view on the canvas, the canvas drawing in the paint brush's line.
game::DrawCanvas* OpenCanvas(benchsupport::SampleScene& game) {
    game::GameManager::SwitchArea(game::AreaId::SkyLand, kCanvasX / 3200, false);
    game.eng->Advance(1.5f);
    game::Area* sky = game::World::CurrentArea();
    engine::Transform* t = sky ? sky->EnvironmentParent()->Find("DrawCanvas_Easel") : nullptr;
    game::DrawCanvas* canvas = t ? t->GetSceneObject().GetComponent<game::DrawCanvas>() : nullptr;
    if (!canvas || !canvas->IsReady()) return nullptr;
    canvas->brushLine = game::BrushLine::PaintBrush;
    return canvas;
}

// A finger stroke of `points` fixed steps, a wave across the canvas.
void Stroke(benchsupport::SampleScene& game, const game::DrawCanvas& canvas, int points) {
    engine::Engine& eng = *game.eng;
    engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
    const engine::Camera* camera = game::GameManager::GetMainCamera();
    const engine::Vector3 centre = canvas.uiItem->GetTransform().GetPosition();
    const float step = eng.GetTimeState().fixedDeltaTime;
    auto at = [&](int i) {
        const float f = static_cast<float>(i) / static_cast<float>(points);
        return camera->WorldToScreenPoint(centre + engine::Vector3{-180 + 360 * f, 120 * std::sin(f * 12), 0}).XY();
    };
    script.Press(eng.GetTimeState().unscaledTime + step / 2, 1, at(0));
    eng.RunFrame(step);
    for (int i = 1; i < points; i++) {
        script.Move(eng.GetTimeState().unscaledTime + step / 2, 1, at(i));
        eng.RunFrame(step);
    }
    script.Release(eng.GetTimeState().unscaledTime + step / 2, 1);
    eng.RunFrame(step);
}

void FillCanvas(benchsupport::SampleScene& game, const game::DrawCanvas& canvas) {
    for (int i = 0; i < 100; i++) Stroke(game, canvas, kPoints);
}

// The canvas of the sample scene holding its 100 strokes; none (the benchmark skipped) without it.
game::DrawCanvas* FullCanvas(benchmark::State& state, benchsupport::SampleScene& game) {
    if (!game.ok) {
        state.SkipWithError("the sample content is missing");
        return nullptr;
    }
    game::DrawCanvas* canvas = OpenCanvas(game);
    if (!canvas) {
        state.SkipWithError("the sky land has no ready drawing canvas");
        return nullptr;
    }
    FillCanvas(game, *canvas);
    return canvas;
}

void BM_DrawCanvas_100StrokesOf200PointsEvictingTheOldest(benchmark::State& state) {
    benchsupport::SampleScene game({});
    game::DrawCanvas* canvas = FullCanvas(state, game);
    if (!canvas) return;
    for (auto _ : state) FillCanvas(game, *canvas);
    state.counters["strokes_kept"] = static_cast<double>(canvas->Strokes().size());
    state.counters["per_stroke"] = benchmark::Counter(100, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawCanvas_100StrokesOf200PointsEvictingTheOldest)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_DrawCanvas_FrameWhileDrawingOnAFullCanvas(benchmark::State& state) {
    benchsupport::SampleScene game({});
    game::DrawCanvas* canvas = FullCanvas(state, game);
    if (!canvas) return;
    engine::Engine& eng = *game.eng;
    engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
    const engine::Camera* camera = game::GameManager::GetMainCamera();
    const engine::Vector3 centre = canvas->uiItem->GetTransform().GetPosition();
    script.Press(eng.GetTimeState().unscaledTime + 0.001, 1, camera->WorldToScreenPoint(centre).XY());
    eng.RunFrame(kFrame);
    int i = 0;
    for (auto _ : state) {
        // A finger that keeps moving, so the stroke grows at every step.
        script.Move(eng.GetTimeState().unscaledTime + 0.001, 1,
                    camera->WorldToScreenPoint(centre + engine::Vector3{static_cast<float>(i % 300) - 150, 0, 0}).XY());
        eng.RunFrame(kFrame);
        i++;
    }
    state.counters["strokes"] = static_cast<double>(canvas->Strokes().size());
    state.counters["frame_fraction"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawCanvas_FrameWhileDrawingOnAFullCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
