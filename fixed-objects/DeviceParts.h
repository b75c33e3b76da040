#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Component;
}  // namespace engine

namespace game {

// A device's set-up: true when none of its required references is missing; otherwise one
// warning names the kind, the object and the missing fields, and the device stays inert.
bool ReadyOrLogged(const engine::Component& device, const std::vector<std::string_view>& missing);

}  // namespace game
