/*
 * Keeps clip names and lengths in a registry that can be filled directly or on demand through a
 * resolver. Both ways end in Store, and Find hands out pointers into the map's entries.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A registered clip, one the resolver supplied, or (no clip) a name the resolver had nothing for.
struct Entry {
    AudioClip clip;
    bool known = false;
    bool resolved = false;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
    AudioClip::Resolver resolver;
};

Registry& Clips() {
    static Registry r;
    return r;
}

bool Store(std::string clipName, float lengthSeconds, bool resolved) {
    // The negated test also refuses NaN. Zero is a valid length.
    if (!(lengthSeconds >= 0) || !std::isfinite(lengthSeconds)) {
        Log::Warning("AudioClip \"" + clipName + "\": length must be zero or more; not registered");
        return false;
    }
    // Index before the name is moved from. Storing an existing name updates its entry in place, so
    // pointers from Find see the new length.
    Entry& e = Clips().entries[clipName];
    e.clip.name = std::move(clipName);
    e.clip.length = lengthSeconds;
    e.known = true;
    e.resolved = resolved;
    return true;
}

}  // namespace

bool AudioClip::Register(std::string clipName, float lengthSeconds) {
    return Store(std::move(clipName), lengthSeconds, false);
}

const AudioClip* AudioClip::Find(std::string_view clipName) {
    Registry& r = Clips();
    auto it = r.entries.find(clipName);
    if (it == r.entries.end() && r.resolver && !clipName.empty()) {
        // Remembered before asking, so that each name is asked for once.
        r.entries[std::string(clipName)].resolved = true;
        if (std::optional<float> length = r.resolver(clipName)) {
            auto again = r.entries.find(clipName);
            // A clip registered by the resolver during the call is no longer marked resolved and
            // is not overwritten.
            if (again == r.entries.end() || again->second.resolved)
                Store(std::string(clipName), *length, true);
        }
        it = r.entries.find(clipName);
    }
    // An entry that is not known is a remembered miss, including one whose length Store refused.
    return it != r.entries.end() && it->second.known ? &it->second.clip : nullptr;
}

void AudioClip::SetResolver(Resolver resolver) {
    Clips().resolver = std::move(resolver);
}

void AudioClip::ForgetResolved() {
    // Ends the life of these clips, so pointers Find returned for them must not be used
    // afterwards.
    std::erase_if(Clips().entries, [](const auto& kv) { return kv.second.resolved; });
}

}  // namespace engine
