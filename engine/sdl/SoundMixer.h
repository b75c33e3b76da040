#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace engine {

// Notes ready for the synth: when each key goes down and up, in frames from the start.
struct NoteSequence {
    struct Event {
        int64_t frame = 0;
        uint8_t part = 0;
        uint8_t key = 0;
        uint8_t velocity = 0;  // 0: the key goes up
    };
    std::vector<SoundPart> parts;
    std::vector<Event> events;  // in order of frame; at one frame, keys go up before they go down

    static NoteSequence FromRecipe(const SoundRecipe& recipe, int rate);
};

// A sound ready to play: samples at the mixer's rate (interleaved left, right), or notes that
// the synth plays as they come.
struct SoundData {
    std::shared_ptr<const std::vector<float>> samples;
    std::shared_ptr<const NoteSequence> notes;
    float gain = 1;
    // The memory the sound holds.
    size_t Bytes() const;
};

// Mixes what the sources play into stereo at kRate: each source's clip (once or looped) and its
// one-shots, each for its clip's length (a sound shorter than its clip is followed by silence,
// a longer one is cut, with a short fade, where the clip ends), at the source's volume (times a
// one-shot's scale), which may change while they play. Sounds of notes are played live by a
// General MIDI synth on a soundfont. The same mixing serves the audio device, which pulls from
// its own thread, and offline rendering in tests and recordings: every call is safe from either
// thread, and what comes out depends only on the calls and the frames rendered between them.
class SoundMixer {
public:
    static constexpr int kRate = 44100;
    // How many sounds of notes can play at once (further ones take the place of the oldest).
    static constexpr int kLanes = 16;
    // Fades that keep a stop, an end or a volume change from clicking, in frames.
    static constexpr int kFadeFrames = 256;

    SoundMixer();
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Loads the General MIDI soundfont for sounds of notes; false, logged, when it cannot.
    bool LoadSoundfont(const std::string& path);
    bool HasSynth() const { return synth != nullptr; }

    // The source's clip from its beginning, in place of the one it played (its one-shots go on).
    void Play(int source, const SoundData& sound, double lengthSeconds, bool loop, float volume);
    // One more overlapping sound of the source, at its volume times `scale`.
    void PlayOneShot(int source, const SoundData& sound, double lengthSeconds, float volume, float scale);
    // Everything the source plays fades out.
    void Stop(int source);
    void SetVolume(int source, float volume);
    // Everything stops at once.
    void StopAll();
    // A paused mixer renders silence and keeps every sound where it was.
    void SetPaused(bool paused);
    bool Paused() const;

    // The next `frames` frames of the mix, interleaved left, right, each within -1..1.
    void Render(float* out, int frames);

    // How many sounds are playing (silent ones included).
    int Voices() const;

private:
    struct Voice;
    struct Lane;
    void AddVoice(int source, const SoundData& sound, double lengthSeconds, bool loop, float scale,
                  bool oneShot);
    void RenderBlock(float* out, int frames);
    void StartNotes(Voice& v);
    void PlayNotes(Voice& v, int64_t upTo);
    void ReleaseLane(Voice& v, bool cut);
    int LaneChannel(int lane, int part) const { return lane + part * kLanes; }
    float SourceVolume(int source) const;

    mutable std::mutex mutex;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int soundfont = -1;
    std::vector<std::unique_ptr<Voice>> voices;
    std::vector<std::pair<int, float>> volumes;  // by source
    std::vector<bool> laneUsed;
    std::vector<std::vector<float>> laneBuffers;  // left and right of each lane, one block long
    uint64_t started = 0;                         // voices started so far, for their age
    bool paused = false;
};

}  // namespace engine
