#pragma once

// What an area's set-up and the area cache do with one kind of travelling object (humans,
// animals, spirits, items), each step for every object of the kind in the area. The kind's own
// folder supplies its table (world/AreaKinds.h writes the steps once for every kind) and the game
// registers the tables at start-up, in the order in which the areas restore, place, park and
// bring back their objects; the world walks them and names no kind.

#include <vector>

#include "world/World.h"

namespace game {

class Area;
class DockService;

struct AreaKind {
    using AreaCache = World::WorldCacheData::AreaCacheData;

    // The restore at game start: the saved objects of the kind spawned into the area; null for a
    // kind that keeps no placement records.
    void (*initData)(Area& area) = nullptr;
    // The area's first activation: its starters placed (or its recycle items set up); null for a
    // kind with nothing to set up.
    void (*initArea)(Area& area) = nullptr;
    // Parking: records what the area's objects of the kind stand on and where (its starters when
    // the area was never set up), then takes them out into the cache parent (and the dock).
    void (*record)(Area& area, AreaCache& cache, bool setUp) = nullptr;
    void (*moveOut)(Area& area, DockService* dock, bool setUp) = nullptr;
    // Bringing back: the recorded objects into the area where they stood, then onto what held
    // them, then the records dropped.
    void (*returnObjects)(Area& area, AreaCache& cache, DockService* dock) = nullptr;
    void (*reattach)(Area& area, AreaCache& cache) = nullptr;
    void (*forget)(AreaCache& cache) = nullptr;
};

// Adds a kind after those added before; a kind added again keeps its place.
void AddAreaKind(const AreaKind& kind);
// The kinds in the order they were added.
const std::vector<const AreaKind*>& AreaKinds();

}  // namespace game
