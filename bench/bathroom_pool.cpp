// A pool of 30 on the sample content (release build, headless): one frame (1/30 s) of the
// bathroom whose pool holds 10 humans, 10 animals and 10 floating items, each with its lasting
// ripple, while the water places one of them again every third frame (a dip, a splash and its
// sound), as a fraction of the 33 ms a frame may take at 30 frames a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "fixed-objects/SwimmingPool.h"
#include "items/Item.h"
#include "spots/WaterArea.h"
#include "support/PoolFill.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr int kEachKind = 10;
constexpr float kFrame = 1.0f / 30;
constexpr double kFrameBudget = 1.0 / 30;

class Bathroom : public benchsupport::SampleScene {
public:
    Bathroom() : SampleScene({"Human_Duchess", "Animal_WhiteCat", "Food_Apple"}) {
        if (!ok) return;
        game::GameManager::SwitchArea(game::AreaId::Bathroom, 0.5f, false);
        eng->Advance(1.1f);
        game::Area* area = game::World::CurrentArea();
        game::SwimmingPool* pool =
            area ? area->GetSceneObject().GetComponentInChildren<game::SwimmingPool>(true) : nullptr;
        water = pool ? pool->waterArea.Get() : nullptr;
        ok = water != nullptr;
    }

    void Fill() { benchsupport::FillPool(*water, *game::World::CurrentArea(), kEachKind); }
    game::WaterArea* water = nullptr;
};

void BM_BathroomFrame_PoolOf30(benchmark::State& state) {
    Bathroom game;
    if (!game.ok) return state.SkipWithError("the sample content or its pool is missing: run from the project root");
    game.Fill();
    game.eng->Advance(2.0f);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 3 == 0) {
            const size_t n = game.water->childHumans.size();
            if (n > 0)
                if (game::Human* h = game.water->childHumans[static_cast<size_t>(frame / 3) % n].Get())
                    game.water->OrganizeChild(*h, true);
        }
        game.eng->RunFrame(kFrame);
        frame++;
    }
    state.counters["of_33ms_frame"] = benchmark::Counter(
        kFrameBudget, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["humans"] = static_cast<double>(game.water->childHumans.size());
    state.counters["animals"] = static_cast<double>(game.water->childAnimals.size());
    state.counters["items"] = static_cast<double>(game.water->childItems.size());
}
BENCHMARK(BM_BathroomFrame_PoolOf30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
