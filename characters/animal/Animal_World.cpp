// What the world does with animals: their area lists and placement records, their restore and
// starters, their parking in the area cache and their entries in the registry. The steps are the
// world's own (world/AreaKinds.h); this file says where an animal keeps what they need.
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "game-data/AnimalConfig.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/AreaKinds.h"

namespace game {

namespace area_kinds {

// The shared steps are templates that reach an animal through these static members, so their names
// and signatures are a contract with that code. The specialization has to stand before the first
// use of a shared step with Animal, or the compiler would already have picked the general
// template.
template <>
struct Kind<Animal> {
    static constexpr bool kKeepsRecords = true;
    using Record = AreaData::AnimalCharacterData;
    using CacheRecord = World::WorldCacheData::AnimalCacheData;
    static constexpr const char* kName = "animal";
    // A pointer to member, so shared code can reach the animal in a cache record without knowing
    // the field's name.
    static constexpr engine::Ref<Animal> CacheRecord::*kCacheObject = &CacheRecord::animalObject;

    static int Id(const Animal& x) { return x.data.animalCharacterId; }
    static bool Removing(const Animal& x) { return x.isRemoving; }
    // Returned by reference, like the other lists and the starter flag, so the shared steps change
    // the area's own data and not a copy.
    static std::vector<engine::Ref<Animal>>& Children(Area& a) { return a.childAnimals; }
    static std::vector<engine::Ref<Animal>>& Starters(Area& a) { return a.starterAnimals; }
    static void AddToArea(Area& a, Animal* x) { a.AddAnimal(x); }
    static void RemoveFromArea(Area& a, Animal* x) { a.RemoveAnimal(x); }
    static std::vector<Record>& Records(AreaData& d) { return d.AnimalCharacters; }
    static bool& StarterFlag(AreaData& d) { return d.IsSetStarterAnimal; }
    static int RecordId(const Record& r) { return r.AnimalCharacterId; }
    static GameData::UnlockableData* Progress(int id, const std::string& where) {
        return GameData::FindAnimalCharacter(id, where);
    }
    static size_t ConfigCount() { return AnimalConfig::AnimalCharacters().size(); }
    static size_t SavedCount() { return GameData::AnimalCharacters.size(); }
    static engine::SceneObject* Prefab(int id) {
        // The id is used directly as an index, so it must be at least 0 and below ConfigCount(). A
        // negative id would turn into a huge index in the cast.
        return AnimalConfig::Prefab().GetPrefab(AnimalConfig::AnimalCharacters()[static_cast<size_t>(id)].animalData);
    }
    static void Subscribe(Area& a, Animal& x) {
        x.animalEvents.OnDragEnd.Add(&a, &Area::OnAnimalDragEnd);
        x.animalEvents.OnRemove.Add(&a, &Area::OnAnimalRemove);
    }
    // Must mirror Subscribe exactly: a handler added there and not removed here would still call
    // the area after the animal has left it.
    static void Unsubscribe(Area& a, Animal& x) {
        x.animalEvents.OnDragEnd.Remove(&a, &Area::OnAnimalDragEnd);
        x.animalEvents.OnRemove.Remove(&a, &Area::OnAnimalRemove);
    }
    static Record MakeRecord(const Animal& x, engine::Vector3 position) {
        // The spot ids go by position (idle, cling, sit, sleep, water) and must keep the order of
        // Record's constructor.
        return Record(Id(x), position, SpotIdOf(x.idleSpotParent, &IdleSpot::idleSpotId),
                      SpotIdOf(x.clingSpotParent, &ClingSpot::clingSpotId), SpotIdOf(x.sitSpotParent, &SitSpot::sitSpotId),
                      SpotIdOf(x.sleepSpotParent, &SleepSpot::sleepSpotId),
                      SpotIdOf(x.waterAreaParent, &WaterArea::waterAreaId));
    }
    // Gives the restored animal to the spots its record names. Idle spots and water areas take any
    // number of starters. The others hold one and the first keeps it: if two records name the same
    // cling spot, the second animal isn't handed to it.
    static void HandToSpots(Area& a, Animal& x, const Record& r) {
        engine::Ref<Animal> ref(x);
        if (IdleSpot* s = SpotAt(a.idleSpots, r.IdleSpotId)) s->starterAnimals.push_back(ref);
        if (ClingSpot* s = SpotAt(a.clingSpots, r.ClingSpotId); s && !s->starterAnimal) s->starterAnimal = ref;
        // Sit and sleep spots are shared with humans, so a starter human blocks an animal as well.
        if (SitSpot* s = SpotAt(a.sitSpots, r.SitSpotId); s && !s->starterAnimal && !s->starterHuman)
            s->starterAnimal = ref;
        if (SleepSpot* s = SpotAt(a.sleepSpots, r.SleepSpotId); s && !s->starterAnimal && !s->starterHuman)
            s->starterAnimal = ref;
        if (WaterArea* s = SpotAt(a.waterAreas, r.WaterAreaId)) s->starterAnimals.push_back(ref);
    }

    static std::vector<CacheRecord>& CacheList(AreaCache& c) { return c.animals; }
    static void ToDock(DockService& d, Animal* x) { d.AddAnimalAtIndex(x, 0, true, false); }
    static void FromDock(DockService& d, Animal* x) { d.RemoveAnimal(x, false); }
    static bool Collectable(const Animal& x) { return x.allowCollect; }

    static std::vector<Registry::AnimalCharacterData>& Registered(Registry& r) { return r.AnimalCharacters; }
    static int& RegisteredId(Registry::AnimalCharacterData& e) { return e.AnimalCharacterId; }
};

// Whether any stage of the animal's evolution line is registered already; an animal of no line
// only tests its own id.
bool LineTaken(Registry& r, const Animal& animal) {
    const AnimalConfig::EvolutionConfig& evolution = AnimalConfig::Evolution();
    // A negative index means that the animal belongs to no line. Otherwise one registered stage is
    // enough: for a line with ids 4, 5 and 6 and a registry holding 5, animal 6 counts as taken.
    const int line = evolution.GetLineIndex(animal.data.Identity());
    if (line < 0) return RegistryHasId<Animal>(r, Kind<Animal>::Id(animal));
    for (const auto& stage : evolution.Lines()[static_cast<size_t>(line)].Stages()) {
        // The line lists the stages' animal data, while the registry holds character ids, so each
        // id is read from the Animal on the stage's prefab.
        const engine::SceneObject* prefab = AnimalConfig::Prefab().GetPrefab(stage.AnimalData());
        const Animal* stageAnimal = prefab ? prefab->GetComponent<Animal>() : nullptr;
        // A stage without a prefab, an Animal or an id of 0 or more can't match an entry, and the
        // search goes on with the next one.
        if (!stageAnimal || Kind<Animal>::Id(*stageAnimal) < 0) continue;
        if (RegistryHasId<Animal>(r, Kind<Animal>::Id(*stageAnimal))) return true;
    }
    return false;
}

}  // namespace area_kinds

using area_kinds::Kind;

const AreaKind& AnimalAreaKind() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The two lambdas let the shared code call the area's own restore and place steps.
    static const AreaKind kind = area_kinds::MakeAreaKind<Animal>([](Area& a) { a.RestoreAnimals(); },
                                                                  [](Area& a) { a.PlaceAnimals(); });
    return kind;
}

void Area::AddAnimal(Animal* animal) {
    area_kinds::AddObject(*this, animal);
}
void Area::RemoveAnimal(Animal* animal) {
    area_kinds::RemoveObject(*this, animal);
}
void Area::MemoAnimal(Animal* animal) {
    area_kinds::MemoObject(*this, animal);
}
void Area::MemoAllAnimal() {
    area_kinds::MemoAll<Animal>(*this);
}
void Area::OnAnimalDragEnd(Animal& animal) {
    // The record holds the position and the spots, and both may differ after a drag, so it is
    // written again.
    MemoAnimal(&animal);
}
void Area::OnAnimalRemove(Animal& animal) {
    RemoveAnimal(&animal);
}
int Area::IndexOfAnimal(const Animal* animal) const {
    return area_kinds::IndexOfObject(childAnimals, animal);
}
int Area::IndexOfAnimalRecord(const Animal* animal) const {
    // Takes the whole area, not childAnimals, because it looks among the records. Its result isn't
    // interchangeable with that of IndexOfAnimal.
    return area_kinds::IndexOfRecord(*this, animal);
}
void Area::RestoreAnimals() {
    area_kinds::Restore<Animal>(*this);
}
void Area::PlaceAnimals() {
    area_kinds::Place<Animal>(*this);
}

void World::RemoveFromAllArea(Animal* animal) {
    area_kinds::RemoveEverywhere(animal);
}
void World::RemoveCacheAndData(Animal* animal) {
    area_kinds::RemoveCacheRecords(animal);
}
// One animal per evolution line.
void World::Authentication(Animal* animal) {
    World* w = instance.Get();
    // Without a world or an animal, or with a negative id, nothing is registered.
    if (!w || !animal || Kind<Animal>::Id(*animal) < 0) return;
    // Tested before registering, so an animal that evolves within a line already registered adds
    // no second entry.
    if (area_kinds::LineTaken(w->authenticationData, *animal)) return;
    area_kinds::Register(w->authenticationData, *animal);
}
bool World::IsAuthentication(const Animal* animal) {
    return area_kinds::IsRegistered(animal);
}
void World::Deauthentication(const Animal* animal) {
    area_kinds::Unregister(animal);
}

}  // namespace game
