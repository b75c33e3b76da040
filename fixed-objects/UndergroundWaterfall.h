#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/Waterfall.h"
#include "game-data/IdentityRecords.h"

namespace game {

class Animal;
class IdleSpot;
class Item;

// The waterfall of the underground, a puzzle: it stops when every nest (an idle spot elsewhere in
// the area) holds what it asks for, and runs again as soon as one loses it. A nest is satisfied
// when the first animal it holds is the animal it asks for, or the first item it holds is the item
// it asks for. At set-up the water runs and then follows the nests, without animation.
class UndergroundWaterfall : public Waterfall {
public:
    struct NestData {
        engine::Ref<IdleSpot> idleSpot;
        // Four zero ids by default: the None template of each family, which nothing real is.
        AnimalData requestAnimalData;
        ItemData requestItemData;

        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<NestData> nests;

    // Starts or stops the water from the nests; during a change, tried again every 0.1 s until
    // the change has ended.
    void CheckNests(bool animate);
    static bool IsSatisfied(const NestData& nest);

    void HandleNestAnimal(Animal& animal, bool animate);
    void HandleNestItem(Item& item, bool animate);

    std::vector<std::string_view> MissingReferences() const override;

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "UndergroundWaterfall"; }

protected:
    std::string_view SolveType() const override { return "UgWaterfall"; }
};

}  // namespace game
