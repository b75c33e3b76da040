/*
 * Checks the different ways content may write the same data, and the messages for content that is
 * refused. Identities may be an object of ids or an "Enumeration:Name" string, and template tables
 * may be a list or an object keyed by value names or positions. Good cases are read into a record
 * and compared with plain ids or names, while bad ones go through ExpectRefused, which wants a
 * failed read and a single log line. The last test writes a configuration with JsonWriter and
 * reads it back.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "GameDataFixtures.h"
#include "engine/content/JsonWriter.h"
#include "engine/core/Log.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/ItemConfig.h"

namespace game {
namespace {

using test::ReadJson;

// A piece of content that must be refused, and the one line that says where and why.
struct Refused {
    const char* json;
    const char* logged;
};

// The record type is given explicitly by the caller, since it cannot be deduced from the cases.
// Each case gets a new log and a new record, so nothing carries over. A wrong line count leaves
// this function at once, which protects the index into the log but also skips the remaining cases.
template <class Record>
void ExpectRefused(std::span<const Refused> cases) {
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        Record record;
        EXPECT_FALSE(ReadJson(c.json, record));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Lines()[0];
    }
}

// The ids in the order of the IdentityRecord constructor: typeId 1, subtypeId 2, subtype2Id 3 and
// prefabId 4 are written {1, 2, 3, 4}.
struct Ids {
    int t, s, s2, p;
};
bool Is(const IdentityRecord& r, Ids ids) {
    return SameKind(r, IdentityRecord(ids.t, ids.s, ids.s2, ids.p));
}

TEST(ContentForms, IdentityTakesItsIdsOrItsName) {
    struct Case {
        const char* json;
        Ids ids;
    };
    // The enumeration in a name supplies the type and the value supplies the prefab.
    // "DragonPrefab:BrownDragon_Junior" therefore gives type 6 and prefab 2, the same as the
    // object form above it, while names from AnimalPrefab give type 0. Ids left out of an object
    // stay 0.
    const Case cases[] = {
        {R"({"animalData": {"typeId": 6, "prefabId": 2}})", {6, 0, 0, 2}},
        {R"({"animalData": "DragonPrefab:BrownDragon_Junior"})", {6, 0, 0, 2}},
        {R"({"animalData": "AnimalPrefab:Deer_01_Junior"})", {0, 0, 0, 5}},
        {R"({"animalData": {"typeId": 1, "subtypeId": 2, "subtype2Id": 3, "prefabId": 4}})", {1, 2, 3, 4}},
        {R"({})", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        AnimalConfig::AnimalCharacterConfig entry;
        EXPECT_TRUE(ReadJson(c.json, entry));
        EXPECT_TRUE(Is(entry.animalData, c.ids));
        EXPECT_TRUE(log.Lines().empty());
    }
}

// A bad name is reported with the file and the JSON path, like every content error.
TEST(ContentForms, BadIdentityNamesAreReportedWhereTheyStand) {
    // The path goes as deep as the fault: a bad name is reported at /foodData, a bad id inside the
    // object at /foodData/prefabId. The second case is a well-formed name whose enumeration is not
    // accepted for a food.
    const Refused cases[] = {
        {R"({"foodData": "FoodPrefab:Aple"})", R"(test.json: /foodData: unknown FoodPrefab name "Aple")"},
        {R"({"foodData": "MiscItemPrefab:Rock_01"})",
         "test.json: /foodData: \"MiscItemPrefab\" does not name"},
        {R"({"foodData": "Apple"})", "test.json: /foodData: expected \"<Enumeration>:<Name>\""},
        {R"({"foodData": 7})", "test.json: /foodData: expected an object"},
        {R"({"foodData": {"prefabId": "7"}})", "test.json: /foodData/prefabId: expected a 32-bit integer"},
        {R"({"foodData": {"prefab": 7}})", "test.json: /foodData/prefab: unknown field"},
    };
    ExpectRefused<FoodConfig::SpecialFoodConfig>(cases);
}

TEST(ContentForms, IdentityListsMixBothForms) {
    engine::LogCapture log;
    FoodConfig::CookConfig::MethodConfig::RecipeConfig recipe;
    ASSERT_TRUE(ReadJson(R"({"materialsData": ["FoodPrefab:Apple", {"typeId": 1, "prefabId": 8},
                                               "BowPrefab:FrogBow_Blue"],
                             "resultData": "FoodPrefab:AppleJuice"})",
                         recipe));
    ASSERT_EQ(recipe.materialsData.size(), 3u);
    EXPECT_TRUE(Is(recipe.materialsData[0], {1, 0, 0, 7}));
    EXPECT_TRUE(Is(recipe.materialsData[1], {1, 0, 0, 8}));
    // A bow is accepted here although foodData refuses items that are not food, because materials
    // may be of other types. Its name also sets a subtype, 5.
    EXPECT_TRUE(Is(recipe.materialsData[2], {12, 5, 0, 2}));
    EXPECT_TRUE(Is(recipe.resultData, {1, 0, 0, 81}));

    AnimalConfig::DataConfig data;  // three default favourite foods, replaced by the list
    ASSERT_TRUE(ReadJson(R"({"favFoodsData": ["FoodPrefab:Carrot"]})", data));
    ASSERT_EQ(data.favFoodsData.size(), 1u);
    EXPECT_TRUE(Is(data.favFoodsData[0], {1, 0, 0, 14}));
    EXPECT_TRUE(log.Lines().empty());

    // The first entry is valid, so the path must end in the zero-based position 1 of the misspelt
    // one.
    ASSERT_FALSE(ReadJson(R"({"favFoodsData": ["FoodPrefab:Carrot", "FoodPrefab:Carot"]})", data));
    EXPECT_TRUE(log.Contains(R"(test.json: /favFoodsData/1: unknown FoodPrefab name "Carot")"));
}

TEST(ContentForms, TemplateTablesTakeAListOrNamesOrPositions) {
    struct Case {
        const char* json;
        std::vector<std::string> cat;
    };
    // With names or positions the highest one decides the length, and the gaps become blank
    // entries: WhiteCat is 1 and ScottishCat is 3, so naming both gives four entries with 0 and 2
    // blank. In a list, null and an empty string both leave a blank.
    const Case cases[] = {
        {R"({"cat": ["", "Cat_White", null, "Cat_Scottish"]})", {"", "Cat_White", "", "Cat_Scottish"}},
        {R"({"cat": {"WhiteCat": "Cat_White", "ScottishCat": "Cat_Scottish"}})",
         {"", "Cat_White", "", "Cat_Scottish"}},
        {R"({"cat": {"3": "Cat_Scottish", "None": "Cat_Nothing"}})", {"Cat_Nothing", "", "", "Cat_Scottish"}},
        {R"({"cat": {"20": "Cat_Beyond"}})", std::vector<std::string>(20, "")},
        {R"({"cat": {}})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        AnimalConfig::PrefabConfig prefab;
        EXPECT_TRUE(ReadJson(c.json, prefab));
        std::vector<std::string> expected = c.cat;
        // Completes the case with position 20: twenty blanks for 0 to 19, then the named entry, 21
        // in all. The other cases are far shorter and are left as they are.
        if (expected.size() == 20) expected.push_back("Cat_Beyond");
        std::vector<std::string> names;
        for (const TemplateRef& t : prefab.Cat()) names.push_back(t.Name());
        EXPECT_EQ(names, expected);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(ContentForms, BadTemplateTableKeysAreReported) {
    // WhiteCat is position 1, so giving "1" as well is a clash rather than an overwrite. Positions
    // must be written plainly, without a leading zero, and may not exceed 4095.
    const Refused cases[] = {
        {R"({"cat": {"WhiteDog": "x"}})", "test.json: /cat/WhiteDog: expected a value name or a position"},
        {R"({"cat": {"WhiteCat": "a", "1": "b"}})", "position 1 is given twice"},
        {R"({"cat": {"01": "a"}})", "test.json: /cat/01: expected a value name or a position"},
        {R"({"cat": {"99999": "a"}})",
         "test.json: /cat/99999: expected a value name or a position up to 4095"},
        {R"({"cat": {"WhiteCat": 3}})", "test.json: /cat/WhiteCat: expected an asset name"},
        {R"({"cat": "Cat_White"})", "test.json: /cat: expected a list"},
    };
    ExpectRefused<AnimalConfig::PrefabConfig>(cases);
}

TEST(ContentForms, CostumeTablesUseTheNamesOfTheirAgeGroup) {
    engine::LogCapture log;
    ItemConfig::PrefabConfig::HumanCostumePrefabConfig costume;
    ASSERT_TRUE(ReadJson(R"({"adult": {"shoe": {"Shoes_001_c2": "Adult_Shoe"}},
                             "baby": {"shoe": {"Shoes_001": "Baby_Shoe"}, "underwear": {"2": "Baby_Underwear"}}})",
                         costume));
    // "Shoes_001_c2" is position 2 for adults, so two blanks come before it. For babies
    // "Shoes_001" is position 1, which gives two entries.
    ASSERT_EQ(costume.adult.Shoe().size(), 3u);
    EXPECT_EQ(costume.adult.Shoe()[2].Name(), "Adult_Shoe");
    ASSERT_EQ(costume.baby.Shoe().size(), 2u);
    EXPECT_EQ(costume.baby.Shoe()[1].Name(), "Baby_Shoe");
    ASSERT_EQ(costume.baby.Underwear().size(), 3u);
    EXPECT_EQ(costume.baby.Underwear()[2].Name(), "Baby_Underwear");

    // The baby shoes have no "Shoes_001_c2"; underwear has no names at all.
    EXPECT_FALSE(
        ReadJson(R"({"baby": {"shoe": {"Shoes_001_c2": "x"}, "underwear": {"None": "y"}}})", costume));
    // Both faults come from one read: the reader goes on after the first, so an author sees them
    // together.
    EXPECT_TRUE(log.Contains("test.json: /baby/shoe/Shoes_001_c2: expected a value name or a position"));
    EXPECT_TRUE(log.Contains("test.json: /baby/underwear/None: expected a position"));
}

// What the engine's writer produces (the canonical forms) reads back as the same data.
TEST(ContentForms, WrittenConfigurationReadsBack) {
    AnimalConfig written;
    written.animalCharacters.resize(1);
    written.animalCharacters[0].animalData = AnimalData(6, 0, 0, 2);
    written.animalCharacters[0].unlockMethod = UnlockMethod::Buy;
    // The two leading blanks matter, because an entry is found by its position. They must survive
    // the writing for the dragon to stay at 2.
    written.prefab.dragon = {TemplateRef(), TemplateRef(), TemplateRef("Dragon_Brown_Junior")};
    written.data.favFoodsData = {FoodData(9)};
    written.evolution.lines.resize(1);
    // Only the second stage is filled, so a writer that dropped stages holding defaults would move
    // it to the wrong place.
    written.evolution.lines[0].stages.resize(2);
    written.evolution.lines[0].stages[1].animalData = AnimalData(6, 0, 0, 3);
    nlohmann::json j;
    engine::JsonWriter writer(j);
    // The same field visit that serves reading drives the writer here, filling j.
    written.VisitFields(writer);

    engine::LogCapture log;
    AnimalConfig read;
    ASSERT_TRUE(engine::ReadRecord(j, read, "written.json")) << j.dump();
    ASSERT_EQ(read.animalCharacters.size(), 1u);
    EXPECT_TRUE(Is(read.animalCharacters[0].animalData, {6, 0, 0, 2}));
    EXPECT_EQ(read.animalCharacters[0].unlockMethod, UnlockMethod::Buy);
    ASSERT_EQ(read.prefab.dragon.size(), 3u);
    EXPECT_EQ(read.prefab.dragon[2].Name(), "Dragon_Brown_Junior");
    ASSERT_EQ(read.data.favFoodsData.size(), 1u);
    EXPECT_TRUE(Is(read.data.favFoodsData[0], {1, 0, 0, 9}));
    EXPECT_TRUE(Is(read.evolution.lines[0].stages[1].animalData, {6, 0, 0, 3}));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game
