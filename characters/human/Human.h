#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/BodyPointRecords.h"
#include "characters/CareStatus.h"
#include "characters/CharacterInfo.h"
#include "characters/CharacterObject.h"
#include "characters/human/HumanEnums.h"
#include "characters/human/HumanHoldPoint.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/GameEnums.h"
#include "game-data/HumanConfig.h"
#include "game-data/IdentityRecords.h"
#include "world/World.h"

// The rows of the human's looping effects and sounds: (field, state), the touching row last.
// clang-format off
#define GAME_HUMAN_LOOP_ROWS(X) \
    X(idle) X(previewing) X(collecting) X(sitting) X(sleeping) X(swimming) X(touching)
// The nine body-point detectors in their order: (field, Handler part); the head and the eye come
// with the shared point records, the others are the human's own.
#define GAME_HUMAN_OWN_DETECTORS(X) \
    X(leftEar, LeftEar) X(rightEar, RightEar) X(back, Back) X(body, Body) X(mouth, Mouth) \
    X(leftHand, LeftHand) X(rightHand, RightHand)
#define GAME_HUMAN_DETECTORS(X) X(head, Head) X(eye, Eye) GAME_HUMAN_OWN_DETECTORS(X)
// The points of the body after the head and the eye.
#define GAME_HUMAN_OWN_POINTS(X) \
    X(leftEar) X(rightEar) X(back) X(body) X(mouth) X(leftHand) X(rightHand) X(ass) X(neck) X(face)
// The part sprites of the body and face, and the ten style ids with their defaults.
#define GAME_HUMAN_BODY_SPRITES(X) \
    X(headSprite) X(bodySprite) X(bodyMaskSprite) X(armLeftTopSprite) X(armLeftBottomSprite) \
    X(armRightTopSprite) X(armRightBottomSprite) X(legLeftTopSprite) X(legLeftBottomSprite) \
    X(legRightTopSprite) X(legRightBottomSprite) X(footLeftSprite) X(footRightSprite)
#define GAME_HUMAN_HAIR_SPRITES(X) \
    X(hairTopFrontSprite) X(hairTopMiddleFrontSprite) X(hairTopMiddleBackSprite) X(hairTopBackSprite) \
    X(hairBottomFrontSprite) X(hairBottomMiddleFrontSprite) X(hairBottomMiddleBackSprite) \
    X(hairBottomBackSprite)
#define GAME_HUMAN_STYLE_SPRITES(X) \
    GAME_HUMAN_BODY_SPRITES(X) GAME_HUMAN_HAIR_SPRITES(X) X(hairLightSprite) X(browSprite) X(eyeSprite) \
    X(noseSprite) X(cheekSprite) X(mustacheSprite) X(mouthSprite) X(cheekOpenMouthSprite) X(cheekEatSprite)
#define GAME_HUMAN_STYLE_IDS(X) \
    X(hairstyleId, defaultHairstyleId) X(haircolorId, defaultHaircolorId) \
    X(haircolorLevel, defaultHaircolorLevel) X(skincolorId, defaultSkincolorId) X(browId, defaultBrowId) \
    X(eyeId, defaultEyeId) X(noseId, defaultNoseId) X(cheekId, defaultCheekId) \
    X(mustacheId, defaultMustacheId) X(mouthId, defaultMouthId)
// The costume sprites, each group in the order of its costume entry's pictures.
#define GAME_HUMAN_SHIRT_SPRITES(X) \
    X(shirtCenterFrontSprite) X(shirtCenterBackSprite) X(shirtLeftTopSprite) X(shirtLeftBottomSprite) \
    X(shirtRightTopSprite) X(shirtRightBottomSprite)
#define GAME_HUMAN_PANT_SPRITES(X) \
    X(pantCenterFrontSprite) X(pantCenterBackSprite) X(pantLeftTopSprite) X(pantLeftBottomSprite) \
    X(pantRightTopSprite) X(pantRightBottomSprite)
#define GAME_HUMAN_SKIRT_SPRITES(X) X(skirtCenterFrontSprite) X(skirtCenterBackSprite)
#define GAME_HUMAN_SOCK_SPRITES(X) \
    X(sockLeftTopSprite) X(sockLeftBottomSprite) X(sockRightTopSprite) X(sockRightBottomSprite)
#define GAME_HUMAN_SHOE_SPRITES(X) X(shoeLeftSprite) X(shoeRightSprite)
#define GAME_HUMAN_UNDERWEAR_SPRITES(X) X(underwearTopSprite) X(underwearBottomSprite)
#define GAME_HUMAN_COSTUME_SPRITES(X) \
    GAME_HUMAN_SHIRT_SPRITES(X) GAME_HUMAN_PANT_SPRITES(X) GAME_HUMAN_SKIRT_SPRITES(X) \
    GAME_HUMAN_SOCK_SPRITES(X) GAME_HUMAN_SHOE_SPRITES(X) GAME_HUMAN_UNDERWEAR_SPRITES(X)
// The five wear points, the two hands with the two kinds they hold, and the tracked fields with
// their release handlers.
#define GAME_HUMAN_WEAR_POINTS(X) X(Head) X(Eye) X(LeftEar) X(RightEar) X(Back)
#define GAME_HUMAN_HAND_KINDS(X) \
    X(LeftHand, Item, Item) X(RightHand, Item, Item) X(LeftHand, Animal, Animal) X(RightHand, Animal, Animal)
#define GAME_HUMAN_TRACKED_FIELDS(X) \
    X(Head, Item) X(Eye, Item) X(LeftEar, Item) X(RightEar, Item) X(Back, Item) X(Body, Item) \
    X(LeftHand, Item) X(LeftHand, Animal) X(RightHand, Item) X(RightHand, Animal)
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

class Animal;
class BedService;
class Detector;
class FixedObject;
class IdleSpot;
class Item;
class Item_Accessory;
class Item_CheekStylingTool;
class Item_Food;
class Item_HairStylingTool;
class Item_Human_Costume;
class Item_MouthStylingTool;
class KeepSpot;
class SitSpot;
class SleepSpot;
class Spirit;
class ToiletService;
class WaterArea;

// The human character: a draggable object that spots, water areas, beds and toilets hold, that
// wants things, eats, is brushed and soaped, falls ill and is cured, shows emotions, and reacts
// to what is brought to its mouth, head and body. It has no per-frame work: touches, its nine
// body-point detectors, tweens, timed calls by name and the day/night bus event drive it.
//
// Set up once at creation (tag "Human", animators off until the body is seen, no want, Idle).
// While enabled it follows its detectors, its mind bubble, its body's visibility and the
// day/night cycle. Statuses and wants are not saved: the area saves only where it stands.
//
// Every operation is virtual so that later kinds of behaviour can replace it, except the
// property getters and the handlers bound to events.
class Human : public CharacterObject, public CareStatus {
public:
    // ---- records set on the template ----
    struct HumanInfo : CareInfo<HumanStrength, HumanStrength::Cheerful, HumanConfig> {
        // The position of the human's entry in HumanConfig's list and in the saved list; -1 for
        // a generic human.
        int humanCharacterId = -1;
        game::AgeGroup ageGroup = game::AgeGroup::Adult;
        // Seconds.
        float brushHairCooldown = 10;

        int HumanCharacterId() const { return humanCharacterId; }
        game::AgeGroup AgeGroup() const { return ageGroup; }
        float BrushHairCooldown() const { return brushHairCooldown; }
        void VisitFields(engine::FieldVisitor& v);
    };

    // A reward: an amount drawn from rewardValue (both ends included) in rewardCurrencyType.
    using Reward = CareRewardConfig;
    // Want settings and the state of the current want.
    struct HumanWant {
        using Food = FoodWantReward;
        struct BrushHair : Reward {
            int requireBrushTimes = 5;
            void VisitFields(engine::FieldVisitor& v);
        };
        struct BrushTeeth : BrushHair {};
        struct RubSoap : Reward {
            int requireRubTimes = 5;
            void VisitFields(engine::FieldVisitor& v);
        };
        struct Toilet : Reward {};
        struct Bed : Reward {};
        struct Day : Reward {};
        struct Night : Reward {};

        engine::Vector2 wantCooldown{60, 180};
        engine::Vector2 wantDuration{30, 90};
        std::vector<float> chances{25, 25, 10, 5, 5, 10, 10, 5, 5};
        Food food;
        BrushHair brushHair;
        BrushTeeth brushTeeth;
        RubSoap rubSoap;
        Toilet toilet;
        Bed bed;
        Day day;
        Night night;
        // Run time: the cached sum of the chances (0 or less: not summed yet), the asked food
        // and the strokes still missing.
        float wantSomethingChanceRange = 0;
        FoodData requireFoodData;
        int requireBrushHairTimes = 0;
        int requireBrushTeethTimes = 0;
        int requireRubSoapTimes = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct HumanPoint : BodyPointFields<engine::SceneObject> {
#define GAME_HUMAN_POINT_FIELD(f) engine::Ref<engine::SceneObject> f;
        GAME_HUMAN_OWN_POINTS(GAME_HUMAN_POINT_FIELD)
#undef GAME_HUMAN_POINT_FIELD
        void VisitFields(engine::FieldVisitor& v);
    };
    // The sorting groups of the five wear points.
    struct HumanPointSortingGroup : PointSortingGroupFields<> {
        engine::Ref<engine::SortingGroup> leftEar;
        engine::Ref<engine::SortingGroup> rightEar;
        engine::Ref<engine::SortingGroup> back;
        int defaultLeftEarSortingOrder = 0, defaultRightEarSortingOrder = 0, defaultBackSortingOrder = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The body-point detectors: on in Normal, Child and Fixed mode, off in Collect and Lock.
    struct HumanDetector : BodyPointFields<Detector> {
#define GAME_HUMAN_DETECTOR_FIELD(f, F) engine::Ref<Detector> f;
        GAME_HUMAN_OWN_DETECTORS(GAME_HUMAN_DETECTOR_FIELD)
#undef GAME_HUMAN_DETECTOR_FIELD
        void VisitFields(engine::FieldVisitor& v);
    };
    // The look of the body: ten style ids into the age group's style lists (with their first
    // values kept as defaults) and the part sprites they are drawn on.
    struct HumanStyle {
        bool randomStyleOnInit = false;
        bool lockStyle = false, lockHairStyle = false, lockHairColor = false, lockSkinColor = false,
             lockBrow = false, lockEye = false, lockNose = false, lockCheek = false, lockMustache = false,
             lockMouth = false;
#define GAME_HUMAN_SPRITE_FIELD(f) engine::Ref<engine::SpriteRenderer> f;
        GAME_HUMAN_STYLE_SPRITES(GAME_HUMAN_SPRITE_FIELD)
#define GAME_HUMAN_STYLE_ID_FIELD(f, d) int f = 0, d = 0;
        GAME_HUMAN_STYLE_IDS(GAME_HUMAN_STYLE_ID_FIELD)
#undef GAME_HUMAN_STYLE_ID_FIELD
        void VisitFields(engine::FieldVisitor& v);
    };
    // The clothes: seven costume ids into the age group's costume lists and their sprites.
    struct HumanCostume {
        bool randomCostumeOnInit = false;
        bool lockCostume = false;
        GAME_HUMAN_COSTUME_SPRITES(GAME_HUMAN_SPRITE_FIELD)
#undef GAME_HUMAN_SPRITE_FIELD
        int onesieId = 0, shirtId = 0, pantId = 0, skirtId = 0, sockId = 0, shoeId = 0, underwearId = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    // Worn accessories (accessory items), starter and current, one per wear point.
    struct HumanAccessory : WornAccessoryFields<Item> {
        engine::Ref<Item> starterLeftEar, starterRightEar, starterBack;
        engine::Ref<Item> leftEar, rightEar, back;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The animals held in the hands.
    using HumanCarryAnimal = HandFields<Animal>;
    // The items held in the hands.
    using HumanCarryItem = HandFields<Item>;
    struct HumanLoopEffect {
#define GAME_HUMAN_LOOP_EFFECT(f) engine::Ref<engine::ParticleEffect> f;
        GAME_HUMAN_LOOP_ROWS(GAME_HUMAN_LOOP_EFFECT)
#undef GAME_HUMAN_LOOP_EFFECT
        void VisitFields(engine::FieldVisitor& v);
    };
    struct HumanLoopSound {
#define GAME_HUMAN_LOOP_SOUND(f) engine::AssetName f;
        GAME_HUMAN_LOOP_ROWS(GAME_HUMAN_LOOP_SOUND)
#undef GAME_HUMAN_LOOP_SOUND
        void VisitFields(engine::FieldVisitor& v);
    };
    // One-shot effects (templates) and sounds per action; with useGlobalSettings the entries of
    // HumanConfig are played instead. (The six touch entries are the draggable base's.)
    GAME_CHARACTER_SHOT_RECORDS(HumanShotEffect, HumanShotSound, GAME_HUMAN_ACTION_EVENTS)
    // The human's events, each passing the human.
    struct HumanEvent : CharacterEvents<Human> {};

    // ---- set on the template (anim, shadow and rendererDetector come with the base) ----
    engine::Ref<engine::Animator> hairAnim;
    engine::Ref<engine::Animator> faceAnim;
    HumanEvent humanEvents;
    HumanInfo data;
    HumanWant wants;
    HumanPoint points;
    HumanPointSortingGroup pointSortingGroups;
    HumanDetector specialDetectors;
    HumanStyle styles;
    HumanCostume costumes;
    HumanAccessory accessories;
    HumanCarryAnimal carryAnimals;
    HumanCarryItem carryItems;
    HumanLoopEffect loopEffects;
    HumanLoopSound loopSounds;
    HumanShotEffect shotEffects;
    HumanShotSound shotSounds;

    // ---- kept at run time ----
    engine::Ref<Item> headDetectedItem, eyeDetectedItem, leftEarDetectedItem, rightEarDetectedItem,
        backDetectedItem, bodyDetectedItem, mouthDetectedItem;
    engine::Ref<Animal> leftHandDetectedAnimal, rightHandDetectedAnimal;
    engine::Ref<Item> leftHandDetectedItem, rightHandDetectedItem;
    // What else holds the human (the base holds the spots); at most one holds it at a time.
    engine::Ref<WaterArea> waterAreaParent;
    engine::Ref<FixedObject> usingToilet;
    engine::Ref<BedService> usingBed;
    int eatTimes = 0;
    bool isBrushingHair = false;
    bool isBrushHairCooldown = false;
    bool isInitHuman = false;
    HumanState previousState = HumanState::Idle;
    HumanState currentState = HumanState::Idle;
    HumanWantType currentWant = HumanWantType::None;

    // ---- properties ----
    bool IsInitHuman() const {
        return isInitHuman;
    }
    HumanState CurrentState() const {
        return currentState;
    }
    HumanWantType CurrentWant() const {
        return currentWant;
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
    WaterArea* WaterAreaParent() const;

    // ---- records and lifecycle ----
    virtual void InitHuman();
    virtual void InitAnimators();
    void EnableAnimators() override;
    void DisableAnimators() override;
    void StartHook() override {
        OnHumanStart();
    }
    void DestroyHook() override {
        OnHumanDestroy();
    }
    void CancelTimers() override;
    void KillTweens() override;
    void OnSwitchTimeCycle();
    // The sound and effect of each action by the global-or-own rule; none for an empty entry.
    GAME_HUMAN_ACTION_EVENTS(GAME_CHARACTER_ACTION_SHOT_DECLARATIONS)
    GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_DECLARATIONS)
    // At the body animator's position, under the parent or the area's effect parent.
    using CharacterObject::PlayShotEffect;
    // An action's effect under the point `point` at its position (the body animator without one).
    virtual void PlayShotEffectAt(engine::ParticleEffect* effect,
                                  const engine::Ref<engine::SceneObject>& point);

    // ---- states and presentation ----
    virtual void IdleState(bool animate);
    virtual void PreviewState(bool animate);
    virtual void CollectState(bool animate);
    virtual void SitState(bool animate);
    virtual void SleepState(bool animate);
    virtual void SwimState(bool animate);
    virtual void ReturnToPreviousState(bool animate);
    virtual void RefreshState(bool animate);
    void RefreshAnimator(bool animate) override;
    virtual void ResetAnimator();
    virtual bool IsFreeState();
    virtual bool IsDoingSomething();
    virtual bool HasStatus();
    virtual void ResetActions();
    virtual float GetScale(HumanState state);
    virtual float GetScale();
    float GetDisplayScale() override;
    virtual float GetRotation(HumanState state, bool ignoreFlip);
    virtual float GetRotation(bool ignoreFlip);
    float GetDisplayRotation(bool ignoreFlip) override;
    engine::Vector2 GetOffset() override {
        return {};
    }
    engine::Vector2 GetDisplayOffset() override {
        return {};
    }
    virtual float GetIdleScale() {
        return 1;
    }
    virtual float GetPreviewingScale() {
        return 1;
    }
    virtual float GetCollectingScale() {
        return 0.9f;
    }
    virtual float GetSittingScale() {
        return 1;
    }
    virtual float GetSleepingScale() {
        return 1;
    }
    virtual float GetSwimmingScale() {
        return 1;
    }
    virtual float GetTouchingScale() {
        return 1;
    }
    virtual float GetIdleRotation(bool /*ignoreFlip*/) {
        return 0;
    }
    virtual float GetPreviewingRotation(bool /*ignoreFlip*/) {
        return 0;
    }
    virtual float GetCollectingRotation(bool /*ignoreFlip*/) {
        return 0;
    }
    virtual float GetSittingRotation(bool /*ignoreFlip*/) {
        return 0;
    }
    virtual float GetSleepingRotation(bool ignoreFlip);
    virtual float GetSwimmingRotation(bool /*ignoreFlip*/) {
        return 0;
    }
    virtual float GetTouchingRotation(bool /*ignoreFlip*/) {
        return 0;
    }
    virtual void ApplyShadow(bool animate);
    virtual void ApplyLoopEffect();
    virtual void ApplyLoopSound();
    void EnableSpecialDetectors() override;
    void DisableSpecialDetectors() override;

    // ---- parents, drops, size and facing ----
    virtual void SetParent(IdleSpot* spot);
    virtual void SetParent(SitSpot* spot);
    virtual void SetParent(SleepSpot* spot);
    virtual void SetParent(WaterArea* area);
    void ClearParents() override;
    void ReleaseParent() override;
    virtual bool IsHasParent();
    // The area cache: what holds the human now, copied into its record when its area is parked;
    // and the human given back, without animation, to each recorded holder that still stands in
    // `area` when the area is shown again.
    virtual void RecordParents(World::WorldCacheData::HumanCacheData& record);
    virtual void ReattachParents(const World::WorldCacheData::HumanCacheData& record, Area& area);
    engine::Vector3 GetSize() override;
    virtual engine::Vector3 GetSize(bool includeAccessories);
    virtual engine::Vector3 GetSize(HumanState state, bool includeAccessories);
    float GetLeftExtents(bool ignoreFlip) override;
    float GetRightExtents(bool ignoreFlip) override;
    float GetTopExtents(bool ignoreFlip) override;
    float GetBottomExtents(bool ignoreFlip) override;
    // The y of the base of the human's top-most carrier: where what it lets go of falls to.
    virtual float GetCarrierBaseY();

    // ---- wants, rewards, mind bubble and day/night ----
    virtual void SetWant(HumanWantType want, bool forced);
    virtual void OnWantSomething();
    virtual void OnWantTimeOut();
    virtual void StartWantSomethingTimer();
    virtual void StopWantSomethingTimer();
    virtual void StartWantTimeOutTimer();
    virtual void StopWantTimeOutTimer();
    virtual void RefreshWantTimers();
    virtual void ResumeWantTimer();
    virtual HumanWantType RandomWant();
    virtual FoodData RandomFavFood();
    virtual void ResetWants();
    virtual void TryGetSick();
    virtual void RefreshMind();
    virtual void RefreshMindIcon();
    void OnMindClick();
    virtual void HideMindFor(float seconds);
    virtual void OnHideMindEnd();
    virtual void StopHideMind();
    virtual void EnableForceHideMind();
    virtual void DisableForceHideMind();
    virtual void RefreshTimeCycle(bool animate);
    virtual void OnDay();
    virtual void OnNight();
    // Adds an amount drawn from the range to the player's money and flies it from above the head.
    virtual void PayReward(CurrencyType currency, Vector2Int value);

    // ---- care actions ----
    virtual void Eat(Item_Food* food);
    virtual void FinishEat(bool hated, const ItemData& kind);
    virtual void BrushHair();
    virtual void BrushTeeth();
    virtual void RubSoap();
    virtual void Excrete(bool forced);
    virtual void DropPooItem();
    virtual void FinishExcrete();
    virtual void DeepSleep();
    virtual void StartUseToilet(ToiletService* toilet);
    virtual void StopUseToilet();
    virtual void StartUseBed(BedService* bed);
    virtual void StopUseBed();
    virtual bool IsHateFood(Item_Food* food);
    virtual void StartEatCooldown(float seconds);
    virtual void StopEatCooldown();
    void OnEatCooldownEnd();
    virtual void StartBrushHairCooldown(float seconds);
    virtual void StopBrushHairCooldown();
    void OnBrushHairCooldownEnd();
    virtual void StartBrushTeethCooldown(float seconds);
    virtual void StopBrushTeethCooldown();
    void OnBrushTeethCooldownEnd();
    virtual void StartRubSoapCooldown(float seconds);
    virtual void StopRubSoapCooldown();
    void OnRubSoapCooldownEnd();
    virtual void StartExcreteCooldown(float seconds);
    virtual void StopExcreteCooldown();
    void OnExcreteCooldownEnd();

    // ---- statuses, cures, emotions and enhance effects ----
    virtual void SetBurnedStatus(bool on, float seconds);
    virtual void SetFrozenStatus(bool on, float seconds);
    virtual void SetPoisonedStatus(bool on);
    virtual void SetSickStatus(bool on);
    virtual void SetStatus(StatusEffect status, bool on, float seconds);
    virtual void StartBurnedTimer(float seconds);
    virtual void StopBurnedTimer();
    void OnBurnedTimerEnd();
    virtual void StartFrozenTimer(float seconds);
    virtual void StopFrozenTimer();
    void OnFrozenTimerEnd();
    virtual void Extinguish();
    virtual void Defrost();
    virtual void Detoxify();
    virtual void Heal();
    virtual void EmotionDisplay(Emotion emotion, bool animate);
    virtual void AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect,
                                  engine::Vector3 position);
    virtual void AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect);
    virtual void RemoveEnhanceEffect(const std::string& key);

    // ---- body-point reactions (mouth, head and body) and tracking ----
#define GAME_HUMAN_DETECTOR_HANDLERS(f, F)                        \
    void On##F##DetectorEnter(engine::Collider2D& collider);      \
    void On##F##DetectorExit(engine::Collider2D& collider);       \
    virtual void On##F##DetectorEnterHook(engine::Collider2D&) {} \
    virtual void On##F##DetectorExitHook(engine::Collider2D&) {}
    GAME_HUMAN_DETECTORS(GAME_HUMAN_DETECTOR_HANDLERS)
#undef GAME_HUMAN_DETECTOR_HANDLERS
    void OnMouthItemRelease(DraggableObject& item);
    // Whether the item is neither worn nor held by this human.
    virtual bool IsNotAttachedItem(Item* item);
    // Lets go of every object tracked over the body points (on disable).
    virtual void ReleaseDetectedObjects();
    void ScheduleTouchRefresh() override;

    // ---- style ----
    virtual void ChangeHairStyle(int index, bool animate);
    virtual void ChangeHairColor(int index, int level, bool animate);
    virtual void ChangeSkinColor(int index, bool animate);
    virtual void ChangeBrow(int index, bool animate);
    virtual void ChangeEye(int index, bool animate);
    virtual void ChangeNose(int index, bool animate);
    virtual void ChangeCheek(int index, bool animate);
    virtual void ChangeMustache(int index, bool animate);
    virtual void ChangeMouth(int index, bool animate);
    virtual void RefreshTopHair();
    virtual void ApplyStyle();
    virtual void RandomStyle();
    virtual void InitStyle();
    virtual void ResetHairStyle();
    virtual void ResetCheek();
    virtual void ResetMouth();

    // ---- costume ----
#define GAME_HUMAN_COSTUME_OPERATIONS(P)                    \
    virtual void ChangeCostume##P(int index, bool animate); \
    virtual void DropCostume##P(bool animate);
    GAME_HUMAN_COSTUME_OPERATIONS(Onesie)
    GAME_HUMAN_COSTUME_OPERATIONS(Shirt)
    GAME_HUMAN_COSTUME_OPERATIONS(Pant)
    GAME_HUMAN_COSTUME_OPERATIONS(Skirt)
    GAME_HUMAN_COSTUME_OPERATIONS(Sock)
    GAME_HUMAN_COSTUME_OPERATIONS(Shoe)
    GAME_HUMAN_COSTUME_OPERATIONS(Underwear)
#undef GAME_HUMAN_COSTUME_OPERATIONS
    virtual void RefreshUnderwear();
    virtual void ApplyCostume();
    virtual void RandomCostume();
    virtual void InitCostume();
    virtual void DropAllCostume(bool animate);
    virtual void WearCostume(Item_Human_Costume* costume, bool animate);
    // The garment item of costume entry `index` of `part` for this human's age group, spawned at
    // the body point under the area (none, logged, when its template cannot be found).
    virtual Item* SpawnCostumeItem(CostumePart part, int index);

    // ---- accessories ----
#define GAME_HUMAN_WEAR_OPERATIONS(P)                                        \
    virtual void AddAccessoryTo##P(Item_Accessory* accessory, bool animate); \
    virtual void RemoveAccessoryFrom##P(bool animate);                       \
    virtual void DropAccessoryFrom##P(bool animate);                         \
    virtual void Organize##P##WearAccessory(bool animate);                   \
    virtual void Focus##P##WearAccessory();                                  \
    void On##P##WearAccessoryDragStart(Item& item);                          \
    void On##P##WearAccessoryTouchStart(Item& item);                         \
    void On##P##WearAccessoryTouchEnd(Item& item);                           \
    void On##P##WearAccessoryRemove(Item& item);
    GAME_HUMAN_WEAR_POINTS(GAME_HUMAN_WEAR_OPERATIONS)
#undef GAME_HUMAN_WEAR_OPERATIONS
    virtual void InitPointSortingOrders();
    virtual void InitStarterAccessories();

    // ---- hands ----
#define GAME_HUMAN_HAND_OPERATIONS(H, Kind, Type)              \
    virtual void Add##Kind##To##H(Type* object, bool animate); \
    virtual void Remove##Kind##From##H(bool animate);          \
    virtual void Drop##Kind##From##H(bool animate);            \
    virtual void Organize##H##Hold##Kind(bool animate);        \
    virtual void Focus##H##Hold##Kind();                       \
    void On##H##Hold##Kind##DragStart(Type& object);           \
    void On##H##Hold##Kind##TouchStart(Type& object);          \
    void On##H##Hold##Kind##TouchEnd(Type& object);            \
    void On##H##Hold##Kind##Remove(Type& object);
    GAME_HUMAN_HAND_KINDS(GAME_HUMAN_HAND_OPERATIONS)
#undef GAME_HUMAN_HAND_OPERATIONS
    virtual void InitStarterAnimals();
    virtual void InitStarterItems();

    // ---- tracking of what is dragged over the body, and collection ----
#define GAME_HUMAN_RELEASE_HANDLER(F, Kind) void On##F##Detected##Kind##TouchEnd(DraggableObject& object);
    GAME_HUMAN_TRACKED_FIELDS(GAME_HUMAN_RELEASE_HANDLER)
#undef GAME_HUMAN_RELEASE_HANDLER
    virtual bool IsNotHeldAnimal(Animal* animal);
    // The body points that track what is dragged over them; each point's enter and exit
    // handlers run its tracking first.
    enum class TrackedPoint {
        Head = 0,
        Eye = 1,
        LeftEar = 2,
        RightEar = 3,
        Back = 4,
        Body = 5,
        LeftHand = 6,
        RightHand = 8
    };
    void TrackEnter(TrackedPoint point, engine::Collider2D& collider);
    void TrackExit(TrackedPoint point, engine::Collider2D& collider);
    // Lets go of every tracked object without a decision (on disable); the arms stay as they are.
    void ReleaseTrackedObjects();
    void RefreshChildMode() override;
    virtual void RefreshChildModes();
    using DraggableObject::CollectChildObject;
    void CollectChildObject(bool onlySpecialItems, bool animate) override;

    // ---- styling tools ----
    virtual void UseHairStylingTool(Item_HairStylingTool* tool, bool animate);
    virtual void UseCheekStylingTool(Item_CheekStylingTool* tool, bool animate);
    virtual void UseMouthStylingTool(Item_MouthStylingTool* tool, bool animate);
    // The hold triggers: a tool held still at the head or mouth for half a second is used.
    virtual void StartStylingToolHold(Item* item, bool atHead);

    // ---- extension points, empty here ----
    virtual void OnHumanInit() {}
    virtual void OnHumanStart() {}
    virtual void OnHumanEnable() {}
    virtual void OnHumanDisable() {}
    virtual void OnHumanDestroy() {}
    virtual void OnHumanStateChange(bool /*animate*/) {}
    virtual void OnHumanParentChange() {}
    virtual void OnHumanTouchStart() {}
    virtual void OnHumanTouchEnd() {}
    virtual void OnHumanDragStart() {}
    virtual void OnHumanDragEnd() {}
    virtual void OnHumanClick() {}

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override {
        return "Human";
    }

    // A delayed call under the "_delayed-call" id that does nothing once the human is gone.
    void DelayedCall(float seconds, std::function<void(Human&)> step);
    void DelayedCallAfter(float seconds, void (Human::*step)());

protected:
    void Deauthenticate() override;
    void LeaveAllAreas() override;
    bool HasRecycleListeners() override {
        return false;
    }
    void RaiseRecycle() override {}
    // The state setters' common steps.
    void EnterState(HumanState state, bool animate);
    void Announce(CharacterMoment moment, bool animate) override;
    void SetUpKind() override;
    void StageHook(CharacterStage stage) override;
    void SwitchEnabled(bool on) override;
    void ShowState(bool animate) override;
    // A human stays where the drag left it.
    bool SnapsToAxisAfterDrag() const override {
        return false;
    }
    // The stroke finishing step shared by hair, teeth and soap.
    void FinishStroke(bool& busy, HumanWantType want, int& remaining, const Reward& reward,
                      void (Human::*startCooldown)(float), float cooldown);
    // The common start of a cure.
    void Cure(bool status, bool Human::*busy, engine::ParticleEffect* effect, const engine::AssetName& sound,
              StatusEffect cured, const CareRewardConfig& reward);
    bool IsMirrored() const;
};

struct AreaKind;
// What the areas and the area cache do with humans (the game registers it at start-up).
const AreaKind& HumanAreaKind();

}  // namespace game
