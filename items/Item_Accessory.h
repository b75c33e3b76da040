#pragma once

// What is worn: accessories stay items while a human, an animal or the costume stand wears them;
// a costume item is used up when put on, its kind becoming the wearer's garment.

#include <vector>

#include "characters/animal/Animal.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "items/Item.h"
#include "spots/AllowRules.h"

// clang-format off
#define GAME_HUMAN_WEAR_POINT_NAMES(X) X(None) X(Head) X(Eye) X(LeftEar) X(RightEar) X(Back)
#define GAME_MANNEQUIN_WEAR_POINT_NAMES(X) X(None) X(Head) X(Eye) X(LeftEar) X(RightEar) X(Back)
#define GAME_ACCESSORY_WEAR_STATE_NAMES(X) X(Idle) X(Human) X(Animal) X(Mannequin)
// clang-format on

namespace game {

GAME_ENUM(HumanWearPoint, GAME_HUMAN_WEAR_POINT_NAMES, 6)
GAME_ENUM(MannequinWearPoint, GAME_MANNEQUIN_WEAR_POINT_NAMES, 6)
GAME_ENUM(AccessoryWearState, GAME_ACCESSORY_WEAR_STATE_NAMES, 4)

// The accessory families, the subtype of an accessory's identity; the wearers choose the point
// from it.
enum class AccessoryFamily : int { Helmet = 0, Hairband = 1, Glasses = 2, EarFlower = 3, Wing = 4, Bow = 5 };

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(HumanWearPoint)
GAME_ENUM_TRAITS(MannequinWearPoint)
GAME_ENUM_TRAITS(AccessoryWearState)
}  // namespace engine

namespace game {

class MannequinService;

// A headpiece, glasses, ear ornament, wing or bow. Worn, it hangs on the wearer's point in the
// Custom state with its wearing look, its own clicks stopped and no spot or hand taking it; it
// can still be pressed (lifted) and dragged (taken off).
class Item_Accessory : public Item {
public:
    using WearState = AccessoryWearState;
    // How it looks on a wearer.
    struct WearLook {
        Texture2dString wearingImage;
        engine::Vector2 wearingOffset;
        float wearingRotation = 0;
        float wearingScale = 1;
        std::vector<engine::Ref<engine::SceneObject>> wearingActivateObject;
        // Added by the wearer to its point's sorting order.
        int sortingOrderOffset = 0;

        const Texture2dString& WearingImage() const { return wearingImage; }
        engine::Vector2 WearingOffset() const { return wearingOffset; }
        float WearingRotation() const { return wearingRotation; }
        float WearingScale() const { return wearingScale; }
        const std::vector<engine::Ref<engine::SceneObject>>& WearingActivateObject() const {
            return wearingActivateObject;
        }
        int SortingOrderOffset() const { return sortingOrderOffset; }
        void VisitFields(engine::FieldVisitor& v);
    };
    // On a human or the costume stand, with the layers of the wearer's top hair it hides while
    // on the head.
    struct HumanWearSettings : WearLook {
        bool hideTopFront = false, hideTopMidFront = false, hideTopMidBack = false, hideTopBack = false;

        bool HideTopFront() const { return hideTopFront; }
        bool HideTopMidFront() const { return hideTopMidFront; }
        bool HideTopMidBack() const { return hideTopMidBack; }
        bool HideTopBack() const { return hideTopBack; }
        void VisitFields(engine::FieldVisitor& v);
    };
    // On an animal, with which animals may wear it.
    struct AnimalWearSettings : WearLook {
        game::AllowAnimalMode allowAnimalMode = game::AllowAnimalMode::All;
        std::vector<AnimalType> customAllowAnimalTypes;
        std::vector<AnimalData> customAllowAnimals;

        game::AllowAnimalMode AllowAnimalMode() const { return allowAnimalMode; }
        void VisitFields(engine::FieldVisitor& v);
    };

    bool allowHuman = true;
    bool allowAnimal = true;
    HumanWearSettings humanWearSettings;
    AnimalWearSettings animalWearSettings;
    WearState wearState = WearState::Idle;
    engine::Ref<Human> humanWearParent;
    HumanWearPoint humanWearParentPoint = HumanWearPoint::None;
    engine::Ref<Animal> animalWearParent;
    AnimalWearPoint animalWearParentPoint = AnimalWearPoint::None;
    engine::Ref<MannequinService> mannequinWearParent;
    MannequinWearPoint mannequinWearParentPoint = MannequinWearPoint::None;

    bool AllowHuman() const { return allowHuman; }
    bool AllowAnimal() const { return allowAnimal; }
    Human* HumanWearParent() const;
    HumanWearPoint HumanWearParentPoint() const { return humanWearParentPoint; }
    Animal* AnimalWearParent() const { return animalWearParent.Get(); }
    AnimalWearPoint AnimalWearParentPoint() const { return animalWearParentPoint; }
    MannequinService* MannequinWearParent() const;
    MannequinWearPoint MannequinWearParentPoint() const { return mannequinWearParentPoint; }
    // The family of accessory this is (its identity's subtype).
    int Family() const { return data.subtypeId; }

    using Item::SetParent;
    virtual void SetParent(Human* human, HumanWearPoint point);
    virtual void SetParent(Animal* animal, AnimalWearPoint point);
    virtual void SetParent(MannequinService* mannequin, MannequinWearPoint point);
    void ClearParents() override;
    bool IsHasParent() override;
    void ReleaseParent() override;
    // The wearer too, for an accessory (type 12).
    void RecordParents(World::WorldCacheData::ItemCacheData& record) override;
    void ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area) override;

    virtual void HumanWearState(bool animate);
    virtual void AnimalWearState(bool animate);
    virtual void MannequinWearState(bool animate);
    virtual bool VerifyAllowAnimalWear(Animal* animal);
    // The scene editor's previews; nothing while the game runs.
    virtual void HumanWearSimulation() {}
    virtual void AnimalWearSimulation() {}
    virtual void MannequinWearSimulation() {}

#define GAME_ACCESSORY_STATE_OVERRIDE(Row, row, S) void S##State(bool animate) override;
    GAME_ITEM_STATE_ROWS(GAME_ACCESSORY_STATE_OVERRIDE)
#undef GAME_ACCESSORY_STATE_OVERRIDE

    std::string GetCustomImage() override;
    engine::Vector2 GetCustomOffset() override;
    float GetCustomRotation(bool ignoreFlip) override;
    float GetCustomScale() override;
    std::vector<engine::Ref<engine::SceneObject>> GetCustomActivateObjects() override;
    std::string GetTouchingImage() override;
    std::vector<engine::Ref<engine::SceneObject>> GetTouchingActivateObjects() override;
    void ApplyImage() override;
    void DeactivateAllStateObjects() override;
    // Bad content: a family no wearer has a point for is named once; such an accessory is
    // refused by every point.
    void OnItemInit() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override {
        return "Item_Accessory";
    }

protected:
    void EnterWornState(WearState state, bool animate);
    const WearLook* WornLook() const;
};

// A garment in item form: type 13, subtype the age group it fits, second subtype the costume
// part, template index the costume entry.
class Item_Human_Costume : public Item {
public:
    // The wearer took the garment over: nobody waiting for the item's recycling is told, and
    // the item leaves the world.
    virtual void PutOn(Human* human);
    virtual void PutOn(MannequinService* mannequin);
    std::string_view TypeName() const override { return "Item_Human_Costume"; }

protected:
    void UsedUp();
};

}  // namespace game
