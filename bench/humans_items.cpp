// Humans and items at work on the sample content (release build, headless):
//  - one frame (1/30 s) of the starter area holding 60 humans whose wants come and lapse every
//    few seconds (a third of them burned or frozen, their status timers running) and 300 items
//    (foods, cups and plates, a third of the cups stacked), as a fraction of the 33 ms a frame
//    may take at 30 frames a second;
//  - spawning 100 items through the pools and removing them again, until every one is back in
//    its pool.
#include <benchmark/benchmark.h>

#include "support/SampleScene.h"

#include <memory>
#include <vector>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "characters/human/Human.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr int kHumans = 60;
constexpr int kItems = 300;
constexpr int kSpawned = 100;
constexpr float kFrame = 1.0f / 30;
constexpr double kFrameBudget = 1.0 / 30;

// The sample Game scene on a save kept in memory, the Play screen open on the starter area.
class SampleGame : public benchsupport::SampleScene {
public:
    SampleGame() : SampleScene({"Human_Duchess", "Food_Apple"}) {}

    engine::SceneObject* Place(const char* name, float x, float y) {
        game::Area* area = game::World::CurrentArea();
        return engine::Instantiate(engine::Assets::GetTemplate(name), {x, y, 0}, engine::Quaternion{},
                                   area ? area->DraggableObjectParent() : nullptr);
    }

    // Humans along the area whose wants come every 1 to 2 s and lapse after 2 to 3 s; every third
    // burned or frozen for a while. Items between them; every third cup on a plate.
    void Populate() {
        game::Area& area = *game::World::CurrentArea();
        const float length = area.areaLength - 200;
        for (int i = 0; i < kHumans; i++) {
            engine::SceneObject* o =
                Place("Human_Duchess", 100 + length * static_cast<float>(i) / kHumans, -120);
            auto* h = o ? o->GetComponent<game::Human>() : nullptr;
            if (!h) continue;
            h->wants.wantCooldown = {1, 2};
            h->wants.wantDuration = {2, 3};
            h->wants.chances = {10, 20, 10, 10, 10, 10, 10, 10, 10};
            h->data.sickChance = 0;
            h->SetWant(game::HumanWantType::None, false);
            if (i % 3 == 1) h->SetBurnedStatus(true, 1000);
            if (i % 3 == 2) h->SetFrozenStatus(true, 1000);
            humans.emplace_back(h);
        }
        const char* kinds[] = {"Food_Apple", "Food_Egg", "Misc_Cup_01", "Misc_Dish_01",
                               "Food_StrawberryCake"};
        std::vector<game::Item*> plates, cups;
        for (int i = 0; i < kItems; i++) {
            const char* kind = kinds[i % 5];
            engine::SceneObject* o =
                Place(kind, 120 + length * static_cast<float>(i) / kItems, -150 - 10 * (i % 4));
            auto* item = o ? o->GetComponent<game::Item>() : nullptr;
            if (!item) continue;
            items.emplace_back(item);
            if (i % 5 == 2) cups.push_back(item);
            if (i % 5 == 3) plates.push_back(item);
        }
        for (size_t i = 0; i < plates.size() && i < cups.size(); i += 3)
            plates[i]->AddItemToStack(cups[i], false);
    }

    std::vector<engine::Ref<game::Human>> humans;
    std::vector<engine::Ref<game::Item>> items;
};

bool Ready(const SampleGame& game, benchmark::State& state) {
    if (!game.ok) state.SkipWithError("the sample content is missing: run from the project root");
    return game.ok;
}

void BM_AreaFrame_60Humans_300Items(benchmark::State& state) {
    SampleGame game;
    if (!Ready(game, state)) return;
    game.Populate();
    game.eng->Advance(3.0f);
    for (auto _ : state) game.eng->RunFrame(kFrame);
    state.counters["of_33ms_frame"] = benchmark::Counter(
        kFrameBudget, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["humans"] = static_cast<double>(game.humans.size());
    state.counters["items"] = static_cast<double>(game.items.size());
}
BENCHMARK(BM_AreaFrame_60Humans_300Items)->Unit(benchmark::kMicrosecond);

// Each iteration spawns 100 apples from the pool and removes them all; between iterations the game
// runs on (untimed) until every one has been switched off and handed back.
void BM_SpawnAndRemove_100ItemsThroughThePools(benchmark::State& state) {
    SampleGame game;
    if (!Ready(game, state)) return;
    engine::SceneObject* apple = engine::Assets::GetTemplate("Food_Apple");
    game::PoolManager::CreatePool(apple, kSpawned);
    engine::Transform* parent = game::World::CurrentArea()->DraggableObjectParent();
    std::vector<game::Item*> spawned;
    for (auto _ : state) {
        spawned.clear();
        for (int i = 0; i < kSpawned; i++) {
            engine::SceneObject* o = game::PoolExtensions::Spawn(
                apple, parent, {200 + 20 * static_cast<float>(i), -170, 0}, engine::Quaternion{});
            if (auto* item = o ? o->GetComponent<game::Item>() : nullptr) {
                item->Init();
                spawned.push_back(item);
            }
        }
        for (game::Item* item : spawned) item->Remove();
        // The game runs on until the items are back in the pool; that frame time is the area's,
        // not the pools'.
        state.PauseTiming();
        game.eng->Advance(1.2f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSpawned);
    state.counters["pooled_after"] = static_cast<double>(game::PoolManager::CountPooled(apple));
}
BENCHMARK(BM_SpawnAndRemove_100ItemsThroughThePools)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
