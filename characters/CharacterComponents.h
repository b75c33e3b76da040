#pragma once

namespace game {

// Registers the animal and spirit component types with the engine (once per process).
void RegisterCharacterComponents();

}  // namespace game
