// The world at work on the sample content (release build, headless):
//  - one frame (1/30 s) of the starter area holding 200 resting draggable objects, 50 detectors
//    and its block zone, as a fraction of the 33 ms a frame may take at 30 frames a second;
//  - an area switch between two such areas, until the new one is shown and its objects have met
//    the ground again;
//  - the touch routine's cost per pressed object per fixed step (objects being dragged, turning to
//    face their motion).
#include <benchmark/benchmark.h>

#include "support/SampleScene.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"
#include "world/World.h"

namespace {

constexpr int kDraggables = 200;
constexpr int kDetectors = 50;
constexpr float kFrame = 1.0f / 30;
constexpr double kFrameBudget = 1.0 / 30;

// The sample Game scene on a save kept in memory, the Play screen open on the starter area.
class SampleGame : public benchsupport::SampleScene {
public:
    SampleGame() : SampleScene({"Crate"}) {}

    // Fills an area with resting crates (four rows along its length) and detectors among them.
    void Populate(game::Area& area) {
        engine::Transform* objects = area.DraggableObjectParent();
        engine::SceneObject* crate = engine::Assets::GetTemplate("Crate");
        const float step = (area.areaLength - 200) / (kDraggables / 4);
        for (int i = 0; i < kDraggables; i++) {
            const float x = 100 + step * static_cast<float>(i / 4);
            const float y = -150 - 50 * static_cast<float>(i % 4);
            engine::SceneObject* copy = engine::Instantiate(crate, {x, y, 0}, engine::Quaternion{}, objects);
            if (auto* d = copy ? copy->GetComponent<game::DraggableObject>() : nullptr)
                draggables.emplace_back(d);
        }
        engine::Transform* environment = area.EnvironmentParent();
        for (int i = 0; i < kDetectors; i++) {
            engine::SceneObject& o = engine::SceneObject::Create("Detector", environment);
            o.SetLayer(9);
            o.GetTransform().SetPosition({100 + (area.areaLength - 200) * i / kDetectors, -180, 0});
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.SetTrigger(true);
            box.SetSize({60, 60});
            o.AddComponent<game::Detector>().detectorCollider = &box;
        }
    }
    // Runs frames until every object stands still on the ground.
    void Settle() { eng->Advance(3.0f); }

    std::vector<engine::Ref<game::DraggableObject>> draggables;
};

// Whether the sample content could be loaded; the benchmark says why it measures nothing otherwise.
bool Ready(const SampleGame& game, benchmark::State& state) {
    if (!game.ok) state.SkipWithError("the sample content is missing: run from the project root");
    return game.ok;
}

void ReportFractionOfFrame(benchmark::State& state) {
    state.counters["of_33ms_frame"] = benchmark::Counter(
        kFrameBudget, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AreaFrame_200Draggables_50Detectors_BlockZone(benchmark::State& state) {
    SampleGame game;
    if (!Ready(game, state)) return;
    game.Populate(*game::World::CurrentArea());
    game.Settle();
    for (auto _ : state) game.eng->RunFrame(kFrame);
    ReportFractionOfFrame(state);
    state.counters["draggables"] = static_cast<double>(game.draggables.size());
}
BENCHMARK(BM_AreaFrame_200Draggables_50Detectors_BlockZone)->Unit(benchmark::kMicrosecond);

void BM_SwitchArea_BetweenTwoFullAreas(benchmark::State& state) {
    SampleGame game;
    if (!Ready(game, state)) return;
    game::World& world = *game::World::instance;
    game.Populate(*world.areas[0]);
    game.Populate(*world.areas[1]);
    // Both areas woken once and settled.
    world.SwitchArea(game::AreaId::RoyalHall);
    game.Settle();
    world.SwitchArea(game::AreaId::FrontManor);
    game.Settle();
    int next = 1;
    for (auto _ : state) {
        world.SwitchArea(static_cast<game::AreaId>(next));
        // Shown a fixed step later; its objects meet the ground at the step after.
        for (int i = 0; i < 3; i++) game.eng->RunFrame(kFrame);
        next = 1 - next;
    }
    ReportFractionOfFrame(state);
}
BENCHMARK(BM_SwitchArea_BetweenTwoFullAreas)->Unit(benchmark::kMicrosecond);

void BM_TouchRoutine_PerPressedObjectPerFixedStep(benchmark::State& state) {
    SampleGame game;
    if (!Ready(game, state)) return;
    game.Populate(*game::World::CurrentArea());
    game.Settle();
    const auto pressed = static_cast<int>(state.range(0));
    for (int i = 0; i < pressed; i++) {
        game::DraggableObject* d = game.draggables[static_cast<size_t>(i)].Get();
        d->invertScaleOnDrag = true;
        d->uiItem->Press({});
    }
    // Past the hold: every routine is in its drag phase.
    for (int i = 0; i < 15; i++) game.eng->Routines().RunFixedStep();
    float x = 0;
    for (auto _ : state) {
        // The objects move a little between steps, as a finger drags them (timed with the step:
        // a dragged object is written once per frame anyway).
        x = x > 0 ? -1.0f : 1.0f;
        for (int i = 0; i < pressed; i++) {
            engine::Transform& t = game.draggables[static_cast<size_t>(i)]->GetTransform();
            engine::Vector3 p = t.GetLocalPosition();
            p.x += x;
            t.SetLocalPosition(p);
        }
        game.eng->Routines().RunFixedStep();
    }
    state.SetItemsProcessed(state.iterations() * pressed);
}
BENCHMARK(BM_TouchRoutine_PerPressedObjectPerFixedStep)->Arg(1)->Arg(50)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
