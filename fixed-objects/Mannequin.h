#pragma once

#include "engine/core/Object.h"
#include "fixed-objects/MannequinCostume.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "items/MannequinService.h"

// clang-format off
#define GAME_MANNEQUIN_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// Whether the stand takes and gives up what it wears and holds (Normal) or not (Collect, Lock):
// what it wears and holds goes into the Child, Collect or Lock drag mode to match.
GAME_ENUM(MannequinMode, GAME_MANNEQUIN_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(MannequinMode)
}

namespace game {

class Item;
class Item_Accessory;
class Item_Human_Costume;

// Stands in for the mannequin costume stand until the machines are built: the two hands that
// hold items and the five points that wear accessories, taken and let go with the least of the
// steps (what the point held let go first; the item's parent, Child mode and its Hold or worn
// state; let go, back under the area's object parent, Normal and Idle). It refuses nothing and
// places what it holds on itself, where the stand's own points will be. Doors, curtains and lock
// zones switch its mode, before its set-up (the starter mode) or after.
class Mannequin : public MannequinService {
public:
    MannequinMode starterMannequinMode = MannequinMode::Normal;
    MannequinMode GetMannequinMode() const { return mannequinMode; }
    void SwitchMannequinMode(MannequinMode mode);
    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Ref<Item> leftHandItem;
    engine::Ref<Item> rightHandItem;

    void AddItemToLeftHand(Item* item, bool animate) override;
    void AddItemToRightHand(Item* item, bool animate) override;
    void RemoveItemFromLeftHand(bool animate) override;
    void RemoveItemFromRightHand(bool animate) override;

    // The worn accessories, one per wear point.
    engine::Ref<Item> headAccessory, eyeAccessory, leftEarAccessory, rightEarAccessory, backAccessory;
    void AddAccessoryToHead(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToEye(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToLeftEar(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToRightEar(Item_Accessory* accessory, bool animate) override;
    void AddAccessoryToBack(Item_Accessory* accessory, bool animate) override;
    void RemoveAccessoryFromHead(bool animate) override;
    void RemoveAccessoryFromEye(bool animate) override;
    void RemoveAccessoryFromLeftEar(bool animate) override;
    void RemoveAccessoryFromRightEar(bool animate) override;
    void RemoveAccessoryFromBack(bool animate) override;

    // ---- Costumes (fixed-objects/MannequinCostumes.cpp) ----
    // The worn outfit drawn on the stand's sprites, the four part presses that take a costume
    // off under the finger, and the starting outfit. The stand's start-up, detection and
    // enable/disable call these.
    bool CostumeReferencesSet() const;       // the four part UI items, for the readiness test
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

    // Stand-ins for members of the stand itself that the costumes use, until they join it:
    // its age group, its extent, its body point and the effect and sound of a costume change.
    AgeGroup ageGroup = AgeGroup::Adult;
    engine::Ref<engine::Collider2D> extentCollider;
    engine::Ref<engine::SceneObject> costumeBodyPoint;
    engine::Ref<engine::ParticleEffect> changeCostumeShotEffect;
    engine::AssetName changeCostumeShotSound;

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
    // The stand is set up (its own readiness, joined at merge).
    bool CostumesLive() const { return isReady; }

public:
    // ---- end of costumes ----

    std::string_view TypeName() const override { return "Mannequin"; }

private:
    MannequinMode mannequinMode = MannequinMode::Normal;
    bool isReady = false;
};

}  // namespace game
