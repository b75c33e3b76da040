#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/PoolManager.h"
#include "characters/AttachmentSlot.h"
#include "characters/BodyPointRecords.h"
#include "characters/CareStatus.h"
#include "characters/CharacterInfo.h"
#include "characters/CharacterLook.h"
#include "characters/CharacterObject.h"
#include "characters/Emotion.h"
#include "characters/human/HumanHoldPoint.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/AnimalConfig.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"
#include "world/DraggableObject.h"
#include "world/World.h"

// clang-format off
#define GAME_ANIMAL_STATE_NAMES(X) \
    X(Idle) X(Preview) X(Collect) X(Sit) X(Sleep) X(Swim) X(Cling) X(Hold) X(Custom)
#define GAME_ANIMAL_WANT_TYPE_NAMES(X) \
    X(None) X(Food) X(Brush) X(BrushTeeth) X(RubSoap) X(Excrete) X(Toilet) X(Bed) X(Day) X(Night)
#define GAME_ANIMAL_STRENGTH_NAMES(X) \
    X(Cute) X(Strong) X(Smart) X(Magic) X(Lucky) X(Bravery) X(Mystery)
#define GAME_ANIMAL_WEAR_POINT_NAMES(X) \
    X(None) X(Head) X(Eye) X(Body)
#define GAME_ANIMAL_PRODUCE_TRIGGER_NAMES(X) \
    X(OnClick) X(OnEat) X(OnEatWhileWanted) X(OnEatRequiredFoodWhileWanted) X(OnBrush) \
    X(OnBrushWhileWanted) X(OnBrushCompleteWhileWanted) X(OnDay) X(OnDayWhileWanted) X(OnNight) \
    X(OnNightWhileWanted)
// The rows of the animal's presentation tables: (Getter part, row field, state), the touching
// row last with no state of its own.
#define GAME_ANIMAL_STATE_ROWS(X) \
    X(Idle, idle, Idle) X(Previewing, previewing, Preview) X(Collecting, collecting, Collect) \
    X(Sitting, sitting, Sit) X(Sleeping, sleeping, Sleep) X(Swimming, swimming, Swim) \
    X(Clinging, clinging, Cling) X(Holding, holding, Hold)
// clang-format on

namespace engine {
class Animator;
class Collider2D;
class ParticleEffect;
class SceneObject;
class SortingGroup;
class SpriteRenderer;
class TouchItem;
class Transform;
}  // namespace engine

namespace game {

// What an animal is doing, which decides how it looks: Idle, Sit, Swim and Cling are the free
// states, in which it wants things, takes care and produces.
GAME_ENUM(AnimalState, GAME_ANIMAL_STATE_NAMES, 9)
// What an animal wants now; the value indexes the want chances.
GAME_ENUM(AnimalWantType, GAME_ANIMAL_WANT_TYPE_NAMES, 10)
// An animal's strength, shown in the book.
GAME_ENUM(AnimalStrength, GAME_ANIMAL_STRENGTH_NAMES, 7)
// Where an animal wears an accessory.
GAME_ENUM(AnimalWearPoint, GAME_ANIMAL_WEAR_POINT_NAMES, 4)
// The moments an animal may produce something; the value indexes its production entries.
GAME_ENUM(AnimalProduceTrigger, GAME_ANIMAL_PRODUCE_TRIGGER_NAMES, 11)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(AnimalState)
GAME_ENUM_TRAITS(AnimalWantType)
GAME_ENUM_TRAITS(AnimalStrength)
GAME_ENUM_TRAITS(AnimalWearPoint)
GAME_ENUM_TRAITS(AnimalProduceTrigger)
}  // namespace engine

namespace game {

class Area;
class BedService;
class FixedObject;
class RendererDetector;
class ClingSpot;
class Human;
class IdleSpot;
class Item;
class Item_Food;
class KeepSpot;
class SitSpot;
class SleepSpot;
class Spirit;
class ToiletService;
class WaterArea;

// The names of the nine rows of every animal presentation table.
struct AnimalStateRows {
    static constexpr std::array<std::string_view, 9> kNames{"idle",     "previewing", "collecting",
                                                            "sitting",  "sleeping",   "swimming",
                                                            "clinging", "holding",    "touching"};
};

// The second character kind beside the human: a draggable object that spots, water areas and
// human hands hold, that wants things, takes care, evolves and produces. Its look follows its
// state through seven tables set on the template, each with a `touching` row that a drag shows.
//
// Set up once at creation (tag "Animal", animators off until the body is seen, Idle state); it
// follows its detectors, its mind bubble and the day/night cycle while enabled. Removal drops
// what it wears and carries, silences every timer and tween, unregisters it, locks it, switches
// it off one fixed step later and gives it back to its pool one second after that, reset for
// its next use.
//
// Every operation is virtual so that subclasses (the tutorial animal) can replace it, except the
// property getters and the handlers bound to events.
class Animal : public CharacterObject, public PoolReuseListener, public CareStatus {
public:
    // ---- records set on the template ----
    struct AnimalInfo : CareInfo<AnimalStrength, AnimalStrength::Cute, AnimalConfig>, CharacterTypeInfo {
        // The position of the animal's entry in AnimalConfig's list and in the saved list; -1 for
        // an animal that is no character of the collection.
        int animalCharacterId = -1;
        // Percent.
        float sleepOnDayChance = 0;
        float sleepOnNightChance = 50;
        // Seconds.
        float brushCooldown = 10;
        float enhanceEffectScale = 1;

        int AnimalCharacterId() const { return animalCharacterId; }
        float SleepOnDayChance() const { return sleepOnDayChance; }
        float SleepOnNightChance() const { return sleepOnNightChance; }
        float BrushCooldown() const { return brushCooldown; }
        float EnhanceEffectScale() const { return enhanceEffectScale; }
        // The animal's kind: the four ids in order.
        AnimalData GetAnimalData() const { return AnimalData(typeId, subtypeId, subtype2Id, prefabId); }
        AnimalData Identity() const { return GetAnimalData(); }
        void VisitFields(engine::FieldVisitor& v);
    };
    // Where accessories sit, effects play and the poo and the products are placed.
    struct AnimalPoint : BodyPointFields<engine::SceneObject> {
        engine::Ref<engine::SceneObject> mouth;
        engine::Ref<engine::SceneObject> body;
        engine::Ref<engine::SceneObject> ass;
        engine::Ref<engine::SceneObject> produce;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The sorting groups of the wear points and their orders as the template has them.
    struct AnimalPointSortingGroup : PointSortingGroupFields<> {
        engine::Ref<engine::SortingGroup> body;
        int defaultBodySortingOrder = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The body-point detectors: on in Normal, Child and Fixed mode, off in Collect and Lock.
    struct AnimalDetector : BodyPointFields<Detector> {
        engine::Ref<Detector> mouth;
        engine::Ref<Detector> body;
        void VisitFields(engine::FieldVisitor& v);
    };
    // What the animal wants, how often and for how long, what meeting each want pays, and the
    // want of the moment with what is still needed to meet it. Reward ranges include both ends.
    struct AnimalWant {
        using Food = FoodWantReward;
        // A want met by a number of strokes (brushing, teeth brushing, soap).
        struct Strokes : CareRewardConfig {
            int requireTimes = 5;
            void VisitFields(engine::FieldVisitor& v, std::string_view timesName);
        };
        struct Brush : Strokes {
            void VisitFields(engine::FieldVisitor& v) { Strokes::VisitFields(v, "requireBrushTimes"); }
        };
        using BrushTeeth = Brush;
        struct RubSoap : Strokes {
            void VisitFields(engine::FieldVisitor& v) { Strokes::VisitFields(v, "requireRubTimes"); }
        };
        struct Excrete : CareRewardConfig {
            // Seconds before the animal excretes on its own.
            engine::Vector2 duration{15, 30};
            void VisitFields(engine::FieldVisitor& v);
        };
        using Toilet = CareRewardConfig;
        using Bed = CareRewardConfig;
        using Day = CareRewardConfig;
        using Night = CareRewardConfig;

        // Seconds without a want before the next one is drawn (x to y).
        engine::Vector2 wantCooldown{60, 180};
        // Seconds a want other than Excrete lasts before it lapses.
        engine::Vector2 wantDuration{30, 90};
        // The weight of each AnimalWantType, by value.
        std::vector<float> chances{25, 25, 20, 0, 0, 10, 0, 0, 10, 10};
        Food food;
        Brush brush;
        BrushTeeth brushTeeth;
        RubSoap rubSoap;
        Excrete excrete;
        Toilet toilet;
        Bed bed;
        Day day;
        Night night;
        // The sum of chances, kept once computed; 0 or less until then.
        float wantSomethingChanceRange = 0;
        FoodData requireFoodData;
        int requireBrushTimes = 0;
        int requireBrushTeethTimes = 0;
        int requireRubSoapTimes = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    // Per trigger (indexed by AnimalProduceTrigger): whether, how likely and what the animal
    // produces, and how long it then rests from producing anything.
    struct AnimalProduce {
        struct EventData {
            bool enabled = false;
            // Percent.
            float produceChance = 100;
            // Seconds.
            float produceCooldown = 60;
            ItemData produceData;
            void VisitFields(engine::FieldVisitor& v);
        };
        std::vector<EventData> events;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The starter accessories placed in the template and the ones worn now (accessory items).
    struct AnimalAccessory : WornAccessoryFields<Item> {
        engine::Ref<Item> starterBody;
        engine::Ref<Item> body;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The sit spot and cling spot on the animal's back; either may be absent.
    struct AnimalControlSpot {
        engine::Ref<SitSpot> sitSpot;
        engine::Ref<ClingSpot> clingSpot;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The seven presentation tables, one row per state and a touching row.
    using AnimalImage = StateTable<Texture2dString, AnimalStateRows>;
    using AnimalOffset = StateTable<engine::Vector2, AnimalStateRows>;
    using AnimalRotation = StateTable<float, AnimalStateRows>;
    using AnimalScale = StateTable<float, AnimalStateRows>;
    using AnimalActivateObject = StateTable<std::vector<engine::Ref<engine::SceneObject>>, AnimalStateRows>;
    using AnimalLoopEffect = StateTable<engine::Ref<engine::ParticleEffect>, AnimalStateRows>;
    using AnimalLoopSound = StateTable<engine::AssetName, AnimalStateRows>;
    // One-shot effects (templates) and sounds per action; with useGlobalSettings the entries of
    // AnimalConfig are played instead.
    GAME_CHARACTER_SHOT_RECORDS(AnimalShotEffect, AnimalShotSound, GAME_ANIMAL_ACTION_EVENTS)
    // The animal's events, each passing the animal.
    struct AnimalEvent : RemovableEvents<Animal> {
        // The old animal and the one that replaced it.
        engine::Event<Animal&, Animal&> OnEvolution;
        engine::Event<Animal&, Animal&> OnRollbackEvolution;
    };

    // ---- set on the template ----
    engine::Ref<engine::Animator> faceAnim;
    AnimalEvent animalEvents;
    AnimalInfo data;
    AnimalWant wants;
    AnimalProduce produces;
    AnimalPoint points;
    AnimalPointSortingGroup pointSortingGroups;
    AnimalDetector specialDetectors;
    AnimalAccessory accessories;
    AnimalImage images;
    AnimalOffset offsets;
    AnimalRotation rotations;
    AnimalScale scales{1.0f};
    AnimalActivateObject activateObjects;
    AnimalLoopEffect loopEffects;
    AnimalLoopSound loopSounds;
    AnimalShotEffect shotEffects;
    AnimalShotSound shotSounds;
    AnimalControlSpot controlSpots;
    bool allowCollect = true;
    bool allowSit = true;
    bool allowSleep = true;
    bool allowSwim = true;
    bool allowCling = true;
    bool allowHold = true;

    // ---- kept at run time ----
    // The three wear points, each naming its accessory in `accessories`.
    AttachmentSlot headSlot{accessories.head};
    AttachmentSlot eyeSlot{accessories.eye};
    AttachmentSlot bodySlot{accessories.body};
    engine::Ref<Item> headDetectedItem;
    engine::Ref<Item> eyeDetectedItem;
    engine::Ref<Item> bodyDetectedItem;
    engine::Ref<Item> mouthDetectedItem;
    engine::Ref<WaterArea> waterAreaParent;
    engine::Ref<ClingSpot> clingSpotParent;
    engine::Ref<Human> humanHoldParent;
    HumanHoldPoint humanHoldParentPoint = HumanHoldPoint::None;
    // The toilet and the bed in use (furniture).
    engine::Ref<FixedObject> usingToilet;
    engine::Ref<FixedObject> usingBed;
    int eatTimes = 0;
    int evolutionLineIndex = -1;
    int evolutionStageIndex = -1;
    int remainingExp = 0;
    bool isEvolving = false;
    bool isForceStopEvolution = false;
    bool isBrushing = false;
    bool isBrushCooldown = false;
    bool isProduceCooldown = false;
    bool isInitAnimal = false;
    AnimalState previousState = AnimalState::Idle;
    AnimalState currentState = AnimalState::Idle;
    AnimalWantType currentWant = AnimalWantType::None;

    // ---- properties ----
    AnimalState CurrentState() const {
        return currentState;
    }
    AnimalState PreviousState() const {
        return previousState;
    }
    AnimalWantType CurrentWant() const {
        return currentWant;
    }
    bool IsInitAnimal() const {
        return isInitAnimal;
    }
    bool IsBurnedStatus() const {
        return isBurnedStatus;
    }
    bool IsFrozenStatus() const {
        return isFrozenStatus;
    }
    bool IsPoisonedStatus() const {
        return isPoisonedStatus;
    }
    bool IsSickStatus() const {
        return isSickStatus;
    }
    bool AllowCollect() const {
        return allowCollect;
    }
    bool AllowSit() const {
        return allowSit;
    }
    bool AllowSleep() const {
        return allowSleep;
    }
    bool AllowSwim() const {
        return allowSwim;
    }
    bool AllowCling() const {
        return allowCling;
    }
    bool AllowHold() const {
        return allowHold;
    }
    WaterArea* WaterAreaParent() const;
    ClingSpot* ClingSpotParent() const;
    Human* HumanHoldParent() const;
    HumanHoldPoint HumanHoldParentPoint() const {
        return humanHoldParentPoint;
    }
    // The body animator's transform: the visual pivot.

    Animal();

    // ---- lifecycle (records and lifecycle) ----
    virtual void InitAnimal();
    virtual void InitAnimators();
    void EnableAnimators() override;
    void DisableAnimators() override;
    virtual void InitPointSortingOrders();
    virtual void Remove();
    // Puts a pooled animal back as a fresh one would be: Normal mode, sorting order 0, no status,
    // no enhance effect, no want, no action.
    void ResetForReuse() override;
    // Taken from its pool again, it starts its evolution afresh: the stage of its own kind, that
    // stage's experience to earn, and no force stop left over from its last use.
    void OnTakenFromPool() override;
    virtual void ResetActions();
    virtual void EnableForceStopEvoluton();
    virtual void DisableForceStopEvoluton();
    void CancelTimers() override;
    // Handlers.
    void OnSwitchTimeCycleEvent();

    // ---- one-shot effects and sounds ----
    GAME_ANIMAL_ACTION_EVENTS(GAME_CHARACTER_ACTION_SHOT_DECLARATIONS)
    GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_DECLARATIONS)
    // At the axis's world position, under the parent or the area's effect parent.

    // ---- states and presentation ----
    virtual void IdleState(bool animate);
    virtual void PreviewState(bool animate);
    virtual void CollectState(bool animate);
    virtual void SitState(bool animate);
    virtual void SleepState(bool animate);
    virtual void SwimState(bool animate);
    virtual void ClingState(bool animate);
    virtual void HoldState(bool animate);
    virtual void ReturnToPreviousState(bool animate);
    virtual void RefreshState(bool animate);
    virtual bool IsDoingSomething();

#define GAME_ANIMAL_ROW_GETTERS(Row, row, State) GAME_CHARACTER_ROW_GETTER_DECLARATIONS(Row)
    GAME_ANIMAL_STATE_ROWS(GAME_ANIMAL_ROW_GETTERS)
    GAME_ANIMAL_ROW_GETTERS(Touching, touching, Custom)
    GAME_ANIMAL_ROW_GETTERS(Custom, custom, Custom)
#undef GAME_ANIMAL_ROW_GETTERS

    GAME_CHARACTER_LOOKUP_DECLARATIONS(AnimalState)

    virtual void ApplyImage();
    virtual void ApplyActivateObjects();
    virtual void ApplyLoopEffect();
    virtual void ApplyLoopSound();
    virtual void ApplyShadow(bool animate);
    void RefreshAnimator(bool animate) override;
    virtual void ResetAnimator();
    virtual bool HasStateImage();
    // The content editor's preview; nothing while the game runs.
    virtual void StateSimulation(AnimalState state);

    void ScheduleTouchRefresh() override;
    void RefreshChildMode() override;
    void EnableSpecialDetectors() override;
    void DisableSpecialDetectors() override;

    // ---- parents ----
    virtual void SetParent(IdleSpot* spot);
    virtual void SetParent(SitSpot* spot);
    virtual void SetParent(SleepSpot* spot);
    virtual void SetParent(WaterArea* area);
    virtual void SetParent(ClingSpot* spot);
    virtual void SetParent(Human* human, HumanHoldPoint point);
    void ClearParents() override;
    virtual bool IsHasParent();
    void ReleaseParent() override;
    // The area cache: what holds the animal now, copied into its record when its area is parked;
    // and the animal given back, without animation, to each recorded holder that still stands in
    // `area` when the area is shown again.
    virtual void RecordParents(World::WorldCacheData::AnimalCacheData& record);
    virtual void ReattachParents(const World::WorldCacheData::AnimalCacheData& record, Area& area);

    // ---- dropping released children ----

    // ---- size, extents, axis and flip ----
    virtual bool IsSideways();
    virtual bool IsSideways(AnimalState state);
    virtual bool IsTouchingSideways();
    engine::Vector3 GetSize() override;
    virtual engine::Vector3 GetSize(bool includeAccessories);
    virtual engine::Vector3 GetSize(AnimalState state, bool includeAccessories);
    virtual engine::Vector3 GetSizeTouch();
    float GetLeftExtents(bool ignoreFlip) override;
    float GetRightExtents(bool ignoreFlip) override;
    float GetTopExtents(bool ignoreFlip) override;
    float GetBottomExtents(bool ignoreFlip) override;
    virtual engine::Vector3 GetAxisPosition();
    virtual engine::Vector3 GetAxisLocalPosition();
    virtual engine::Vector2 GetAxisOffset();

    // ---- wants, timers and the mind bubble (filled in with the wants) ----
    virtual void SetWant(AnimalWantType want, bool forced);
    virtual int RandomWant();
    virtual FoodData RandomFavFood();
    virtual void StartWantSomethingTimer();
    virtual void StopWantSomethingTimer();
    virtual void OnWantSomething();
    virtual void StartWantTimeOutTimer();
    virtual void StopWantTimeOutTimer();
    virtual void OnWantTimeOut();
    virtual void StartWantExcreteTimeOutTimer();
    virtual void StopWantExcreteTimeOutTimer();
    virtual void OnWantExcreteTimeOut();
    virtual void ResumeWantTimer();
    virtual void RefreshWantTimers();
    virtual void ResetWants();
    virtual void RefreshMind();
    virtual void RefreshMindIcon();
    void OnMindClick();
    virtual void EnableForceHideMind();
    virtual void DisableForceHideMind();
    virtual void HideMindFor(float seconds);
    virtual void StopHideMind();
    virtual void OnHideMindEnd();
    virtual void StartEatCooldown(float seconds);
    virtual void StopEatCooldown();
    virtual void StartBrushCooldown(float seconds);
    virtual void StopBrushCooldown();
    virtual void StartBrushTeethCooldown(float seconds);
    virtual void StopBrushTeethCooldown();
    virtual void StartRubSoapCooldown(float seconds);
    virtual void StopRubSoapCooldown();
    virtual void StartExcreteCooldown(float seconds);
    virtual void StopExcreteCooldown();

    // ---- care and body points ----
    // The food item (an Item_Food; the item kinds are not built yet).
    virtual void Eat(Item* food);
    virtual void Brush();
    virtual void BrushTeeth();
    virtual void RubSoap();
    virtual void Excrete(bool forced);
    virtual bool IsNotOwnAccessory(Item* item);
    virtual bool IsHateFood(Item* food);
    void OnHeadDetectorEnter(engine::Collider2D& collider);
    void OnHeadDetectorExit(engine::Collider2D& collider);
    void OnEyeDetectorEnter(engine::Collider2D& collider);
    void OnEyeDetectorExit(engine::Collider2D& collider);
    void OnMouthDetectorEnter(engine::Collider2D& collider);
    void OnMouthDetectorExit(engine::Collider2D& collider);
    void OnBodyDetectorEnter(engine::Collider2D& collider);
    void OnBodyDetectorExit(engine::Collider2D& collider);
    // The player lets go of an item tracked over a body point.
    void OnHeadItemRelease(DraggableObject& item);
    void OnEyeItemRelease(DraggableObject& item);
    void OnMouthItemRelease(DraggableObject& item);
    void OnBodyItemRelease(DraggableObject& item);
    // Lets go of the items tracked over the body points.
    virtual void ReleaseDetectedItems();
    // Empty hooks at the end of each detector handler, for subclasses.
    virtual void OnHeadDetectorEnterHook(engine::Collider2D& /*collider*/) {}
    virtual void OnHeadDetectorExitHook(engine::Collider2D& /*collider*/) {}
    virtual void OnEyeDetectorEnterHook(engine::Collider2D& /*collider*/) {}
    virtual void OnEyeDetectorExitHook(engine::Collider2D& /*collider*/) {}
    virtual void OnMouthDetectorEnterHook(engine::Collider2D& /*collider*/) {}
    virtual void OnMouthDetectorExitHook(engine::Collider2D& /*collider*/) {}
    virtual void OnBodyDetectorEnterHook(engine::Collider2D& /*collider*/) {}
    virtual void OnBodyDetectorExitHook(engine::Collider2D& /*collider*/) {}

    // ---- sleep, bed, toilet and day/night ----
    virtual void LightSleep();
    virtual void DeepSleep();
    virtual void WakeUp();
    virtual void StartUseBed(BedService* bed);
    virtual void StopUseBed();
    virtual void StartUseToilet(ToiletService* toilet);
    virtual void StopUseToilet();
    virtual void OnDay();
    virtual void OnNight();
    virtual void RefreshTimeCycle(bool animate);

    // ---- statuses, cures, emotions and enhance effects ----
    virtual void SetBurnedStatus(bool on, float seconds);
    virtual void SetFrozenStatus(bool on, float seconds);
    virtual void SetPoisonedStatus(bool on);
    virtual void SetSickStatus(bool on);
    virtual void Extinguish();
    virtual void Defrost();
    virtual void Detoxify();
    virtual void Heal();
    virtual void StartBurnedTimer(float seconds);
    virtual void StopBurnedTimer();
    virtual void OnBurnedTimerEnd();
    virtual void StartFrozenTimer(float seconds);
    virtual void StopFrozenTimer();
    virtual void OnFrozenTimerEnd();
    virtual void TryGetSick();
    virtual void EmotionDisplay(Emotion emotion, bool withEffect);
    // A lasting effect under a key, at most one per key: spawned under the axis at the axis's
    // position (or at `position`), scaled by enhanceEffectScale.
    virtual void AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect);
    virtual void AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect,
                                  engine::Vector3 position);
    // Gives the effect of that key back to the pools.
    virtual void RemoveEnhanceEffect(const std::string& key);

    // ---- accessories and riders ----
    virtual void AddAccessoryToHead(Item* accessory, bool animate);
    virtual void AddAccessoryToEye(Item* accessory, bool animate);
    virtual void AddAccessoryToBody(Item* accessory, bool animate);
    virtual void RemoveAccessoryFromHead(bool animate);
    virtual void RemoveAccessoryFromEye(bool animate);
    virtual void RemoveAccessoryFromBody(bool animate);
    virtual void DropAccessoryFromHead(bool animate);
    virtual void DropAccessoryFromEye(bool animate);
    virtual void DropAccessoryFromBody(bool animate);
    virtual void OrganizeHeadWearAccessory(bool animate);
    virtual void OrganizeEyeWearAccessory(bool animate);
    virtual void OrganizeBodyWearAccessory(bool animate);
    virtual void FocusHeadWearAccessory();
    virtual void FocusEyeWearAccessory();
    virtual void FocusBodyWearAccessory();
    virtual void InitStarterAccessories();
    void ReleaseChildObjects() override;
    using DraggableObject::CollectChildObject;
    void CollectChildObject(bool onlySpecialItems, bool animate) override;
    virtual void DropHumanInChildSitSpot(bool animate);
    virtual void DropAnimalInChildSitSpot(bool animate);
    virtual void DropAnimalInChildClingSpot(bool animate);

    // ---- evolution ----
    virtual void InitEvolution();
    virtual void EarnExp(int exp);
    virtual void Evolution(bool animate);
    virtual void RollbackEvolution(bool animate);
    virtual bool VerifyEvolutionStone(Item* stone);
    virtual bool VerifyRollbackStone(Item* stone);
    virtual void UseEvolutionStone(Item* stone, bool animate);
    virtual void UseRollbackStone(Item* stone, bool animate);

    // ---- production ----
    virtual void Produce(AnimalProduceTrigger trigger, bool animate);
    virtual void StartProduceCooldown(float seconds);
    virtual void StopProduceCooldown();

    // ---- extension points, empty here ----
    virtual void OnAnimalInit() {}
    virtual void OnAnimalStart() {}
    virtual void OnAnimalEnable() {}
    virtual void OnAnimalDisable() {}
    virtual void OnAnimalDestroy() {}
    virtual void OnAnimalRemove() {}
    virtual void OnAnimalRecycle() {}
    virtual void OnAnimalStateChange(bool /*animate*/) {}
    virtual void OnAnimalParentChange() {}
    virtual void OnAnimalTouchStart() {}
    virtual void OnAnimalTouchEnd() {}
    virtual void OnAnimalDragStart() {}
    virtual void OnAnimalDragEnd() {}
    virtual void OnAnimalClick() {}
    void StartHook() override {
        OnAnimalStart();
    }
    void DestroyHook() override {
        OnAnimalDestroy();
    }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override {
        return "Animal";
    }

    // Drops an item at the animal's feet: the base of its top-most carrier less the item's depth.
    void DropAtAnimal(Item& item, bool animate);
    // The tutorials' animal reads these through its tutor points.
    const AnimalPoint& Points() const {
        return points;
    }

protected:
    // The finish steps whose reward the tutorial animal draws its own way.
    enum class RewardStep { Meal, Brush, Heal, Night, Other };
    // Reward payout: an amount from the range into the player's money of that currency, flown
    // to its panel from above the animal's head.
    void PayReward(game::CurrencyType currency, const Vector2Int& range, RewardStep step = RewardStep::Other);
    // From x to y, both included.
    virtual int RewardAmount(const Vector2Int& range, RewardStep step);
    // The gate, the stored want and what it needs, and its timers when `timers`.
    void ApplyWant(AnimalWantType want, bool forced, bool timers);
    // A delayed call under the "_delayed-call" id; a later one does not replace it.
    void After(float seconds, std::function<void(Animal&)> step);
    // Starts one member of the cooldown family: the flag set, its end call scheduled anew.
    void StartCooldown(bool& flag, std::string_view endCall, float seconds, void (Animal::*stop)());
    // The eat step with or without the food's own actions, and the finish steps of the care
    // actions and the heal.
    void EatFood(Item* food, bool ignoreFoodEffect);
    virtual void FinishEat(bool hated, bool matched);
    virtual void FinishBrush();
    virtual void FinishBrushTeeth();
    virtual void FinishRubSoap();
    virtual void FinishExcrete(bool forced);
    virtual void FinishHeal();
    // The day and night reactions, one shape for both.
    void ReactToTimeCycle(bool night);
    // A one-shot effect placed at a point of the animal, under that point.
    void PlayPointEffect(engine::ParticleEffect* effect, const engine::Ref<engine::SceneObject>& point);
    // A point of the body's detector area: the body point moved by a random point of the unit disc
    // scaled by the body detector's half-extents.
    engine::Vector3 RandomBodyPosition();
    // The parts of one wear point.
    struct WearPointParts {
        AttachmentSlot& slot;
        engine::Ref<engine::SceneObject>& anchor;
        engine::Ref<engine::SortingGroup>& group;
        int defaultOrder;
    };
    WearPointParts PartsOf(AnimalWearPoint point);
    // Putting on, placing, lifting and taking off at one point.
    void AddAccessory(AnimalWearPoint point, Item* accessory, bool animate);
    void OrganizeAccessory(AnimalWearPoint point, bool animate);
    void FocusAccessory(AnimalWearPoint point);
    void RemoveAccessory(AnimalWearPoint point, bool animate);
    void DropAccessory(AnimalWearPoint point, bool animate);
    // What an evolution remembers of the animal it replaces.
    struct Replacement {
        AnimalData identity;
        bool registered = false;
        engine::Ref<Area> area;
        engine::Ref<IdleSpot> idleSpot;
        engine::Ref<SitSpot> sitSpot;
        engine::Ref<SleepSpot> sleepSpot;
        engine::Ref<WaterArea> waterArea;
        engine::Ref<ClingSpot> clingSpot;
        engine::Ref<Human> human;
        HumanHoldPoint humanPoint = HumanHoldPoint::None;
    };
    Replacement RememberFor(const AnimalData& identity);
    // The new animal of `replacement` takes this one's place; `rollback` chooses the effects and
    // the event. Null when its template is missing (logged, this animal kept).
    Animal* Replace(const Replacement& replacement, bool rollback, bool animate);
    // Stone use shared by the two stones.
    void UseStone(Item* stone, bool animate, bool (Animal::*verify)(Item*), void (Animal::*use)(bool));
    bool HasFinalStageEffect();
    bool IsFreeState() const;
    bool HasStatus() const;
    // The cures' shared shape: refused while busy or without the status; the flag set and the
    // effect played, and `finish` a second later.
    void StartCure(bool hasStatus, bool& flag, engine::ParticleEffect* effect, const engine::AssetName& sound,
                   std::function<void(Animal&)> finish);

    void Deauthenticate() override;
    void LeaveAllAreas() override;
    void RaiseRemove() override;
    void BeforeRemovalStop() override;
    void AfterRemovalStop() override;
    bool HasRecycleListeners() override;
    void RaiseRecycle() override;
    // The state setters' common steps.
    void EnterState(AnimalState state, bool movement, bool destroy, bool animate);
    // The footprint of the current state as the extents measure it.
    character_look::Footprint CurrentFootprint(bool ignoreFlip);
    bool IsMirrored() const;
    void Announce(CharacterMoment moment, bool animate) override;
    void SetUpKind() override;
    void StageHook(CharacterStage stage) override;
    void SwitchEnabled(bool on) override;
    void ShowState(bool animate) override;
    // A click lets a free animal excrete what it wants to or produce, and wakes a sleeping one.
    void ClickReaction() override;
};

struct AreaKind;
// What the areas and the area cache do with animals (the game registers it at start-up).
const AreaKind& AnimalAreaKind();

}  // namespace game
