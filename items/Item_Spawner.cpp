/*
 * Supplies the item side of the spawn core: the timer, the feedback, and the events of the keep
 * spot and of taken items. Set-up puts the first item in the spot; taking it out reports to the
 * core, which can ask for the next through ScheduleSpawn, and the timer then calls Spawn. The keep
 * spot's handlers are attached in OnItemInit and detached in OnItemDestroy.
 */
#include "items/Item_Spawner.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/CarrierRules.h"
#include "spots/KeepSpot.h"

namespace game {

namespace {
constexpr const char* kSpawnReady = "OnSpawnReady";
}  // namespace

void Item_Spawner::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    VisitSpawnFields(v);
}

std::string Item_Spawner::SpawnerName() const {
    return GetSceneObject().GetName();
}

// ---- set-up ----

void Item_Spawner::InitSpawner() {
    // Both Init and OnItemInit call this, and whichever comes first does the work. The flag is set
    // even without a keep spot, so the warning appears once.
    if (isSpawnerInitialised) return;
    isSpawnerInitialised = true;
    KeepSpot* spot = keepSpot.Get();
    if (!spot) {
        engine::Log::Warning("Item_Spawner : \"" + SpawnerName() + "\" sets no keepSpot; it offers nothing");
        return;
    }
    spot->SwitchControlSpotMode(ControlSpotMode::Collect);
    Spawn(false);
}

void Item_Spawner::OnItemInit() {
    // When the set-up happens here, the first item is placed before the handlers below are
    // attached.
    InitSpawner();
    ListenToKeepSpot(true);
}

void Item_Spawner::Init() {
    Item_Misc::Init();
    InitSpawner();
}

void Item_Spawner::OnItemDestroy() {
    ListenToKeepSpot(false);
}

void Item_Spawner::ListenToKeepSpot(bool listen) {
    KeepSpot* spot = keepSpot.Get();
    if (!spot) return;
    if (listen) {
        spot->OnRemoveChildItem.Add(this, &Item_Spawner::OnKeepSpotRemoveChildItem);
        spot->OnOrganizeChildItemComplete.Add(this, &Item_Spawner::OnKeepSpotOrganizeComplete);
    } else {
        spot->OnRemoveChildItem.Remove(this, &Item_Spawner::OnKeepSpotRemoveChildItem);
        spot->OnOrganizeChildItemComplete.Remove(this, &Item_Spawner::OnKeepSpotOrganizeComplete);
    }
}

// ---- the pending spawn ----

void Item_Spawner::OnSpawnReady() {
    // Called directly, this also drops a timer still running, so one request cannot yield two
    // items.
    CancelSpawn();
    Spawn(true);
}

void Item_Spawner::ScheduleSpawn(float delay) {
    // At most one spawn is pending: a call with 5 seconds followed by one with 3 leaves only the
    // 3-second timer.
    CancelSpawn();
    Invoke(kSpawnReady, delay, [this] { OnSpawnReady(); });
}

void Item_Spawner::CancelSpawn() {
    CancelInvoke(kSpawnReady);
}

bool Item_Spawner::IsSpawnPending() const {
    return IsInvoking(kSpawnReady);
}

void Item_Spawner::CancelTimers() {
    Item_Misc::CancelTimers();
    CancelSpawn();
}

void Item_Spawner::PlaySpawnFeedback() {
    PlayEffect(spawnEffect.Get(), false);
    PlayShotSound(spawnShotSound);
}

// ---- what the keep spot and the taken items tell ----

void Item_Spawner::OnKeepSpotRemoveChildItem(Item& item, bool /*animate*/) {
    ItemLeftSpot(item);
}

void Item_Spawner::OnKeepSpotOrganizeComplete(Item& /*item*/, bool /*animate*/) {
    RefreshSpawn();
}

void Item_Spawner::OnSpawnedItemRemove(Item& item) {
    WatchedItemRemoved(item);
}

void Item_Spawner::WatchSpawnedItem(Item& item, bool watch) {
    if (watch)
        item.AddOnRemove(this, &Item_Spawner::OnSpawnedItemRemove);
    else
        item.RemoveOnRemove(this, &Item_Spawner::OnSpawnedItemRemove);
}

// ---- removal ----

void Item_Spawner::OnItemRemove() {
    UntrackAllSpawnedItems();
}

void Item_Spawner::RemoveChildObjects() {
    Item_Misc::RemoveChildObjects();
    // Only what lies in the keep spot goes with the spawner; items already taken out are no longer
    // there.
    RemoveHeldItems({keepSpot.Get()});
}

}  // namespace game
