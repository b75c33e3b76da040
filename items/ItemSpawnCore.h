#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class Area;
class Item;
class KeepSpot;

// What every spawner that keeps offering one kind of item does, whether it is an item or a
// machine: it holds a fresh item in its keep spot, and once the player takes that item out it
// spawns the next one a moment later. With a limit it watches the items taken out and stops while
// as many as the limit are still in the world; when one of them is removed it spawns again.
// Without a limit it stops for good after a thousand items taken.
//
// The host says how a pending spawn is scheduled, how it listens to a watched item's removal,
// where the new item goes and what an animated spawn plays; it calls CountTakenItem when an item
// leaves the spot and UncountRemovedItem when a watched item leaves the world, each followed by
// RefreshSpawn.
class ItemSpawnCore {
public:
    // How many taken items stop a spawner without a limit.
    static constexpr int kUnlimitedCap = 1000;

    // ---- set on the template ----
    engine::Ref<KeepSpot> keepSpot;
    // Shown while the keep spot holds an item.
    engine::Ref<engine::SceneObject> spawnObject;
    engine::Ref<engine::ParticleEffect> spawnEffect;
    engine::AssetName spawnShotSound;
    // Seconds from the keep spot becoming empty to the next spawn.
    float spawnDelay = 1;
    ItemData spawnItemData;
    // Whether the keep spot takes a new item with its placing animation.
    bool spawnAnimation = true;
    bool limitSpawn = false;
    int maxSpawnItem = 10;

    // maxSpawnItem with a limit, else kUnlimitedCap.
    int SpawnCap() const;
    // Whether the keep spot holds at least one item.
    bool IsOffering() const;

    // One item of spawnItemData into the keep spot, unless the spot holds one or the count has
    // reached the cap; `animate` plays the spawn effect and sound.
    void Spawn(bool animate);
    // Schedules the next spawn when none is pending, the spot is empty and the count is below
    // the cap; shows spawnObject exactly while the spot holds an item.
    void RefreshSpawn();
    // An item left the keep spot. One that leaves because it is being removed is not counted:
    // its removal has already been announced and would never uncount it. With a limit the count
    // is the number of watched items, so one taken out again is counted once.
    void CountTakenItem(Item& item);
    // A watched item left the world: uncounted and no longer watched. An item not watched
    // changes nothing.
    void UncountRemovedItem(Item& item);
    // The host's handlers: an item left the keep spot; a watched item left the world. Each
    // counts and then refreshes.
    void ItemLeftSpot(Item& item);
    void WatchedItemRemoved(Item& item);
    // Watches a taken item, unless it is watched already or maxSpawnItem items are.
    void TrackSpawnedItem(Item& item);
    void UntrackSpawnedItem(Item& item);
    // Every watched item, last first.
    void UntrackAllSpawnedItems();
    // By the item's scene object instance id; -1 when it is not watched.
    int IndexOfSpawnedItem(const Item* item);

    // ---- what the host gives ----
    // The host's run-time count and list of watched items, under its own field names: the items
    // taken out (with a limit, those of them still in the world: as many as are watched), and the
    // taken items being watched, with a limit only.
    virtual int& TakenTally() = 0;
    virtual std::vector<engine::Ref<Item>>& WatchedItems() = 0;
    virtual bool IsSpawnPending() const = 0;
    // Cancels a pending spawn, then schedules Spawn(true) after `delay` seconds.
    virtual void ScheduleSpawn(float delay) = 0;
    // Starts or stops listening to the item's removal with the host's handler.
    virtual void WatchSpawnedItem(Item& item, bool watch) = 0;
    // The area under whose object parent new items go.
    virtual Area* SpawnArea() = 0;
    // The effect (not starting by itself) and the sound of an animated spawn.
    virtual void PlaySpawnFeedback() = 0;
    // The spawner's name in log lines.
    virtual std::string SpawnerName() const = 0;

    // The fields set on the template, under the names above.
    void VisitSpawnFields(engine::FieldVisitor& v);

protected:
    ItemSpawnCore() = default;
    ItemSpawnCore(const ItemSpawnCore&) = default;
    ItemSpawnCore& operator=(const ItemSpawnCore&) = default;
    virtual ~ItemSpawnCore() = default;
};

}  // namespace game
