/*
 * Follows sounds from written note text to finished recipes and on to the validator's check of
 * clips used in templates. The first tests call ParseNotes and ProgramByName directly and need no
 * content. The others write clips.json and sounds.json to a temporary root: the first gives the
 * clip names and lengths, the second the entries checked against them. A faulty entry is logged
 * with its JSON path and left out, while the entries around it still load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/content/Assets.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"
#include "engine/ui/ToolkitComponents.h"
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::LogCapture;
using engine::SoundLibrary;
using engine::SoundNote;
using engine::SoundRecipe;

namespace {

// ---- notes as they are written ----

struct NotesCase {
    const char* what;
    const char* text;
    // Beats per minute: a beat lasts 60 / tempo seconds, so 0.25 s at 240.
    double tempo;
    std::vector<SoundNote> notes;  // key, start, length and part 0, velocity 100
    // The time in seconds ParseNotes should return, which in these cases is where the last note
    // ends.
    double end;
};

// Takes the key first but fills SoundNote in its own order of start, length, key, velocity, part.
// Velocity 100 and part 0 have to agree with the arguments the loop below gives ParseNotes.
SoundNote N(uint8_t key, double start, double length) {
    return {start, length, key, 100, 0};
}

TEST(SoundNotesTest, PitchesBeatsChordsAndRestsBecomeNotesInSeconds) {
    // In "C4:2 - E4:0.5" at 120 a beat is 0.5 s: C4 fills 1 s, the lone dash rests one beat up to
    // 1.5, and E4 lasts 0.25 s, ending at 1.75. C4 is key 60, which puts C-1 at 0 and G9 at 127,
    // the two ends of the MIDI range. The length after a chord holds for its notes together.
    const NotesCase cases[] = {
        {"one beat at 120 is half a second", "C4", 120, {N(60, 0, 0.5)}, 0.5},
        {"beats after a colon, a rest moves on", "C4:2 - E4:0.5", 120, {N(60, 0, 1), N(64, 1.5, 0.25)}, 1.75},
        {"a chord starts its notes together", "C4+E4+G4:2", 60, {N(60, 0, 2), N(64, 0, 2), N(67, 0, 2)}, 2},
        {"sharps, flats, the lowest and highest octaves, key numbers",
         "F#5 Bb3 C-1 G9 42",
         240,
         {N(78, 0, 0.25), N(58, 0.25, 0.25), N(0, 0.5, 0.25), N(127, 0.75, 0.25), N(42, 1, 0.25)},
         1.25},
        {"spaces of any length", "  A4\n\tB4  ", 120, {N(69, 0, 0.5), N(71, 0.5, 0.5)}, 1},
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SoundNote> notes;
        std::string error;
        auto end = SoundLibrary::ParseNotes(c.text, c.tempo, 0, 0, 100, notes, error);
        // The result is optional, so it must be known to hold a value before it is dereferenced
        // below.
        ASSERT_TRUE(end) << error;
        EXPECT_DOUBLE_EQ(*end, c.end);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST(SoundNotesTest, WhatIsNotANoteIsRefusedWithTheToken) {
    // C10 would be key 132 and Cb-1 would be -1, both outside 0 to 127. A bare C lacks its octave,
    // and "C4+" lacks the chord's next note. Lengths have an upper bound too: 1300 beats are
    // refused, not just 1e300.
    const char* cases[] = {"H4", "C4:0", "C4:x", "C4:",      "C10",    "128",
                           "C",  "C4+",  "Cb-1", "C4:1e300", "C4:1300"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::vector<SoundNote> notes;
        std::string error;
        // The valid E4 in front means the parser has to get past a good token and then name the
        // bad one.
        EXPECT_FALSE(SoundLibrary::ParseNotes(std::string("E4 ") + text, 120, 0, 0, 100, notes, error));
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
}

TEST(SoundNotesTest, InstrumentsAreTheGeneralMidiNamesInAnyCase) {
    // Program numbers count from zero, one less than in the printed General MIDI list, where Music
    // Box is 11.
    EXPECT_EQ(SoundLibrary::ProgramByName("Acoustic Grand Piano"), 0);
    EXPECT_EQ(SoundLibrary::ProgramByName("music box"), 10);
    EXPECT_EQ(SoundLibrary::ProgramByName("Pad 7 (halo)"), 94);
    EXPECT_EQ(SoundLibrary::ProgramByName("Gunshot"), 127);
    // Drums is not one of the 128 instruments, so it is answered with a marker of its own.
    EXPECT_EQ(SoundLibrary::ProgramByName("Drums"), SoundLibrary::kDrums);
    EXPECT_FALSE(SoundLibrary::ProgramByName("Kazoo"));
    EXPECT_FALSE(SoundLibrary::ProgramByName(""));
}

// ---- the library in content ----

class SoundLibraryContentTest : public ContentTest {
protected:
    TempContent content;
    void SetUp() override {
        ContentTest::SetUp();
        engine::RegisterToolkitComponents();
        // The lengths matter to the tests: the notes of tune end exactly at its 2 s, while those
        // of bell are made to overrun 0.5 s. The clip bare never gets an entry in sounds.json.
        content.Write("clips.json",
                      R"({"clips": [{"name": "bell", "length": 0.5}, {"name": "tune", "length": 2},
            {"name": "bare", "length": 1}]})");
    }
    void UseContent() { Assets::SetContentRoot(content.Root()); }
};

TEST_F(SoundLibraryContentTest, EntriesBecomeRecipesThroughTheLibrary) {
    content.Write("sounds.json", R"({"sounds": [
        {"name": "bell", "file": "bell", "gain": 2},
        {"name": "tune", "tempo": 60, "parts": [
            {"instrument": "Music Box", "notes": "C5 E5"},
            {"instrument": "Drums", "velocity": 40, "notes": "36:2"}]}]})");
    UseContent();
    LogCapture log;

    const SoundRecipe* bell = SoundLibrary::Recipe("bell");
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->file, "bell");
    EXPECT_FLOAT_EQ(bell->gain, 2);
    const SoundRecipe* tune = SoundLibrary::Recipe("tune");
    ASSERT_NE(tune, nullptr);
    ASSERT_EQ(tune->parts.size(), 2u);
    EXPECT_EQ(tune->parts[0].program, 10);
    EXPECT_TRUE(tune->parts[1].drums);
    // In order of their start, whichever line they are on.
    ASSERT_EQ(tune->notes.size(), 3u);
    // At tempo 60 a beat is one second. C5 and drum key 36 both start at 0 and E5 starts at 1, so
    // the note of part 1 lands between the two of part 0. Velocity comes from the part, and is 100
    // where the part gives none.
    EXPECT_EQ(tune->notes[0], (SoundNote{0, 1, 72, 100, 0}));
    EXPECT_EQ(tune->notes[1], (SoundNote{0, 2, 36, 40, 1}));
    EXPECT_EQ(tune->notes[2], (SoundNote{1, 1, 76, 100, 0}));
    EXPECT_DOUBLE_EQ(tune->NotesEnd(), 2);
    // A clip without an entry has no recipe, and looking it up logs nothing.
    EXPECT_EQ(SoundLibrary::Recipe("bare"), nullptr);
    EXPECT_EQ(Assets::SoundNames(), (std::vector<std::string>{"bell", "tune"}));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

struct EntryCase {
    const char* what;
    // Goes first in the list, hence the /sounds/0 in the reports.
    const char* entry;
    const char* report;  // after "<root>/sounds.json: "
};

TEST_F(SoundLibraryContentTest, AnEntryThatCannotWorkIsReportedAndTheRestStands) {
    const EntryCase cases[] = {
        {"neither file nor notes", R"({"name": "tune"})", "/sounds/0: a sound is either a \"file\""},
        {"both a file and notes",
         R"({"name": "tune", "file": "bell", "instrument": "Celesta", "notes": "C5"})",
         "/sounds/0: a sound is either a \"file\""},
        {"a file with a folder", R"({"name": "tune", "file": "../bell"})",
         "/sounds/0/file: expected the name of a sound of the theme"},
        {"an unknown instrument", R"({"name": "tune", "instrument": "Kazoo", "notes": "C5"})",
         "/sounds/0/instrument: \"Kazoo\" is not a General MIDI instrument"},
        {"a wrong note in a part",
         R"({"name": "tune", "parts": [{"instrument": "Celesta", "notes": "C5"}, {"instrument": "Celesta", "notes": "C5 X9"}]})",
         "/sounds/0/parts/1/notes: \"X9\": expected a note"},
        {"no notes", R"({"name": "tune", "instrument": "Celesta", "notes": " "})",
         "/sounds/0/notes: a sound of notes needs at least one note"},
        {"a tempo of zero", R"({"name": "tune", "tempo": 0, "instrument": "Celesta", "notes": "C5"})",
         "/sounds/0/tempo: a tempo goes from 1 to 1000"},
        {"a velocity beyond MIDI",
         R"({"name": "tune", "instrument": "Celesta", "velocity": 200, "notes": "C5"})",
         "/sounds/0/velocity: a velocity goes from 1 to 127"},
        {"a negative gain", R"({"name": "tune", "file": "bell", "gain": -1})",
         "/sounds/0/gain: a gain goes from 0 to 4"},
        {"a name that is no clip", R"({"name": "tnue", "file": "bell"})",
         "/sounds/0/name: no clip \"tnue\" in"},
        {"an unknown field", R"({"name": "tune", "file": "bell", "loop": true})",
         "/sounds/0/loop: unknown field"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        content.Write("sounds.json",
                      std::string(R"({"sounds": [)") + c.entry + R"(, {"name": "bell", "file": "bell"}]})");
        // The root is the same in each round, so setting it again has to discard the library read
        // for the case before.
        UseContent();
        // Opened after the root is set and still in time, because sounds.json is read at the first
        // question asked of the library.
        LogCapture log;

        // The good entry stands behind the faulty one, so its presence shows that reading went on.
        EXPECT_EQ(Assets::SoundNames(), std::vector<std::string>{"bell"});
        EXPECT_TRUE(log.Contains(content.Root() + "/sounds.json: " + c.report))
            << (log.Lines().empty() ? "nothing reported" : log.Lines()[0]);
    }
}

TEST_F(SoundLibraryContentTest, NotesOutlastingTheirClipAreReportedAndKept) {
    content.Write("sounds.json",
                  R"({"sounds": [{"name": "bell", "instrument": "Tubular Bells", "notes": "C5:2"}]})");
    UseContent();
    LogCapture log;

    EXPECT_NE(SoundLibrary::Recipe("bell"), nullptr);  // it plays, cut where the clip ends
    // The entry gives no tempo, and its two beats come to 1.00 s, which means a default of 120.
    EXPECT_TRUE(log.Contains(content.Root() +
                             "/sounds.json: /sounds/0/notes: the notes last 1.00 s, longer than "
                             "the clip's 0.50 s"));
}

TEST_F(SoundLibraryContentTest, TheValidatorReportsEachClipContentNamesWithoutASound) {
    content.Write("templates/Radio.json", R"({"components": [{"type": "AudioSource", "clip": "tune"},
        {"type": "AudioSource", "clip": "bell"}]})");
    content.Write("sounds.json", R"({"sounds": [{"name": "bell", "file": "bell"}]})");
    LogCapture log;

    // Run is given the root itself and returns the number of problems. The second AudioSource
    // names bell, which has a sound, so only the first one counts.
    EXPECT_EQ(engine::Validator::Run(content.Root()), 1);
    EXPECT_TRUE(log.Contains(content.Root() +
                             "/templates/Radio.json: /components/0/clip: clip \"tune\" has no "
                             "sound in " +
                             content.Root() + "/sounds.json"));
}

TEST_F(SoundLibraryContentTest, AWorldWithoutASoundLibraryIsNotAskedForSounds) {
    // The same clip as in the test above, but with no sounds.json the check for missing sounds
    // does not apply.
    content.Write("templates/Radio.json", R"({"components": [{"type": "AudioSource", "clip": "tune"}]})");
    LogCapture log;

    EXPECT_EQ(engine::Validator::Run(content.Root()), 0) << log.Lines()[0];
}

}  // namespace
