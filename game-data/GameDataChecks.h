#pragma once

// What the game data asks of content, for the content validator: the eight configuration
// classes, and the rules their data must keep (counts such as three currencies and five
// rarity levels, non-empty style and costume lists whose position 0 is the fallback, every
// identity named by a recipe, a stone or an evolution stage resolving to a template entry).

namespace game {

// Registers the configuration classes and the game data checks with engine::Validator.
void RegisterGameDataChecks();

// Runs the game data checks over the current content root; every problem is reported through
// engine::ContentErrors with the file and the JSON path it concerns.
void CheckGameDataContent();

// Drops every held configuration asset, so the next reads load them again.
void UnloadConfigs();

}  // namespace game
