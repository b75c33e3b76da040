#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, AudioClip, std::less<>>& Clips() {
    static std::map<std::string, AudioClip, std::less<>> clips;
    return clips;
}
}  // namespace

bool AudioClip::Register(std::string clipName, float lengthSeconds) {
    if (!(lengthSeconds >= 0) || !std::isfinite(lengthSeconds)) {
        Log::Warning("AudioClip \"" + clipName + "\": length must be zero or more; not registered");
        return false;
    }
    AudioClip& c = Clips()[clipName];
    c.name = std::move(clipName);
    c.length = lengthSeconds;
    return true;
}

const AudioClip* AudioClip::Find(std::string_view clipName) {
    auto it = Clips().find(clipName);
    return it == Clips().end() ? nullptr : &it->second;
}

}  // namespace engine
