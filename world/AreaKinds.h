#pragma once

// What differs between the three kinds of character an area keeps (humans, animals, spirits)
// and items: their lists, ids, saved records, events and spots. The area's operations are
// written once over these.

#include <string>
#include <vector>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "game-data/AnimalConfig.h"
#include "game-data/GameData.h"
#include "game-data/HumanConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"

namespace game::area_kinds {

using AreaData = GameData::WorldData::AreaData;

// The spot of a list at a saved id: none for a negative id, an id past the list or an empty entry.
template <class Spot>
Spot* SpotAt(const std::vector<engine::Ref<Spot>>& spots, int id) {
    if (id < 0 || id >= static_cast<int>(spots.size())) return nullptr;
    return spots[static_cast<size_t>(id)].Get();
}

template <class Spot>
int SpotIdOf(const engine::Ref<Spot>& spot, int Spot::*id) {
    const Spot* s = spot.Get();
    return s ? s->*id : -1;
}

template <class T>
struct Kind;

template <>
struct Kind<Human> {
    using Record = AreaData::HumanCharacterData;
    static constexpr const char* kName = "human";
    static int Id(const Human& h) { return h.data.humanCharacterId; }
    static bool Removing(const Human&) { return false; }
    static std::vector<engine::Ref<Human>>& Children(Area& a) { return a.childHumans; }
    static std::vector<engine::Ref<Human>>& Starters(Area& a) { return a.starterHumans; }
    static std::vector<Record>& Records(AreaData& d) { return d.HumanCharacters; }
    static bool& StarterFlag(AreaData& d) { return d.IsSetStarterHuman; }
    static int RecordId(const Record& r) { return r.HumanCharacterId; }
    static GameData::UnlockableData* Progress(int id, const std::string& where) {
        return GameData::FindHumanCharacter(id, where);
    }
    static size_t ConfigCount() { return HumanConfig::HumanCharacters().size(); }
    static size_t SavedCount() { return GameData::HumanCharacters.size(); }
    static engine::SceneObject* Prefab(int id) {
        return HumanConfig::HumanCharacters()[static_cast<size_t>(id)].prefab.Get();
    }
    static void Subscribe(Area& a, Human& h) { h.humanEvents.OnDragEnd.Add(&a, &Area::OnHumanDragEnd); }
    static void Unsubscribe(Area& a, Human& h) { h.humanEvents.OnDragEnd.Remove(&a, &Area::OnHumanDragEnd); }
    static Record MakeRecord(const Human& h, engine::Vector3 position) {
        return Record(Id(h), position, SpotIdOf(h.idleSpotParent, &IdleSpot::idleSpotId),
                      SpotIdOf(h.sitSpotParent, &SitSpot::sitSpotId),
                      SpotIdOf(h.sleepSpotParent, &SleepSpot::sleepSpotId),
                      SpotIdOf(h.waterAreaParent, &WaterArea::waterAreaId));
    }
    // The spots the record names take the human as a starter, each on its own terms.
    static void HandToSpots(Area& a, Human& h, const Record& r) {
        engine::Ref<Human> ref(h);
        if (IdleSpot* s = SpotAt(a.idleSpots, r.IdleSpotId)) s->starterHumans.push_back(ref);
        if (SitSpot* s = SpotAt(a.sitSpots, r.SitSpotId); s && !s->starterHuman && !s->starterAnimal)
            s->starterHuman = ref;
        if (SleepSpot* s = SpotAt(a.sleepSpots, r.SleepSpotId); s && !s->starterHuman && !s->starterAnimal)
            s->starterHuman = ref;
        if (WaterArea* s = SpotAt(a.waterAreas, r.WaterAreaId)) s->starterHumans.push_back(ref);
    }
};

template <>
struct Kind<Animal> {
    using Record = AreaData::AnimalCharacterData;
    static constexpr const char* kName = "animal";
    static int Id(const Animal& x) { return x.data.animalCharacterId; }
    static bool Removing(const Animal& x) { return x.isRemoving; }
    static std::vector<engine::Ref<Animal>>& Children(Area& a) { return a.childAnimals; }
    static std::vector<engine::Ref<Animal>>& Starters(Area& a) { return a.starterAnimals; }
    static std::vector<Record>& Records(AreaData& d) { return d.AnimalCharacters; }
    static bool& StarterFlag(AreaData& d) { return d.IsSetStarterAnimal; }
    static int RecordId(const Record& r) { return r.AnimalCharacterId; }
    static GameData::UnlockableData* Progress(int id, const std::string& where) {
        return GameData::FindAnimalCharacter(id, where);
    }
    static size_t ConfigCount() { return AnimalConfig::AnimalCharacters().size(); }
    static size_t SavedCount() { return GameData::AnimalCharacters.size(); }
    static engine::SceneObject* Prefab(int id) {
        return AnimalConfig::Prefab().GetPrefab(
            AnimalConfig::AnimalCharacters()[static_cast<size_t>(id)].animalData);
    }
    static void Subscribe(Area& a, Animal& x) {
        x.animalEvents.OnDragEnd.Add(&a, &Area::OnAnimalDragEnd);
        x.animalEvents.OnRemove.Add(&a, &Area::OnAnimalRemove);
    }
    static void Unsubscribe(Area& a, Animal& x) {
        x.animalEvents.OnDragEnd.Remove(&a, &Area::OnAnimalDragEnd);
        x.animalEvents.OnRemove.Remove(&a, &Area::OnAnimalRemove);
    }
    static Record MakeRecord(const Animal& x, engine::Vector3 position) {
        return Record(Id(x), position, SpotIdOf(x.idleSpotParent, &IdleSpot::idleSpotId),
                      SpotIdOf(x.clingSpotParent, &ClingSpot::clingSpotId),
                      SpotIdOf(x.sitSpotParent, &SitSpot::sitSpotId),
                      SpotIdOf(x.sleepSpotParent, &SleepSpot::sleepSpotId),
                      SpotIdOf(x.waterAreaParent, &WaterArea::waterAreaId));
    }
    static void HandToSpots(Area& a, Animal& x, const Record& r) {
        engine::Ref<Animal> ref(x);
        if (IdleSpot* s = SpotAt(a.idleSpots, r.IdleSpotId)) s->starterAnimals.push_back(ref);
        if (ClingSpot* s = SpotAt(a.clingSpots, r.ClingSpotId); s && !s->starterAnimal)
            s->starterAnimal = ref;
        if (SitSpot* s = SpotAt(a.sitSpots, r.SitSpotId); s && !s->starterAnimal && !s->starterHuman)
            s->starterAnimal = ref;
        if (SleepSpot* s = SpotAt(a.sleepSpots, r.SleepSpotId); s && !s->starterAnimal && !s->starterHuman)
            s->starterAnimal = ref;
        if (WaterArea* s = SpotAt(a.waterAreas, r.WaterAreaId)) s->starterAnimals.push_back(ref);
    }
};

template <>
struct Kind<Spirit> {
    using Record = AreaData::SpiritCharacterData;
    static constexpr const char* kName = "spirit";
    static int Id(const Spirit& x) { return x.data.spiritCharacterId; }
    static bool Removing(const Spirit& x) { return x.isRemoving; }
    static std::vector<engine::Ref<Spirit>>& Children(Area& a) { return a.childSpirits; }
    static std::vector<engine::Ref<Spirit>>& Starters(Area& a) { return a.starterSpirits; }
    static std::vector<Record>& Records(AreaData& d) { return d.SpiritCharacters; }
    static bool& StarterFlag(AreaData& d) { return d.IsSetStarterSpirit; }
    static int RecordId(const Record& r) { return r.SpiritCharacterId; }
    static GameData::UnlockableData* Progress(int id, const std::string& where) {
        return GameData::FindSpiritCharacter(id, where);
    }
    static size_t ConfigCount() { return SpiritConfig::SpiritCharacters().size(); }
    static size_t SavedCount() { return GameData::SpiritCharacters.size(); }
    static engine::SceneObject* Prefab(int id) {
        return SpiritConfig::Prefab().GetPrefab(
            SpiritConfig::SpiritCharacters()[static_cast<size_t>(id)].spiritData);
    }
    static void Subscribe(Area& a, Spirit& x) {
        x.spiritEvents.OnDragEnd.Add(&a, &Area::OnSpiritDragEnd);
        x.spiritEvents.OnRemove.Add(&a, &Area::OnSpiritRemove);
    }
    static void Unsubscribe(Area& a, Spirit& x) {
        x.spiritEvents.OnDragEnd.Remove(&a, &Area::OnSpiritDragEnd);
        x.spiritEvents.OnRemove.Remove(&a, &Area::OnSpiritRemove);
    }
    static Record MakeRecord(const Spirit& x, engine::Vector3 position) {
        return Record(Id(x), position, SpotIdOf(x.idleSpotParent, &IdleSpot::idleSpotId));
    }
    static void HandToSpots(Area& a, Spirit& x, const Record& r) {
        if (IdleSpot* s = SpotAt(a.idleSpots, r.IdleSpotId))
            s->starterSpirits.push_back(engine::Ref<Spirit>(x));
    }
};

// Items keep no records; only their list and removal event differ.
template <>
struct Kind<Item> {
    static int Id(const Item& x) { return x.data.specialItemId; }
    static bool Removing(const Item& x) { return x.isRemoving; }
    static std::vector<engine::Ref<Item>>& Children(Area& a) { return a.childItems; }
    static void Subscribe(Area& a, Item& x) { x.itemEvents.OnRemove.Add(&a, &Area::OnItemRemove); }
    static void Unsubscribe(Area& a, Item& x) { x.itemEvents.OnRemove.Remove(&a, &Area::OnItemRemove); }
};

// The first live entry whose scene object is the object's; -1 when none.
template <class T>
int IndexOfObject(const std::vector<engine::Ref<T>>& list, const T* object) {
    if (!object) return -1;
    const int id = object->GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < list.size(); i++)
        if (const T* e = list[i].Get(); e && e->GetSceneObject().GetInstanceID() == id)
            return static_cast<int>(i);
    return -1;
}

}  // namespace game::area_kinds
