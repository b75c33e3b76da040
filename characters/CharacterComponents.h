#pragma once

namespace game {

// Registers the animal, spirit and item kind component types with the engine (once per process).
void RegisterCharacterComponents();

}  // namespace game
