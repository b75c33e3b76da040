#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace benchsupport {

// The sample Game scene (from the content root already set) on a save kept in memory, with the
// Play screen open on the starter area; null when the scene does not load.
std::unique_ptr<engine::Engine> OpenSamplePlay();
// Tears the scene, the engine and the store down again.
void CloseSamplePlay(std::unique_ptr<engine::Engine>& eng);

}  // namespace benchsupport
