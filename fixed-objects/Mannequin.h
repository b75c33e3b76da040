#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "fixed-objects/MannequinCostume.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "items/Item.h"
#include "items/Item_Accessory.h"
#include "items/MannequinService.h"
#include "world/BlockObject.h"

// clang-format off
#define GAME_MANNEQUIN_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// The eight detector points, (Name, field).
#define GAME_MANNEQUIN_DETECTOR_POINTS(X) \
    X(Head, head) X(Eye, eye) X(LeftEar, leftEar) X(RightEar, rightEar) X(Back, back) \
    X(Body, body) X(LeftHand, leftHand) X(RightHand, rightHand)
// The five wear points and the two hands, (Name, field).
#define GAME_MANNEQUIN_WEAR_POINTS(X) \
    X(Head, head) X(Eye, eye) X(LeftEar, leftEar) X(RightEar, rightEar) X(Back, back)
#define GAME_MANNEQUIN_HANDS(X) X(LeftHand, leftHand) X(RightHand, rightHand)
// clang-format on

namespace engine {
class Collider2D;
class ParticleEffect;
class SceneObject;
class SortingGroup;
class TouchItem;
}  // namespace engine

namespace game {

// Whether the stand takes and gives up what it wears and holds (Normal) or not (Collect, Lock):
// what it wears and holds goes into the Child, Collect or Lock drag mode to match.
GAME_ENUM(MannequinMode, GAME_MANNEQUIN_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(MannequinMode)
}

namespace game {

class Detector;
class DraggableObject;

// The costume stand: dressed like a human of one age group, it wears accessories on five points
// (head, eye, both ears, back) and holds items in its two hands. Eight detectors follow what the
// player drags over it; when the finger lets go, the point under it takes the object when it is
// of the point's kind and close enough, and anything else is pushed out of the stand's extent.
// What it wears and holds stays draggable: a drag takes it off, a tap puts it back in place.
// Doors, curtains and lock zones switch its mode. Without every one of its 26 scene references
// it stays inert for good.
class Mannequin : public MannequinService {
public:
    // ---- records ----
    struct MannequinPoint {
        engine::Ref<engine::SceneObject> head, eye, leftEar, rightEar, back, body, leftHand, rightHand;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct MannequinPointSortingGroup {
        engine::Ref<engine::SortingGroup> head, eye, leftEar, rightEar, back;
        // Each group's order at start-up, which its point returns to when nothing is worn there.
        int defaultHeadSortingOrder = 0, defaultEyeSortingOrder = 0, defaultLeftEarSortingOrder = 0,
            defaultRightEarSortingOrder = 0, defaultBackSortingOrder = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct MannequinDetector {
        engine::Ref<Detector> head, eye, leftEar, rightEar, back, body, leftHand, rightHand;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct MannequinAccessory {
        bool allowWearInHead = false, allowWearInEye = false, allowWearInLeftEar = false,
             allowWearInRightEar = false, allowWearInBack = false;
        engine::Ref<Item_Accessory> starterHead, starterEye, starterLeftEar, starterRightEar, starterBack;
        // Run time: what each point wears.
        engine::Ref<Item_Accessory> head, eye, leftEar, rightEar, back;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct MannequinCarryItem {
        bool allowCarryInLeftHand = false, allowCarryInRightHand = false;
        // The largest width and height of an item (with what is stacked on it) in its held pose.
        engine::Vector2 maxItemSize{100, 100};
        engine::Ref<Item> starterLeftHand, starterRightHand;
        // Run time: what each hand holds.
        engine::Ref<Item> leftHand, rightHand;
        void VisitFields(engine::FieldVisitor& v);
    };

    // ---- set in the scene ----
    engine::Ref<engine::Collider2D> extentCollider;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::ParticleEffect> changeCostumeShotEffect;
    engine::AssetName changeCostumeShotSound;
    engine::Ref<engine::ParticleEffect> wearAccessoryShotEffect;
    engine::AssetName wearAccessoryShotSound;
    engine::Ref<engine::ParticleEffect> holdItemShotEffect;
    engine::AssetName holdItemShotSound;
    AgeGroup ageGroup = AgeGroup::Adult;
    MannequinPoint points;
    MannequinPointSortingGroup pointSortingGroups;
    MannequinDetector specialDetectors;
    MannequinAccessory accessories;
    MannequinCarryItem carryItems;
    // Added to a point's depth while something moves onto it; the push-out's depth cap too.
    float maskOffset = 0;
    MannequinMode starterMannequinMode = MannequinMode::Normal;
    bool autoBlockOnTrigger = true;
    BlockDirection blockMode = BlockDirection::ToBottom;
    bool blockLevitateObject = false;
    bool continuousBlock = true;

    // ---- run time ----
    bool isInitialized = false;
    std::vector<engine::Ref<DraggableObject>> trackedHeadObjects, trackedEyeObjects, trackedLeftEarObjects,
        trackedRightEarObjects, trackedBackObjects, trackedBodyObjects, trackedLeftHandObjects,
        trackedRightHandObjects;

    bool IsInitialized() const { return isInitialized; }
    // The required references that are not set (all 26 are needed); empty when it can work.
    std::vector<std::string_view> MissingReferences() const;
    MannequinMode GetMannequinMode() const { return mannequinMode; }
    // Before start-up only the starter mode changes; afterwards the detectors follow (on in
    // Normal, off in Collect and Lock) and so do the modes of what is worn and held.
    void SwitchMannequinMode(MannequinMode mode);

    // False for what the stand wears or holds (by instance id).
    bool IsNotChild(DraggableObject& object);
    // Whether a cast across the object's width at its base crosses the stand's own extent.
    bool IsOverlappingExtent(DraggableObject& object);
    // The shared push-out with the stand's extent, direction, flags and depth cap.
    void BlockObject(DraggableObject& object);
    void RefreshAccessoryModes();
    void RefreshItemModes();

    // ---- wear points and hands ----
#define GAME_MANNEQUIN_WEAR_DECLARATIONS(P, p)                                \
    void AddAccessoryTo##P(Item_Accessory* accessory, bool animate) override; \
    void RemoveAccessoryFrom##P(bool animate) override;                       \
    void DropAccessoryFrom##P(bool animate);                                  \
    void Organize##P##WearAccessory(bool animate);                            \
    void Focus##P##WearAccessory();
    GAME_MANNEQUIN_WEAR_POINTS(GAME_MANNEQUIN_WEAR_DECLARATIONS)
#undef GAME_MANNEQUIN_WEAR_DECLARATIONS
#define GAME_MANNEQUIN_HAND_DECLARATIONS(P, p)                \
    void AddItemTo##P(Item* item, bool animate) override;     \
    void RemoveItemFrom##P(bool animate) override;            \
    void DropItemIn##P(bool animate);                         \
    void Organize##P##HoldItem(bool animate);                 \
    void Focus##P##HoldItem();
    GAME_MANNEQUIN_HANDS(GAME_MANNEQUIN_HAND_DECLARATIONS)
#undef GAME_MANNEQUIN_HAND_DECLARATIONS
    // Whether the item, with what is stacked on it, fits a hand in its held pose.
    virtual bool VerifyCarryItemSize(Item* item);
    // Each wear point group's order now becomes its default.
    virtual void SaveDefaultSortingOrders();
    void InitStarterAccessories();
    void InitStarterItems();

    // ---- Costumes (fixed-objects/MannequinCostumes.cpp) ----
    // The worn outfit drawn on the stand's sprites, the four part presses that take a costume
    // off under the finger, and the starting outfit. The stand's start-up, detection and
    // enable/disable call these.
    void InitCostumes();                     // the starting outfit, once at start-up
    void WearCostume(Item_Human_Costume* costume, bool animate);  // the body point's add
    void SubscribePartUiItems(bool subscribe);  // the four part presses, while enabled
    void ReleaseTakenOffCostumes();          // the costume half of clearing interactions
    void RefreshPartUiItems();
    void VisitCostumeFields(engine::FieldVisitor& v);

    MannequinCostume costumes;
    // Press areas over the whole outfit (onesie), the upper body (shirt), the lower body (pant,
    // else skirt) and the feet (shoes).
    engine::Ref<engine::TouchItem> fullPartUiItem, topPartUiItem, bottomPartUiItem, shoePartUiItem;
    // The costume items taken off through a part and still under the finger.
    engine::Ref<Item_Human_Costume> fullPartCostume, topPartCostume, bottomPartCostume, shoePartCostume;

    // Index 0 takes the part off without making an item; an index outside the list (or any
    // index while wearing is not allowed) becomes 0.
    void ChangeCostumeOnesie(int index, bool animate);
    void ChangeCostumeShirt(int index, bool animate);
    void ChangeCostumePant(int index, bool animate);
    void ChangeCostumeSkirt(int index, bool animate);
    virtual void ChangeCostumeShoe(int index, bool animate);
    // A worn part comes off and its costume item falls to the floor.
    virtual void DropCostumeShoe(bool animate);
    virtual void DropCostumeOnesie(bool animate);
    virtual void DropCostumePant(bool animate);
    virtual void DropCostumeSkirt(bool animate);
    virtual void DropCostumeShirt(bool animate);
    // Everything comes off and falls as one stack (the first part worn at the bottom).
    virtual void DropAllCostume(bool animate);
    void RandomizeCostumes();
    void ApplyStarterCostumes();

    void OnFullPartDown();
    void OnFullPartRelease();
    void OnTopPartDown();
    void OnTopPartRelease();
    void OnBottomPartDown();
    void OnBottomPartRelease();
    void OnShoePartDown();
    void OnShoePartRelease();

private:
    engine::Routine FollowFullPartTouch();
    engine::Routine FollowTopPartTouch();
    engine::Routine FollowBottomPartTouch();
    engine::Routine FollowShoePartTouch();
    struct PartPress;
    static const PartPress& Press(int which);
    void TakeOffByPress(const PartPress& press);
    void ReleasePress(engine::Ref<Item_Human_Costume>& taken);
    engine::Routine FollowPartTouch(const PartPress& press);
    Item* SpawnCostume(CostumePart part, int index, engine::Vector3 at);
    void LetCostumeFall(Item& costume, bool animate);
    void DropCostume(CostumePart part, bool animate);
    bool CanTakeCostumeOff(CostumePart part, int index, std::string_view why);
    void ShowCostumeChange(bool animate);
    void PushCostumeOut(Item& costume);
    engine::Vector3 CostumeBodyPosition() const;
    bool CostumesLive() const { return isInitialized; }

public:
    // ---- end of costumes ----

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Mannequin"; }

private:
    // The stand's push-out: its extent, direction, flags and depth cap.
    ExtentBlock Block() const;
    MannequinMode mannequinMode = MannequinMode::Normal;

    void InitMannequin();
    void ActivateDetectors();
    void DeactivateDetectors();
    void SubscribeDetectors(bool subscribe);
    void ClearInteractions();

    // What is worn and held tells the stand when it is dragged, pressed, let go or removed.
#define GAME_MANNEQUIN_WEAR_HANDLERS(P, p)          \
    void On##P##AccessoryDragStart(Item& item);     \
    void On##P##AccessoryTouchStart(Item& item);    \
    void On##P##AccessoryTouchEnd(Item& item);      \
    void On##P##AccessoryRemove(Item& item);
    GAME_MANNEQUIN_WEAR_POINTS(GAME_MANNEQUIN_WEAR_HANDLERS)
#undef GAME_MANNEQUIN_WEAR_HANDLERS
#define GAME_MANNEQUIN_HAND_HANDLERS(P, p)       \
    void On##P##ItemDragStart(Item& item);       \
    void On##P##ItemTouchStart(Item& item);      \
    void On##P##ItemTouchEnd(Item& item);        \
    void On##P##ItemRemove(Item& item);
    GAME_MANNEQUIN_HANDS(GAME_MANNEQUIN_HAND_HANDLERS)
#undef GAME_MANNEQUIN_HAND_HANDLERS

    // The detectors' plumbing, seven operations per point.
#define GAME_MANNEQUIN_DETECTOR_DECLARATIONS(P, p)               \
    void On##P##DetectorEnter(engine::Collider2D& collider);     \
    void On##P##DetectorExit(engine::Collider2D& collider);      \
    void Track##P##Object(DraggableObject& object);              \
    void Untrack##P##Object(DraggableObject& object);            \
    void UntrackAll##P##Objects();                               \
    int IndexOf##P##Object(DraggableObject& object);             \
    void On##P##ObjectDrop(DraggableObject& object);
    GAME_MANNEQUIN_DETECTOR_POINTS(GAME_MANNEQUIN_DETECTOR_DECLARATIONS)
#undef GAME_MANNEQUIN_DETECTOR_DECLARATIONS

    friend struct MannequinPoints;
};

}  // namespace game
