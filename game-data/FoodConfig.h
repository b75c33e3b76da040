#pragma once

// The configuration asset of foods: the special foods that the discovery book tracks, the
// starter foods of the dock's food boxes, and the recipes of the two cooking machines.

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "game-data/ConfigAsset.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace game {

class FoodConfig : public ConfigAsset<FoodConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "FoodConfig";

    // A food whose discovery is recorded; its position is the special food id.
    struct SpecialFoodConfig {
        game::FoodData foodData;
        const game::FoodData& FoodData() const { return foodData; }
        void VisitFields(engine::FieldVisitor& v);
    };

    // A food that the dock creates into its food boxes.
    struct StarterFoodConfig {
        game::FoodData foodData;
        const game::FoodData& FoodData() const { return foodData; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct CookConfig {
        struct MethodConfig {
            struct RecipeConfig {
                // The ingredients; an identity listed twice stands for two ingredients.
                std::vector<ItemData> materialsData;
                game::FoodData resultData;

                const std::vector<ItemData>& MaterialsData() const { return materialsData; }
                const game::FoodData& ResultData() const { return resultData; }
                void VisitFields(engine::FieldVisitor& v);
            };

            std::vector<RecipeConfig> recipes;
            // What a cooking that fits no recipe gives.
            ItemData wasteData;

            const std::vector<RecipeConfig>& Recipes() const { return recipes; }
            const ItemData& WasteData() const { return wasteData; }
            void VisitFields(engine::FieldVisitor& v);
        };

        // Indexed by CookMethod.
        std::vector<MethodConfig> methods;
        const std::vector<MethodConfig>& Methods() const { return methods; }

        // What a machine cooking `method` makes of `materials`: the food of the fitting recipe
        // with the most ingredients, or the method's waste. A recipe fits when every one of
        // its materials is supplied and at most one ingredient is left over; one with a
        // leftover counts three times in four, and among equally large fits each later one
        // replaces the choice with even odds. A method that the asset lacks gives an empty
        // record (logged).
        ItemData GetCookResult(CookMethod method, const std::vector<ItemData>& materials,
                               engine::Random& random = engine::Random::Shared()) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<SpecialFoodConfig> specialFoods;
    std::vector<StarterFoodConfig> starterFoods;
    CookConfig cook;

    static const std::vector<SpecialFoodConfig>& SpecialFoods() { return Instance().specialFoods; }
    static const std::vector<StarterFoodConfig>& StarterFoods() { return Instance().starterFoods; }
    static const CookConfig& Cook() { return Instance().cook; }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
