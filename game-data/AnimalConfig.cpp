/*
 * Gives the animal configuration its field visiting and its lookups. The VisitFields methods hand
 * a visitor the fields under their content names, with nested records visited by their own
 * methods. The template lookups narrow in steps, from a type id to a list, then to an entry, then
 * to an object. The evolution lookups scan the lines on every call and keep no index, so they
 * follow the stages as they stand. No lookup here changes the configuration.
 */
#include "game-data/AnimalConfig.h"

#include "game-data/ContentForms.h"
#include "game-data/PrefabNames.h"

namespace game {

void AnimalConfig::AnimalCharacterConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "animalData", animalData);
    VisitTerms(v, "secretCharacter", secretCharacter);
}

// The result points at the member list itself, so it is valid only as long as this configuration
// is. The case numbers are the type ids that animal records carry: renumbering them would give
// existing records another kind's templates.
const std::vector<TemplateRef>* AnimalConfig::PrefabConfig::ListOf(int typeId) const {
    switch (typeId) {
        case 0:
            return &general;
        case 1:
            return &cat;
        case 2:
            return &dog;
        case 3:
            return &horse;
        case 4:
            return &bird;
        case 5:
            return &fish;
        case 6:
            return &dragon;
        case 7:
            return &mystic;
        default:
            return nullptr;
    }
}

const TemplateRef* AnimalConfig::PrefabConfig::GetPrefabRef(int typeId, int /*subtypeId*/, int /*subtype2Id*/,
                                                            int prefabId) const {
    // The null test must come before ElementAt, which takes the list by reference. With typeId 2
    // and prefabId 3 this gives the entry dog[3]; with typeId 8 there is no list and the result is
    // null without a lookup.
    const std::vector<TemplateRef>* list = ListOf(typeId);
    return list != nullptr ? ElementAt(*list, prefabId, "AnimalConfig.Prefab") : nullptr;
}

engine::SceneObject* AnimalConfig::PrefabConfig::GetPrefab(const game::AnimalData& identity) const {
    return GetPrefab(identity.typeId, identity.subtypeId, identity.subtype2Id, identity.prefabId);
}

engine::SceneObject* AnimalConfig::PrefabConfig::GetPrefab(int typeId, int subtypeId, int subtype2Id,
                                                           int prefabId) const {
    return TemplateOf(GetPrefabRef(typeId, subtypeId, subtype2Id, prefabId));
}

// Each list is paired with its own kind's enumeration, which names its positions. Since prefabId
// indexes the same list, list and enumeration must stay matched.
void AnimalConfig::PrefabConfig::VisitFields(engine::FieldVisitor& v) {
    VisitTemplateTable(v, "general", general, engine::EnumTraits<AnimalPrefab>::Entries());
    VisitTemplateTable(v, "cat", cat, engine::EnumTraits<CatPrefab>::Entries());
    VisitTemplateTable(v, "dog", dog, engine::EnumTraits<DogPrefab>::Entries());
    VisitTemplateTable(v, "horse", horse, engine::EnumTraits<HorsePrefab>::Entries());
    VisitTemplateTable(v, "bird", bird, engine::EnumTraits<BirdPrefab>::Entries());
    VisitTemplateTable(v, "fish", fish, engine::EnumTraits<FishPrefab>::Entries());
    VisitTemplateTable(v, "dragon", dragon, engine::EnumTraits<DragonPrefab>::Entries());
    VisitTemplateTable(v, "mystic", mystic, engine::EnumTraits<MysticAnimalPrefab>::Entries());
}

void AnimalConfig::EvolutionConfig::LineConfig::StateConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "animalData", animalData);
    Visit(v, "requireExp", requireExp);
}

void AnimalConfig::EvolutionConfig::LineConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "stages", stages);
    Visit(v, "finalStageEnhanceEffectKey", finalStageEnhanceEffectKey);
    Visit(v, "finalStageEnhanceEffect", finalStageEnhanceEffect);
    Visit(v, "evolutionStoneData", evolutionStoneData);
}

// Compares each stage with all those before it. For kinds A, B, C, B it returns 3, because stage 3
// matches stage 1. An empty or single-stage line gives -1.
int AnimalConfig::EvolutionConfig::LineConfig::FirstRepeatedStage() const {
    for (size_t s = 1; s < stages.size(); s++)
        for (size_t earlier = 0; earlier < s; earlier++)
            if (SameKind(stages[s].animalData, stages[earlier].animalData)) return static_cast<int>(s);
    return -1;
}

namespace {

// The first stage, in line order and then stage order, whose animal is `data`.
struct StagePosition {
    int line = -1;
    int stage = -1;
};
StagePosition FindStage(const AnimalConfig::EvolutionConfig& evolution, const AnimalData& identity) {
    for (size_t l = 0; l < evolution.lines.size(); l++) {
        const auto& stages = evolution.lines[l].stages;
        for (size_t s = 0; s < stages.size(); s++)
            if (SameKind(stages[s].animalData, identity)) return {static_cast<int>(l), static_cast<int>(s)};
    }
    // No match leaves both positions at -1.
    return {};
}

}  // namespace

int AnimalConfig::EvolutionConfig::GetLineIndex(const game::AnimalData& identity) const {
    return FindStage(*this, identity).line;
}

// Runs the same search as GetLineIndex, so the two results belong together. Where a line repeats a
// kind, the earlier position wins: B in A, B, C, B gives 1.
int AnimalConfig::EvolutionConfig::GetStageIndex(const game::AnimalData& identity) const {
    return FindStage(*this, identity).stage;
}

void AnimalConfig::EvolutionConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "lines", lines);
    Visit(v, "rollBackStoneData", rollBackStoneData);
}

// A new section reaches visitors only once it is listed here.
void AnimalConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "animalCharacters", animalCharacters);
    Visit(v, "prefab", prefab);
    Visit(v, "data", data);
    Visit(v, "evolution", evolution);
    Visit(v, "mind", mind);
    Visit(v, "status", status);
    Visit(v, "shotEffect", shotEffect);
    Visit(v, "shotSound", shotSound);
}

}  // namespace game
