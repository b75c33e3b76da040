#pragma once

// The configuration asset of the animal characters: the character list, the object templates
// of every kind of animal, shared defaults and rewards, the evolution lines, thought-bubble
// pictures, lasting status effects and the global effects and sounds of animal events.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game-data/ConfigAsset.h"
#include "game-data/ConfigRecords.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class SceneObject;
}

// clang-format off
#define GAME_ANIMAL_MIND_PICTURES(X) \
    X(poisonedStatus, PoisonedStatus) X(sickStatus, SickStatus) X(wantBrush, WantBrush) \
    X(wantBrushTeeth, WantBrushTeeth) X(wantRubSoap, WantRubSoap) X(wantExcrete, WantExcrete) \
    X(wantToilet, WantToilet) X(wantBed, WantBed) X(wantDay, WantDay) X(wantNight, WantNight)
#define GAME_ANIMAL_SHOT_EVENTS(X) \
    X(click, Click) X(dragStart, DragStart) X(dragEnd, DragEnd) X(touchStart, TouchStart) \
    X(touchEnd, TouchEnd) X(drop, Drop) GAME_ANIMAL_ACTION_EVENTS(X)
// The events of an animal's own actions, with an effect and a sound of their own.
#define GAME_ANIMAL_ACTION_EVENTS(X) \
    X(eat, Eat) X(brush, Brush) X(brushTeeth, BrushTeeth) X(rubSoap, RubSoap) X(excrete, Excrete) \
    X(extinguish, Extinguish) X(defrost, Defrost) X(detoxify, Detoxify) X(heal, Heal) X(deepSleep, DeepSleep) \
    X(evolutionBegin, EvolutionBegin) X(evolutionComplete, EvolutionComplete) \
    X(rollbackEvolutionBegin, RollbackEvolutionBegin) X(rollbackEvolutionComplete, RollbackEvolutionComplete) \
    X(produce, Produce) X(wearAccessory, WearAccessory) \
    X(veryhappy, Veryhappy) X(happy, Happy) X(sad, Sad) X(anger, Anger) X(frightened, Frightened) \
    X(hurts, Hurts) X(shock, Shock) \
    X(burned, Burned) X(frozen, Frozen) X(poisoned, Poisoned) X(sick, Sick)
// clang-format on

namespace game {

class AnimalConfig : public ConfigAsset<AnimalConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "AnimalConfig";

    // One animal character; its position in the list is the animal character id.
    struct AnimalCharacterConfig : UnlockableEntry {
        game::AnimalData animalData;
        bool secretCharacter = false;

        const game::AnimalData& AnimalData() const { return animalData; }
        bool SecretCharacter() const { return secretCharacter; }
        void VisitFields(engine::FieldVisitor& v);
    };

    // Object templates by kind: the type id of an AnimalData chooses the list, its prefabId
    // the position (named by the kind's name enumeration).
    struct PrefabConfig {
        std::vector<TemplateRef> general;
        std::vector<TemplateRef> cat;
        std::vector<TemplateRef> dog;
        std::vector<TemplateRef> horse;
        std::vector<TemplateRef> bird;
        std::vector<TemplateRef> fish;
        std::vector<TemplateRef> dragon;
        std::vector<TemplateRef> mystic;

        const std::vector<TemplateRef>& General() const { return general; }
        const std::vector<TemplateRef>& Cat() const { return cat; }
        const std::vector<TemplateRef>& Dog() const { return dog; }
        const std::vector<TemplateRef>& Horse() const { return horse; }
        const std::vector<TemplateRef>& Bird() const { return bird; }
        const std::vector<TemplateRef>& Fish() const { return fish; }
        const std::vector<TemplateRef>& Dragon() const { return dragon; }
        const std::vector<TemplateRef>& Mystic() const { return mystic; }

        // The list of a type id (0 general to 7 mystic), or null for any other.
        const std::vector<TemplateRef>* ListOf(int typeId) const;
        // The template entry of an animal: null for a type id outside 0 to 7 and (logged) for
        // a prefabId outside its list; the subtype ids play no part.
        const TemplateRef* GetPrefabRef(int typeId, int subtypeId, int subtype2Id, int prefabId) const;
        // The object template of that animal, or null.
        engine::SceneObject* GetPrefab(const game::AnimalData& identity) const;
        engine::SceneObject* GetPrefab(int typeId, int subtypeId, int subtype2Id, int prefabId) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    // Shared defaults and rewards of animals.
    struct DataConfig : CharacterDataConfig {};

    struct EvolutionConfig {
        struct LineConfig {
            // One stage of a line.
            struct StateConfig {
                game::AnimalData animalData;
                int requireExp = 5;

                const game::AnimalData& AnimalData() const { return animalData; }
                int RequireExp() const { return requireExp; }
                void VisitFields(engine::FieldVisitor& v);
            };

            std::vector<StateConfig> stages;
            std::string finalStageEnhanceEffectKey = "FinalEvolution";
            TemplateRef finalStageEnhanceEffect;
            ItemData evolutionStoneData;

            const std::vector<StateConfig>& Stages() const { return stages; }
            const std::string& FinalStageEnhanceEffectKey() const { return finalStageEnhanceEffectKey; }
            const TemplateRef& FinalStageEnhanceEffect() const { return finalStageEnhanceEffect; }
            const ItemData& EvolutionStoneData() const { return evolutionStoneData; }
            // The first stage whose animal is the kind of an earlier stage, or -1: evolving into it
            // would lead back, so the line ends before it.
            int FirstRepeatedStage() const;
            void VisitFields(engine::FieldVisitor& v);
        };

        std::vector<LineConfig> lines;
        ItemData rollBackStoneData;

        const std::vector<LineConfig>& Lines() const { return lines; }
        const ItemData& RollBackStoneData() const { return rollBackStoneData; }

        // Position of the first line (in list order, stages in order) with a stage of that
        // animal, matched on all four ids; -1 when none.
        int GetLineIndex(const game::AnimalData& identity) const;
        // Position of that first matching stage within its line; -1 when none.
        int GetStageIndex(const game::AnimalData& identity) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    GAME_MIND_SECTION(GAME_ANIMAL_MIND_PICTURES);

    // Lasting effects shown while an animal has a status.
    struct StatusConfig : CharacterStatusConfig {};

    GAME_SHOT_SECTIONS(GAME_ANIMAL_SHOT_EVENTS);

    std::vector<AnimalCharacterConfig> animalCharacters;
    PrefabConfig prefab;
    DataConfig data;
    EvolutionConfig evolution;
    MindConfig mind;
    StatusConfig status;
    ShotEffectConfig shotEffect;
    ShotSoundConfig shotSound;

    static const std::vector<AnimalCharacterConfig>& AnimalCharacters() {
        return Instance().animalCharacters;
    }
    static const PrefabConfig& Prefab() { return Instance().prefab; }
    static const DataConfig& Data() { return Instance().data; }
    static const EvolutionConfig& Evolution() { return Instance().evolution; }
    static const MindConfig& Mind() { return Instance().mind; }
    static const StatusConfig& Status() { return Instance().status; }
    static const ShotEffectConfig& ShotEffect() { return Instance().shotEffect; }
    static const ShotSoundConfig& ShotSound() { return Instance().shotSound; }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
