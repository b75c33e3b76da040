#include "engine/content/Validator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete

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
            const auto inspect = [](const std::string& file, const SceneObject& built) {
                for (const ObjectCheck& check : State().objectChecks) check(file, built);
            };
            for (const auto& name : JsonFilesIn(base / "templates"))
                if (const SceneObject* t = Assets::GetTemplate(name)) inspect(Assets::PathOf("templates", name), *t);
            for (const auto& name : JsonFilesIn(base / "scenes")) Assets::CheckScene(name, inspect);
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
