#pragma once

namespace game {

// Registers the component types of the world and of the characters, items, spots and dock that
// content files may name.
void RegisterWorldComponents();

}  // namespace game
