// Pans cooking on the sample content (release build, headless): frames of the starter area with
// 0 or 10 pans from the kitchen's template, each heated (its flame shown, its sizzle looping and
// its sound on) and holding what a raw egg fried into, with a cooking always pending: a pan whose
// cooking has ended starts the next one in the same frame. Each frame is 1/30 s, so every pan
// completes a cooking every 30 frames, looking at what it holds each time.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "items/Item_Cooking.h"
#include "spots/KeepSpot.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;

void BM_Cooking_FrameWithHeatedPans(benchmark::State& state) {
    benchsupport::SampleScene game({"Tool_Pan_01", "Food_Egg", "Food_BoiledEgg"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Area& area = *game::World::CurrentArea();
    std::vector<game::Item_Pan*> pans;
    for (int i = 0; i < state.range(0); i++) {
        const float x = 700 + 110.0f * static_cast<float>(i);
        engine::SceneObject* pan =
            engine::Instantiate(engine::Assets::GetTemplate("Tool_Pan_01"), {x, -170, 0},
                                engine::Quaternion{}, area.DraggableObjectParent());
        engine::SceneObject* egg = engine::Instantiate(engine::Assets::GetTemplate("Food_Egg"), {x, 0, 0},
                                                       engine::Quaternion{}, area.DraggableObjectParent());
        pans.push_back(pan->GetComponent<game::Item_Pan>());
        game.eng->Advance(0.1f);
        pans.back()->keepSpot->AddChildItem(egg->GetComponent<game::Item>(), false);
        pans.back()->SetHeatState(true, true);
    }
    // The eggs fry and the fried eggs settle back into their pans.
    game.eng->Advance(3);
    int fried = 0;
    for (game::Item_Pan* pan : pans)
        for (const auto& held : pan->keepSpot->ChildItems()) fried += held && held->data.prefabId == 39;
    for (auto _ : state) {
        for (game::Item_Pan* pan : pans)
            if (!pan->IsCooking()) pan->Fried(true);
        game.eng->RunFrame(kFrame);
    }
    // Fried eggs in their pans before the timed frames: one per pan when the cooking worked.
    state.counters["fried"] = fried;
    state.counters["pans"] = static_cast<double>(pans.size());
}
BENCHMARK(BM_Cooking_FrameWithHeatedPans)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
