#pragma once

// What the world asks of content, for the content validator: every scene's world holds one area
// per AreaId in order, each area sets its three parents and has a ground "Field" (a trigger on
// "PhysicalObject" at a depth of 150 to 250) below it, and what it holds stands within its
// length; ids name entries that exist (areas,
// characters, spots at their index); every draggable object sets what it cannot work without;
// every water area's rows are higher than 0.

#include <string>
#include <utility>

namespace engine {
class SceneObject;
}

namespace game {

// A float as a player would write it: -5, 0.5.
std::string NumberText(float value);

// Problems of the objects of one content file, each named by its path.
class ObjectReport {
public:
    explicit ObjectReport(std::string f) : file(std::move(f)) {}
    void Problem(const engine::SceneObject& object, const std::string& message) const;

private:
    std::string file;
};

// Registers the world checks with engine::Validator, which runs them on every template and
// scene it builds.
void RegisterWorldChecks();

// The world checks of one built template or scene root read from `file`.
void CheckWorldObjects(const std::string& file, const engine::SceneObject& root);

// Runs the world checks over the current content root; every problem is reported through
// engine::ContentErrors with the file it concerns and the object it names.
void CheckWorldContent();

}  // namespace game
