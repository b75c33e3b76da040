#pragma once

namespace game {

// Registers the application shell's component types (start-up, game manager, pools, world and
// areas, UI objects and popups) with the component registry, so content files can name them.
void RegisterShellComponents();

}  // namespace game
