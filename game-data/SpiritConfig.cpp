/*
 * Presents the spirit configuration to a field visitor and looks up object templates by a spirit's
 * ids. The outer VisitFields passes on the nested records, which have VisitFields methods of their
 * own. Both GetPrefab overloads end in GetPrefabRef, so the choice of list is made in one place.
 */
#include "game-data/SpiritConfig.h"

#include "game-data/ContentForms.h"
#include "game-data/PrefabNames.h"

namespace game {

void SpiritConfig::SpiritCharacterConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "spiritData", spiritData);
    VisitTerms(v, "secretCharacter", secretCharacter);
}

// Type id 1 with prefabId 2 gives the third fairy entry. An unknown type id leaves `list` null and
// returns before ElementAt, so the index is not checked.
const TemplateRef* SpiritConfig::PrefabConfig::GetPrefabRef(int typeId, int /*subtypeId*/, int /*subtype2Id*/,
                                                            int prefabId) const {
    const std::vector<TemplateRef>* list = nullptr;
    if (typeId == 1)
        list = &fairy;
    else if (typeId == 0)
        list = &general;
    return list != nullptr ? ElementAt(*list, prefabId, "SpiritConfig.Prefab") : nullptr;
}

engine::SceneObject* SpiritConfig::PrefabConfig::GetPrefab(const game::SpiritData& identity) const {
    return GetPrefab(identity.typeId, identity.subtypeId, identity.subtype2Id, identity.prefabId);
}

engine::SceneObject* SpiritConfig::PrefabConfig::GetPrefab(int typeId, int subtypeId, int subtype2Id,
                                                           int prefabId) const {
    // The entry can be null here, for instance for type id 5, and is handed to TemplateOf as it
    // is.
    return TemplateOf(GetPrefabRef(typeId, subtypeId, subtype2Id, prefabId));
}

void SpiritConfig::PrefabConfig::VisitFields(engine::FieldVisitor& v) {
    // Each table is paired with the entries of its own enum, so the two enums must not be swapped.
    VisitTemplateTable(v, "general", general, engine::EnumTraits<SpiritPrefab>::Entries());
    VisitTemplateTable(v, "fairy", fairy, engine::EnumTraits<FairyPrefab>::Entries());
}

void SpiritConfig::DataConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "gender", gender);
    Visit(v, "rarityLevel", rarityLevel);
}

void SpiritConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "spiritCharacters", spiritCharacters);
    Visit(v, "prefab", prefab);
    Visit(v, "data", data);
    Visit(v, "shotEffect", shotEffect);
    Visit(v, "shotSound", shotSound);
}

}  // namespace game
