/*
 * Compile-time traits that let one set of templates serve humans, animals, spirits, special items
 * and foods. A DockKind specialisation holds static functions and constants and no state, so the
 * right event list, area call or dialog is picked when the template is compiled. The four kinds
 * with configuration derive from DockLists, whose range-checked lookups turn an id into a pointer
 * or null, and their Config and Record are built on it. The same id indexes the configuration list
 * and the record list, so the two must keep the same order. kModes and kSaved switch off the gift
 * and save steps for kinds that have none.
 */
#pragma once

// What the dock's lists and boxes need to know of each kind they hold: the tab, the id that
// indexes the configuration and the progress records, the configuration entry, the held object's
// width in the Collect state, its events, the area list it goes back to, and the dialog calls of
// a locked box. One specialisation per kind; the list and box code is written once over them.

#include <string>
#include <vector>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "game-data/AnimalConfig.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "items/Item_Food.h"
#include "ui/MetaServices.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

// The panel's tabs, in their order; Idle shows no list.
#define GAME_DOCK_TAB_NAMES(X) X(Idle) X(Human) X(Animal) X(Spirit) X(Item) X(Food)
// Idle has to stay first: the panel subtracts 1 from the value to index its array of five tabs, so
// Human becomes 0 and Food becomes 4. The 6 counts the names above and bounds the values that
// SwitchTab acts on.
GAME_ENUM(DockTab, GAME_DOCK_TAB_NAMES, 6)

// A locked box's look and tap: Normal is free; the others show a badge and open a dialog.
#define GAME_DOCK_BOX_MODE_NAMES(X) X(Normal) X(Shop) X(ViedoUnlock) X(UnboxingGift)
GAME_ENUM(DockBoxMode, GAME_DOCK_BOX_MODE_NAMES, 4)

// A configuration entry as a box reads it: the unlock terms and the secret flag.
struct DockEntry {
    // Points into the configuration list and is not owned. Null means that the id has no entry,
    // which is the case for foods whatever the id.
    const UnlockableEntry* terms = nullptr;
    // Start-up uses this to put secret entries for sale behind the other locked ones.
    bool secret = false;
};

// Declared without a body, so using the dock templates with a type that has no specialisation
// fails to compile.
template <class T>
struct DockKind;

// The lookups shared by the four kinds that have configuration lists and progress records. An
// id outside either list gives none.
template <class Config, class Record>
struct DockLists {
    // With three entries, ids 0 to 2 give a pointer, while -1 and 3 give null. The pointer goes
    // into the vector itself, so it holds only as long as the vector is not resized.
    static const Config* Entry(const std::vector<Config>& list, int id) {
        return id >= 0 && static_cast<size_t>(id) < list.size() ? &list[static_cast<size_t>(id)] : nullptr;
    }
    // Hands the record back as its UnlockableData base, so callers can read the unlock flags
    // without knowing the kind's own record type.
    static GameData::UnlockableData* Progress(std::vector<Record>& list, int id) {
        return id >= 0 && static_cast<size_t>(id) < list.size() ? &list[static_cast<size_t>(id)] : nullptr;
    }
};

template <>
struct DockKind<Human> : DockLists<HumanConfig::HumanCharacterConfig, GameData::HumanCharacterData> {
    // What the object's events pass.
    using Arg = Human;
    // Selects the tab, button, list object and scroll area that belong to this kind.
    static constexpr DockTab kTab = DockTab::Human;
    // Goes into the panel's warnings.
    static constexpr const char* kName = "human";
    // With modes on, the panel counts the gift boxes and keeps additions behind them, and a box
    // created by AddAtIndex gets 0 as its width argument.
    static constexpr bool kModes = true;
    // Lets the panel's Memo write this list to the save record; a kind that sets it needs a
    // SavedDock specialisation too.
    static constexpr bool kSaved = true;
    static int Id(const Human& h) { return h.data.humanCharacterId; }
    // Returned by reference, because handlers must be added to and removed from the object's own
    // events; a copy would lose them.
    static auto& Events(Human& h) { return h.humanEvents; }
    // The panel passes this as the box width when it fills the list at start-up.
    static float CollectWidth(Human& h) { return h.GetSize(HumanState::Collect, true).x; }
    static void CollectChildren(Human& h, bool animate) { h.CollectChildObject(true, animate); }
    static void ToArea(Area& a, Human* h) { a.AddHuman(h); }
    // Memo leaves a held object out of the save record when this is false.
    static bool Registered(const Human& h) { return World::IsAuthentication(&h); }
    // The detector does not watch a touched object that is already in this state.
    static bool InCollect(const Human& h) { return h.CurrentState() == HumanState::Collect; }
    static size_t ConfigCount() { return HumanConfig::HumanCharacters().size(); }
    // An unknown id gives a default entry with null terms and secret false, so a caller can test
    // terms and need not check the id first.
    static DockEntry Config(int id) {
        const auto* e = Entry(HumanConfig::HumanCharacters(), id);
        return e ? DockEntry{e, e->secretCharacter} : DockEntry{};
    }
    static GameData::UnlockableData* Record(int id) { return Progress(GameData::HumanCharacters, id); }
    static size_t RecordCount() { return GameData::HumanCharacters.size(); }
    static void InitShop(UnlockDialogService& d, int id) { d.InitHumanShop(id); }
    static void InitUnlock(UnlockDialogService& d, int id) { d.InitUnlockHuman(id); }
    static void InitGift(UnlockDialogService& d, int id) { d.InitHumanGift(id); }
};

template <>
struct DockKind<Animal> : DockLists<AnimalConfig::AnimalCharacterConfig, GameData::AnimalCharacterData> {
    // What the object's events pass.
    using Arg = Animal;
    static constexpr DockTab kTab = DockTab::Animal;
    static constexpr const char* kName = "animal";
    static constexpr bool kModes = true;
    static constexpr bool kSaved = true;
    static int Id(const Animal& a) { return a.data.animalCharacterId; }
    static auto& Events(Animal& a) { return a.animalEvents; }
    static float CollectWidth(Animal& a) { return a.GetSize(AnimalState::Collect, true).x; }
    static void CollectChildren(Animal& a, bool animate) { a.CollectChildObject(true, animate); }
    static void ToArea(Area& area, Animal* a) { area.AddAnimal(a); }
    static bool Registered(const Animal& a) { return World::IsAuthentication(&a); }
    static bool InCollect(const Animal& a) { return a.CurrentState() == AnimalState::Collect; }
    static size_t ConfigCount() { return AnimalConfig::AnimalCharacters().size(); }
    static DockEntry Config(int id) {
        const auto* e = Entry(AnimalConfig::AnimalCharacters(), id);
        return e ? DockEntry{e, e->secretCharacter} : DockEntry{};
    }
    static GameData::UnlockableData* Record(int id) { return Progress(GameData::AnimalCharacters, id); }
    static size_t RecordCount() { return GameData::AnimalCharacters.size(); }
    static void InitShop(UnlockDialogService& d, int id) { d.InitAnimalShop(id); }
    static void InitUnlock(UnlockDialogService& d, int id) { d.InitUnlockAnimal(id); }
    static void InitGift(UnlockDialogService& d, int id) { d.InitAnimalGift(id); }
};

template <>
struct DockKind<Spirit> : DockLists<SpiritConfig::SpiritCharacterConfig, GameData::SpiritCharacterData> {
    // What the object's events pass.
    using Arg = Spirit;
    static constexpr DockTab kTab = DockTab::Spirit;
    static constexpr const char* kName = "spirit";
    static constexpr bool kModes = true;
    static constexpr bool kSaved = true;
    static int Id(const Spirit& s) { return s.data.spiritCharacterId; }
    static auto& Events(Spirit& s) { return s.spiritEvents; }
    static float CollectWidth(Spirit& s) { return s.GetSize(SpiritState::Collect).x; }
    // The call names its base class, so DraggableObject's version runs without virtual dispatch,
    // even if Spirit has a function of the same name.
    static void CollectChildren(Spirit& s, bool animate) { s.DraggableObject::CollectChildObject(true, animate); }
    static void ToArea(Area& a, Spirit* s) { a.AddSpirit(s); }
    static bool Registered(const Spirit& s) { return World::IsAuthentication(&s); }
    static bool InCollect(const Spirit& s) { return s.CurrentState() == SpiritState::Collect; }
    static size_t ConfigCount() { return SpiritConfig::SpiritCharacters().size(); }
    static DockEntry Config(int id) {
        const auto* e = Entry(SpiritConfig::SpiritCharacters(), id);
        return e ? DockEntry{e, e->secretCharacter} : DockEntry{};
    }
    static GameData::UnlockableData* Record(int id) { return Progress(GameData::SpiritCharacters, id); }
    static size_t RecordCount() { return GameData::SpiritCharacters.size(); }
    static void InitShop(UnlockDialogService& d, int id) { d.InitSpiritShop(id); }
    static void InitUnlock(UnlockDialogService& d, int id) { d.InitUnlockSpirit(id); }
    static void InitGift(UnlockDialogService& d, int id) { d.InitSpiritGift(id); }
};

template <>
struct DockKind<Item> : DockLists<ItemConfig::SpecialItemConfig, GameData::SpecialItemData> {
    // What the object's events pass.
    using Arg = Item;
    static constexpr DockTab kTab = DockTab::Item;
    static constexpr const char* kName = "special item";
    static constexpr bool kModes = true;
    // Special items are not written to the dock's save record; start-up rebuilds their list from
    // the unlock records.
    static constexpr bool kSaved = false;
    static int Id(const Item& i) { return i.data.specialItemId; }
    static auto& Events(Item& i) { return i.itemEvents; }
    static float CollectWidth(Item& i) { return i.GetSize(ItemState::Collect, true).x; }
    static void CollectChildren(Item& i, bool animate) { i.CollectChildObject(true, animate); }
    static void ToArea(Area& a, Item* i) { a.AddItem(i); }
    // An item that ignores authentication counts as registered without the world being asked.
    static bool Registered(const Item& i) { return i.ignoreAuthentication || World::IsAuthentication(&i); }
    static bool InCollect(const Item& i) { return i.CurrentState() == ItemState::Collect; }
    static size_t ConfigCount() { return ItemConfig::SpecialItems().size(); }
    static DockEntry Config(int id) {
        const auto* e = Entry(ItemConfig::SpecialItems(), id);
        return e ? DockEntry{e, e->secretItem} : DockEntry{};
    }
    static GameData::UnlockableData* Record(int id) { return Progress(GameData::SpecialItems, id); }
    static size_t RecordCount() { return GameData::SpecialItems.size(); }
    static void InitShop(UnlockDialogService& d, int id) { d.InitItemShop(id); }
    static void InitUnlock(UnlockDialogService& d, int id) { d.InitUnlockItem(id); }
    static void InitGift(UnlockDialogService& d, int id) { d.InitItemGift(id); }
};

// Foods are always free: no modes, no records, no dialogs.
template <>
struct DockKind<Item_Food> {
    // What the object's events pass.
    using Arg = Item;
    static constexpr DockTab kTab = DockTab::Food;
    static constexpr const char* kName = "food";
    // With modes off, AddAtIndex counts no gift boxes and takes the box width from the food
    // itself.
    static constexpr bool kModes = false;
    static constexpr bool kSaved = false;
    // Outside every list, so a lookup with this id finds nothing.
    static int Id(const Item_Food&) { return -1; }
    static auto& Events(Item_Food& f) { return f.itemEvents; }
    static float CollectWidth(Item_Food& f) { return f.GetSize(ItemState::Collect, true).x; }
    // Foods go into the area's item list, through the same call as special items.
    static void ToArea(Area& a, Item_Food* f) { a.AddItem(f); }
    static bool Registered(const Item_Food&) { return false; }
    static bool InCollect(const Item_Food& f) { return f.CurrentState() == ItemState::Collect; }
    static DockEntry Config(int) { return {}; }
    static GameData::UnlockableData* Record(int) { return nullptr; }
    // The dialog calls do nothing but keep the names callable for foods. CollectChildren,
    // ConfigCount and RecordCount are absent here, so shared code that uses them must be kept from
    // being instantiated for foods.
    static void InitShop(UnlockDialogService&, int) {}
    static void InitUnlock(UnlockDialogService&, int) {}
    static void InitGift(UnlockDialogService&, int) {}
};

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(DockTab)
GAME_ENUM_TRAITS(DockBoxMode)
}  // namespace engine
