/*
 * Walks configuration records through a FieldVisitor, giving each field its key, so the same
 * functions serve visitors that assign values and visitors that only look. A record visits its
 * nested records and lists in turn, down to picture and template names, which are handed over as
 * asset names with a kind. Template names are resolved separately, through the asset registry, and
 * failed lookups from ElementAt are logged here.
 */
#include "game-data/ConfigRecords.h"

#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace game {

void Visit(engine::FieldVisitor& v, std::string_view name, Texture2dString& field) {
    // A sprite name: the validator looks it up in the sprite library.
    engine::AssetName asset{field.name};
    v.Asset(name, asset, engine::AssetKind::Sprite);
    // The visitor worked on a copy, so without this step a name it read would be lost. A visitor
    // that does not assign leaves the record untouched.
    if (v.Assigns()) field.name = std::move(asset.name);
}

void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<Texture2dString>& field) {
    size_t size = field.size();
    if (!v.BeginList(name, size)) return;
    // BeginList may have changed size, so the list takes that length before its elements are
    // visited: with 3 held and 1 read, the last two are dropped.
    if (v.Assigns()) field.resize(size);
    for (Texture2dString& image : field) Visit(v, {}, image);
    v.EndList();
}

bool TemplateRef::Exists() const {
    return !name.empty() && engine::Assets::HasTemplate(name);
}

engine::SceneObject* TemplateRef::Get() const {
    if (name.empty()) return nullptr;
    return engine::Assets::GetTemplate(name);
}

void Visit(engine::FieldVisitor& v, std::string_view name, TemplateRef& field) {
    // Held as a name (null or a string in content) and resolved only when asked for.
    engine::AssetName asset{field.name};
    v.Asset(name, asset, engine::AssetKind::Other);
    if (v.Assigns()) field.name = std::move(asset.name);
}

void Vector2Int::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "x", x);
    engine::Visit(v, "y", y);
}

void GenderConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "icons", icons);
}

void RarityLevelConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "icons", icons);
    engine::Visit(v, "labels", labels);
}

void CareRewardConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "rewardCurrencyType", rewardCurrencyType);
    engine::Visit(v, "rewardValue", rewardValue);
}

void StatusEffectConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "enhanceEffectKey", enhanceEffectKey);
    Visit(v, "enhanceEffect", enhanceEffect);
}

// Taking the flag by reference keeps its place in the visit order, between price and amount, while
// each entry type supplies its own key for it.
void UnlockableEntry::VisitTerms(engine::FieldVisitor& v, std::string_view secretName, bool& secret) {
    engine::Visit(v, "unlockMethod", unlockMethod);
    engine::Visit(v, "currencyType", currencyType);
    engine::Visit(v, "priceValue", priceValue);
    engine::Visit(v, secretName, secret);
    engine::Visit(v, "amountToUnlock", amountToUnlock);
    engine::Visit(v, "startInDock", startInDock);
}

// Position 7 of a list of 3 logs "has no position 7 (3 entries)" after the name given in where.
void ReportOutOfRange(std::string_view where, int position, size_t size) {
    engine::Log::Warning("CONFIG : " + std::string(where) + " has no position " + std::to_string(position) +
                         " (" + std::to_string(size) + " entries)");
}

}  // namespace game

namespace game {

void CharacterDataConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "gender", gender);
    Visit(v, "rarityLevel", rarityLevel);
    Visit(v, "extinguish", extinguish);
    Visit(v, "defrost", defrost);
    Visit(v, "detoxify", detoxify);
    Visit(v, "heal", heal);
    Visit(v, "favFoodsData", favFoodsData);
    Visit(v, "hateFoodsData", hateFoodsData);
    Visit(v, "pooData", pooData);
}

void CharacterStatusConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "burned", burned);
    Visit(v, "frozen", frozen);
    Visit(v, "poisoned", poisoned);
    Visit(v, "sick", sick);
}

}  // namespace game
