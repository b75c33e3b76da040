// What the world does with humans: their area lists and placement records, their restore and
// starters, their parking in the area cache and their entries in the registry. The steps are the
// world's own (world/AreaKinds.h); this file says where a human keeps what they need.
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "game-data/HumanConfig.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/AreaKinds.h"

namespace game {

namespace area_kinds {

// Supplies the names that the shared templates look up for a human. It must stand before the
// functions below that use those templates, since a specialization has to be declared before its
// first use.
template <>
struct Kind<Human> {
    static constexpr bool kKeepsRecords = true;
    using Record = AreaData::HumanCharacterData;
    using CacheRecord = World::WorldCacheData::HumanCacheData;
    static constexpr const char* kName = "human";
    // A pointer to the member that holds the human in a cache record, so shared code can reach it
    // without knowing the field's name.
    static constexpr engine::Ref<Human> CacheRecord::*kCacheObject = &CacheRecord::humanObject;

    static int Id(const Human& h) { return h.data.humanCharacterId; }
    static bool Removing(const Human&) { return false; }
    static std::vector<engine::Ref<Human>>& Children(Area& a) { return a.childHumans; }
    static std::vector<engine::Ref<Human>>& Starters(Area& a) { return a.starterHumans; }
    static void AddToArea(Area& a, Human* h) { a.AddHuman(h); }
    static void RemoveFromArea(Area& a, Human* h) { a.RemoveHuman(h); }
    static std::vector<Record>& Records(AreaData& d) { return d.HumanCharacters; }
    // Returned by reference, so the caller can set the flag in the area's data as well as read it.
    static bool& StarterFlag(AreaData& d) { return d.IsSetStarterHuman; }
    static int RecordId(const Record& r) { return r.HumanCharacterId; }
    static GameData::UnlockableData* Progress(int id, const std::string& where) {
        return GameData::FindHumanCharacter(id, where);
    }
    static size_t ConfigCount() { return HumanConfig::HumanCharacters().size(); }
    static size_t SavedCount() { return GameData::HumanCharacters.size(); }
    // The id is used directly as the index, with no check here. It must be at least 0 and below
    // ConfigCount(); a negative id would turn into a huge index.
    static engine::SceneObject* Prefab(int id) {
        return HumanConfig::HumanCharacters()[static_cast<size_t>(id)].prefab.Get();
    }
    // Leads to MemoHuman when a drag ends. Unsubscribe must name the same area and method to take
    // it off again.
    static void Subscribe(Area& a, Human& h) { h.humanEvents.OnDragEnd.Add(&a, &Area::OnHumanDragEnd); }
    static void Unsubscribe(Area& a, Human& h) { h.humanEvents.OnDragEnd.Remove(&a, &Area::OnHumanDragEnd); }
    // The position comes from the caller, not from the human. The four spot ids are read from the
    // parents the human has at this moment, and HandToSpots uses them to find the spots again.
    static Record MakeRecord(const Human& h, engine::Vector3 position) {
        return Record(Id(h), position, SpotIdOf(h.idleSpotParent, &IdleSpot::idleSpotId),
                      SpotIdOf(h.sitSpotParent, &SitSpot::sitSpotId), SpotIdOf(h.sleepSpotParent, &SleepSpot::sleepSpotId),
                      SpotIdOf(h.waterAreaParent, &WaterArea::waterAreaId));
    }
    // The spots the record names take the human as a starter, each on its own terms.
    static void HandToSpots(Area& a, Human& h, const Record& r) {
        engine::Ref<Human> ref(h);
        if (IdleSpot* s = SpotAt(a.idleSpots, r.IdleSpotId)) s->starterHumans.push_back(ref);
        // A sit or sleep spot has room for one starter, human or animal, and the first keeps it.
        // If two records name the same seat, the second human is not handed to it, while idle
        // spots and water areas take both.
        if (SitSpot* s = SpotAt(a.sitSpots, r.SitSpotId); s && !s->starterHuman && !s->starterAnimal)
            s->starterHuman = ref;
        if (SleepSpot* s = SpotAt(a.sleepSpots, r.SleepSpotId); s && !s->starterHuman && !s->starterAnimal)
            s->starterHuman = ref;
        if (WaterArea* s = SpotAt(a.waterAreas, r.WaterAreaId)) s->starterHumans.push_back(ref);
    }

    static std::vector<CacheRecord>& CacheList(AreaCache& c) { return c.humans; }
    // The human goes in at index 0 of the dock.
    static void ToDock(DockService& d, Human* h) { d.AddHumanAtIndex(h, 0, true, false); }
    static void FromDock(DockService& d, Human* h) { d.RemoveHuman(h, false); }
    static bool Collectable(const Human&) { return true; }

    static std::vector<Registry::HumanCharacterData>& Registered(Registry& r) { return r.HumanCharacters; }
    // A reference into the entry, so the id can be written through it too.
    static int& RegisteredId(Registry::HumanCharacterData& e) { return e.HumanCharacterId; }
};

}  // namespace area_kinds

using area_kinds::Kind;

const AreaKind& HumanAreaKind() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The two lambdas connect the shared kind to this area's RestoreHumans and
    // PlaceHumans.
    static const AreaKind kind = area_kinds::MakeAreaKind<Human>([](Area& a) { a.RestoreHumans(); },
                                                                 [](Area& a) { a.PlaceHumans(); });
    return kind;
}

void Area::AddHuman(Human* human) {
    // This and the functions below only pick the human version of a shared step. What is special
    // about humans belongs in Kind<Human>; a change to the step itself affects the other kinds
    // that use it.
    area_kinds::AddObject(*this, human);
}
void Area::RemoveHuman(Human* human) {
    area_kinds::RemoveObject(*this, human);
}
void Area::MemoHuman(Human* human) {
    area_kinds::MemoObject(*this, human);
}
void Area::MemoAllHuman() {
    area_kinds::MemoAll<Human>(*this);
}
void Area::OnHumanDragEnd(Human& human) {
    // Reached through the subscription in Kind<Human>::Subscribe, so the human is recorded again
    // after being dragged.
    MemoHuman(&human);
}
int Area::IndexOfHuman(const Human* human) const {
    // An index into the humans present in the area. IndexOfHumanRecord gives one into the saved
    // records, and the two must not be mixed.
    return area_kinds::IndexOfObject(childHumans, human);
}
int Area::IndexOfHumanRecord(const Human* human) const {
    return area_kinds::IndexOfRecord(*this, human);
}
void Area::RestoreHumans() {
    area_kinds::Restore<Human>(*this);
}
void Area::PlaceHumans() {
    area_kinds::Place<Human>(*this);
}

void World::RemoveFromAllArea(Human* human) {
    area_kinds::RemoveEverywhere(human);
}
void World::RemoveCacheAndData(Human* human) {
    area_kinds::RemoveCacheRecords(human);
}
void World::Authentication(Human* human) {
    // Authentication here means an entry in the registry: this adds it, IsAuthentication asks for
    // it and Deauthentication takes it out.
    area_kinds::RegisterUnique(human);
}
bool World::IsAuthentication(const Human* human) {
    return area_kinds::IsRegistered(human);
}
void World::Deauthentication(const Human* human) {
    area_kinds::Unregister(human);
}

}  // namespace game
