/*
 * Keeps a spot stocked through a loop that passes by the host: RefreshSpawn schedules, the host
 * later calls Spawn, and an item leaving the spot comes back through ItemLeftSpot, which starts
 * the next round. The tally and the watched list live in the host and are changed here by
 * reference. Counting has to come before refreshing, because the refresh compares the tally with
 * SpawnCap to decide whether to go on.
 */
#include "items/ItemSpawnCore.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item.h"
#include "items/Item_Reveal.h"
#include "spots/HoldKit.h"
#include "spots/KeepSpot.h"

namespace game {

void ItemSpawnCore::VisitSpawnFields(engine::FieldVisitor& v) {
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "spawnObject", spawnObject);
    engine::Visit(v, "spawnEffect", spawnEffect);
    engine::VisitAsset(v, "spawnShotSound", spawnShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "spawnDelay", spawnDelay);
    game::Visit(v, "spawnItemData", spawnItemData);
    engine::Visit(v, "spawnAnimation", spawnAnimation);
    engine::Visit(v, "limitSpawn", limitSpawn);
    engine::Visit(v, "maxSpawnItem", maxSpawnItem);
}

int ItemSpawnCore::SpawnCap() const {
    return limitSpawn ? maxSpawnItem : kUnlimitedCap;
}

bool ItemSpawnCore::IsOffering() const {
    const KeepSpot* spot = keepSpot.Get();
    if (!spot) return false;
    return std::any_of(spot->ChildItems().begin(), spot->ChildItems().end(),
                       [](const engine::Ref<Item>& i) { return static_cast<bool>(i); });
}

void ItemSpawnCore::Spawn(bool animate) {
    KeepSpot* spot = keepSpot.Get();
    // RefreshSpawn tests the same conditions, but the delay lies in between, and the spot or the
    // tally may have changed meanwhile.
    if (!spot || IsOffering() || TakenTally() >= SpawnCap()) return;
    Item* prefab = item_reveal::ItemTemplate(spawnItemData, SpawnerName(), "spawnItemData");
    if (!prefab) return;
    Item* made = item_reveal::SpawnItem(*prefab, SpawnArea(), spot->GetChildParent()->GetPosition());
    if (!made) return;
    // The spot takes only an item lying free; a copy back from the pool may still wear the
    // state it was removed in.
    made->IdleState(false);
    spot->AddChildItem(made, spawnAnimation);
    if (animate) PlaySpawnFeedback();
}

void ItemSpawnCore::RefreshSpawn() {
    const bool offering = IsOffering();
    // ScheduleSpawn restarts the wait, so without the pending test a refresh during the delay
    // would push the spawn back.
    if (keepSpot && !IsSpawnPending() && !offering && TakenTally() < SpawnCap()) ScheduleSpawn(spawnDelay);
    if (engine::SceneObject* shown = spawnObject.Get()) shown->SetActive(offering);
}

void ItemSpawnCore::CountTakenItem(Item& item) {
    if (item.isRemoving) return;
    if (limitSpawn) {
        TrackSpawnedItem(item);
        // With maxSpawnItem 3, the third item taken makes the tally 3 and the refresh schedules
        // nothing; removing one gives 2 and spawning resumes.
        TakenTally() = static_cast<int>(WatchedItems().size());
        return;
    }
    TakenTally() = std::clamp(TakenTally() + 1, 0, kUnlimitedCap);
}

void ItemSpawnCore::UncountRemovedItem(Item& item) {
    if (IndexOfSpawnedItem(&item) < 0) return;
    UntrackSpawnedItem(item);
    // The upper bound is kept at 0 or more because std::clamp is undefined when its high bound
    // lies below its low one.
    TakenTally() = std::clamp(TakenTally() - 1, 0, std::max(0, maxSpawnItem));
}

void ItemSpawnCore::ItemLeftSpot(Item& item) {
    CountTakenItem(item);
    RefreshSpawn();
}

void ItemSpawnCore::WatchedItemRemoved(Item& item) {
    UncountRemovedItem(item);
    RefreshSpawn();
}

int ItemSpawnCore::IndexOfSpawnedItem(const Item* item) {
    return held::IndexOf(WatchedItems(), item);
}

void ItemSpawnCore::TrackSpawnedItem(Item& item) {
    std::vector<engine::Ref<Item>>& watched = WatchedItems();
    if (IndexOfSpawnedItem(&item) >= 0 || static_cast<int>(watched.size()) >= maxSpawnItem) return;
    watched.emplace_back(&item);
    WatchSpawnedItem(item, true);
}

void ItemSpawnCore::UntrackSpawnedItem(Item& item) {
    const int index = IndexOfSpawnedItem(&item);
    if (index < 0) return;
    WatchSpawnedItem(item, false);
    WatchedItems().erase(WatchedItems().begin() + index);
}

void ItemSpawnCore::UntrackAllSpawnedItems() {
    std::vector<engine::Ref<Item>>& list = WatchedItems();
    // Runs backwards because untracking erases the entry, which shifts only those already visited.
    // The tally is left as it is.
    for (size_t i = list.size(); i-- > 0;)
        if (i < list.size())
            if (Item* watched = list[i].Get()) UntrackSpawnedItem(*watched);
}

}  // namespace game
