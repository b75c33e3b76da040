#pragma once

#include <string>

namespace engine {

class SceneObject;

// Where an object stands in its hierarchy, for log lines and reports: "World/FrontManor/Objects/Crate".
std::string ObjectPath(const SceneObject& object);

}  // namespace engine
