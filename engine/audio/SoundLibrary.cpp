/*
 * Maps clip names to recipes and turns written phrases into timed notes. The recipe calls share
 * one process-wide registry, which holds what was registered and what the resolver supplied.
 * ParseNotes splits a phrase at whitespace, converts beats to seconds and leaves each pitch to
 * ParsePitch, while ProgramByName searches a fixed instrument table. These parsing functions do
 * not touch the registry: their results go back to the caller, who can build a SoundRecipe from
 * them.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/NamedRegistry.h"

namespace engine {

namespace {

// A function-local static is built on first use, so recipes can be registered even while other
// globals are still being initialized.
NamedRegistry<SoundRecipe>& Recipes() {
    static NamedRegistry<SoundRecipe> r;
    return r;
}

// The General MIDI level 1 instruments, by program number.
constexpr std::array<std::string_view, 128> kPrograms = {"Acoustic Grand Piano",
                                                         "Bright Acoustic Piano",
                                                         "Electric Grand Piano",
                                                         "Honky-tonk Piano",
                                                         "Electric Piano 1",
                                                         "Electric Piano 2",
                                                         "Harpsichord",
                                                         "Clavinet",
                                                         "Celesta",
                                                         "Glockenspiel",
                                                         "Music Box",
                                                         "Vibraphone",
                                                         "Marimba",
                                                         "Xylophone",
                                                         "Tubular Bells",
                                                         "Dulcimer",
                                                         "Drawbar Organ",
                                                         "Percussive Organ",
                                                         "Rock Organ",
                                                         "Church Organ",
                                                         "Reed Organ",
                                                         "Accordion",
                                                         "Harmonica",
                                                         "Tango Accordion",
                                                         "Acoustic Guitar (nylon)",
                                                         "Acoustic Guitar (steel)",
                                                         "Electric Guitar (jazz)",
                                                         "Electric Guitar (clean)",
                                                         "Electric Guitar (muted)",
                                                         "Overdriven Guitar",
                                                         "Distortion Guitar",
                                                         "Guitar Harmonics",
                                                         "Acoustic Bass",
                                                         "Electric Bass (finger)",
                                                         "Electric Bass (pick)",
                                                         "Fretless Bass",
                                                         "Slap Bass 1",
                                                         "Slap Bass 2",
                                                         "Synth Bass 1",
                                                         "Synth Bass 2",
                                                         "Violin",
                                                         "Viola",
                                                         "Cello",
                                                         "Contrabass",
                                                         "Tremolo Strings",
                                                         "Pizzicato Strings",
                                                         "Orchestral Harp",
                                                         "Timpani",
                                                         "String Ensemble 1",
                                                         "String Ensemble 2",
                                                         "Synth Strings 1",
                                                         "Synth Strings 2",
                                                         "Choir Aahs",
                                                         "Voice Oohs",
                                                         "Synth Voice",
                                                         "Orchestra Hit",
                                                         "Trumpet",
                                                         "Trombone",
                                                         "Tuba",
                                                         "Muted Trumpet",
                                                         "French Horn",
                                                         "Brass Section",
                                                         "Synth Brass 1",
                                                         "Synth Brass 2",
                                                         "Soprano Sax",
                                                         "Alto Sax",
                                                         "Tenor Sax",
                                                         "Baritone Sax",
                                                         "Oboe",
                                                         "English Horn",
                                                         "Bassoon",
                                                         "Clarinet",
                                                         "Piccolo",
                                                         "Flute",
                                                         "Recorder",
                                                         "Pan Flute",
                                                         "Blown Bottle",
                                                         "Shakuhachi",
                                                         "Whistle",
                                                         "Ocarina",
                                                         "Lead 1 (square)",
                                                         "Lead 2 (sawtooth)",
                                                         "Lead 3 (calliope)",
                                                         "Lead 4 (chiff)",
                                                         "Lead 5 (charang)",
                                                         "Lead 6 (voice)",
                                                         "Lead 7 (fifths)",
                                                         "Lead 8 (bass + lead)",
                                                         "Pad 1 (new age)",
                                                         "Pad 2 (warm)",
                                                         "Pad 3 (polysynth)",
                                                         "Pad 4 (choir)",
                                                         "Pad 5 (bowed)",
                                                         "Pad 6 (metallic)",
                                                         "Pad 7 (halo)",
                                                         "Pad 8 (sweep)",
                                                         "FX 1 (rain)",
                                                         "FX 2 (soundtrack)",
                                                         "FX 3 (crystal)",
                                                         "FX 4 (atmosphere)",
                                                         "FX 5 (brightness)",
                                                         "FX 6 (goblins)",
                                                         "FX 7 (echoes)",
                                                         "FX 8 (sci-fi)",
                                                         "Sitar",
                                                         "Banjo",
                                                         "Shamisen",
                                                         "Koto",
                                                         "Kalimba",
                                                         "Bagpipe",
                                                         "Fiddle",
                                                         "Shanai",
                                                         "Tinkle Bell",
                                                         "Agogo",
                                                         "Steel Drums",
                                                         "Woodblock",
                                                         "Taiko Drum",
                                                         "Melodic Tom",
                                                         "Synth Drum",
                                                         "Reverse Cymbal",
                                                         "Guitar Fret Noise",
                                                         "Breath Noise",
                                                         "Seashore",
                                                         "Bird Tweet",
                                                         "Telephone Ring",
                                                         "Helicopter",
                                                         "Applause",
                                                         "Gunshot"};

// Compares whole names without regard to case; spaces and punctuation still count, so "musicbox"
// is not "Music Box". The size check must come first because std::equal reads as many characters
// from b as a has. The casts matter too: tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "C4", "F#5", "Bb3", "C-1" or a key number, as a MIDI key.
std::optional<int> ParsePitch(std::string_view p) {
    // Guards the p[0] reads below. Empty pitches do arrive here, for example from "C4+" or ":2".
    if (p.empty()) return std::nullopt;
    // A leading digit can only mean a key number, since note names begin with a letter.
    if (std::isdigit(static_cast<unsigned char>(p[0]))) {
        int key = -1;
        auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), key);
        // The whole text has to be consumed, so "42x" is refused and not read as 42. Keys outside
        // 0 to 127 are refused rather than clamped.
        if (ec != std::errc() || end != p.data() + p.size() || key < 0 || key > 127) return std::nullopt;
        return key;
    }
    // Semitones above the C of the same octave. Octaves change at C and not at A, which is why A
    // and B have the highest values.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitones[letter - 'A'];
    size_t i = 1;
    // Accidentals add up, so "C##4" is two semitones above C4. The letter was already taken from
    // p[0], so in "bb3" the first b is the note and the second the flat.
    for (; i < p.size() && (p[i] == '#' || p[i] == 'b'); i++) semitone += p[i] == '#' ? 1 : -1;
    int octave = 0;
    auto [end, ec] = std::from_chars(p.data() + i, p.data() + p.size(), octave);
    // An octave is required: "C" alone fails. from_chars accepts a minus sign, which lets "C-1"
    // through, but no plus sign and no leading space.
    if (i == p.size() || ec != std::errc() || end != p.data() + p.size()) return std::nullopt;
    // Octave -1 starts at key 0, hence the + 1. "F#5" gives (5 + 1) * 12 + 6 = 78 and "Bb3" gives
    // 4 * 12 + 10 = 58. The semitone may leave 0 to 11 and carry into the next octave: "Cb4" is 60
    // - 1 = 59, the same key as "B3".
    int key = (octave + 1) * 12 + semitone;
    // Checked after the accidentals, because they can cross the limit: "G9" is 127 and accepted,
    // "G#9" is 128 and refused, and so is "Cb-1" at -1.
    if (key < 0 || key > 127) return std::nullopt;
    return key;
}

}  // namespace

// Looks at every note instead of the last one, since notes need not be in order of their ends: one
// from 0 to 4 seconds outlasts a later one from 1 to 2. A rest leaves no note behind, so a rest at
// the end of a phrase counts in the result of ParseNotes but not here.
double SoundRecipe::NotesEnd() const {
    double end = 0;
    for (const SoundNote& n : notes) end = std::max(end, n.start + n.length);
    return end;
}

void SoundLibrary::Register(std::string name, SoundRecipe recipe) {
    Recipes().Register(std::move(name), std::move(recipe));
}

// Can run the installed resolver, so a lookup may cost more than a search of the registry. Callers
// must handle null.
const SoundRecipe* SoundLibrary::Recipe(std::string_view name) {
    return Recipes().Find(name);
}

// The resolver is kept and called later from Recipe, so whatever it captures by reference has to
// live as long as it stays installed.
void SoundLibrary::SetResolver(Resolver resolver) {
    Recipes().SetResolver(std::move(resolver));
}

// Recipe pointers obtained earlier must be looked up again after this.
void SoundLibrary::ForgetResolved() {
    Recipes().ForgetResolved();
}

std::optional<int> SoundLibrary::ProgramByName(std::string_view instrument) {
    // Tested apart from the table, as the kit is not a program. Its -1 cannot collide with a table
    // index, and because whole names are compared "Steel Drums" still finds its own program.
    if (SameLetters(instrument, "Drums")) return kDrums;
    // The index is the program number, so the order of the table must not change: "music box"
    // matches entry 10 and returns 10.
    for (size_t i = 0; i < kPrograms.size(); i++)
        if (SameLetters(instrument, kPrograms[i])) return static_cast<int>(i);
    return std::nullopt;
}

// Returns the end on the same time axis as `start`, so the result can be passed as the next call's
// start to continue a phrase. Text without tokens returns `start` itself. On failure `out` keeps
// the notes appended before the error, so a caller that wants all or nothing has to drop them.
// `error` is written only on failure. For example "C4:2 - E4+G4:0.5" at tempo 120 from 0 gives C4
// from 0 to 1, a rest until 1.5, then E4 and G4 together until 1.75, which is returned.
std::optional<double> SoundLibrary::ParseNotes(std::string_view text, double tempo, double start,
                                               uint8_t part, uint8_t velocity, std::vector<SoundNote>& out,
                                               std::string& error) {
    // Written as a negated range so that NaN, for which every comparison is false, is refused as
    // well. It also keeps zero out of the division below.
    if (!(tempo >= kMinTempo && tempo <= kMaxTempo)) {
        error = "a tempo goes from 1 to 1000 beats a minute";
        return std::nullopt;
    }
    // Seconds per beat: 0.5 at tempo 120. The tempo limits keep it between 0.06 and 60.
    const double beat = 60.0 / tempo;
    double at = start;
    size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            i++;
            continue;
        }
        size_t endOfToken = i;
        while (endOfToken < text.size() && !std::isspace(static_cast<unsigned char>(text[endOfToken])))
            endOfToken++;
        std::string_view token = text.substr(i, endOfToken - i);
        // Moves on before the token is parsed, so the next round starts at the whitespace behind
        // it or at the end of the text.
        i = endOfToken;
        std::string_view pitches = token;
        double beats = 1;
        // The first colon splits the token. The beats apply to the whole chord, so "C4+E4:2" holds
        // both notes for two beats, and a second colon ends up in the number and fails there.
        if (size_t colon = token.find(':'); colon != std::string_view::npos) {
            pitches = token.substr(0, colon);
            std::string_view b = token.substr(colon + 1);
            auto [end, ec] = std::from_chars(b.data(), b.data() + b.size(), beats);
            // from_chars also reads "inf" and "nan": the finite check stops the first, and !(beats
            // > 0) the second along with zero and negative values. Comparing `end` refuses
            // trailing text such as "2x".
            if (b.empty() || ec != std::errc() || end != b.data() + b.size() || !(beats > 0) ||
                !std::isfinite(beats)) {
                error = "\"" + std::string(token) + "\": the beats after ':' must be a number above 0";
                return std::nullopt;
            }
        }
        // A rest adds no note and only advances the time below. It has to be the whole pitch part:
        // "C4+-" fails, as "-" is not a pitch.
        if (pitches != "-") {
            size_t from = 0;
            // Runs once per chord member, and once for a single note. After a trailing plus,
            // `from` equals the size, for which substr still returns an empty view, and ParsePitch
            // then refuses it.
            while (true) {
                size_t plus = pitches.find('+', from);
                std::string_view one =
                    pitches.substr(from, plus == std::string_view::npos ? plus : plus - from);
                std::optional<int> key = ParsePitch(one);
                if (!key) {
                    error =
                        "\"" + std::string(token) +
                        "\": expected a note such as C4, F#5 or Bb3, a key number 0 to 127, or - for a rest";
                    return std::nullopt;
                }
                // All members get the same `at`, which makes them sound together; time moves on
                // only after the chord. The cast loses nothing because ParsePitch returns 0 to
                // 127.
                out.push_back({at, beats * beat, static_cast<uint8_t>(*key), velocity, part});
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        at += beats * beat;
        // The limit applies to the end position, so `start` and rests count towards it. Ending at
        // exactly 600 is accepted: from 0 at tempo 120 that is 1200 beats. The check follows the
        // append, so the notes of the token that went over are already in `out`.
        if (at > kMaxSeconds) {
            error = "\"" + std::string(token) + "\": a sound lasts at most 600 seconds";
            return std::nullopt;
        }
    }
    return at;
}

}  // namespace engine
