/*
 * Looks up the template of an animal, spirit or item kind, copies it into the world through the
 * pools, and records first-time discoveries. The public functions are thin: each picks the config,
 * store list or dialog method for its type and hands over to one shared template function. A
 * caller gets the template first, since both the spawn and the bottom extent need it, then may
 * grow the copy in and report its discovery. The discovered flag lives in the GameData lists, so
 * it holds for the kind and not for one copy.
 */
#include "items/Item_Reveal.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "characters/spirit/Spirit.h"
#include "engine/tween/Tweens.h"
#include "game-data/AnimalConfig.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"
#include "world/World.h"

namespace game::item_reveal {

// Type 3, subtype 1, subtype2 0 and prefab 12 give "3/1/0/12".
std::string KindText(const IdentityRecord& k) {
    return std::to_string(k.typeId) + "/" + std::to_string(k.subtypeId) + "/" + std::to_string(k.subtype2Id) +
           "/" + std::to_string(k.prefabId);
}

namespace {

// A null prefab and a prefab without a T component end the same way, in one warning and a null
// result, so callers need only one check.
template <class T>
T* TemplateOf(engine::SceneObject* prefab, const IdentityRecord& kind, std::string_view owner,
              std::string_view field, const char* what) {
    T* t = prefab ? prefab->GetComponent<T>() : nullptr;
    if (!t)
        engine::Log::Warning("Item : \"" + std::string(owner) + "\" " + std::string(field) + " names " +
                             what + " " + KindText(kind) + ", which has no " + what +
                             " template; nothing comes out");
    return t;
}

// With no area given and no current area either, the result is null and the copy is spawned with a
// null parent.
engine::Transform* ObjectParentOf(Area* area) {
    if (!area) area = World::CurrentArea();
    return area ? area->DraggableObjectParent() : nullptr;
}

template <class T>
T* SpawnCopy(T& prefab, Area* area, engine::Vector3 position) {
    T* made = PoolExtensions::Spawn(&prefab, ObjectParentOf(area), position, engine::Quaternion{});
    // Init runs before the caller gets the copy, so changes made afterwards, such as the scale set
    // by GrowIn, come on top of a finished set-up.
    if (made) made->Init();
    return made;
}

// The store's record at `id` of `records`, or null (logged past the end).
template <class R>
R* RecordAt(std::vector<R>& records, int id, std::string_view owner, const char* list) {
    // This test must precede the cast below: -1 as size_t is a huge number and would be logged as
    // past the end. With 10 records, id 9 is the last one accepted and id 10 is logged.
    if (id < 0) return nullptr;
    if (static_cast<size_t>(id) >= records.size()) {
        engine::Log::Warning("Item : \"" + std::string(owner) + "\" brings out catalogue entry " +
                             std::to_string(id) + ", which " + list + " does not hold (" +
                             std::to_string(records.size()) + " entries); its discovery is not kept");
        return nullptr;
    }
    return &records[static_cast<size_t>(id)];
}

template <class R, class Open>
void Discover(std::vector<R>& records, int id, std::string_view owner, const char* list,
              std::function<bool()> stillThere, float delay, Open open) {
    R* record = RecordAt(records, id, owner, list);
    if (!record || record->IsDiscovered) return;
    // The flag is set at once, not when the dialog opens. A second copy of the kind that appears
    // during the delay therefore returns above and queues no second dialog, and the discovery
    // stands even if the dialog never shows.
    record->IsDiscovered = true;
    GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
    engine::Tweens::DelayedCall(delay, [stillThere = std::move(stillThere), open, id] {
        // The screen and dialog are looked up when the delay ends, as either may have gone by
        // then. An empty `stillThere` counts as yes.
        PlayScreen* hud = GameManager::GetPlayScreen();
        DiscoveriesDialog* dialog = hud ? hud->discoveriesDialog.Get() : nullptr;
        if (!dialog || (stillThere && !stillThere())) return;
        (dialog->*open)(id);
        dialog->Show(false);
    }).SetId(engine::TweenId("delayed-discovery"));
}

}  // namespace

Animal* AnimalTemplate(const AnimalData& kind, std::string_view owner, std::string_view field) {
    return TemplateOf<Animal>(AnimalConfig::Prefab().GetPrefab(kind), kind, owner, field, "animal");
}
Spirit* SpiritTemplate(const SpiritData& kind, std::string_view owner, std::string_view field) {
    return TemplateOf<Spirit>(SpiritConfig::Prefab().GetPrefab(kind), kind, owner, field, "spirit");
}
Item* ItemTemplate(const ItemData& kind, std::string_view owner, std::string_view field) {
    return TemplateOf<Item>(ItemConfig::Prefab().GetPrefab(kind), kind, owner, field, "item");
}

Animal* SpawnAnimal(Animal& prefab, Area* area, engine::Vector3 position) {
    return SpawnCopy(prefab, area, position);
}
Spirit* SpawnSpirit(Spirit& prefab, Area* area, engine::Vector3 position) {
    return SpawnCopy(prefab, area, position);
}
Item* SpawnItem(Item& prefab, Area* area, engine::Vector3 position) {
    return SpawnCopy(prefab, area, position);
}

float BottomExtentOf(Animal& prefab) {
    return prefab.GetBottomExtents(false);
}
float BottomExtentOf(Spirit& prefab) {
    return prefab.GetBottomExtents(false);
}
float BottomExtentOf(Item& prefab) {
    return prefab.GetBottomExtents(false);
}

// The tiny scale must be set before IdleState, which animates from there to the idle look.
void GrowIn(Animal& animal) {
    animal.GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
    animal.IdleState(true);
}
void GrowIn(Spirit& spirit) {
    spirit.GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
    spirit.IdleState(true);
}

void GrowIn(Item& item) {
    item.GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
    item.IdleState(true);
}

// The list, its logged name and the dialog method must belong together, because the same id
// indexes the list and is passed to the dialog.
void DiscoverAnimal(int id, std::string_view owner, std::function<bool()> stillThere, float delay) {
    Discover(GameData::AnimalCharacters, id, owner, "GameData.AnimalCharacters", std::move(stillThere), delay,
             &DiscoveriesDialog::DiscoveryAnimal);
}
void DiscoverSpirit(int id, std::string_view owner, std::function<bool()> stillThere, float delay) {
    Discover(GameData::SpiritCharacters, id, owner, "GameData.SpiritCharacters", std::move(stillThere), delay,
             &DiscoveriesDialog::DiscoverySpirit);
}
void DiscoverItem(int id, std::string_view owner, std::function<bool()> stillThere, float delay) {
    Discover(GameData::SpecialItems, id, owner, "GameData.SpecialItems", std::move(stillThere), delay,
             &DiscoveriesDialog::DiscoveryItem);
}

}  // namespace game::item_reveal
