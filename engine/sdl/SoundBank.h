#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/sdl/SoundMixer.h"

namespace engine {

// The sounds of the clips, made once each from the sound library: a sound of the system's sound
// theme decoded to samples at the mixer's rate, or notes for the mixer's synth. A clip the library
// does not know, a theme sound that is not installed and notes without a soundfont all play a
// soft tick instead, and each such clip is named once in the log.
class SoundBank {
public:
    // The Debian packages' sounds: the freedesktop sound theme and a small General MIDI soundfont.
    static constexpr const char* kThemeFolder = "/usr/share/sounds/freedesktop/stereo";
    static constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    explicit SoundBank(const SoundMixer& m) : mixer(m) {}

    // The sound of a clip (made on first use).
    const SoundData& Get(std::string_view clip);
    // The sound of a theme file, e.g. "bell"; no samples when it cannot be read.
    static SoundData FromThemeFile(const std::string& path);
    static SoundData Tick();

    // The memory the sounds made so far hold.
    size_t Bytes() const;
    // Forgets every sound (the content changed).
    void Clear() { sounds.clear(); }

private:
    SoundData Make(std::string_view clip);
    const SoundMixer& mixer;
    std::map<std::string, SoundData, std::less<>> sounds;
};

}  // namespace engine
