#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "game-data/PlantConfig.h"
#include "world/EnvironmentObject.h"

// clang-format off
#define GAME_CROP_SPOT_MODE_NAMES(X) \
    X(Normal) X(Collect) X(Lock)
// clang-format on

namespace game {

// Whether a crop plot takes seeds and gives up its produce (Normal) or not (Collect, Lock).
GAME_ENUM(CropSpotMode, GAME_CROP_SPOT_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(CropSpotMode)
class BoxCollider2D;
class Collider2D;
class ParticleEffect;
class SortingGroup;
class Sprite;
class SpriteAttachPoint;
class TouchItem;
}  // namespace engine

namespace game {

class AbilityPoint;
class Detector;
class DraggableObject;
class Item;
class Item_Plant;
class Item_Seed;

// A patch of ground on which the player grows a crop: a seed bag held over the empty plot for
// half a second sows it, each watering (the water ability) counts towards the next stage, a
// grown plant item let go over it is planted at once at Harvest, and the dig ability clears it.
// A ripe crop either hangs produce on its attach points, which the player picks, or (a
// single-harvest crop) is pulled out of the ground as one item by pressing the plot. Whatever
// is let go or stands on a planted plot is pushed out of it, downward. Doors, curtains, lock
// zones and the pots that carry plots switch its mode. Nothing of it is saved: every start
// gives it its starter crop, stage and mode again.
//
// A plot that lacks one of its required references stays inert for good; only its starter mode
// and starter crop can be changed then. A crop that the plant configuration does not describe
// (no entry, or a stage missing) is never planted: the plot says so in the log and stays empty.
class CropSpot : public EnvironmentObject {
public:
    // ---- set in the editor ----
    // Pressed to pull out a ripe single-harvest crop; its box collider follows the stage.
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::BoxCollider2D> uiItemCollider;
    // The plot's zone on the layer "Extent": what the push-out keeps clear; its height sets how
    // far picked produce falls.
    engine::Ref<engine::Collider2D> extentCollider;
    engine::Ref<Detector> detector;
    engine::Ref<engine::Sprite> cropImage;
    // Where produce hangs; the first place also marks where a pulled crop comes out.
    engine::Ref<engine::SpriteAttachPoint> cropAttachPoint;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::ParticleEffect> addCropShotEffect;
    engine::AssetName addCropShotSound;
    engine::Ref<engine::ParticleEffect> removeCropShotEffect;
    engine::AssetName removeCropShotSound;
    engine::Ref<engine::ParticleEffect> waterCropShotEffect;
    engine::AssetName waterCropShotSound;
    engine::Ref<engine::ParticleEffect> cropGrowShotEffect;
    engine::AssetName cropGrowShotSound;
    // Depth offset from the plot at which a plant being planted travels.
    float maskOffset = 0;
    CropSpotMode starterCropSpotMode = CropSpotMode::Normal;
    CropType starterCrop = CropType::None;
    CropState starterCropState = CropState::Seed;
    // Push out what enters a planted plot untouched.
    bool autoBlockOnTrigger = true;
    bool blockLevitateObject = false;
    // Lock mode (else Fixed mode) for what is being pushed out.
    bool continuousBlock = true;

    // ---- properties ----
    const std::vector<engine::Ref<Item>>& Produces() const { return produces; }
    CropType CurrentCrop() const { return currentCrop; }
    CropState CurrentCropState() const { return currentCropState; }
    CropSpotMode GetCropSpotMode() const { return cropSpotMode; }
    bool IsReady() const { return isReady; }
    int RemainingWaterTimes() const { return remainingWaterTimes; }
    // The item the current press is pulling out, or none.
    Item* PulledItem() const;
    // The references the plot cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;
    // Why the plant configuration cannot grow `crop` (no entry, a stage missing), or empty.
    static std::string CropConfigProblem(CropType crop);

    // ---- operations (the animate flag chooses effects, sounds and tweens) ----
    void SwitchCropSpotMode(CropSpotMode mode);
    // Plants a crop at a stage on an empty plot.
    void AddCrop(CropType crop, CropState state, bool animate);
    void RemoveCrop(bool animate);
    void AddSeed(Item_Seed* seed, bool animate);
    void AddPlant(Item_Plant* plant, bool animate);
    void WaterCrop(bool animate);
    void DropProduce(int index, bool animate);
    // Drops the produce of one place drawn at random: nothing when that place is empty.
    virtual void RandomDropProduce(bool animate);
    void DropAllProduce(bool animate);

    // ---- handlers ----
    void HandlePlotPress();
    void HandlePlotRelease();
    void OnDetectorEnter(engine::Collider2D& collider);
    void OnDetectorExit(engine::Collider2D& collider);
    void OnTrackedObjectDrop(DraggableObject& obj);
    void OnProduceDragStart(Item& item);
    void OnProduceTouchEnd(Item& item);
    void OnProduceRemove(Item& item);

    // ---- tracking and push-out ----
    void TrackDraggedObject(DraggableObject& obj);
    void UntrackDraggedObject(DraggableObject& obj);
    void UntrackAllDraggedObjects();
    int IndexOfTrackedObject(const DraggableObject& obj) const;
    bool IsOverlappingExtent(DraggableObject& obj);
    // Downward, without focus depth, in front of the plot at the end.
    void BlockObject(DraggableObject& obj);
    int IndexOfProduce(const Item& item) const;

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void KillTweens() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "CropSpot"; }

private:
    // Whether the plant table describes `crop`; a crop it cannot grow is named in the log.
    bool CanGrow(CropType crop) const;
    const PlantConfig::CropConfig* CurrentConfig() const;
    const PlantConfig::CropConfig::StateConfig* CurrentStage() const;
    engine::Transform* AttachPoint(int index) const;
    engine::Vector3 CropImagePosition() const;
    // The plot's own string tween id: its instance id and a purpose.
    engine::TweenId TweenIdOf(std::string_view suffix) const;
    template <class F>
    void DelayedCall(float delay, F&& fn);

    void InitCropSpot();
    void ActivateSpot();
    void DeactivateSpot();
    void SetCropState(CropState state, bool animate);
    void GrowCrop(bool animate);
    void GrowProduce(int index, bool animate);
    void DetachProduce(int index, bool animate);
    void RemoveProduceAt(int index);
    void RemoveAllProduce();
    void ApplyModeToProduce();
    void ResetUiItemCollider();
    void RefreshUiItem();
    void ReleaseTouches();
    void SubscribeProduce(Item& item, bool subscribe);
    void OnAbilityEnter(AbilityPoint& point);
    void OnSeedHeld(Item_Seed& seed);
    // The end of a planting move: planted when the plot is still empty, else given back.
    void FinishPlanting(Item_Plant& plant, CropType crop);
    engine::Routine ForwardTouchRoutine();

    std::vector<engine::Ref<DraggableObject>> trackedObjects;
    engine::Ref<Item> pulledItem;
    int remainingWaterTimes = 0;
    std::vector<engine::Ref<Item>> produces;
    CropSpotMode cropSpotMode = CropSpotMode::Normal;
    CropType currentCrop = CropType::None;
    CropState currentCropState = CropState::Seed;
    bool isReady = false;
};

}  // namespace game
