/*
 * Sets up the scene's areas, switches between them and finds the area an object belongs to.
 * InitWorld has to run first, because it sets the instance that the static lookups read and adds
 * the cache records. A switch changes the current area, raises its event, hides the areas and
 * updates the cache, then leaves the showing to a delayed call.
 */
#include "world/World.h"

#include "app/DockService.h"
#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"

namespace game {

engine::Ref<World> World::instance;

void World::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "cacheObjectParent", cacheObjectParent);
    engine::Visit(v, "areas", areas);
    engine::Visit(v, "starterArea", starterArea);
    engine::Visit(v, "starterAreaSection", starterAreaSection);
    engine::Visit(v, "starterCycle", starterCycle);
}

Area* World::AreaAt(AreaId id) const {
    const int index = static_cast<int>(id);
    // Ids are used as list indices: with ten areas 0 to 9 pass, while -1 and 10 give null, as does
    // an entry whose area is gone.
    if (index < 0 || index >= static_cast<int>(areas.size())) return nullptr;
    return areas[static_cast<size_t>(index)].Get();
}

void World::InitWorld() {
    if (isInitialized) return;
    instance = this;
    current = this;
    if (PlayScreen* play = GameManager::GetPlayScreen()) dockPanel = play->DockPanel();
    if (engine::SceneObject* cache = cacheObjectParent.Get()) cache->SetActive(false);
    for (auto& a : areas) {
        // Added even when the area reference is empty, so that a record and its area share an
        // index: with three entries and the second empty there are still three records.
        cacheData.areas.emplace_back();
        if (Area* area = a.Get()) area->InitData();
    }
    // Comes after the areas' InitData, so on a first run that code executes before the starter
    // cycle is stored.
    if (!GameData::World.IsSet) {
        GameData::World.IsSet = true;
        GameData::World.Cycle = starterCycle;
    }
    isInitialized = true;
}

void World::SwitchArea(AreaId area) {
    // Has to be set before UpdateCache, which returns the objects of the current area and parks
    // those of the others.
    currentWorldArea = area;
    GameManager::TriggerEvent(GameEvent::SwitchArea);
    HideAllArea();
    UpdateCache();
    // Unscaled time lets the new area appear even while the time scale is zero.
    engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(),
                                [self = engine::Ref<World>(this)] {
                                    if (World* w = self.Get()) w->ActivateCurrentArea();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

void World::ActivateCurrentArea() {
    Area* area = AreaAt(currentWorldArea);
    if (!area) return;
    area->GetSceneObject().SetActive(true);
    // UnlockArea is the reverse of IsLocked, sent as a number: 0 for a locked area, 1 for an
    // unlocked one.
    engine::Services::Analytics().LogEvent(
        "World_SwitchArea", {{"Area", EnumNameOrNumber(currentWorldArea)},
                             {"UnlockArea", static_cast<std::int64_t>(area->IsLocked() ? 0 : 1)}});
}

void World::SwitchTimeCycle(TimeCycle cycle) {
    GameData::World.Cycle = cycle;
    GameManager::TriggerEvent(GameEvent::SwitchTimeCycle);
}

void World::HideAllArea() {
    for (auto& a : areas)
        if (Area* area = a.Get()) area->GetSceneObject().SetActive(false);
}

Area* World::CurrentArea() {
    World* w = instance.Get();
    return w ? w->AreaAt(w->currentWorldArea) : nullptr;
}

const engine::AssetName* World::CurrentAreaMusic() const {
    const Area* area = CurrentArea();
    return area ? &area->GetMusic() : nullptr;
}

float World::CurrentAreaLength() const {
    const Area* area = CurrentArea();
    return area ? area->areaLength : 0.0f;
}

Area* World::GetAreaParent(const engine::SceneObject& obj) {
    World* w = instance.Get();
    if (!w) return nullptr;
    for (auto& a : w->areas)
        if (Area* area = a.Get(); area && area->IsInParent(obj.GetTransform())) return area;
    // An object outside the areas gets this answer too, so a non-null result does not prove that
    // the area holds it.
    return CurrentArea();
}

bool World::IsInParent(const engine::Transform& t) {
    World* w = instance.Get();
    return w && t.IsChildOf(w->GetTransform());
}

engine::Transform* World::GetCacheObjectParent() {
    World* w = instance.Get();
    if (!w) return nullptr;
    engine::SceneObject* cache = w->cacheObjectParent.Get();
    return cache ? &cache->GetTransform() : nullptr;
}

bool World::IsUpdatingCache() {
    World* w = instance.Get();
    return w && w->isUpdatingCache;
}

// The area cache is in World_Cache.cpp; the operations of each kind (RemoveFromAllArea,
// RemoveCacheAndData, Authentication ...) are in the kind's own folder.

}  // namespace game
