#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/SoundLibrary.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class SceneObject;
class Transform;
struct AnimatorController;
struct ProjectSettings;

// A scene load that completes on a later frame: the running scene is replaced at the end of
// the frame after the request, then IsDone turns true and Completed is raised.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string scene) : sceneName(std::move(scene)) {}

    const std::string& SceneName() const { return sceneName; }
    bool IsDone() const { return done; }
    // False when the scene file was missing or unreadable (the running scene stays).
    bool Succeeded() const { return succeeded; }
    float Progress() const { return done ? 1.0f : 0.0f; }

    Event<SceneLoadOperation&> Completed;

    // Internal: called by the loader.
    void Finish(bool success);

private:
    std::string sceneName;
    bool done = false;
    bool succeeded = false;
};

// Content loaded by name from the content root:
//   settings.json               project settings
//   config/<ClassName>.json     configuration assets
//   templates/<name>.json       object templates
//   scenes/<name>.json          scenes
//   <folder>/<name>.json        parts: objects that scenes and templates include in their place
//                               ({"include": "<folder>/<name>"}, see ObjectLoader.h)
//   controllers/<name>.json     animator controllers
//   clips.json                  audio clips (names and lengths)
//   sprites.json                the sprite library (names to pictures, tints and sizes)
//   sounds.json                 the sound library (clip names to theme sounds or notes)
// Every problem in a file is logged with the file and the JSON path; the faulty object or
// asset is skipped and the program goes on.
//
// Controllers and clips are found by name when first asked for: from the first use of the
// content layer on, AnimatorController::Find and AudioClip::Find turn to these files for names
// that code did not register.
class Assets {
public:
    static void SetContentRoot(std::string dir);
    static const std::string& ContentRoot();  // "content" by default
    // Where a program finds its content when told nothing: a "content" folder (one holding
    // settings.json) beside the executable or up to three folders above it, then the source
    // tree's, then the working directory's. Empty when there is none.
    static std::string FindContentRoot();
    // The file of a content asset under the root, e.g. PathOf("config", "GameConfig").
    static std::string PathOf(std::string_view folder, std::string_view name);
    // Asset names come from content and code; they name a file inside one folder and nothing
    // else: never empty, and without '/', '\\', ".." or a zero byte.
    static bool IsValidName(std::string_view name);

    // Reads config/<className>.json into `out`; fields the file leaves out keep their values.
    // False (with a log line naming the file and the JSON path) when the file is missing or
    // malformed, a field is wrong, or its top-level "$class" names another class; a copyable
    // `out` is then left as it was.
    template <VisitableRecord T>
    static bool LoadConfig(std::string_view className, T& out) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T staged = out;
            if (!LoadConfigWith(className, [&staged](FieldVisitor& v) { staged.VisitFields(v); }))
                return false;
            out = std::move(staged);
            return true;
        } else {
            return LoadConfigWith(className, [&out](FieldVisitor& v) { out.VisitFields(v); });
        }
    }
    static bool LoadConfigWith(std::string_view className, RecordVisit visit);
    static bool HasConfig(std::string_view className);

    // templates/<name>.json, loaded on first use into the engine's asset scene (templates never
    // wake). Null with a log line when missing or invalid. Copy it with engine::Instantiate.
    static SceneObject* GetTemplate(std::string_view name);
    // Whether the template file exists and parses; works before any engine exists.
    static bool HasTemplate(std::string_view name);
    // Instantiate(GetTemplate(name), parent), or null with a log line.
    static SceneObject* InstantiateTemplate(std::string_view name, Transform* parent = nullptr);
    // The name of the loaded template whose root this is; empty for any other object.
    static std::string TemplateNameOf(const SceneObject* object);
    // Whether the template is being built right now (a copy of it inside itself never ends).
    static bool IsTemplateLoading(std::string_view name);

    // scenes/<name>.json replaces the running scene (at the end of the current frame, or at
    // once outside a frame). False, with a log line, when the file is missing or malformed.
    static bool LoadSceneNow(std::string_view name);
    // Completes on a later frame (see SceneLoadOperation).
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Loads the running scene again from its file.
    static bool ReloadActiveScene();
    static bool HasScene(std::string_view name);
    // Builds scenes/<name>.json into the engine's asset scene, where nothing wakes, hands each
    // built root to `inspect` (when given), and destroys it again: every problem is reported.
    // False if there was any.
    static bool CheckScene(std::string_view name,
                           const std::function<void(const std::string& file, const SceneObject& root)>& inspect = {});

    // controllers/<name>.json: one animator controller record, read strictly into `out`. What
    // cannot work (a next state, default state or transition naming no state, a condition on a
    // missing parameter, a duplicate name, a length that is not positive) is reported with the
    // file and the JSON path and dropped or fixed; the rest of the controller is kept. False, with
    // a report and `out` left alone, when the file is missing or malformed, a field is wrong, or
    // its "name" names another controller.
    static bool LoadController(std::string_view name, AnimatorController& out);

    // The length in seconds of a clip listed in clips.json, or nothing. The list is read on first
    // use; an entry that cannot work is reported once (file and JSON path) and left out, and the
    // rest of the list stands. A missing or malformed file is reported once and lists nothing.
    static std::optional<float> ClipLength(std::string_view name);
    // The clips clips.json lists, in file order (read on first use, as above).
    static std::vector<std::string> ClipNames();

    // The picture of a sprite listed in sprites.json, or nothing. The list is read on first use,
    // as the clip list is; a world without the file has no pictures (every sprite then draws as
    // a labelled box). Sprite renderers ask for these through SpriteLibrary.
    static std::optional<SpritePicture> SpritePictureOf(std::string_view name);
    // The sprites sprites.json lists, in file order.
    static std::vector<std::string> SpriteNames();

    // How a clip listed in sounds.json sounds, or nothing. The list is read on first use, as the
    // clip list is; an entry naming no clip of clips.json is reported, and so is one whose notes
    // outlast the clip. A world without the file has no sounds (the front end plays a tick for
    // every clip). The front end asks for these through SoundLibrary.
    static std::optional<SoundRecipe> SoundOf(std::string_view name);
    // The sounds sounds.json lists, in file order.
    static std::vector<std::string> SoundNames();
    // Whether the content has a sound library (then every clip it names needs a sound).
    static bool HasSoundLibrary();

    // settings.json (defaults, with a log line, when missing or invalid).
    static const ProjectSettings& Settings();

    // Forgets cached templates, settings, controllers, clips and failures (after content files
    // changed).
    static void ClearCache();
};

}  // namespace engine
