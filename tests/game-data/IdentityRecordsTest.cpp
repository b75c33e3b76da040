/*
 * Pins how the four-id identity records are built, compared, turned into a prefab name and parsed
 * back from "Family:Name" text, and how a sticker id is held within its collection. Rows in local
 * tables are walked by a loop that sets a trace, so a failure shows which row it came from. The
 * identity tests work on ids and names alone. The sticker tests first write their own content
 * root, because the limit for a sticker id comes from the StickerBookConfig found there.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameDataFixtures.h"
#include "engine/core/Log.h"
#include "game-data/IdentityRecords.h"
#include "game-data/StickerBookConfig.h"

namespace game {
namespace {

// The members stand in the order of the record constructors' arguments, so a row reads like the
// call it checks. An empty {} gives four zeros.
struct Ids {
    int t, s, s2, p;
};
// Takes the base record by reference, so animal, item, spirit and food data all pass through it.
// The checks don't stop at the first mismatch, so one run shows all the ids that differ.
void ExpectIds(const IdentityRecord& r, Ids ids) {
    EXPECT_EQ(r.TypeId(), ids.t);
    EXPECT_EQ(r.SubtypeId(), ids.s);
    EXPECT_EQ(r.Subtype2Id(), ids.s2);
    EXPECT_EQ(r.PrefabId(), ids.p);
}

TEST(IdentityRecords, ConstructorsKeepNegativeIdsAtZero) {
    ExpectIds(AnimalData(), {0, 0, 0, 0});
    // A negative id becomes 0 without touching its neighbours: (-1, -1, -1, 5) keeps the 5, and
    // (12, -3, 4, -1) below becomes (12, 0, 4, 0).
    ExpectIds(AnimalData(-1, -1, -1, 5), {0, 0, 0, 5});
    ExpectIds(ItemData(12, -3, 4, -1), {12, 0, 4, 0});
    ExpectIds(SpiritData(1, 2, 3, 4), {1, 2, 3, 4});
    // Food has a fixed type id of 1, and its single argument is the prefab id. That holds even for
    // the default and for a negative argument, so food is never mistaken for type 0.
    ExpectIds(FoodData(), {1, 0, 0, 0});
    ExpectIds(FoodData(7), {1, 0, 0, 7});
    ExpectIds(FoodData(-7), {1, 0, 0, 0});
}

TEST(IdentityRecords, SameKindComparesAllFourIds) {
    // An item and a food with equal ids are the same kind: the C++ class plays no part. The lines
    // after it change one id at a time, so a comparison that skipped an id would fail on exactly
    // one of them.
    EXPECT_TRUE(SameKind(ItemData(1, 0, 0, 7), FoodData(7)));
    EXPECT_FALSE(SameKind(ItemData(1, 0, 0, 7), ItemData(1, 0, 0, 8)));
    EXPECT_FALSE(SameKind(ItemData(1, 0, 0, 7), ItemData(1, 1, 0, 7)));
    EXPECT_FALSE(SameKind(ItemData(1, 0, 0, 7), ItemData(1, 0, 1, 7)));
    EXPECT_FALSE(SameKind(ItemData(1, 0, 0, 7), ItemData(2, 0, 0, 7)));
}

struct NameCase {
    IdentityKind kind;
    Ids ids;
    std::string_view name;
};

// Builds the concrete class for the row, since the name lookup depends on the kind as well as the
// ids. The ids go through the constructor first, so the animal row {-1, -1, -1, 5} is looked up as
// {0, 0, 0, 5}.
std::string NameOf(const NameCase& c) {
    switch (c.kind) {
        case IdentityKind::Animal:
            return AnimalData(c.ids.t, c.ids.s, c.ids.s2, c.ids.p).GetPrefabName();
        case IdentityKind::Spirit:
            return SpiritData(c.ids.t, c.ids.s, c.ids.s2, c.ids.p).GetPrefabName();
        case IdentityKind::Item:
            return ItemData(c.ids.t, c.ids.s, c.ids.s2, c.ids.p).GetPrefabName();
    }
    // Reached only by a kind value outside the three cases; the empty name then fails the
    // comparison.
    return {};
}

TEST(IdentityRecords, GetPrefabNameChoosesTheFamilyByTheIds) {
    const NameCase cases[] = {
        {IdentityKind::Item, {12, 5, 0, 2}, "FrogBow_Blue"},
        {IdentityKind::Item, {12, 5, 7, 2}, "FrogBow_Blue"},  // accessories ignore subtype2Id
        {IdentityKind::Item, {12, 6, 0, 1}, "?????"},
        {IdentityKind::Item, {13, 1, 0, 1}, "Onesies_001"},
        {IdentityKind::Item, {13, 3, 0, 1}, "?????"},
        {IdentityKind::Item, {13, 0, 6, 1}, "?????"},  // underwear has templates but no names
        {IdentityKind::Item, {13, 2, 5, 1}, "Shoes_001"},
        {IdentityKind::Item, {1, 0, 0, 7}, "Apple"},
        {IdentityKind::Item, {1, 4, 4, 7}, "Apple"},  // plain families ignore both subtypes
        {IdentityKind::Item, {1, 0, 0, 312}, "312"},
        {IdentityKind::Item, {0, 0, 0, 0}, "None"},
        {IdentityKind::Item, {14, 0, 0, 1}, "?????"},
        {IdentityKind::Animal, {-1, -1, -1, 5}, "Deer_01_Junior"},
        {IdentityKind::Animal, {6, 0, 0, 1}, "BrownDragon_Baby"},
        {IdentityKind::Animal, {5, 0, 0, 0}, "None"},
        {IdentityKind::Animal, {5, 0, 0, 3}, "3"},
        {IdentityKind::Animal, {8, 0, 0, 1}, "?????"},
        {IdentityKind::Spirit, {2, 0, 0, 1}, "?????"},
        {IdentityKind::Spirit, {1, 0, 0, 8}, "Cupid"},
        {IdentityKind::Spirit, {0, 0, 0, 1}, "1"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " (" << c.ids.t << ", " << c.ids.s
                                        << ", " << c.ids.s2 << ", " << c.ids.p << ")");
        EXPECT_EQ(NameOf(c), c.name);
    }
}

TEST(IdentityRecords, NameFormNamesOnlyItsOwnKind) {
    struct Case {
        std::string_view text;
        IdentityKind kind;
        bool foodOnly;
        bool ok;
        Ids ids;
    };
    // The two Apple rows show that foodOnly does not affect a food, while Rock_01 is refused
    // because of it. WhiteCat is accepted as an animal and refused as an item, so a valid name of
    // another kind is still an error.
    const Case cases[] = {
        {"FoodPrefab:Apple", IdentityKind::Item, true, true, {1, 0, 0, 7}},
        {"FoodPrefab:Apple", IdentityKind::Item, false, true, {1, 0, 0, 7}},
        {"BowPrefab:FrogBow_Blue", IdentityKind::Item, false, true, {12, 5, 0, 2}},
        {"ChildOnesiesPrefab:Onesies_001", IdentityKind::Item, false, true, {13, 1, 0, 1}},
        {"CatPrefab:WhiteCat", IdentityKind::Animal, false, true, {1, 0, 0, 1}},
        {"FairyPrefab:Cupid", IdentityKind::Spirit, false, true, {1, 0, 0, 8}},
        {"MiscItemPrefab:Rock_01", IdentityKind::Item, true, false, {}},  // not a food
        {"CatPrefab:WhiteCat", IdentityKind::Item, false, false, {}},
        {"FoodPrefab:apple", IdentityKind::Item, false, false, {}},
        {"FoodPrefab:", IdentityKind::Item, false, false, {}},
        {"Apple", IdentityKind::Item, false, false, {}},
        {"FruitPrefab:Apple", IdentityKind::Item, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // Fresh for each row, so an error text or ids left by an earlier row cannot satisfy a
        // later one.
        IdentityRecord r;
        std::string error;
        EXPECT_EQ(ParseIdentityName(c.text, c.kind, c.foodOnly, r, error), c.ok);
        if (c.ok) {
            ExpectIds(r, c.ids);
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error, "");
        }
    }
}

TEST(StickerData, ClampsToTheStickersOfItsCollection) {
    test::ContentDir content;
    // Collection 0 has 12 stickers, collection 1 none; the book has no collection 2.
    std::string twelve;
    // Joins twelve empty objects, with a comma before all but the first, so the list stays valid
    // JSON.
    for (int i = 0; i < 12; i++) twelve += std::string(i ? "," : "") + "{}";
    content.Config("StickerBookConfig",
                   R"({"stickerCollections": [{"stickers": [)" + twelve + R"(]}, {"stickers": []}]})");
    struct Case {
        StickerCollectionId collection;
        int sticker;
        int expected;
    };
    // With 12 stickers the last position is 11, so 99 becomes 11 and -3 becomes 0. An empty
    // collection and one missing from the book both give 0.
    const Case cases[] = {
        {StickerCollectionId::EnchantedForest, 99, 11}, {StickerCollectionId::EnchantedForest, -3, 0},
        {StickerCollectionId::EnchantedForest, 5, 5},   {StickerCollectionId::EnchantedForest, 11, 11},
        {StickerCollectionId::ManorOfSurprise, 4, 0},   {StickerCollectionId::RoyalHall, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.collection) << " " << c.sticker);
        StickerData d(c.collection, c.sticker);
        // The collection id is kept as given even when the book has no such collection; the limit
        // applies to the sticker id alone.
        EXPECT_EQ(d.StickerCollection(), c.collection);
        EXPECT_EQ(d.StickerId(), c.expected);
    }
    StickerData none;
    EXPECT_EQ(none.StickerCollection(), StickerCollectionId::EnchantedForest);
    EXPECT_EQ(none.StickerId(), 0);
}

TEST(StickerData, ACollectionTheBookLacksIsLogged) {
    test::ContentDir content;  // no sticker book at all
    engine::LogCapture log;
    // MagicMarble is the last of 14 collections, so its value is 13, the position named in the log
    // line. The capture already runs here, so a line logged during construction is caught.
    StickerData d(StickerCollectionId::MagicMarble, 3);
    EXPECT_EQ(d.StickerId(), 0);
    EXPECT_TRUE(log.Contains("CONFIG : StickerBookConfig has no position 13 (0 entries)"));
}

}  // namespace
}  // namespace game
