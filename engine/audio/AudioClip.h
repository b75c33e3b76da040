#pragma once

#include <functional>
#include <optional>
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
    // A registered clip, else the resolver's answer for the name; null for an unknown name. The
    // pointer stays valid while the clip stays registered (ForgetResolved ends resolved ones).
    static const AudioClip* Find(std::string_view clipName);

    // Supplies clips nobody registered (the content layer installs one that reads the content's
    // clip list). Find asks it at most once per name: it returns the clip's length in seconds, or
    // nothing when it knows no such clip. A length Register would refuse is refused the same way.
    using Resolver = std::function<std::optional<float>(std::string_view clipName)>;
    static void SetResolver(Resolver resolver);
    // Forgets what the resolver supplied and the names it had nothing for, so that Find asks again
    // (the content changed). Registered clips stay.
    static void ForgetResolved();
};

}  // namespace engine
