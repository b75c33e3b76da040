// The registry of World: which scene object is the one for each human, animal, spirit and
// special item id.
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/SceneObject.h"
#include "game-data/AnimalConfig.h"
#include "items/Item.h"
#include "world/World.h"

namespace game {

namespace {

using Registry = World::WorldAuthenticationData;

// The templates below are written once for all four kinds; overload resolution on IdOf, EntryId
// and ListFor picks the matching field and list, so a new kind needs one overload of each.
int IdOf(const Human& h) {
    return h.data.humanCharacterId;
}
int IdOf(const Animal& a) {
    return a.data.animalCharacterId;
}
int IdOf(const Spirit& s) {
    return s.data.spiritCharacterId;
}
int IdOf(const Item& i) {
    return i.data.specialItemId;
}

// Returned by reference so that the same overload serves the comparison in HasId and the write in
// Register.
int& EntryId(Registry::HumanCharacterData& e) {
    return e.HumanCharacterId;
}
int& EntryId(Registry::AnimalCharacterData& e) {
    return e.AnimalCharacterId;
}
int& EntryId(Registry::SpiritCharacterData& e) {
    return e.SpiritCharacterId;
}
int& EntryId(Registry::SpecialItemData& e) {
    return e.SpecialItemId;
}

// The second parameter only selects the overload and is never dereferenced.
std::vector<Registry::HumanCharacterData>& ListFor(Registry& r, const Human*) {
    return r.HumanCharacters;
}
std::vector<Registry::AnimalCharacterData>& ListFor(Registry& r, const Animal*) {
    return r.AnimalCharacters;
}
std::vector<Registry::SpiritCharacterData>& ListFor(Registry& r, const Spirit*) {
    return r.SpiritCharacters;
}
std::vector<Registry::SpecialItemData>& ListFor(Registry& r, const Item*) {
    return r.SpecialItems;
}

// Compares the id alone, so an entry made for another scene object counts too;
// FindAuthenticationIndex is the stricter test that also wants the instance id.
template <class List>
bool HasId(List& list, int id) {
    for (auto& e : list)
        if (EntryId(e) == id) return true;
    return false;
}

// The entry holding both the object's id and its scene object's instance id; -1 when none (at
// once for a negative id).
template <class T>
int FindAuthenticationIndex(Registry& r, const T& object) {
    const int id = IdOf(object);
    if (id < 0) return -1;
    auto& list = ListFor(r, &object);
    const int instanceId = object.GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < list.size(); i++)
        if (EntryId(list[i]) == id && list[i].ObjectInstanceId == instanceId) return static_cast<int>(i);
    return -1;
}

// Checks nothing itself: callers must already have ruled out a negative id and an id that is
// taken.
template <class T>
void Register(Registry& r, T& object) {
    auto& list = ListFor(r, &object);
    auto& entry = list.emplace_back();
    EntryId(entry) = IdOf(object);
    entry.ObjectInstanceId = object.GetSceneObject().GetInstanceID();
}

// Whether any stage of the animal's evolution line is registered already; an animal of no line
// only tests its own id.
bool LineTaken(Registry& r, const Animal& animal) {
    const AnimalConfig::EvolutionConfig& evolution = AnimalConfig::Evolution();
    const int line = evolution.GetLineIndex(animal.data.Identity());
    if (line < 0) return HasId(r.AnimalCharacters, IdOf(animal));
    // The ids come from the stages' prefabs. With stages 4, 5 and 6 and an entry for 5, a new
    // animal of id 4 is refused because its line is taken.
    for (const auto& stage : evolution.Lines()[static_cast<size_t>(line)].Stages()) {
        const engine::SceneObject* prefab = AnimalConfig::Prefab().GetPrefab(stage.AnimalData());
        const Animal* stageAnimal = prefab ? prefab->GetComponent<Animal>() : nullptr;
        // A stage without a prefab, an Animal component or a non-negative id has nothing to look
        // up, so the remaining stages decide.
        if (!stageAnimal || IdOf(*stageAnimal) < 0) continue;
        if (HasId(r.AnimalCharacters, IdOf(*stageAnimal))) return true;
    }
    return false;
}

// True just for the object that holds the entry; a second object with the same id gets false, as
// does every object while there is no world.
template <class T>
bool IsRegistered(const T* object) {
    World* w = World::instance.Get();
    return w && object && FindAuthenticationIndex(w->authenticationData, *object) >= 0;
}

// Matching on the instance id as well keeps a refused duplicate from removing the entry of the
// object that holds the id.
template <class T>
void Unregister(const T* object) {
    World* w = World::instance.Get();
    if (!w || !object) return;
    const int index = FindAuthenticationIndex(w->authenticationData, *object);
    if (index < 0) return;
    auto& list = ListFor(w->authenticationData, object);
    list.erase(list.begin() + index);
}

// First come, first kept: if two humans have id 3, the second call leaves the list as it was, and
// so does a repeated call for the first.
template <class T>
void RegisterUnique(T* object) {
    World* w = World::instance.Get();
    if (!w || !object || IdOf(*object) < 0) return;
    if (HasId(ListFor(w->authenticationData, object), IdOf(*object))) return;
    Register(w->authenticationData, *object);
}

}  // namespace

void World::Authentication(Human* human) {
    RegisterUnique(human);
}
void World::Authentication(Spirit* spirit) {
    RegisterUnique(spirit);
}

// The flag blocks registration only; IsAuthentication and Deauthentication do not look at it. A
// null item passes this test and is turned away in RegisterUnique.
void World::Authentication(Item* item) {
    if (item && item->ignoreAuthentication) return;
    RegisterUnique(item);
}

// Does not use RegisterUnique because an animal's uniqueness covers its whole evolution line. A
// later stage can therefore register only once the entry of the earlier stage has been removed.
void World::Authentication(Animal* animal) {
    World* w = instance.Get();
    if (!w || !animal || IdOf(*animal) < 0) return;
    if (LineTaken(w->authenticationData, *animal)) return;
    Register(w->authenticationData, *animal);
}

bool World::IsAuthentication(const Human* human) {
    return IsRegistered(human);
}
bool World::IsAuthentication(const Animal* animal) {
    return IsRegistered(animal);
}
bool World::IsAuthentication(const Spirit* spirit) {
    return IsRegistered(spirit);
}
bool World::IsAuthentication(const Item* item) {
    return IsRegistered(item);
}

// Call this while the object still has the id it was registered with; after a change of id the
// entry no longer matches and stays in the list.
void World::Deauthentication(const Human* human) {
    Unregister(human);
}
void World::Deauthentication(const Animal* animal) {
    Unregister(animal);
}
void World::Deauthentication(const Spirit* spirit) {
    Unregister(spirit);
}
void World::Deauthentication(const Item* item) {
    Unregister(item);
}

}  // namespace game
