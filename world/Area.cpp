#include "world/Area.h"

#include <algorithm>
#include <cstdio>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "world/AreaKinds.h"
#include "world/DraggableObject.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

namespace game {

using area_kinds::Kind;
using engine::Vector3;

namespace {

// Positions GetAreaPosition gives pass through world space on their way to an object's parent;
// this much rounding still counts as inside the area.
constexpr float kRangeTolerance = 0.01f;

engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& o) {
    engine::SceneObject* obj = o.Get();
    return obj ? &obj->GetTransform() : nullptr;
}

template <class T>
bool IsUnlocked(const Area& area, const T& object) {
    const GameData::UnlockableData* progress =
        Kind<T>::Progress(Kind<T>::Id(object), "area " + area.DisplayName());
    return progress && progress->IsUnlocked;
}

template <class T>
int IndexOfRecord(const Area& area, const T* object) {
    if (area.areaId < 0 || !object) return -1;
    GameData::WorldData::AreaData* saved = area.SavedArea();
    if (!saved) return -1;
    const auto& records = Kind<T>::Records(*saved);
    for (size_t i = 0; i < records.size(); i++)
        if (Kind<T>::RecordId(records[i]) == Kind<T>::Id(*object)) return static_cast<int>(i);
    return -1;
}

template <class T>
void AddObject(Area& area, T* object) {
    if (!object || area_kinds::IndexOfObject(Kind<T>::Children(area), object) >= 0) return;
    if (Kind<T>::Removing(*object) || !World::IsAuthentication(object)) return;
    World::RemoveFromAllArea(object);
    World::RemoveCacheAndData(object);
    Kind<T>::Children(area).emplace_back(object);
    Kind<T>::Subscribe(area, *object);
    if constexpr (!std::is_same_v<T, Item>) {
        if (area.areaId < 0 || World::IsUpdatingCache()) return;
        if (!IsUnlocked(area, *object) || IndexOfRecord(area, object) >= 0) return;
        if (GameData::WorldData::AreaData* saved = area.SavedArea())
            Kind<T>::Records(*saved).push_back(Kind<T>::MakeRecord(*object, area.GetAreaPosition(*object)));
    }
}

template <class T>
void RemoveObject(Area& area, T* object) {
    auto& children = Kind<T>::Children(area);
    const int index = area_kinds::IndexOfObject(children, object);
    if (index < 0) return;
    if constexpr (!std::is_same_v<T, Item>) {
        if (area.areaId >= 0 && !World::IsUpdatingCache() && World::IsAuthentication(object) &&
            IsUnlocked(area, *object)) {
            const int record = IndexOfRecord(area, object);
            if (GameData::WorldData::AreaData* saved = area.SavedArea(); saved && record >= 0) {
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
    if (area_kinds::IndexOfObject(Kind<T>::Children(area), object) < 0) return;
    if (area.areaId < 0 || World::IsUpdatingCache() || !World::IsAuthentication(object)) return;
    if (!IsUnlocked(area, *object)) return;
    GameData::WorldData::AreaData* saved = area.SavedArea();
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

}  // namespace

void Area::RecycleItemData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "itemObject", itemObject);
    engine::Visit(v, "delay", delay);
}

void Area::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "areaLength", areaLength);
    engine::Visit(v, "mainLight", mainLight);
    engine::Visit(v, "dayIntensity", dayIntensity);
    engine::Visit(v, "nightIntensity", nightIntensity);
    engine::Visit(v, "sky", sky);
    engine::Visit(v, "daySkyColor", daySkyColor);
    engine::Visit(v, "nightSkyColor", nightSkyColor);
    engine::VisitAsset(v, "dayMusic", dayMusic, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "nightMusic", nightMusic, engine::AssetKind::AudioClip);
    engine::Visit(v, "effectParent", effectParent);
    engine::Visit(v, "environmentParent", environmentParent);
    engine::Visit(v, "draggableObjectParent", draggableObjectParent);
    engine::Visit(v, "idleSpots", idleSpots);
    engine::Visit(v, "clingSpots", clingSpots);
    engine::Visit(v, "sitSpots", sitSpots);
    engine::Visit(v, "sleepSpots", sleepSpots);
    engine::Visit(v, "waterAreas", waterAreas);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
    engine::Visit(v, "starterSpirits", starterSpirits);
    engine::Visit(v, "recycleItemsData", recycleItemsData);
    engine::Visit(v, "areaId", areaId);
}

engine::Transform* Area::EffectParent() const {
    return TransformOf(effectParent);
}
engine::Transform* Area::EnvironmentParent() const {
    return TransformOf(environmentParent);
}
engine::Transform* Area::DraggableObjectParent() const {
    return TransformOf(draggableObjectParent);
}

engine::Transform& Area::AreaSpace() const {
    engine::Transform* parent = DraggableObjectParent();
    return parent ? *parent : GetTransform();
}

std::string Area::DisplayName() const {
    if (areaId >= 0 && areaId < kAreaIdCount)
        return std::string(EnumNameOrNumber(static_cast<AreaId>(areaId)));
    return GetSceneObject().GetName();
}

GameData::WorldData::AreaData* Area::SavedArea() const {
    if (areaId < 0) return nullptr;
    auto& saved = GameData::World.Areas;
    if (areaId < static_cast<int>(saved.size())) return &saved[static_cast<size_t>(areaId)];
    if (!reportedBadId) {
        reportedBadId = true;
        engine::Log::Warning("Area : \"" + GetSceneObject().GetName() + "\" has areaId " +
                             std::to_string(areaId) + ", but the save holds " + std::to_string(saved.size()) +
                             " areas; it keeps no record");
    }
    return nullptr;
}

// ---- membership and records ----

void Area::AddHuman(Human* human) {
    AddObject(*this, human);
}
void Area::AddAnimal(Animal* animal) {
    AddObject(*this, animal);
}
void Area::AddSpirit(Spirit* spirit) {
    AddObject(*this, spirit);
}
void Area::AddItem(Item* item) {
    AddObject(*this, item);
}
void Area::RemoveHuman(Human* human) {
    RemoveObject(*this, human);
}
void Area::RemoveAnimal(Animal* animal) {
    RemoveObject(*this, animal);
}
void Area::RemoveSpirit(Spirit* spirit) {
    RemoveObject(*this, spirit);
}
void Area::RemoveItem(Item* item) {
    RemoveObject(*this, item);
}
void Area::MemoHuman(Human* human) {
    MemoObject(*this, human);
}
void Area::MemoAnimal(Animal* animal) {
    MemoObject(*this, animal);
}
void Area::MemoSpirit(Spirit* spirit) {
    MemoObject(*this, spirit);
}
void Area::MemoAllHuman() {
    MemoAll<Human>(*this);
}
void Area::MemoAllAnimal() {
    MemoAll<Animal>(*this);
}
void Area::MemoAllSpirit() {
    MemoAll<Spirit>(*this);
}

void Area::OnHumanDragEnd(Human& human) {
    MemoHuman(&human);
}
void Area::OnAnimalDragEnd(Animal& animal) {
    MemoAnimal(&animal);
}
void Area::OnSpiritDragEnd(Spirit& spirit) {
    MemoSpirit(&spirit);
}
void Area::OnAnimalRemove(Animal& animal) {
    RemoveAnimal(&animal);
}
void Area::OnSpiritRemove(Spirit& spirit) {
    RemoveSpirit(&spirit);
}
void Area::OnItemRemove(Item& item) {
    RemoveItem(&item);
}

int Area::IndexOfHuman(const Human* human) const {
    return area_kinds::IndexOfObject(childHumans, human);
}
int Area::IndexOfAnimal(const Animal* animal) const {
    return area_kinds::IndexOfObject(childAnimals, animal);
}
int Area::IndexOfSpirit(const Spirit* spirit) const {
    return area_kinds::IndexOfObject(childSpirits, spirit);
}
int Area::IndexOfItem(const Item* item) const {
    return area_kinds::IndexOfObject(childItems, item);
}
int Area::IndexOfHumanRecord(const Human* human) const {
    return IndexOfRecord(*this, human);
}
int Area::IndexOfAnimalRecord(const Animal* animal) const {
    return IndexOfRecord(*this, animal);
}
int Area::IndexOfSpiritRecord(const Spirit* spirit) const {
    return IndexOfRecord(*this, spirit);
}

// ---- geometry ----

Vector3 Area::GetAreaPosition(DraggableObject& object) {
    const engine::Transform& space = AreaSpace();
    const Vector3 world = object.GetTransform().GetPosition();
    const Vector3 p = space.InverseTransformPoint(world);
    const float bx = space.InverseTransformPoint(object.GetBasePosition()).x;
    const float left = object.GetLeftExtents(false);
    const float right = object.GetRightExtents(false);
    const float bottom = object.GetBottomExtents(false);

    float x = p.x;
    if (bx - left < 0)
        x = left;
    else if (bx + right > areaLength)
        x = areaLength - right;

    const float half = WorldGeometry::ScreenHeight() / 2;
    float ground = half;
    if (GetSceneObject().ActiveInHierarchy() && !object.levitate)
        if (const auto hit = WorldGeometry::FieldLineCastDown(world.x)) ground = hit->point.y;
    const float low = bottom + WorldGeometry::Floor();
    const float high = bottom + ground;
    const float y = p.y < low ? low : std::min(p.y, high);
    return {x, y, p.z};
}

bool Area::IsInRange(DraggableObject& object) {
    const Vector3 base = AreaSpace().InverseTransformPoint(object.GetBasePosition());
    return base.y >= WorldGeometry::Floor() - kRangeTolerance &&
           SpansWithinLength(base.x - object.GetLeftExtents(false), base.x + object.GetRightExtents(false));
}

bool Area::SpansWithinLength(float left, float right) const {
    return left >= -kRangeTolerance && right <= areaLength + kRangeTolerance;
}

bool Area::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

const engine::AssetName& Area::GetMusic() const {
    static const engine::AssetName none;
    switch (GameData::World.Cycle) {
        case TimeCycle::Day:
            return dayMusic;
        case TimeCycle::Night:
            return nightMusic;
    }
    return none;
}

// ---- lifecycle ----

void Area::Awake() {
    // Nothing stands within an area of no length: every object is out of its range for good.
    if (!(areaLength > 0)) {
        char length[32];
        std::snprintf(length, sizeof length, "%g", static_cast<double>(areaLength));
        engine::Log::Warning("Area : " + DisplayName() + " has an areaLength of " + length +
                             "; nothing stands within it");
    }
    InitArea();
    // Without a ground, whatever is let go here falls out of the area for good.
    const auto colliders = GetSceneObject().GetComponentsInChildren<engine::Collider2D>(true);
    if (std::none_of(colliders.begin(), colliders.end(),
                     [](const engine::Collider2D* c) { return c->GetSceneObject().CompareTag("Field"); }))
        engine::Log::Warning("Area : " + DisplayName() +
                             " has no ground (no collider tagged \"Field\" below it); "
                             "what falls there never lands");
}

void Area::OnEnable() {
    RefreshTimeCycle(false);
    GameManager::StartListening(GameEvent::SwitchTimeCycle, this, &Area::OnSwitchTimeCycle);
}

void Area::OnDisable() {
    GameManager::StopListening(GameEvent::SwitchTimeCycle, this, &Area::OnSwitchTimeCycle);
}

}  // namespace game
