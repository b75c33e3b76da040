#pragma once

// What the puzzles of the secret places share: the key test (an item or animal is the one asked
// for when all four identity numbers match) and the one-time solve report to analytics.

#include <string>
#include <string_view>

#include "game-data/IdentityRecords.h"

namespace game {

class Animal;
class FixedObject;
class Item;

// True when the item (the animal) exists and is of the kind the record names, all four ids equal.
// A record of four zeros names the None template of its family, which no real object is.
bool IsKindOf(const Item* item, const ItemData& kind);
bool IsKindOf(const Animal* animal, const AnimalData& kind);

// The first solve of one puzzle (a door of the cave, a waterfall, a tower, a door) sent as
// "World_SolvePuzzles" with "Area" (the name of the area that holds the puzzle), "Name" and
// "Type", once for as long as the report lives, and only when the puzzle's analyticsEvent is on.
class SolveReport {
public:
    // Sends the event unless it was sent before or `analyticsEvent` is off.
    void Send(FixedObject& puzzle, bool analyticsEvent, const std::string& name, std::string_view type);
    bool IsReported() const { return isReported; }

private:
    bool isReported = false;
};

}  // namespace game
