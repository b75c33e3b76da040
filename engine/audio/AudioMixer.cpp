/*
 * Passes each audio call on to a log and to an optional player. Callers get the mixer from
 * AudioModule::Current; its Tee records the call first, then hands the same arguments to the
 * output if one is set. A record is a snapshot of the source at the moment of the call, so later
 * changes to the source leave it alone.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// Fills what all kinds share and leaves clip empty; the callers then overwrite what differs.
// Without an engine the time is 0.
AudioRecord RecordingMixer::Make(AudioRecord::Kind kind, const AudioSource& source) const {
    AudioRecord r;
    r.kind = kind;
    Engine* e = Engine::CurrentOrNull();
    r.time = e ? e->GetTimeState().unscaledTime : 0.0;
    r.objectName = source.GetSceneObject().GetName();
    r.sourceId = source.GetInstanceID();
    r.volume = source.GetVolume();
    r.loop = source.GetLoop();
    return r;
}

void RecordingMixer::Play(const AudioSource& source, const AudioClip& clip) {
    AudioRecord r = Make(AudioRecord::Kind::Play, source);
    r.clip = clip.name;
    records.push_back(std::move(r));
}

void RecordingMixer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    AudioRecord r = Make(AudioRecord::Kind::OneShot, source);
    r.clip = clip.name;
    // A source at 0.5 with a scale of 0.5 is recorded as 0.25.
    r.volume = source.GetVolume() * volumeScale;
    r.loop = false;
    records.push_back(std::move(r));
}

void RecordingMixer::Stop(const AudioSource& source) { records.push_back(Make(AudioRecord::Kind::Stop, source)); }

void RecordingMixer::SetVolume(const AudioSource& source, float volume) {
    AudioRecord r = Make(AudioRecord::Kind::Volume, source);
    r.volume = volume;
    records.push_back(std::move(r));
}

int RecordingMixer::Count(AudioRecord::Kind kind, std::string_view clip) const {
    int n = 0;
    for (const AudioRecord& r : records)
        if (r.kind == kind && (clip.empty() || r.clip == clip)) n++;
    return n;
}

AudioModule::AudioModule() = default;
AudioModule::~AudioModule() = default;

// Destroys the former player, if any; earlier calls are not replayed to the new one.
void AudioModule::SetOutput(std::unique_ptr<AudioMixer> o) {
    output = std::move(o);
}

void AudioModule::Tee::Play(const AudioSource& source, const AudioClip& clip) {
    module.recording.Play(source, clip);
    if (module.output) module.output->Play(source, clip);
}

void AudioModule::Tee::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    module.recording.PlayOneShot(source, clip, volumeScale);
    if (module.output) module.output->PlayOneShot(source, clip, volumeScale);
}

void AudioModule::Tee::Stop(const AudioSource& source) {
    module.recording.Stop(source);
    if (module.output) module.output->Stop(source);
}

void AudioModule::Tee::SetVolume(const AudioSource& source, float volume) {
    module.recording.SetVolume(source, volume);
    if (module.output) module.output->SetVolume(source, volume);
}

// The pointer refers to a member of the module, so fetch it per call instead of keeping it.
AudioMixer* AudioModule::Current() {
    Engine* e = Engine::CurrentOrNull();
    AudioModule* m = e ? e->GetModule<AudioModule>() : nullptr;
    return m ? &m->Mixer() : nullptr;
}

}  // namespace engine
