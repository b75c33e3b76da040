/*
 * Checks how GetCookResult chooses a recipe for a set of ingredients, including the random draws
 * it makes on the way. Make and Cook build a small configuration in memory, and ScriptedRandom
 * hands out fixed draws and records the bounds asked for. The tests check the number of draws as
 * well as the result, so a change in when or in what order the code draws will fail them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataFixtures.h"
#include "engine/core/Log.h"
#include "game-data/FoodConfig.h"

namespace game {
namespace {

using Recipe = FoodConfig::CookConfig::MethodConfig::RecipeConfig;

const ItemData kApple(1, 0, 0, 7);
const ItemData kOrange(1, 0, 0, 8);
const ItemData kLemon(1, 0, 0, 9);
// Its prefabId is 1, which is why the tables below write a result of 1 for the waste.
const ItemData kWaste(1, 0, 0, 1);

Recipe Make(std::vector<ItemData> materials, int result) {
    Recipe r;
    r.materialsData = std::move(materials);
    r.resultData = FoodData(result);
    return r;
}

// Methods are found by the position of their CookMethod value. Crush is 1, so two entries are
// needed, and Bake at 0 keeps its defaults.
FoodConfig::CookConfig Cook(std::vector<Recipe> recipes) {
    FoodConfig::CookConfig cook;
    cook.methods.resize(2);
    cook.methods[static_cast<int>(CookMethod::Crush)].recipes = std::move(recipes);
    cook.methods[static_cast<int>(CookMethod::Crush)].wasteData = kWaste;
    return cook;
}

struct CookCase {
    const char* what;
    std::vector<Recipe> recipes;
    std::vector<ItemData> ingredients;
    std::vector<int> draws;  // every draw the cooking makes, in order
    int result;              // prefabId of the food, or 1 for the waste
};

TEST(GetCookResult, PicksTheLargestFittingRecipe) {
    const Recipe a = Make({kApple, kApple}, 100);
    const Recipe b = Make({kApple}, 200);
    // A recipe that leaves one ingredient over costs a draw: 74 keeps it as a candidate, 75 drops
    // it. With two apples, A fits exactly without a draw and B takes the draw for its extra apple,
    // so A wins as the larger one either way. With two left over, or a material missing, a recipe
    // is out without drawing.
    const CookCase cases[] = {
        {"exact A beats B with an extra apple", {a, b}, {kApple, kApple}, {74}, 100},
        {"A still wins when B is dropped", {a, b}, {kApple, kApple}, {75}, 100},
        {"one extra apple keeps A on 74", {a}, {kApple, kApple, kApple}, {74}, 100},
        {"one extra apple drops A on 75", {a}, {kApple, kApple, kApple}, {75}, 1},
        {"two extras never fit", {b}, {kApple, kOrange, kLemon}, {}, 1},
        {"a missing material never fits", {a}, {kApple}, {}, 1},
        {"no ingredients give the waste", {a, b}, {}, {}, 1},
        {"an empty recipe never fits", {Make({}, 300)}, {kApple}, {}, 1},
        {"order does not matter", {Make({kApple, kOrange}, 400)}, {kOrange, kApple}, {}, 400},
        {"counts of equal identities do", {Make({kApple, kOrange}, 400)}, {kOrange, kOrange}, {}, 1},
        {"an exact fit needs no draw", {b}, {kApple}, {}, 200},
    };
    for (const CookCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FoodConfig::CookConfig cook = Cook(c.recipes);
        test::ScriptedRandom random(c.draws);
        const ItemData result = cook.GetCookResult(CookMethod::Crush, c.ingredients, random);
        EXPECT_TRUE(SameKind(result, ItemData(1, 0, 0, c.result))) << result.prefabId;
        EXPECT_EQ(random.Left(), 0u) << "fewer draws than scripted";
        // Each recorded call must ask for the bounds 0 and 100.
        for (const auto& [min, max] : random.calls) {
            EXPECT_EQ(min, 0);
            EXPECT_EQ(max, 100);
        }
    }
}

// Among equally large candidates each later one replaces the choice on a draw of 50 or more:
// with three, the first and second come one time in four, the third one time in two.
TEST(GetCookResult, TiesAreDrawnInCandidateOrder) {
    // The orange recipe does not fit an apple, so it takes no draw and does not count among the
    // candidates. That leaves three of them and two draws, one for the second and one for the
    // third.
    const FoodConfig::CookConfig cook =
        Cook({Make({kApple}, 10), Make({kApple}, 20), Make({kOrange}, 99), Make({kApple}, 30)});
    struct Tie {
        int second, third;
        int result;
    };
    // For {50, 0} the second candidate replaces the first and the third does not replace it,
    // giving 20. For {0, 50} the first stays until the third replaces it, giving 30.
    const Tie ties[] = {{0, 0, 10}, {49, 49, 10}, {50, 0, 20}, {0, 50, 30}, {50, 50, 30}, {99, 99, 30}};
    for (const Tie& t : ties) {
        SCOPED_TRACE(testing::Message() << t.second << " " << t.third);
        test::ScriptedRandom random({t.second, t.third});
        EXPECT_EQ(cook.GetCookResult(CookMethod::Crush, {kApple}, random).prefabId, t.result);
        EXPECT_EQ(random.Left(), 0u);
    }
}

TEST(GetCookResult, TheResultIsANewItemRecord) {
    FoodConfig::CookConfig cook = Cook({Make({kApple}, 55)});
    cook.methods[1].recipes[0].resultData.subtypeId = 2;  // content may hold any ids
    test::ScriptedRandom random({});
    // The ids of resultData must all carry over, not just the prefab, so the subtype 2 set above
    // shows up in the item.
    EXPECT_TRUE(SameKind(cook.GetCookResult(CookMethod::Crush, {kApple}, random), ItemData(1, 2, 0, 55)));
    EXPECT_TRUE(SameKind(cook.GetCookResult(CookMethod::Crush, {kLemon}, random), cook.methods[1].wasteData));
}

TEST(GetCookResult, AMethodTheAssetLacksGivesNothing) {
    // One entry means that only position 0 exists, and Crush at position 1 falls outside the list.
    FoodConfig::CookConfig cook;
    cook.methods.resize(1);  // Bake only
    cook.methods[0].recipes = {Make({kApple}, 5)};
    engine::LogCapture log;
    test::ScriptedRandom random({});
    EXPECT_TRUE(SameKind(cook.GetCookResult(CookMethod::Crush, {kApple}, random), ItemData()));
    EXPECT_TRUE(log.Contains("CONFIG : FoodConfig.Cook.methods has no position 1 (1 entries)"));
    // The failed lookup does not affect the method that is present.
    EXPECT_EQ(cook.GetCookResult(CookMethod::Bake, {kApple}, random).prefabId, 5);
}

}  // namespace
}  // namespace game
