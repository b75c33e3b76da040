#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/sdl/SoundBank.h"
#include "engine/sdl/SoundMixer.h"

namespace engine {

// The front end's sound: hears every call the engine's audio sources make (beside the recording
// mixer, which goes on recording them) and plays the clips' sounds from the sound library through
// the audio device, or renders them offline for tests and recordings. Pausing the application
// silences it at once and resuming goes on where it was.
class SoundPlayer final : public AudioMixer {
public:
    SoundPlayer();
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The player of the engine's audio sources from now on (a new one, with the soundfont loaded,
    // when none is given); the engine owns it.
    static SoundPlayer& Attach(Engine& engine, std::unique_ptr<SoundPlayer> player = nullptr);

    // Plays through the audio device from now on; false, logged, when none can be opened.
    bool OpenDevice();
    // The device stops at once.
    void CloseDevice();
    bool DeviceOpen() const { return device != 0; }
    void SetPaused(bool paused);

    // Offline, without a device: the next `frames` frames of the mix, interleaved left, right.
    void Render(float* out, int frames);

    void Play(const AudioSource& source, const AudioClip& clip) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void SetVolume(const AudioSource& source, float volume) override;

    SoundMixer& Mixer() { return mixer; }
    const SoundBank& Bank() const { return bank; }
    // How long loading the soundfont took.
    double SoundfontMilliseconds() const { return soundfontMs; }

private:
    SoundMixer mixer;
    SoundBank bank{mixer};
    uint32_t device = 0;  // SDL's audio device id; 0 while none is open
    bool audioStarted = false;
    double soundfontMs = 0;
};

// Writes what a run plays into a WAV file as the run goes (16-bit stereo at the mixer's rate): each
// frame renders the player's mix up to the unscaled clock, so a headless run on the virtual
// clock is heard as it would have sounded. Added to an engine as a module.
class SoundRecording : public EngineModule {
public:
    SoundRecording(SoundPlayer& player, std::string path);
    ~SoundRecording() override;
    // False, logged, when the file cannot be written.
    bool Opened() const { return file != nullptr; }
    void Render() override;
    // Completes the file; the seconds it holds.
    double Finish();

private:
    SoundPlayer& player;
    std::string path;
    FILE* file = nullptr;
    int64_t frames = 0;
};

}  // namespace engine
