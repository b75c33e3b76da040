#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

struct AudioClip;

// Plays a clip (looping or once) and any number of overlapping one-shots through the engine's
// mixer. Time runs on the unscaled clock: a clip that does not loop stops playing after its
// length, and so does each one-shot. Enabling plays the clip when play-on-awake is set;
// disabling stops everything.
class AudioSource : public Behaviour {
public:
    AudioSource() { IgnoreContacts(); }
    const std::string& GetClip() const { return clip.name; }
    void SetClip(std::string clipName) { clip.name = std::move(clipName); }
    float GetVolume() const { return volume; }
    // Clamped to 0..1; the mixer hears about a change while something plays.
    void SetVolume(float v);
    bool GetLoop() const { return loop; }
    void SetLoop(bool l) { loop = l; }
    bool GetPlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool p) { playOnAwake = p; }
    float GetSpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float b);

    // Starts the clip from its beginning, also when it is playing already. An unknown or missing
    // clip is logged and nothing plays.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void PlayOneShot(std::string_view clipName, float volumeScale = 1);
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    // The clip or a one-shot is still sounding.
    bool IsPlaying() const;
    // Seconds into the clip (0 when it is not playing).
    float GetTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "AudioSource"; }

private:
    void Expire() const;
    const AudioClip* Resolve(std::string_view clipName, const char* what) const;

    AssetName clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    float spatialBlend = 0;

    mutable bool playing = false;
    double startedAt = 0;
    float playingLength = 0;
    mutable std::vector<double> oneShotEnds;
};

}  // namespace engine
