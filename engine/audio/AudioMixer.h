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

// Where audio sources send their sound: the recording mixer that headless runs and tests read
// and, beside it, the front end's player.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // The source starts its clip from the beginning (its volume and loop flag as they stand).
    virtual void Play(const AudioSource& source, const AudioClip& clip) = 0;
    // One more overlapping play of a clip at the source's volume times `volumeScale`; a later
    // change of the source's volume changes it too.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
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
    float volume = 0;  // a one-shot's: the source's volume times its scale
    bool loop = false;
};

// Records every call, in order.
class RecordingMixer : public AudioMixer {
public:
    void Play(const AudioSource& source, const AudioClip& clip) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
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

// The running engine's audio: every call goes to the recording mixer, which headless runs and
// tests read, and to the output the front end sets (the player that makes them heard), as the
// rendering records are read by tests and drawn by the front end alike.
class AudioModule : public EngineModule {
public:
    AudioModule();
    ~AudioModule() override;
    // The front end's player (null: none). It hears every call from then on.
    void SetOutput(std::unique_ptr<AudioMixer> output);
    AudioMixer* Output() { return output.get(); }
    AudioMixer& Mixer() { return tee; }
    RecordingMixer* Recording() { return &recording; }

    // The current engine's mixer; null without an engine or an AudioModule (sound goes nowhere).
    static AudioMixer* Current();

private:
    class Tee final : public AudioMixer {
    public:
        explicit Tee(AudioModule& m) : module(m) {}
        void Play(const AudioSource& source, const AudioClip& clip) override;
        void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
        void Stop(const AudioSource& source) override;
        void SetVolume(const AudioSource& source, float volume) override;

    private:
        AudioModule& module;
    };
    RecordingMixer recording;
    std::unique_ptr<AudioMixer> output;
    Tee tee{*this};
};

}  // namespace engine
