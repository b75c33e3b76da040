#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/Assets.h"

namespace engine {

// Loads everything under a content root and reports every problem: settings.json, every
// configuration asset (read through the type registered for its class name), every animator
// controller, the clip list, the sprite library and the sound library (when there are some), every
// template and every scene (built where nothing wakes, with the parts they include; with a sound
// library, a clip they name that has no sound in it is reported), and every text mesh of the
// templates and scenes whose letters would be too
// small to read on the settings' screen through the widest view of the scenes' cameras
// (templates are shown in those scenes). Checks added by the game run afterwards and
// report through ContentErrors::Report.
class Validator {
public:
    // The least height of a line of text, in pixels of the settings' screen, that can be read.
    static constexpr float kMinTextPixels = 20;

    using Check = std::function<void()>;
    // Looks at one built template or scene root; `file` is the content file it came from (what
    // stands in an included part came from ContentFileOf's file).
    using ObjectCheck = std::function<void(const std::string& file, const SceneObject& root)>;
    using ConfigReader = std::function<bool(std::string_view className)>;

    static void AddCheck(std::string name, Check check);
    // Runs on every template and every scene root as the validator builds them (each is built
    // once, so what its loading reports is reported once).
    static void AddObjectCheck(ObjectCheck check);
    // The C++ type behind config/<className>.json.
    template <VisitableRecord T>
    static void AddConfig(std::string className) {
        AddConfigReader(std::move(className), [](std::string_view cls) {
            T record{};
            return Assets::LoadConfig(cls, record);
        });
    }
    static void AddConfigReader(std::string className, ConfigReader reader);
    static void Clear();

    // Validates the content under `root` (the content root is restored afterwards). Returns
    // the number of problems reported; 0 means clean. Makes its own engine.
    static int Run(const std::string& root);
};

}  // namespace engine
