#pragma once

#include <string>
#include <vector>
#include "engine/core/FieldVisitor.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace game {

// The parts of the records set on a kind's template that every kind shares. Each kind's record
// derives from them and keeps its own VisitFields, which calls the Visit* pieces below among
// its own fields: the content keeps the order in which each kind has always read its fields.

// Who the character is: its name, gender, rarity and strengths.
template <class Strength, Strength kDefaultStrength>
struct CharacterIdentityInfo {
    std::string name = "?????";
    game::Gender gender = game::Gender::Male;
    game::RarityLevel rarityLevel = game::RarityLevel::Common;
    Strength strengths = kDefaultStrength;
    int strengthLevel = 1;

    game::Gender Gender() const { return gender; }
    game::RarityLevel RarityLevel() const { return rarityLevel; }
    Strength Strengths() const { return strengths; }
    int StrengthLevel() const { return strengthLevel; }

protected:
    void VisitName(engine::FieldVisitor& v) { engine::Visit(v, "name", name); }
    // gender, rarityLevel, strengths, strengthLevel.
    void VisitStrengths(engine::FieldVisitor& v) {
        engine::Visit(v, "gender", gender);
        engine::Visit(v, "rarityLevel", rarityLevel);
        engine::Visit(v, "strengths", strengths);
        engine::Visit(v, "strengthLevel", strengthLevel);
    }
};

// The ids that pick a character's look among the prefabs of its kind.
struct CharacterTypeInfo {
    int typeId = 0;
    int subtypeId = 0;
    int subtype2Id = 0;
    int prefabId = 0;

    int TypeId() const { return typeId; }
    int SubtypeId() const { return subtypeId; }
    int Subtype2Id() const { return subtype2Id; }
    int PrefabId() const { return prefabId; }

protected:
    void VisitTypeIds(engine::FieldVisitor& v) {
        engine::Visit(v, "typeId", typeId);
        engine::Visit(v, "subtypeId", subtypeId);
        engine::Visit(v, "subtype2Id", subtype2Id);
        engine::Visit(v, "prefabId", prefabId);
    }
};

// What a character that is cared for eats, hates and leaves behind, how often it falls ill and
// how long each care waits before it can be given again. Config is the kind's configuration,
// whose global lists and poo item stand in while the matching useGlobal flag is set.
template <class Strength, Strength kDefaultStrength, class Config>
struct CareInfo : CharacterIdentityInfo<Strength, kDefaultStrength> {
    bool useGlobalFavFoods = true;
    std::vector<FoodData> favFoodsData{FoodData(), FoodData(), FoodData()};
    bool useGlobalHateFoods = true;
    std::vector<FoodData> hateFoodsData;
    bool useGlobalPoo = true;
    ItemData pooData;
    // Percent.
    float sickChance = 50;
    int maxEatTimes = 5;
    // Seconds.
    float eatCooldown = 10;
    float brushTeethCooldown = 10;
    float rubSoapCooldown = 10;
    float excreteCooldown = 10;

    float SickChance() const { return sickChance; }
    int MaxEatTimes() const { return maxEatTimes; }
    float EatCooldown() const { return eatCooldown; }
    float BrushTeethCooldown() const { return brushTeethCooldown; }
    float RubSoapCooldown() const { return rubSoapCooldown; }
    float ExcreteCooldown() const { return excreteCooldown; }
    const std::vector<FoodData>& FavFoodsData() const {
        return useGlobalFavFoods ? Config::Data().FavFoodsData() : favFoodsData;
    }
    const std::vector<FoodData>& HateFoodsData() const {
        return useGlobalHateFoods ? Config::Data().HateFoodsData() : hateFoodsData;
    }
    const ItemData& PooData() const { return useGlobalPoo ? Config::Data().PooData() : pooData; }

protected:
    // The foods, the poo and sickChance.
    void VisitFoods(engine::FieldVisitor& v) {
        engine::Visit(v, "useGlobalFavFoods", useGlobalFavFoods);
        engine::Visit(v, "favFoodsData", favFoodsData);
        engine::Visit(v, "useGlobalHateFoods", useGlobalHateFoods);
        engine::Visit(v, "hateFoodsData", hateFoodsData);
        engine::Visit(v, "useGlobalPoo", useGlobalPoo);
        engine::Visit(v, "pooData", pooData);
        engine::Visit(v, "sickChance", sickChance);
    }
    // maxEatTimes, eatCooldown.
    void VisitEating(engine::FieldVisitor& v) {
        engine::Visit(v, "maxEatTimes", maxEatTimes);
        engine::Visit(v, "eatCooldown", eatCooldown);
    }
    // brushTeethCooldown, rubSoapCooldown, excreteCooldown.
    void VisitCooldowns(engine::FieldVisitor& v) {
        engine::Visit(v, "brushTeethCooldown", brushTeethCooldown);
        engine::Visit(v, "rubSoapCooldown", rubSoapCooldown);
        engine::Visit(v, "excreteCooldown", excreteCooldown);
    }
};

}  // namespace game
