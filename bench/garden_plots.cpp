// The garden's crop plots at work on the sample content (release build, headless): one frame of
// the garden with 20 plots of ripe strawberries, four hanging on each (80 produce items), against
// the same frame without them; and 1,000 waterings of one ripe plot with their effects and sounds,
// every second one regrowing its produce; and the garden's whole load in one frame: the 20 plots,
// five kittens riding the slide (each sent down again as its ride ends) and the bathroom's pool,
// set up in the garden, holding 30. The frames are also given as a fraction of the game's 33 ms
// frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteAttachPoint.h"
#include "characters/animal/Animal.h"
#include "environment/CropSpot.h"
#include "fixed-objects/Slide.h"
#include "fixed-objects/SwimmingPool.h"
#include "items/Item.h"
#include "support/PoolFill.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// The garden shown, and its strawberry plot with all four of its places active.
game::CropSpot* OpenGarden(benchsupport::SampleScene& game) {
    game::World::instance->SwitchArea(game::AreaId::Garden);
    game.eng->Advance(1.5f);
    game::Area* garden = game::World::CurrentArea();
    engine::Transform* t = garden ? garden->EnvironmentParent()->Find("StrawberryPlot") : nullptr;
    game::CropSpot* plot = t ? t->GetSceneObject().GetComponent<game::CropSpot>() : nullptr;
    if (!plot || !plot->cropAttachPoint) return nullptr;
    for (size_t i = 0; i < plot->cropAttachPoint->Count(); i++)
        if (engine::Transform* p = plot->cropAttachPoint->At(i)) p->GetSceneObject().SetActive(true);
    plot->RemoveCrop(false);
    plot->AddCrop(game::CropType::Strawberry, game::CropState::Harvest, false);
    return plot;
}

int Hanging(const game::CropSpot& plot) {
    int n = 0;
    for (const auto& p : plot.Produces()) n += p ? 1 : 0;
    return n;
}

// `count` copies of the ripe plot along the garden (the original put away); the produce hanging on
// them a second later.
int RipePlots(benchsupport::SampleScene& game, game::CropSpot& original, int count) {
    std::vector<game::CropSpot*> copies;
    engine::Transform* parent = original.GetTransform().GetParent();
    for (int i = 0; i < count; i++) {
        engine::SceneObject* copy = engine::Instantiate(&original.GetSceneObject(), parent);
        copy->GetTransform().SetPosition({200.0f + 160.0f * static_cast<float>(i), -260, 0});
        copies.push_back(copy->GetComponent<game::CropSpot>());
    }
    original.GetSceneObject().SetActive(false);
    game.eng->Advance(1.0f);
    int produce = 0;
    for (game::CropSpot* c : copies) produce += Hanging(*c);
    return produce;
}

void BM_Garden_FrameWithRipePlots(benchmark::State& state) {
    benchsupport::SampleScene game({"Food_Strawberry"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::CropSpot* original = OpenGarden(game);
    if (!original) return state.SkipWithError("the garden has no strawberry plot");
    const int produce = RipePlots(game, *original, static_cast<int>(state.range(0)));
    for (auto _ : state) game.eng->RunFrame(kFrame);
    state.counters["produce"] = produce;
    state.counters["frame_fraction"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Garden_FrameWithRipePlots)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_Garden_1000Waterings(benchmark::State& state) {
    benchsupport::SampleScene game({"Food_Strawberry"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::CropSpot* plot = OpenGarden(game);
    if (!plot) return state.SkipWithError("the garden has no strawberry plot");
    int regrown = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; i++) {
            // One strawberry taken before each regrowing watering, so that each of those grows one.
            if (plot->RemainingWaterTimes() == 1)
                if (game::Item* berry = plot->Produces()[static_cast<size_t>(i % 4)].Get()) berry->Remove();
            plot->WaterCrop(true);
        }
        state.PauseTiming();
        regrown += Hanging(*plot);
        game.eng->RunFrame(kFrame);
        state.ResumeTiming();
    }
    state.counters["hanging_after"] = benchmark::Counter(regrown, benchmark::Counter::kAvgIterations);
    state.counters["per_watering"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Garden_1000Waterings)->Unit(benchmark::kMillisecond);

void BM_Garden_FrameWithPlotsRidersAndPool(benchmark::State& state) {
    benchsupport::SampleScene game({"Food_Strawberry", "Human_Duchess", "Animal_WhiteCat", "Food_Apple"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::CropSpot* original = OpenGarden(game);
    game::Area* garden = game::World::CurrentArea();
    engine::Transform* world = &game::World::instance->GetTransform();
    engine::Transform* bathPool = world->Find("Bathroom/Environment/Pool");
    engine::Transform* slideAt = garden ? garden->EnvironmentParent()->Find("Slide") : nullptr;
    game::Slide* slide = slideAt ? slideAt->GetSceneObject().GetComponent<game::Slide>() : nullptr;
    if (!original || !bathPool || !slide) return state.SkipWithError("the garden, its slide or the bathroom's pool is missing");
    const int produce = RipePlots(game, *original, 20);
    engine::SceneObject* poolCopy = engine::Instantiate(&bathPool->GetSceneObject(), garden->EnvironmentParent());
    poolCopy->GetTransform().SetPosition({2200, -250, 0});
    poolCopy->SetActive(true);
    game.eng->Advance(0.1f);
    game::SwimmingPool* pool = poolCopy->GetComponent<game::SwimmingPool>();
    if (!pool || !pool->waterArea) return state.SkipWithError("the pool copy has no water");
    benchsupport::FillPool(*pool->waterArea, *garden);
    std::vector<game::Animal*> riders;
    for (int i = 0; i < 5; i++) {
        engine::SceneObject* o = engine::Instantiate(engine::Assets::GetTemplate("Animal_WhiteCat"),
                                                     {2900.0f + 60.0f * static_cast<float>(i), -150, 0},
                                                     engine::Quaternion{}, garden->DraggableObjectParent());
        if (auto* a = o ? o->GetComponent<game::Animal>() : nullptr) riders.push_back(a);
    }
    game.eng->Advance(2.0f);
    int frame = 0;
    for (auto _ : state) {
        // One rider a frame, in turn, sent down again when its last ride has ended.
        game::Animal* a = riders[static_cast<size_t>(frame) % riders.size()];
        if (a->GetDraggableMode() == game::DraggableMode::Normal) slide->Slider(*a);
        game.eng->RunFrame(kFrame);
        frame++;
    }
    state.counters["produce"] = produce;
    state.counters["bathers"] = static_cast<double>(pool->waterArea->childHumans.size() +
                                                    pool->waterArea->childAnimals.size() +
                                                    pool->waterArea->childItems.size());
    state.counters["frame_fraction"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Garden_FrameWithPlotsRidersAndPool)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
