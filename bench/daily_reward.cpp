// The daily reward dialog on the sample content (release build, headless): opened and closed 100
// times, each opening building the strip of seven day boxes from the pool and each closing giving
// them back. Reported: the time of one opening and closing, and the boxes the pool holds before
// and after (the same: no copy is made beyond the first opening's).
#include <benchmark/benchmark.h>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolManager.h"
#include "meta/DailyRewardDialog.h"
#include "support/SampleScene.h"

namespace {

void BM_DailyReward_OpenAndClose100(benchmark::State& state) {
    benchsupport::SampleScene game({"DailyRewardDialog_RewardBox"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::PlayScreen* play = game::GameManager::GetPlayScreen();
    auto* dialog = play ? dynamic_cast<game::DailyRewardDialog*>(play->DailyRewardDialog()) : nullptr;
    if (!dialog || !dialog->isInitialized) return state.SkipWithError("the play screen has no daily reward dialog");
    engine::SceneObject* box = &dialog->rewardBoxPrefab->GetSceneObject();
    // The first opening makes the copies; the pool is measured after it.
    dialog->Show(false);
    dialog->Hide(false);
    const int pooledBefore = game::PoolManager::CountPooled(box);
    for (auto _ : state) {
        for (int i = 0; i < 100; i++) {
            dialog->Show(false);
            dialog->Hide(false);
        }
    }
    dialog->Show(false);
    state.counters["boxes_shown"] = static_cast<double>(dialog->rewardBoxes.size());
    dialog->Hide(false);
    state.counters["pool_before"] = pooledBefore;
    state.counters["pool_after"] = game::PoolManager::CountPooled(box);
    state.counters["per_open_close"] =
        benchmark::Counter(100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DailyReward_OpenAndClose100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
