/*
 * Holds the table that ties each prefab name enumeration to the kind of record and the ids it
 * belongs to. The macro lines first define the value names of every enumeration, and the rows of
 * kFamilies then refer to those entries. PrefabFamilies hands the table out as a read-only view.
 * It serves both directions: from ids to an enumeration, as when costume tables need their value
 * names, and from an enumeration name such as FoodPrefab to its ids. The data is constant, so
 * there is no setup call and no state to keep in step at run time.
 */
#include "game-data/PrefabNames.h"

#include <iterator>

// Each line joins an enumeration to the macro that lists its names, and both arguments must speak
// of the same enumeration, or its values would carry another one's names. The lines stand at
// global scope, before namespace game is opened. A new enumeration needs a line here, and also a
// row in kFamilies before it can be found by ids or by name. There is no line for underwear, whose
// templates are known by position only.
GAME_ENUM_DEFINE_ENTRIES(AnimalPrefab, GAME_ANIMAL_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(CatPrefab, GAME_CAT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(DogPrefab, GAME_DOG_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(HorsePrefab, GAME_HORSE_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BirdPrefab, GAME_BIRD_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(FishPrefab, GAME_FISH_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(DragonPrefab, GAME_DRAGON_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(MysticAnimalPrefab, GAME_MYSTIC_ANIMAL_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(SpiritPrefab, GAME_SPIRIT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(FairyPrefab, GAME_FAIRY_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(MiscItemPrefab, GAME_MISC_ITEM_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(FoodPrefab, GAME_FOOD_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BookPrefab, GAME_BOOK_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(EggPrefab, GAME_EGG_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(SeedPrefab, GAME_SEED_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(FlowerPrefab, GAME_FLOWER_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(InstrumentPrefab, GAME_INSTRUMENT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(DollPrefab, GAME_DOLL_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ToolPrefab, GAME_TOOL_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(WeaponPrefab, GAME_WEAPON_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(MagicItemPrefab, GAME_MAGIC_ITEM_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ContainerPrefab, GAME_CONTAINER_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(HelmetPrefab, GAME_HELMET_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(HairbandPrefab, GAME_HAIRBAND_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(GlassesPrefab, GAME_GLASSES_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(EarFlowerPrefab, GAME_EAR_FLOWER_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(WingPrefab, GAME_WING_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BowPrefab, GAME_BOW_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AdultOnesiesPrefab, GAME_ADULT_ONESIES_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AdultShirtPrefab, GAME_ADULT_SHIRT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AdultPantsPrefab, GAME_ADULT_PANTS_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AdultSkirtPrefab, GAME_ADULT_SKIRT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AdultSockPrefab, GAME_ADULT_SOCK_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AdultShoesPrefab, GAME_ADULT_SHOES_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ChildOnesiesPrefab, GAME_CHILD_ONESIES_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ChildShirtPrefab, GAME_CHILD_SHIRT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ChildPantsPrefab, GAME_CHILD_PANTS_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ChildSkirtPrefab, GAME_CHILD_SKIRT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ChildSockPrefab, GAME_CHILD_SOCK_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ChildShoesPrefab, GAME_CHILD_SHOES_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BabyOnesiesPrefab, GAME_BABY_ONESIES_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BabyShirtPrefab, GAME_BABY_SHIRT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BabyPantsPrefab, GAME_BABY_PANTS_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BabySkirtPrefab, GAME_BABY_SKIRT_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BabySockPrefab, GAME_BABY_SOCK_PREFAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(BabyShoesPrefab, GAME_BABY_SHOES_PREFAB_NAMES)

namespace game {

namespace {

// Columns are the enumeration name, the record kind, typeId, subtypeId, subtype2Id, the value
// names and a flag set only for the food family. A -1 marks an id that does not help choose the
// family: item 12, 4 is WingPrefab whatever its subtype2Id, while item 13, 2, 4 is BabySockPrefab.
// The kind must be compared too, because typeId 1 is CatPrefab for animals, FairyPrefab for
// spirits and FoodPrefab for items. No two rows share a kind and ids, so row order does not affect
// the choice; keep it that way when adding one.
constexpr PrefabFamily kFamilies[] = {
    {"AnimalPrefab", IdentityKind::Animal, 0, -1, -1, enum_entries::kAnimalPrefab, false},
    {"CatPrefab", IdentityKind::Animal, 1, -1, -1, enum_entries::kCatPrefab, false},
    {"DogPrefab", IdentityKind::Animal, 2, -1, -1, enum_entries::kDogPrefab, false},
    {"HorsePrefab", IdentityKind::Animal, 3, -1, -1, enum_entries::kHorsePrefab, false},
    {"BirdPrefab", IdentityKind::Animal, 4, -1, -1, enum_entries::kBirdPrefab, false},
    {"FishPrefab", IdentityKind::Animal, 5, -1, -1, enum_entries::kFishPrefab, false},
    {"DragonPrefab", IdentityKind::Animal, 6, -1, -1, enum_entries::kDragonPrefab, false},
    {"MysticAnimalPrefab", IdentityKind::Animal, 7, -1, -1, enum_entries::kMysticAnimalPrefab, false},
    {"SpiritPrefab", IdentityKind::Spirit, 0, -1, -1, enum_entries::kSpiritPrefab, false},
    {"FairyPrefab", IdentityKind::Spirit, 1, -1, -1, enum_entries::kFairyPrefab, false},
    {"MiscItemPrefab", IdentityKind::Item, 0, -1, -1, enum_entries::kMiscItemPrefab, false},
    {"FoodPrefab", IdentityKind::Item, 1, -1, -1, enum_entries::kFoodPrefab, true},
    {"BookPrefab", IdentityKind::Item, 2, -1, -1, enum_entries::kBookPrefab, false},
    {"EggPrefab", IdentityKind::Item, 3, -1, -1, enum_entries::kEggPrefab, false},
    {"SeedPrefab", IdentityKind::Item, 4, -1, -1, enum_entries::kSeedPrefab, false},
    {"FlowerPrefab", IdentityKind::Item, 5, -1, -1, enum_entries::kFlowerPrefab, false},
    {"InstrumentPrefab", IdentityKind::Item, 6, -1, -1, enum_entries::kInstrumentPrefab, false},
    {"DollPrefab", IdentityKind::Item, 7, -1, -1, enum_entries::kDollPrefab, false},
    {"ToolPrefab", IdentityKind::Item, 8, -1, -1, enum_entries::kToolPrefab, false},
    {"WeaponPrefab", IdentityKind::Item, 9, -1, -1, enum_entries::kWeaponPrefab, false},
    {"MagicItemPrefab", IdentityKind::Item, 10, -1, -1, enum_entries::kMagicItemPrefab, false},
    {"ContainerPrefab", IdentityKind::Item, 11, -1, -1, enum_entries::kContainerPrefab, false},
    {"HelmetPrefab", IdentityKind::Item, 12, 0, -1, enum_entries::kHelmetPrefab, false},
    {"HairbandPrefab", IdentityKind::Item, 12, 1, -1, enum_entries::kHairbandPrefab, false},
    {"GlassesPrefab", IdentityKind::Item, 12, 2, -1, enum_entries::kGlassesPrefab, false},
    {"EarFlowerPrefab", IdentityKind::Item, 12, 3, -1, enum_entries::kEarFlowerPrefab, false},
    {"WingPrefab", IdentityKind::Item, 12, 4, -1, enum_entries::kWingPrefab, false},
    {"BowPrefab", IdentityKind::Item, 12, 5, -1, enum_entries::kBowPrefab, false},
    {"AdultOnesiesPrefab", IdentityKind::Item, 13, 0, 0, enum_entries::kAdultOnesiesPrefab, false},
    {"AdultShirtPrefab", IdentityKind::Item, 13, 0, 1, enum_entries::kAdultShirtPrefab, false},
    {"AdultPantsPrefab", IdentityKind::Item, 13, 0, 2, enum_entries::kAdultPantsPrefab, false},
    {"AdultSkirtPrefab", IdentityKind::Item, 13, 0, 3, enum_entries::kAdultSkirtPrefab, false},
    {"AdultSockPrefab", IdentityKind::Item, 13, 0, 4, enum_entries::kAdultSockPrefab, false},
    {"AdultShoesPrefab", IdentityKind::Item, 13, 0, 5, enum_entries::kAdultShoesPrefab, false},
    {"ChildOnesiesPrefab", IdentityKind::Item, 13, 1, 0, enum_entries::kChildOnesiesPrefab, false},
    {"ChildShirtPrefab", IdentityKind::Item, 13, 1, 1, enum_entries::kChildShirtPrefab, false},
    {"ChildPantsPrefab", IdentityKind::Item, 13, 1, 2, enum_entries::kChildPantsPrefab, false},
    {"ChildSkirtPrefab", IdentityKind::Item, 13, 1, 3, enum_entries::kChildSkirtPrefab, false},
    {"ChildSockPrefab", IdentityKind::Item, 13, 1, 4, enum_entries::kChildSockPrefab, false},
    {"ChildShoesPrefab", IdentityKind::Item, 13, 1, 5, enum_entries::kChildShoesPrefab, false},
    {"BabyOnesiesPrefab", IdentityKind::Item, 13, 2, 0, enum_entries::kBabyOnesiesPrefab, false},
    {"BabyShirtPrefab", IdentityKind::Item, 13, 2, 1, enum_entries::kBabyShirtPrefab, false},
    {"BabyPantsPrefab", IdentityKind::Item, 13, 2, 2, enum_entries::kBabyPantsPrefab, false},
    {"BabySkirtPrefab", IdentityKind::Item, 13, 2, 3, enum_entries::kBabySkirtPrefab, false},
    {"BabySockPrefab", IdentityKind::Item, 13, 2, 4, enum_entries::kBabySockPrefab, false},
    {"BabyShoesPrefab", IdentityKind::Item, 13, 2, 5, enum_entries::kBabyShoesPrefab, false},
};
// The total is 8 animal, 2 spirit, 12 plain item, 6 accessory and 18 costume families, the last
// being 3 age groups times 6 parts. The check stops a row from being dropped or added unnoticed,
// but it cannot see wrong ids or a repeated row that replaces another.
static_assert(std::size(kFamilies) == 46);

}  // namespace

// The span views the array itself and copies nothing. The array has static storage and is
// initialised at compile time, so the view and pointers to its rows stay valid for the whole run,
// and it can be read even while other static objects are being constructed.
std::span<const PrefabFamily> PrefabFamilies() {
    return kFamilies;
}

}  // namespace game
