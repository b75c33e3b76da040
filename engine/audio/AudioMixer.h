#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

class AudioSource;
struct AudioClip;

// Where audio sources send their sound: the front end's real mixer, or the recording mixer that
// headless runs and tests read.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // The source starts its clip from the beginning (its volume and loop flag as they stand).
    virtual void Play(const AudioSource& source, const AudioClip& clip) = 0;
    // One more overlapping play of a clip at `volume` (the source's volume times the scale).
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // Everything the source plays stops, one-shots included.
    virtual void Stop(const AudioSource& source) = 0;
    virtual void SetVolume(const AudioSource& source, float volume) = 0;
};

struct AudioRecord {
    enum class Kind { Play, OneShot, Stop, Volume };
    Kind kind = Kind::Play;
    double time = 0;  // unscaled seconds
    std::string objectName;
    int sourceId = 0;  // the source component's instance id
    std::string clip;  // empty for Stop and Volume
    float volume = 0;
    bool loop = false;
};

// Records every call, in order.
class RecordingMixer : public AudioMixer {
public:
    void Play(const AudioSource& source, const AudioClip& clip) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Stop(const AudioSource& source) override;
    void SetVolume(const AudioSource& source, float volume) override;

    const std::vector<AudioRecord>& Records() const { return records; }
    // How many records of a kind (and clip, when given) there are.
    int Count(AudioRecord::Kind kind, std::string_view clip = {}) const;
    void Clear() { records.clear(); }

private:
    AudioRecord Make(AudioRecord::Kind kind, const AudioSource& source) const;
    std::vector<AudioRecord> records;
};

// The running engine's mixer (a recording mixer unless the front end sets its own).
class AudioModule : public EngineModule {
public:
    AudioModule();
    void SetMixer(std::unique_ptr<AudioMixer> m);
    AudioMixer& Mixer() { return *mixer; }
    // Null when another mixer is in place.
    RecordingMixer* Recording() { return dynamic_cast<RecordingMixer*>(mixer.get()); }

    // The current engine's mixer; null without an engine or an AudioModule (sound goes nowhere).
    static AudioMixer* Current();

private:
    std::unique_ptr<AudioMixer> mixer;
};

}  // namespace engine
