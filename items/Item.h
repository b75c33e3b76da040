#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterLook.h"
#include "characters/CharacterObject.h"
#include "characters/human/HumanHoldPoint.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"
#include "world/World.h"

// clang-format off
#define GAME_ITEM_STATE_NAMES(X) \
    X(Idle) X(Preview) X(Collect) X(Keep) X(Hang) X(Float) X(Sink) X(Hold) X(Stack) X(Custom)
#define GAME_ITEM_ELEMENT_NAMES(X) \
    X(Normal) X(Fire) X(Water) X(Wind) X(Earth) X(Grass) X(Lightning) X(Ice) X(Light) X(Dark) X(Magic)
#define GAME_ITEM_TUTORIAL_TAG_NAMES(X) \
    X(None) X(Tutorial_001) X(Tutorial_002) X(Tutorial_003) X(Tutorial_004)
#define GAME_ALLOW_ITEM_MODE_NAMES(X) \
    X(All) X(CustomType) X(CustomItem) X(Exclude)
#define GAME_TRANSFORMATION_TRIGGER_NAMES(X) \
    X(OnClick) X(OnTouchFire) X(OnTouchWater) X(OnFried) X(OnBoil) X(OnGrill) X(OnToast)
#define GAME_MANNEQUIN_HOLD_POINT_NAMES(X) \
    X(None) X(LeftHand) X(RightHand)
// The rows of the item's presentation tables: (Getter part, row field, state), the touching row
// last with no state of its own.
#define GAME_ITEM_STATE_ROWS(X) \
    X(Idle, idle, Idle) X(Previewing, previewing, Preview) X(Collecting, collecting, Collect) \
    X(Keeping, keeping, Keep) X(Hanging, hanging, Hang) X(Floating, floating, Float) \
    X(Sinking, sinking, Sink) X(Holding, holding, Hold) X(Stacking, stacking, Stack)
// clang-format on

namespace game {

// How an item is held, which decides how it looks and what may take it: Idle free in the world,
// Preview in a want bubble, Collect in the dock, Keep, Hang, Float, Sink on spots and in water,
// Hold in a hand, Stack on another item, Custom for the kinds' own states.
GAME_ENUM(ItemState, GAME_ITEM_STATE_NAMES, 10)
GAME_ENUM(ItemElement, GAME_ITEM_ELEMENT_NAMES, 11)
GAME_ENUM(ItemTutorialTag, GAME_ITEM_TUTORIAL_TAG_NAMES, 5)
// Which items a stack point takes.
GAME_ENUM(AllowItemMode, GAME_ALLOW_ITEM_MODE_NAMES, 4)
// What makes an item turn into another; the value indexes its transformation events.
GAME_ENUM(TransformationTrigger, GAME_TRANSFORMATION_TRIGGER_NAMES, 7)
GAME_ENUM(MannequinHoldPoint, GAME_MANNEQUIN_HOLD_POINT_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(ItemState)
GAME_ENUM_TRAITS(ItemElement)
GAME_ENUM_TRAITS(ItemTutorialTag)
GAME_ENUM_TRAITS(AllowItemMode)
GAME_ENUM_TRAITS(TransformationTrigger)
GAME_ENUM_TRAITS(MannequinHoldPoint)
}  // namespace engine

namespace engine {
class Collider2D;
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Animal;
class Detector;
class HangSpot;
class Human;
class IdleSpot;
class KeepSpot;
class MannequinService;
class Spirit;
class WaterArea;

// The names of the ten rows of every item presentation table.
struct ItemStateRows {
    static constexpr std::array<std::string_view, 10> kNames{
        "idle",     "previewing", "collecting", "keeping",  "hanging",
        "floating", "sinking",    "holding",    "stacking", "touching"};
};

// The base of everything the player picks up that is neither a character nor a fixed object.
// Its look follows its state through seven tables set on the template, each with a `touching`
// row that a drag shows; a carrier with an item stacked on it shows its Idle picture, rotation
// and objects. It has one holder at a time (a spot, water, a stack parent, a hand), carries at
// most one stacked item, mixes with an ingredient dropped on it, turns into another item on a
// trigger, and is removed in stages: locked at once, switched off one fixed step later, and one
// second after that handed to a recycle listener or put back in its pool.
//
// Every operation is virtual so that the item kinds can refine it, except the property getters
// and the handlers bound to events.
class Item : public CharacterObject {
public:
    // ---- records set on the template ----
    struct ItemInfo {
        std::string name = "?????";
        std::string description = "?????";
        // The position of the item's entry in ItemConfig's special items and in the saved list;
        // -1 for an ordinary item.
        int specialItemId = -1;
        int typeId = 0;
        int subtypeId = 0;
        int subtype2Id = 0;
        int prefabId = 0;
        ItemTutorialTag tutorial = ItemTutorialTag::None;
        ItemElement element = ItemElement::Normal;
        game::RarityLevel rarityLevel = game::RarityLevel::Common;
        int starLevel = 1;
        float enhanceEffectScale = 1;

        int SpecialItemId() const { return specialItemId; }
        int TypeId() const { return typeId; }
        int SubtypeId() const { return subtypeId; }
        int Subtype2Id() const { return subtype2Id; }
        int PrefabId() const { return prefabId; }
        ItemTutorialTag Tutorial() const { return tutorial; }
        ItemElement Element() const { return element; }
        game::RarityLevel RarityLevel() const { return rarityLevel; }
        int StarLevel() const { return starLevel; }
        float EnhanceEffectScale() const { return enhanceEffectScale; }
        // The item's kind: the four ids in order.
        ItemData ToItemData() const { return ItemData(typeId, subtypeId, subtype2Id, prefabId); }
        void VisitFields(engine::FieldVisitor& v);
    };
    // The item's events; each raise calls the listeners in the order they were added.
    struct ItemEvent : RemovableEvents<Item> {
        // The old item and what replaced it.
        engine::Event<Item&, Item&> OnMixUp;
        engine::Event<Item&, TransformationTrigger, Item&> OnTransformation;

        bool HasOnRecycle() const { return OnRecycle.HasListeners(); }
        void ClearOnRecycle() { OnRecycle.Clear(); }
    };
    // Mix recipes: the ingredient that must be dropped on this item and what the mix makes.
    struct ItemMix {
        struct RecipeData {
            ItemData materialData;
            ItemData resultData;
            void VisitFields(engine::FieldVisitor& v);
        };
        std::vector<RecipeData> recipes;
        void VisitFields(engine::FieldVisitor& v);
    };
    // One slot per TransformationTrigger value (a shorter list has none for the later ones).
    struct ItemTransformation {
        struct EventData {
            bool enabled = false;
            ItemData resultData;
            void VisitFields(engine::FieldVisitor& v);
        };
        std::vector<EventData> events;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct ItemStackSpot {
        float stackHeight = 15;
        int stackSortingOrder = 1;
        AllowItemMode allowItemMode = AllowItemMode::All;
        std::vector<ItemType> customAllowItemTypes;
        std::vector<ItemData> customAllowItems;
        engine::Vector2 maxItemSize{100, 100};
        engine::Ref<Item> starterStackItem;
        // Run time.
        engine::Ref<Item> stackItem;
        engine::Ref<engine::SceneObject> stackPoint;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct ItemShotEffect {
        bool useGlobalSettings = true;
        engine::Ref<engine::ParticleEffect> stackItem;
        engine::Ref<engine::ParticleEffect> mixUp;
        engine::Ref<engine::ParticleEffect> transformation;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct ItemShotSound {
        bool useGlobalSettings = true;
        engine::AssetName stackItem;
        engine::AssetName mixUp;
        engine::AssetName transformation;
        void VisitFields(engine::FieldVisitor& v);
    };
    using ItemImage = StateTable<Texture2dString, ItemStateRows>;
    using ItemOffset = StateTable<engine::Vector2, ItemStateRows>;
    using ItemRotation = StateTable<float, ItemStateRows>;
    using ItemScale = StateTable<float, ItemStateRows>;
    using ItemActivateObject = StateTable<std::vector<engine::Ref<engine::SceneObject>>, ItemStateRows>;
    using ItemLoopEffect = StateTable<engine::Ref<engine::ParticleEffect>, ItemStateRows>;
    using ItemLoopSound = StateTable<engine::AssetName, ItemStateRows>;

    // ---- set on the template (sprite and shadow come with the base) ----
    engine::Ref<engine::SceneObject> axis;
    engine::Ref<Detector> specialDetector;
    ItemEvent itemEvents;
    ItemInfo data;
    ItemMix mixes;
    ItemTransformation transformations;
    ItemImage images;
    ItemOffset offsets;
    ItemRotation rotations;
    ItemScale scales{1.0f};
    ItemActivateObject activateObjects;
    ItemLoopEffect loopEffects;
    ItemLoopSound loopSounds;
    ItemShotEffect shotEffects;
    ItemShotSound shotSounds;
    ItemStackSpot stackSpot;
    bool allowCollect = false;
    bool allowKeep = false;
    bool allowHang = false;
    bool allowFloat = false;
    bool allowHold = false;
    bool allowStackChild = false;
    bool allowStackParent = false;
    bool ignoreAuthentication = false;

    // ---- kept at run time (isRemoving comes with the base) ----
    ItemState currentState = ItemState::Idle;
    ItemState previousState = ItemState::Idle;
    bool isInitItem = false;
    bool isStackParent = false;
    engine::Ref<Item> hoverItem;
    engine::Ref<IdleSpot> idleSpotParent;
    engine::Ref<KeepSpot> keepSpotParent;
    engine::Ref<HangSpot> hangSpotParent;
    engine::Ref<WaterArea> waterAreaParent;
    engine::Ref<Item> itemStackParent;
    engine::Ref<Human> humanHoldParent;
    HumanHoldPoint humanHoldParentPoint = HumanHoldPoint::None;
    engine::Ref<MannequinService> mannequinHoldParent;
    MannequinHoldPoint mannequinHoldParentPoint = MannequinHoldPoint::None;
    character_look::EnhanceEffects enhanceEffects;

    // ---- properties ----
    ItemState CurrentState() const { return currentState; }
    bool IsInitItem() const { return isInitItem; }
    bool IsStackParent() const { return isStackParent; }
    bool AllowCollect() const { return allowCollect; }
    bool AllowKeep() const { return allowKeep; }
    bool AllowHang() const { return allowHang; }
    bool AllowFloat() const { return allowFloat; }
    bool AllowHold() const { return allowHold; }
    bool AllowStackChild() const { return allowStackChild; }
    bool AllowStackParent() const { return allowStackParent; }
    bool IgnoreAuthentication() const { return ignoreAuthentication; }
    IdleSpot* IdleSpotParent() const;
    KeepSpot* KeepSpotParent() const;
    HangSpot* HangSpotParent() const;
    WaterArea* WaterAreaParent() const;
    Item* ItemStackParent() const { return itemStackParent.Get(); }
    Human* HumanHoldParent() const;
    HumanHoldPoint HumanHoldParentPoint() const { return humanHoldParentPoint; }
    MannequinService* MannequinHoldParent() const;
    MannequinHoldPoint MannequinHoldParentPoint() const { return mannequinHoldParentPoint; }
    engine::Transform* Axis() const override;

    // Listeners of the removal and recycle events (the spots and areas use these).
    template <class C>
    void AddOnRemove(C* listenerOwner, void (C::*listener)(Item&)) {
        itemEvents.OnRemove.Add(listenerOwner, listener);
    }
    template <class C>
    void RemoveOnRemove(C* listenerOwner, void (C::*listener)(Item&)) {
        itemEvents.OnRemove.Remove(listenerOwner, listener);
    }
    template <class C>
    void AddOnRecycle(C* listenerOwner, void (C::*listener)(Item&)) {
        itemEvents.OnRecycle.Add(listenerOwner, listener);
    }
    template <class C>
    void RemoveOnRecycle(C* listenerOwner, void (C::*listener)(Item&)) {
        itemEvents.OnRecycle.Remove(listenerOwner, listener);
    }

    // ---- records and lifecycle ----
    virtual void InitItem();
    virtual void Remove();
    virtual bool IsDoingSomething();
    void Deauthenticate() override;
    void LeaveAllAreas() override;
    void StartHook() override;
    void DestroyHook() override;
    void ScheduleTouchRefresh() override;
    void KillTweens() override;
    void RefreshChildMode() override;
    void EnableSpecialDetectors() override;
    void DisableSpecialDetectors() override;
    virtual void RemoveChildObjects();
    using DraggableObject::CollectChildObject;
    void CollectChildObject(bool onlySpecialItems, bool animate) override;
    // Before a destroy outright: off its holder, what it carries let go, its removal announced
    // (the area drops it from its list), out of the world's registry.
    void HandleSpecialTriggerEnter(engine::Collider2D& collider);
    void HandleSpecialTriggerExit(engine::Collider2D& collider);
    void OnHoverItemRelease(DraggableObject& item);
    // Puts a pooled item back as a fresh one would be: Normal mode, sorting order 0, visible.
    void ResetForReuse() override;

    // Hooks for the item kinds, empty here.
    virtual void OnItemInit() {}
    virtual void OnItemStart() {}
    virtual void OnItemDestroy() {}
    virtual void SubscribeItemDetectors() {}
    virtual void UnsubscribeItemDetectors() {}
    virtual void OnItemTouchStart() {}
    virtual void OnItemDragStart() {}
    virtual void OnItemDragEnd() {}
    virtual void OnItemClick() {}
    virtual void OnItemTouchEnd() {}
    virtual void OnAbilityPointEnter(engine::Collider2D& /*collider*/) {}
    virtual void OnAbilityPointExit(engine::Collider2D& /*collider*/) {}
    virtual void OnItemRemove() {}
    virtual void OnItemRemoveEnd() {}
    virtual void OnItemRecycle() {}
    virtual void OnItemStateChange(bool /*animate*/) {}
    virtual void OnItemParentChange() {}
    virtual void OnMixUpItemComplete() {}
    virtual void OnTransformationComplete() {}

    // ---- states and presentation ----
    virtual void IdleState(bool animate);
    virtual void PreviewState(bool animate);
    virtual void CollectState(bool animate);
    virtual void KeepState(bool animate);
    virtual void HangState(bool animate);
    virtual void FloatState(bool animate);
    virtual void SinkState(bool animate);
    virtual void HoldState(bool animate);
    virtual void StackState(bool animate);
    virtual void ReturnToPreviousState(bool animate);
    // The content editor's preview; nothing while the game runs.
    virtual void StateSimulation(ItemState state);

#define GAME_ITEM_ROW_GETTERS(Row, row, State) GAME_CHARACTER_ROW_GETTER_DECLARATIONS(Row)
    GAME_ITEM_STATE_ROWS(GAME_ITEM_ROW_GETTERS)
    GAME_ITEM_ROW_GETTERS(Touching, touching, Custom)
    GAME_ITEM_ROW_GETTERS(Custom, custom, Custom)
#undef GAME_ITEM_ROW_GETTERS

    GAME_CHARACTER_LOOKUP_DECLARATIONS(ItemState)

    virtual void ApplyStateVisuals(bool animate);
    virtual void ApplyShadow(bool animate);
    virtual void ApplyImage();
    virtual void ApplyActivateObjects();
    virtual void ApplyLoopEffect();
    virtual void ApplyLoopSound();
    virtual void DeactivateAllStateObjects();
    virtual void ActivateCurrentStateObjects();
    virtual void StopAllLoopEffects();
    virtual void PlayCurrentLoopEffect();
    virtual void StopLoopSound();
    virtual void PlayCurrentLoopSound();
    virtual bool HasStateImage();
    void TriggerAnimate() override;

    // ---- size, extents and axis ----
    virtual bool IsSideways();
    virtual bool IsSideways(ItemState state);
    virtual bool IsTouchingSideways();
    engine::Vector3 GetSize() override;
    virtual engine::Vector3 GetSize(bool includeStack);
    virtual engine::Vector3 GetSize(ItemState state, bool includeStack);
    virtual engine::Vector3 GetSizeTouch(bool includeStack);
    float GetLeftExtents(bool ignoreFlip) override;
    float GetRightExtents(bool ignoreFlip) override;
    float GetTopExtents(bool ignoreFlip) override;
    float GetBottomExtents(bool ignoreFlip) override;
    virtual engine::Vector2 GetAxisOffset();
    virtual engine::Vector3 GetAxisPosition();
    virtual engine::Vector3 GetAxisLocalPosition();

    // ---- parents and drops ----
    virtual void SetParent(IdleSpot* spot);
    virtual void SetParent(KeepSpot* spot);
    virtual void SetParent(HangSpot* spot);
    virtual void SetParent(WaterArea* area);
    virtual void SetParent(Item* stackParent);
    virtual void SetParent(Human* human, HumanHoldPoint point);
    virtual void SetParent(MannequinService* mannequin, MannequinHoldPoint point);
    void ClearParents() override;
    virtual bool IsHasParent();
    void ReleaseParent() override;
    // The area cache: what holds the item now, copied into its record when its area is parked;
    // and the item given back, without animation, to each recorded holder that still stands in
    // `area` when the area is shown again. The kinds with holders of their own (books, plants,
    // accessories) add theirs after the item's.
    virtual void RecordParents(World::WorldCacheData::ItemCacheData& record);
    virtual void ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area);
    virtual bool VerifyParentSize();
    // What every holder does when it lets an item go: its moves stopped, back under the area's
    // object parent facing right (unless it turns with drags), no parent, Normal and Idle.
    static void LetGo(Item& item, bool animate);
    // The y of the base of this item's top-most carrier: where what it lets go of falls to.
    virtual float GetRootBaseY();

    // ---- stacking ----
    virtual void InitStackSpot();
    virtual void AddItemToStack(Item* item, bool animate);
    virtual void RemoveItemFromStack(bool animate);
    virtual void OrganizeStackItem(bool animate);
    virtual void FocusStackItem(bool animate);
    virtual void DropStackItem(bool animate);
    virtual std::vector<Item*> GetStackItems();
    virtual bool VerifyAllowStackItem(Item* item);
    virtual bool VerifyStackItemSize(Item* item);
    virtual bool VerifyParentStackItem(Item* item);
    // Whether the base's AddItemToStack would take `item` now.
    bool StackChecksPass(Item& item);
    // For a kind that closes before it takes an item on top (book, scroll, chest): when the
    // base's checks pass, `close` runs and the base stacks the item; otherwise the item falls to
    // the ground below this item.
    void StackClosing(Item* item, bool animate, const std::function<void()>& close);
    void OnStackItemDragStart(Item& item);
    void OnStackItemTouchStart(Item& item);
    void OnStackItemTouchEnd(Item& item);
    void OnStackItemRemove(Item& item);

    // ---- mixing and transformation ----
    virtual bool VerifyMixUpItem(Item* other);
    virtual void MixUpItem(Item* other, bool animate);
    virtual bool VerifyTransformation(TransformationTrigger trigger);
    virtual void Transformation(TransformationTrigger trigger, bool animate);
    virtual void TriggerOnMixUpItemComplete();
    virtual void TriggerOnTransformationComplete();

    // ---- one-shot and enhance effects ----
    virtual engine::ParticleEffect* GetStackItemShotEffect();
    virtual engine::ParticleEffect* GetMixUpShotEffect();
    virtual engine::ParticleEffect* GetTransformationShotEffect();
    virtual engine::AssetName GetStackItemShotSound();
    virtual engine::AssetName GetMixUpShotSound();
    virtual engine::AssetName GetTransformationShotSound();
    GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_DECLARATIONS)
    virtual void AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect,
                                  engine::Vector3 position);
    virtual void AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect);
    virtual void RemoveEnhanceEffect(const std::string& key);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override {
        return "Item";
    }

protected:
    void ReleaseForRemoval() override;
    void RaiseRemove() override;
    void AfterRemovalStop() override;
    bool HasRecycleListeners() override;
    void RaiseRecycle() override;
    void EnterState(ItemState state, bool animate);
    void Announce(CharacterMoment moment, bool animate) override;
    void SetUpKind() override;
    void StageHook(CharacterStage stage) override;
    void SwitchEnabled(bool on) override;
    void ShowState(bool animate) override;
    // A click turns an item that is out in the world into what its click transformation makes.
    void ClickReaction() override;
    bool IsMirrored() const;
    bool IsInteractable() const {
        return isEnableDestroyCommand;
    }
    // The footprint of the current state as the extents measure it.
    character_look::Footprint CurrentFootprint(bool ignoreFlip);
    // What mixing and transformation share: this item (and the ingredient) replaced by `result`.
    void Replace(const ItemData& result, Item* ingredient, bool animate, bool mix,
                 TransformationTrigger trigger);
};

struct AreaKind;
// What the areas and the area cache do with items (the game registers it at start-up).
const AreaKind& ItemAreaKind();

}  // namespace game
