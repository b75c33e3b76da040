// What the world does with spirits: their area lists and placement records, their restore and
// starters, their parking in the area cache and their entries in the registry. The steps are the
// world's own (world/AreaKinds.h); this file says where a spirit keeps what they need.
#include "characters/spirit/Spirit.h"
#include "game-data/SpiritConfig.h"
#include "spots/IdleSpot.h"
#include "world/AreaKinds.h"

namespace game {

namespace area_kinds {

// Static accessors through which the area_kinds templates work on spirits. The specialization has
// to stand above the calls below, since C++ requires it to be declared before the first use that
// would instantiate Kind<Spirit>.
template <>
struct Kind<Spirit> {
    static constexpr bool kKeepsRecords = true;
    using Record = AreaData::SpiritCharacterData;
    using CacheRecord = World::WorldCacheData::SpiritCacheData;
    static constexpr const char* kName = "spirit";
    // A pointer to member, so shared code can reach the parked spirit in a cache record without
    // naming the field.
    static constexpr engine::Ref<Spirit> CacheRecord::*kCacheObject = &CacheRecord::spiritObject;

    static int Id(const Spirit& x) { return x.data.spiritCharacterId; }
    static bool Removing(const Spirit& x) { return x.isRemoving; }
    // The list accessors return references, so a caller that adds or erases changes the area's own
    // list and not a copy.
    static std::vector<engine::Ref<Spirit>>& Children(Area& a) { return a.childSpirits; }
    static std::vector<engine::Ref<Spirit>>& Starters(Area& a) { return a.starterSpirits; }
    static void AddToArea(Area& a, Spirit* x) { a.AddSpirit(x); }
    static void RemoveFromArea(Area& a, Spirit* x) { a.RemoveSpirit(x); }
    static std::vector<Record>& Records(AreaData& d) { return d.SpiritCharacters; }
    static bool& StarterFlag(AreaData& d) { return d.IsSetStarterSpirit; }
    static int RecordId(const Record& r) { return r.SpiritCharacterId; }
    static GameData::UnlockableData* Progress(int id, const std::string& where) {
        return GameData::FindSpiritCharacter(id, where);
    }
    static size_t ConfigCount() { return SpiritConfig::SpiritCharacters().size(); }
    static size_t SavedCount() { return GameData::SpiritCharacters.size(); }
    // The id is used directly as an index into the configuration list, so it must lie from 0 to
    // ConfigCount() - 1. A negative id would turn into a huge index in the cast.
    static engine::SceneObject* Prefab(int id) {
        return SpiritConfig::Prefab().GetPrefab(SpiritConfig::SpiritCharacters()[static_cast<size_t>(id)].spiritData);
    }
    // Ties the spirit's events to this area: the end of a drag writes its record again, and a
    // removal takes it out of the area. Each pair added here needs its match in Unsubscribe, or a
    // spirit that has moved on would still call its old area.
    static void Subscribe(Area& a, Spirit& x) {
        x.spiritEvents.OnDragEnd.Add(&a, &Area::OnSpiritDragEnd);
        x.spiritEvents.OnRemove.Add(&a, &Area::OnSpiritRemove);
    }
    static void Unsubscribe(Area& a, Spirit& x) {
        x.spiritEvents.OnDragEnd.Remove(&a, &Area::OnSpiritDragEnd);
        x.spiritEvents.OnRemove.Remove(&a, &Area::OnSpiritRemove);
    }
    // The caller supplies the position; only the id and the idle spot's id are read from the
    // spirit.
    static Record MakeRecord(const Spirit& x, engine::Vector3 position) {
        return Record(Id(x), position, SpotIdOf(x.idleSpotParent, &IdleSpot::idleSpotId));
    }
    // Queues the spirit as a starter of the idle spot named in its record. When SpotAt finds no
    // spot for that id, nothing is queued.
    static void HandToSpots(Area& a, Spirit& x, const Record& r) {
        if (IdleSpot* s = SpotAt(a.idleSpots, r.IdleSpotId)) s->starterSpirits.push_back(engine::Ref<Spirit>(x));
    }

    static std::vector<CacheRecord>& CacheList(AreaCache& c) { return c.spirits; }
    static void ToDock(DockService& d, Spirit* x) { d.AddSpiritAtIndex(x, 0, true, false); }
    static void FromDock(DockService& d, Spirit* x) { d.RemoveSpirit(x, false); }
    static bool Collectable(const Spirit& x) { return x.allowCollect; }

    static std::vector<Registry::SpiritCharacterData>& Registered(Registry& r) { return r.SpiritCharacters; }
    // Returned by reference, so the entry's id can be written as well as read.
    static int& RegisteredId(Registry::SpiritCharacterData& e) { return e.SpiritCharacterId; }
};

}  // namespace area_kinds

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The two lambdas capture nothing and go through the Area methods, which lead back to
// the shared templates.
const AreaKind& SpiritAreaKind() {
    static const AreaKind kind = area_kinds::MakeAreaKind<Spirit>([](Area& a) { a.RestoreSpirits(); },
                                                                  [](Area& a) { a.PlaceSpirits(); });
    return kind;
}

void Area::AddSpirit(Spirit* spirit) {
    area_kinds::AddObject(*this, spirit);
}
void Area::RemoveSpirit(Spirit* spirit) {
    area_kinds::RemoveObject(*this, spirit);
}
void Area::MemoSpirit(Spirit* spirit) {
    area_kinds::MemoObject(*this, spirit);
}
void Area::MemoAllSpirit() {
    area_kinds::MemoAll<Spirit>(*this);
}
void Area::OnSpiritDragEnd(Spirit& spirit) {
    MemoSpirit(&spirit);
}
void Area::OnSpiritRemove(Spirit& spirit) {
    RemoveSpirit(&spirit);
}
// Searches childSpirits. IndexOfSpiritRecord is a separate lookup that starts from the area
// itself, so an index from one must not be used in place of the other.
int Area::IndexOfSpirit(const Spirit* spirit) const {
    return area_kinds::IndexOfObject(childSpirits, spirit);
}
int Area::IndexOfSpiritRecord(const Spirit* spirit) const {
    return area_kinds::IndexOfRecord(*this, spirit);
}
void Area::RestoreSpirits() {
    area_kinds::Restore<Spirit>(*this);
}
void Area::PlaceSpirits() {
    area_kinds::Place<Spirit>(*this);
}

void World::RemoveFromAllArea(Spirit* spirit) {
    area_kinds::RemoveEverywhere(spirit);
}
void World::RemoveCacheAndData(Spirit* spirit) {
    area_kinds::RemoveCacheRecords(spirit);
}
void World::Authentication(Spirit* spirit) {
    area_kinds::RegisterUnique(spirit);
}
bool World::IsAuthentication(const Spirit* spirit) {
    return area_kinds::IsRegistered(spirit);
}
void World::Deauthentication(const Spirit* spirit) {
    area_kinds::Unregister(spirit);
}

}  // namespace game
