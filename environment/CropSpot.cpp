/*
 * Grows one crop through its stages on a plot and gives out what it yields. Objects met by the
 * detector lead to sowing, planting, watering or digging, and each change of crop or stage goes
 * through SetCropState, which sets the picture, the waterings due, the produce and the touch area.
 * A crop that keeps producing hangs items on attach points; another ripe crop is pulled out as an
 * item that takes over the finger. Until the required references are found, only the starter
 * values can be changed, and delayed steps test the plot again when they run.
 */
#include "environment/CropSpot.h"

#include <algorithm>

#include "app/PoolExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAttachPoint.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "items/Item_Plant.h"
#include "items/Item_Seed.h"
#include "spots/TrackingKit.h"
#include "world/Area.h"
#include "world/BlockObject.h"
#include "world/Detector.h"
#include "world/TouchHandOver.h"

GAME_ENUM_DEFINE_ENTRIES(CropSpotMode, GAME_CROP_SPOT_MODE_NAMES)

namespace game {

namespace {

// The wait before a held seed is sown, an ability works or a sown crop appears, and the length
// of the crop image's and the produce's growth and of a planting move.
constexpr float kDelay = 0.5f;
constexpr float kGrowTime = 0.5f;
// Produce that grows in starts from this scale, close to nothing but above zero.
constexpr float kStartScale = 0.001f;

// The states in which a seed may be sown; AddSeed ignores a seed in any other.
bool IsFreeState(ItemState s) {
    return s == ItemState::Idle || s == ItemState::Keep || s == ItemState::Hang || s == ItemState::Hold;
}

}  // namespace

// ---- set-up ----

std::vector<std::string_view> CropSpot::MissingReferences() const {
    // An empty list is what makes the plot ready. Effects and sounds are not listed, so a plot
    // without them still works.
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (!uiItemCollider) missing.emplace_back("uiItemCollider");
    if (!extentCollider) missing.emplace_back("extentCollider");
    if (!detector) missing.emplace_back("detector");
    if (!cropImage) missing.emplace_back("cropImage");
    if (!cropAttachPoint) missing.emplace_back("cropAttachPoint");
    if (!sortingGroup) missing.emplace_back("sortingGroup");
    return missing;
}

std::string CropSpot::CropConfigProblem(CropType crop) {
    if (crop == CropType::None) return {};
    const auto& crops = PlantConfig::Crops();
    const auto index = static_cast<size_t>(crop);
    const std::string name(EnumNameOrNumber(crop));
    if (index >= crops.size()) return "crop " + name + " has no entry in PlantConfig.crops";
    // SetCropState looks stages up by state number, so a shorter table would leave the later
    // states without a picture or a watering count.
    if (crops[index].stages.size() < static_cast<size_t>(kCropStateCount))
        return "crop " + name + " has " + std::to_string(crops[index].stages.size()) +
               " stages in PlantConfig.crops, short of the " + std::to_string(kCropStateCount) + " it grows through";
    return {};
}

void CropSpot::AwakeHook() {
    // While this is false, AddCrop and SwitchCropSpotMode only store starter values, which
    // InitCropSpot then reads. A plot with a missing reference stays in that condition.
    isReady = MissingReferences().empty();
    if (isReady) InitCropSpot();
}

void CropSpot::InitCropSpot() {
    // One slot per attach point, the same index in both. The slots must exist before a crop is
    // added, as SetCropState walks them to hang produce.
    produces.assign(cropAttachPoint->Count(), engine::Ref<Item>());
    // The mode comes before the crop, so produce hung by a ripe starter crop takes the right mode
    // at once.
    SwitchCropSpotMode(starterCropSpotMode);
    if (currentCrop == CropType::None) {
        // The starter goes through the same test as any other crop; an empty start shows the
        // empty look.
        SetCropState(starterCropState, false);
        AddCrop(starterCrop, starterCropState, false);
    }
}

void CropSpot::EnableHook() {
    if (!isReady) return;
    uiItem->OnDown.Add(this, &CropSpot::HandlePlotPress);
    uiItem->OnRelease.Add(this, &CropSpot::HandlePlotRelease);
    held::ListenToDetector(*this, *detector);
}

void CropSpot::DisableHook() {
    if (!isReady) return;
    // Done by a direct call because a touch item that is disabled while pressed raises no
    // OnRelease: a pulled item would otherwise wait for a release that does not come.
    ReleaseTouches();
    // The references are tested again here, since the touch item or the detector may already have
    // been destroyed.
    if (engine::TouchItem* press = uiItem.Get()) {
        press->OnDown.Remove(this, &CropSpot::HandlePlotPress);
        press->OnRelease.Remove(this, &CropSpot::HandlePlotRelease);
    }
    if (Detector* d = detector.Get()) {
        d->OnDetectorTriggerEnter.Remove(this, &CropSpot::OnDetectorEnter);
        d->OnDetectorTriggerExit.Remove(this, &CropSpot::OnDetectorExit);
    }
}

// The instance id keeps the tweens of two plots apart: killing "_animate-crop" here leaves a
// neighbour's growth running.
engine::TweenId CropSpot::TweenIdOf(std::string_view suffix) const {
    return engine::TweenId::Text(GetInstanceID(), suffix);
}

// Runs on unscaled time, so the wait goes on while the game's time scale is zero. Callbacks should
// hold the plot by Ref, as the ones here do, because it may be gone when they run.
template <class F>
void CropSpot::DelayedCall(float delay, F&& fn) {
    engine::Tweens::DelayedCall(delay, std::forward<F>(fn)).SetId(TweenIdOf("_delayed-call")).SetIgnoreTimeScale(true);
}

void CropSpot::KillTweens() {
    EnvironmentObject::KillTweens();
    engine::Tweens::Kill(TweenIdOf("_animate-crop"));
}

// ---- modes ----

void CropSpot::SwitchCropSpotMode(CropSpotMode mode) {
    if (!isReady) {
        starterCropSpotMode = mode;
        return;
    }
    cropSpotMode = mode;
    // Only Normal keeps the detector's collider on. In Collect and Lock it is off, so seeds,
    // plants and abilities brought to the plot are not noticed.
    if (mode == CropSpotMode::Normal)
        ActivateSpot();
    else
        DeactivateSpot();
    ApplyModeToProduce();
}

void CropSpot::ActivateSpot() {
    if (engine::Collider2D* c = detector->detectorCollider.Get()) c->SetEnabled(true);
}

void CropSpot::DeactivateSpot() {
    if (engine::Collider2D* c = detector->detectorCollider.Get()) c->SetEnabled(false);
}

// Brings hanging produce in line with the plot's mode, skipping items that already have it. It
// also has to run after new produce is hung, because GrowProduce puts each new item in child mode
// whatever the plot's mode is.
void CropSpot::ApplyModeToProduce() {
    for (const engine::Ref<Item>& r : produces) {
        Item* item = r.Get();
        if (!item) continue;
        switch (cropSpotMode) {
            case CropSpotMode::Normal:
                if (item->draggableMode != DraggableMode::Child) item->ChildMode();
                break;
            case CropSpotMode::Collect:
                if (item->draggableMode != DraggableMode::Collect) item->CollectMode();
                break;
            case CropSpotMode::Lock:
                if (item->draggableMode != DraggableMode::Lock) item->LockMode();
                break;
        }
    }
}

// ---- the crop ----

const PlantConfig::CropConfig* CropSpot::CurrentConfig() const {
    if (currentCrop == CropType::None) return nullptr;
    const auto& crops = PlantConfig::Crops();
    const auto index = static_cast<size_t>(currentCrop);
    // A crop beyond the table gives null, just as an empty plot does, so callers need one test for
    // both.
    return index < crops.size() ? &crops[index] : nullptr;
}

const PlantConfig::CropConfig::StateConfig* CropSpot::CurrentStage() const {
    const PlantConfig::CropConfig* c = CurrentConfig();
    const auto index = static_cast<size_t>(currentCropState);
    return c && index < c->stages.size() ? &c->stages[index] : nullptr;
}

void CropSpot::AddCrop(CropType crop, CropState state, bool animate) {
    if (!isReady) {
        starterCrop = crop;
        starterCropState = state;
        return;
    }
    // A plot holds one crop: a second is dropped without a word, while a crop the configuration
    // cannot grow is logged by CanGrow.
    if (currentCrop != CropType::None || !CanGrow(crop)) return;
    // Must be set before SetCropState, which picks the configuration from it and would otherwise
    // treat the plot as empty.
    currentCrop = crop;
    SetCropState(state, animate);
    if (animate) {
        PlayShotEffect(addCropShotEffect.Get(), &GetTransform(), CropImagePosition());
        PlayShotSound(addCropShotSound);
    }
}

bool CropSpot::CanGrow(CropType crop) const {
    if (crop == CropType::None) return false;
    const std::string problem = CropConfigProblem(crop);
    if (problem.empty()) return true;
    engine::Log::Warning("CropSpot : \"" + GetSceneObject().GetName() + "\": " + problem + "; the plot stays empty");
    return false;
}

void CropSpot::RemoveCrop(bool animate) {
    if (!isReady || currentCrop == CropType::None) return;
    // Cleared first so that SetCropState takes its empty path: empty picture, no waterings due,
    // produce removed and the touch area back to its default.
    currentCrop = CropType::None;
    SetCropState(CropState::Seed, false);
    if (animate) {
        PlayShotEffect(removeCropShotEffect.Get(), &GetTransform(), CropImagePosition());
        PlayShotSound(removeCropShotSound);
    }
}

engine::Vector3 CropSpot::CropImagePosition() const {
    const engine::Sprite* image = cropImage.Get();
    return image ? image->GetTransform().GetPosition() : GetTransform().GetPosition();
}

engine::Transform* CropSpot::AttachPoint(int index) const {
    const engine::SpriteAttachPoint* points = cropAttachPoint.Get();
    // The sign is tested before the cast, since -1 as size_t would become a huge index.
    return points && index >= 0 ? points->At(static_cast<size_t>(index)) : nullptr;
}

// Puts the touch box back to one by one at its local origin, undoing the place and size a ripe
// crop gave it.
void CropSpot::ResetUiItemCollider() {
    engine::BoxCollider2D* box = uiItemCollider.Get();
    if (!box) return;
    box->GetTransform().SetLocalPosition({0, 0, 0});
    box->SetSize({1, 1});
}

void CropSpot::SetCropState(CropState state, bool animate) {
    // An empty plot is held at Seed, so the tests for Harvest elsewhere cannot take it for a ripe
    // one.
    currentCropState = currentCrop == CropType::None ? CropState::Seed : state;
    const PlantConfig::CropConfig* config = CurrentConfig();
    const PlantConfig::CropConfig::StateConfig* stage = CurrentStage();
    engine::Sprite* image = cropImage.Get();
    // With no crop the image shows the empty picture.
    if (image) image->SetSprite(stage ? stage->image.name : Texture2dString().name);
    // The count starts afresh with each call, so waterings do not carry over from one stage to the
    // next.
    remainingWaterTimes = stage ? stage->requireWaterTimes : 0;

    // Produce hangs only at Harvest; putting a crop back to an earlier stage, or taking it away,
    // clears the slots.
    if (!config || currentCropState != CropState::Harvest) {
        RemoveAllProduce();
        ResetUiItemCollider();
    } else if (config->continueToProduce) {
        ResetUiItemCollider();
        // New produce grows in only when the caller asks for it and the stage allows it; otherwise
        // it appears at full size.
        const bool grow = animate && stage && stage->allowAnimate;
        for (int i = 0; i < static_cast<int>(produces.size()); i++) {
            // Slots that still hold an item are left alone by GrowProduce, so entering Harvest
            // again refills just the empty ones. An attach point that is inactive loses its item.
            if (cropAttachPoint->IsActive(static_cast<size_t>(i)))
                GrowProduce(i, grow);
            else
                RemoveProduceAt(i);
        }
        ApplyModeToProduce();
        RefreshUiItem();
        // Leaves before the image scaling below: for this kind of crop the produce grows in, not
        // the picture.
        return;
    } else {
        RemoveAllProduce();
        engine::BoxCollider2D* box = uiItemCollider.Get();
        const engine::Transform* first = AttachPoint(0);
        if (box && first) {
            // The attach point's world position is turned into the plot's space, because the box
            // is placed by local position.
            box->GetTransform().SetLocalPosition(GetTransform().InverseTransformPoint(first->GetPosition()));
            if (engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(config->produceData))
                if (Item* produce = prefab->GetComponent<Item>()) {
                    // The box takes the size of the item that will come out, read from its prefab.
                    // Without a prefab or an Item on it, the box keeps its earlier size.
                    const engine::Vector3 size = produce->GetSize(ItemState::Custom, false);
                    box->SetSize({size.x, size.y});
                }
        }
    }

    // A growth still running from the previous stage would go on writing the scale set below.
    engine::Tweens::Kill(TweenIdOf("_animate-crop"));
    if (image) {
        engine::Transform& t = image->GetTransform();
        if (animate && stage && stage->allowAnimate) {
            const float from = stage->animateFromScale;
            t.SetLocalScale({from, from, from});
            engine::Tweens::Scale(t, 1.0f, kGrowTime).SetId(TweenIdOf("_animate-crop"));
        } else {
            t.SetLocalScale({1, 1, 1});
        }
    }
    RefreshUiItem();
}

void CropSpot::RefreshUiItem() {
    engine::TouchItem* press = uiItem.Get();
    if (!press) return;
    const PlantConfig::CropConfig* config = CurrentConfig();
    const bool ripe = config && currentCropState == CropState::Harvest && !config->continueToProduce;
    // The touch item has to stay active while it is pressed or an item is being pulled:
    // deactivating it would end the press silently and the release would be lost. During
    // HandlePlotPress the crop is already gone and pulledItem not yet set, so IsPressed() alone
    // keeps it active.
    press->GetSceneObject().SetActive(press->IsPressed() || pulledItem || ripe);
}

void CropSpot::WaterCrop(bool animate) {
    if (!isReady || currentCrop == CropType::None) return;
    if (remainingWaterTimes > 0) {
        remainingWaterTimes--;
        // Grows only on the step from 1 to 0. With two waterings required, the first leaves 1 and
        // the second leaves 0 and moves the crop on; a stage that requires none is not moved on by
        // watering.
        if (remainingWaterTimes == 0) GrowCrop(animate);
    }
    if (animate) {
        PlayShotEffect(waterCropShotEffect.Get(), &GetTransform());
        PlayShotSound(waterCropShotSound);
    }
}

void CropSpot::GrowCrop(bool animate) {
    if (currentCrop == CropType::None) return;
    const PlantConfig::CropConfig* config = CurrentConfig();
    // Harvest is the last stage. A crop that keeps producing enters it again, which refills its
    // empty slots and restarts the watering count; another ripe crop stays as it is.
    if (currentCropState != CropState::Harvest)
        SetCropState(static_cast<CropState>(static_cast<int>(currentCropState) + 1), animate);
    else if (config && config->continueToProduce)
        SetCropState(CropState::Harvest, animate);
    if (animate) {
        PlayShotEffect(cropGrowShotEffect.Get(), &GetTransform());
        PlayShotSound(cropGrowShotSound);
    }
}

// ---- produce ----

int CropSpot::IndexOfProduce(const Item& item) const {
    return held::IndexOf(produces, &item);
}

// Adding and removing must name the same three handlers. DetachProduce takes them off, so later
// drags of an item that has left the plot do not come back here.
void CropSpot::SubscribeProduce(Item& item, bool subscribe) {
    if (subscribe) {
        item.itemEvents.OnDragStart.Add(this, &CropSpot::OnProduceDragStart);
        item.itemEvents.OnTouchEnd.Add(this, &CropSpot::OnProduceTouchEnd);
        item.itemEvents.OnRemove.Add(this, &CropSpot::OnProduceRemove);
    } else {
        item.itemEvents.OnDragStart.Remove(this, &CropSpot::OnProduceDragStart);
        item.itemEvents.OnTouchEnd.Remove(this, &CropSpot::OnProduceTouchEnd);
        item.itemEvents.OnRemove.Remove(this, &CropSpot::OnProduceRemove);
    }
}

void CropSpot::GrowProduce(int index, bool animate) {
    // An occupied slot is skipped, which lets callers run over every index without hanging a
    // second item on a point.
    if (index < 0 || index >= static_cast<int>(produces.size()) || produces[static_cast<size_t>(index)]) return;
    const PlantConfig::CropConfig* config = CurrentConfig();
    engine::Transform* point = AttachPoint(index);
    if (!config || !point) return;
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(config->produceData);
    Item* produceTemplate = prefab ? prefab->GetComponent<Item>() : nullptr;
    if (!produceTemplate) {
        engine::Log::Warning("CropSpot : \"" + GetSceneObject().GetName() + "\": the produce of crop " +
                             std::string(EnumNameOrNumber(currentCrop)) + " has no item template; nothing hangs");
        return;
    }
    Item* item = PoolExtensions::Spawn(produceTemplate, point, point->GetPosition(), engine::Quaternion::Identity());
    if (!item) return;
    produces[static_cast<size_t>(index)] = item;
    item->ChildMode();
    item->HangState(false);
    SubscribeProduce(*item, true);
    engine::Transform& t = item->GetTransform();
    const float scale = config->produceScale;
    // Lowers the item by half its scaled height below the point: a height of 2 at scale 0.5 gives
    // -0.5. The small z step sets it slightly apart from the point.
    t.SetLocalPosition({0, -0.5f * item->GetSize().y * scale, -0.001f});
    t.SetLocalEulerAngles({0, 0, config->produceRotation});
    // Growth shares the item's move tween id, so a move left on the spawned item cannot run beside
    // it, and DetachProduce can stop the growth through the same id.
    engine::Tweens::Kill(item->MoveTweenId());
    if (animate) {
        t.SetLocalScale({kStartScale, kStartScale, kStartScale});
        engine::Tweens::Scale(t, scale, kGrowTime).SetId(item->MoveTweenId());
    } else {
        t.SetLocalScale({scale, scale, scale});
    }
    item->SetSortingOrder(1);
}

// Turns hanging produce into a free item: stops its growth, moves it under the area's parent for
// draggable objects, sets it idle and in normal mode, then drops the handlers and empties the
// slot. An index of -1, from an item not found in the slots, does nothing.
void CropSpot::DetachProduce(int index, bool animate) {
    if (index < 0 || index >= static_cast<int>(produces.size())) return;
    Item* item = produces[static_cast<size_t>(index)].Get();
    if (!item) return;
    // An item taken while still growing would otherwise go on being scaled after it has left the
    // plot.
    engine::Tweens::Kill(item->MoveTweenId());
    if (Area* area = GetAreaParent(); area && area->DraggableObjectParent())
        item->GetTransform().SetParent(area->DraggableObjectParent(), true);
    item->Flip(item->invertScaleOnDrag ? item->GetTransform().GetLocalScale().x : 1.0f, false);
    item->IdleState(animate);
    item->NormalMode();
    SubscribeProduce(*item, false);
    produces[static_cast<size_t>(index)].Reset();
}

void CropSpot::RemoveProduceAt(int index) {
    if (index < 0 || index >= static_cast<int>(produces.size())) return;
    // Its removal event empties the slot.
    if (Item* item = produces[static_cast<size_t>(index)].Get())
        item->Remove();
    else
        produces[static_cast<size_t>(index)].Reset();
}

void CropSpot::RemoveAllProduce() {
    // Emptied slots stay in the list, so its size keeps matching the attach points.
    for (int i = 0; i < static_cast<int>(produces.size()); i++) RemoveProduceAt(i);
}

void CropSpot::OnProduceDragStart(Item& item) {
    DetachProduce(IndexOfProduce(item), true);
}

void CropSpot::OnProduceTouchEnd(Item& item) {
    const int index = IndexOfProduce(item);
    // Reached for produce that was touched but not dragged: a drag start would already have
    // detached it and removed this handler.
    if (index < 0) return;
    DetachProduce(index, true);
    const engine::Collider2D* extent = extentCollider.Get();
    const float half = extent ? extent->GetBounds().extents.y : 0;
    // The item lands below the plot's lower edge by its own size in z. With the plot at y 2, a
    // half height of 0.5 and a z size of 0.2, it drops to 1.3.
    item.Drop(GetTransform().GetPosition().y - half - item.GetSize().z, true);
}

void CropSpot::OnProduceRemove(Item& item) {
    // Also how RemoveProduceAt empties a slot: Item::Remove() raises the event, and detaching
    // clears the reference.
    DetachProduce(IndexOfProduce(item), false);
}

void CropSpot::DropProduce(int index, bool animate) {
    if (!isReady || index < 0 || index >= static_cast<int>(produces.size())) return;
    Item* item = produces[static_cast<size_t>(index)].Get();
    if (!item) return;
    DetachProduce(index, animate);
    BlockObject(*item);
}

void CropSpot::RandomDropProduce(bool animate) {
    if (!isReady || produces.empty()) return;
    // Picks among all slots, empty ones included, so a call may drop nothing.
    DropProduce(engine::Random::Shared().Range(0, static_cast<int>(produces.size())), animate);
}

void CropSpot::DropAllProduce(bool animate) {
    if (!isReady) return;
    for (int i = 0; i < static_cast<int>(produces.size()); i++) DropProduce(i, animate);
}

// ---- seeds, plants and abilities ----

void CropSpot::OnDetectorEnter(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    if (o.GetTag() == "Ability") {
        if (AbilityPoint* point = o.GetComponent<AbilityPoint>()) OnAbilityEnter(*point);
        // An object tagged "Ability" ends here even without an AbilityPoint and is not handled as
        // a draggable.
        return;
    }
    DraggableObject* obj = held::HeldObjectOf(collider);
    if (!obj) return;
    // An object in the player's hand is tracked, to be dealt with when it is let go. One that
    // nobody holds is pushed off, but only when the plot has a crop and autoBlockOnTrigger is set.
    if (obj->IsTouching()) {
        TrackDraggedObject(*obj);
        if (auto* seed = dynamic_cast<Item_Seed*>(obj); seed && o.GetTag() == "Item") OnSeedHeld(*seed);
    } else if (autoBlockOnTrigger && currentCrop != CropType::None) {
        BlockObject(*obj);
    }
}

void CropSpot::OnSeedHeld(Item_Seed& seed) {
    DelayedCall(kDelay, [self = engine::Ref<CropSpot>(this), bag = engine::Ref<Item_Seed>(seed)] {
        CropSpot* plot = self.Get();
        Item_Seed* s = bag.Get();
        // Asked again after the wait, so a seed that was let go or carried away in the meantime is
        // not sown. Since AddSeed waits another half second, the crop appears about one second
        // after the seed came in.
        if (plot && s && s->IsTouching() && plot->IndexOfTrackedObject(*s) >= 0) plot->AddSeed(s, true);
    });
}

void CropSpot::OnAbilityEnter(AbilityPoint& point) {
    if (currentCrop == CropType::None) return;
    const Ability ability = point.GetAbility();
    if (ability != Ability::Water && ability != Ability::Dig) return;
    // The ability is told at once, its effect follows after the delay. The crop may be gone by
    // then, which WaterCrop and RemoveCrop test for themselves.
    point.TriggerOnAbilityWork();
    DelayedCall(kDelay, [self = engine::Ref<CropSpot>(this), ability] {
        CropSpot* plot = self.Get();
        if (!plot) return;
        if (ability == Ability::Water)
            plot->WaterCrop(true);
        else
            plot->RemoveCrop(true);
    });
}

void CropSpot::OnDetectorExit(engine::Collider2D& collider) {
    DraggableObject* obj = held::HeldObjectOf(collider);
    // An object that is no longer touched is left to OnTrackedObjectDrop, which ends the tracking
    // itself.
    if (obj && obj->IsTouching()) UntrackDraggedObject(*obj);
}

void CropSpot::OnTrackedObjectDrop(DraggableObject& obj) {
    // Planting or pushing may destroy the object, so the reference is tested before it is used
    // again.
    const engine::Ref<DraggableObject> ref(obj);
    auto* plant = dynamic_cast<Item_Plant*>(&obj);
    // Only a plant let go within the detector's range is planted; a plant outside it and any other
    // object are pushed off the plot.
    if (plant && detector->IsInRange(plant->GetAxisPosition()))
        AddPlant(plant, true);
    else
        BlockObject(obj);
    if (ref) UntrackDraggedObject(obj);
}

void CropSpot::AddSeed(Item_Seed* seed, bool animate) {
    if (!isReady || !seed || currentCrop != CropType::None) return;
    // A seed that heads a stack, is busy or is in a state that is not free is left as it is, not
    // pushed away.
    if (!IsFreeState(seed->CurrentState()) || seed->IsStackParent() || seed->IsDoingSomething()) return;
    const CropType crop = seed->Crop();
    if (!animate) {
        AddCrop(crop, CropState::Seed, false);
        return;
    }
    seed->PourSeedAnimate(this);
    // The crop type was read beforehand, so sowing no longer depends on the seed. If the plot gets
    // another crop during the wait, AddCrop refuses this one.
    DelayedCall(kDelay, [self = engine::Ref<CropSpot>(this), crop] {
        if (CropSpot* plot = self.Get()) plot->AddCrop(crop, CropState::Seed, true);
    });
}

// Plants a grown plant, which starts as a ripe crop instead of a seed. The plant is taken from its
// parent, moved to the crop image and handed to FinishPlanting; a refused one is pushed off the
// plot.
void CropSpot::AddPlant(Item_Plant* plant, bool animate) {
    if (!isReady || !plant) return;
    const ItemState state = plant->CurrentState();
    const CropType crop = plant->Crop();
    // A plant of a crop the plot cannot grow is refused like any other (and the log says why).
    if (currentCrop != CropType::None || state == ItemState::Preview || state == ItemState::Collect ||
        plant->IsStackParent() || plant->IsDoingSomething() || !CanGrow(crop)) {
        BlockObject(*plant);
        return;
    }
    // The planting move below uses the same id, so an earlier move has to end first.
    engine::Tweens::Kill(plant->MoveTweenId());
    plant->ReleaseParent();
    plant->LockMode();
    plant->KeepPlantState(animate);
    plant->SetSortingOrder(0);
    engine::Transform& t = plant->GetTransform();
    if (Area* area = GetAreaParent(); area && area->DraggableObjectParent())
        t.SetParent(area->DraggableObjectParent(), true);
    // On a mirrored plot the plant is turned too, so that it faces the way the plot does.
    if (GetTransform().GetLossyScale().x < 0) plant->Flip(-1, true);
    if (!animate) {
        AddCrop(crop, CropState::Harvest, false);
        plant->Remove();
        return;
    }
    const engine::Vector3 at = t.GetPosition();
    // The depth is set once, relative to the plot; the move below changes only x and y.
    t.SetPosition({at.x, at.y, GetTransform().GetPosition().z + maskOffset});
    engine::Tweens::Value(0.0f, 1.0f, kGrowTime,
                          [self = engine::Ref<CropSpot>(this), item = engine::Ref<Item_Plant>(plant)](float v) {
                              CropSpot* plot = self.Get();
                              Item_Plant* p = item.Get();
                              const engine::Sprite* image = plot ? plot->cropImage.Get() : nullptr;
                              if (!p || !image) return;
                              // Worked out anew at each step, so the plant still arrives if the
                              // plot moves. The plant's bottom extent is added to the image's
                              // local height to bring its base to the image.
                              engine::Vector3 local = image->GetTransform().GetLocalPosition();
                              local.y += p->GetBottomExtents(false);
                              const engine::Vector3 target = plot->GetTransform().TransformPoint(local);
                              engine::Transform& pt = p->GetTransform();
                              const engine::Vector3 now = pt.GetPosition();
                              // The fraction applies to the distance still left, not to the whole
                              // way, so the plant closes in quickly: with 10 to go, 0.5 moves it
                              // to 5 and 0.75 then to 8.75. At 1 it stands exactly on the target.
                              const float f = std::clamp(v, 0.0f, 1.0f);
                              pt.SetPosition({now.x + f * (target.x - now.x), now.y + f * (target.y - now.y), now.z});
                          })
        .SetId(plant->MoveTweenId())
        .OnComplete([self = engine::Ref<CropSpot>(this), item = engine::Ref<Item_Plant>(plant), crop] {
            CropSpot* plot = self.Get();
            Item_Plant* p = item.Get();
            if (plot && p) plot->FinishPlanting(*p, crop);
        });
}

void CropSpot::FinishPlanting(Item_Plant& plant, CropType crop) {
    // Tested again because the plot may have been sown during the half-second move.
    if (currentCrop == CropType::None) {
        AddCrop(crop, CropState::Harvest, true);
        // A crop the configuration cannot grow leaves the plot empty: the plant stays a plant.
        if (currentCrop != CropType::None) {
            plant.Plant(this);
            return;
        }
    }
    // The plot got a crop another way during the move: the plant is the player's again, let down
    // onto the soil (it ended its move above it) and pushed off the plot from there.
    plant.NormalMode();
    plant.IdleState(true);
    if (const engine::Collider2D* extent = extentCollider.Get())
        plant.Drop(extent->GetBounds().center.y, true, false);
    BlockObject(plant);
}

// ---- pulling out a ripe crop ----

Item* CropSpot::PulledItem() const {
    return pulledItem.Get();
}

void CropSpot::HandlePlotPress() {
    // Only a ripe crop on a plot that is not locked comes out, one item at a time. Crops that keep
    // producing are picked from their attach points instead.
    if (cropSpotMode == CropSpotMode::Lock || pulledItem || currentCropState != CropState::Harvest) return;
    const PlantConfig::CropConfig* config = CurrentConfig();
    if (!config || config->continueToProduce) return;
    const ItemData produceData = config->produceData;
    // Found before the crop goes: without a template the crop stays in the ground.
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(produceData);
    Item* produceTemplate = prefab ? prefab->GetComponent<Item>() : nullptr;
    const engine::Transform* first = AttachPoint(0);
    if (!produceTemplate || !first) {
        engine::Log::Warning("CropSpot : \"" + GetSceneObject().GetName() + "\": the produce of crop " +
                             std::string(EnumNameOrNumber(currentCrop)) +
                             (produceTemplate ? " has no attach point to come out at" : " has no item template") +
                             "; the crop stays");
        return;
    }
    const engine::Vector3 at = first->GetPosition();
    // Removed before the item appears, so the ripe picture and the item are not shown together.
    RemoveCrop(true);
    Area* area = GetAreaParent();
    Item* item = PoolExtensions::Spawn(produceTemplate, area ? area->DraggableObjectParent() : nullptr, at,
                                       engine::Quaternion::Identity());
    if (!item) return;
    // Set before the hand-over and the routine: ForwardTouchRoutine loops only while it is set,
    // and RefreshUiItem keeps the touch item active because of it.
    pulledItem = item;
    HandOverTouch(uiItem.Get(), *item);
    item->IdleState(false);
    StartRoutine(ForwardTouchRoutine());
    RefreshUiItem();
}

engine::Routine CropSpot::ForwardTouchRoutine() {
    // Ends when the release clears pulledItem or when the touch can no longer be passed on; once
    // per fixed step the item gets the finger's current touch.
    while (pulledItem) {
        co_await engine::NextFixedStep();
        if (!ForwardHandedTouch(uiItem.Get(), pulledItem.Get())) break;
    }
}

void CropSpot::HandlePlotRelease() {
    Item* item = pulledItem.Get();
    if (!item) return;
    // The item is let go first; only then is the reference cleared, which ends the routine and
    // lets RefreshUiItem switch the touch item off. A second call finds no item and does nothing.
    ReleaseHandedTouch(*item);
    pulledItem.Reset();
    RefreshUiItem();
}

void CropSpot::ReleaseTouches() {
    UntrackAllDraggedObjects();
    HandlePlotRelease();
}

// ---- tracking and push-out ----

void CropSpot::TrackDraggedObject(DraggableObject& obj) {
    held::Track(*this, trackedObjects, obj);
}

void CropSpot::UntrackDraggedObject(DraggableObject& obj) {
    held::Untrack(*this, trackedObjects, obj);
}

void CropSpot::UntrackAllDraggedObjects() {
    held::UntrackAll(*this, trackedObjects);
}

int CropSpot::IndexOfTrackedObject(const DraggableObject& obj) const {
    return held::IndexOf(trackedObjects, &obj);
}

bool CropSpot::IsOverlappingExtent(DraggableObject& obj) {
    const engine::Collider2D* extent = extentCollider.Get();
    // The game:: prefix picks the free function; inside this class the bare name means this
    // method.
    return extent && game::IsOverlappingExtent(*extent, obj);
}

void CropSpot::BlockObject(DraggableObject& obj) {
    // Pushes the object out of the plot's extent towards the bottom. With no extent collider, a
    // null is passed on.
    game::BlockObject(obj, BlockSettings::Held(extentCollider.Get(), BlockDirection::ToBottom, continuousBlock,
                                               blockLevitateObject, GetTransform().GetPosition().z, 0));
}

void CropSpot::VisitFields(engine::FieldVisitor& v) {
    // The names are the keys a visitor sees, so they must stay fixed when a member is renamed.
    // Only set-up values are listed here: the current crop, the waterings left and the hanging
    // produce are rebuilt from the starter fields.
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "uiItemCollider", uiItemCollider);
    engine::Visit(v, "extentCollider", extentCollider);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "cropImage", cropImage);
    engine::Visit(v, "cropAttachPoint", cropAttachPoint);
    engine::Visit(v, "sortingGroup", sortingGroup);
    engine::Visit(v, "addCropShotEffect", addCropShotEffect);
    engine::VisitAsset(v, "addCropShotSound", addCropShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "removeCropShotEffect", removeCropShotEffect);
    engine::VisitAsset(v, "removeCropShotSound", removeCropShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "waterCropShotEffect", waterCropShotEffect);
    engine::VisitAsset(v, "waterCropShotSound", waterCropShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "cropGrowShotEffect", cropGrowShotEffect);
    engine::VisitAsset(v, "cropGrowShotSound", cropGrowShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "maskOffset", maskOffset);
    engine::Visit(v, "starterCropSpotMode", starterCropSpotMode);
    engine::Visit(v, "starterCrop", starterCrop);
    engine::Visit(v, "starterCropState", starterCropState);
    engine::Visit(v, "autoBlockOnTrigger", autoBlockOnTrigger);
    engine::Visit(v, "blockLevitateObject", blockLevitateObject);
    engine::Visit(v, "continuousBlock", continuousBlock);
}

}  // namespace game
