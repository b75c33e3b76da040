// The third tutorial's restore of the world on the sample content (release build, headless), as
// every start of its routine runs it: the hand shown, the play screen's menu closed and locked, the
// four dock tools taken out of the item dock and put back at its front, and what the saved Progress
// asks of the tutor animal, the tutor item, the hatched animal and the manor gate. One benchmark per
// Progress 0 to 12; the running game's hatched animal is there, so 7 to 11 restore as saved.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/animal/Animal.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game-data/AnimalConfig.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"
#include "items/Item_Reveal.h"
#include "support/SampleScene.h"
#include "tutorials/Quest_BasicTutorial_03.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

game::GameData::QuestData& Record() {
    return game::GameData::Quests[static_cast<size_t>(game::QuestId::BasicTutorial_03)];
}

void BM_Tutorial3_RestoreWorld(benchmark::State& state) {
    benchsupport::SampleScene game({"Animal_BlackCat", "Tool_InjectionNeedle"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    game::Area* manor = game::World::instance->areas[static_cast<size_t>(game::AreaId::FrontManor)].Get();
    engine::Transform* questAt = manor ? manor->GetTransform().Find("Environment/FrontManorTutorial3/Quest") : nullptr;
    auto* quest = questAt ? questAt->GetSceneObject().GetComponent<game::Quest_BasicTutorial_03>() : nullptr;
    if (!quest) return state.SkipWithError("the front manor has no third tutorial");
    // The tutorials before it done, it starts (and sets itself up) at the healing.
    for (auto& q : game::GameData::Quests) q.IsCompleted = true;
    Record() = {};
    Record().Progress = 1;
    Record().IsActived = true;
    quest->RefreshQuest();
    game.eng->Advance(0.5f);
    if (!quest->hasStarted) return state.SkipWithError("the third tutorial did not set itself up");
    game::Animal* prefab = game::item_reveal::AnimalTemplate(game::AnimalConfig::AnimalCharacters()[8].animalData,
                                                             "bench", "kitten");
    quest->hatchedAnimal = prefab ? game::item_reveal::SpawnAnimal(*prefab, manor, {4140, -150, 0}) : nullptr;
    const auto progress = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        Record().Progress = progress;
        quest->RestoreWorld();
        benchmark::DoNotOptimize(Record().Progress);
    }
    state.counters["progress_after"] = static_cast<double>(Record().Progress);
}
BENCHMARK(BM_Tutorial3_RestoreWorld)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
