#pragma once

namespace game {

// Registers the UI framework's component types (buttons, dialogs, keypad and gates, heads-up
// panels, small popups) with the component registry, and the operations content may bind on
// them.
void RegisterUiComponents();

}  // namespace game
