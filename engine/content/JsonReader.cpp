/*
 * Parses JSON text and reads it into records through their field visits, reporting each problem
 * with its file and JSON pointer. The reader keeps a stack of frames, one per open record or list;
 * every field goes through Next, which finds its value in the top frame and marks the key as used.
 * Closing a record reports the keys nobody asked for, so Finish must follow the visit. A mode
 * selects whether a pass reads values, resolves references or does both, and each pass must walk
 * the fields in the same way.
 */
#include "engine/content/JsonReader.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <typeindex>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

using nlohmann::json;

namespace {

int errorCount = 0;

// The range is checked as a double because converting a value outside float's range is undefined:
// 1e39 is refused here. On failure `out` keeps its value.
bool ToFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads n numbers from an array of `minCount` to `maxCount` elements; missing trailing
// elements keep what `out` held.
bool ToFloats(const json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    // Room for four, so maxCount must not exceed 4. Converting everything here first keeps a bad
    // array from being half applied: [1, "x"] leaves `out` as it was.
    float tmp[4];
    for (size_t i = 0; i < j.size(); i++)
        if (!ToFloat(j[i], tmp[i])) return false;
    for (size_t i = 0; i < j.size(); i++) out[i] = tmp[i];
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ToColor(const json& j, Color& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float c[4] = {0, 0, 0, 1};
        // Each step takes two digits after the '#'. "#FF8000" has 7 characters, so i runs 0, 2, 4
        // and gives 1, 128/255 (about 0.502) and 0, with alpha left at 1; the 9-character form
        // adds i = 6 for alpha.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = HexDigit(s[i + 1]);
            int lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return false;
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    // Alpha starts at 1 and not at out.a, so a three-number array gives an opaque color whatever
    // the field held before.
    float c[4] = {out.r, out.g, out.b, 1};
    if (!ToFloats(j, c, 3, 4)) return false;
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

template <class I>
bool ToInteger(const json& j, I& out) {
    // Unsigned values are tested first, since reading a huge one as int64_t would turn it
    // negative. For a 32-bit int, 3000000000 is refused and not wrapped. A number written as 2.0
    // is a float to the parser and fails the integer test below.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto i = j.get<int64_t>();
    if (i < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
        i > static_cast<int64_t>(std::numeric_limits<I>::max()))
        return false;
    out = static_cast<I>(i);
    return true;
}

std::string JoinNames(std::span<const EnumEntry> entries) {
    std::string s;
    for (const auto& e : entries) {
        if (!s.empty()) s += ", ";
        s += e.name;
    }
    return s;
}

// The default for records outside object files: named templates and null.
class TemplateResolver final : public ReferenceResolver {
public:
    std::string Resolve(const json& value, RefSlot& slot) override {
        ReferenceValue r;
        if (!ParseReference(value, r))
            return "expected null, {\"ref\": \"path\"} or {\"template\": \"Name\"}";
        switch (r.kind) {
            case ReferenceValue::Kind::Null:
                // Null clears the reference, which differs from leaving the field out: an absent
                // field never gets here and keeps its target.
                slot.Set(nullptr);
                return {};
            case ReferenceValue::Kind::Path:
                return "an object path can only be used inside an object file";
            case ReferenceValue::Kind::Template: {
                SceneObject* t = Assets::GetTemplate(r.text);
                if (!t) return "unknown template \"" + r.text + "\"";
                return BindReference(t, slot, "template \"" + r.text + "\"");
            }
        }
        return {};
    }
};

}  // namespace

// ---- ContentErrors ----

void ContentErrors::Report(std::string_view file, std::string_view pointer, std::string_view message) {
    errorCount++;
    std::string line(file);
    line += ": ";
    if (!pointer.empty()) {
        line += pointer;
        line += ": ";
    }
    line += message;
    Log::Error(line);
}

int ContentErrors::Count() {
    return errorCount;
}

// ---- helpers ----

std::string JsonPointerSegment(std::string_view key) {
    std::string s;
    s.reserve(key.size());
    for (char c : key) {
        // '~' and '/' have a meaning in a JSON pointer, so the key "a/b" becomes "a~1b" and stays
        // one step of the path.
        if (c == '~')
            s += "~0";
        else if (c == '/')
            s += "~1";
        else
            s += c;
    }
    return s;
}

bool ParseReference(const json& value, ReferenceValue& out) {
    if (value.is_null()) {
        out = {ReferenceValue::Kind::Null, {}};
        return true;
    }
    // Exactly one key is allowed, so {"ref": "A", "template": "B"} is refused and not settled by
    // order.
    if (!value.is_object() || value.size() != 1) return false;
    auto it = value.begin();
    if (!it.value().is_string()) return false;
    if (it.key() == "ref")
        out.kind = ReferenceValue::Kind::Path;
    else if (it.key() == "template")
        out.kind = ReferenceValue::Kind::Template;
    else
        return false;
    out.text = it.value().get<std::string>();
    // An empty path is accepted and left to the resolver, but an empty template name is refused.
    // By now `out` is already written, so callers may use it only when this returns true.
    return out.kind == ReferenceValue::Kind::Path || !out.text.empty();
}

std::string ReferenceTypeName(const RefSlot& slot) {
    std::string_view registered = ComponentRegistry::NameOf(std::type_index(slot.TargetType()));
    if (!registered.empty()) return std::string(registered);
    // Types without a registered name fall back to the demangled C++ name, less its leading
    // "engine::" (8 characters). The demangler allocates with malloc, hence std::free as the
    // deleter; if it fails, the raw type name is used.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(slot.TargetType().name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : slot.TargetType().name();
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

std::string BindReference(SceneObject* target, RefSlot& slot, std::string_view what) {
    if (!target || target->IsDestroyed()) return std::string(what) + " does not exist";
    const std::type_info& want = slot.TargetType();
    // A field typed as plain Object takes the scene object itself; its components are not tried.
    if (want == typeid(SceneObject) || want == typeid(Object)) {
        if (slot.Set(target)) return {};
        return std::string(what) + " is not a " + ReferenceTypeName(slot);
    }
    for (auto& c : target->Components()) {
        // Destroyed components may still be in the list, so they are passed over and a later one
        // that fits can be bound.
        if (c->IsDestroyed() || !slot.Accepts(c.get())) continue;
        if (slot.Set(c.get())) return {};
    }
    return std::string(what) + " has no " + ReferenceTypeName(slot) + " component";
}

namespace {

// How deep the lists and objects of JSON text (comments allowed) nest, read as the parser reads it;
// the count stops once past `limit`. One pass, nothing built.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    // The scan ends as soon as deepest reaches limit + 1, so the result says only that the limit
    // was passed, not by how much.
    for (size_t i = 0; i < text.size() && deepest <= limit; i++) {
        const char c = text[i];
        if (c == '"') {
            // Brackets inside a string do not count, and a backslash skips the character after it
            // so that \" does not end the string. {"a": ["["]} therefore has depth 2.
            for (i++; i < text.size() && text[i] != '"'; i++)
                if (text[i] == '\\') i++;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n' && text[i] != '\r') i++;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            // This lands on the closing '/', and the loop's i++ steps past it. An unclosed comment
            // ends the scan.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take depth below zero; the parser then rejects the text
            // at that bracket.
            depth--;
        }
    }
    return deepest;
}

}  // namespace

bool ParseJson(std::string_view text, std::string_view file, json& out) {
    // What reads content later recurses through it: a file nested far deeper than content ever is
    // is refused whole, before anything is built from it.
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        ContentErrors::Report(file, "", "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        // A failed parse leaves null here, so the caller does not go on with content from an
        // earlier read.
        out = json();
        return false;
    }
    try {
        // The arguments after the text mean no callback, exceptions on and comments ignored. The
        // catch below relies on the exceptions.
        out = json::parse(text.begin(), text.end(), nullptr, true, true);
        return true;
    } catch (const json::exception& e) {
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> from "parse error".
        if (auto p = what.find("] "); p != std::string::npos) what.erase(0, p + 2);
        ContentErrors::Report(file, "", "malformed JSON: " + what);
        out = json();
        return false;
    }
}

bool ReadJsonFile(const std::string& path, json& out, bool reportMissing) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Unlike a failed parse, a file that cannot be opened leaves `out` untouched.
        if (reportMissing) ContentErrors::Report(path, "", "file not found");
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseJson(ss.str(), path, out);
}

bool ReadRecordWith(const json& j, const RecordVisit& visit, std::string_view file,
                    const ReadOptions& options) {
    // Declared before the reader, which keeps a pointer to it, so that it outlives the reader.
    TemplateResolver templates;
    JsonReader reader(j, std::string(file), options.pointer, JsonReader::Mode::Full,
                      options.references ? options.references : &templates);
    for (const auto& k : options.extraKeys) reader.Allow(k);
    visit(reader);
    // Only after the visit are all the expected keys marked, so leftovers are reported here, and
    // Ok must be asked afterwards to take them into account.
    reader.Finish();
    return reader.Ok();
}

// ---- JsonReader ----

JsonReader::JsonReader(const json& root, std::string fileName, std::string pointer, Mode readMode,
                       ReferenceResolver* refs)
    : file(std::move(fileName)), mode(readMode), resolver(refs) {
    // If the root is not an object, the frame keeps a null node. Next then finds nothing for any
    // field, so the file gets this one error and the record keeps its values.
    Frame f;
    f.pointer = std::move(pointer);
    if (root.is_object())
        f.node = &root;
    else
        Report(f.pointer, "expected an object");
    stack.push_back(std::move(f));
}

// Counts against this reader as well as the process-wide total; code that calls
// ContentErrors::Report directly adds only to the total.
void JsonReader::Report(const std::string& pointer, std::string_view message) {
    errors++;
    ContentErrors::Report(file, pointer, message);
}

std::string JsonReader::PointerOf(std::string_view key) const {
    return stack.back().pointer + "/" + JsonPointerSegment(key);
}

void JsonReader::Error(std::string_view key, std::string_view message) {
    Report(PointerOf(key), message);
}
void JsonReader::ErrorHere(std::string_view message) {
    Report(stack.back().pointer, message);
}

const json* JsonReader::Find(std::string_view key) {
    Frame& f = stack.back();
    if (!f.node || !f.node->is_object()) return nullptr;
    // The key is marked even when it is absent, and once only however often it is asked for.
    // ReportUnknown compares the object's keys with this list.
    if (std::find(f.used.begin(), f.used.end(), key) == f.used.end()) f.used.emplace_back(key);
    auto it = f.node->find(key);
    return it == f.node->end() ? nullptr : &*it;
}

const json* JsonReader::Next(std::string_view name, std::string& pointer) {
    Frame& f = stack.back();
    if (!f.node) return nullptr;
    if (f.node->is_array()) {
        // List elements are taken in order and the name is ignored, so the second element visited
        // in "/calls" gets the pointer "/calls/1". Each visit moves the position on, even when the
        // value turns out to be unusable.
        size_t i = f.next++;
        if (i >= f.node->size()) return nullptr;
        pointer = f.pointer + "/" + std::to_string(i);
        return &(*f.node)[i];
    }
    pointer = f.pointer + "/" + JsonPointerSegment(name);
    return Find(name);
}

void JsonReader::ReportUnknown(const Frame& f) {
    // A references-only pass stays silent, since the pass that reads values reports the same
    // leftovers.
    if (!f.node || !f.node->is_object() || mode == Mode::References) return;
    for (auto it = f.node->begin(); it != f.node->end(); ++it)
        if (std::find(f.used.begin(), f.used.end(), it.key()) == f.used.end())
            Report(f.pointer + "/" + JsonPointerSegment(it.key()), "unknown field");
}

void JsonReader::Finish() {
    // A repeated call does nothing, so leftovers are reported once.
    if (finished) return;
    finished = true;
    while (stack.size() > 1) stack.pop_back();  // an unbalanced visit: close quietly
    ReportUnknown(stack.back());
}

template <class F>
void JsonReader::ReadValue(std::string_view name, F&& convert) {
    std::string pointer;
    // Next comes before the mode check on purpose: a pass that skips values must still mark the
    // key and step through lists, or later elements would be matched to the wrong positions.
    // `convert` returns null on success, or what it expected, and the field then keeps its old
    // value.
    const json* j = Next(name, pointer);
    if (!j || !ReadingValues()) return;
    if (const char* expected = convert(*j)) Report(pointer, std::string("expected ") + expected);
}

void JsonReader::Value(std::string_view name, bool& v) {
    ReadValue(name, [&](const json& j) -> const char* {
        if (!j.is_boolean()) return "true or false";
        v = j.get<bool>();
        return nullptr;
    });
}

void JsonReader::Value(std::string_view name, int& v) {
    ReadValue(name,
              [&](const json& j) -> const char* { return ToInteger(j, v) ? nullptr : "a 32-bit integer"; });
}

void JsonReader::Value(std::string_view name, int64_t& v) {
    ReadValue(name,
              [&](const json& j) -> const char* { return ToInteger(j, v) ? nullptr : "a 64-bit integer"; });
}

void JsonReader::Value(std::string_view name, float& v) {
    ReadValue(name, [&](const json& j) -> const char* { return ToFloat(j, v) ? nullptr : "a number"; });
}

void JsonReader::Value(std::string_view name, double& v) {
    ReadValue(name, [&](const json& j) -> const char* {
        // Any JSON number is taken, without the float range check, so 1e39 is valid here.
        if (!j.is_number()) return "a number";
        v = j.get<double>();
        return nullptr;
    });
}

void JsonReader::Value(std::string_view name, std::string& v) {
    ReadValue(name, [&](const json& j) -> const char* {
        if (!j.is_string()) return "a string";
        v = j.get<std::string>();
        return nullptr;
    });
}

void JsonReader::Value(std::string_view name, Vector2& v) {
    ReadValue(name, [&](const json& j) -> const char* {
        float f[2] = {v.x, v.y};
        if (!ToFloats(j, f, 2, 2)) return "[x, y]";
        v = Vector2(f[0], f[1]);
        return nullptr;
    });
}

void JsonReader::Value(std::string_view name, Vector3& v) {
    // [x, y] keeps z as it was (0 for positions, 1 for scales).
    ReadValue(name, [&](const json& j) -> const char* {
        float f[3] = {v.x, v.y, v.z};
        if (!ToFloats(j, f, 2, 3)) return "[x, y, z]";
        v = Vector3(f[0], f[1], f[2]);
        return nullptr;
    });
}

void JsonReader::Value(std::string_view name, Color& v) {
    ReadValue(name, [&](const json& j) -> const char* {
        return ToColor(j, v) ? nullptr : "[r, g, b, a] or \"#RRGGBB[AA]\"";
    });
}

void JsonReader::Value(std::string_view name, Rect& v) {
    ReadValue(name, [&](const json& j) -> const char* {
        float f[4] = {v.x, v.y, v.width, v.height};
        if (!ToFloats(j, f, 4, 4)) return "[x, y, width, height]";
        v = Rect(f[0], f[1], f[2], f[3]);
        return nullptr;
    });
}

void JsonReader::Enum(std::string_view name, int& v, std::string_view typeName,
                      std::span<const EnumEntry> entries) {
    std::string pointer;
    const json* j = Next(name, pointer);
    if (!j || !ReadingValues()) return;
    std::string type = typeName.empty() ? std::string("enumeration") : std::string(typeName);
    if (j->is_string()) {
        const std::string& s = j->get_ref<const std::string&>();
        // Names must match exactly, including case. An enumeration without entries accepts no
        // name.
        for (const auto& e : entries)
            if (e.name == s) {
                v = e.value;
                return;
            }
        std::string msg = "unknown " + type + " value \"" + s + "\"";
        if (!entries.empty()) msg += " (expected one of " + JoinNames(entries) + ")";
        Report(pointer, msg);
        return;
    }
    int n = 0;
    if (!ToInteger(*j, n)) {
        Report(pointer, "expected a " + type + " name or number");
        return;
    }
    // A number must be the value of some entry; with no entries to compare against, any 32-bit
    // integer passes.
    if (!entries.empty() &&
        std::none_of(entries.begin(), entries.end(), [n](const EnumEntry& e) { return e.value == n; })) {
        Report(pointer, std::to_string(n) + " is not a " + type + " value");
        return;
    }
    v = n;
}

void JsonReader::Asset(std::string_view name, AssetName& v, AssetKind kind) {
    std::string pointer;
    const json* j = Next(name, pointer);
    if (!j || !ReadingValues()) return;
    if (j->is_null()) {
        v.name.clear();
    } else if (j->is_string()) {
        v.name = j->get<std::string>();
    } else {
        Report(pointer, "expected an asset name");
        return;
    }
    // Null and "" both mean no asset, so neither is looked up.
    if (v.name.empty()) return;
    // A controller or clip that nothing supplies leaves its user without it; the object still
    // reads, but the content that names it is at fault.
    if (kind == AssetKind::AnimatorController && !AnimatorController::Find(v.name)) {
        // Reported past the reader's own Report, so the reader's error count does not rise. The
        // name stays in the field.
        ContentErrors::Report(file, pointer,
                              "no animator controller \"" + v.name + "\" (" + Assets::PathOf("controllers", v.name) + ")");
    } else if (kind == AssetKind::AudioClip && !AudioClip::Find(v.name)) {
        ContentErrors::Report(file, pointer,
                              "no clip \"" + v.name + "\" in " + Assets::ContentRoot() + "/clips.json");
    } else if (kind == AssetKind::AudioClip && Assets::HasSoundLibrary() && !SoundLibrary::Recipe(v.name)) {
        // It still plays, as the front end's tick; the library is incomplete.
        ContentErrors::Report(file, pointer,
                              "clip \"" + v.name + "\" has no sound in " + Assets::ContentRoot() +
                                  "/sounds.json (the window plays a tick for it)");
    }
}

void JsonReader::Reference(std::string_view name, RefSlot& slot) {
    std::string pointer;
    const json* j = Next(name, pointer);
    if (!j) return;
    ReferenceValue r;
    if (!ParseReference(*j, r)) {
        // Reported once, by the pass that reads values.
        if (mode != Mode::References)
            Report(pointer, "expected null, {\"ref\": \"path\"} or {\"template\": \"Name\"}");
        return;
    }
    // A values-only pass has now checked the shape of the reference and leaves the target unset;
    // resolving it is left to a pass in another mode.
    if (mode == Mode::Values) return;
    if (!resolver) {
        Report(pointer, "references cannot be resolved here");
        return;
    }
    std::string error = resolver->Resolve(*j, slot);
    if (!error.empty()) Report(pointer, error);
}

bool JsonReader::BeginRecord(std::string_view name) {
    std::string pointer;
    const json* j = Next(name, pointer);
    if (!j) return false;
    if (!j->is_object()) {
        if (ReadingValues()) Report(pointer, "expected an object");
        // False means that no frame was pushed. The caller must then skip EndRecord, which would
        // close the enclosing record instead.
        return false;
    }
    Frame f;
    f.node = j;
    f.pointer = std::move(pointer);
    stack.push_back(std::move(f));
    return true;
}

void JsonReader::EndRecord() {
    // The root frame is never popped here; Finish reports on it.
    if (stack.size() <= 1) return;
    // Must come before the pop, while the frame still holds the record's node and its used keys.
    ReportUnknown(stack.back());
    stack.pop_back();
}

bool JsonReader::BeginList(std::string_view name, size_t& size) {
    std::string pointer;
    const json* j = Next(name, pointer);
    if (!j) return false;
    if (!j->is_array()) {
        if (ReadingValues()) Report(pointer, "expected a list");
        return false;
    }
    // Without values to read, size stays as the caller passed it, so a references pass does not
    // ask for the list to be resized to match the JSON.
    if (ReadingValues()) size = j->size();
    Frame f;
    f.node = j;
    f.pointer = std::move(pointer);
    stack.push_back(std::move(f));
    return true;
}

void JsonReader::EndList() {
    // A list has no keys, so there is nothing to report as unknown before the pop.
    if (stack.size() > 1) stack.pop_back();
}

void JsonReader::Problem(std::string_view name, std::string_view message) {
    // Allowing the name first keeps a field that is already blamed from being reported again as
    // unknown when its record closes.
    Allow(name);
    Error(name, message);
}

}  // namespace engine
