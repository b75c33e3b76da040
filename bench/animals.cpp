// Animals at work on the sample content (release build, headless):
//  - one frame (1/30 s) of the starter area holding 100 fire dragon babies that want things, are
//    brushed and react to the time of day, alone and with 20 sky fairies flying, as a fraction of
//    the 33 ms a frame may take;
//  - one evolution step: the old animal removed, the next stage spawned, registered and added
//    to its area, with its discovery raised.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/AnimalConfig.h"
#include "game-data/GameData.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr int kAnimals = 100;
constexpr float kFrame = 1.0f / 30;
constexpr double kFrameBudget = 1.0 / 30;

// The sample Game scene on a save kept in memory, the Play screen open on the starter area.
class SampleGame : public benchsupport::SampleScene {
public:
    explicit SampleGame(benchmark::State& state) : SampleScene({}) {
        if (!ok) state.SkipWithError("the sample Game scene did not load");
    }

    static game::AnimalData Stage(int i) {
        return game::AnimalConfig::Evolution().Lines().at(0).Stages().at(static_cast<size_t>(i)).AnimalData();
    }
    game::Animal* Spawn(const game::AnimalData& identity, engine::Vector3 at) {
        game::Area* area = game::World::CurrentArea();
        engine::SceneObject* prefab = game::AnimalConfig::Prefab().GetPrefab(identity);
        if (!area || !prefab) return nullptr;
        engine::SceneObject* copy =
            game::PoolExtensions::Spawn(prefab, area->DraggableObjectParent(), at, {});
        return copy ? copy->GetComponent<game::Animal>() : nullptr;
    }
};

// The argument is the number of sky fairies flying among the animals.
void BM_AreaFrame_100Animals(benchmark::State& state) {
    SampleGame game(state);
    if (!game.ok) return;
    game::Area* area = game::World::CurrentArea();
    std::vector<engine::Ref<game::Animal>> animals;
    for (int i = 0; i < kAnimals; i++) {
        const float x = 100 + (area->areaLength - 200) * static_cast<float>(i) / kAnimals;
        if (game::Animal* a = game.Spawn(SampleGame::Stage(0), {x, -150, 0})) animals.emplace_back(a);
    }
    const auto fairies = static_cast<int>(state.range(0));
    engine::SceneObject* fairy = engine::Assets::GetTemplate("Spirit_SkyFairy_Blue");
    for (int i = 0; fairy && i < fairies; i++) {
        const float x = 200 + (area->areaLength - 400) * static_cast<float>(i) / static_cast<float>(fairies);
        game::PoolExtensions::Spawn(fairy, area->DraggableObjectParent(), {x, 100, 0}, {});
    }
    game.eng->Advance(3.0f);
    int frame = 0;
    for (auto _ : state) {
        // Now and then an animal is brushed, so the care steps run as well as the timers.
        if (game::Animal* a = animals[static_cast<size_t>(frame % kAnimals)].Get(); a && frame % 3 == 0)
            a->Brush();
        game.eng->RunFrame(kFrame);
        frame++;
    }
    state.counters["animals"] = static_cast<double>(animals.size());
    state.counters["fairies"] = fairy ? static_cast<double>(fairies) : 0;
    state.counters["of_33ms_frame"] = benchmark::Counter(
        kFrameBudget, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AreaFrame_100Animals)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

// The replacement alone: the 2 s of the evolution's effect are not part of the step.
void BM_EvolutionStep(benchmark::State& state) {
    SampleGame game(state);
    if (!game.ok) return;
    for (auto _ : state) {
        state.PauseTiming();
        game::Animal* baby = game.Spawn(SampleGame::Stage(0), {1000, -150, 0});
        if (!baby) {
            state.SkipWithError("the fire dragon baby has no template");
            return;
        }
        game::World::Authentication(baby);
        game.eng->RunFrame(kFrame);
        baby->Evolution(false);
        // Up to the moment the replacement is due.
        game.eng->Advance(1.98f);
        game::Animal* next = nullptr;
        baby->animalEvents.OnEvolution.AddFunction(nullptr,
                                                   [&next](game::Animal&, game::Animal& n) { next = &n; });
        state.ResumeTiming();
        while (!next) game.eng->RunFrame(0.01f);
        state.PauseTiming();
        if (next) next->Remove();
        game.eng->Advance(1.2f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EvolutionStep)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
