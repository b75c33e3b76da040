#pragma once

// The configuration asset of the human characters: the character list, the style and costume
// tables by age group, shared defaults and rewards, thought-bubble pictures, lasting status
// effects and the global effects and sounds of human events.

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "game-data/ConfigAsset.h"
#include "game-data/ConfigRecords.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

// clang-format off
#define GAME_HAIR_STYLE_PICTURES(X) \
    X(topFrontPartImage, TopFrontPartImage) X(topMiddleFrontPartImage, TopMiddleFrontPartImage) \
    X(topMiddleBackPartImage, TopMiddleBackPartImage) X(topBackPartImage, TopBackPartImage) \
    X(bottomFrontPartImage, BottomFrontPartImage) X(bottomMiddleFrontPartImage, BottomMiddleFrontPartImage) \
    X(bottomMiddleBackPartImage, BottomMiddleBackPartImage) X(bottomBackPartImage, BottomBackPartImage)
#define GAME_CENTER_PART_PICTURES(X) \
    X(centerPartImage, CenterPartImage)
#define GAME_ONESIE_PICTURES(X) \
    X(shirtCenterFrontPartImage, ShirtCenterFrontPartImage) X(shirtCenterBackPartImage, ShirtCenterBackPartImage) \
    X(shirtLeftTopPartImage, ShirtLeftTopPartImage) X(shirtLeftBottomPartImage, ShirtLeftBottomPartImage) \
    X(shirtRightTopPartImage, ShirtRightTopPartImage) X(shirtRightBottomPartImage, ShirtRightBottomPartImage) \
    X(pantCenterFrontPartImage, PantCenterFrontPartImage) X(pantCenterBackPartImage, PantCenterBackPartImage) \
    X(pantLeftTopPartImage, PantLeftTopPartImage) X(pantLeftBottomPartImage, PantLeftBottomPartImage) \
    X(pantRightTopPartImage, PantRightTopPartImage) X(pantRightBottomPartImage, PantRightBottomPartImage) \
    X(skirtCenterFrontPartImage, SkirtCenterFrontPartImage) X(skirtCenterBackPartImage, SkirtCenterBackPartImage)
#define GAME_GARMENT_PICTURES(X) \
    X(centerFrontPartImage, CenterFrontPartImage) X(centerBackPartImage, CenterBackPartImage) \
    X(leftTopPartImage, LeftTopPartImage) X(leftBottomPartImage, LeftBottomPartImage) \
    X(rightTopPartImage, RightTopPartImage) X(rightBottomPartImage, RightBottomPartImage)
#define GAME_SKIRT_PICTURES(X) \
    X(centerFrontPartImage, CenterFrontPartImage) X(centerBackPartImage, CenterBackPartImage)
#define GAME_SOCK_PICTURES(X) \
    X(leftTopPartImage, LeftTopPartImage) X(leftBottomPartImage, LeftBottomPartImage) \
    X(rightTopPartImage, RightTopPartImage) X(rightBottomPartImage, RightBottomPartImage)
#define GAME_SHOE_PICTURES(X) \
    X(leftPartImage, LeftPartImage) X(rightPartImage, RightPartImage)
#define GAME_UNDERWEAR_PICTURES(X) \
    X(topPartImage, TopPartImage) X(bottomPartImage, BottomPartImage)
#define GAME_HUMAN_MIND_PICTURES(X) \
    X(poisonedStatus, PoisonedStatus) X(sickStatus, SickStatus) X(wantBrushHair, WantBrushHair) \
    X(wantBrushTeeth, WantBrushTeeth) X(wantRubSoap, WantRubSoap) X(wantToilet, WantToilet) \
    X(wantBed, WantBed) X(wantDay, WantDay) X(wantNight, WantNight)
#define GAME_HUMAN_SHOT_EVENTS(X) \
    X(click, Click) X(dragStart, DragStart) X(dragEnd, DragEnd) X(touchStart, TouchStart) \
    X(touchEnd, TouchEnd) X(drop, Drop) GAME_HUMAN_ACTION_EVENTS(X)
// The events of a human's own actions, with an effect and a sound of their own.
#define GAME_HUMAN_ACTION_EVENTS(X) \
    X(eat, Eat) X(brushHair, BrushHair) X(brushTeeth, BrushTeeth) X(rubSoap, RubSoap) X(excrete, Excrete) \
    X(extinguish, Extinguish) X(defrost, Defrost) X(detoxify, Detoxify) X(heal, Heal) X(deepSleep, DeepSleep) \
    X(changeStyle, ChangeStyle) X(changeCostume, ChangeCostume) X(wearAccessory, WearAccessory) \
    X(holdAnimal, HoldAnimal) X(holdItem, HoldItem) \
    X(veryhappy, Veryhappy) X(happy, Happy) X(sad, Sad) X(anger, Anger) X(frightened, Frightened) \
    X(hurts, Hurts) X(shock, Shock) \
    X(burned, Burned) X(frozen, Frozen) X(poisoned, Poisoned) X(sick, Sick)
// clang-format on

namespace game {

class HumanConfig : public ConfigAsset<HumanConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "HumanConfig";

    // One human character; its position in the list is the human character id.
    struct HumanCharacterConfig : UnlockableEntry {
        TemplateRef prefab;
        bool secretCharacter = false;

        const TemplateRef& Prefab() const { return prefab; }
        bool SecretCharacter() const { return secretCharacter; }
        void VisitFields(engine::FieldVisitor& v);
    };

    // Hair, skin and face choices, one set per age group.
    struct StyleConfig {
        GAME_PICTURE_RECORD(HairStyleConfig, GAME_HAIR_STYLE_PICTURES);
        // The shades of one hair colour.
        struct HairColorConfig {
            std::vector<engine::Color> colors;
            const std::vector<engine::Color>& Colors() const { return colors; }
            void VisitFields(engine::FieldVisitor& v);
        };
        struct SkinColorConfig {
            engine::Color color{1, 1, 1, 1};
            const engine::Color& Color() const { return color; }
            void VisitFields(engine::FieldVisitor& v);
        };
        GAME_PICTURE_RECORD(CenterPartConfig, GAME_CENTER_PART_PICTURES);
        struct BrowConfig : CenterPartConfig {};
        struct EyeConfig : CenterPartConfig {};
        struct NoseConfig : CenterPartConfig {};
        struct CheekConfig : CenterPartConfig {};
        struct MustacheConfig : CenterPartConfig {};
        struct MouthConfig : CenterPartConfig {};

        // The nine lists of one age group, in StylePart order.
        struct StyleSetConfig {
            std::vector<HairStyleConfig> hairStyle;
            std::vector<HairColorConfig> hairColor;
            std::vector<SkinColorConfig> skinColor;
            std::vector<BrowConfig> brow;
            std::vector<EyeConfig> eye;
            std::vector<NoseConfig> nose;
            std::vector<CheekConfig> cheek;
            std::vector<MustacheConfig> mustache;
            std::vector<MouthConfig> mouth;

            const std::vector<HairStyleConfig>& HairStyle() const { return hairStyle; }
            const std::vector<HairColorConfig>& HairColor() const { return hairColor; }
            const std::vector<SkinColorConfig>& SkinColor() const { return skinColor; }
            const std::vector<BrowConfig>& Brow() const { return brow; }
            const std::vector<EyeConfig>& Eye() const { return eye; }
            const std::vector<NoseConfig>& Nose() const { return nose; }
            const std::vector<CheekConfig>& Cheek() const { return cheek; }
            const std::vector<MustacheConfig>& Mustache() const { return mustache; }
            const std::vector<MouthConfig>& Mouth() const { return mouth; }
            // Length of the list of `part` (a StylePart), 0 for any other number.
            int Count(int part) const;
            void VisitFields(engine::FieldVisitor& v);
        };
        struct StyleAdultConfig : StyleSetConfig {};
        struct StyleChildConfig : StyleSetConfig {};
        struct StyleBabyConfig : StyleSetConfig {};

        StyleAdultConfig adult;
        StyleChildConfig child;
        StyleBabyConfig baby;

        const StyleAdultConfig& Adult() const { return adult; }
        const StyleChildConfig& Child() const { return child; }
        const StyleBabyConfig& Baby() const { return baby; }

        // The set of an age group (an AgeGroup value), or null for any other number.
        const StyleSetConfig* GetSet(int age) const;
        // The element at `position` of that list of the age group's set; null for an age
        // other than 0, 1 and 2. A position outside the list is logged and gives position 0,
        // the fallback of every list (null only when the list is empty).
        const HairStyleConfig* GetHairStyle(int age, int position) const;
        const HairColorConfig* GetHairColor(int age, int position) const;
        const SkinColorConfig* GetSkinColor(int age, int position) const;
        const BrowConfig* GetBrow(int age, int position) const;
        const EyeConfig* GetEye(int age, int position) const;
        const NoseConfig* GetNose(int age, int position) const;
        const CheekConfig* GetCheek(int age, int position) const;
        const MustacheConfig* GetMustache(int age, int position) const;
        const MouthConfig* GetMouth(int age, int position) const;
        // Length of the list of `part` (a StylePart) of the age group's set; 0 for any other
        // age or part number.
        int GetCount(int age, int part) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    // Clothing choices, one set per age group.
    struct CostumeConfig {
        GAME_PICTURE_RECORD(OnesieConfig, GAME_ONESIE_PICTURES);
        GAME_PICTURE_RECORD(GarmentConfig, GAME_GARMENT_PICTURES);
        struct ShirtConfig : GarmentConfig {};
        struct PantConfig : GarmentConfig {};
        GAME_PICTURE_RECORD(SkirtConfig, GAME_SKIRT_PICTURES);
        GAME_PICTURE_RECORD(SockConfig, GAME_SOCK_PICTURES);
        GAME_PICTURE_RECORD(ShoeConfig, GAME_SHOE_PICTURES);
        GAME_PICTURE_RECORD(UnderwearConfig, GAME_UNDERWEAR_PICTURES);

        // The seven lists of one age group, in CostumePart order.
        struct CostumeSetConfig {
            std::vector<OnesieConfig> onesie;
            std::vector<ShirtConfig> shirt;
            std::vector<PantConfig> pant;
            std::vector<SkirtConfig> skirt;
            std::vector<SockConfig> sock;
            std::vector<ShoeConfig> shoe;
            std::vector<UnderwearConfig> underwear;

            const std::vector<OnesieConfig>& Onesie() const { return onesie; }
            const std::vector<ShirtConfig>& Shirt() const { return shirt; }
            const std::vector<PantConfig>& Pant() const { return pant; }
            const std::vector<SkirtConfig>& Skirt() const { return skirt; }
            const std::vector<SockConfig>& Sock() const { return sock; }
            const std::vector<ShoeConfig>& Shoe() const { return shoe; }
            const std::vector<UnderwearConfig>& Underwear() const { return underwear; }
            // Length of the list of `part` (a CostumePart), 0 for any other number.
            int Count(int part) const;
            void VisitFields(engine::FieldVisitor& v);
        };
        struct CostumeAdultConfig : CostumeSetConfig {};
        struct CostumeChildConfig : CostumeSetConfig {};
        struct CostumeBabyConfig : CostumeSetConfig {};

        CostumeAdultConfig adult;
        CostumeChildConfig child;
        CostumeBabyConfig baby;

        const CostumeAdultConfig& Adult() const { return adult; }
        const CostumeChildConfig& Child() const { return child; }
        const CostumeBabyConfig& Baby() const { return baby; }

        const CostumeSetConfig* GetSet(int age) const;
        // As for the style lookups: null for another age, position 0 for a position outside
        // a list that has entries (logged).
        const OnesieConfig* GetOnesie(int age, int position) const;
        const ShirtConfig* GetShirt(int age, int position) const;
        const PantConfig* GetPant(int age, int position) const;
        const SkirtConfig* GetSkirt(int age, int position) const;
        const SockConfig* GetSock(int age, int position) const;
        const ShoeConfig* GetShoe(int age, int position) const;
        const UnderwearConfig* GetUnderwear(int age, int position) const;
        int GetCount(int age, int part) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    // Shared defaults and rewards of humans.
    struct DataConfig : CharacterDataConfig {};

    // Pictures of the thought bubble.
    GAME_MIND_SECTION(GAME_HUMAN_MIND_PICTURES);

    // Lasting effects shown while a human has a status.
    struct StatusConfig : CharacterStatusConfig {};

    // The global effect and sound of each human event; empty plays nothing.
    GAME_SHOT_SECTIONS(GAME_HUMAN_SHOT_EVENTS);

    std::vector<HumanCharacterConfig> humanCharacters;
    StyleConfig style;
    CostumeConfig costume;
    DataConfig data;
    MindConfig mind;
    StatusConfig status;
    ShotEffectConfig shotEffect;
    ShotSoundConfig shotSound;

    static const std::vector<HumanCharacterConfig>& HumanCharacters() { return Instance().humanCharacters; }
    static const StyleConfig& Style() { return Instance().style; }
    static const CostumeConfig& Costume() { return Instance().costume; }
    static const DataConfig& Data() { return Instance().data; }
    static const MindConfig& Mind() { return Instance().mind; }
    static const StatusConfig& Status() { return Instance().status; }
    static const ShotEffectConfig& ShotEffect() { return Instance().shotEffect; }
    static const ShotSoundConfig& ShotSound() { return Instance().shotSound; }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
