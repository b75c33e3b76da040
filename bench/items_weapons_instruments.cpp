// A frame of the starter area on the sample content (release build, headless) while five weapons
// attack without rest (three swords and two slingshots, each held over its own egg, no cooldown,
// eggs that never hatch) and three guitars play their tunes, stirring the characters around them
// every two seconds; beside it the same area's frame without them, for the difference.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "items/Item_Egg.h"
#include "items/Item_MusicInstrument.h"
#include "items/Item_Weapon.h"
#include "support/SampleScene.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

constexpr float kFrame = 1.0f / 30;
// The guitars stir their neighbours this often, in frames (two seconds).
constexpr int kEmotionEvery = 60;

template <class T>
T* Place(const char* templateName, float x, float y) {
    game::Area& area = *game::World::CurrentArea();
    engine::SceneObject* copy = engine::Instantiate(engine::Assets::GetTemplate(templateName), {x, y, 0},
                                                    engine::Quaternion{}, area.DraggableObjectParent());
    return copy ? copy->GetComponent<T>() : nullptr;
}

struct Band {
    std::vector<game::Item_Weapon*> weapons;
    std::vector<game::Item_Egg*> eggs;
    std::vector<game::Item_MusicInstrument*> guitars;
    bool ok = true;
};

// Five weapons held over five eggs along the area, three guitars among the starter characters.
Band Gather(benchsupport::SampleScene& game) {
    Band b;
    const char* weapons[] = {"Weapon_Sword_01", "Weapon_Slingshot", "Weapon_Sword_01", "Weapon_Slingshot",
                             "Weapon_Sword_01"};
    for (int i = 0; i < 5; i++) {
        const float x = 400 + 300.0f * i;
        auto* egg = Place<game::Item_Egg>("Egg_CommonEgg_01", x, -160);
        auto* w = Place<game::Item_Weapon>(weapons[i], x, -158);
        if (!egg || !w) {
            b.ok = false;
            return b;
        }
        b.eggs.push_back(egg);
        b.weapons.push_back(w);
    }
    for (float x : {700.0f, 850.0f, 2500.0f}) {
        auto* g = Place<game::Item_MusicInstrument>("Instrument_Guitar_01", x, -148);
        if (!g) {
            b.ok = false;
            return b;
        }
        b.guitars.push_back(g);
    }
    game.eng->Advance(0.5f);
    for (size_t i = 0; i < b.weapons.size(); i++) {
        b.eggs[i]->remainingTapTimes = 1 << 30;
        game::Item_Weapon& w = *b.weapons[i];
        w.attackCooldown = 0;
        w.isTouching = true;
        w.isDragging = true;
        w.GetTransform().SetPosition(b.eggs[i]->GetTransform().GetPosition());
        w.RefreshTargetDetector();
    }
    for (game::Item_MusicInstrument* g : b.guitars) g->StartPlayMusic();
    game.eng->Advance(1.0f);
    return b;
}

void BM_AreaFrame_Alone(benchmark::State& state) {
    benchsupport::SampleScene game({});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    for (auto _ : state) game.eng->RunFrame(kFrame);
}
BENCHMARK(BM_AreaFrame_Alone)->Unit(benchmark::kMicrosecond);

void BM_AreaFrame_5WeaponsAttacking3InstrumentsPlaying(benchmark::State& state) {
    benchsupport::SampleScene game({"Weapon_Sword_01", "Weapon_Slingshot", "Instrument_Guitar_01",
                                    "Egg_CommonEgg_01", "Projectile_Pebble"});
    if (!game.ok) return state.SkipWithError("the sample content is missing");
    Band band = Gather(game);
    if (!band.ok) return state.SkipWithError("a template did not place");
    int frame = 0;
    const int before = band.eggs.front()->RemainingTapTimes();
    for (auto _ : state) {
        game.eng->RunFrame(kFrame);
        if (++frame % kEmotionEvery == 0)
            for (game::Item_MusicInstrument* g : band.guitars) g->TriggerDisplayEmotion();
    }
    // Knocks the first egg took per second of game time: about one per attack of a second.
    state.counters["knocks_per_s"] = (before - band.eggs.front()->RemainingTapTimes()) / (frame * kFrame);
    state.counters["playing"] =
        static_cast<double>(band.guitars[0]->IsPlayingMusic() + band.guitars[1]->IsPlayingMusic() +
                            band.guitars[2]->IsPlayingMusic());
}
BENCHMARK(BM_AreaFrame_5WeaponsAttacking3InstrumentsPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
