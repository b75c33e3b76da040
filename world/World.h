#pragma once

#include <cstdint>
#include <vector>

#include "app/WorldService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "world/Area.h"
#include "world/DraggableObject.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Animal;
class ClingSpot;
class DockService;
class Human;
class IdleSpot;
class Item;
class HangSpot;
class KeepBookSpot;
class KeepPlantSpot;
class KeepSpot;
class MannequinService;
class SitSpot;
class SleepSpot;
class Spirit;
class WaterArea;
// The hand and wear points that the cache records name; the kinds that hold by them declare
// their values (None, 0, first).
enum class AnimalWearPoint : int32_t;
enum class HumanHoldPoint : int32_t;
enum class HumanWearPoint : int32_t;
enum class MannequinHoldPoint : int32_t;
enum class MannequinWearPoint : int32_t;

// The one component of the game scene that owns the ten areas, in AreaId order (an area's list
// index is its AreaId), knows the current one, switches areas and the day/night cycle, keeps the
// registry of the characters and special items present in the world and the cache that parks
// the objects of the areas not shown. Its static operations answer none or false and change
// nothing until InitWorld has run.
class World : public WorldService {
public:
    // The registry: at most one object per human, animal, spirit or special item id (and one
    // animal per evolution line). Only registered objects enter areas and have their placement,
    // spots and dock slot saved. Never saved itself.
    struct WorldAuthenticationData {
        struct HumanCharacterData {
            int HumanCharacterId = -1;
            int ObjectInstanceId = 0;
        };
        struct AnimalCharacterData {
            int AnimalCharacterId = -1;
            int ObjectInstanceId = 0;
        };
        struct SpiritCharacterData {
            int SpiritCharacterId = -1;
            int ObjectInstanceId = 0;
        };
        struct SpecialItemData {
            int SpecialItemId = -1;
            int ObjectInstanceId = 0;
        };
        std::vector<HumanCharacterData> HumanCharacters;
        std::vector<AnimalCharacterData> AnimalCharacters;
        std::vector<SpiritCharacterData> SpiritCharacters;
        std::vector<SpecialItemData> SpecialItems;
    };
    // One record per area, in the areas' order: while an area is not shown, where each of its
    // travelling objects stood and what held it (the parents hold what the object named when
    // it was parked; empty, and their points None, when nothing did).
    struct WorldCacheData {
        struct HumanCacheData {
            engine::Ref<Human> humanObject;
            engine::Vector3 areaPosition;
            DraggableMode draggableMode = DraggableMode::Normal;
            bool isNoGravity = false;
            engine::Ref<IdleSpot> idleSpotParent;
            engine::Ref<SitSpot> sitSpotParent;
            engine::Ref<SleepSpot> sleepSpotParent;
            engine::Ref<WaterArea> waterAreaParent;
        };
        struct AnimalCacheData {
            engine::Ref<Animal> animalObject;
            engine::Vector3 areaPosition;
            DraggableMode draggableMode = DraggableMode::Normal;
            bool isNoGravity = false;
            engine::Ref<IdleSpot> idleSpotParent;
            engine::Ref<ClingSpot> clingSpotParent;
            engine::Ref<SitSpot> sitSpotParent;
            engine::Ref<SleepSpot> sleepSpotParent;
            engine::Ref<WaterArea> waterAreaParent;
            engine::Ref<Human> humanHoldParent;
            HumanHoldPoint humanHoldParentPoint{};
        };
        struct SpiritCacheData {
            engine::Ref<Spirit> spiritObject;
            engine::Vector3 areaPosition;
            DraggableMode draggableMode = DraggableMode::Normal;
            bool isNoGravity = false;
            engine::Ref<IdleSpot> idleSpotParent;
        };
        struct ItemCacheData {
            engine::Ref<Item> itemObject;
            engine::Vector3 areaPosition;
            DraggableMode draggableMode = DraggableMode::Normal;
            bool isNoGravity = false;
            engine::Ref<IdleSpot> idleSpotParent;
            engine::Ref<KeepSpot> keepSpotParent;
            engine::Ref<HangSpot> hangSpotParent;
            engine::Ref<WaterArea> waterAreaParent;
            engine::Ref<Item> itemStackParent;
            engine::Ref<Human> humanHoldParent;
            HumanHoldPoint humanHoldParentPoint{};
            engine::Ref<MannequinService> mannequinHoldParent;
            MannequinHoldPoint mannequinHoldParentPoint{};
            // Books only: the shelf holding it; plants only: the plant spot.
            engine::Ref<KeepBookSpot> keepBookSpotParent;
            engine::Ref<KeepPlantSpot> keepPlantSpotParent;
            // Accessories only: who wears it and where.
            engine::Ref<Human> humanWearParent;
            HumanWearPoint humanWearParentPoint{};
            engine::Ref<Animal> animalWearParent;
            AnimalWearPoint animalWearParentPoint{};
            engine::Ref<MannequinService> mannequinWearParent;
            MannequinWearPoint mannequinWearParentPoint{};
        };
        struct AreaCacheData {
            // Set while the area's objects are parked and not yet returned.
            bool isCached = false;
            std::vector<HumanCacheData> humans;
            std::vector<AnimalCacheData> animals;
            std::vector<SpiritCacheData> spirits;
            std::vector<ItemCacheData> items;
        };
        std::vector<AreaCacheData> areas;
    };

    // Set in the editor. The cache parent's object is switched off at InitWorld and stays so.
    engine::Ref<engine::SceneObject> cacheObjectParent;
    std::vector<engine::Ref<Area>> areas;
    AreaId starterArea = AreaId::FrontManor;
    // The camera's place in the starter area, as a fraction of its length.
    float starterAreaSection = 0;
    TimeCycle starterCycle = TimeCycle::Day;

    WorldAuthenticationData authenticationData;
    WorldCacheData cacheData;
    bool isUpdatingCache = false;
    engine::Ref<DockService> dockPanel;
    AreaId currentWorldArea = AreaId::FrontManor;
    bool isInitialized = false;

    static engine::Ref<World> instance;

    AreaId StarterArea() const override { return starterArea; }
    float StarterAreaSection() const override { return starterAreaSection; }
    TimeCycle StarterCycle() const { return starterCycle; }
    AreaId CurrentWorldArea() const override { return currentWorldArea; }

    // Once per scene, after the save store has loaded: the cache records, every area's restore
    // (in list order), and the saved cycle on a first run.
    void InitWorld() override;
    // Makes `area` current, tells the bus while the old area is still shown, hides every area,
    // updates the cache and shows the new area one fixed physics step later (unscaled). A second
    // switch before that starts a second delayed showing; each shows the area current then.
    void SwitchArea(AreaId area) override;
    // Stores the cycle in the save and tells the bus, also when it does not change.
    void SwitchTimeCycle(TimeCycle cycle) override;
    void HideAllArea() override;
    // Of the current area (CurrentArea): none and 0 without one.
    const engine::AssetName* CurrentAreaMusic() const override;
    float CurrentAreaLength() const override;

    static Area* CurrentArea();
    // The first area that holds the object, else the current area.
    static Area* GetAreaParent(const engine::SceneObject& obj);
    // Whether the transform is the world's own or lies below it.
    static bool IsInParent(const engine::Transform& t);
    static engine::Transform* GetCacheObjectParent();
    static bool IsUpdatingCache();

    // Takes the object out of every area's child list (areas in list order).
    static void RemoveFromAllArea(Human* human);
    static void RemoveFromAllArea(Animal* animal);
    static void RemoveFromAllArea(Spirit* spirit);
    static void RemoveFromAllArea(Item* item);

    // The registry. An object with a negative id (and an item set to ignore it) is never
    // registered; the first object registered under an id keeps it until it deregisters.
    static void Authentication(Human* human);
    static void Authentication(Animal* animal);
    static void Authentication(Spirit* spirit);
    static void Authentication(Item* item);
    static bool IsAuthentication(const Human* human);
    static bool IsAuthentication(const Animal* animal);
    static bool IsAuthentication(const Spirit* spirit);
    static bool IsAuthentication(const Item* item);
    static void Deauthentication(const Human* human);
    static void Deauthentication(const Animal* animal);
    static void Deauthentication(const Spirit* spirit);
    static void Deauthentication(const Item* item);

    // The area cache: parks the travelling objects of every area but the current one under the
    // inactive cache parent (found ones also go into the dock) and brings back the current
    // one's, to where they stood and onto what held them. Parked objects that no longer exist
    // are passed over.
    static void UpdateCache();
    // Drops a parked object's cache records (and saved placements) before an area takes it in.
    static void RemoveCacheAndData(Human* human);
    static void RemoveCacheAndData(Animal* animal);
    static void RemoveCacheAndData(Spirit* spirit);
    static void RemoveCacheAndData(Item* item);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "World"; }

private:
    void ActivateCurrentArea();
    Area* AreaAt(AreaId id) const;
    void ReturnCachedObjects(Area& area, WorldCacheData::AreaCacheData& cache);
    void ParkArea(Area& area, WorldCacheData::AreaCacheData& cache);
};

}  // namespace game
