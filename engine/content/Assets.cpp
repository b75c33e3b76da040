/*
 * Finds game content by name under one root folder, reads it from JSON and hands it out as
 * templates, scenes, controllers, settings and lists of clips, sprites and sounds. A single
 * process-wide state holds the root and what has been read; creating it also installs the
 * resolvers through which the animator, audio and sprite classes call back in here. Lists,
 * settings and templates are read on first request and kept, failed template loads included, until
 * ClearCache drops them. Scenes, configuration records and controllers are read afresh on each
 * call. Scene loads parse their file first and only then ask the engine to switch, so a file that
 * cannot be read leaves the running scene alone.
 */
#include "engine/content/Assets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/content/JsonReader.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

using nlohmann::json;

namespace {

struct TemplateEntry {
    // A Ref that can read as null later, when the object is gone. An entry with a null root and
    // failed still false is therefore loaded again on the next request.
    Ref<SceneObject> root;
    // Keeps a broken file from being read and reported on every request; it lasts until the cache
    // is cleared.
    bool failed = false;
    // True only while GetTemplate is building this entry, which is how a template that includes
    // itself is noticed.
    bool loading = false;
};

// One entry of clips.json.
struct ClipEntry {
    std::string name;
    // The default doubles as the missing-value check: ClipList refuses a length below zero, so an
    // entry without the field is reported instead of becoming a clip of length zero.
    float length = -1;  // -1: not given
    void VisitFields(FieldVisitor& v) {
        Visit(v, "name", name);
        Visit(v, "length", length);
    }
};

// One entry of sprites.json: a sprite name, the code points of its picture in hex ("1F4E6",
// or "1F469 200D 1F373" for a sequence drawn as one glyph; none draws a flat box), a tint and
// the size it is drawn at in world units.
struct SpriteEntry {
    std::string name;
    std::string glyph;
    Color tint;
    // Negative by default so that an entry without a size fails the above-zero check in
    // SpriteList.
    Vector2 size{-1, -1};
    SpritePicture picture;  // glyph as UTF-8, tint and size, once checked
    void VisitFields(FieldVisitor& v) {
        Visit(v, "name", name);
        Visit(v, "glyph", glyph);
        Visit(v, "tint", tint);
        Visit(v, "size", size);
    }
};

// One instrument's line of a sound of notes: a General MIDI instrument by name ("Music Box",
// or "Drums" for the drum kit), its notes (see SoundLibrary::ParseNotes) and their loudness.
struct SoundPartEntry {
    std::string instrument;
    std::string notes;
    // Kept as an int so that MakeRecipe can check the range before narrowing to eight bits; 300
    // would otherwise wrap to 44 and pass as a valid loudness.
    int velocity = 100;
    void VisitFields(FieldVisitor& v) {
        Visit(v, "instrument", instrument);
        Visit(v, "notes", notes);
        Visit(v, "velocity", velocity);
    }
};

// One entry of sounds.json: how a clip sounds. Either "file", a sound of the system's sound
// theme by name, or notes: one instrument's "instrument", "notes" and "velocity", or several
// "parts" played together; "tempo" in beats a minute, "gain" a loudness factor.
struct SoundEntry {
    std::string name;
    std::string file;
    SoundPartEntry line;  // its fields stand in the entry itself
    std::vector<SoundPartEntry> parts;
    double tempo = 120;
    float gain = 1;
    SoundRecipe recipe;  // once checked
    void VisitFields(FieldVisitor& v) {
        Visit(v, "name", name);
        Visit(v, "file", file);
        // Visits the part's fields directly on the entry's own visitor, so they are read at the
        // entry's level and not from a nested object.
        line.VisitFields(v);
        Visit(v, "parts", parts);
        Visit(v, "tempo", tempo);
        Visit(v, "gain", gain);
    }
};

void InstallResolvers();

// Everything the content layer remembers between calls. The maps use std::less<> so that a
// string_view can be looked up without building a string first.
struct AssetState {
    // The first use of the content layer lets controllers and clips come from content files.
    AssetState() { InstallResolvers(); }

    std::string root = "content";
    std::unique_ptr<ProjectSettings> settings;
    std::map<std::string, TemplateEntry, std::less<>> templates;
    // Filled by HasTemplate from a parse alone, and overwritten by GetTemplate with the result of
    // the real load.
    std::map<std::string, bool, std::less<>> templateFiles;  // HasTemplate answers
    std::optional<std::vector<ClipEntry>> clips;             // clips.json once read
    std::map<std::string, float, std::less<>> clipLengths;   // the same, by name
    std::optional<std::vector<SpriteEntry>> sprites;         // sprites.json once read
    std::optional<std::map<std::string, SoundRecipe, std::less<>>> sounds;  // sounds.json once read
    // Needed beside the map because the map iterates in name order and so loses the order of the
    // file.
    std::vector<std::string> soundNames;                                     // the same, in file order
    bool soundLibrary = false;                                               // sounds.json is there
    // An empty object in the asset scene the template cache belongs to: when it reads as gone,
    // or sits in another engine's asset scene, the cache is stale.
    Ref<SceneObject> marker;
};

// The state is built on the first call, and InstallResolvers runs inside that construction.
// InstallResolvers must therefore only register its lambdas and never reach State() itself, since
// re-entering the initialisation of a function's static is undefined.
AssetState& State() {
    static AssetState s;
    return s;
}

void InstallResolvers() {
    // The lambdas capture nothing and go through Assets, so they follow the current root and
    // caches. A controller that cannot be loaded is turned into an empty optional here.
    AnimatorController::SetResolver([](std::string_view name) -> std::optional<AnimatorController> {
        AnimatorController c;
        if (!Assets::LoadController(name, c)) return std::nullopt;
        return c;
    });
    AudioClip::SetResolver([](std::string_view name) { return Assets::ClipLength(name); });
    SpriteLibrary::SetResolver([](std::string_view name) { return Assets::SpritePictureOf(name); });
    SoundLibrary::SetResolver([](std::string_view name) { return Assets::SoundOf(name); });
}

bool CheckName(std::string_view kind, std::string_view name) {
    if (Assets::IsValidName(name)) return true;
    Log::Error("Assets: \"" + std::string(name) + "\" is not a valid " + std::string(kind) + " name");
    return false;
}

// The running engine, or null with a log line naming what needed it.
Engine* RunningEngine(std::string_view kind, std::string_view name) {
    Engine* eng = Engine::CurrentOrNull();
    if (!eng)
        Log::Error("Assets: " + std::string(kind) + " \"" + std::string(name) + "\" needs a running engine");
    return eng;
}

// The engine whose asset scene holds the templates; the cache follows it.
Engine* TemplateEngine(std::string_view name) {
    Engine* eng = RunningEngine("template", name);
    if (!eng) return nullptr;
    AssetState& s = State();
    SceneObject* m = s.marker.Get();
    // Checks both that the marker is alive and that it sits in this engine's asset scene. After an
    // engine has been replaced either test can fail, and the cached roots, which belonged to the
    // former asset scene, are dropped. The templateFiles answers stay, because they describe files
    // and not objects.
    if (!m || m->GetScene() != &eng->AssetScene()) {
        s.templates.clear();
        s.marker = &SceneObject::CreateIn(eng->AssetScene(), "(template cache)");
    }
    return eng;
}

bool FileParses(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // The arguments mean no callback, no exceptions and comments allowed. A syntax error then
    // yields a discarded value, which the next line turns into false, and nothing is reported:
    // asking whether a template exists is not an error.
    json j = json::parse(text, nullptr, false, true);
    return !j.is_discarded() && j.is_object();
}

// Reads a scene file for a switch; false (reported) when it is missing or malformed.
bool ReadScene(std::string_view name, std::shared_ptr<json>& out, std::string& file) {
    if (!CheckName("scene", name)) return false;
    file = Assets::PathOf("scenes", name);
    // Shared ownership lets the parsed scene be captured by the callbacks that outlive this call
    // without copying the whole tree.
    out = std::make_shared<json>();
    return ReadJsonFile(file, *out);
}

// "layers[0].states[2].nextState" as a JSON pointer: "/layers/0/states/2/nextState".
std::string FieldPointer(std::string_view field) {
    std::string p = "/";
    for (char c : field) {
        if (c == '.' || c == '[')
            p += '/';
        else if (c != ']')
            p += c;
    }
    return p;
}

// A content file holding one list of named records under `key`, entry by entry: an entry that is
// malformed, unnamed, named twice or refused by `check` is reported and left out. A missing or
// malformed file is reported and lists nothing. Names are checked through a set, so a long list
// reads in n log n.
template <class Entry, class Check>
std::vector<Entry> ReadNamedList(const std::string& file, const std::string& key, std::string_view what,
                                 Check check) {
    std::vector<Entry> entries;
    std::set<std::string, std::less<>> names;
    json j;
    if (!ReadJsonFile(file, j)) return entries;
    JsonReader top(j, file, "", JsonReader::Mode::Values, nullptr);
    const json* list = top.Find(key);
    top.Finish();
    if (!j.is_object()) return entries;
    if (!list || !list->is_array()) {
        ContentErrors::Report(file, "/" + key, "expected a list of " + key);
        return entries;
    }
    for (size_t i = 0; i < list->size(); i++) {
        ReadOptions options;
        // The pointer names the entry by its position in the file, for instance "/clips/2" for the
        // third clip, so reports stay right even when earlier entries were left out.
        options.pointer = "/" + key + "/" + std::to_string(i);
        Entry e;
        if (!ReadRecord((*list)[i], e, file, options)) continue;
        if (e.name.empty()) {
            ContentErrors::Report(file, options.pointer + "/name",
                                  "a " + std::string(what) + " needs a name");
            continue;
        }
        if (names.count(e.name) != 0) {
            ContentErrors::Report(file, options.pointer + "/name",
                                  std::string(what) + " \"" + e.name + "\" is listed twice");
            continue;
        }
        // Runs before the name is recorded, so a refused entry does not claim its name. If the
        // first "jump" has no length and the second has 0.5, the first is reported and the second
        // is kept, not called a duplicate.
        if (!check(e, options.pointer)) continue;
        // Has to come before the move below, which takes the name out of e.
        names.insert(e.name);
        entries.push_back(std::move(e));
    }
    return entries;
}

template <class Entry>
std::vector<std::string> NamesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.name);
    return names;
}

const std::vector<ClipEntry>& ClipList() {
    AssetState& s = State();
    if (!s.clips) {
        std::string file = s.root + "/clips.json";
        s.clips =
            ReadNamedList<ClipEntry>(file, "clips", "clip", [&file](ClipEntry& e, const std::string& at) {
                // A clip of zero length is accepted. NaN fails the comparison, and infinity needs
                // the separate isfinite test.
                if (e.length >= 0 && std::isfinite(e.length)) return true;
                ContentErrors::Report(file, at + "/length", "a clip needs a length of zero seconds or more");
                return false;
            });
        // Rebuilt together with the list so that the two agree. Names are already unique here, so
        // emplace drops nothing.
        s.clipLengths.clear();
        for (const ClipEntry& e : *s.clips) s.clipLengths.emplace(e.name, e.length);
    }
    return *s.clips;
}

// Appends one code point in one to four bytes, the lead byte telling the length and each further
// byte carrying six bits. It checks nothing itself: surrogates and values above 0x10FFFF must be
// refused by the caller, as GlyphToUtf8 does.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // For 0x1F4E6 the shifts give 0, 0x1F, 0x13 and 0x26, so the bytes are F0 9F 93 A6.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// "1F469 200D 1F373" (an optional "U+" before each) as UTF-8; false for anything else, for a
// code point beyond Unicode, a surrogate or zero.
bool GlyphToUtf8(std::string_view codes, std::string& out) {
    std::istringstream in{std::string(codes)};
    std::string token;
    out.clear();
    // Splits on white space. An empty or blank string never enters the loop and succeeds with
    // empty output, which is how a sprite without a glyph is accepted. On failure, out may already
    // hold the code points read so far.
    while (in >> token) {
        std::string_view t = token;
        // The prefix is removed only when something follows it; a bare "U+" is kept whole and then
        // fails the hex test on its first letter.
        if (t.size() > 2 && (t[0] == 'U' || t[0] == 'u') && t[1] == '+') t.remove_prefix(2);
        // Six hex digits are enough for 0x10FFFF and keep the 32-bit sum below from overflowing.
        if (t.empty() || t.size() > 6) return false;
        uint32_t c = 0;
        for (char ch : t) {
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
            int lower = std::tolower(static_cast<unsigned char>(ch));
            // Digits sort below letters, so one comparison tells them apart. "1F" becomes 1, then
            // 1 * 16 + 15 = 31.
            c = c * 16 + static_cast<uint32_t>(lower <= '9' ? lower - '0' : lower - 'a' + 10);
        }
        if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        AppendUtf8(out, c);
    }
    return true;
}

const std::vector<SpriteEntry>& SpriteList() {
    AssetState& s = State();
    if (!s.sprites) {
        std::string file = s.root + "/sprites.json";
        s.sprites = ReadNamedList<SpriteEntry>(
            file, "sprites", "sprite", [&file](SpriteEntry& e, const std::string& at) {
                if (!GlyphToUtf8(e.glyph, e.picture.glyph)) {
                    ContentErrors::Report(
                        file, at + "/glyph",
                        "expected code points in hex, such as \"1F4E6\" or \"1F469 200D 1F373\"");
                    return false;
                }
                // Written as a negated conjunction so that NaN is refused too: every comparison
                // with NaN is false.
                if (!(e.size.x > 0 && e.size.y > 0 && std::isfinite(e.size.x) && std::isfinite(e.size.y))) {
                    ContentErrors::Report(file, at + "/size",
                                          "a sprite needs a size [width, height] above zero");
                    return false;
                }
                // The picture is completed only after both checks have passed; its glyph was
                // already written by GlyphToUtf8.
                e.picture.tint = e.tint;
                e.picture.size = e.size;
                return true;
            });
    }
    return *s.sprites;
}

// A sound theme's sound is named by letters, digits and '-' ("dialog-information").
bool IsThemeSoundName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// Checks one entry of sounds.json and turns it into its recipe; false, reported, when it cannot work.
bool MakeRecipe(SoundEntry& e, const std::string& file, const std::string& at) {
    SoundRecipe& r = e.recipe;
    // Either field alone marks the entry as a single line of notes. An entry with notes but no
    // instrument then gets the specific message about the instrument further down.
    const bool single = !e.line.instrument.empty() || !e.line.notes.empty();
    // Counts which of the three forms are present, and exactly one is allowed. A "file" together
    // with "notes" gives 2 and an entry with only a name gives 0; both are refused.
    const int kinds = (e.file.empty() ? 0 : 1) + (single ? 1 : 0) + (e.parts.empty() ? 0 : 1);
    if (kinds != 1) {
        ContentErrors::Report(file, at,
                              "a sound is either a \"file\" of the sound theme, or an \"instrument\" with its "
                              "\"notes\", or a list of \"parts\"");
        return false;
    }
    if (!(e.gain >= 0 && e.gain <= 4)) {
        ContentErrors::Report(file, at + "/gain", "a gain goes from 0 to 4");
        return false;
    }
    r.gain = e.gain;
    if (!e.file.empty()) {
        if (!IsThemeSoundName(e.file)) {
            ContentErrors::Report(file, at + "/file",
                                  "expected the name of a sound of the theme, such as \"bell\" (letters, digits "
                                  "and '-', no folder or extension)");
            return false;
        }
        r.file = e.file;
        // A theme sound is finished here. Its tempo is not looked at, and its recipe keeps no
        // notes or parts.
        return true;
    }
    if (!(e.tempo >= SoundLibrary::kMinTempo && e.tempo <= SoundLibrary::kMaxTempo)) {
        ContentErrors::Report(file, at + "/tempo", "a tempo goes from 1 to 1000 beats a minute");
        return false;
    }
    std::vector<SoundPartEntry> parts = e.parts;
    std::string partsAt = at + "/parts/";
    // A single line is handled as a list of one part. Clearing partsAt makes error paths point at
    // the entry itself, such as "/sounds/0/notes", where the fields really stand; a listed part
    // gives "/sounds/0/parts/1/notes".
    if (single) {
        parts = {e.line};
        partsAt.clear();
    }
    constexpr size_t kMaxParts = 8;
    // Also keeps the part index, at most 7, well inside the eight bits it is cast to below.
    if (parts.size() > kMaxParts) {
        ContentErrors::Report(file, at + "/parts", "a sound plays at most 8 parts together");
        return false;
    }
    for (size_t i = 0; i < parts.size(); i++) {
        const SoundPartEntry& p = parts[i];
        const std::string where = partsAt.empty() ? at : partsAt + std::to_string(i);
        std::optional<int> program = SoundLibrary::ProgramByName(p.instrument);
        if (!program) {
            ContentErrors::Report(file, where + "/instrument",
                                  "\"" + p.instrument +
                                      "\" is not a General MIDI instrument (such as \"Music Box\" or \"Drums\")");
            return false;
        }
        if (p.velocity < 1 || p.velocity > 127) {
            ContentErrors::Report(file, where + "/velocity", "a velocity goes from 1 to 127");
            return false;
        }
        std::string error;
        // Every part adds to the same r.notes, tagged with its index i. That index must stay equal
        // to the part's position in r.parts, so a part is pushed once per pass and any failure
        // abandons the whole recipe.
        if (!SoundLibrary::ParseNotes(p.notes, e.tempo, 0, static_cast<uint8_t>(i), static_cast<uint8_t>(p.velocity),
                                      r.notes, error)) {
            ContentErrors::Report(file, where + "/notes", error);
            return false;
        }
        // The drum kit is carried by the flag, with program 0 in its place, so kDrums never ends
        // up as a program number.
        r.parts.push_back({*program == SoundLibrary::kDrums ? 0 : *program, *program == SoundLibrary::kDrums});
    }
    if (r.notes.empty()) {
        ContentErrors::Report(file, at + "/notes", "a sound of notes needs at least one note");
        return false;
    }
    // Merges the parts into one time line. The sort is stable, so notes that start together stay
    // in part order: starts 0 and 0.5 from part 0 with 0 and 0.25 from part 1 become 0 (part 0), 0
    // (part 1), 0.25, 0.5.
    std::stable_sort(r.notes.begin(), r.notes.end(),
                     [](const SoundNote& a, const SoundNote& b) { return a.start < b.start; });
    return true;
}

const std::map<std::string, SoundRecipe, std::less<>>& SoundMap() {
    AssetState& s = State();
    if (!s.sounds) {
        // Created empty before anything is read, so a missing file is remembered as an empty
        // library and a call arriving during the read gets the empty map instead of starting a
        // second read.
        s.sounds.emplace();
        s.soundNames.clear();
        const std::string file = s.root + "/sounds.json";
        // A world without a sound library plays every clip as the front end's tick.
        std::error_code ec;
        s.soundLibrary = std::filesystem::exists(file, ec);
        if (!s.soundLibrary) return *s.sounds;
        // Without clips.json there is nothing to compare names and lengths with. The clip checks
        // are then skipped, which avoids refusing every sound and reporting the absent file.
        const bool haveClips = std::filesystem::exists(s.root + "/clips.json", ec);
        std::vector<SoundEntry> entries = ReadNamedList<SoundEntry>(
            file, "sounds", "sound", [&file, haveClips](SoundEntry& e, const std::string& at) {
                if (!MakeRecipe(e, file, at)) return false;
                if (!haveClips) return true;
                std::optional<float> length = Assets::ClipLength(e.name);
                if (!length) {
                    ContentErrors::Report(file, at + "/name",
                                          "no clip \"" + e.name + "\" in " + State().root + "/clips.json");
                    return false;
                }
                // A phrase longer than its clip is cut where the clip ends.
                if (e.recipe.NotesEnd() > static_cast<double>(*length) + 0.01) {
                    char numbers[128];
                    std::snprintf(numbers, sizeof numbers, "the notes last %.2f s, longer than the clip's %.2f s",
                                  e.recipe.NotesEnd(), static_cast<double>(*length));
                    ContentErrors::Report(file, at + "/notes", numbers);
                }
                return true;
            });
        for (SoundEntry& e : entries) {
            s.soundNames.push_back(e.name);
            s.sounds->emplace(e.name, std::move(e.recipe));
        }
    }
    return *s.sounds;
}

void SwitchTo(Engine& eng, std::string_view name, std::shared_ptr<json> j, std::string file,
              std::shared_ptr<SceneLoadOperation> op) {
    // The name is copied into a string before the switch is requested, so the caller's view may
    // point into the scene that is about to go. The parsed tree and file name move into the
    // callback, which builds the objects into the new scene when the engine runs it.
    eng.SwitchScene(std::string(name), [j = std::move(j), file = std::move(file), op, &eng](Scene& s) {
        LoadSceneObjects(*j, file, s);
        // Runs after the new scene has woken (the switch itself runs at the end of a frame).
        if (op) eng.AtEndOfFrame([op] { op->Finish(true); });
    });
}

}  // namespace

void SceneLoadOperation::Finish(bool success) {
    // Completion is announced once; a later call changes neither the result nor raises the event
    // again.
    if (done) return;
    // Both flags are set before the event, so a handler that asks IsDone or Succeeded already sees
    // the final answer.
    done = true;
    succeeded = success;
    Completed.Raise(*this);
}

bool Assets::IsValidName(std::string_view name) {
    // Two dots are refused anywhere in the name, so "a..b" is invalid while "a.b" is fine.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    // The length 3 is given explicitly because the set ends in a zero byte, at which a plain C
    // string would stop and leave that byte unchecked.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void Assets::SetContentRoot(std::string dir) {
    State().root = std::move(dir);
    // Everything cached came from the former root, so it must go whenever the root changes.
    ClearCache();
}

const std::string& Assets::ContentRoot() {
    return State().root;
}

std::string Assets::FindContentRoot() {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        // Tries the executable's own folder and three above it. For /w/build/bin/game these are
        // /w/build/bin/content, /w/build/content, /w/content and /content. When the link cannot be
        // read, this group is skipped.
        for (int up = 0; up <= 3 && !dir.empty(); up++, dir = dir.parent_path()) candidates.push_back(dir / "content");
    }
#ifdef GAME_SOURCE_CONTENT_DIR
    candidates.emplace_back(GAME_SOURCE_CONTENT_DIR);
#endif
    candidates.emplace_back("content");
    // The first match wins, so the order of the candidates is their priority. Passing ec makes an
    // unreadable folder count as no match instead of throwing.
    for (const fs::path& c : candidates)
        if (fs::is_regular_file(c / "settings.json", ec)) return c.lexically_normal().string();
    return {};
}

// Only joins text: with the root "content", PathOf("config", "GameConfig") is
// "content/config/GameConfig.json", and an empty folder puts the file directly under the root. The
// name is not checked, so pass it through IsValidName first when it comes from elsewhere.
std::string Assets::PathOf(std::string_view folder, std::string_view name) {
    std::string p = State().root;
    if (!folder.empty()) {
        p += '/';
        p += folder;
    }
    p += '/';
    p += name;
    p += ".json";
    return p;
}

// Drops the cached data and then tells the classes fed by the resolvers to forget as well. It
// destroys the object behind a reference from Settings(), and it must not run during a template
// load, because GetTemplate holds a reference to its cache entry.
void Assets::ClearCache() {
    AssetState& s = State();
    s.settings.reset();
    s.templates.clear();
    s.templateFiles.clear();
    s.clips.reset();
    s.clipLengths.clear();
    s.sprites.reset();
    s.sounds.reset();
    s.soundNames.clear();
    AnimatorController::ForgetResolved();
    AudioClip::ForgetResolved();
    SpriteLibrary::ForgetResolved();
    SoundLibrary::ForgetResolved();
}

// ---- configuration assets ----

bool Assets::LoadConfigWith(std::string_view className, RecordVisit visit) {
    if (!CheckName("configuration", className)) return false;
    std::string file = PathOf("config", className);
    json j;
    if (!std::filesystem::exists(file)) {
        Log::Warning(file + ": file not found");
        return false;
    }
    if (!ReadJsonFile(file, j)) return false;
    if (j.is_object()) {
        auto cls = j.find("$class");
        // A file without "$class" is accepted. One that has it must hold a string equal to the
        // requested name; the type is tested first because get<std::string> throws on anything
        // else.
        if (cls != j.end() && (!cls->is_string() || cls->get<std::string>() != className)) {
            ContentErrors::Report(
                file, "/$class",
                "the file holds " + cls->dump() + ", not \"" + std::string(className) + "\"");
            return false;
        }
    }
    ReadOptions options;
    // Names "$class" to the reader as an additional key, since the visited record has no such
    // field.
    options.extraKeys = {"$class"};
    return ReadRecordWith(j, visit, file, options);
}

bool Assets::HasConfig(std::string_view className) {
    return Assets::IsValidName(className) && std::filesystem::exists(PathOf("config", className));
}

// ---- templates ----

SceneObject* Assets::GetTemplate(std::string_view name) {
    if (!CheckName("template", name)) return nullptr;
    Engine* eng = TemplateEngine(name);
    if (!eng) return nullptr;
    AssetState& s = State();
    auto it = s.templates.find(name);
    if (it == s.templates.end()) it = s.templates.emplace(std::string(name), TemplateEntry{}).first;
    // This reference is used across the whole load, during which nested templates may add entries
    // of their own. That works because inserting into a std::map leaves references to existing
    // elements valid.
    TemplateEntry& e = it->second;
    // Comes before the loading test, so once the loader has announced the root, a nested request
    // gets the root still under construction. Callers that must tell the difference ask
    // IsTemplateLoading.
    if (SceneObject* r = e.root.Get()) return r;
    if (e.failed) return nullptr;
    std::string file = PathOf("templates", name);
    if (e.loading) {
        ContentErrors::Report(file, "", "the template contains an instance of itself");
        return nullptr;
    }

    e.loading = true;
    json j;
    SceneObject* root = nullptr;
    if (ReadJsonFile(file, j))
        root = LoadTemplateObjects(j, file, name, eng->AssetScene(), [&e](SceneObject& r) { e.root = &r; });
    e.loading = false;
    // Replaces what the callback stored; after a failed load this sets the entry back to null.
    e.root = root;
    e.failed = root == nullptr;
    // Corrects an earlier answer of HasTemplate: a file that parses but cannot be built counts as
    // absent from now on.
    s.templateFiles[std::string(name)] = root != nullptr;
    return root;
}

bool Assets::HasTemplate(std::string_view name) {
    if (!Assets::IsValidName(name)) return false;
    AssetState& s = State();
    // A loaded template answers without touching the disk. Otherwise the file is parsed once and
    // the result kept, so a file added later is noticed only after ClearCache or a load through
    // GetTemplate.
    if (auto it = s.templates.find(name); it != s.templates.end() && it->second.root) return true;
    auto f = s.templateFiles.find(name);
    if (f == s.templateFiles.end())
        f = s.templateFiles.emplace(std::string(name), FileParses(PathOf("templates", name))).first;
    return f->second;
}

SceneObject* Assets::InstantiateTemplate(std::string_view name, Transform* parent) {
    SceneObject* t = GetTemplate(name);
    if (!t) {
        Log::Error("Assets: cannot instantiate the template \"" + std::string(name) + "\"");
        return nullptr;
    }
    return Instantiate(t, parent);
}

bool Assets::IsTemplateLoading(std::string_view name) {
    auto it = State().templates.find(name);
    return it != State().templates.end() && it->second.loading;
}

std::string Assets::TemplateNameOf(const SceneObject* object) {
    // Without this test a null object would match the first entry whose root is null, such as one
    // that failed to load.
    if (!object) return {};
    for (auto& [name, e] : State().templates)
        if (e.root.Get() == object) return name;
    return {};
}

// ---- scenes ----

bool Assets::HasScene(std::string_view name) {
    return Assets::IsValidName(name) && std::filesystem::exists(PathOf("scenes", name));
}

bool Assets::LoadSceneNow(std::string_view name) {
    Engine* eng = RunningEngine("scene", name);
    if (!eng) return false;
    std::shared_ptr<json> j;
    std::string file;
    // The file is read before any switch is requested, so a failure returns with the running scene
    // untouched.
    if (!ReadScene(name, j, file)) return false;
    SwitchTo(*eng, name, std::move(j), std::move(file), nullptr);
    return true;
}

std::shared_ptr<SceneLoadOperation> Assets::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>(std::string(name));
    Engine* eng = RunningEngine("scene", name);
    if (!eng) return op;
    // The file is read in the next frame, after Update; the switch happens at that frame's end.
    auto start = [op] {
        // Looked up again instead of captured, because the engine of the request may no longer be
        // the current one when this runs.
        Engine* e = Engine::CurrentOrNull();
        if (!e) return;
        std::shared_ptr<json> j;
        std::string file;
        if (!ReadScene(op->SceneName(), j, file)) {
            op->Finish(false);
            return;
        }
        SwitchTo(*e, op->SceneName(), std::move(j), std::move(file), op);
    };
    // Inside a frame the post is put off to the frame's end, so that it cannot be picked up by the
    // frame still running. Outside a frame it can be posted directly.
    if (eng->InFrame())
        eng->AtEndOfFrame([start] { MainThread::Post(start); });
    else
        MainThread::Post(start);
    return op;
}

bool Assets::ReloadActiveScene() {
    Engine* eng = Engine::CurrentOrNull();
    if (!eng) {
        Log::Error("Assets: no engine is running");
        return false;
    }
    const std::string& name = eng->ActiveScene().GetName();
    // An empty name marks a scene that has no file to load again.
    if (name.empty()) {
        Log::Error("Assets: the running scene was not loaded from a file");
        return false;
    }
    return LoadSceneNow(name);
}

bool Assets::CheckScene(std::string_view name,
                        const std::function<void(const std::string& file, const SceneObject& root)>& inspect) {
    Engine* eng = RunningEngine("scene", name);
    if (!eng) return false;
    std::shared_ptr<json> j;
    std::string file;
    // Problems are detected by comparing the report count before and after. Anything reported
    // while building or by inspect makes the result false, even though the objects themselves were
    // built.
    int before = ContentErrors::Count();
    if (!ReadScene(name, j, file)) return false;
    const std::vector<SceneObject*> roots = LoadSceneObjects(*j, file, eng->AssetScene());
    if (inspect)
        for (SceneObject* r : roots) inspect(file, *r);
    // Runs after every root has been inspected, so inspect must not keep the references it is
    // given.
    for (SceneObject* r : roots) Destroy(*r);
    return ContentErrors::Count() == before;
}

// ---- animator controllers and clips ----

bool Assets::LoadController(std::string_view name, AnimatorController& out) {
    if (!CheckName("controller", name)) return false;
    std::string file = PathOf("controllers", name);
    json j;
    if (!ReadJsonFile(file, j)) return false;
    // Read into a local record, so out is untouched on every path that returns false.
    AnimatorController c;
    if (!ReadRecord(j, c, file)) return false;
    // The name inside the file is optional, but if given it must match. The next step fills it in,
    // so the result carries the name it was asked for.
    if (!c.name.empty() && c.name != name) {
        ContentErrors::Report(
            file, "/name",
            "the file holds the controller \"" + c.name + "\", not \"" + std::string(name) + "\"");
        return false;
    }
    c.name = name;
    // Problems found here are reported but do not fail the load. FieldPointer turns the
    // validator's field path into the JSON pointer form used by the other reports.
    c.Validate([&file](const std::string& field, const std::string& why) {
        ContentErrors::Report(file, FieldPointer(field), why);
    });
    out = std::move(c);
    return true;
}

std::optional<float> Assets::ClipLength(std::string_view name) {
    // Called for its effect: it makes sure clips.json has been read and clipLengths filled.
    ClipList();
    const auto& lengths = State().clipLengths;
    const auto it = lengths.find(name);
    if (it == lengths.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Assets::ClipNames() {
    return NamesOf(ClipList());
}

// ---- the sprite library ----

std::optional<SpritePicture> Assets::SpritePictureOf(std::string_view name) {
    // Tested on each call so that a world without the file stays quiet; going on to SpriteList
    // would treat the absence as an error and report it.
    if (!std::filesystem::exists(State().root + "/sprites.json")) return std::nullopt;
    for (const SpriteEntry& e : SpriteList())
        if (e.name == name) return e.picture;
    return std::nullopt;
}

std::vector<std::string> Assets::SpriteNames() {
    return NamesOf(SpriteList());
}

// ---- the sound library ----

std::optional<SoundRecipe> Assets::SoundOf(std::string_view name) {
    const auto& sounds = SoundMap();
    auto it = sounds.find(name);
    if (it == sounds.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Assets::SoundNames() {
    SoundMap();
    return State().soundNames;
}

bool Assets::HasSoundLibrary() {
    SoundMap();
    // Tells whether sounds.json exists, not whether it could be read; a malformed file still
    // answers true with an empty list of sounds.
    return State().soundLibrary;
}

// ---- settings ----

const ProjectSettings& Assets::Settings() {
    AssetState& s = State();
    if (s.settings) return *s.settings;
    auto settings = std::make_unique<ProjectSettings>();
    std::string file = State().root + "/settings.json";
    json j;
    if (ReadJsonFile(file, j)) {
        ProjectSettings read;
        // The defaults are replaced only when the whole record was read, so a failure halfway
        // never leaves a mix of the two.
        if (ReadRecord(j, read, file)) *settings = std::move(read);
    }
    // Entries that make no sense are reported and left out; the rest stands.
    settings->Prepare(file);
    // Stored even when the file was missing or wrong, so the problem is reported once and the
    // defaults serve until ClearCache.
    s.settings = std::move(settings);
    return *s.settings;
}

}  // namespace engine
