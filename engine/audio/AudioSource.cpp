/*
 * Tracks what a source is playing by the clock, with no feedback from the mixer. Play and
 * PlayOneShot note times and forward the call to the current mixer; Expire later drops what has
 * run out. IsPlaying and GetTime call Expire first, so no per-frame update is needed, and the
 * bookkeeping works without a mixer too.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
double Now() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetTimeState().unscaledTime : 0.0;
}
}  // namespace

void AudioSource::SetVolume(float v) {
    // Infinity becomes 0 here, not 1.
    float next = std::isfinite(v) ? math::Clamp01(v) : 0.0f;
    if (next == volume) return;
    volume = next;
    if (IsPlaying())
        if (AudioMixer* m = AudioModule::Current()) m->SetVolume(*this, volume);
}

void AudioSource::SetSpatialBlend(float b) { spatialBlend = std::isfinite(b) ? math::Clamp01(b) : 0.0f; }

const AudioClip* AudioSource::Resolve(std::string_view clipName, const char* what) const {
    if (clipName.empty()) {
        Log::Warning(std::string("AudioSource on \"") + GetSceneObject().GetName() + "\": " + what + " without a clip");
        return nullptr;
    }
    const AudioClip* c = AudioClip::Find(clipName);
    if (!c)
        Log::Warning(std::string("AudioSource on \"") + GetSceneObject().GetName() + "\": " + what + ": clip \"" +
                     std::string(clipName) + "\" is not registered");
    return c;
}

void AudioSource::Play() {
    const AudioClip* c = Resolve(clip.name, "Play");
    if (!c) return;
    playing = true;
    startedAt = Now();
    // Copied, so a later SetClip does not change when the running clip ends.
    playingLength = c->length;
    if (AudioMixer* m = AudioModule::Current()) m->Play(*this, *c);
}

void AudioSource::Stop() {
    // Read before the state is cleared, or the mixer would never be told to stop.
    bool sounding = IsPlaying();
    playing = false;
    oneShotEnds.clear();
    if (sounding)
        if (AudioMixer* m = AudioModule::Current()) m->Stop(*this);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    if (const AudioClip* c = Resolve(clipName, "PlayOneShot")) PlayOneShot(*c, volumeScale);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Expire();
    oneShotEnds.push_back(Now() + oneShot.length);
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    if (AudioMixer* m = AudioModule::Current()) m->PlayOneShot(*this, oneShot, scale);
}

void AudioSource::Expire() const {
    double now = Now();
    // The loop flag counts as it stands now: switch it off 10 seconds into a 2 second clip and the
    // clip ends at the next check.
    if (playing && !loop && now - startedAt >= playingLength) playing = false;
    oneShotEnds.erase(std::remove_if(oneShotEnds.begin(), oneShotEnds.end(), [&](double end) { return now >= end; }),
                      oneShotEnds.end());
}

bool AudioSource::IsPlaying() const {
    Expire();
    return playing || !oneShotEnds.empty();
}

float AudioSource::GetTime() const {
    Expire();
    if (!playing) return 0;
    double t = Now() - startedAt;
    // Position within the current round: 5 seconds into a looping 2 second clip gives 1. A zero
    // length is kept out because fmod by 0 gives NaN.
    if (loop && playingLength > 0) t = std::fmod(t, static_cast<double>(playingLength));
    return static_cast<float>(t);
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.name.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    VisitAsset(v, "clip", clip, AssetKind::AudioClip);
    Visit(v, "volume", volume);
    Visit(v, "loop", loop);
    Visit(v, "playOnAwake", playOnAwake);
    Visit(v, "spatialBlend", spatialBlend);
}

}  // namespace engine
