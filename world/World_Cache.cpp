// The area cache: what happens to the travelling objects of the areas that are not shown. Each
// kind's own steps come from its AreaKind table (world/AreaKinds.h); the cache walks the kinds in
// the order they were registered.

#include <vector>

#include "app/DockService.h"
#include "engine/core/SceneObject.h"
#include "world/Area.h"
#include "world/AreaKind.h"
#include "world/World.h"

namespace game {

namespace {

// A local static is built on first use, so kinds can be added during static initialisation
// whatever order the source files start in.
std::vector<const AreaKind*>& KindList() {
    static std::vector<const AreaKind*> kinds;
    return kinds;
}

}  // namespace

// Stores the address, so the kind must outlive the list; adding the same object again changes
// nothing.
void AddAreaKind(const AreaKind& kind) {
    auto& kinds = KindList();
    for (const AreaKind* k : kinds)
        if (k == &kind) return;
    kinds.push_back(&kind);
}

const std::vector<const AreaKind*>& AreaKinds() {
    return KindList();
}

// Three full passes: every kind has returned its objects before any reattaches, and the records
// are forgotten last because the earlier steps are handed the same cache.
void World::ReturnCachedObjects(Area& area, WorldCacheData::AreaCacheData& cache) {
    DockService* dock = dockPanel.Get();
    for (const AreaKind* kind : AreaKinds()) kind->returnObjects(area, cache, dock);
    for (const AreaKind* kind : AreaKinds()) kind->reattach(area, cache);
    for (const AreaKind* kind : AreaKinds()) kind->forget(cache);
    cache.isCached = false;
}

void World::ParkArea(Area& area, WorldCacheData::AreaCacheData& cache) {
    DockService* dock = area.IsLocked() ? nullptr : dockPanel.Get();
    // Read before isCached is set below, so the kinds can tell an area's first parking from later
    // ones.
    const bool setUp = cache.isCached || area.IsInitArea();
    // All kinds record before any moves out, so each record is taken with the other kinds' objects
    // not yet moved by this call.
    for (const AreaKind* kind : AreaKinds()) kind->record(area, cache, setUp);
    for (const AreaKind* kind : AreaKinds()) kind->moveOut(area, dock, setUp);
    cache.isCached = true;
}

void World::UpdateCache() {
    World* w = instance.Get();
    // The flag turns a nested call, made from a kind's step, into a no-op.
    if (!w || w->isUpdatingCache) return;
    w->isUpdatingCache = true;
    // A negative index becomes a huge size_t and fails the range test; shown is then null and no
    // area is exempt from parking.
    const size_t current = static_cast<size_t>(w->currentWorldArea);
    Area* shown = current < w->areas.size() ? w->areas[current].Get() : nullptr;
    if (shown && current < w->cacheData.areas.size() && w->cacheData.areas[current].isCached &&
        shown->areaId >= 0)
        w->ReturnCachedObjects(*shown, w->cacheData.areas[current]);
    // Iterates over a copy, so a change to the world's list during parking cannot invalidate the
    // loop.
    const std::vector<engine::Ref<Area>> list = w->areas;
    for (const auto& a : list) {
        Area* area = a.Get();
        if (!area || area->areaId < 0 || (shown && area->areaId == shown->areaId)) continue;
        const size_t id = static_cast<size_t>(area->areaId);
        if (id >= w->cacheData.areas.size()) continue;
        w->ParkArea(*area, w->cacheData.areas[id]);
    }
    if (DockService* dock = w->dockPanel.Get()) dock->SetAllDockScrollSection(0);
    w->isUpdatingCache = false;
}

}  // namespace game
