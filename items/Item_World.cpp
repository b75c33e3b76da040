// What the world does with items: their area lists, their parking in the area cache, their
// entries in the registry and the area's recycle items. The steps are the world's own
// (world/AreaKinds.h); this file says where an item keeps what they need. Items keep no
// placement records and have no starters.
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "world/AreaKinds.h"

namespace game {

namespace area_kinds {

// The shared area_kinds steps reach items through these members. The specialization has to stand
// before the first use of Kind<Item> below, such as MakeAreaKind<Item>, or the compiler would take
// the general template.
template <>
struct Kind<Item> {
    static constexpr bool kKeepsRecords = false;
    using CacheRecord = World::WorldCacheData::ItemCacheData;
    // A pointer to member lets shared code reach the reference without knowing the field's name:
    // record.*kCacheObject is record.itemObject.
    static constexpr engine::Ref<Item> CacheRecord::*kCacheObject = &CacheRecord::itemObject;

    static int Id(const Item& x) { return x.data.specialItemId; }
    static bool Removing(const Item& x) { return x.isRemoving; }
    static std::vector<engine::Ref<Item>>& Children(Area& a) { return a.childItems; }
    static void AddToArea(Area& a, Item* x) { a.AddItem(x); }
    static void RemoveFromArea(Area& a, Item* x) { a.RemoveItem(x); }
    static GameData::UnlockableData* Progress(int id, const std::string& where) {
        return GameData::FindSpecialItem(id, where);
    }
    // A removal reported by the item leads to OnItemRemove and from there to RemoveItem.
    // Unsubscribe must name the same area and method to undo this.
    static void Subscribe(Area& a, Item& x) { x.itemEvents.OnRemove.Add(&a, &Area::OnItemRemove); }
    static void Unsubscribe(Area& a, Item& x) { x.itemEvents.OnRemove.Remove(&a, &Area::OnItemRemove); }

    static std::vector<CacheRecord>& CacheList(AreaCache& c) { return c.items; }
    static void ToDock(DockService& d, Item* x) { d.AddItemAtIndex(x, 0, true, false); }
    static void FromDock(DockService& d, Item* x) { d.RemoveItem(x, false); }
    static bool Collectable(const Item& x) { return x.allowCollect; }

    static std::vector<Registry::SpecialItemData>& Registered(Registry& r) { return r.SpecialItems; }
    // Returned by reference, so the caller can write the id as well as read it.
    static int& RegisteredId(Registry::SpecialItemData& e) { return e.SpecialItemId; }
};

}  // namespace area_kinds

// The area's first activation sets up its recycle items, after every kind's starters.
const AreaKind& ItemAreaKind() {
    // Built on the first call; later calls return the same object.
    static const AreaKind kind = area_kinds::MakeAreaKind<Item>(nullptr, [](Area& a) { a.InitRecycleItems(); });
    return kind;
}

void Area::AddItem(Item* item) {
    area_kinds::AddObject(*this, item);
}
void Area::RemoveItem(Item* item) {
    area_kinds::RemoveObject(*this, item);
}
void Area::OnItemRemove(Item& item) {
    RemoveItem(&item);
}
int Area::IndexOfItem(const Item* item) const {
    return area_kinds::IndexOfObject(childItems, item);
}

void World::RemoveFromAllArea(Item* item) {
    area_kinds::RemoveEverywhere(item);
}
void World::RemoveCacheAndData(Item* item) {
    area_kinds::RemoveCacheRecords(item);
}
void World::Authentication(Item* item) {
    // Such an item does not reach RegisterUnique from here, while a null item is passed on.
    if (item && item->ignoreAuthentication) return;
    area_kinds::RegisterUnique(item);
}
bool World::IsAuthentication(const Item* item) {
    return area_kinds::IsRegistered(item);
}
void World::Deauthentication(const Item* item) {
    area_kinds::Unregister(item);
}

// ---- recycle items ----

void Area::InitRecycleItems() {
    engine::Transform* parent = DraggableObjectParent();
    for (RecycleItemData& entry : recycleItemsData) {
        Item* item = entry.itemObject.Get();
        if (!item) continue;
        engine::Transform& t = item->GetTransform();
        t.SetParent(parent, true);
        // Taken after the new parent is set, because OnItemRecycle restores it as a local position
        // under the area's DraggableObjectParent.
        entry.recyclePosition = t.GetLocalPosition();
        item->AddOnRecycle(this, &Area::OnItemRecycle);
    }
}

int Area::IndexOfRecycleItem(const Item* item) const {
    if (!item) return -1;
    // Matches by the scene object's instance id and returns the first hit; an entry whose item is
    // gone is passed over.
    const int id = item->GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < recycleItemsData.size(); i++)
        if (const Item* e = recycleItemsData[i].itemObject.Get();
            e && e->GetSceneObject().GetInstanceID() == id)
            return static_cast<int>(i);
    return -1;
}

void Area::OnItemRecycle(Item& item) {
    const int index = IndexOfRecycleItem(&item);
    // An item outside the area's list goes to the pool. A listed one is not pooled here but comes
    // back to its place after its delay.
    if (index < 0) {
        PoolExtensions::Recycle(&item);
        return;
    }
    const RecycleItemData& entry = recycleItemsData[static_cast<size_t>(index)];
    // The position is copied into the call, since entry refers into a list that may change before
    // the delay ends. Area and item are looked up again when it runs, and an item that is active
    // by then is left where it is.
    engine::Tweens::DelayedCall(entry.delay,
                                [self = engine::Ref<Area>(this), itemRef = engine::Ref<Item>(item),
                                 position = entry.recyclePosition] {
                                    Area* area = self.Get();
                                    Item* back = itemRef.Get();
                                    if (!area || !back || back->GetSceneObject().ActiveSelf()) return;
                                    engine::Transform& t = back->GetTransform();
                                    // The parent comes first because the position is local to it.
                                    // Place, size, mode and state are all set while the object is
                                    // still inactive, so it appears with them applied.
                                    t.SetParent(area->DraggableObjectParent(), true);
                                    t.SetLocalPosition(position);
                                    t.SetLocalScale({0.001f, 0.001f, 0.001f});
                                    back->NormalMode();
                                    back->IdleState(true);
                                    back->GetSceneObject().SetActive(true);
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

}  // namespace game
