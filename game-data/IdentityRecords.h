#pragma once

// Identity records: a kind of animal, item, food or spirit named by four ids, and a sticker
// named by its collection and number. Configuration assets key their template tables,
// recipes, evolution lines and unlock lists by them; they are plain values.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game-data/GameEnums.h"
#include "game-data/PrefabNames.h"

namespace game {

// The four ids shared by every identity record, in their saved order.
struct IdentityRecord {
    int typeId = 0;
    int subtypeId = 0;
    int subtype2Id = 0;
    int prefabId = 0;

    IdentityRecord() = default;
    // Each field takes its argument when it is 0 or more; a negative argument leaves it at 0.
    IdentityRecord(int type, int subtype, int subtype2, int prefab);

    int TypeId() const { return typeId; }
    int SubtypeId() const { return subtypeId; }
    int Subtype2Id() const { return subtype2Id; }
    int PrefabId() const { return prefabId; }

    void VisitFields(engine::FieldVisitor& v);
};

// Two records name the same kind exactly when all four ids are equal. The records have no
// equality operator on purpose: every lookup compares the ids one by one through this.
bool SameKind(const IdentityRecord& a, const IdentityRecord& b);

struct AnimalData : IdentityRecord {
    using IdentityRecord::IdentityRecord;
    // The name of the record's object template: "?????" when no name enumeration fits the
    // ids, the number in decimal when prefabId is not a value of the enumeration.
    std::string GetPrefabName() const;
};

struct SpiritData : IdentityRecord {
    using IdentityRecord::IdentityRecord;
    std::string GetPrefabName() const;
};

struct ItemData : IdentityRecord {
    using IdentityRecord::IdentityRecord;
    std::string GetPrefabName() const;
};

// The food-only form of an item identity: a food is always an item of family 1.
struct FoodData : IdentityRecord {
    FoodData();
    explicit FoodData(int prefab);
};

// One sticker of the sticker book.
struct StickerData {
    StickerCollectionId stickerCollection = StickerCollectionId::EnchantedForest;
    int stickerId = 0;

    StickerData() = default;
    // The sticker id is clamped to the stickers of that collection in the sticker book; a
    // collection the book does not have, or one without stickers, gets sticker 0.
    StickerData(StickerCollectionId collection, int sticker);

    StickerCollectionId StickerCollection() const { return stickerCollection; }
    int StickerId() const { return stickerId; }

    void VisitFields(engine::FieldVisitor& v);
};

// The name enumeration that the ids of a record of `kind` choose, or null when none fits.
// Foods are items, so FoodData uses IdentityKind::Item.
const PrefabFamily* FindPrefabFamily(IdentityKind kind, const IdentityRecord& ids);
// The name enumeration called `enumName` ("FoodPrefab"), or null.
const PrefabFamily* FindPrefabFamily(std::string_view enumName);
// GetPrefabName for a record of `kind`.
std::string PrefabName(IdentityKind kind, const IdentityRecord& ids);

// Content files write an identity record either as its four ids or as
// "<Enumeration>:<Name>" ("FoodPrefab:Apple"); these read and write both forms. A name of
// another kind of record (an animal name for an item) is refused with a report.
void Visit(engine::FieldVisitor& v, std::string_view name, AnimalData& field);
void Visit(engine::FieldVisitor& v, std::string_view name, SpiritData& field);
void Visit(engine::FieldVisitor& v, std::string_view name, ItemData& field);
void Visit(engine::FieldVisitor& v, std::string_view name, FoodData& field);
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<AnimalData>& field);
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<SpiritData>& field);
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<ItemData>& field);
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<FoodData>& field);

// Parses "<Enumeration>:<Name>" for a record of `kind` (foodOnly: only the food family).
// False with `error` set when the text names no template of that kind.
bool ParseIdentityName(std::string_view text, IdentityKind kind, bool foodOnly, IdentityRecord& out,
                       std::string& error);

}  // namespace game
