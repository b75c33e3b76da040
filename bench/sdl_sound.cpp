// The window front end's sound, on the sample content's sound library:
//  - memory: what loading the soundfont adds to the process, and what every sound of the library
//    holds once made;
//  - start-up: the soundfont loaded into a new player, and an audio device opened (SDL's dummy
//    driver where the machine has no sound card);
//  - one frame (1/30 s, 1470 frames of sound) of the starter area's music with four one-shots over
//    it, as a fraction of the 33 ms a frame may take.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdl/SoundPlayer.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 30.0;
constexpr int kFrameSamples = engine::SoundMixer::kRate / 30;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void UseSampleContent() {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Assets::SetContentRoot(engine::Assets::FindContentRoot());
}

// First, before other soundfonts have grown the heap.
void BM_SoundMemory(benchmark::State& state) {
    UseSampleContent();
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        engine::SoundMixer mixer;
        mixer.LoadSoundfont(engine::SoundBank::kSoundfont);
        const double loaded = ResidentMegabytes();
        engine::SoundBank bank(mixer);
        for (const std::string& name : engine::Assets::SoundNames()) bank.Get(name);
        state.counters["soundfont_MB"] = loaded - before;
        state.counters["sounds_MB"] = static_cast<double>(bank.Bytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_SoundMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SoundStartup(benchmark::State& state) {
    UseSampleContent();
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    double soundfontMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine::SoundPlayer player;
        soundfontMs += player.SoundfontMilliseconds();
        if (!player.OpenDevice()) {
            state.SkipWithError("no audio device");
            return;
        }
        benchmark::DoNotOptimize(player.DeviceOpen());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["soundfont_ms"] = soundfontMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SoundStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SoundFrame(benchmark::State& state) {
    UseSampleContent();
    engine::SoundMixer mixer;
    if (!mixer.LoadSoundfont(engine::SoundBank::kSoundfont)) {
        state.SkipWithError("no soundfont");
        return;
    }
    engine::SoundBank bank(mixer);
    auto lengthOf = [](const char* clip) {
        const engine::AudioClip* c = engine::AudioClip::Find(clip);
        return c ? c->length : 1.0f;
    };
    mixer.Play(1, bank.Get("music_area"), lengthOf("music_area"), true, 0.25f);
    const char* shots[] = {"sound_eat", "sound_pick", "sound_cure", "sound_click"};
    std::vector<float> out(2 * kFrameSamples);
    int frame = 0;
    for (auto _ : state) {
        // A new one-shot every fifth frame keeps about four sounding over the music.
        if (frame++ % 5 == 0) {
            const char* clip = shots[(frame / 5) % 4];
            mixer.PlayOneShot(2, bank.Get(clip), lengthOf(clip), 1, 1);
        }
        mixer.Render(out.data(), kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["of_33ms_frame"] = benchmark::Counter(
        kFrameBudgetMs / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
