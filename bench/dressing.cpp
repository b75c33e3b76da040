// Dressing on the sample content (release build, headless):
//  - wearing and taking off 1,000 accessories (hairbands put on a human's head and taken off
//    again, without animation), per 1,000, spread over the area or piled on one spot;
//  - one frame (1/30 s) of the starter area with 40 dressed humans (a hairband and glasses worn,
//    a costume) and 40 animals, each held in a human's hand, as a fraction of the 33 ms budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "items/Item_Accessory.h"
#include "support/SampleContent.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr double kFrameBudget = 1.0 / 30;

// The sample Game scene on a save kept in memory, the Play screen open on the starter area.
struct DressingGame : benchsupport::SampleScene {
    game::Area* area = nullptr;

    explicit DressingGame(benchmark::State& state)
        : SampleScene({"Human_Duchess", "Acc_FlowerHairband", "Animal_WhiteCat"}) {
        if (!ok) {
            state.SkipWithError("the sample content lacks the duchess, the hairband or the kitten");
            return;
        }
        area = game::World::CurrentArea();
        ok = area != nullptr;
        if (!ok) state.SkipWithError("no area is shown");
    }

    template <class T>
    T* Make(const char* name, engine::Vector3 at) {
        engine::SceneObject* copy = engine::Instantiate(engine::Assets::GetTemplate(name), at,
                                                        engine::Quaternion{}, area->DraggableObjectParent());
        T* made = copy ? copy->GetComponent<T>() : nullptr;
        if (made) made->Init();
        return made;
    }
};

// Wears each of 1,000 hairbands and takes it off again; they lie spread over the area in rows,
// as a player would leave them, or all piled on one spot. Between rounds (untimed) they go back
// where they lay and meet one another again.
void WearAndTakeOff1000(benchmark::State& state, bool piled) {
    DressingGame game(state);
    if (!game.ok) return;
    auto* human = game.Make<game::Human>("Human_Duchess", {1500, -120, 0});
    std::vector<game::Item_Accessory*> hairbands;
    std::vector<engine::Vector3> places;
    for (int i = 0; i < 1000; i++) {
        const engine::Vector3 spread{100 + 2.8f * static_cast<float>(i),
                                     -160 + 60.0f * static_cast<float>(i % 5), 0};
        places.push_back(piled ? engine::Vector3{900, -160, 0} : spread);
        hairbands.push_back(game.Make<game::Item_Accessory>("Acc_FlowerHairband", places.back()));
    }
    game.eng->Advance(0.5f);
    for (auto _ : state) {
        for (game::Item_Accessory* a : hairbands) {
            human->AddAccessoryToHead(a, false);
            human->RemoveAccessoryFromHead(false);
        }
        state.PauseTiming();
        for (size_t i = 0; i < hairbands.size(); i++) hairbands[i]->GetTransform().SetPosition(places[i]);
        game.eng->Advance(0.5f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["contacts_before"] = static_cast<double>(engine::PhysicsWorld::Get().ContactCount());
}
void BM_WearAndTakeOff_1000Accessories(benchmark::State& state) {
    WearAndTakeOff1000(state, false);
}
BENCHMARK(BM_WearAndTakeOff_1000Accessories)->Unit(benchmark::kMillisecond);
void BM_WearAndTakeOff_1000Accessories_PiledOnOneSpot(benchmark::State& state) {
    WearAndTakeOff1000(state, true);
}
BENCHMARK(BM_WearAndTakeOff_1000Accessories_PiledOnOneSpot)->Unit(benchmark::kMillisecond);

void BM_AreaFrame_40DressedHumans_40HeldAnimals(benchmark::State& state) {
    DressingGame game(state);
    if (!game.ok) return;
    for (int i = 0; i < 40; i++) {
        const float x = 200 + 65.0f * static_cast<float>(i);
        auto* human = game.Make<game::Human>("Human_Duchess", {x, -120, 0});
        auto* hairband = game.Make<game::Item_Accessory>("Acc_FlowerHairband", {x, -160, 0});
        auto* glasses = game.Make<game::Item_Accessory>("Acc_HeartGlasses", {x, -160, 0});
        auto* kitten = game.Make<game::Animal>("Animal_WhiteCat", {x + 30, -150, 0});
        if (!human) continue;
        human->AddAccessoryToHead(hairband, false);
        human->AddAccessoryToEye(glasses, false);
        human->AddAnimalToRightHand(kitten, false);
    }
    game.eng->Advance(1.0f);
    for (auto _ : state) game.eng->RunFrame(kFrame);
    state.counters["of_33ms_frame"] = benchmark::Counter(
        kFrameBudget, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AreaFrame_40DressedHumans_40HeldAnimals)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
