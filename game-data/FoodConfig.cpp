/*
 * Describes the food configuration's fields to a visitor and picks what a cooking yields.
 * GetCookResult scores each recipe against the supplied ingredients through Match, then draws
 * among the fits.
 */
#include "game-data/FoodConfig.h"

#include <algorithm>

#include "game-data/ConfigRecords.h"

namespace game {

namespace {

// A whole number from 0 to 99.
int Percent(engine::Random& random) {
    return random.Range(0, 100);
}

struct Fit {
    int matched = 0;
    int unmatched = 0;
};

// Takes each ingredient, in order, out of the recipe's remaining materials.
Fit Match(const std::vector<ItemData>& materials, const std::vector<ItemData>& ingredients) {
    // Works on a copy and erases each hit, so a material is used once: materials A, A against
    // ingredients A, B give one matched and one unmatched.
    std::vector<ItemData> remaining = materials;
    Fit fit;
    for (const ItemData& ingredient : ingredients) {
        auto it = std::find_if(remaining.begin(), remaining.end(),
                               [&](const ItemData& m) { return SameKind(m, ingredient); });
        if (it != remaining.end()) {
            remaining.erase(it);
            fit.matched++;
        } else {
            fit.unmatched++;
        }
    }
    return fit;
}

}  // namespace

void FoodConfig::SpecialFoodConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "foodData", foodData);
}

void FoodConfig::StarterFoodConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "foodData", foodData);
}

void FoodConfig::CookConfig::MethodConfig::RecipeConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "materialsData", materialsData);
    Visit(v, "resultData", resultData);
}

void FoodConfig::CookConfig::MethodConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "recipes", recipes);
    Visit(v, "wasteData", wasteData);
}

ItemData FoodConfig::CookConfig::GetCookResult(CookMethod method, const std::vector<ItemData>& materials,
                                               engine::Random& random) const {
    const MethodConfig* m = ElementAt(methods, static_cast<int>(method), "FoodConfig.Cook.methods");
    if (m == nullptr) return {};

    struct Candidate {
        const game::FoodData* result;
        int score;
    };
    std::vector<Candidate> candidates;
    for (const MethodConfig::RecipeConfig& recipe : m->recipes) {
        const int size = static_cast<int>(recipe.materialsData.size());
        const Fit fit = Match(recipe.materialsData, materials);
        // The first test drops a recipe without materials, which would otherwise fit with 0 of 0.
        // For two materials, three ingredients with both present leave one over and go on to the
        // roll; four leave two over and fail.
        if (fit.matched < 1 || fit.matched != size || fit.unmatched > 1) continue;
        // One ingredient too many still makes the dish three times in four.
        if (fit.unmatched == 1 && Percent(random) > 74) continue;
        candidates.push_back({&recipe.resultData, size});
    }

    int best = 0;
    const game::FoodData* chosen = nullptr;
    for (const Candidate& c : candidates) {
        // The first fit is taken without a roll, since its score is at least 1 and best starts at
        // 0. Of three equal fits the last wins half the time, the other two a quarter each.
        if (c.score > best || (c.score == best && Percent(random) >= 50)) {
            chosen = c.result;
            best = c.score;
        }
    }
    if (chosen == nullptr) return m->wasteData;
    ItemData result;  // a new record with the recipe's four ids, not the recipe's food record
    static_cast<IdentityRecord&>(result) = *chosen;
    return result;
}

void FoodConfig::CookConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "methods", methods);
}

void FoodConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "specialFoods", specialFoods);
    Visit(v, "starterFoods", starterFoods);
    Visit(v, "cook", cook);
}

}  // namespace game
