// The tutorials at work on the sample content (release build, headless): one frame of the front
// manor with every quest object of the sample world enabled and polling (each moved under the
// current area, its required quests waived, its saved record open), against the same frame with
// every quest completed and so removed.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game-data/GameData.h"
#include "support/SampleScene.h"
#include "tutorials/QuestManager.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// Every quest of the world, enabled where the player stands; the number enabled.
int EnableEveryQuest(benchsupport::SampleScene& game, bool polling) {
    game::Area* here = game::World::CurrentArea();
    if (!here) return 0;
    std::vector<game::QuestManager*> quests;
    for (const engine::Ref<game::Area>& ref : game::World::instance->areas)
        if (game::Area* area = ref.Get())
            for (game::QuestManager* q : area->GetSceneObject().GetComponentsInChildren<game::QuestManager>(true))
                quests.push_back(q);
    for (game::GameData::QuestData& record : game::GameData::Quests) record = {};
    if (!polling)
        for (game::GameData::QuestData& record : game::GameData::Quests) record.IsCompleted = true;
    int enabled = 0;
    for (game::QuestManager* q : quests) {
        q->requireQuests.clear();
        engine::SceneObject& o = q->GetSceneObject();
        o.GetTransform().SetParent(here->EnvironmentParent(), true);
        if (o.ActiveInHierarchy()) q->RefreshQuest();
        enabled += q->isRunning ? 1 : 0;
    }
    game.eng->Advance(2.0f);
    return polling ? enabled : static_cast<int>(quests.size());
}

void BM_Tutorials_Frame(benchmark::State& state) {
    benchsupport::SampleScene game({});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    const bool polling = state.range(0) != 0;
    const int quests = EnableEveryQuest(game, polling);
    if (quests == 0) return state.SkipWithError("the sample world has no quests");
    for (auto _ : state) game.eng->Advance(kFrame);
    state.counters["quests"] = quests;
}
BENCHMARK(BM_Tutorials_Frame)->ArgName("polling")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
