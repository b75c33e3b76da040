#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One instrument of a phrase of notes: a General MIDI program (0 = Acoustic Grand Piano … 127 =
// Gunshot), or the drum kit, whose keys are its drums.
struct SoundPart {
    int program = 0;
    bool drums = false;
    bool operator==(const SoundPart&) const = default;
};

// One note of a phrase, in seconds from the phrase's start.
struct SoundNote {
    double start = 0;
    double length = 0;
    uint8_t key = 60;  // MIDI key: 60 is middle C (C4)
    uint8_t velocity = 100;
    uint8_t part = 0;  // index into SoundRecipe::parts
    bool operator==(const SoundNote&) const = default;
};

// How a clip sounds: a sound of the system's sound theme, or notes played on General MIDI
// instruments. Headless a clip is a name and a length; the front end plays the recipe.
struct SoundRecipe {
    std::string file;  // a sound of the theme by its name ("bell"); empty for notes
    std::vector<SoundPart> parts;
    std::vector<SoundNote> notes;
    float gain = 1;  // multiplies the sound, 0..4

    // When the last note ends (0 for a file).
    double NotesEnd() const;
    bool operator==(const SoundRecipe&) const = default;
};

// The sound library: how each clip name sounds. The content layer installs a resolver that reads
// the content's library; code may register recipes of its own. A clip without a recipe plays
// the front end's default tick.
class SoundLibrary {
public:
    static void Register(std::string name, SoundRecipe recipe);
    // A registered recipe, else the resolver's; null when neither knows the name. The pointer stays
    // valid until the name is registered again or ForgetResolved runs.
    static const SoundRecipe* Recipe(std::string_view name);

    // Asked at most once per name.
    using Resolver = std::function<std::optional<SoundRecipe>(std::string_view name)>;
    static void SetResolver(Resolver resolver);
    static void ForgetResolved();

    // The General MIDI program of an instrument name ("Music Box", "Acoustic Grand Piano"), or
    // nothing. "Drums" names the drum kit (program -1).
    static std::optional<int> ProgramByName(std::string_view instrument);
    static constexpr int kDrums = -1;

    // Reads a phrase written as notes, each `PITCH[:BEATS]` separated by spaces: a pitch is a
    // note name with its octave ("C4" is middle C, "F#5", "Bb3"), a MIDI key number ("42",
    // handy for drums), a chord ("C4+E4+G4") or a rest ("-"); BEATS is the note's length in beats
    // (default 1). Notes are appended to `out` from `start` seconds on, for `part`, at `tempo`
    // beats a minute. Returns the end of the phrase in seconds, or nothing with `error` set.
    // Tempos from kMinTempo to kMaxTempo beats a minute; a phrase lasts at most kMaxSeconds.
    static constexpr double kMinTempo = 1;
    static constexpr double kMaxTempo = 1000;
    static constexpr double kMaxSeconds = 600;
    static std::optional<double> ParseNotes(std::string_view text, double tempo, double start, uint8_t part,
                                            uint8_t velocity, std::vector<SoundNote>& out,
                                            std::string& error);
};

}  // namespace engine
