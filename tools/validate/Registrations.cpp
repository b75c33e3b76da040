#include "tools/validate/Registrations.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppManager.h"
#include "game/GameHost.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/content/JsonReader.h"
#include "engine/content/Validator.h"
#include "game-data/GameDataChecks.h"
#include "tools/validate/KindChecks.h"
#include "tools/validate/ReachChecks.h"
#include "game/WorldChecks.h"

namespace validate {

namespace {

using nlohmann::json;

// The game boots into the start-up scene, which loads the game scene.
void CheckScenes() {
    const std::pair<const char*, const char*> scenes[] = {
        {game::GameHost::kStartupSceneName, "the game starts with this scene"},
        {game::AppManager::kGameSceneName, "the start-up scene loads this scene"}};
    for (const auto& [name, why] : scenes) {
        if (!engine::Assets::HasScene(name))
            engine::ContentErrors::Report(engine::Assets::PathOf("scenes", name), "",
                                          std::string("missing: ") + why);
    }
}

// Colliders of a negative size: read the object files as written (templates, the areas' files
// and scenes), since a collider takes any number it is given.
void CheckCollidersIn(const json& root, const std::string& file, const std::string& rootPointer) {
    struct Object {
        const json* node;
        std::string pointer;
        int depth;
    };
    std::vector<Object> objects{{&root, rootPointer, 0}};
    while (!objects.empty()) {
        const auto [object, pointer, depth] = objects.back();
        objects.pop_back();
        // Deeper than content may nest has been reported by the loader.
        if (!object->is_object() || depth > engine::kMaxJsonDepth / 2) continue;
        if (const auto components = object->find("components");
            components != object->end() && components->is_array()) {
            for (size_t i = 0; i < components->size(); i++) {
                const json& c = (*components)[i];
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
                const std::string type = c["type"].get<std::string>();
                const std::string at = pointer + "/components/" + std::to_string(i);
                const char* field = type == "CircleCollider2D"                               ? "radius"
                                    : type == "BoxCollider2D" || type == "CapsuleCollider2D" ? "size"
                                                                                             : nullptr;
                if (field == nullptr || !c.contains(field)) continue;
                const json& value = c[field];
                bool negative = value.is_number() && value.get<double>() < 0;
                if (value.is_array())
                    for (const json& v : value) negative |= v.is_number() && v.get<double>() < 0;
                if (negative)
                    engine::ContentErrors::Report(
                        file, at + "/" + field, "a collider's " + std::string(field) + " cannot be negative");
            }
        }
        if (const auto children = object->find("children");
            children != object->end() && children->is_array()) {
            for (size_t i = 0; i < children->size(); i++)
                objects.push_back({&(*children)[i], pointer + "/children/" + std::to_string(i), depth + 1});
        }
    }
}

void CheckColliderSizes() {
    const std::filesystem::path root(engine::Assets::ContentRoot());
    for (const char* folder : {"templates", "areas", "scenes"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root / folder, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            // A file that does not parse has been reported by the loader already.
            const std::string file = engine::Assets::PathOf(folder, entry.path().stem().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            json j = json::parse(text, nullptr, false, true);
            if (j.is_discarded()) continue;
            if (std::string(folder) == "scenes") {
                if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) continue;
                for (size_t i = 0; i < j["objects"].size(); i++)
                    CheckCollidersIn(j["objects"][i], file, "/objects/" + std::to_string(i));
            } else {
                CheckCollidersIn(j, file, "");
            }
        }
    }
}

}  // namespace

void RegisterContentTypes() {
    // The same component types the game registers, so content reads as it does in the game.
    game::GameHost::RegisterComponents();
    // The configuration classes and the game's own content rules. What placed objects bring into
    // play is judged before the game data checks let the configurations go.
    RegisterReachChecks();
    game::RegisterGameDataChecks();
    game::RegisterWorldChecks();
    engine::Validator::AddObjectCheck(CheckKinds);
    engine::Validator::AddCheck("scenes", CheckScenes);
    engine::Validator::AddCheck("collider sizes", CheckColliderSizes);
}

}  // namespace validate
