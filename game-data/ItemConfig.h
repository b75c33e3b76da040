#pragma once

// The configuration asset of items: the special items, the object-template tables from which
// every item is created (by family; accessories by kind; costumes by age group and part), the
// rarity pictures and the global one-shot effects and sounds of items.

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
#define GAME_ITEM_SHOT_EVENTS(X) \
    X(click, Click) X(dragStart, DragStart) X(dragEnd, DragEnd) X(touchStart, TouchStart) \
    X(touchEnd, TouchEnd) X(drop, Drop) X(stackItem, StackItem) X(mixUp, MixUp) \
    X(transformation, Transformation)
// clang-format on

namespace game {

class ItemConfig : public ConfigAsset<ItemConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "ItemConfig";

    // One special item; its position in the list is the special item id.
    struct SpecialItemConfig : UnlockableEntry {
        game::ItemData itemData;
        bool secretItem = false;

        const game::ItemData& ItemData() const { return itemData; }
        bool SecretItem() const { return secretItem; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct PrefabConfig {
        // Accessory templates by kind (the subtypeId of an accessory's identity).
        struct AccessoryPrefabConfig {
            std::vector<TemplateRef> helmGear;
            std::vector<TemplateRef> headGear;
            std::vector<TemplateRef> eyeGear;
            std::vector<TemplateRef> earGear;
            std::vector<TemplateRef> backGear;
            std::vector<TemplateRef> bodyGear;

            const std::vector<TemplateRef>& HelmGear() const { return helmGear; }
            const std::vector<TemplateRef>& HeadGear() const { return headGear; }
            const std::vector<TemplateRef>& EyeGear() const { return eyeGear; }
            const std::vector<TemplateRef>& EarGear() const { return earGear; }
            const std::vector<TemplateRef>& BackGear() const { return backGear; }
            const std::vector<TemplateRef>& BodyGear() const { return bodyGear; }

            // The list of an accessory kind (0 to 5), or null for any other.
            const std::vector<TemplateRef>* ListOf(int subtypeId) const;
            const TemplateRef* GetAccessoryRef(int subtypeId, int prefabId) const;
            engine::SceneObject* GetAccessory(int subtypeId, int prefabId) const;
            void VisitFields(engine::FieldVisitor& v);
        };

        // The costume templates of one age group, one list per CostumePart.
        struct HumanCostumeSetConfig {
            std::vector<TemplateRef> onesie;
            std::vector<TemplateRef> shirt;
            std::vector<TemplateRef> pant;
            std::vector<TemplateRef> skirt;
            std::vector<TemplateRef> sock;
            std::vector<TemplateRef> shoe;
            std::vector<TemplateRef> underwear;

            const std::vector<TemplateRef>& Onesie() const { return onesie; }
            const std::vector<TemplateRef>& Shirt() const { return shirt; }
            const std::vector<TemplateRef>& Pant() const { return pant; }
            const std::vector<TemplateRef>& Skirt() const { return skirt; }
            const std::vector<TemplateRef>& Sock() const { return sock; }
            const std::vector<TemplateRef>& Shoe() const { return shoe; }
            const std::vector<TemplateRef>& Underwear() const { return underwear; }

            // The list of a part (0 onesie to 6 underwear), or null for any other.
            const std::vector<TemplateRef>* ListOf(int part) const;

        protected:
            // Positions are named by the costume enumerations of the age group.
            void VisitParts(engine::FieldVisitor& v, AgeGroup age);
        };
        struct HumanCostumeAdultConfig : HumanCostumeSetConfig {
            void VisitFields(engine::FieldVisitor& v) { VisitParts(v, AgeGroup::Adult); }
        };
        struct HumanCostumeChildConfig : HumanCostumeSetConfig {
            void VisitFields(engine::FieldVisitor& v) { VisitParts(v, AgeGroup::Child); }
        };
        struct HumanCostumeBabyConfig : HumanCostumeSetConfig {
            void VisitFields(engine::FieldVisitor& v) { VisitParts(v, AgeGroup::Baby); }
        };

        struct HumanCostumePrefabConfig {
            HumanCostumeAdultConfig adult;
            HumanCostumeChildConfig child;
            HumanCostumeBabyConfig baby;

            const HumanCostumeAdultConfig& Adult() const { return adult; }
            const HumanCostumeChildConfig& Child() const { return child; }
            const HumanCostumeBabyConfig& Baby() const { return baby; }

            // The set of an age group (an AgeGroup value), or null for any other number.
            const HumanCostumeSetConfig* GetSet(int age) const;
            const TemplateRef* GetCostumeRef(int age, int part, int prefabId) const;
            // Garment kinds 0 to 6 select the list; any other kind, or an age other than 0 to 2, gives
            // none; a prefabId outside the list gives none (logged).
            engine::SceneObject* GetCostume(int age, int part, int prefabId) const;
            engine::SceneObject* GetOnesie(int age, int prefabId) const;
            engine::SceneObject* GetShirt(int age, int prefabId) const;
            engine::SceneObject* GetPant(int age, int prefabId) const;
            engine::SceneObject* GetSkirt(int age, int prefabId) const;
            engine::SceneObject* GetSock(int age, int prefabId) const;
            engine::SceneObject* GetShoe(int age, int prefabId) const;
            engine::SceneObject* GetUnderwear(int age, int prefabId) const;
            void VisitFields(engine::FieldVisitor& v);
        };

        std::vector<TemplateRef> general;
        std::vector<TemplateRef> food;
        std::vector<TemplateRef> book;
        std::vector<TemplateRef> egg;
        std::vector<TemplateRef> seed;
        std::vector<TemplateRef> plant;
        std::vector<TemplateRef> musicInstrument;
        std::vector<TemplateRef> toy;
        std::vector<TemplateRef> tool;
        std::vector<TemplateRef> weapon;
        std::vector<TemplateRef> magic;
        std::vector<TemplateRef> misc;
        AccessoryPrefabConfig accessory;
        HumanCostumePrefabConfig humanCostume;

        const std::vector<TemplateRef>& General() const { return general; }
        const std::vector<TemplateRef>& Food() const { return food; }
        const std::vector<TemplateRef>& Book() const { return book; }
        const std::vector<TemplateRef>& Egg() const { return egg; }
        const std::vector<TemplateRef>& Seed() const { return seed; }
        const std::vector<TemplateRef>& Plant() const { return plant; }
        const std::vector<TemplateRef>& MusicInstrument() const { return musicInstrument; }
        const std::vector<TemplateRef>& Toy() const { return toy; }
        const std::vector<TemplateRef>& Tool() const { return tool; }
        const std::vector<TemplateRef>& Weapon() const { return weapon; }
        const std::vector<TemplateRef>& Magic() const { return magic; }
        const std::vector<TemplateRef>& Misc() const { return misc; }
        const AccessoryPrefabConfig& Accessory() const { return accessory; }
        const HumanCostumePrefabConfig& HumanCostume() const { return humanCostume; }

        // The list of a plain family (typeId 0 to 11), or null for any other.
        const std::vector<TemplateRef>* ListOf(int typeId) const;
        // The template entry an identity names (typeId 0 to 11 by family, 12 accessories by
        // subtypeId, 13 costumes by age and part), or null: for any other typeId, and (logged)
        // for a prefabId outside the chosen list.
        const TemplateRef* GetPrefabRef(int typeId, int subtypeId, int subtype2Id, int prefabId) const;
        const TemplateRef* GetPrefabRef(const IdentityRecord& identity) const;
        // The object template of that item or food, or null.
        engine::SceneObject* GetPrefab(const game::ItemData& identity) const;
        engine::SceneObject* GetPrefab(const FoodData& identity) const;
        engine::SceneObject* GetPrefab(int typeId, int subtypeId, int subtype2Id, int prefabId) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    struct DataConfig {
        RarityLevelConfig rarityLevel;
        const RarityLevelConfig& RarityLevel() const { return rarityLevel; }
        void VisitFields(engine::FieldVisitor& v);
    };

    GAME_SHOT_SECTIONS(GAME_ITEM_SHOT_EVENTS);

    std::vector<SpecialItemConfig> specialItems;
    PrefabConfig prefab;
    DataConfig data;
    ShotEffectConfig shotEffect;
    ShotSoundConfig shotSound;

    static const std::vector<SpecialItemConfig>& SpecialItems() { return Instance().specialItems; }
    static const PrefabConfig& Prefab() { return Instance().prefab; }
    static const DataConfig& Data() { return Instance().data; }
    static const ShotEffectConfig& ShotEffect() { return Instance().shotEffect; }
    static const ShotSoundConfig& ShotSound() { return Instance().shotSound; }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
