#pragma once

namespace engine {

class Engine;

// Registers every rendering, toolkit, animator and audio component type with the component
// registry, under its class name.
void RegisterToolkitComponents();

// Adds the frame-loop modules these components need, unless present: input, touch routing,
// renderer visibility and the audio mixer (a recording one).
void AddToolkitModules(Engine& engine);

}  // namespace engine
