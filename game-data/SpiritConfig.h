#pragma once

// The configuration asset of the spirit characters (the fairies): the character list, the
// object templates by kind, the gender and rarity pictures, and the global effects and sounds
// of the six touch and drag events.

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
#define GAME_DRAG_SHOT_EVENTS(X) \
    X(click, Click) X(dragStart, DragStart) X(dragEnd, DragEnd) X(touchStart, TouchStart) \
    X(touchEnd, TouchEnd) X(drop, Drop)
// clang-format on

namespace game {

class SpiritConfig : public ConfigAsset<SpiritConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "SpiritConfig";

    // One spirit character; its position in the list is the spirit character id.
    struct SpiritCharacterConfig : UnlockableEntry {
        game::SpiritData spiritData;
        bool secretCharacter = false;

        const game::SpiritData& SpiritData() const { return spiritData; }
        bool SecretCharacter() const { return secretCharacter; }
        void VisitFields(engine::FieldVisitor& v);
    };

    // Object templates by kind: type id 0 general, 1 fairy; position = prefabId.
    struct PrefabConfig {
        std::vector<TemplateRef> general;
        std::vector<TemplateRef> fairy;

        const std::vector<TemplateRef>& General() const { return general; }
        const std::vector<TemplateRef>& Fairy() const { return fairy; }

        // The template entry of a spirit: null for a type id other than 0 and 1 and (logged)
        // for a prefabId outside its list; the subtype ids play no part.
        const TemplateRef* GetPrefabRef(int typeId, int subtypeId, int subtype2Id, int prefabId) const;
        engine::SceneObject* GetPrefab(const game::SpiritData& identity) const;
        engine::SceneObject* GetPrefab(int typeId, int subtypeId, int subtype2Id, int prefabId) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    struct DataConfig {
        GenderConfig gender;
        RarityLevelConfig rarityLevel;

        const GenderConfig& Gender() const { return gender; }
        const RarityLevelConfig& RarityLevel() const { return rarityLevel; }
        void VisitFields(engine::FieldVisitor& v);
    };

    GAME_SHOT_SECTIONS(GAME_DRAG_SHOT_EVENTS);

    std::vector<SpiritCharacterConfig> spiritCharacters;
    PrefabConfig prefab;
    DataConfig data;
    ShotEffectConfig shotEffect;
    ShotSoundConfig shotSound;

    static const std::vector<SpiritCharacterConfig>& SpiritCharacters() {
        return Instance().spiritCharacters;
    }
    static const PrefabConfig& Prefab() { return Instance().prefab; }
    static const DataConfig& Data() { return Instance().data; }
    static const ShotEffectConfig& ShotEffect() { return Instance().shotEffect; }
    static const ShotSoundConfig& ShotSound() { return Instance().shotSound; }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
