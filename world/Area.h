#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game-data/GameData.h"

namespace engine {
class Light2D;
class Sprite;
}  // namespace engine

namespace game {

class Animal;
class ClingSpot;
class DraggableObject;
class Human;
class IdleSpot;
class Item;
class SitSpot;
class SleepSpot;
class Spirit;
class WaterArea;

// One area of the world (a room, a garden, a cave): a horizontal strip from x = 0 to its length
// in the space of its draggable-object parent ("area space"), the parents of what lives in it,
// the humans, animals, spirits and items present in it, and the area's saved record (the entry
// of GameData.World.Areas at areaId): one placement per unlocked, registered character, with its
// area position and the ids of the spots holding it. The area restores its saved characters at
// start (InitData), places its starters when it first becomes active (InitArea), brings back its
// recycle items, and sets its main light and sky for the day/night cycle.
class Area : public engine::Behaviour {
public:
    // An item that comes back `delay` seconds (unscaled) after it was used up, where it stood.
    struct RecycleItemData {
        engine::Ref<Item> itemObject;
        float delay = 0;
        // In area space; filled in at set-up.
        engine::Vector3 recyclePosition;
        void VisitFields(engine::FieldVisitor& v);
    };

    // Set in the editor.
    float areaLength = 2000;
    engine::Ref<engine::Light2D> mainLight;
    // x = lowest, y = highest main-light intensity.
    engine::Vector2 dayIntensity{1, 1};
    engine::Vector2 nightIntensity{0.5f, 0.5f};
    engine::Ref<engine::Sprite> sky;
    engine::Color daySkyColor;
    engine::Color nightSkyColor;
    engine::AssetName dayMusic;
    engine::AssetName nightMusic;
    engine::Ref<engine::SceneObject> effectParent;
    engine::Ref<engine::SceneObject> environmentParent;
    engine::Ref<engine::SceneObject> draggableObjectParent;
    // A spot id in a placement record is an index into the list of its kind.
    std::vector<engine::Ref<IdleSpot>> idleSpots;
    std::vector<engine::Ref<ClingSpot>> clingSpots;
    std::vector<engine::Ref<SitSpot>> sitSpots;
    std::vector<engine::Ref<SleepSpot>> sleepSpots;
    std::vector<engine::Ref<WaterArea>> waterAreas;
    // The characters the scene puts here; the restore appends the saved ones.
    std::vector<engine::Ref<Human>> starterHumans;
    std::vector<engine::Ref<Animal>> starterAnimals;
    std::vector<engine::Ref<Spirit>> starterSpirits;
    std::vector<RecycleItemData> recycleItemsData;
    // The area's AreaId value and the index of its saved record; below 0 it keeps no record.
    int areaId = -1;

    // State.
    float litPropLightIntensity = 0;
    float totalPropLightIntensity = 0;
    std::vector<engine::Ref<Human>> childHumans;
    std::vector<engine::Ref<Animal>> childAnimals;
    std::vector<engine::Ref<Spirit>> childSpirits;
    std::vector<engine::Ref<Item>> childItems;
    bool isInitData = false;
    bool isInitArea = false;

    // Properties (the id's getter keeps the enumeration's name free).
    int GetAreaId() const { return areaId; }
    void SetAreaId(int id) { areaId = id; }
    float AreaLength() const { return areaLength; }
    bool IsInitArea() const { return isInitArea; }
    engine::Transform* EffectParent() const;
    engine::Transform* EnvironmentParent() const;
    engine::Transform* DraggableObjectParent() const;
    // The transform of area space: the draggable-object parent, else the area's own.
    engine::Transform& AreaSpace() const;
    const std::vector<engine::Ref<Human>>& ChildHumans() const { return childHumans; }
    const std::vector<engine::Ref<Animal>>& ChildAnimals() const { return childAnimals; }
    const std::vector<engine::Ref<Spirit>>& ChildSpirits() const { return childSpirits; }
    const std::vector<engine::Ref<Item>>& ChildItems() const { return childItems; }
    std::vector<engine::Ref<Human>>& StarterHumans() { return starterHumans; }
    std::vector<engine::Ref<Animal>>& StarterAnimals() { return starterAnimals; }
    std::vector<engine::Ref<Spirit>>& StarterSpirits() { return starterSpirits; }

    // ---- membership ----
    // Takes a registered object in (out of every other area first) and, for an unlocked
    // character without a record here, records it with no spots. Refused: an object present
    // already, an animal, spirit or item whose removal has begun, an unregistered object.
    void AddHuman(Human* human);
    void AddAnimal(Animal* animal);
    void AddSpirit(Spirit* spirit);
    void AddItem(Item* item);
    // Lets the object go (dropping a registered, unlocked character's record).
    void RemoveHuman(Human* human);
    void RemoveAnimal(Animal* animal);
    void RemoveSpirit(Spirit* spirit);
    void RemoveItem(Item* item);

    // ---- records ----
    // Writes where the character stands and which spots hold it (present, registered, unlocked
    // characters only; never while the cache update runs).
    void MemoHuman(Human* human);
    void MemoAnimal(Animal* animal);
    void MemoSpirit(Spirit* spirit);
    void MemoAllHuman();
    void MemoAllAnimal();
    void MemoAllSpirit();

    // ---- geometry ----
    // Where the object would be recorded, in area space: x kept inside the area by its extents,
    // y standing on the ground below it (a Field of the active area; the top of the screen for a
    // levitating object or an inactive area) and never below the floor.
    engine::Vector3 GetAreaPosition(DraggableObject& object);
    // Whether the object's base lies inside the area: above the floor, both sides within 0 and
    // the area's length. A position GetAreaPosition gave counts as inside.
    bool IsInRange(DraggableObject& object);
    // Whether a stretch of area space from `left` to `right` lies within 0 and the area's length
    // (a position GetAreaPosition gave counts as inside).
    bool SpansWithinLength(float left, float right) const;
    // Whether the transform is the area's own or lies below it.
    bool IsInParent(const engine::Transform& t) const;
    // Gives a parked object back, without animation, through the add operation of the holder
    // that held it, when that holder still stands in the area.
    template <class Holder, class C, class T, class U>
    void ReturnTo(const engine::Ref<Holder>& holder, void (C::*add)(T*, bool), U* object) const {
        Holder* h = holder.Get();
        if (h && IsInParent(h->GetTransform())) (h->*add)(object, false);
    }
    // The same for a holder with several places (hands, wear points): the add operation of each
    // place by the value of the recorded point. None (0) and values past the list add nothing.
    template <class Holder, class C, class T, std::size_t N, class Point, class U>
    void ReturnTo(const engine::Ref<Holder>& holder, Point point, void (C::*const (&addAt)[N])(T*, bool),
                  U* object) const {
        const auto i = static_cast<std::size_t>(point);
        if (i < N && addAt[i]) ReturnTo(holder, addAt[i], object);
    }

    // ---- other queries ----
    // The day or night music, by the saved cycle; empty for any other cycle.
    const engine::AssetName& GetMusic() const;
    // Every area of this edition is open and without a time limit.
    bool IsLocked() const { return false; }
    bool IsTimeLimit() const { return false; }

    // ---- restore and starters ----
    // The restore, once: saved characters spawned into the area, every starter set up and
    // registered.
    void InitData();
    // The first-activation set-up, once: the starters placed (and on later visits handed to the
    // spots their records name), then the recycle items.
    void InitArea();
    // The steps of each kind, which InitData and InitArea run through the kinds' tables (the
    // kinds' own folders define them).
    void RestoreHumans();
    void RestoreAnimals();
    void RestoreSpirits();
    void PlaceHumans();
    void PlaceAnimals();
    void PlaceSpirits();
    void InitRecycleItems();

    // ---- lights and look ----
    // A prop registers the light it can add (once, at its set-up), and says when it goes on or off.
    void InitPropLight(float intensity);
    void AddPropLight(float intensity);
    void RemovePropLight(float intensity);
    // The main light and the sky for the current cycle, blended over 2 s when animated.
    void RefreshTimeCycle(bool animate);
    void OnSwitchTimeCycle();
    float GetMainLightIntensity() const;
    // Writes the main light only while this area is the current one.
    void SetMainLightIntensity(float value);

    // Listeners of the objects' events.
    void OnHumanDragEnd(Human& human);
    void OnAnimalDragEnd(Animal& animal);
    void OnSpiritDragEnd(Spirit& spirit);
    void OnAnimalRemove(Animal& animal);
    void OnSpiritRemove(Spirit& spirit);
    void OnItemRemove(Item& item);
    void OnItemRecycle(Item& item);

    int IndexOfHuman(const Human* human) const;
    int IndexOfAnimal(const Animal* animal) const;
    int IndexOfSpirit(const Spirit* spirit) const;
    int IndexOfItem(const Item* item) const;
    int IndexOfHumanRecord(const Human* human) const;
    int IndexOfAnimalRecord(const Animal* animal) const;
    int IndexOfSpiritRecord(const Spirit* spirit) const;
    int IndexOfRecycleItem(const Item* item) const;

    // The area's saved record, or none for an area without one (logged once when the id lies
    // outside the saved areas).
    GameData::WorldData::AreaData* SavedArea() const;
    // "FrontManor", or the object's name for an area whose id names no area: for log lines.
    std::string DisplayName() const;

    // The first activation sets the area up before anything below it.
    int ExecutionOrder() const override { return -100; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Area"; }

private:
    // The light and sky tween ids.
    engine::TweenId LightTweenId() const;
    engine::TweenId SkyTweenId() const;
    mutable bool reportedBadId = false;
};

}  // namespace game
