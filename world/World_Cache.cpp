// The area cache: what happens to the travelling objects of the areas that are not shown.

#include <vector>

#include "dock/DockPanel.h"
#include "engine/core/SceneObject.h"
#include "world/AreaKinds.h"
#include "world/World.h"

namespace game {

namespace {

using CacheData = World::WorldCacheData;
using AreaCache = CacheData::AreaCacheData;

template <class T>
struct CacheKind;

// Where each kind keeps its records, its objects in an area and in the dock, and its progress.
// What holds an object is the kind's own to record and to give back (RecordParents,
// ReattachParents).
template <>
struct CacheKind<Human> {
    using Record = CacheData::HumanCacheData;
    static constexpr engine::Ref<Human> Record::*kObject = &Record::humanObject;
    static std::vector<Record>& List(AreaCache& c) { return c.humans; }
    static std::vector<engine::Ref<Human>>& Children(Area& a) { return a.childHumans; }
    static std::vector<engine::Ref<Human>>* Starters(Area& a) { return &a.starterHumans; }
    static void AddToArea(Area& a, Human* h) { a.AddHuman(h); }
    static void RemoveFromArea(Area& a, Human* h) { a.RemoveHuman(h); }
    static void ToDock(DockPanel& d, Human* h) { d.AddHumanAtIndex(h, 0, true, false); }
    static void FromDock(DockPanel& d, Human* h) { d.RemoveHuman(h, false); }
    static bool Collectable(const Human&) { return true; }
    static GameData::UnlockableData* Progress(const Human& h) {
        const int id = h.data.humanCharacterId;
        return id >= 0 ? GameData::FindHumanCharacter(id, "the area cache") : nullptr;
    }
    static std::vector<GameData::WorldData::AreaData::HumanCharacterData>& Saved(
        GameData::WorldData::AreaData& d) {
        return d.HumanCharacters;
    }
    static int SavedId(const GameData::WorldData::AreaData::HumanCharacterData& r) {
        return r.HumanCharacterId;
    }
    static int Id(const Human& h) { return h.data.humanCharacterId; }
};

template <>
struct CacheKind<Animal> {
    using Record = CacheData::AnimalCacheData;
    static constexpr engine::Ref<Animal> Record::*kObject = &Record::animalObject;
    static std::vector<Record>& List(AreaCache& c) { return c.animals; }
    static std::vector<engine::Ref<Animal>>& Children(Area& a) { return a.childAnimals; }
    static std::vector<engine::Ref<Animal>>* Starters(Area& a) { return &a.starterAnimals; }
    static void AddToArea(Area& a, Animal* x) { a.AddAnimal(x); }
    static void RemoveFromArea(Area& a, Animal* x) { a.RemoveAnimal(x); }
    static void ToDock(DockPanel& d, Animal* x) { d.AddAnimalAtIndex(x, 0, true, false); }
    static void FromDock(DockPanel& d, Animal* x) { d.RemoveAnimal(x, false); }
    static bool Collectable(const Animal& x) { return x.allowCollect; }
    static GameData::UnlockableData* Progress(const Animal& x) {
        const int id = x.data.animalCharacterId;
        return id >= 0 ? GameData::FindAnimalCharacter(id, "the area cache") : nullptr;
    }
    static std::vector<GameData::WorldData::AreaData::AnimalCharacterData>& Saved(
        GameData::WorldData::AreaData& d) {
        return d.AnimalCharacters;
    }
    static int SavedId(const GameData::WorldData::AreaData::AnimalCharacterData& r) {
        return r.AnimalCharacterId;
    }
    static int Id(const Animal& x) { return x.data.animalCharacterId; }
};

template <>
struct CacheKind<Spirit> {
    using Record = CacheData::SpiritCacheData;
    static constexpr engine::Ref<Spirit> Record::*kObject = &Record::spiritObject;
    static std::vector<Record>& List(AreaCache& c) { return c.spirits; }
    static std::vector<engine::Ref<Spirit>>& Children(Area& a) { return a.childSpirits; }
    static std::vector<engine::Ref<Spirit>>* Starters(Area& a) { return &a.starterSpirits; }
    static void AddToArea(Area& a, Spirit* x) { a.AddSpirit(x); }
    static void RemoveFromArea(Area& a, Spirit* x) { a.RemoveSpirit(x); }
    static void ToDock(DockPanel& d, Spirit* x) { d.AddSpiritAtIndex(x, 0, true, false); }
    static void FromDock(DockPanel& d, Spirit* x) { d.RemoveSpirit(x, false); }
    static bool Collectable(const Spirit& x) { return x.allowCollect; }
    static GameData::UnlockableData* Progress(const Spirit& x) {
        const int id = x.data.spiritCharacterId;
        return id >= 0 ? GameData::FindSpiritCharacter(id, "the area cache") : nullptr;
    }
    static std::vector<GameData::WorldData::AreaData::SpiritCharacterData>& Saved(
        GameData::WorldData::AreaData& d) {
        return d.SpiritCharacters;
    }
    static int SavedId(const GameData::WorldData::AreaData::SpiritCharacterData& r) {
        return r.SpiritCharacterId;
    }
    static int Id(const Spirit& x) { return x.data.spiritCharacterId; }
};

template <>
struct CacheKind<Item> {
    using Record = CacheData::ItemCacheData;
    static constexpr engine::Ref<Item> Record::*kObject = &Record::itemObject;
    static std::vector<Record>& List(AreaCache& c) { return c.items; }
    static std::vector<engine::Ref<Item>>& Children(Area& a) { return a.childItems; }
    // Items have no starter list: an area never set up parks its child items.
    static std::vector<engine::Ref<Item>>* Starters(Area&) { return nullptr; }
    static void AddToArea(Area& a, Item* x) { a.AddItem(x); }
    static void RemoveFromArea(Area& a, Item* x) { a.RemoveItem(x); }
    static void ToDock(DockPanel& d, Item* x) { d.AddItemAtIndex(x, 0, true, false); }
    static void FromDock(DockPanel& d, Item* x) { d.RemoveItem(x, false); }
    static bool Collectable(const Item& x) { return x.allowCollect; }
    static GameData::UnlockableData* Progress(const Item& x) {
        const int id = x.data.specialItemId;
        return id >= 0 ? GameData::FindSpecialItem(id, "the area cache") : nullptr;
    }
};

template <class T>
T* ObjectOf(const typename CacheKind<T>::Record& record) {
    return (record.*CacheKind<T>::kObject).Get();
}

// The record of an object at the moment of parking: where it stands in the area, its mode and
// gravity, and what holds it.
template <class T>
typename CacheKind<T>::Record MakeRecord(Area& area, T& object) {
    typename CacheKind<T>::Record record;
    record.*CacheKind<T>::kObject = &object;
    record.areaPosition = area.GetAreaPosition(object);
    record.draggableMode = object.draggableMode;
    record.isNoGravity = object.IsNoGravity();
    object.RecordParents(record);
    return record;
}

// Brings the records' objects back into the area, where they stood.
template <class T>
void ReturnKind(Area& area, AreaCache& cache, DockPanel* dock) {
    using K = CacheKind<T>;
    for (const auto& record : K::List(cache)) {
        T* object = ObjectOf<T>(record);
        if (!object) continue;
        if (dock && dock->IsInParent(object->GetTransform())) K::FromDock(*dock, object);
        std::vector<engine::Ref<T>>* starters = K::Starters(area);
        if (starters && !area.IsInitArea())
            starters->emplace_back(object);
        else
            K::AddToArea(area, object);
        engine::Transform* parent = area.DraggableObjectParent();
        object->GetTransform().SetParent(parent);
        object->GetTransform().SetPosition(parent ? parent->TransformPoint(record.areaPosition)
                                                  : record.areaPosition);
    }
}

// Puts the records' objects back onto what held them, when that is still in the area.
template <class T>
void ReattachKind(Area& area, AreaCache& cache) {
    for (const auto& record : CacheKind<T>::List(cache)) {
        T* object = ObjectOf<T>(record);
        if (!object) continue;
        if (record.draggableMode == DraggableMode::Normal && record.isNoGravity)
            object->ForceDisableGravity();
        object->ReattachParents(record, area);
    }
}

// Records every object of the list (in list order) before it lets go of what holds it.
template <class T>
void RecordKind(Area& area, AreaCache& cache, const std::vector<engine::Ref<T>>& list) {
    using K = CacheKind<T>;
    const std::vector<engine::Ref<T>> copy = list;
    for (const auto& ref : copy) {
        T* object = ref.Get();
        if (!object) continue;
        K::List(cache).push_back(MakeRecord(area, *object));
        object->ReleaseParent();
    }
}

template <class T>
bool OffersToDock(const T& object, bool temporaryToo) {
    using K = CacheKind<T>;
    if (!K::Collectable(object)) return false;
    const GameData::UnlockableData* progress = K::Progress(object);
    return progress && (progress->IsDiscovered || (temporaryToo && progress->IsTemporaryUnlocked));
}

template <class T>
void Park(T& object, DockPanel* dock, bool temporaryToo) {
    object.GetTransform().SetParent(World::GetCacheObjectParent());
    if (dock && OffersToDock(object, temporaryToo)) CacheKind<T>::ToDock(*dock, &object);
}

// Takes the listed objects out of the area, last first, into the cache (and the dock).
template <class T>
void MoveOutKind(Area& area, DockPanel* dock) {
    using K = CacheKind<T>;
    const std::vector<engine::Ref<T>> copy = K::Children(area);
    for (size_t i = copy.size(); i-- > 0;) {
        T* object = copy[i].Get();
        if (!object) continue;
        K::RemoveFromArea(area, object);
        Park(*object, dock, true);
    }
}

// An area never set up: its starters leave their lists, last first.
template <class T>
void MoveOutStarters(std::vector<engine::Ref<T>>& starters, DockPanel* dock) {
    for (size_t i = starters.size(); i-- > 0;) {
        T* object = starters[i].Get();
        if (!object) continue;
        starters.erase(starters.begin() + static_cast<std::ptrdiff_t>(i));
        Park(*object, dock, false);
    }
}

}  // namespace

void World::ReturnCachedObjects(Area& area, AreaCache& cache) {
    DockPanel* dock = dockPanel.Get();
    ReturnKind<Human>(area, cache, dock);
    ReturnKind<Animal>(area, cache, dock);
    ReturnKind<Spirit>(area, cache, dock);
    ReturnKind<Item>(area, cache, dock);
    ReattachKind<Human>(area, cache);
    ReattachKind<Animal>(area, cache);
    ReattachKind<Spirit>(area, cache);
    ReattachKind<Item>(area, cache);
    cache.humans.clear();
    cache.animals.clear();
    cache.spirits.clear();
    cache.items.clear();
    cache.isCached = false;
}

void World::ParkArea(Area& area, AreaCache& cache) {
    DockPanel* dock = area.IsLocked() ? nullptr : dockPanel.Get();
    if (cache.isCached || area.IsInitArea()) {
        RecordKind<Human>(area, cache, area.childHumans);
        RecordKind<Animal>(area, cache, area.childAnimals);
        RecordKind<Spirit>(area, cache, area.childSpirits);
        RecordKind<Item>(area, cache, area.childItems);
        MoveOutKind<Human>(area, dock);
        MoveOutKind<Animal>(area, dock);
        MoveOutKind<Spirit>(area, dock);
        MoveOutKind<Item>(area, dock);
    } else {
        RecordKind<Human>(area, cache, area.starterHumans);
        RecordKind<Animal>(area, cache, area.starterAnimals);
        RecordKind<Spirit>(area, cache, area.starterSpirits);
        RecordKind<Item>(area, cache, area.childItems);
        MoveOutStarters(area.starterHumans, dock);
        MoveOutStarters(area.starterAnimals, dock);
        MoveOutStarters(area.starterSpirits, dock);
        const std::vector<engine::Ref<Item>> items = area.childItems;
        for (size_t i = items.size(); i-- > 0;) {
            Item* item = items[i].Get();
            if (!item) continue;
            area.RemoveItem(item);
            Park(*item, dock, false);
        }
    }
    cache.isCached = true;
}

void World::UpdateCache() {
    World* w = instance.Get();
    if (!w || w->isUpdatingCache) return;
    w->isUpdatingCache = true;
    const size_t current = static_cast<size_t>(w->currentWorldArea);
    Area* shown = current < w->areas.size() ? w->areas[current].Get() : nullptr;
    if (shown && current < w->cacheData.areas.size() && w->cacheData.areas[current].isCached &&
        shown->areaId >= 0)
        w->ReturnCachedObjects(*shown, w->cacheData.areas[current]);
    const std::vector<engine::Ref<Area>> list = w->areas;
    for (const auto& a : list) {
        Area* area = a.Get();
        if (!area || area->areaId < 0 || (shown && area->areaId == shown->areaId)) continue;
        const size_t id = static_cast<size_t>(area->areaId);
        if (id >= w->cacheData.areas.size()) continue;
        w->ParkArea(*area, w->cacheData.areas[id]);
    }
    if (DockPanel* dock = w->dockPanel.Get()) dock->SetAllDockScrollSection(0);
    w->isUpdatingCache = false;
}

template <class T>
void World::RemoveCacheRecords(T* object) {
    using K = CacheKind<T>;
    World* w = instance.Get();
    if (!w || w->isUpdatingCache || !object) return;
    const int objectId = object->GetSceneObject().GetInstanceID();
    bool removed = false;
    for (const auto& a : w->areas) {
        const Area* area = a.Get();
        if (!area || area->areaId < 0 || static_cast<size_t>(area->areaId) >= w->cacheData.areas.size())
            continue;
        AreaCache& cache = w->cacheData.areas[static_cast<size_t>(area->areaId)];
        if (!cache.isCached) continue;
        auto& records = K::List(cache);
        for (size_t i = 0; i < records.size(); i++) {
            const T* o = ObjectOf<T>(records[i]);
            if (o && o->GetSceneObject().GetInstanceID() == objectId) {
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    if constexpr (!std::is_same_v<T, Item>) {
        if (!removed || !IsAuthentication(object)) return;
        const GameData::UnlockableData* progress = K::Progress(*object);
        if (!progress || !progress->IsUnlocked) return;
        for (const auto& a : w->areas) {
            const Area* area = a.Get();
            if (!area || area->areaId < 0 ||
                static_cast<size_t>(area->areaId) >= GameData::World.Areas.size())
                continue;
            auto& saved = K::Saved(GameData::World.Areas[static_cast<size_t>(area->areaId)]);
            for (size_t i = 0; i < saved.size(); i++) {
                if (K::SavedId(saved[i]) == K::Id(*object)) {
                    saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
    }
}

void World::RemoveCacheAndData(Human* human) {
    RemoveCacheRecords(human);
}
void World::RemoveCacheAndData(Animal* animal) {
    RemoveCacheRecords(animal);
}
void World::RemoveCacheAndData(Spirit* spirit) {
    RemoveCacheRecords(spirit);
}
void World::RemoveCacheAndData(Item* item) {
    RemoveCacheRecords(item);
}

}  // namespace game
