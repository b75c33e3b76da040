/*
 * Holds the loaded configuration data against the rules the game relies on and reports breaches by
 * file and JSON pointer. RegisterGameDataChecks gives the validator one reader per asset and a
 * single check; the readers fill the held instances, and the check runs CheckGameDataContent over
 * them and then unloads them. The per-asset checks begin with Readable and report through a
 * Report, while the template name and range checks go through WalkConfigs. The held instances are
 * the shared state: the evolution and recipe checks also need ItemConfig, so they load it
 * themselves instead of relying on the order of the checks.
 */
#include "game-data/GameDataChecks.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/content/JsonReader.h"
#include "engine/content/Validator.h"
#include "game-data/AnimalConfig.h"
#include "game-data/ContentLimits.h"
#include "game-data/FieldWalk.h"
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
    // The path is worked out once from the asset's class name, so every problem sent through this
    // object lands on the same file.
    explicit Report(std::string_view className) : file(engine::Assets::PathOf("config", className)) {}

    void Problem(const std::string& pointer, const std::string& message) const {
        engine::ContentErrors::Report(file, pointer, message);
    }

    // Demands an exact match, because these tables are indexed by an enum: a longer table is as
    // wrong as a shorter one. With size 2 and expected 3 for "currency" the message reads "holds 2
    // entries; expected 3, one per currency".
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

// Appends a zero-based position to a JSON pointer: At("/crops", 3) gives "/crops/3". Callers add
// field names behind it to reach deeper values.
std::string At(const std::string& pointer, size_t i) {
    return pointer + "/" + std::to_string(i);
}

// Checks of one asset run only when it was read from content: a missing asset is a problem of
// its own, and one that failed to read has had its problems reported already.
template <class C>
bool Readable() {
    // Asked before FromAsset so that an absent asset gets its own message; the empty pointer means
    // the file as a whole.
    if (!engine::Assets::HasConfig(C::ConfigAssetName)) {
        Report(C::ConfigAssetName).Problem("", "the game needs this configuration asset");
        return false;
    }
    return C::FromAsset();
}

// A null gender skips the gender icons, for a configuration that has no gender table; the rarity
// tables are checked in either case.
void CheckPictures(const Report& r, const std::string& pointer, const GenderConfig* gender,
                   const RarityLevelConfig& rarity) {
    if (gender != nullptr) r.Count(pointer + "/gender/icons", gender->icons.size(), kGenderCount, "gender");
    r.Count(pointer + "/rarityLevel/icons", rarity.icons.size(), kRarityLevelCount, "rarity level");
    r.Count(pointer + "/rarityLevel/labels", rarity.labels.size(), kRarityLevelCount, "rarity level");
}

// An identity that a machine, a stone or an evolution makes or consumes must name an entry of
// its template table (the template itself may still be missing).
void CheckItemResolves(const Report& r, const std::string& pointer, const IdentityRecord& ids) {
    // Needs ItemConfig to be loaded already, which both callers make sure of. A null reference and
    // an entry that is none are treated alike: the identity leads to no template.
    const TemplateRef* ref = ItemConfig::Prefab().GetPrefabRef(ids);
    if (ref == nullptr || ref->IsNone())
        r.Problem(pointer, "names the item " + PrefabName(IdentityKind::Item, ids) +
                               ", which has no entry in the item template tables");
}

// Looks in the AnimalConfig tables, so it may run only after that asset has been read, as
// CheckAnimalConfig does.
void CheckAnimalResolves(const Report& r, const std::string& pointer, const AnimalData& ids) {
    const TemplateRef* ref =
        AnimalConfig::Prefab().GetPrefabRef(ids.typeId, ids.subtypeId, ids.subtype2Id, ids.prefabId);
    if (ref == nullptr || ref->IsNone())
        r.Problem(pointer, "names the animal " + ids.GetPrefabName() +
                               ", which has no entry in the animal template tables");
}

// Position is identity in the character lists: the same kind twice would give one kind two ids.
// Each entry that repeats an earlier one is reported once, naming the first; `key` gives what
// must not repeat (nothing: the entry takes part in no comparison).
template <class Entry, class Key>
void CheckUnique(const Report& r, const std::string& pointer, const std::vector<Entry>& list, Key key,
                 std::string_view what) {
    using Value = typename std::invoke_result_t<Key, const Entry&>::value_type;
    // Maps each value to the position where it was first seen, so one pass is enough. The value
    // type must be ordered, which strings and arrays of ints are.
    std::map<Value, size_t> first;
    for (size_t i = 0; i < list.size(); i++) {
        const auto value = key(list[i]);
        if (!value) continue;
        // emplace leaves an existing element alone, so `at` keeps pointing to the earliest
        // position. For the kinds A, B, A, A the entries 2 and 3 are both reported as repeating
        // entry 0.
        const auto [at, added] = first.emplace(*value, i);
        if (!added)
            r.Problem(At(pointer, i), "names the same " + std::string(what) + " as entry " + std::to_string(at->second));
    }
}

// The four ids of an identity record, which SameKind compares.
template <class Entry, class Id>
auto KindOf(Id Entry::*id) {
    // The member pointer is captured by value, since the returned key function is called after
    // KindOf has returned.
    return [id](const Entry& e) {
        const IdentityRecord& ids = e.*id;
        // The optional is always filled, so every entry of such a list is compared. Arrays compare
        // id by id, and two entries clash only when all four ids are equal.
        return std::optional(std::array<int, 4>{ids.typeId, ids.subtypeId, ids.subtype2Id, ids.prefabId});
    };
}

// A price is paid out of money that never goes below zero; an entry unlocked by star keys needs
// at least one key (the game counts a smaller amount as one).
template <class Entry>
void CheckUnlockTerms(const Report& r, const std::string& pointer, const std::vector<Entry>& list) {
    for (size_t i = 0; i < list.size(); i++) {
        // A price of 0 passes.
        if (list[i].priceValue < 0) r.Problem(At(pointer, i) + "/priceValue", "a price cannot be negative");
        // Going by the message, WatchVideo is the method that is paid in star keys. The amount is
        // looked at for this method only, so an entry unlocked in another way may hold 0 here.
        if (list[i].unlockMethod == UnlockMethod::WatchVideo && list[i].amountToUnlock < 1)
            r.Problem(At(pointer, i) + "/amountToUnlock",
                      "an entry unlocked by star keys needs at least 1 key; the game counts " +
                          std::to_string(list[i].amountToUnlock) + " as 1");
    }
}

// Besides the table sizes, this covers single values: starter money, the drawing line limit and
// the weights of the surprise reward.
void CheckGameConfig() {
    if (!Readable<GameConfig>()) return;
    const Report r("GameConfig");
    const auto& starter = GameConfig::Player().starterMoney;
    r.Count("/player/starterMoney", starter.size(), kCurrencyTypeCount, "currency");
    for (size_t i = 0; i < starter.size(); i++)
        if (starter[i] < 0) r.Problem(At("/player/starterMoney", i), "starter money cannot be negative");
    r.Count("/currency/icons", GameConfig::Currency().icons.size(), kCurrencyTypeCount, "currency");
    // CountProblem answers with the text of the problem, and an empty text means that the value is
    // within its limits.
    if (const std::string p = CountProblem(GameConfig::Drawing().maxDrawingLine, ContentLimits::kDrawingLines,
                                           "maxDrawingLine");
        !p.empty())
        r.Problem("/drawing/maxDrawingLine", p);
    // The surprise reward is drawn in proportion to these weights.
    const auto& surprise = GameConfig::SurpriseReward();
    // Sums only the weights that are not negative, as the others are reported one by one. The
    // weights 0 and -1 thus give a total of 0, and both messages appear if there are rewards.
    float total = 0;
    for (size_t i = 0; i < surprise.chances.size(); i++) {
        if (surprise.chances[i] < 0)
            r.Problem(At("/surpriseReward/chances", i), "a chance cannot be negative");
        else
            total += surprise.chances[i];
    }
    // Without rewards there is nothing to draw, so a total of zero is accepted then.
    if (!surprise.rewards.empty() && total == 0)
        r.Problem("/surpriseReward/chances", "no chance is above zero, so the draw never gives a reward");
}

// Serves both the style and the costume sets: Set has to offer Count(part) for parts 0 to parts -
// 1, and partName turns the same number into the JSON field name used in the pointer.
template <class Set>
void CheckSetsNotEmpty(const Report& r, const std::string& pointer, const Set& adult, const Set& child,
                       const Set& baby, int parts, auto partName) {
    // The age names become part of the pointer, giving for example "/style/child/brow".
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
    // Indexed by part number, so the order must follow the numbering that StyleSetConfig::Count
    // uses, and there must be a name for each of the kStylePartCount parts. A name out of place
    // would send the reader of a problem to the wrong field.
    static const char* const kStyleFields[] = {"hairStyle", "hairColor", "skinColor", "brow", "eye",
                                               "nose",      "cheek",     "mustache",  "mouth"};
    // The same holds here for CostumeSetConfig::Count and kCostumePartCount.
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
    // A list of hair colours that is not empty can still contain a colour without shades, so each
    // colour is checked on its own, in every age group.
    for (const auto& [age, set] : sets)
        for (size_t i = 0; i < set->hairColor.size(); i++)
            r.NotEmpty(At(std::string("/style/") + age + "/hairColor", i) + "/colors",
                       set->hairColor[i].colors.size(), "shade 0 is the fallback of this hair colour");
    CheckPictures(r, "/data", &HumanConfig::Data().gender, HumanConfig::Data().rarityLevel);
    CheckUnlockTerms(r, "/humanCharacters", HumanConfig::HumanCharacters());
    CheckUnique(
        r, "/humanCharacters", HumanConfig::HumanCharacters(),
        [](const HumanConfig::HumanCharacterConfig& e) {
            // Entries that name no template are left out; otherwise the second blank one would be
            // reported as a repeat of the first.
            return e.prefab.IsNone() ? std::nullopt : std::optional(e.prefab.name);
        },
        "template");
}

void CheckAnimalConfig() {
    if (!Readable<AnimalConfig>()) return;
    const Report r("AnimalConfig");
    CheckPictures(r, "/data", &AnimalConfig::Data().gender, AnimalConfig::Data().rarityLevel);
    CheckUnlockTerms(r, "/animalCharacters", AnimalConfig::AnimalCharacters());
    CheckUnique(r, "/animalCharacters", AnimalConfig::AnimalCharacters(),
                KindOf(&AnimalConfig::AnimalCharacterConfig::animalData), "kind");
    const auto& evolution = AnimalConfig::Evolution();
    // Without the item tables every stone would look unresolved, so the evolution checks stop
    // here. No report is needed at this point: CheckItemConfig deals with a missing item asset.
    // The checks above do not depend on items and have already run.
    if (!ItemConfig::FromAsset()) return;  // stones are items
    CheckItemResolves(r, "/evolution/rollBackStoneData", evolution.rollBackStoneData);
    for (size_t l = 0; l < evolution.lines.size(); l++) {
        const auto& line = evolution.lines[l];
        const std::string pointer = At("/evolution/lines", l);
        r.NotEmpty(pointer + "/stages", line.stages.size(), "a line evolves through its stages");
        CheckItemResolves(r, pointer + "/evolutionStoneData", line.evolutionStoneData);
        for (size_t s = 0; s < line.stages.size(); s++) {
            // The stages are resolved in the animal tables, the stone above in the item tables.
            CheckAnimalResolves(r, At(pointer + "/stages", s) + "/animalData", line.stages[s].animalData);
            if (line.stages[s].requireExp < 0)
                r.Problem(
                    At(pointer + "/stages", s) + "/requireExp",
                    "is " + std::to_string(line.stages[s].requireExp) + "; experience cannot be negative");
        }
        // A negative answer means that no stage repeats, so the cast to size_t happens only for a
        // real position. The pointer names the later of the two equal stages.
        if (const int repeated = line.FirstRepeatedStage(); repeated >= 0)
            r.Problem(
                At(pointer + "/stages", static_cast<size_t>(repeated)) + "/animalData",
                "is the animal of an earlier stage, so the line would lead back to it; it ends before it");
    }
}

void CheckSpiritConfig() {
    if (!Readable<SpiritConfig>()) return;
    const Report r("SpiritConfig");
    CheckPictures(r, "/data", &SpiritConfig::Data().gender, SpiritConfig::Data().rarityLevel);
    CheckUnlockTerms(r, "/spiritCharacters", SpiritConfig::SpiritCharacters());
    CheckUnique(r, "/spiritCharacters", SpiritConfig::SpiritCharacters(),
                KindOf(&SpiritConfig::SpiritCharacterConfig::spiritData), "kind");
}

void CheckItemConfig() {
    if (!Readable<ItemConfig>()) return;
    const Report r("ItemConfig");
    // Items pass no gender table, so only the rarity icons and labels are counted.
    CheckPictures(r, "/data", nullptr, ItemConfig::Data().rarityLevel);
    CheckUnlockTerms(r, "/specialItems", ItemConfig::SpecialItems());
    CheckUnique(r, "/specialItems", ItemConfig::SpecialItems(), KindOf(&ItemConfig::SpecialItemConfig::itemData),
                "kind");
}

void CheckFoodConfig() {
    if (!Readable<FoodConfig>()) return;
    const Report r("FoodConfig");
    const auto& methods = FoodConfig::Cook().methods;
    r.Count("/cook/methods", methods.size(), kCookMethodCount, "cooking machine");
    // The number of machines is checked before this, as it needs no item tables; wastes, materials
    // and results cannot be resolved without them.
    if (!ItemConfig::FromAsset()) return;  // what is cooked are items
    for (size_t m = 0; m < methods.size(); m++) {
        const std::string pointer = At("/cook/methods", m);
        CheckItemResolves(r, pointer + "/wasteData", methods[m].wasteData);
        for (size_t i = 0; i < methods[m].recipes.size(); i++) {
            const auto& recipe = methods[m].recipes[i];
            // Pointers grow level by level, so a bad material ends up as, for example,
            // "/cook/methods/0/recipes/2/materialsData/1".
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
    // The count includes entry 0, although the loop below starts at 1 and asks nothing of the
    // stages of that entry.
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

// Walks every configuration asset that reads, a copy of each (the held instance stays as read).
template <class C>
void WalkConfig(const std::function<void(std::string_view className, FieldWalk& walk)>& visit) {
    // Skips quietly, because Readable reports a missing asset during the per-asset checks.
    // ConfigTemplateNames therefore lists names only from assets that could be read.
    if (!C::FromAsset()) return;
    C copy = C::Instance();
    FieldWalk walk;
    // Must come before VisitFields: visit installs the callbacks on the walk, and the fields are
    // then fed to them.
    visit(C::ConfigAssetName, walk);
    copy.VisitFields(walk);
}

// A new configuration class has to be added here, in UnloadConfigs and in RegisterGameDataChecks,
// and needs a check of its own in CheckGameDataContent.
void WalkConfigs(const std::function<void(std::string_view className, FieldWalk& walk)>& visit) {
    WalkConfig<GameConfig>(visit);
    WalkConfig<HumanConfig>(visit);
    WalkConfig<AnimalConfig>(visit);
    WalkConfig<SpiritConfig>(visit);
    WalkConfig<ItemConfig>(visit);
    WalkConfig<FoodConfig>(visit);
    WalkConfig<PlantConfig>(visit);
    WalkConfig<StickerBookConfig>(visit);
}

// Template names are file names in one folder; and a folder of templates there must be.
void CheckAllTemplateNames() {
    // A missing folder concerns every template name alike, so it is reported once, with the first
    // well-formed name as the example. Badly formed names are still reported one by one.
    bool folderReported = false;
    const std::string folder = engine::Assets::ContentRoot() + "/templates";
    for (const NamedTemplate& t : ConfigTemplateNames()) {
        // With an error code is_directory does not throw; a folder that cannot be queried counts
        // as absent.
        std::error_code ec;
        // The form of the name is tested first, so a name that is no file name is never used as
        // evidence for the missing folder. If no asset names a template, the folder is not asked
        // for at all.
        if (!engine::Assets::IsValidName(t.name)) {
            engine::ContentErrors::Report(t.file, t.pointer,
                                          "\"" + t.name + "\" is not a template name (no /, \\ or ..)");
        } else if (!folderReported && !std::filesystem::is_directory(folder, ec)) {
            folderReported = true;
            engine::ContentErrors::Report(
                folder, "",
                "no such folder, but " + t.file + " names the template \"" + t.name + "\" at " + t.pointer);
        }
    }
}

// A range runs from its x up to its y.
void CheckConfigRanges() {
    WalkConfigs([](std::string_view className, FieldWalk& walk) {
        // The path is captured by value because this callback runs during VisitFields, after the
        // surrounding lambda and its className parameter are gone.
        walk.onRange = [file = engine::Assets::PathOf("config", className)](const std::string& pointer, int x,
                                                                            int y) {
            // Equal ends are fine: 5 to 5 is a range of one value, while 7 to 3 is reported.
            if (x > y) engine::ContentErrors::Report(file, pointer, RangeProblem(x, y));
        };
    });
}

// Reads the asset into the held instance, so the checks see what the validator read.
template <class C>
void AddConfig() {
    // The reader ignores its argument, since the template parameter already fixes the class.
    // Unload comes first so that FromAsset reads the content again instead of keeping an instance
    // held from before.
    engine::Validator::AddConfigReader(std::string(C::ConfigAssetName), [](std::string_view) {
        C::Unload();
        return C::FromAsset();
    });
}

}  // namespace

// Only words the problem and does not test the order; callers compare x and y first.
std::string RangeProblem(int x, int y) {
    return "runs from x " + std::to_string(x) + " down to y " + std::to_string(y) +
           "; a range is written from its lowest (x) to its highest (y)";
}

std::vector<NamedTemplate> ConfigTemplateNames() {
    std::vector<NamedTemplate> found;
    WalkConfigs([&found](std::string_view className, FieldWalk& walk) {
        // `found` can be captured by reference because it outlives the whole walk, but the path
        // has to be a copy, as className ends with the outer call.
        walk.onAsset = [&found, file = engine::Assets::PathOf("config", className)](
                           const std::string& pointer, const std::string& name, engine::AssetKind kind) {
            // AssetKind::Other is the kind under which template names arrive here; assets of other
            // kinds are passed over.
            if (kind == engine::AssetKind::Other) found.push_back({file, pointer, name});
        };
    });
    return found;
}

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

// Leaves the configurations loaded. A caller that switches to another content root has to call
// UnloadConfigs, as the registered check does.
void CheckGameDataContent() {
    CheckGameConfig();
    CheckHumanConfig();
    CheckAnimalConfig();
    CheckSpiritConfig();
    CheckItemConfig();
    CheckFoodConfig();
    CheckPlantConfig();
    CheckStickerBookConfig();
    CheckAllTemplateNames();
    CheckConfigRanges();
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
