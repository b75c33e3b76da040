// The restore and starters of Area: saved characters spawned back at start, the starters placed
// on the area's first activation, and the recycle items.
#include <algorithm>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "world/AreaKinds.h"
#include "world/World.h"

namespace game {

using area_kinds::Kind;

namespace {

// The object template of a saved record, or none: a negative id restores nothing, an id past the
// configuration's list or the save's list is skipped with a log line, and so is an entry
// without a template.
template <class T>
engine::SceneObject* TemplateOfRecord(const Area& area, int id) {
    if (id < 0) return nullptr;
    const char* kind = Kind<T>::kName;
    const size_t count = std::min(Kind<T>::ConfigCount(), Kind<T>::SavedCount());
    if (static_cast<size_t>(id) >= count) {
        engine::Log::Warning("Area : " + area.DisplayName() + ": a saved " + kind + " has id " +
                             std::to_string(id) + ", but only " + std::to_string(count) + " " + kind +
                             " characters are known; the record is skipped");
        return nullptr;
    }
    return Kind<T>::Prefab(id);
}

template <class T>
bool IsUnlockedCharacter(const Area& area, const T& object) {
    const int id = Kind<T>::Id(object);
    if (id < 0) return false;
    const GameData::UnlockableData* progress =
        Kind<T>::Progress(id, "area " + area.DisplayName() + " starter");
    return progress && progress->IsUnlocked;
}

template <class T>
void Restore(Area& area) {
    if (area.areaId < 0) return;
    GameData::WorldData::AreaData* saved = area.SavedArea();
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
        engine::SceneObject* copy = PoolExtensions::Spawn(
            prefab, &space, space.TransformPoint(record.AreaPosition), engine::Quaternion{});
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
void Place(Area& area, void (Area::*add)(T*)) {
    const auto starters = Kind<T>::Starters(area);
    GameData::WorldData::AreaData* saved = area.areaId >= 0 ? area.SavedArea() : nullptr;
    if (!saved) {
        for (const auto& s : starters)
            if (T* starter = s.Get()) (area.*add)(starter);
        return;
    }
    bool& placedBefore = Kind<T>::StarterFlag(*saved);
    if (!placedBefore) {
        // First visit ever: the starters stay where the scene put them, discovered from now on.
        for (const auto& s : starters) {
            T* starter = s.Get();
            if (!starter) continue;
            (area.*add)(starter);
            const int id = Kind<T>::Id(*starter);
            if (id < 0) continue;
            if (GameData::UnlockableData* progress =
                    Kind<T>::Progress(id, "area " + area.DisplayName() + " starter"))
                progress->IsDiscovered = true;
        }
        placedBefore = true;
        GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
        return;
    }
    for (const auto& s : starters) {
        T* starter = s.Get();
        if (!starter) continue;
        (area.*add)(starter);
        if (!World::IsAuthentication(starter)) continue;
        auto& records = Kind<T>::Records(*saved);
        int index = -1;
        for (size_t i = 0; i < records.size() && index < 0; i++)
            if (Kind<T>::RecordId(records[i]) == Kind<T>::Id(*starter)) index = static_cast<int>(i);
        if (index < 0) continue;
        Kind<T>::HandToSpots(area, *starter, records[static_cast<size_t>(index)]);
    }
}

}  // namespace

void Area::InitData() {
    if (isInitData) return;
    RestoreHumans();
    RestoreAnimals();
    RestoreSpirits();
    isInitData = true;
}

void Area::RestoreHumans() {
    Restore<Human>(*this);
}
void Area::RestoreAnimals() {
    Restore<Animal>(*this);
}
void Area::RestoreSpirits() {
    Restore<Spirit>(*this);
}

void Area::InitArea() {
    if (isInitArea) return;
    InitData();
    PlaceHumans();
    PlaceAnimals();
    PlaceSpirits();
    InitRecycleItems();
    isInitArea = true;
}

void Area::PlaceHumans() {
    Place<Human>(*this, &Area::AddHuman);
}
void Area::PlaceAnimals() {
    Place<Animal>(*this, &Area::AddAnimal);
}
void Area::PlaceSpirits() {
    Place<Spirit>(*this, &Area::AddSpirit);
}

// ---- recycle items ----

void Area::InitRecycleItems() {
    engine::Transform* parent = DraggableObjectParent();
    for (RecycleItemData& entry : recycleItemsData) {
        Item* item = entry.itemObject.Get();
        if (!item) continue;
        engine::Transform& t = item->GetTransform();
        t.SetParent(parent, true);
        entry.recyclePosition = t.GetLocalPosition();
        item->AddOnRecycle(this, &Area::OnItemRecycle);
    }
}

int Area::IndexOfRecycleItem(const Item* item) const {
    if (!item) return -1;
    const int id = item->GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < recycleItemsData.size(); i++)
        if (const Item* e = recycleItemsData[i].itemObject.Get();
            e && e->GetSceneObject().GetInstanceID() == id)
            return static_cast<int>(i);
    return -1;
}

void Area::OnItemRecycle(Item& item) {
    const int index = IndexOfRecycleItem(&item);
    if (index < 0) {
        PoolExtensions::Recycle(&item);
        return;
    }
    const RecycleItemData& entry = recycleItemsData[static_cast<size_t>(index)];
    engine::Tweens::DelayedCall(entry.delay,
                                [self = engine::Ref<Area>(this), itemRef = engine::Ref<Item>(item),
                                 position = entry.recyclePosition] {
                                    Area* area = self.Get();
                                    Item* back = itemRef.Get();
                                    if (!area || !back || back->GetSceneObject().ActiveSelf()) return;
                                    engine::Transform& t = back->GetTransform();
                                    t.SetParent(area->DraggableObjectParent(), true);
                                    t.SetLocalPosition(position);
                                    t.SetLocalScale({0.001f, 0.001f, 0.001f});
                                    back->NormalMode();
                                    back->IdleState(true);
                                    back->GetSceneObject().SetActive(true);
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

}  // namespace game
