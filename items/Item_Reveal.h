#pragma once

// What the items that bring characters and items into the world share: the weighted draw over a
// list of chances, the spawn of a kind's template (looked up first, so that a missing template
// costs nothing), and the first-time discovery with its dialog.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/WeightedPick.h"
#include "engine/core/Math.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class Animal;
class Area;
class Item;
class Spirit;

namespace item_reveal {

// The weighted draw over a list of chances and its walk for a given roll, shared with the
// characters' wants.
using game::IndexForRoll;
using game::PickWeighted;

// The four ids of a kind as the log lines write them: "type/subtype/subtype2/prefab".
std::string KindText(const IdentityRecord& kind);

// The entry of `list` at `index`; an all-zero record, with a log line naming `owner` and `field`,
// when the list is too short.
template <class Record>
Record EntryOr(const std::vector<Record>& list, size_t index, std::string_view owner, std::string_view field);

// The template of a kind, or null with a log line naming `owner` and `field`.
Animal* AnimalTemplate(const AnimalData& kind, std::string_view owner, std::string_view field);
Spirit* SpiritTemplate(const SpiritData& kind, std::string_view owner, std::string_view field);
Item* ItemTemplate(const ItemData& kind, std::string_view owner, std::string_view field);

// A copy of the template through the pools under the area's object parent (or the world's
// current area), set up, with no rotation.
Animal* SpawnAnimal(Animal& prefab, Area* area, engine::Vector3 position);
Spirit* SpawnSpirit(Spirit& prefab, Area* area, engine::Vector3 position);
Item* SpawnItem(Item& prefab, Area* area, engine::Vector3 position);

// The template's bottom extent at its own scale: how far above a base point a copy must stand.
float BottomExtentOf(Animal& prefab);
float BottomExtentOf(Spirit& prefab);
float BottomExtentOf(Item& prefab);

// A character that grows from nothing to its Idle look.
void GrowIn(Animal& animal);
void GrowIn(Spirit& spirit);
void GrowIn(Item& item);

// First-time discovery of a catalogue record: the flag set, the book notified, and after `delay`
// seconds (tween "delayed-discovery") the dialog opened for it while `stillThere` holds. An id
// below 0 is no catalogue entry; an id past the store's list is logged for `owner`.
void DiscoverAnimal(int animalCharacterId, std::string_view owner, std::function<bool()> stillThere,
                    float delay = 2.0f);
void DiscoverSpirit(int spiritCharacterId, std::string_view owner, std::function<bool()> stillThere,
                    float delay = 2.0f);
void DiscoverItem(int specialItemId, std::string_view owner, std::function<bool()> stillThere,
                  float delay = 2.0f);

// The component of type T on the collider's own object when that object carries `tag`.
template <class T>
T* TaggedOn(engine::Collider2D& collider, std::string_view tag);

}  // namespace item_reveal
}  // namespace game

#include "items/Item_Reveal.inl"
