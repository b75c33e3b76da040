#pragma once

#include <string>
#include <string_view>

namespace engine {

// A sound asset: a name and a length in seconds. Headless that is all a clip is; the front end
// maps the same names to sound files.
struct AudioClip {
    std::string name;
    float length = 0;

    // Registering a name again replaces its length. A negative or non-finite length is
    // refused with a log line.
    static bool Register(std::string clipName, float lengthSeconds);
    // Null for an unknown name. The pointer stays valid while the clip stays registered.
    static const AudioClip* Find(std::string_view clipName);
};

}  // namespace engine
