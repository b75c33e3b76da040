// The duchess's bedroom at night with its lamp lit (release build, the sample content, drawn
// offscreen at 1280 x 720 with the software renderer as the window and the screenshots draw it):
// one game frame alone, and one game frame drawn. The night darkens the room and the lamp's glows
// are drawn over it at their own brightness, which costs a pass over the screen. The figure to
// read is "of_frame", the frame's time as a fraction of the 33 ms a frame has at 30 frames a
// second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Offscreen.h"
#include "environment/PropLight.h"
#include "support/SampleScene.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;

// The bedroom shown at its right end, by night, with every lamp lit.
bool ToTheBedroomAtNight(benchsupport::SampleScene& game) {
    game::GameManager::SwitchArea(game::AreaId::DuchessBedroom, 1.0f, false);
    game.eng->Advance(1.1f);
    game::GameManager::SwitchTimeCycle(game::TimeCycle::Night, false);
    game::Area* bedroom = game::World::CurrentArea();
    if (!bedroom || bedroom->areaId != static_cast<int>(game::AreaId::DuchessBedroom)) return false;
    bool lamp = false;
    for (game::PropLight* l : bedroom->GetSceneObject().GetComponentsInChildren<game::PropLight>()) {
        l->SetLightState(true);
        lamp = true;
    }
    game.eng->Advance(2.5f);
    return lamp;
}

// The argument: 0 for the game frame alone, 1 for the game frame and its drawing.
void BM_BedroomAtNight(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    engine::Screen::SetSize(1280, 720);
    benchsupport::SampleScene game({});
    if (!game.ok || !ToTheBedroomAtNight(game)) return state.SkipWithError("no bedroom with a lamp");
    engine::OffscreenCanvas canvas;
    if (drawn) canvas.Render();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        game.eng->RunFrame(kFrame);
        if (drawn) canvas.Render(true);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["of_frame"] = ms / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
BENCHMARK(BM_BedroomAtNight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
