// The magic stove's recipe matching on the sample content (release build, headless): 100 cook
// results of five ingredients (an apple, bread flour, an egg, bread and an orange, which leave
// more than one over for every recipe, so every recipe of the stove is matched in full); and 100
// whole runs of the kitchen's stove with those five kept in its chamber: the tap that consumes
// them, and the finish (its delayed call completed at once rather than waited for) that matches
// them, spawns the waste into the chamber, opens the door and logs the run. The waste is put away
// after each run.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/CookingMachine.h"
#include "game-data/FoodConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PrefabNames.h"
#include "items/Item.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

using game::FoodPrefab;
using game::ItemData;

ItemData Food(FoodPrefab f) {
    return ItemData(1, 0, 0, static_cast<int>(f));
}
const std::vector<ItemData> kFive{Food(FoodPrefab::Apple),
                                  ItemData(0, 0, 0, static_cast<int>(game::MiscItemPrefab::BreadFlour)),
                                  Food(FoodPrefab::Egg), Food(FoodPrefab::Bread), Food(FoodPrefab::Orange)};

void BM_MagicStove_100CookResultsOfFive(benchmark::State& state) {
    const auto& cook = game::FoodConfig::Cook();
    int waste = 0;
    for (auto _ : state)
        for (int i = 0; i < 100; i++) {
            const ItemData made = cook.GetCookResult(game::CookMethod::Bake, kFive);
            waste += made.prefabId == static_cast<int>(FoodPrefab::WasteFood);
            benchmark::DoNotOptimize(made);
        }
    state.counters["waste_share"] = benchmark::Counter(waste / 100.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MagicStove_100CookResultsOfFive)->Unit(benchmark::kMicrosecond);

void BM_MagicStove_100RunsOfFive(benchmark::State& state) {
    benchsupport::SampleScene game({"Food_Apple", "Item_BreadFlour", "Food_Egg", "Food_Bread", "Food_Orange",
                                    "Food_WasteFood"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::World::instance->SwitchArea(game::AreaId::Kitchen);
    game.eng->Advance(1.5f);
    game::Area* kitchen = game::World::CurrentArea();
    engine::Transform* t = kitchen ? kitchen->EnvironmentParent()->Find("KitchenCooking/MagicStove") : nullptr;
    auto* stove = t ? t->GetSceneObject().GetComponent<game::MagicStove>() : nullptr;
    if (!stove || !stove->IsInitialized()) return state.SkipWithError("the kitchen has no magic stove");
    game::KeepSpot& chamber = *stove->keepSpot;
    const engine::TweenId finish = engine::TweenId::Text(stove->GetInstanceID(), "_delayed-call");
    int runs = 0, leftovers = 0;
    for (auto _ : state)
        for (int i = 0; i < 100; i++) {
            state.PauseTiming();
            for (const ItemData& kind : kFive) {
                game::Item* prefab = game::item_reveal::ItemTemplate(kind, "bench", "ingredient");
                game::Item* item = prefab ? game::item_reveal::SpawnItem(*prefab, kitchen,
                                                                         chamber.GetChildParent()->GetPosition())
                                          : nullptr;
                if (item) {
                    item->IdleState(false);
                    chamber.AddChildItem(item, false);
                }
            }
            state.ResumeTiming();
            stove->Bake();
            engine::Tweens::Kill(finish, true);
            state.PauseTiming();
            runs += !stove->IsBaking() && chamber.ChildItems().size() == 1;
            for (const auto& made : std::vector<engine::Ref<game::Item>>(chamber.ChildItems()))
                if (game::Item* m = made.Get()) m->Remove();
            game.eng->RunFrame(1.0f / 30);
            leftovers += static_cast<int>(chamber.ChildItems().size());
            state.ResumeTiming();
        }
    state.counters["runs_with_one_result"] = benchmark::Counter(runs / 100.0, benchmark::Counter::kAvgIterations);
    state.counters["leftovers"] = leftovers;
}
BENCHMARK(BM_MagicStove_100RunsOfFive)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
