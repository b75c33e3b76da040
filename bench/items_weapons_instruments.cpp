// A frame of the starter area on the sample content (release build, headless) while five weapons
// attack without rest (three swords and two slingshots, each held over its own egg, no cooldown,
// eggs that never hatch) and three guitars play their tunes, stirring the characters around them
// every two seconds; beside it the same area's frame without them, for the difference.
#include <benchmark/benchmark.h>

#include "items/Item_Egg.h"
#include "items/Item_MusicInstrument.h"
#include "support/ItemsAtWork.h"
#include "support/SampleScene.h"

namespace {

constexpr float kFrame = 1.0f / 30;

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
    benchsupport::ItemsAtWork work;
    work.AddWeaponsOverEggs(game, 5);
    work.AddPlayingGuitars(game, 3);
    if (!work.ok) return state.SkipWithError("a template did not place");
    const int before = work.eggs.front()->RemainingTapTimes();
    int frames = 0;
    for (auto _ : state) {
        work.Work();
        game.eng->RunFrame(kFrame);
        frames++;
    }
    // Knocks the first egg took per second of game time: about one per attack of a second.
    state.counters["knocks_per_s"] = (before - work.eggs.front()->RemainingTapTimes()) / (frames * kFrame);
    int playing = 0;
    for (game::Item_MusicInstrument* g : work.guitars) playing += g->IsPlayingMusic();
    state.counters["playing"] = playing;
}
BENCHMARK(BM_AreaFrame_5WeaponsAttacking3InstrumentsPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
