#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "items/ItemSpawnCore.h"
#include "world/FixedObject.h"

namespace game {

class Item;

// The item spawner: a fixed object that keeps one item of its kind in its keep spot and puts the
// next one there `spawnDelay` seconds (real time) after the player takes it out (see
// ItemSpawnCore). The player may drop items back into the spot. A limited spawner stops while
// `maxSpawnItem` of its items are out in the world and refills when one of them is removed.
// Nothing is saved: a reloaded scene starts counting from zero.
class ItemSpawner : public FixedObject, public ItemSpawnCore {
public:
    // ---- run time ----
    // The items taken from the spot and still counted; with a limit, those of them still in the
    // world.
    int takenCount = 0;
    // The taken items followed to their removal, with a limit only.
    std::vector<engine::Ref<Item>> trackedItems;
    bool isSpawnPending = false;
    bool isInitialized = false;

    int TakenCount() const { return takenCount; }
    const std::vector<engine::Ref<Item>>& TrackedItems() const { return trackedItems; }

    // What the keep spot tells: an item left it; it finished placing one.
    void OnItemTaken(Item& item, bool animate);
    void OnOrganizeComplete(Item& item, bool animate);
    // A tracked item was removed from the world.
    void OnTrackedItemRemoved(Item& item);

    bool IsSpawnPending() const override { return isSpawnPending; }
    void ScheduleSpawn(float delay) override;
    void WatchSpawnedItem(Item& item, bool watch) override;
    Area* SpawnArea() override { return GetAreaParent(); }
    void PlaySpawnFeedback() override;
    std::string SpawnerName() const override;
    int& TakenTally() override { return takenCount; }
    std::vector<engine::Ref<Item>>& WatchedItems() override { return trackedItems; }

    void AwakeHook() override;
    void DestroyHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ItemSpawner"; }

private:
    // The pending refill, when its delay is over.
    void SpawnPending();
};

}  // namespace game
