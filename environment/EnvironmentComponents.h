#pragma once

namespace game {

// Registers the doors, props, day/night listeners, lights and zones with the component registry.
void RegisterEnvironmentComponents();

}  // namespace game
