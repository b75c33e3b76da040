#include "engine/content/Validator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentRead.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

struct ValidatorState {
    std::vector<std::pair<std::string, Validator::Check>> checks;
    std::vector<Validator::ObjectCheck> objectChecks;
    std::map<std::string, Validator::ConfigReader, std::less<>> configs;
};

ValidatorState& State() {
    static ValidatorState s;
    return s;
}

// The names of the .json files directly in a folder, sorted (so reports come in a stable order).
std::vector<std::string> JsonFilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The text meshes of the built content and the cameras they can be seen through, gathered as the
// files are built and judged once all of them are: a template's text is seen through the
// scenes' cameras.
class TextSizes {
public:
    void Gather(const std::string& file, const SceneObject& root) {
        for (const TextMesh* t : root.GetComponentsInChildren<TextMesh>(true))
            texts.push_back({ContentFileOf(t->GetSceneObject(), file), ObjectPath(t->GetSceneObject()),
                             t->GetCharacterSize(), std::abs(t->GetTransform().GetLossyScale().y)});
        for (const Camera* c : root.GetComponentsInChildren<Camera>(true))
            widestView = std::max(widestView, c->GetOrthographicSize());
    }

    // Reports each text whose line is lower than Validator::kMinTextPixels on the screen.
    void Report() const {
        if (widestView <= 0) return;  // no camera: nothing is seen
        const ProjectSettings& settings = Assets::Settings();
        const float pixelsPerUnit = static_cast<float>(settings.screenHeight) / (2 * widestView);
        for (const Text& t : texts) {
            const float pixels = t.characterSize * t.scale * pixelsPerUnit;
            if (pixels >= Validator::kMinTextPixels) continue;
            char numbers[256];
            std::snprintf(numbers, sizeof numbers,
                          "\" has a TextMesh whose characterSize %g draws its line %.1f pixels high on the "
                          "%d x %d screen; at least %g can be read",
                          static_cast<double>(t.characterSize), static_cast<double>(pixels), settings.screenWidth,
                          settings.screenHeight, static_cast<double>(Validator::kMinTextPixels));
            ContentErrors::Report(t.file, "", "\"" + t.path + numbers);
        }
    }

private:
    struct Text {
        std::string file;
        std::string path;
        float characterSize;
        float scale;
    };
    std::vector<Text> texts;
    float widestView = 0;  // the largest orthographic size
};

}  // namespace

void Validator::AddCheck(std::string name, Check check) {
    State().checks.emplace_back(std::move(name), std::move(check));
}

void Validator::AddObjectCheck(ObjectCheck check) { State().objectChecks.push_back(std::move(check)); }

void Validator::AddConfigReader(std::string className, ConfigReader reader) {
    State().configs[std::move(className)] = std::move(reader);
}

void Validator::Clear() {
    State().checks.clear();
    State().objectChecks.clear();
    State().configs.clear();
}

int Validator::Run(const std::string& root) {
    const std::string savedRoot = Assets::ContentRoot();
    Assets::SetContentRoot(root);
    const int before = ContentErrors::Count();
    {
        Engine engine;
        std::filesystem::path base(root);
        std::error_code ec;
        if (!std::filesystem::is_directory(base, ec)) {
            ContentErrors::Report(root, "", "no such content folder");
        } else {
            Assets::Settings();
            for (const auto& cls : JsonFilesIn(base / "config")) {
                auto it = State().configs.find(cls);
                if (it != State().configs.end()) {
                    it->second(cls);
                } else {
                    ContentErrors::Report(Assets::PathOf("config", cls), "",
                                          "no configuration type is registered for \"" + cls + "\"");
                }
            }
            for (const auto& name : JsonFilesIn(base / "controllers")) {
                AnimatorController controller;
                Assets::LoadController(name, controller);
            }
            // A world without sound needs no clip list.
            if (std::filesystem::exists(base / "clips.json", ec)) Assets::ClipNames();
            // Without a sprite library every sprite draws as a labelled box: not an error.
            if (std::filesystem::exists(base / "sprites.json", ec)) Assets::SpriteNames();
            // Without a sound library every clip plays the window's tick: not an error either. With
            // one, each clip the files below name needs its sound (the reading reports those).
            if (std::filesystem::exists(base / "sounds.json", ec)) Assets::SoundNames();
            TextSizes texts;
            const auto inspect = [&texts](const std::string& file, const SceneObject& built) {
                texts.Gather(file, built);
                for (const ObjectCheck& check : State().objectChecks) check(file, built);
            };
            for (const auto& name : JsonFilesIn(base / "templates"))
                if (const SceneObject* t = Assets::GetTemplate(name)) inspect(Assets::PathOf("templates", name), *t);
            for (const auto& name : JsonFilesIn(base / "scenes")) Assets::CheckScene(name, inspect);
            texts.Report();
            for (auto& [name, check] : State().checks) {
                int n = ContentErrors::Count();
                check();
                if (ContentErrors::Count() != n)
                    Log::Info("validate: check \"" + name + "\" reported problems");
            }
        }
    }
    Assets::SetContentRoot(savedRoot);
    return ContentErrors::Count() - before;
}

}  // namespace engine
