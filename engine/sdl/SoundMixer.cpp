/*
 * Calls that start, stop or change sounds edit a list of voices under one lock, and Render turns
 * that list into samples. It cuts the request into blocks, and each block takes two passes. First
 * the voices of notes send their due events to the synth, which renders all lanes in one go; then
 * each voice adds its lane or its samples to the output with its gain and fades. A voice that ends
 * while rendering is only marked done and leaves the list after the last block. The private
 * methods take no lock and count on the caller holding it.
 */
#include "engine/sdl/SoundMixer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The synth renders in blocks of this many frames, and notes start on a block's first frame.
constexpr int kBlock = 64;
// Sounds beyond this many at once take the place of the oldest one-shot.
constexpr size_t kMaxVoices = 64;
// Each sound of notes plays on its own group of synth channels, one channel per part.
constexpr int kPartsPerLane = 8;
// The synth's loudness: its notes at full velocity come out at about the level of the theme's sounds.
constexpr float kSynthGain = 1.0f;

// FluidSynth's levels grow as messages matter less, so panics and errors reach the log and the
// rest is dropped.
void LogSynth(int level, const char* message, void*) {
    if (level <= FLUID_ERR) Log::Warning(std::string("Sounds: the synth: ") + message);
}

}  // namespace

// Each note becomes two events, down and up: at 44100 a note starting at 0.5 s and lasting 0.25 s
// goes down at frame 22050 and up at 33075.
NoteSequence NoteSequence::FromRecipe(const SoundRecipe& recipe, int rate) {
    NoteSequence s;
    s.parts = recipe.parts;
    auto frameOf = [rate](double seconds) { return static_cast<int64_t>(std::llround(seconds * rate)); };
    for (const SoundNote& n : recipe.notes) {
        int64_t on = frameOf(n.start);
        // At least one frame after the key goes down. With both on one frame the sort would put
        // the up first and leave the key held.
        int64_t off = std::max(on + 1, frameOf(n.start + n.length));
        s.events.push_back({on, n.part, n.key, n.velocity});
        s.events.push_back({off, n.part, n.key, 0});
    }
    // PlayNotes walks the events once with an index, so they have to be in order of time.
    std::stable_sort(s.events.begin(), s.events.end(), [](const Event& a, const Event& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        return (a.velocity == 0) > (b.velocity == 0);  // up before down, so a repeated key sounds again
    });
    return s;
}

size_t SoundData::Bytes() const {
    size_t b = 0;
    if (samples) b += samples->size() * sizeof(float);
    if (notes)
        b += notes->events.size() * sizeof(NoteSequence::Event) + notes->parts.size() * sizeof(SoundPart);
    return b;
}

// One playing sound. Position, gain and lane are kept here, so the same SoundData can play in
// several voices at once.
struct SoundMixer::Voice {
    int source = 0;
    bool oneShot = false;
    // Shares the samples or notes through its pointers, so a sound the bank forgets lives on until
    // its voices end.
    SoundData sound;
    int64_t length = 0;  // frames
    bool loop = false;
    float volume = 1;  // the source's
    float scale = 1;
    int64_t pos = 0;  // frames into the clip
    float gain = -1;  // as the last block ended; -1 before the first
    int lane = -1;
    size_t nextEvent = 0;
    bool stopping = false;
    int fade = kFadeFrames;  // frames left of a stop's fade
    // The smallest is the oldest, which is the first to give up its place or its lane.
    uint64_t age = 0;
    // Set while the voices are being walked, where erasing one would break the walk; Render erases
    // them afterwards.
    bool done = false;
};

// Lane i renders into buffers 2i (left) and 2i + 1 (right), so lane 3 uses 6 and 7.
SoundMixer::SoundMixer() : laneUsed(kLanes, false), laneBuffers(2 * kLanes, std::vector<float>(kBlock)) {}

// The synth uses the settings it was made from, so it goes first.
SoundMixer::~SoundMixer() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
}

// Once a synth is there, a further call returns true without looking at the path. A failure puts
// the members back as they were, so a later call can try again.
bool SoundMixer::LoadSoundfont(const std::string& path) {
    std::lock_guard lock(mutex);
    if (synth) return true;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, LogSynth, nullptr);
    // The synth takes these values when it is created, so they are all set before new_fluid_synth.
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    // 16 lanes of 8 parts make 128 channels. FluidSynth sends a channel to the audio group of its
    // number modulo the groups, so lane 3's part 2, on channel 35, comes out in pair 3 with the
    // lane's other parts.
    fluid_settings_setint(settings, "synth.midi-channels", kLanes * kPartsPerLane);
    fluid_settings_setint(settings, "synth.audio-groups", kLanes);
    fluid_settings_setint(settings, "synth.audio-channels", kLanes);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);  // this mixer's lock guards it
    fluid_settings_setnum(settings, "synth.gain", kSynthGain);
    synth = new_fluid_synth(settings);
    if (synth) soundfont = fluid_synth_sfload(synth, path.c_str(), 0);
    if (!synth || soundfont == FLUID_FAILED) {
        Log::Warning("Sounds: no soundfont at " + path +
                     " (install timgm6mb-soundfont); sounds of notes play a tick");
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        synth = nullptr;
        settings = nullptr;
        soundfont = -1;
        return false;
    }
    return true;
}

// The new voice goes to the end of the list, where Play and PlayOneShot set its volume before they
// let the lock go, so no block renders it at the default.
void SoundMixer::AddVoice(int source, const SoundData& sound, double lengthSeconds, bool loop, float scale,
                          bool oneShot) {
    auto v = std::make_unique<Voice>();
    v->source = source;
    v->oneShot = oneShot;
    v->sound = sound;
    // A day is longer than any clip; beyond it a length would only overflow the frame count.
    constexpr double kLongest = 24 * 3600;
    // 0.5 s becomes 22050 frames. A length that is zero, negative, infinite or not a number
    // becomes 0, and the voice ends on its first frame without a sound.
    v->length = std::isfinite(lengthSeconds) && lengthSeconds > 0
                    ? static_cast<int64_t>(std::llround(std::min(lengthSeconds, kLongest) * kRate))
                    : 0;
    v->loop = loop;
    v->scale = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f;
    v->age = started++;
    if (voices.size() >= kMaxVoices) {
        auto oldest = voices.end();
        for (auto it = voices.begin(); it != voices.end(); ++it)
            if (!(*it)->done && (*it)->oneShot && (oldest == voices.end() || (*it)->age < (*oldest)->age))
                oldest = it;
        // With no one-shot to drop, the front goes: voices are appended as they start, so it is
        // the oldest.
        if (oldest == voices.end()) oldest = voices.begin();
        // Freed before the voice goes, or laneUsed would keep the lane taken.
        ReleaseLane(**oldest, true);
        voices.erase(oldest);
    }
    voices.push_back(std::move(v));
}

// The old clip fades over 256 frames, about 6 ms, while the new one already plays. The marking
// comes before AddVoice, or the new voice would be stopped too.
void SoundMixer::Play(int source, const SoundData& sound, double lengthSeconds, bool loop, float volume) {
    std::lock_guard lock(mutex);
    for (auto& v : voices)
        if (v->source == source && !v->oneShot) v->stopping = true;
    AddVoice(source, sound, lengthSeconds, loop, 1, false);
    voices.back()->volume = volume;
}

void SoundMixer::PlayOneShot(int source, const SoundData& sound, double lengthSeconds, float volume,
                             float scale) {
    std::lock_guard lock(mutex);
    AddVoice(source, sound, lengthSeconds, false, scale, true);
    voices.back()->volume = volume;
}

void SoundMixer::Stop(int source) {
    std::lock_guard lock(mutex);
    for (auto& v : voices)
        if (v->source == source) v->stopping = true;
}

// Reaches the source's one-shots too; their scale is kept apart and multiplied in when mixing.
void SoundMixer::SetVolume(int source, float volume) {
    std::lock_guard lock(mutex);
    for (auto& v : voices)
        if (v->source == source) v->volume = volume;
}

// No fade here: the voices are gone before the next block. Their lanes are freed first.
void SoundMixer::StopAll() {
    std::lock_guard lock(mutex);
    for (auto& v : voices) ReleaseLane(*v, true);
    voices.clear();
}

void SoundMixer::SetPaused(bool p) {
    std::lock_guard lock(mutex);
    paused = p;
}

bool SoundMixer::Paused() const {
    std::lock_guard lock(mutex);
    return paused;
}

int SoundMixer::Voices() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(voices.size());
}

// Gives the voice the first free lane and sets one channel per part to its instrument; parts
// beyond the eighth get none.
void SoundMixer::StartNotes(Voice& v) {
    int lane = -1;
    for (int i = 0; i < kLanes; i++)
        if (!laneUsed[static_cast<size_t>(i)]) {
            lane = i;
            break;
        }
    if (lane < 0) {  // every lane plays: the oldest sound of notes gives its lane up
        Voice* oldest = nullptr;
        for (auto& o : voices)
            if (o->lane >= 0 && (!oldest || o->age < oldest->age)) oldest = o.get();
        if (!oldest) return;
        // Read before the release, which sets the old voice's lane to -1.
        lane = oldest->lane;
        ReleaseLane(*oldest, true);
        oldest->done = true;
    }
    v.lane = lane;
    laneUsed[static_cast<size_t>(lane)] = true;
    const auto& parts = v.sound.notes->parts;
    for (size_t p = 0; p < parts.size() && p < static_cast<size_t>(kPartsPerLane); p++) {
        int channel = LaneChannel(lane, static_cast<int>(p));
        fluid_synth_all_sounds_off(synth, channel);
        fluid_synth_set_channel_type(synth, channel,
                                     parts[p].drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        // Drum kits sit in bank 128 of a soundfont, melodic instruments in bank 0.
        fluid_synth_program_select(synth, channel, soundfont, parts[p].drums ? 128 : 0,
                                   std::clamp(parts[p].program, 0, 127));
    }
}

// Sends the events due before the end of the coming block. Those at or past the clip's length are
// held back: for a block from 64 to 128 and a length of 100, an event at 110 is not sent.
void SoundMixer::PlayNotes(Voice& v, int64_t upTo) {
    const auto& events = v.sound.notes->events;
    const int64_t end = std::min(upTo, v.length);
    while (v.nextEvent < events.size() && events[v.nextEvent].frame < end) {
        const NoteSequence::Event& e = events[v.nextEvent++];
        // Part 8 would land on channel 128 or above, beyond the synth's 0 to 127.
        if (e.part >= kPartsPerLane) continue;
        int channel = LaneChannel(v.lane, e.part);
        if (e.velocity > 0)
            fluid_synth_noteon(synth, channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth, channel, e.key);
    }
}

// A cut silences the channels and gives the lane back. Without it the held keys are let go and
// ring out, and the voice keeps its lane, as a loop needs.
void SoundMixer::ReleaseLane(Voice& v, bool cut) {
    if (v.lane < 0 || !synth) return;
    for (int p = 0; p < kPartsPerLane; p++) {
        int channel = LaneChannel(v.lane, p);
        if (cut)
            fluid_synth_all_sounds_off(synth, channel);
        else
            fluid_synth_all_notes_off(synth, channel);
    }
    if (cut) {
        laneUsed[static_cast<size_t>(v.lane)] = false;
        v.lane = -1;
    }
}

void SoundMixer::Render(float* out, int frames) {
    std::lock_guard lock(mutex);
    // Voices add to the buffer, so it starts at zero; a paused mixer leaves just this silence and
    // moves no position.
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    if (paused) return;
    for (int at = 0; at < frames; at += kBlock)
        RenderBlock(out + static_cast<ptrdiff_t>(at) * 2, std::min(kBlock, frames - at));
    // Several voices may add up past 1, so the finished sum is clamped.
    for (int i = 0; i < frames * 2; i++) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    std::erase_if(voices, [this](const std::unique_ptr<Voice>& v) {
        if (v->done) ReleaseLane(*v, true);
        return v->done;
    });
}

void SoundMixer::RenderBlock(float* out, int n) {
    bool notes = false;
    if (synth) {
        // Every voice sends its events before the synth runs, since one call renders the block for
        // all lanes.
        for (auto& v : voices) {
            if (v->done || !v->sound.notes) continue;
            if (v->lane < 0) StartNotes(*v);
            if (v->lane < 0) continue;
            PlayNotes(*v, v->pos + n);
            notes = true;
        }
    }
    if (notes) {
        float* buffers[2 * kLanes];
        for (size_t i = 0; i < laneBuffers.size(); i++) {
            // fluid_synth_process adds to what the buffers hold, so the last block is wiped first.
            std::fill(laneBuffers[i].begin(), laneBuffers[i].begin() + n, 0.0f);
            buffers[i] = laneBuffers[i].data();
        }
        fluid_synth_process(synth, n, 0, nullptr, 2 * kLanes, buffers);
    }
    for (auto& vp : voices) {
        Voice& v = *vp;
        if (v.done) continue;
        const float target = v.volume * v.scale * v.sound.gain;
        // The first block starts at the target; later ones slide from the last gain. From 1 to 0.5
        // over 64 frames, i = 31 gets 0.75 and i = 63 gets 0.5.
        const float from = v.gain < 0 ? target : v.gain;
        const float* left = nullptr;
        const float* right = nullptr;
        if (v.lane >= 0) {
            left = laneBuffers[static_cast<size_t>(2 * v.lane)].data();
            right = laneBuffers[static_cast<size_t>(2 * v.lane + 1)].data();
        }
        const std::vector<float>* samples = v.sound.samples.get();
        const int64_t sampleFrames = samples ? static_cast<int64_t>(samples->size() / 2) : 0;
        for (int i = 0; i < n; i++) {
            if (v.pos >= v.length) {
                // A length of 0 ends even a looped voice, which would otherwise start over at each
                // frame.
                if (!v.loop || v.length <= 0) {
                    v.done = true;
                    break;
                }
                v.pos = 0;
                if (v.lane >= 0) {  // the notes start again; those still held let go
                    ReleaseLane(v, false);
                    // This block's events are already sent, so the first notes sound again from
                    // the next block.
                    v.nextEvent = 0;
                }
            }
            float envelope = 1;
            // The last frames fall in a line: with 64 left the envelope is 0.25. A loop skips
            // this, as it goes on from its start.
            if (!v.loop && v.length - v.pos < kFadeFrames)
                envelope = static_cast<float>(v.length - v.pos) / kFadeFrames;
            if (v.stopping) {
                if (v.fade <= 0) {
                    v.done = true;
                    break;
                }
                // Counts down from 256, so the first frame is still full and the last is at 1/256.
                // Near the clip's end both fades multiply.
                envelope *= static_cast<float>(v.fade--) / kFadeFrames;
            }
            const float g =
                (from + (target - from) * static_cast<float>(i + 1) / static_cast<float>(n)) * envelope;
            // They stay 0 once the samples run out, and the voice is silent until its length is
            // up.
            float l = 0, r = 0;
            if (left) {
                l = left[i];
                r = right[i];
            } else if (v.pos < sampleFrames) {
                l = (*samples)[static_cast<size_t>(2 * v.pos)];
                r = (*samples)[static_cast<size_t>(2 * v.pos + 1)];
            }
            out[2 * i] += l * g;
            out[2 * i + 1] += r * g;
            v.pos++;
        }
        v.gain = target;
    }
}

}  // namespace engine
