/*
 * Finds the object template for an item's four ids and tells the field visitor which tables
 * content fills. A lookup goes from GetPrefabRef by typeId to a plain family list, the accessory
 * lists or the costume sets, and ends in RefAt, which indexes the chosen list with prefabId. The
 * GetPrefab, GetAccessory and GetCostume forms follow the same path and pass the entry through
 * TemplateOf. The VisitFields methods pair each list with the enumeration that names its
 * positions, so that pairing, the ListOf switches and the rows of the prefab family table must
 * agree.
 */
#include "game-data/ItemConfig.h"

#include "game-data/ContentForms.h"
#include "game-data/PrefabNames.h"

namespace game {

namespace {

using Prefab = ItemConfig::PrefabConfig;

// The value names of the costume enumeration of an age group and part; none for underwear,
// which has no enumeration (its tables take positions only).
std::span<const engine::EnumEntry> CostumeNames(AgeGroup age, CostumePart part) {
    // A Child Skirt gives ids 13, 1, 3, which the family table lists as ChildSkirtPrefab. The
    // prefab id plays no part in the choice, so 0 is passed.
    IdentityRecord ids(static_cast<int>(ItemType::Human_Costume), static_cast<int>(age),
                       static_cast<int>(part), 0);
    // Underwear is part 6 and the table's costume rows stop at part 5, so this is null for it and
    // the empty span is returned.
    const PrefabFamily* family = FindPrefabFamily(IdentityKind::Item, ids);
    return family != nullptr ? family->names : std::span<const engine::EnumEntry>{};
}

// Every lookup here ends in this function. A null list means the ids chose no table and gives null
// without a log entry; only a prefabId outside an existing list reaches ElementAt's report, where
// the text in where tells which table was meant.
const TemplateRef* RefAt(const std::vector<TemplateRef>* list, int prefabId, std::string_view where) {
    return list != nullptr ? ElementAt(*list, prefabId, where) : nullptr;
}

}  // namespace

void ItemConfig::SpecialItemConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "itemData", itemData);
    // secretItem is handed to VisitTerms rather than given a Visit of its own.
    VisitTerms(v, "secretItem", secretItem);
}

// ---- accessories ----

const std::vector<TemplateRef>* Prefab::AccessoryPrefabConfig::ListOf(int subtypeId) const {
    // The case numbers are the subtype ids of the typeId 12 rows in the prefab family table: 4 is
    // WingPrefab there and backGear here. Renumbering one side alone would make names and
    // templates disagree.
    switch (subtypeId) {
        case 0:
            return &helmGear;
        case 1:
            return &headGear;
        case 2:
            return &eyeGear;
        case 3:
            return &earGear;
        case 4:
            return &backGear;
        case 5:
            return &bodyGear;
        default:
            return nullptr;
    }
}

// With subtypeId 2 and prefabId 3 this is eyeGear[3]; with subtypeId 6 there is no list and the
// result is null.
const TemplateRef* Prefab::AccessoryPrefabConfig::GetAccessoryRef(int subtypeId, int prefabId) const {
    return RefAt(ListOf(subtypeId), prefabId, "ItemConfig.Prefab.accessory");
}

engine::SceneObject* Prefab::AccessoryPrefabConfig::GetAccessory(int subtypeId, int prefabId) const {
    return TemplateOf(GetAccessoryRef(subtypeId, prefabId));
}

void Prefab::AccessoryPrefabConfig::VisitFields(engine::FieldVisitor& v) {
    // Each enumeration's values are positions in the list beside it, so reordering an enumeration
    // changes which template an existing prefabId selects.
    VisitTemplateTable(v, "helmGear", helmGear, engine::EnumTraits<HelmetPrefab>::Entries());
    VisitTemplateTable(v, "headGear", headGear, engine::EnumTraits<HairbandPrefab>::Entries());
    VisitTemplateTable(v, "eyeGear", eyeGear, engine::EnumTraits<GlassesPrefab>::Entries());
    VisitTemplateTable(v, "earGear", earGear, engine::EnumTraits<EarFlowerPrefab>::Entries());
    VisitTemplateTable(v, "backGear", backGear, engine::EnumTraits<WingPrefab>::Entries());
    VisitTemplateTable(v, "bodyGear", bodyGear, engine::EnumTraits<BowPrefab>::Entries());
}

// ---- costumes ----

const std::vector<TemplateRef>* Prefab::HumanCostumeSetConfig::ListOf(int part) const {
    switch (part) {
        case static_cast<int>(CostumePart::Onesie):
            return &onesie;
        case static_cast<int>(CostumePart::Shirt):
            return &shirt;
        case static_cast<int>(CostumePart::Pant):
            return &pant;
        case static_cast<int>(CostumePart::Skirt):
            return &skirt;
        case static_cast<int>(CostumePart::Sock):
            return &sock;
        case static_cast<int>(CostumePart::Shoe):
            return &shoe;
        case static_cast<int>(CostumePart::Underwear):
            return &underwear;
        default:
            return nullptr;
    }
}

// The age is a parameter because the three age groups share these lists but have different
// enumerations; the names are therefore found at run time, unlike those of accessories. Underwear
// gets an empty name span, so its entries go by position.
void Prefab::HumanCostumeSetConfig::VisitParts(engine::FieldVisitor& v, AgeGroup age) {
    VisitTemplateTable(v, "onesie", onesie, CostumeNames(age, CostumePart::Onesie));
    VisitTemplateTable(v, "shirt", shirt, CostumeNames(age, CostumePart::Shirt));
    VisitTemplateTable(v, "pant", pant, CostumeNames(age, CostumePart::Pant));
    VisitTemplateTable(v, "skirt", skirt, CostumeNames(age, CostumePart::Skirt));
    VisitTemplateTable(v, "sock", sock, CostumeNames(age, CostumePart::Sock));
    VisitTemplateTable(v, "shoe", shoe, CostumeNames(age, CostumePart::Shoe));
    VisitTemplateTable(v, "underwear", underwear, CostumeNames(age, CostumePart::Underwear));
}

// The result is the common base of the three sets, which is enough for lookups because ListOf
// lives there; the derived types differ only in the age they pass to VisitParts.
const Prefab::HumanCostumeSetConfig* Prefab::HumanCostumePrefabConfig::GetSet(int age) const {
    switch (age) {
        case static_cast<int>(AgeGroup::Adult):
            return &adult;
        case static_cast<int>(AgeGroup::Child):
            return &child;
        case static_cast<int>(AgeGroup::Baby):
            return &baby;
        default:
            return nullptr;
    }
}

// Age is resolved first, then part, then position: 1, 4, 2 gives child.sock[2]. An unknown age or
// part gives null without a log entry.
const TemplateRef* Prefab::HumanCostumePrefabConfig::GetCostumeRef(int age, int part, int prefabId) const {
    const HumanCostumeSetConfig* set = GetSet(age);
    return set != nullptr ? RefAt(set->ListOf(part), prefabId, "ItemConfig.Prefab.humanCostume") : nullptr;
}

// The entry may be null here, so TemplateOf has to accept null.
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetCostume(int age, int part, int prefabId) const {
    return TemplateOf(GetCostumeRef(age, part, prefabId));
}

// clang-format off
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetOnesie(int age, int prefabId) const {
    return GetCostume(age, static_cast<int>(CostumePart::Onesie), prefabId);
}
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetShirt(int age, int prefabId) const {
    return GetCostume(age, static_cast<int>(CostumePart::Shirt), prefabId);
}
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetPant(int age, int prefabId) const {
    return GetCostume(age, static_cast<int>(CostumePart::Pant), prefabId);
}
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetSkirt(int age, int prefabId) const {
    return GetCostume(age, static_cast<int>(CostumePart::Skirt), prefabId);
}
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetSock(int age, int prefabId) const {
    return GetCostume(age, static_cast<int>(CostumePart::Sock), prefabId);
}
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetShoe(int age, int prefabId) const {
    return GetCostume(age, static_cast<int>(CostumePart::Shoe), prefabId);
}
engine::SceneObject* Prefab::HumanCostumePrefabConfig::GetUnderwear(int age, int prefabId) const {
    return GetCostume(age, static_cast<int>(CostumePart::Underwear), prefabId);
}
// clang-format on

void Prefab::HumanCostumePrefabConfig::VisitFields(engine::FieldVisitor& v) {
    // The member's own type supplies the age group for naming, so these three must keep their
    // distinct types.
    Visit(v, "adult", adult);
    Visit(v, "child", child);
    Visit(v, "baby", baby);
}

// ---- families ----

const std::vector<TemplateRef>* Prefab::ListOf(int typeId) const {
    // The switch has no default, so a compiler can warn when a new ItemType value is not handled;
    // a number outside the enumeration matches no case and reaches the final null.
    switch (static_cast<ItemType>(typeId)) {
        case ItemType::General:
            return &general;
        case ItemType::Food:
            return &food;
        case ItemType::Book:
            return &book;
        case ItemType::Egg:
            return &egg;
        case ItemType::Seed:
            return &seed;
        case ItemType::Plant:
            return &plant;
        case ItemType::MusicInstrument:
            return &musicInstrument;
        case ItemType::Toy:
            return &toy;
        case ItemType::Tool:
            return &tool;
        case ItemType::Weapon:
            return &weapon;
        case ItemType::Magic:
            return &magic;
        case ItemType::Misc:
            return &misc;
        // These two families have nested tables instead of one list, and GetPrefabRef handles them
        // before it calls ListOf.
        case ItemType::Accessory:
        case ItemType::Human_Costume:
            break;
    }
    return nullptr;
}

// The nested families come first because ListOf knows no list for them. Ids 12, 4, 0, 3 give
// accessory.backGear[3]; 13, 2, 5, 0 give humanCostume.baby.shoe[0]; 1, 0, 0, 5 give food[5].
// Plain families ignore both subtype ids.
const TemplateRef* Prefab::GetPrefabRef(int typeId, int subtypeId, int subtype2Id, int prefabId) const {
    if (typeId == static_cast<int>(ItemType::Accessory))
        return accessory.GetAccessoryRef(subtypeId, prefabId);
    if (typeId == static_cast<int>(ItemType::Human_Costume))
        return humanCostume.GetCostumeRef(subtypeId, subtype2Id, prefabId);
    return RefAt(ListOf(typeId), prefabId, "ItemConfig.Prefab");
}

// Taking the base record lets ItemData and FoodData share one path. The ids are read as item ids
// whatever the record's type, so pass only item or food identities.
const TemplateRef* Prefab::GetPrefabRef(const IdentityRecord& identity) const {
    return GetPrefabRef(identity.typeId, identity.subtypeId, identity.subtype2Id, identity.prefabId);
}

engine::SceneObject* Prefab::GetPrefab(const game::ItemData& identity) const {
    return TemplateOf(GetPrefabRef(identity));
}

engine::SceneObject* Prefab::GetPrefab(const FoodData& identity) const {
    return TemplateOf(GetPrefabRef(identity));
}

engine::SceneObject* Prefab::GetPrefab(int typeId, int subtypeId, int subtype2Id, int prefabId) const {
    return TemplateOf(GetPrefabRef(typeId, subtypeId, subtype2Id, prefabId));
}

void Prefab::VisitFields(engine::FieldVisitor& v) {
    // The list names and enumeration names do not always match: MiscItemPrefab names general
    // (typeId 0), while misc (typeId 11) is named by ContainerPrefab. Likewise plant uses
    // FlowerPrefab and toy uses DollPrefab. Pair them by typeId in the family table, not by
    // similar wording.
    VisitTemplateTable(v, "general", general, engine::EnumTraits<MiscItemPrefab>::Entries());
    VisitTemplateTable(v, "food", food, engine::EnumTraits<FoodPrefab>::Entries());
    VisitTemplateTable(v, "book", book, engine::EnumTraits<BookPrefab>::Entries());
    VisitTemplateTable(v, "egg", egg, engine::EnumTraits<EggPrefab>::Entries());
    VisitTemplateTable(v, "seed", seed, engine::EnumTraits<SeedPrefab>::Entries());
    VisitTemplateTable(v, "plant", plant, engine::EnumTraits<FlowerPrefab>::Entries());
    VisitTemplateTable(v, "musicInstrument", musicInstrument,
                       engine::EnumTraits<InstrumentPrefab>::Entries());
    VisitTemplateTable(v, "toy", toy, engine::EnumTraits<DollPrefab>::Entries());
    VisitTemplateTable(v, "tool", tool, engine::EnumTraits<ToolPrefab>::Entries());
    VisitTemplateTable(v, "weapon", weapon, engine::EnumTraits<WeaponPrefab>::Entries());
    VisitTemplateTable(v, "magic", magic, engine::EnumTraits<MagicItemPrefab>::Entries());
    VisitTemplateTable(v, "misc", misc, engine::EnumTraits<ContainerPrefab>::Entries());
    Visit(v, "accessory", accessory);
    Visit(v, "humanCostume", humanCostume);
}

void ItemConfig::DataConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "rarityLevel", rarityLevel);
}

void ItemConfig::VisitFields(engine::FieldVisitor& v) {
    // The order of this list in content sets the special item ids, so inserting an entry in the
    // middle shifts the ids after it.
    Visit(v, "specialItems", specialItems);
    Visit(v, "prefab", prefab);
    Visit(v, "data", data);
    Visit(v, "shotEffect", shotEffect);
    Visit(v, "shotSound", shotSound);
}

}  // namespace game
