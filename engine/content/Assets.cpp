#include "engine/content/Assets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/JsonReader.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

using nlohmann::json;

namespace {

struct TemplateEntry {
    Ref<SceneObject> root;
    bool failed = false;
    bool loading = false;
};

// One entry of clips.json.
struct ClipEntry {
    std::string name;
    float length = -1;  // -1: not given
    void VisitFields(FieldVisitor& v) {
        Visit(v, "name", name);
        Visit(v, "length", length);
    }
};

void InstallResolvers();

struct AssetState {
    // The first use of the content layer lets controllers and clips come from content files.
    AssetState() { InstallResolvers(); }

    std::string root = "content";
    std::unique_ptr<ProjectSettings> settings;
    std::map<std::string, TemplateEntry, std::less<>> templates;
    std::map<std::string, bool, std::less<>> templateFiles;  // HasTemplate answers
    std::optional<std::vector<ClipEntry>> clips;             // clips.json once read
    std::map<std::string, float, std::less<>> clipLengths;   // the same, by name
    // An empty object in the asset scene the template cache belongs to: when it reads as gone,
    // or sits in another engine's asset scene, the cache is stale.
    Ref<SceneObject> marker;
};

AssetState& State() {
    static AssetState s;
    return s;
}

void InstallResolvers() {
    AnimatorController::SetResolver([](std::string_view name) -> std::optional<AnimatorController> {
        AnimatorController c;
        if (!Assets::LoadController(name, c)) return std::nullopt;
        return c;
    });
    AudioClip::SetResolver([](std::string_view name) { return Assets::ClipLength(name); });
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
    json j = json::parse(text, nullptr, false, true);
    return !j.is_discarded() && j.is_object();
}

// Reads a scene file for a switch; false (reported) when it is missing or malformed.
bool ReadScene(std::string_view name, std::shared_ptr<json>& out, std::string& file) {
    if (!CheckName("scene", name)) return false;
    file = Assets::PathOf("scenes", name);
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

// clips.json, entry by entry: a faulty entry is reported and left out. `lengths` gets the
// entries kept, by name.
std::vector<ClipEntry> ReadClipList(const std::string& file, std::map<std::string, float, std::less<>>& lengths) {
    std::vector<ClipEntry> clips;
    lengths.clear();
    json j;
    if (!ReadJsonFile(file, j)) return clips;
    JsonReader top(j, file, "", JsonReader::Mode::Values, nullptr);
    const json* list = top.Find("clips");
    top.Finish();
    if (!j.is_object()) return clips;
    if (!list || !list->is_array()) {
        ContentErrors::Report(file, "/clips", "expected a list of clips");
        return clips;
    }
    for (size_t i = 0; i < list->size(); i++) {
        ReadOptions options;
        options.pointer = "/clips/" + std::to_string(i);
        ClipEntry e;
        if (!ReadRecord((*list)[i], e, file, options)) continue;
        if (e.name.empty()) {
            ContentErrors::Report(file, options.pointer + "/name", "a clip needs a name");
            continue;
        }
        if (lengths.count(e.name) != 0) {
            ContentErrors::Report(file, options.pointer + "/name", "clip \"" + e.name + "\" is listed twice");
            continue;
        }
        if (!(e.length >= 0) || !std::isfinite(e.length)) {
            ContentErrors::Report(file, options.pointer + "/length",
                                  "a clip needs a length of zero seconds or more");
            continue;
        }
        lengths.emplace(e.name, e.length);
        clips.push_back(std::move(e));
    }
    return clips;
}

const std::vector<ClipEntry>& ClipList() {
    AssetState& s = State();
    if (!s.clips) s.clips = ReadClipList(s.root + "/clips.json", s.clipLengths);
    return *s.clips;
}

void SwitchTo(Engine& eng, std::string_view name, std::shared_ptr<json> j, std::string file,
              std::shared_ptr<SceneLoadOperation> op) {
    eng.SwitchScene(std::string(name), [j = std::move(j), file = std::move(file), op, &eng](Scene& s) {
        LoadSceneObjects(*j, file, s);
        // Runs after the new scene has woken (the switch itself runs at the end of a frame).
        if (op) eng.AtEndOfFrame([op] { op->Finish(true); });
    });
}

}  // namespace

void SceneLoadOperation::Finish(bool success) {
    if (done) return;
    done = true;
    succeeded = success;
    Completed.Raise(*this);
}

bool Assets::IsValidName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void Assets::SetContentRoot(std::string dir) {
    State().root = std::move(dir);
    ClearCache();
}

const std::string& Assets::ContentRoot() {
    return State().root;
}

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

void Assets::ClearCache() {
    AssetState& s = State();
    s.settings.reset();
    s.templates.clear();
    s.templateFiles.clear();
    s.clips.reset();
    s.clipLengths.clear();
    AnimatorController::ForgetResolved();
    AudioClip::ForgetResolved();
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
        if (cls != j.end() && (!cls->is_string() || cls->get<std::string>() != className)) {
            ContentErrors::Report(
                file, "/$class",
                "the file holds " + cls->dump() + ", not \"" + std::string(className) + "\"");
            return false;
        }
    }
    ReadOptions options;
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
    TemplateEntry& e = it->second;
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
    e.root = root;
    e.failed = root == nullptr;
    s.templateFiles[std::string(name)] = root != nullptr;
    return root;
}

bool Assets::HasTemplate(std::string_view name) {
    if (!Assets::IsValidName(name)) return false;
    AssetState& s = State();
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
    if (name.empty()) {
        Log::Error("Assets: the running scene was not loaded from a file");
        return false;
    }
    return LoadSceneNow(name);
}

bool Assets::CheckScene(std::string_view name) {
    Engine* eng = RunningEngine("scene", name);
    if (!eng) return false;
    std::shared_ptr<json> j;
    std::string file;
    int before = ContentErrors::Count();
    if (!ReadScene(name, j, file)) return false;
    for (SceneObject* r : LoadSceneObjects(*j, file, eng->AssetScene())) Destroy(*r);
    return ContentErrors::Count() == before;
}

// ---- animator controllers and clips ----

bool Assets::LoadController(std::string_view name, AnimatorController& out) {
    if (!CheckName("controller", name)) return false;
    std::string file = PathOf("controllers", name);
    json j;
    if (!ReadJsonFile(file, j)) return false;
    AnimatorController c;
    if (!ReadRecord(j, c, file)) return false;
    if (!c.name.empty() && c.name != name) {
        ContentErrors::Report(
            file, "/name",
            "the file holds the controller \"" + c.name + "\", not \"" + std::string(name) + "\"");
        return false;
    }
    c.name = name;
    c.Validate([&file](const std::string& field, const std::string& why) {
        ContentErrors::Report(file, FieldPointer(field), why);
    });
    out = std::move(c);
    return true;
}

std::optional<float> Assets::ClipLength(std::string_view name) {
    ClipList();
    const auto& lengths = State().clipLengths;
    const auto it = lengths.find(name);
    if (it == lengths.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Assets::ClipNames() {
    std::vector<std::string> names;
    for (const ClipEntry& c : ClipList()) names.push_back(c.name);
    return names;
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
        if (ReadRecord(j, read, file)) *settings = std::move(read);
    }
    // Entries that make no sense are reported and left out; the rest stands.
    settings->Prepare(file);
    s.settings = std::move(settings);
    return *s.settings;
}

}  // namespace engine
