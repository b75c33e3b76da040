/*
 * Turns clip names into playable sounds and keeps each result, so a clip is built on its first
 * request. Get looks in the cache and calls Make on a miss; Make follows the clip's recipe either
 * to a theme file, decoded and resampled to the mixer's rate, or to a note sequence for the synth.
 * Whatever cannot be made becomes a shared tick, so callers get a sound in every case.
 */
#include "engine/sdl/SoundBank.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Stereo samples at `rate` brought to the mixer's rate, by straight lines between samples.
std::vector<float> Resample(const std::vector<float>& in, long rate) {
    // Fewer than four values is less than two stereo frames, which leaves nothing to interpolate
    // between.
    if (rate == SoundMixer::kRate || in.size() < 4) return in;
    const size_t frames = in.size() / 2;
    const double step = static_cast<double>(rate) / SoundMixer::kRate;
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    std::vector<float> out(outFrames * 2);
    // At half the mixer's rate step is 0.5, so output frame 3 sits at 1.5 and is the mean of input
    // frames 1 and 2. Past the last input frame b is held at frames - 1, which repeats that frame
    // instead of reading beyond the end.
    for (size_t i = 0; i < outFrames; i++) {
        double at = static_cast<double>(i) * step;
        auto a = static_cast<size_t>(at);
        size_t b = std::min(a + 1, frames - 1);
        auto t = static_cast<float>(at - static_cast<double>(a));
        for (size_t c = 0; c < 2; c++) out[2 * i + c] = in[2 * a + c] * (1 - t) + in[2 * b + c] * t;
    }
    return out;
}

}  // namespace

SoundData SoundBank::FromThemeFile(const std::string& path) {
    SoundData d;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return d;
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    std::vector<float> samples;
    if (channels > 0 && rate > 0) {
        int section = 0;
        while (true) {
            float** pcm = nullptr;
            long n = ov_read_float(&file, &pcm, 4096, &section);
            if (n <= 0) break;  // the end, or a damaged file: what was read plays
            for (long i = 0; i < n; i++) {
                samples.push_back(pcm[0][i]);
                // A mono file gets its one channel on both sides; channels beyond the second are
                // ignored.
                samples.push_back(pcm[channels > 1 ? 1 : 0][i]);
            }
        }
    }
    ov_clear(&file);
    // Without samples the pointer stays null, which Make takes as a failed read.
    if (!samples.empty()) d.samples = std::make_shared<const std::vector<float>>(Resample(samples, rate));
    return d;
}

SoundData SoundBank::Tick() {
    // Built once on first use; the copies handed out share the same samples.
    static const SoundData tick = [] {
        // A short, soft knock: a high tone that dies away within a few milliseconds.
        constexpr double kSeconds = 0.03, kPitch = 1800, kDecay = 0.006, kLevel = 0.25;
        const auto frames = static_cast<size_t>(kSeconds * SoundMixer::kRate);
        std::vector<float> samples(frames * 2);
        // The sine starts at zero, and after 0.03 s the decay is down to exp(-5), under 1% of the
        // level, so neither end clicks.
        for (size_t i = 0; i < frames; i++) {
            double t = static_cast<double>(i) / SoundMixer::kRate;
            auto v = static_cast<float>(kLevel * std::sin(2 * std::numbers::pi * kPitch * t) *
                                        std::exp(-t / kDecay));
            samples[2 * i] = samples[2 * i + 1] = v;
        }
        SoundData d;
        d.samples = std::make_shared<const std::vector<float>>(std::move(samples));
        return d;
    }();
    return tick;
}

SoundData SoundBank::Make(std::string_view clip) {
    const SoundRecipe* recipe = SoundLibrary::Recipe(clip);
    const std::string name(clip);
    if (!recipe) {
        Log::Info("Sounds: clip \"" + name + "\" has no sound in the sound library; it plays a tick");
        return Tick();
    }
    SoundData d;
    if (!recipe->file.empty()) {
        const std::string path = std::string(kThemeFolder) + "/" + recipe->file + ".oga";
        d = FromThemeFile(path);
        if (!d.samples) {
            Log::Warning("Sounds: clip \"" + name + "\": cannot read " + path +
                         " (install sound-theme-freedesktop); it plays a tick");
            return Tick();
        }
    } else {
        if (!mixer.HasSynth()) {
            Log::Info("Sounds: clip \"" + name + "\" is notes and there is no soundfont; it plays a tick");
            return Tick();
        }
        d.notes = std::make_shared<const NoteSequence>(NoteSequence::FromRecipe(*recipe, SoundMixer::kRate));
    }
    // Only real sounds get the recipe's gain; the ticks returned above keep the default.
    d.gain = recipe->gain;
    return d;
}

const SoundData& SoundBank::Get(std::string_view clip) {
    auto it = sounds.find(clip);
    // Ticks are stored too, so a clip that failed is not tried or logged again while its entry
    // exists.
    if (it == sounds.end()) it = sounds.emplace(std::string(clip), Make(clip)).first;
    return it->second;
}

size_t SoundBank::Bytes() const {
    size_t b = 0;
    for (const auto& [name, sound] : sounds) b += sound.Bytes();
    return b;
}

}  // namespace engine
