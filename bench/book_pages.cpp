// The discovery book on the sample content (release build, headless): 100 page turns of its animal
// tab, every animal discovered, so that each page draws its four boxes with live animal previews
// and their favourite foods' previews (previews_a_round: all the previews of one round of the
// pages). The previews come from the pools and go back at the next drawing of
// their box: the counters give the pooled and spawned objects after a first round of the pages
// and after the last turn, each on the first page: the same when turning reuses them.
#include <benchmark/benchmark.h>

#include "app/GameManager.h"
#include "app/PoolManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "meta/BookPopup.h"
#include "support/SampleScene.h"

namespace {

void BM_Book_100PageTurns(benchmark::State& state) {
    benchsupport::SampleScene game({});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    auto* book = dynamic_cast<game::BookPopup*>(game::GameManager::GetPopup(game::GamePopupId::Book));
    if (!book) return state.SkipWithError("the sample content has no book");
    for (auto& animal : game::GameData::AnimalCharacters) animal.IsDiscovered = true;
    book->SetActivate(true);
    book->SwitchTab(game::BookPopup::BookTab::AnimalInfo);
    game::BookPopup_AnimalInfoTab* tab = book->animalInfoTab.Get();
    if (!book->isInitialized || !tab || tab->PageCount() < 2) return state.SkipWithError("the animal tab cannot page");
    // Once round every page, so that every preview has been made, counting what the pages show.
    const auto turn = [tab] {
        if (tab->CurrentPage() + 1 < tab->PageCount())
            tab->OnNextClick();
        else
            tab->SwitchPage(0);
    };
    int previews = 0;
    for (int i = 0; i < tab->PageCount(); i++) {
        turn();
        for (const auto& box : tab->infoBoxes) {
            previews += box.displayPoint ? static_cast<int>(box.displayPoint->GetTransform().Children().size()) : 0;
            for (const auto& point : box.favFoodPoints)
                previews += point ? static_cast<int>(point->GetTransform().Children().size()) : 0;
        }
    }
    // Counted on the first page both times.
    const int pooledBefore = game::PoolManager::CountAllPooled();
    for (auto _ : state)
        for (int i = 0; i < 100; i++) turn();
    tab->SwitchPage(0);
    state.counters["pooled_before"] = pooledBefore;
    state.counters["pooled_after"] = game::PoolManager::CountAllPooled();
    state.counters["pages"] = tab->PageCount();
    state.counters["previews_a_round"] = previews;
    state.counters["per_turn"] =
        benchmark::Counter(100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Book_100PageTurns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
