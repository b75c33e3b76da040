/*
 * Compares items and animals with the kind a record names, and sends a puzzle's solve event at
 * most once per SolveReport.
 */
#include "fixed-objects/PuzzleSolve.h"

#include "characters/animal/Animal.h"
#include "engine/services/Services.h"
#include "game-data/EnumNames.h"
#include "items/Item.h"
#include "world/Area.h"
#include "world/FixedObject.h"

namespace game {

bool IsKindOf(const Item* item, const ItemData& kind) {
    return item && SameKind(item->data.ToItemData(), kind);
}

bool IsKindOf(const Animal* animal, const AnimalData& kind) {
    return animal && SameKind(animal->data.GetAnimalData(), kind);
}

void SolveReport::Send(FixedObject& puzzle, bool analyticsEvent, const std::string& name,
                       std::string_view type) {
    // A call with the event off does not use up the report: a later call with it on still sends.
    if (!analyticsEvent || isReported) return;
    isReported = true;
    // A puzzle outside any area is logged with the area "None".
    const Area* area = puzzle.GetAreaParent();
    const std::string areaName =
        area ? EnumNameOrNumber(static_cast<AreaId>(area->GetAreaId())) : std::string("None");
    engine::Services::Analytics().LogEvent(
        "World_SolvePuzzles", {{"Area", areaName}, {"Name", name}, {"Type", std::string(type)}});
}

}  // namespace game
