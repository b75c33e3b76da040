#pragma once

#include <string>
#include <vector>

#include "items/ItemSpawnCore.h"
#include "items/Item_Kinds.h"

namespace game {

// An item that keeps offering one kind of item in its own keep spot (see ItemSpawnCore): the
// first at creation without animation, the next `spawnDelay` seconds after the player takes one
// out. Its keep spot takes nothing dropped on it. Removing the spawner removes the item it offers,
// not those already taken.
class Item_Spawner : public Item_Misc, public ItemSpawnCore {
public:
    // ---- run time ----
    bool isSpawnerInitialised = false;
    // The items taken out; with a limit, those of them still in the world.
    int spawnedCount = 0;
    // The taken items being watched, with a limit only.
    std::vector<engine::Ref<Item>> spawnedItems;

    bool IsSpawnerInitialised() const { return isSpawnerInitialised; }
    int SpawnedCount() const { return spawnedCount; }
    const std::vector<engine::Ref<Item>>& SpawnedItems() const { return spawnedItems; }
    int& TakenTally() override { return spawnedCount; }
    std::vector<engine::Ref<Item>>& WatchedItems() override { return spawnedItems; }

    // Once per spawner: the keep spot to Collect mode, then the first item without animation.
    virtual void InitSpawner();
    // The pending spawn, a timed invocation by this name.
    void OnSpawnReady();
    void ScheduleSpawn(float delay) override;
    void CancelSpawn();
    bool IsSpawnPending() const override;

    void OnKeepSpotRemoveChildItem(Item& item, bool animate);
    void OnKeepSpotOrganizeComplete(Item& item, bool animate);
    void OnSpawnedItemRemove(Item& item);

    void Init() override;
    void OnItemInit() override;
    void OnItemDestroy() override;
    void OnItemRemove() override;
    void RemoveChildObjects() override;
    void CancelTimers() override;

    void WatchSpawnedItem(Item& item, bool watch) override;
    Area* SpawnArea() override { return GetAreaParent(); }
    void PlaySpawnFeedback() override;
    std::string SpawnerName() const override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Spawner"; }

private:
    void ListenToKeepSpot(bool listen);
};

}  // namespace game
