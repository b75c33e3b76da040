/*
 * Connects the refill logic inherited from ItemSpawnCore to a keep spot, timed calls and item
 * removal events. An item leaving the spot goes to ItemLeftSpot, a finished placement to
 * RefreshSpawn, and the removal of a followed item to WatchedItemRemoved. ScheduleSpawn and
 * WatchSpawnedItem are the core's way back to the timer and the items.
 */
#include "fixed-objects/ItemSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "fixed-objects/FixedSteps.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"

namespace game {

void ItemSpawner::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    VisitSpawnFields(v);
}

std::string ItemSpawner::SpawnerName() const {
    return engine::ObjectPath(GetSceneObject());
}

void ItemSpawner::AwakeHook() {
    isInitialized = static_cast<bool>(keepSpot);
    if (!isInitialized) {
        engine::Log::Warning("ItemSpawner : \"" + SpawnerName() + "\" sets no keepSpot; it offers nothing");
        return;
    }
    // Filled before the handlers are added, so events the spot raises during this first Spawn do
    // not reach the spawner.
    Spawn(false);
    keepSpot->OnRemoveChildItem.Add(this, &ItemSpawner::OnItemTaken);
    keepSpot->OnOrganizeChildItemComplete.Add(this, &ItemSpawner::OnOrganizeComplete);
}

void ItemSpawner::DestroyHook() {
    if (!isInitialized) return;
    UntrackAllSpawnedItems();
    if (KeepSpot* spot = keepSpot.Get()) {
        spot->OnRemoveChildItem.Remove(this, &ItemSpawner::OnItemTaken);
        spot->OnOrganizeChildItemComplete.Remove(this, &ItemSpawner::OnOrganizeComplete);
    }
}

// ---- the refill ----

void ItemSpawner::ScheduleSpawn(float delay) {
    isSpawnPending = true;
    // The delay ignores the time scale: a delay of 2 ends after two real seconds even at scale 0.
    // Destroying the spawner drops the call.
    DelayedStep(*this, delay, &ItemSpawner::SpawnPending);
}

void ItemSpawner::SpawnPending() {
    Spawn(true);
    // Lowered after Spawn, so IsSpawnPending still answers true during that call.
    isSpawnPending = false;
}

void ItemSpawner::PlaySpawnFeedback() {
    PlayEffect(spawnEffect.Get(), false);
    PlayShotSound(spawnShotSound);
}

// ---- what the keep spot and the taken items tell ----

void ItemSpawner::OnItemTaken(Item& item, bool /*animate*/) {
    ItemLeftSpot(item);
}

void ItemSpawner::OnOrganizeComplete(Item& /*item*/, bool /*animate*/) {
    RefreshSpawn();
}

void ItemSpawner::OnTrackedItemRemoved(Item& item) {
    WatchedItemRemoved(item);
}

void ItemSpawner::WatchSpawnedItem(Item& item, bool watch) {
    if (watch)
        item.AddOnRemove(this, &ItemSpawner::OnTrackedItemRemoved);
    else
        item.RemoveOnRemove(this, &ItemSpawner::OnTrackedItemRemoved);
}

}  // namespace game
