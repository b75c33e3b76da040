#pragma once

namespace game {

// Registers the tutorial quests with the component registry.
void RegisterTutorialComponents();

}  // namespace game
