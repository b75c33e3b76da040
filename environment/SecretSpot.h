#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"
#include "game-data/SecretRecords.h"
#include "world/EnvironmentObject.h"

// clang-format off
#define GAME_SECRET_TYPE_NAMES(X) \
    X(Reward) X(Animal) X(Item) X(Spirit) X(Sticker) X(ActivateObject)
#define GAME_SECRET_SPOT_STATE_NAMES(X) \
    X(Idle) X(Spawn)
#define GAME_ANIMAL_CONTROL_SPOT_TYPE_NAMES(X) \
    X(IdleSpot) X(ClingSpot) X(SitSpot) X(SleepSpot) X(WaterArea)
#define GAME_ITEM_CONTROL_SPOT_TYPE_NAMES(X) \
    X(IdleSpot) X(KeepSpot) X(HangSpot) X(WaterArea)
#define GAME_SPIRIT_CONTROL_SPOT_TYPE_NAMES(X) \
    X(IdleSpot)
// clang-format on

namespace game {

// What a secret spot gives when it is found.
GAME_ENUM(SecretType, GAME_SECRET_TYPE_NAMES, 6)
// Spawn: something waits to be found; Idle: nothing does.
GAME_ENUM(SecretSpotState, GAME_SECRET_SPOT_STATE_NAMES, 2)
// Which of the spot's target spots takes what it brings out.
GAME_ENUM(AnimalControlSpotType, GAME_ANIMAL_CONTROL_SPOT_TYPE_NAMES, 5)
GAME_ENUM(ItemControlSpotType, GAME_ITEM_CONTROL_SPOT_TYPE_NAMES, 4)
GAME_ENUM(SpiritControlSpotType, GAME_SPIRIT_CONTROL_SPOT_TYPE_NAMES, 1)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(SecretType)
GAME_ENUM_TRAITS(SecretSpotState)
GAME_ENUM_TRAITS(AnimalControlSpotType)
GAME_ENUM_TRAITS(ItemControlSpotType)
GAME_ENUM_TRAITS(SpiritControlSpotType)
class Collider2D;
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class Animal;
class ClingSpot;
class Detector;
class HangSpot;
class IdleSpot;
class Item;
class KeepSpot;
class SitSpot;
class SleepSpot;
class Spirit;
class WaterArea;

// A hidden place in an area, found with the magnifying glass: while it waits (state Spawn) its
// hint shows, and when the glass's lens touches its detector it is discovered half a second
// later and gives, two seconds after that, what it hides: money, an animal, an item, a spirit, a
// sticker, or an object of the scene that grows in. It waits only on the days of the week it is
// marked for; money waits again from the next midnight, a sticker until it is found, and the
// others until they are found in this run of the game (a reload hides them again, and a new copy
// comes out; the book's record stays, so only the first find is announced).
//
// A spot without its detector or hint (or, to activate an object, without the object) is not
// ready: it never listens and never changes.
class SecretSpot : public EnvironmentObject {
public:
    using RewardConfig = SecretRewardConfig;

    static constexpr float kDiscoveryDelay = 0.5f;
    static constexpr float kGiveDelay = 2.0f;
    static constexpr float kPaymentInterval = 0.2f;
    static constexpr float kGrowTime = 0.5f;

    // ---- set in the editor ----
    // The trigger the lens must touch; its object shows only while the secret waits.
    engine::Ref<Detector> detector;
    // The hint where the secret waits; shown only while it waits.
    engine::Ref<engine::SceneObject> secretObject;
    engine::Ref<engine::ParticleEffect> discoveryEffect;
    engine::AssetName discoveryShotSound;
    // Played with every payment and every spawn.
    engine::Ref<engine::ParticleEffect> surpriseEffect;
    engine::AssetName surpriseShotSound;
    SecretType secretType = SecretType::Reward;
    RewardConfig reward;
    AnimalData animalData;
    ItemData itemData;
    SpiritData spiritData;
    StickerData stickerData;
    // Shown, growing from animateFromScale, when an ActivateObject spot is found.
    engine::Ref<engine::SceneObject> targetObject;
    float animateFromScale = 0.1f;
    // One flag per day of the week, Sunday first: the secret waits only on days marked true.
    std::vector<bool> spawnDay;
    // At the find the spot moves under targetParent, keeping its place in the world.
    bool autoTransferParent = false;
    engine::Ref<engine::SceneObject> targetParent;
    // What comes out goes onto the target spot its kind names.
    bool autoAddToControlSpot = false;
    AnimalControlSpotType animalControlSpot = AnimalControlSpotType::IdleSpot;
    ItemControlSpotType itemControlSpot = ItemControlSpotType::IdleSpot;
    SpiritControlSpotType spiritControlSpot = SpiritControlSpotType::IdleSpot;
    engine::Ref<IdleSpot> targetIdleSpot;
    engine::Ref<ClingSpot> targetClingSpot;
    engine::Ref<SitSpot> targetSitSpot;
    engine::Ref<SleepSpot> targetSleepSpot;
    engine::Ref<KeepSpot> targetKeepSpot;
    engine::Ref<HangSpot> targetHangSpot;
    engine::Ref<WaterArea> targetWaterArea;

    // Raised once per discovery, after the discovery effect starts and before the spot turns Idle.
    engine::Event<SecretSpot&> OnDiscovery;

    SecretSpotState State() const { return state; }
    bool IsFound() const { return isFound; }
    bool IsReady() const { return isReady; }
    // The references the spot cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    // Discovers the spot now, if its secret waits.
    void Discovery();
    void OnDetectorEnter(engine::Collider2D& collider);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SecretSpot"; }

private:
    void RefreshState();
    void SetState(SecretSpotState newState);
    // Whether spawnDay marks today (the trusted clock's local day); a list too short for today
    // counts as not marked, and says so in the log.
    bool SpawnsToday() const;
    // The save's record of stickerData, or null (logged) when the sticker book has no such sticker.
    GameData::StickerData* StickerRecord() const;

    void GiveReward();
    void GiveRewardOnce();
    void SpawnSecretAnimal();
    void SpawnSecretItem();
    void SpawnSecretSpirit();
    void DiscoverSecretSticker();
    void ActivateSecretObject();
    void AddToControlSpot(Animal& animal);
    void AddToControlSpot(Item& item);
    void AddToControlSpot(Spirit& spirit);
    // The spawn every kind shares; T is Animal, Item or Spirit.
    template <class T, class Kind>
    void SpawnSecret(const Kind& kind, std::string_view field);

    // A call `delay` seconds on, on real time, under "<id>_delayed-call" (killed with the spot).
    template <class F>
    void DelayedCall(float delay, F&& fn);
    std::string Who() const;

    SecretSpotState state = SecretSpotState::Idle;
    bool isFound = false;
    bool isReady = false;
};

}  // namespace game
