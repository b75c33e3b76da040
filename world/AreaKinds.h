#pragma once

// The steps the areas, the area cache and the registry take with every kind of travelling object
// (humans, animals, spirits, items), written once over the kind's traits `area_kinds::Kind<T>`.
// Each kind's own folder specialises Kind<T> in the one file that instantiates these templates
// for it and defines the world's operations of that kind (Area::AddHuman, World::Authentication
// and the rest), then hands the world its AreaKind table (MakeAreaKind). This header names no
// kind: it compiles only where the kind's traits and its class are complete.
//
// A kind's traits give: its id (Id), whether its removal has begun (Removing), its area lists
// (Children, AddToArea, RemoveFromArea), its events (Subscribe, Unsubscribe), its progress
// (Progress), its dock operations (ToDock, FromDock, Collectable), its cache record (CacheRecord,
// kCacheObject, CacheList), its registry list (Registered, RegisteredId) and, when kKeepsRecords,
// its placement records and starters (Record, kName, Starters, Records, StarterFlag, RecordId,
// ConfigCount, SavedCount, Prefab, MakeRecord, HandToSpots).

#include <algorithm>
#include <string>
#include <vector>

#include "app/DockService.h"
#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game-data/GameData.h"
#include "world/Area.h"
#include "world/AreaKind.h"
#include "world/World.h"

namespace game::area_kinds {

using AreaData = GameData::WorldData::AreaData;
using AreaCache = World::WorldCacheData::AreaCacheData;
using Registry = World::WorldAuthenticationData;

template <class T>
struct Kind;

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

// ---- membership and records ----

template <class T>
bool IsUnlocked(const Area& area, const T& object) {
    const GameData::UnlockableData* progress = Kind<T>::Progress(Kind<T>::Id(object), "area " + area.DisplayName());
    return progress && progress->IsUnlocked;
}

template <class T>
int IndexOfRecord(const Area& area, const T* object) {
    if (area.areaId < 0 || !object) return -1;
    AreaData* saved = area.SavedArea();
    if (!saved) return -1;
    const auto& records = Kind<T>::Records(*saved);
    for (size_t i = 0; i < records.size(); i++)
        if (Kind<T>::RecordId(records[i]) == Kind<T>::Id(*object)) return static_cast<int>(i);
    return -1;
}

template <class T>
void AddObject(Area& area, T* object) {
    if (!object || IndexOfObject(Kind<T>::Children(area), object) >= 0) return;
    if (Kind<T>::Removing(*object) || !World::IsAuthentication(object)) return;
    World::RemoveFromAllArea(object);
    World::RemoveCacheAndData(object);
    Kind<T>::Children(area).emplace_back(object);
    Kind<T>::Subscribe(area, *object);
    if constexpr (Kind<T>::kKeepsRecords) {
        if (area.areaId < 0 || World::IsUpdatingCache()) return;
        if (!IsUnlocked(area, *object) || IndexOfRecord(area, object) >= 0) return;
        if (AreaData* saved = area.SavedArea())
            Kind<T>::Records(*saved).push_back(Kind<T>::MakeRecord(*object, area.GetAreaPosition(*object)));
    }
}

template <class T>
void RemoveObject(Area& area, T* object) {
    auto& children = Kind<T>::Children(area);
    const int index = IndexOfObject(children, object);
    if (index < 0) return;
    if constexpr (Kind<T>::kKeepsRecords) {
        if (area.areaId >= 0 && !World::IsUpdatingCache() && World::IsAuthentication(object) &&
            IsUnlocked(area, *object)) {
            const int record = IndexOfRecord(area, object);
            if (AreaData* saved = area.SavedArea(); saved && record >= 0) {
                auto& records = Kind<T>::Records(*saved);
                records.erase(records.begin() + record);
            }
        }
    }
    Kind<T>::Unsubscribe(area, *object);
    children.erase(children.begin() + index);
}

template <class T>
void MemoObject(Area& area, T* object) {
    if (IndexOfObject(Kind<T>::Children(area), object) < 0) return;
    if (area.areaId < 0 || World::IsUpdatingCache() || !World::IsAuthentication(object)) return;
    if (!IsUnlocked(area, *object)) return;
    AreaData* saved = area.SavedArea();
    if (!saved) return;
    auto record = Kind<T>::MakeRecord(*object, area.GetAreaPosition(*object));
    const int index = IndexOfRecord(area, object);
    auto& records = Kind<T>::Records(*saved);
    if (index >= 0)
        records[static_cast<size_t>(index)] = record;
    else
        records.push_back(record);
}

template <class T>
void MemoAll(Area& area) {
    // A record may run nothing, but walk a copy all the same.
    const auto children = Kind<T>::Children(area);
    for (const auto& c : children)
        if (T* object = c.Get()) MemoObject(area, object);
}

// Takes the object out of every area.
template <class T>
void RemoveEverywhere(T* object) {
    World* w = World::instance.Get();
    if (!w || !object) return;
    // An area's removal may run listeners: walk a copy of the list.
    const std::vector<engine::Ref<Area>> list = w->areas;
    for (const auto& a : list)
        if (Area* area = a.Get()) Kind<T>::RemoveFromArea(*area, object);
}

// ---- restore and starters ----

// The object template of a saved record, or none: a negative id restores nothing, an id past the
// configuration's list or the save's list is skipped with a log line, and so is an entry
// without a template.
template <class T>
engine::SceneObject* TemplateOfRecord(const Area& area, int id) {
    if (id < 0) return nullptr;
    const char* kind = Kind<T>::kName;
    const size_t count = std::min(Kind<T>::ConfigCount(), Kind<T>::SavedCount());
    if (static_cast<size_t>(id) >= count) {
        engine::Log::Warning("Area : " + area.DisplayName() + ": a saved " + kind + " has id " + std::to_string(id) +
                             ", but only " + std::to_string(count) + " " + kind +
                             " characters are known; the record is skipped");
        return nullptr;
    }
    return Kind<T>::Prefab(id);
}

template <class T>
bool IsUnlockedCharacter(const Area& area, const T& object) {
    const int id = Kind<T>::Id(object);
    if (id < 0) return false;
    const GameData::UnlockableData* progress = Kind<T>::Progress(id, "area " + area.DisplayName() + " starter");
    return progress && progress->IsUnlocked;
}

template <class T>
void Restore(Area& area) {
    if (area.areaId < 0) return;
    AreaData* saved = area.SavedArea();
    if (!saved) return;
    auto& starters = Kind<T>::Starters(area);
    // An unlocked starter lives on through its placement record: it comes back below from the
    // record of whichever area holds it, or not at all.
    if (Kind<T>::StarterFlag(*saved)) {
        for (size_t i = starters.size(); i-- > 0;) {
            T* starter = starters[i].Get();
            if (!starter || !IsUnlockedCharacter(area, *starter)) continue;
            PoolExtensions::Recycle(starter);
            starters.erase(starters.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    engine::Transform& space = area.AreaSpace();
    // The spawns below run no code of the area, but walk a copy of the records all the same.
    const auto records = Kind<T>::Records(*saved);
    for (const auto& record : records) {
        engine::SceneObject* prefab = TemplateOfRecord<T>(area, Kind<T>::RecordId(record));
        if (!prefab) continue;
        engine::SceneObject* copy =
            PoolExtensions::Spawn(prefab, &space, space.TransformPoint(record.AreaPosition), engine::Quaternion{});
        if (!copy) continue;
        T* restored = copy->GetComponent<T>();
        if (!restored) {
            engine::Log::Warning("Area : " + area.DisplayName() + ": the template \"" + prefab->GetName() +
                                 "\" of a saved " + Kind<T>::kName + " holds no " + Kind<T>::kName +
                                 "; the record is skipped");
            PoolExtensions::Recycle(copy);
            continue;
        }
        starters.emplace_back(restored);
    }
    const auto all = starters;
    for (const auto& s : all) {
        if (T* starter = s.Get()) {
            starter->Init();
            World::Authentication(starter);
        }
    }
}

template <class T>
void Place(Area& area) {
    const auto starters = Kind<T>::Starters(area);
    AreaData* saved = area.areaId >= 0 ? area.SavedArea() : nullptr;
    if (!saved) {
        for (const auto& s : starters)
            if (T* starter = s.Get()) Kind<T>::AddToArea(area, starter);
        return;
    }
    bool& placedBefore = Kind<T>::StarterFlag(*saved);
    if (!placedBefore) {
        // First visit ever: the starters stay where the scene put them, discovered from now on.
        for (const auto& s : starters) {
            T* starter = s.Get();
            if (!starter) continue;
            Kind<T>::AddToArea(area, starter);
            const int id = Kind<T>::Id(*starter);
            if (id < 0) continue;
            if (GameData::UnlockableData* progress = Kind<T>::Progress(id, "area " + area.DisplayName() + " starter"))
                progress->IsDiscovered = true;
        }
        placedBefore = true;
        GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
        return;
    }
    for (const auto& s : starters) {
        T* starter = s.Get();
        if (!starter) continue;
        Kind<T>::AddToArea(area, starter);
        if (!World::IsAuthentication(starter)) continue;
        auto& records = Kind<T>::Records(*saved);
        int index = -1;
        for (size_t i = 0; i < records.size() && index < 0; i++)
            if (Kind<T>::RecordId(records[i]) == Kind<T>::Id(*starter)) index = static_cast<int>(i);
        if (index < 0) continue;
        Kind<T>::HandToSpots(area, *starter, records[static_cast<size_t>(index)]);
    }
}

// ---- the area cache ----

template <class T>
T* ObjectOf(const typename Kind<T>::CacheRecord& record) {
    return (record.*Kind<T>::kCacheObject).Get();
}

// The record of an object at the moment of parking: where it stands in the area, its mode and
// gravity, and what holds it.
template <class T>
typename Kind<T>::CacheRecord MakeCacheRecord(Area& area, T& object) {
    typename Kind<T>::CacheRecord record;
    record.*Kind<T>::kCacheObject = &object;
    record.areaPosition = area.GetAreaPosition(object);
    record.draggableMode = object.draggableMode;
    record.isNoGravity = object.IsNoGravity();
    object.RecordParents(record);
    return record;
}

// Brings the records' objects back into the area, where they stood.
template <class T>
void ReturnKind(Area& area, AreaCache& cache, DockService* dock) {
    using K = Kind<T>;
    for (const auto& record : K::CacheList(cache)) {
        T* object = ObjectOf<T>(record);
        if (!object) continue;
        if (dock && dock->IsInParent(object->GetTransform())) K::FromDock(*dock, object);
        bool toStarters = false;
        if constexpr (K::kKeepsRecords) {
            toStarters = !area.IsInitArea();
            if (toStarters) K::Starters(area).emplace_back(object);
        }
        if (!toStarters) K::AddToArea(area, object);
        engine::Transform* parent = area.DraggableObjectParent();
        object->GetTransform().SetParent(parent);
        object->GetTransform().SetPosition(parent ? parent->TransformPoint(record.areaPosition)
                                                  : record.areaPosition);
    }
}

// Puts the records' objects back onto what held them, when that is still in the area.
template <class T>
void ReattachKind(Area& area, AreaCache& cache) {
    for (const auto& record : Kind<T>::CacheList(cache)) {
        T* object = ObjectOf<T>(record);
        if (!object) continue;
        if (record.draggableMode == DraggableMode::Normal && record.isNoGravity) object->ForceDisableGravity();
        object->ReattachParents(record, area);
    }
}

// Records every object of the list (in list order) before it lets go of what holds it.
template <class T>
void RecordList(Area& area, AreaCache& cache, const std::vector<engine::Ref<T>>& list) {
    const std::vector<engine::Ref<T>> copy = list;
    for (const auto& ref : copy) {
        T* object = ref.Get();
        if (!object) continue;
        Kind<T>::CacheList(cache).push_back(MakeCacheRecord(area, *object));
        object->ReleaseParent();
    }
}

// Parking records the area's objects, or its starters when it was never set up (a kind without
// starters records its objects all the same).
template <class T>
void RecordKind(Area& area, AreaCache& cache, bool setUp) {
    if constexpr (Kind<T>::kKeepsRecords) {
        if (!setUp) {
            RecordList(area, cache, Kind<T>::Starters(area));
            return;
        }
    }
    RecordList(area, cache, Kind<T>::Children(area));
}

template <class T>
bool OffersToDock(const T& object, bool temporaryToo) {
    using K = Kind<T>;
    if (!K::Collectable(object)) return false;
    const int id = K::Id(object);
    const GameData::UnlockableData* progress = id >= 0 ? K::Progress(id, "the area cache") : nullptr;
    return progress && (progress->IsDiscovered || (temporaryToo && progress->IsTemporaryUnlocked));
}

template <class T>
void Park(T& object, DockService* dock, bool temporaryToo) {
    object.GetTransform().SetParent(World::GetCacheObjectParent());
    if (dock && OffersToDock(object, temporaryToo)) Kind<T>::ToDock(*dock, &object);
}

// Takes the area's objects out, last first, into the cache (and the dock). An area never set up
// gives up its starters instead, which leave their lists; a kind without starters then parks its
// objects as an area never set up would.
template <class T>
void MoveOutKind(Area& area, DockService* dock, bool setUp) {
    using K = Kind<T>;
    if constexpr (K::kKeepsRecords) {
        if (!setUp) {
            auto& starters = K::Starters(area);
            for (size_t i = starters.size(); i-- > 0;) {
                T* object = starters[i].Get();
                if (!object) continue;
                starters.erase(starters.begin() + static_cast<std::ptrdiff_t>(i));
                Park(*object, dock, false);
            }
            return;
        }
    }
    const std::vector<engine::Ref<T>> copy = K::Children(area);
    for (size_t i = copy.size(); i-- > 0;) {
        T* object = copy[i].Get();
        if (!object) continue;
        K::RemoveFromArea(area, object);
        Park(*object, dock, setUp);
    }
}

// Drops the object's cache record in every parked area and, for a registered, unlocked character
// that had one, its placement records too.
template <class T>
void RemoveCacheRecords(T* object) {
    using K = Kind<T>;
    World* w = World::instance.Get();
    if (!w || w->isUpdatingCache || !object) return;
    const int objectId = object->GetSceneObject().GetInstanceID();
    bool removed = false;
    for (const auto& a : w->areas) {
        const Area* area = a.Get();
        if (!area || area->areaId < 0 || static_cast<size_t>(area->areaId) >= w->cacheData.areas.size()) continue;
        AreaCache& cache = w->cacheData.areas[static_cast<size_t>(area->areaId)];
        if (!cache.isCached) continue;
        auto& records = K::CacheList(cache);
        for (size_t i = 0; i < records.size(); i++) {
            const T* o = ObjectOf<T>(records[i]);
            if (o && o->GetSceneObject().GetInstanceID() == objectId) {
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    if constexpr (K::kKeepsRecords) {
        if (!removed || !World::IsAuthentication(object)) return;
        const int id = K::Id(*object);
        const GameData::UnlockableData* progress = id >= 0 ? K::Progress(id, "the area cache") : nullptr;
        if (!progress || !progress->IsUnlocked) return;
        for (const auto& a : w->areas) {
            const Area* area = a.Get();
            if (!area || area->areaId < 0 || static_cast<size_t>(area->areaId) >= GameData::World.Areas.size())
                continue;
            auto& saved = K::Records(GameData::World.Areas[static_cast<size_t>(area->areaId)]);
            for (size_t i = 0; i < saved.size(); i++) {
                if (K::RecordId(saved[i]) == K::Id(*object)) {
                    saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
    }
}

// ---- the registry ----

template <class T>
bool RegistryHasId(Registry& r, int id) {
    for (auto& e : Kind<T>::Registered(r))
        if (Kind<T>::RegisteredId(e) == id) return true;
    return false;
}

// The entry holding both the object's id and its scene object's instance id; -1 when none (at
// once for a negative id).
template <class T>
int FindAuthenticationIndex(Registry& r, const T& object) {
    const int id = Kind<T>::Id(object);
    if (id < 0) return -1;
    auto& list = Kind<T>::Registered(r);
    const int instanceId = object.GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < list.size(); i++)
        if (Kind<T>::RegisteredId(list[i]) == id && list[i].ObjectInstanceId == instanceId)
            return static_cast<int>(i);
    return -1;
}

template <class T>
void Register(Registry& r, T& object) {
    auto& entry = Kind<T>::Registered(r).emplace_back();
    Kind<T>::RegisteredId(entry) = Kind<T>::Id(object);
    entry.ObjectInstanceId = object.GetSceneObject().GetInstanceID();
}

template <class T>
bool IsRegistered(const T* object) {
    World* w = World::instance.Get();
    return w && object && FindAuthenticationIndex(w->authenticationData, *object) >= 0;
}

template <class T>
void Unregister(const T* object) {
    World* w = World::instance.Get();
    if (!w || !object) return;
    const int index = FindAuthenticationIndex(w->authenticationData, *object);
    if (index < 0) return;
    auto& list = Kind<T>::Registered(w->authenticationData);
    list.erase(list.begin() + index);
}

// Registers the object unless another object of its id is registered already.
template <class T>
void RegisterUnique(T* object) {
    World* w = World::instance.Get();
    if (!w || !object || Kind<T>::Id(*object) < 0) return;
    if (RegistryHasId<T>(w->authenticationData, Kind<T>::Id(*object))) return;
    Register(w->authenticationData, *object);
}

// ---- the kind's table ----

// What the world walks for the kind: the area's restore and first-activation steps the kind
// names (none for a kind without them), and its parking and return.
template <class T>
AreaKind MakeAreaKind(void (*initData)(Area&), void (*initArea)(Area&)) {
    AreaKind kind;
    kind.initData = initData;
    kind.initArea = initArea;
    kind.record = &RecordKind<T>;
    kind.moveOut = &MoveOutKind<T>;
    kind.returnObjects = &ReturnKind<T>;
    kind.reattach = &ReattachKind<T>;
    kind.forget = [](AreaCache& cache) { Kind<T>::CacheList(cache).clear(); };
    return kind;
}

}  // namespace game::area_kinds
