#include "game-data/GameDataChecks.h"

#include <string>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/content/Validator.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PlantConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"

namespace game {

namespace {

// Reports problems in one configuration file.
class Report {
public:
    explicit Report(std::string_view className) : file(engine::Assets::PathOf("config", className)) {}

    void Problem(const std::string& pointer, const std::string& message) const {
        engine::ContentErrors::Report(file, pointer, message);
    }

    void Count(const std::string& pointer, size_t size, int expected, std::string_view what) const {
        if (size != static_cast<size_t>(expected))
            Problem(pointer, "holds " + std::to_string(size) + " entries; expected " +
                                 std::to_string(expected) + ", one per " + std::string(what));
    }

    void NotEmpty(const std::string& pointer, size_t size, std::string_view why) const {
        if (size == 0) Problem(pointer, "is empty; " + std::string(why));
    }

private:
    std::string file;
};

std::string At(const std::string& pointer, size_t i) {
    return pointer + "/" + std::to_string(i);
}

// Checks of one asset run only when it was read from content: a missing asset is a problem of
// its own, and one that failed to read has had its problems reported already.
template <class C>
bool Readable() {
    if (!engine::Assets::HasConfig(C::ConfigAssetName)) {
        Report(C::ConfigAssetName).Problem("", "the game needs this configuration asset");
        return false;
    }
    return C::FromAsset();
}

void CheckPictures(const Report& r, const std::string& pointer, const GenderConfig* gender,
                   const RarityLevelConfig& rarity) {
    if (gender != nullptr) r.Count(pointer + "/gender/icons", gender->icons.size(), kGenderCount, "gender");
    r.Count(pointer + "/rarityLevel/icons", rarity.icons.size(), kRarityLevelCount, "rarity level");
    r.Count(pointer + "/rarityLevel/labels", rarity.labels.size(), kRarityLevelCount, "rarity level");
}

// An identity that a machine, a stone or an evolution makes or consumes must name an entry of
// its template table (the template itself may still be missing).
void CheckItemResolves(const Report& r, const std::string& pointer, const IdentityRecord& ids) {
    const TemplateRef* ref = ItemConfig::Prefab().GetPrefabRef(ids);
    if (ref == nullptr || ref->IsNone())
        r.Problem(pointer, "names the item " + PrefabName(IdentityKind::Item, ids) +
                               ", which has no entry in the item template tables");
}

void CheckAnimalResolves(const Report& r, const std::string& pointer, const AnimalData& ids) {
    const TemplateRef* ref =
        AnimalConfig::Prefab().GetPrefabRef(ids.typeId, ids.subtypeId, ids.subtype2Id, ids.prefabId);
    if (ref == nullptr || ref->IsNone())
        r.Problem(pointer, "names the animal " + ids.GetPrefabName() +
                               ", which has no entry in the animal template tables");
}

// Position is identity in the character lists: the same kind twice would give one kind two ids.
template <class Entry, class Id>
void CheckUnique(const Report& r, const std::string& pointer, const std::vector<Entry>& list, Id Entry::*id) {
    for (size_t i = 0; i < list.size(); i++)
        for (size_t j = 0; j < i; j++)
            if (SameKind(list[i].*id, list[j].*id))
                r.Problem(At(pointer, i), "names the same kind as entry " + std::to_string(j));
}

void CheckGameConfig() {
    if (!Readable<GameConfig>()) return;
    const Report r("GameConfig");
    r.Count("/player/starterMoney", GameConfig::Player().starterMoney.size(), kCurrencyTypeCount, "currency");
    r.Count("/currency/icons", GameConfig::Currency().icons.size(), kCurrencyTypeCount, "currency");
}

template <class Set>
void CheckSetsNotEmpty(const Report& r, const std::string& pointer, const Set& adult, const Set& child,
                       const Set& baby, int parts, auto partName) {
    const std::pair<const char*, const Set*> sets[] = {{"adult", &adult}, {"child", &child}, {"baby", &baby}};
    for (const auto& [age, set] : sets)
        for (int part = 0; part < parts; part++)
            r.NotEmpty(pointer + "/" + age + "/" + partName(part), static_cast<size_t>(set->Count(part)),
                       "position 0 is the fallback of every human of this age group");
}

void CheckHumanConfig() {
    if (!Readable<HumanConfig>()) return;
    const Report r("HumanConfig");
    const auto& style = HumanConfig::Style();
    const auto& costume = HumanConfig::Costume();
    static const char* const kStyleFields[] = {"hairStyle", "hairColor", "skinColor", "brow", "eye",
                                               "nose",      "cheek",     "mustache",  "mouth"};
    static const char* const kCostumeFields[] = {"onesie", "shirt", "pant",     "skirt",
                                                 "sock",   "shoe",  "underwear"};
    CheckSetsNotEmpty<HumanConfig::StyleConfig::StyleSetConfig>(r, "/style", style.adult, style.child,
                                                                style.baby, kStylePartCount,
                                                                [](int p) { return kStyleFields[p]; });
    CheckSetsNotEmpty<HumanConfig::CostumeConfig::CostumeSetConfig>(
        r, "/costume", costume.adult, costume.child, costume.baby, kCostumePartCount,
        [](int p) { return kCostumeFields[p]; });
    const std::pair<const char*, const HumanConfig::StyleConfig::StyleSetConfig*> sets[] = {
        {"adult", &style.adult}, {"child", &style.child}, {"baby", &style.baby}};
    for (const auto& [age, set] : sets)
        for (size_t i = 0; i < set->hairColor.size(); i++)
            r.NotEmpty(At(std::string("/style/") + age + "/hairColor", i) + "/colors",
                       set->hairColor[i].colors.size(), "shade 0 is the fallback of this hair colour");
    CheckPictures(r, "/data", &HumanConfig::Data().gender, HumanConfig::Data().rarityLevel);
    const auto& humans = HumanConfig::HumanCharacters();
    for (size_t i = 0; i < humans.size(); i++)
        for (size_t j = 0; j < i; j++)
            if (!humans[i].prefab.IsNone() && humans[i].prefab.name == humans[j].prefab.name)
                r.Problem(At("/humanCharacters", i), "names the same template as entry " + std::to_string(j));
}

void CheckAnimalConfig() {
    if (!Readable<AnimalConfig>()) return;
    const Report r("AnimalConfig");
    CheckPictures(r, "/data", &AnimalConfig::Data().gender, AnimalConfig::Data().rarityLevel);
    CheckUnique(r, "/animalCharacters", AnimalConfig::AnimalCharacters(),
                &AnimalConfig::AnimalCharacterConfig::animalData);
    const auto& evolution = AnimalConfig::Evolution();
    if (!ItemConfig::FromAsset()) return;  // stones are items
    CheckItemResolves(r, "/evolution/rollBackStoneData", evolution.rollBackStoneData);
    for (size_t l = 0; l < evolution.lines.size(); l++) {
        const auto& line = evolution.lines[l];
        const std::string pointer = At("/evolution/lines", l);
        r.NotEmpty(pointer + "/stages", line.stages.size(), "a line evolves through its stages");
        CheckItemResolves(r, pointer + "/evolutionStoneData", line.evolutionStoneData);
        for (size_t s = 0; s < line.stages.size(); s++)
            CheckAnimalResolves(r, At(pointer + "/stages", s) + "/animalData", line.stages[s].animalData);
    }
}

void CheckSpiritConfig() {
    if (!Readable<SpiritConfig>()) return;
    const Report r("SpiritConfig");
    CheckPictures(r, "/data", &SpiritConfig::Data().gender, SpiritConfig::Data().rarityLevel);
    CheckUnique(r, "/spiritCharacters", SpiritConfig::SpiritCharacters(),
                &SpiritConfig::SpiritCharacterConfig::spiritData);
}

void CheckItemConfig() {
    if (!Readable<ItemConfig>()) return;
    const Report r("ItemConfig");
    CheckPictures(r, "/data", nullptr, ItemConfig::Data().rarityLevel);
    CheckUnique(r, "/specialItems", ItemConfig::SpecialItems(), &ItemConfig::SpecialItemConfig::itemData);
}

void CheckFoodConfig() {
    if (!Readable<FoodConfig>()) return;
    const Report r("FoodConfig");
    const auto& methods = FoodConfig::Cook().methods;
    r.Count("/cook/methods", methods.size(), kCookMethodCount, "cooking machine");
    if (!ItemConfig::FromAsset()) return;  // what is cooked are items
    for (size_t m = 0; m < methods.size(); m++) {
        const std::string pointer = At("/cook/methods", m);
        CheckItemResolves(r, pointer + "/wasteData", methods[m].wasteData);
        for (size_t i = 0; i < methods[m].recipes.size(); i++) {
            const auto& recipe = methods[m].recipes[i];
            const std::string rp = At(pointer + "/recipes", i);
            r.NotEmpty(rp + "/materialsData", recipe.materialsData.size(),
                       "a recipe without materials never fits");
            for (size_t k = 0; k < recipe.materialsData.size(); k++)
                CheckItemResolves(r, At(rp + "/materialsData", k), recipe.materialsData[k]);
            CheckItemResolves(r, rp + "/resultData", recipe.resultData);
        }
    }
}

void CheckPlantConfig() {
    if (!Readable<PlantConfig>()) return;
    const Report r("PlantConfig");
    const auto& crops = PlantConfig::Crops();
    r.Count("/crops", crops.size(), kCropTypeCount, "crop type");
    // Entry 0 stands for no crop and is never grown.
    for (size_t c = 1; c < crops.size(); c++)
        r.Count(At("/crops", c) + "/stages", crops[c].stages.size(), kCropStateCount, "growth stage");
}

void CheckStickerBookConfig() {
    if (!Readable<StickerBookConfig>()) return;
    const Report r("StickerBookConfig");
    r.Count("/stickerCollections", StickerBookConfig::StickerCollections().size(), kStickerCollectionIdCount,
            "sticker collection");
}

// Reads the asset into the held instance, so the checks see what the validator read.
template <class C>
void AddConfig() {
    engine::Validator::AddConfigReader(std::string(C::ConfigAssetName), [](std::string_view) {
        C::Unload();
        return C::FromAsset();
    });
}

}  // namespace

void UnloadConfigs() {
    GameConfig::Unload();
    HumanConfig::Unload();
    AnimalConfig::Unload();
    SpiritConfig::Unload();
    ItemConfig::Unload();
    FoodConfig::Unload();
    PlantConfig::Unload();
    StickerBookConfig::Unload();
}

void CheckGameDataContent() {
    CheckGameConfig();
    CheckHumanConfig();
    CheckAnimalConfig();
    CheckSpiritConfig();
    CheckItemConfig();
    CheckFoodConfig();
    CheckPlantConfig();
    CheckStickerBookConfig();
}

void RegisterGameDataChecks() {
    AddConfig<GameConfig>();
    AddConfig<HumanConfig>();
    AddConfig<AnimalConfig>();
    AddConfig<SpiritConfig>();
    AddConfig<ItemConfig>();
    AddConfig<FoodConfig>();
    AddConfig<PlantConfig>();
    AddConfig<StickerBookConfig>();
    engine::Validator::AddCheck("game data", [] {
        CheckGameDataContent();
        // The validator reads another content root; nothing it loaded may outlive the run.
        UnloadConfigs();
    });
}

}  // namespace game
