// The dock's item list at work on the sample content (release build, headless): a list of 60
// boxes takes 100 adds at the front, each followed by the remove of that box, every one of them
// re-laying and re-sorting the whole list without animation, as the world's cache update does.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "dock/DockPanel.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr int kListLength = 60;
constexpr int kMoves = 100;

void BM_Dock_100AddsAndRemovesOnA60BoxList(benchmark::State& state) {
    benchsupport::SampleScene game({"Misc_Cup_01", "DockPanel_ItemBox"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::PlayScreen* play = game::GameManager::GetPlayScreen();
    auto* dock = play ? dynamic_cast<game::DockPanel*>(play->DockPanel()) : nullptr;
    if (!dock) return state.SkipWithError("the game scene has no dock");
    game::Area& area = *game::World::CurrentArea();
    std::vector<game::Item*> cups;
    for (int i = 0; i < kListLength + 1; i++) {
        engine::SceneObject* copy = engine::Instantiate(engine::Assets::GetTemplate("Misc_Cup_01"), {1200, -165, 0},
                                                        engine::Quaternion{}, area.DraggableObjectParent());
        cups.push_back(copy->GetComponent<game::Item>());
    }
    while (!dock->ChildItemBoxes().empty()) dock->RemoveItemAtIndex(0, false);
    for (int i = 0; i < kListLength; i++) dock->AddItemAtIndex(cups[static_cast<size_t>(i)], 0, false, false);
    for (auto _ : state) {
        for (int i = 0; i < kMoves; i++) {
            dock->AddItemAtIndex(cups.back(), 0, false, false);
            dock->RemoveItemAtIndex(0, false);
        }
    }
    state.counters["boxes"] = static_cast<double>(dock->ChildItemBoxes().size());
    state.counters["per_move"] = benchmark::Counter(
        2 * kMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Dock_100AddsAndRemovesOnA60BoxList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
