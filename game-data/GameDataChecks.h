#pragma once

// What the game data asks of content, for the content validator: the eight configuration
// classes, and the rules their data must keep (counts such as three currencies and five
// rarity levels, non-empty style and costume lists whose position 0 is the fallback, every
// identity named by a recipe, a stone or an evolution stage resolving to a template entry).

#include <string>
#include <vector>

namespace game {

// Registers the configuration classes and the game data checks with engine::Validator.
void RegisterGameDataChecks();

// Runs the game data checks over the current content root; every problem is reported through
// engine::ContentErrors with the file and the JSON path it concerns.
void CheckGameDataContent();

// Every template that the configuration assets name: the file, the JSON pointer of the field in
// the canonical form (a table by position, "/prefab/food/3"), and the name.
struct NamedTemplate {
    std::string file;
    std::string pointer;
    std::string name;
};
std::vector<NamedTemplate> ConfigTemplateNames();

// What is wrong with an integer range (a Vector2Int) written from x down to a lower y.
std::string RangeProblem(int x, int y);

// Drops every held configuration asset, so the next reads load them again.
void UnloadConfigs();

}  // namespace game
