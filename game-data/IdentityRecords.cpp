/*
 * Translates between the number ids of an identity record and readable prefab names, using the
 * table from PrefabFamilies in both directions. PrefabName goes from ids to a family and then to
 * the name of the prefab id, while ParseIdentityName starts from the enumeration name and fills in
 * the ids. The constructors raise negative ids to 0, but the fields can also be written directly,
 * as through VisitFields, without that step.
 */
#include "game-data/IdentityRecords.h"

#include <algorithm>

#include "game-data/EnumNames.h"
#include "game-data/StickerBookConfig.h"

namespace game {

namespace {

// Given when no family matches the ids; a known family lacking a name for the prefab id yields the
// number as text instead.
constexpr std::string_view kNoPrefabName = "?????";

// A chooser id of -1 in the family table plays no part in the choice.
bool Chooses(int familyId, int id) {
    // A family with subtype -1 accepts records of subtype 0 or 3 alike, while one with subtype 2
    // accepts only 2.
    return familyId < 0 || familyId == id;
}

}  // namespace

IdentityRecord::IdentityRecord(int type, int subtype, int subtype2, int prefab)
    : typeId(std::max(type, 0)),
      subtypeId(std::max(subtype, 0)),
      subtype2Id(std::max(subtype2, 0)),
      prefabId(std::max(prefab, 0)) {}

void IdentityRecord::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "typeId", typeId);
    engine::Visit(v, "subtypeId", subtypeId);
    engine::Visit(v, "subtype2Id", subtype2Id);
    engine::Visit(v, "prefabId", prefabId);
}

// The IdentityKind is not compared, so an animal and an item with equal ids count as the same.
bool SameKind(const IdentityRecord& a, const IdentityRecord& b) {
    return a.typeId == b.typeId && a.subtypeId == b.subtypeId && a.subtype2Id == b.subtype2Id &&
           a.prefabId == b.prefabId;
}

const PrefabFamily* FindPrefabFamily(IdentityKind kind, const IdentityRecord& ids) {
    // The first match wins, so where a family with -1 overlaps a more specific one, table order
    // decides. The typeId has no such wildcard.
    for (const PrefabFamily& f : PrefabFamilies()) {
        if (f.kind == kind && f.typeId == ids.typeId && Chooses(f.subtypeId, ids.subtypeId) &&
            Chooses(f.subtype2Id, ids.subtype2Id))
            return &f;
    }
    return nullptr;
}

const PrefabFamily* FindPrefabFamily(std::string_view enumName) {
    for (const PrefabFamily& f : PrefabFamilies())
        if (f.enumName == enumName) return &f;
    return nullptr;
}

std::string PrefabName(IdentityKind kind, const IdentityRecord& ids) {
    const PrefabFamily* family = FindPrefabFamily(kind, ids);
    if (family == nullptr) return std::string(kNoPrefabName);
    if (auto n = EntryName(family->names, ids.prefabId)) return std::string(*n);
    return std::to_string(ids.prefabId);
}

std::string AnimalData::GetPrefabName() const {
    return PrefabName(IdentityKind::Animal, *this);
}
std::string SpiritData::GetPrefabName() const {
    return PrefabName(IdentityKind::Spirit, *this);
}
std::string ItemData::GetPrefabName() const {
    return PrefabName(IdentityKind::Item, *this);
}

FoodData::FoodData() {
    typeId = static_cast<int>(ItemType::Food);
}

// Delegating first sets the food type, leaving only the prefab id to fill in.
FoodData::FoodData(int prefab) : FoodData() {
    prefabId = std::max(prefab, 0);
}

StickerData::StickerData(StickerCollectionId collection, int sticker) : stickerCollection(collection) {
    const StickerBookConfig::StickerCollectionConfig* c =
        ElementAt(StickerBookConfig::StickerCollections(), static_cast<int>(collection), "StickerBookConfig");
    // A missing or empty collection gives -1, which is raised to 0 below because std::clamp needs
    // its upper bound not under its lower. With 12 stickers the last is 11, so 20 becomes 11 and
    // -4 becomes 0.
    const int last = c != nullptr ? static_cast<int>(c->stickers.size()) - 1 : -1;
    // Negative first, then above the last; a collection without stickers keeps sticker 0.
    stickerId = std::clamp(sticker, 0, std::max(last, 0));
}

void StickerData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "stickerCollection", stickerCollection);
    engine::Visit(v, "stickerId", stickerId);
}

// The record is written only after every check has passed, so on failure it keeps its old ids and
// error holds the reason.
bool ParseIdentityName(std::string_view text, IdentityKind kind, bool foodOnly, IdentityRecord& out,
                       std::string& error) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        error = "expected \"<Enumeration>:<Name>\" or the four ids, got \"" + std::string(text) + "\"";
        return false;
    }
    const std::string_view enumName = text.substr(0, colon);
    // Only the first colon splits the text; later ones stay in the name.
    const std::string_view valueName = text.substr(colon + 1);
    const PrefabFamily* family = FindPrefabFamily(enumName);
    if (family == nullptr) {
        error = "unknown name enumeration \"" + std::string(enumName) + "\"";
        return false;
    }
    if (family->kind != kind || (foodOnly && !family->foodFamily)) {
        error = "\"" + std::string(enumName) + "\" does not name this kind of object";
        return false;
    }
    const std::optional<int> value = EntryValue(family->names, valueName);
    if (!value) {
        error = "unknown " + std::string(enumName) + " name \"" + std::string(valueName) + "\"";
        return false;
    }
    out.typeId = family->typeId;
    // A -1 in the table is a wildcard and not an id, so it is stored as 0, which the same family
    // still accepts.
    out.subtypeId = std::max(family->subtypeId, 0);
    out.subtype2Id = std::max(family->subtype2Id, 0);
    out.prefabId = *value;
    return true;
}

}  // namespace game
