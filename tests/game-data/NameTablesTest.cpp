/*
 * Holds the prefab name tables and the smaller game enumerations to their exact sizes, order and
 * spelling. The prefab tables are reached by position or by their enumeration's name through
 * PrefabFamilies(), the typed enumerations through templates such as EnumName and EnumFromName. No
 * content files are read: the expectations are written out here, so adding, moving or renaming an
 * entry means changing the matching row, and for a prefab family the overall total too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game-data/GameEnums.h"
#include "game-data/PrefabNames.h"

namespace game {
namespace {

// The count includes None, so the highest value in a family is count - 1: CatPrefab has 13
// entries, with the values 0 to 12.
struct FamilyCase {
    std::string_view enumName;
    int count;
    std::string_view first;  // the value after None (None itself for a family of one)
    std::string_view last;
};

// Counts and ends of every name enumeration; misspellings are part of the saved and reported
// format, so the spot checks below include several of them.
const FamilyCase kFamilies[] = {
    {"AnimalPrefab", 44, "Alpaca_01", "Turtle_04_Baby"},
    {"CatPrefab", 13, "WhiteCat", "BengalCat"},
    {"DogPrefab", 13, "EnglishFoxhoundDog", "SiberianHuskyDog"},
    {"HorsePrefab", 59, "RoyalHorse_Baby", "GoldenGodHorse_Junior"},
    {"BirdPrefab", 25, "BlueBird", "RainbowMysteryBird"},
    {"FishPrefab", 1, "None", "None"},
    {"DragonPrefab", 103, "BrownDragon_Baby", "MysteryDragon_Perfect"},
    {"MysticAnimalPrefab", 6, "ButterflyFairy_01", "HighFairy_02"},
    {"SpiritPrefab", 1, "None", "None"},
    {"FairyPrefab", 63, "SkyFairy_Blue", "MysteryFairy_DarkDevil"},
    {"MiscItemPrefab", 170, "Rock_01", "StoneLockerKey"},
    {"FoodPrefab", 312, "WasteFood", "MoonFruit"},
    {"BookPrefab", 44, "PhoenixBook", "CupidBook"},
    {"EggPrefab", 43, "CommonEgg_01", "MysteryDragonEgg"},
    {"SeedPrefab", 14, "LilySeed", "RainbowTreeSeed"},
    {"FlowerPrefab", 8, "Lily", "RainbowFlower"},
    {"InstrumentPrefab", 4, "Guitar_01", "Harp_01"},
    {"DollPrefab", 63, "PrinceDoll_01", "SealDoll_Yellow"},
    {"ToolPrefab", 26, "MagicMagnifyingGlass_Blue", "WateringCan_02"},
    {"WeaponPrefab", 46, "Sword_01", "LegendQueenStaff"},
    {"MagicItemPrefab", 12, "SummonOrb", "RoyalHeartBell"},
    {"ContainerPrefab", 82, "OldChest", "PinkCrystalChest"},
    {"HelmetPrefab", 22, "KnightHelm_01", "DarkWarriorHelm_02"},
    {"HairbandPrefab", 152, "FlowerHairband", "AncientPlantCrown"},
    {"GlassesPrefab", 44, "HeartGlasses", "SheepSleepingMask_01"},
    {"EarFlowerPrefab", 4, "LilyFlower", "ButterflyRibbon"},
    {"WingPrefab", 29, "AngelWing_01", "AncientPlantWing"},
    {"BowPrefab", 4, "FrogBow_Red", "FrogBow_Yellow"},
    {"AdultOnesiesPrefab", 238, "Onesies_001", "Onesies_144"},
    {"AdultShirtPrefab", 6, "Shirt_001", "Shirt_005"},
    {"AdultPantsPrefab", 6, "Pants_001", "Pants_005"},
    {"AdultSkirtPrefab", 6, "Skirt_001", "Skirt_005"},
    {"AdultSockPrefab", 2, "Sock_001", "Sock_001"},
    {"AdultShoesPrefab", 152, "Shoes_001", "Shoes_052"},
    {"ChildOnesiesPrefab", 2, "Onesies_001", "Onesies_001"},
    {"ChildShirtPrefab", 2, "Shirt_001", "Shirt_001"},
    {"ChildPantsPrefab", 2, "Pants_001", "Pants_001"},
    {"ChildSkirtPrefab", 2, "Skirt_001", "Skirt_001"},
    {"ChildSockPrefab", 2, "Sock_001", "Sock_001"},
    {"ChildShoesPrefab", 2, "Shoes_001", "Shoes_001"},
    {"BabyOnesiesPrefab", 2, "Onesies_001", "Onesies_001"},
    {"BabyShirtPrefab", 2, "Shirt_001", "Shirt_001"},
    {"BabyPantsPrefab", 2, "Pants_001", "Pants_001"},
    {"BabySkirtPrefab", 2, "Skirt_001", "Skirt_001"},
    {"BabySockPrefab", 2, "Sock_001", "Sock_001"},
    {"BabyShoesPrefab", 2, "Shoes_001", "Shoes_001"},
};

TEST(NameTables, EveryFamilyHasItsCountAndStartsWithNone) {
    // Must stop the test on a mismatch, because the loop indexes both tables with the same i. It
    // also means that the order of the families is fixed, not just their set.
    ASSERT_EQ(PrefabFamilies().size(), std::size(kFamilies));
    size_t total = 0;
    for (size_t i = 0; i < std::size(kFamilies); i++) {
        const FamilyCase& c = kFamilies[i];
        const PrefabFamily& f = PrefabFamilies()[i];
        SCOPED_TRACE(std::string(c.enumName));
        EXPECT_EQ(f.enumName, c.enumName);
        // Stops before the lines below take the front, second and last entries. Each row expects
        // at least one entry, so past this point none of those reads can hit an empty table.
        ASSERT_EQ(f.names.size(), static_cast<size_t>(c.count));
        total += f.names.size();
        EXPECT_EQ(f.names.front().name, "None");
        // A family of one has nothing after None, so index 0 is used and the row expects "None"
        // for both first and last.
        EXPECT_EQ(f.names[f.names.size() > 1 ? 1 : 0].name, c.first);
        EXPECT_EQ(f.names.back().name, c.last);
        std::set<std::string_view> unique;
        for (size_t v = 0; v < f.names.size(); v++) {
            // A value has to equal its position in the table, with no gaps. Inserting a name in
            // the middle shifts the values behind it, which this line alone would not notice; the
            // count and the spot checks elsewhere do.
            EXPECT_EQ(f.names[v].value, static_cast<int>(v));
            unique.insert(f.names[v].name);
        }
        // The set drops repeats, so 13 names with one used twice would leave 12. A repeated name
        // would make the lookup from name to value ambiguous.
        EXPECT_EQ(unique.size(), f.names.size()) << "a name repeats";
    }
    // The sum of the counts in the table above, kept as a separate number: changing a family's
    // size means updating both its row and this total.
    EXPECT_EQ(total, 1841u);
}

TEST(NameTables, NamesAreKeptLetterForLetter) {
    struct Case {
        std::string_view enumName;
        int value;
        std::string_view name;
    };
    // The odd spellings are the expected values and must not be corrected here:
    // "LigthBrownHorse_Baby" has to be found under value 3 exactly as written. The values also pin
    // positions inside a family, which the checks on its ends cannot do.
    const Case cases[] = {
        {"HairbandPrefab", 62, "PathfinderHat"},
        {"FoodPrefab", 7, "Apple"},
        {"DragonPrefab", 1, "BrownDragon_Baby"},
        {"AnimalPrefab", 5, "Deer_01_Junior"},
        {"BowPrefab", 2, "FrogBow_Blue"},
        {"HorsePrefab", 3, "LigthBrownHorse_Baby"},
        {"HorsePrefab", 12, "DarkBrowHorse_Junior"},
        {"HorsePrefab", 33, "NudeStripedtHorse_Baby"},
        {"DragonPrefab", 41, "ScarletRedRedDragon_Junior"},
        {"EggPrefab", 4, "PinkHeartHourseEgg"},
        {"MiscItemPrefab", 49, "RollongPin"},
        {"FoodPrefab", 63, "StawberryJelly"},
        {"FoodPrefab", 87, "CarrotJunice"},
        {"BirdPrefab", 11, "AficanGreyParrot"},
        {"MagicItemPrefab", 2, "PosionPot"},
        {"HelmetPrefab", 13, "GodWarriroHelm_01"},
        {"HairbandPrefab", 12, "BigRibbin"},
        {"MiscItemPrefab", 146, "RabitBalloon_Pink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enumName) + " " + std::to_string(c.value));
        // Stays null when no family carries the name, and the assertion after the loop then ends
        // the test before the pointer is used.
        const PrefabFamily* f = nullptr;
        for (const PrefabFamily& p : PrefabFamilies())
            if (p.enumName == c.enumName) f = &p;
        ASSERT_NE(f, nullptr);
        // Both directions are checked from the same row, so a name that is found under the right
        // value must also lead back to it.
        EXPECT_EQ(EntryName(f->names, c.value), c.name);
        EXPECT_EQ(EntryValue(f->names, c.name), c.value);
    }
}

TEST(NameTables, TypedLookupsGoBothWays) {
    EXPECT_EQ(EnumName(FoodPrefab::Apple), "Apple");
    EXPECT_EQ(EnumFromName<HairbandPrefab>("PathfinderHat"), static_cast<HairbandPrefab>(62));
    EXPECT_EQ(EnumFromName<FoodPrefab>("apple"), std::nullopt);  // names are exact
    // CatPrefab ends at 12, so 13 is the first value without a name. EnumName reports that as no
    // value, while EnumNameOrNumber falls back to the digits, "13".
    EXPECT_EQ(EnumName(static_cast<CatPrefab>(13)), std::nullopt);
    EXPECT_EQ(EnumNameOrNumber(static_cast<CatPrefab>(13)), "13");
    EXPECT_EQ(EnumTypeName<DragonPrefab>(), "DragonPrefab");
    EXPECT_EQ(EnumCount<AdultOnesiesPrefab>(), 238);
}

TEST(NameTables, SmallEnumerationsHaveTheirValuesInOrder) {
    struct Case {
        std::string_view type;
        int count;
        std::string_view first;
        std::string_view last;
        // Plain function pointers hide the enumeration type, which lets rows for different
        // enumerations share one array and one loop. The lambdas that fill them capture nothing,
        // which is what allows the conversion.
        int (*countOf)();
        std::optional<std::string_view> (*nameOf)(int);
    };
// Uses E both as text for the row's name and as the type inside the two lambdas, so the label
// cannot drift from the enumeration being tested. It is undefined right after the table.
#define GAME_CASE(E, n, a, b)                                                                         \
    {                                                                                                 \
#E, n, a, b, [] { return EnumCount<E>(); }, [](int v) { return EnumName(static_cast<E>(v)); } \
    }
    const Case cases[] = {
        GAME_CASE(AreaId, 10, "FrontManor", "Underground"),
        GAME_CASE(TimeCycle, 2, "Day", "Night"),
        GAME_CASE(TimeKey, 75, "Default", "SecretReward_Underground_06"),
        GAME_CASE(CurrencyType, 3, "Star", "Diamond"),
        GAME_CASE(UnlockMethod, 5, "None", "Special"),
        GAME_CASE(AgeGroup, 3, "Adult", "Baby"),
        GAME_CASE(Gender, 2, "Male", "Female"),
        GAME_CASE(RarityLevel, 5, "Common", "Legendary"),
        GAME_CASE(StickerCollectionId, 14, "EnchantedForest", "MagicMarble"),
        GAME_CASE(StylePart, 9, "HairStyle", "Mouth"),
        GAME_CASE(CostumePart, 7, "Onesie", "Underwear"),
        GAME_CASE(CookMethod, 2, "Bake", "Crush"),
        GAME_CASE(CropType, 14, "None", "RainbowTree"),
        GAME_CASE(CropState, 5, "Seed", "Harvest"),
        GAME_CASE(QuestId, 16, "BasicTutorial_01", "MagicAltarTutorial"),
        GAME_CASE(ItemType, 14, "General", "Human_Costume"),
    };
#undef GAME_CASE
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type));
        // The checks sit on the edges of the range. For AreaId with 10 entries, 0 is "FrontManor"
        // and 9 is "Underground", while 10 and -1 must give no name instead of reading outside the
        // table.
        EXPECT_EQ(c.countOf(), c.count);
        EXPECT_EQ(c.nameOf(0), c.first);
        EXPECT_EQ(c.nameOf(c.count - 1), c.last);
        EXPECT_EQ(c.nameOf(c.count), std::nullopt);
        EXPECT_EQ(c.nameOf(-1), std::nullopt);
    }
}

TEST(NameTables, TimerNamesKeepTheirOwnAreaWords) {
    // The timer names are the last piece of the saved keys; their area words differ from AreaId.
    EXPECT_EQ(EnumName(static_cast<TimeKey>(26)), "SecretReward_DuchessBedRoom_03");
    EXPECT_EQ(EnumName(static_cast<TimeKey>(29)), "SecretReward_BathRoom_01");
    EXPECT_EQ(EnumName(AreaId::DuchessBedroom), "DuchessBedroom");
    EXPECT_EQ(EnumFromName<TimeKey>("BookReward_Heart_01"), static_cast<TimeKey>(59));
    EXPECT_EQ(EnumFromName<QuestId>("CookTutorial"), QuestId::CookTutorial);
    // Pins the number as well as the name, so inserting a quest before this one fails here even if
    // its name still resolves.
    EXPECT_EQ(static_cast<int>(QuestId::CookTutorial), 10);
}

}  // namespace
}  // namespace game
