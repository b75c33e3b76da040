/*
 * Joins the engine's audio calls to the mixer and lets the mix out in one of two ways. A call on
 * an audio source is passed on under the source's instance id, with the clip's sound looked up in
 * the bank by name. The mix then leaves through the SDL device, whose callback pulls it on a
 * thread of SDL's, or through Render, which the recording calls to fill a WAV file. The mixer's
 * lock lets the engine's calls and the callback overlap.
 */
#include "engine/sdl/SoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string Milliseconds(std::chrono::steady_clock::time_point since) {
    char ms[32];
    std::snprintf(
        ms, sizeof ms, "%.1f",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count());
    return ms;
}

// The application's pause reaches the player before the behaviours hear it.
class SoundPlayerHooks final : public EngineModule {
public:
    explicit SoundPlayerHooks(SoundPlayer& p) : player(p) {}
    void OnApplicationPause(bool paused) override { player.SetPaused(paused); }

private:
    SoundPlayer& player;
};

// SDL counts in bytes and the mixer in frames of two floats, so 4096 bytes are 512 frames.
void FillFromMixer(void* mixer, Uint8* stream, int bytes) {
    static_cast<SoundMixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

SoundPlayer::SoundPlayer() {
    auto start = std::chrono::steady_clock::now();
    mixer.LoadSoundfont(SoundBank::kSoundfont);
    // Taken whether or not the soundfont loaded.
    soundfontMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (mixer.HasSynth())
        Log::Info(std::string("Sounds: soundfont loaded in ") + Milliseconds(start) + " ms");
}

// The callback reads the mixer, so the device is closed before the members are destroyed.
SoundPlayer::~SoundPlayer() {
    CloseDevice();
}

SoundPlayer& SoundPlayer::Attach(Engine& engine, std::unique_ptr<SoundPlayer> owned) {
    auto* audio = engine.GetModule<AudioModule>();
    if (!audio) audio = &engine.AddModule<AudioModule>();
    if (!owned) owned = std::make_unique<SoundPlayer>();
    // Taken before the move, which leaves the pointer empty; the hook and the caller use the
    // player through this reference.
    SoundPlayer& player = *owned;
    audio->SetOutput(std::move(owned));
    engine.AddModule<SoundPlayerHooks>(player);
    return player;
}

bool SoundPlayer::OpenDevice() {
    if (device != 0) return true;
    auto start = std::chrono::steady_clock::now();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Sounds: cannot start audio: ") + SDL_GetError() + "; the game is silent");
        return false;
    }
    // Remembers that the subsystem was started, so that each start is matched by one
    // SDL_QuitSubSystem.
    audioStarted = true;
    SDL_AudioSpec want{};
    want.freq = SoundMixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 12 ms: a tap is heard with it
    want.callback = FillFromMixer;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // SDL converts to whatever the device takes, so the mixer always renders the same.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warning(std::string("Sounds: no audio device: ") + SDL_GetError() + "; the game is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted = false;
        return false;
    }
    // SDL opens a device paused, so this call starts it, unless the mixer was paused beforehand.
    SDL_PauseAudioDevice(device, mixer.Paused() ? 1 : 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("Sounds: playing through ") + (driver ? driver : "audio") + " (opened in " +
              Milliseconds(start) + " ms)");
    return true;
}

void SoundPlayer::CloseDevice() {
    if (device != 0) {
        // Closed before the subsystem is shut down below. With nothing open the whole method does
        // nothing, so it can be called again.
        SDL_CloseAudioDevice(device);  // waits for the callback to return
        device = 0;
    }
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
}

// The mixer's flag is set even without a device, and OpenDevice reads it later.
void SoundPlayer::SetPaused(bool paused) {
    mixer.SetPaused(paused);
    if (device != 0) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

// Moves on the same mix the device pulls from, so frames taken here do not reach the device.
void SoundPlayer::Render(float* out, int frames) {
    mixer.Render(out, frames);
}

void SoundPlayer::Play(const AudioSource& source, const AudioClip& clip) {
    mixer.Play(source.GetInstanceID(), bank.Get(clip.name), clip.length, source.GetLoop(),
               source.GetVolume());
}

// The source's volume and the scale go separately, so a later SetVolume replaces the first and
// keeps the second.
void SoundPlayer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    mixer.PlayOneShot(source.GetInstanceID(), bank.Get(clip.name), clip.length, source.GetVolume(),
                      volumeScale);
}

void SoundPlayer::Stop(const AudioSource& source) {
    mixer.Stop(source.GetInstanceID());
}

void SoundPlayer::SetVolume(const AudioSource& source, float volume) {
    mixer.SetVolume(source.GetInstanceID(), volume);
}

// ---- recording ----

namespace {

// Lowest byte first, whatever the machine's order: 44100 (0xAC44) in 4 bytes is 44 AC 00 00.
void PutLittleEndian(FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

// A WAV header for 16-bit stereo at the mixer's rate holding `frames` frames.
void WriteHeader(FILE* f, int64_t frames) {
    // A frame is 4 bytes, so one second gives 176400. The cap keeps 36 + data within 32 bits; the
    // 36 are the header's bytes after the size field: 4 for WAVE, 24 for the format, 8 for the
    // data's own heading.
    const auto data = static_cast<uint32_t>(std::min<int64_t>(frames * 4, 0xFFFFFFFFll - 36));
    std::fwrite("RIFF", 1, 4, f);
    PutLittleEndian(f, 36 + data, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    PutLittleEndian(f, 16, 4);  // the format's size
    PutLittleEndian(f, 1, 2);   // PCM
    PutLittleEndian(f, 2, 2);   // channels
    PutLittleEndian(f, SoundMixer::kRate, 4);
    PutLittleEndian(f, SoundMixer::kRate * 4, 4);  // bytes a second
    PutLittleEndian(f, 4, 2);                      // bytes a frame
    PutLittleEndian(f, 16, 2);                     // bits a sample
    std::fwrite("data", 1, 4, f);
    PutLittleEndian(f, data, 4);
}

}  // namespace

SoundRecording::SoundRecording(SoundPlayer& p, std::string wavPath) : player(p), path(std::move(wavPath)) {
    file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("Sounds: cannot write " + path);
        return;
    }
    // Holds the header's place with a count of 0; Finish writes the real one over it, at the same
    // size.
    WriteHeader(file, 0);
}

SoundRecording::~SoundRecording() {
    Finish();
}

// Writes the frames still missing up to the clock. At 0.1 s with nothing written, 4410 frames are
// due, in chunks of 4096 and 314; if the clock has not moved, none are.
void SoundRecording::Render() {
    Engine* e = Engine::CurrentOrNull();
    if (!file || !e) return;
    // Worked out from the whole time and not from each step, so rounding does not add up over a
    // long run.
    const auto until = static_cast<int64_t>(std::llround(e->GetTimeState().unscaledTime * SoundMixer::kRate));
    constexpr int kChunk = 4096;
    std::vector<float> mix(2 * kChunk);
    std::vector<int16_t> pcm(2 * kChunk);
    while (frames < until) {
        const int n = static_cast<int>(std::min<int64_t>(kChunk, until - frames));
        player.Render(mix.data(), n);
        // The mix is within -1..1, so the result stays within -32767..32767 and fits 16 bits; 0.5
        // becomes 16384.
        for (int i = 0; i < 2 * n; i++)
            pcm[static_cast<size_t>(i)] =
                static_cast<int16_t>(std::lround(mix[static_cast<size_t>(i)] * 32767.0f));
        if (std::fwrite(pcm.data(), sizeof(int16_t), static_cast<size_t>(2 * n), file) !=
            static_cast<size_t>(2 * n)) {
            Log::Error("Sounds: cannot write " + path);
            std::fclose(file);
            // With no file, later calls of Render do nothing and Finish returns 0.
            file = nullptr;
            return;
        }
        frames += n;
    }
}

// Only the first call completes the file. A further one, such as the destructor's, finds it closed
// and returns 0.
double SoundRecording::Finish() {
    if (!file) return 0;
    std::fseek(file, 0, SEEK_SET);
    WriteHeader(file, frames);
    std::fclose(file);
    file = nullptr;
    return static_cast<double>(frames) / SoundMixer::kRate;
}

}  // namespace engine
