#include "game-data/GameData.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SaveKeys.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"

namespace game {

GameData::PlayerData GameData::Player;
GameData::SettingData GameData::Setting;
GameData::WorldData GameData::World;
GameData::DockData GameData::Dock;
std::vector<engine::DateTime> GameData::Times;
std::vector<GameData::HumanCharacterData> GameData::HumanCharacters;
std::vector<GameData::AnimalCharacterData> GameData::AnimalCharacters;
std::vector<GameData::SpiritCharacterData> GameData::SpiritCharacters;
std::vector<GameData::SpecialItemData> GameData::SpecialItems;
std::vector<GameData::SpecialFoodData> GameData::SpecialFoods;
std::vector<GameData::StickerCollectionData> GameData::StickerCollections;
std::vector<GameData::QuestData> GameData::Quests;
bool GameData::IsLoaded = false;
bool GameData::IsReadOnly = false;

GameData::WorldData::AreaData::HumanCharacterData::HumanCharacterData(int32_t humanCharacterId,
                                                                      engine::Vector3 areaPosition, int32_t idleSpotId,
                                                                      int32_t sitSpotId, int32_t sleepSpotId,
                                                                      int32_t waterAreaId)
    : HumanCharacterId(humanCharacterId),
      AreaPosition(areaPosition),
      IdleSpotId(idleSpotId),
      SitSpotId(sitSpotId),
      SleepSpotId(sleepSpotId),
      WaterAreaId(waterAreaId) {}

GameData::WorldData::AreaData::AnimalCharacterData::AnimalCharacterData(int32_t animalCharacterId,
                                                                        engine::Vector3 areaPosition,
                                                                        int32_t idleSpotId, int32_t clingSpotId,
                                                                        int32_t sitSpotId, int32_t sleepSpotId,
                                                                        int32_t waterAreaId)
    : AnimalCharacterId(animalCharacterId),
      AreaPosition(areaPosition),
      IdleSpotId(idleSpotId),
      ClingSpotId(clingSpotId),
      SitSpotId(sitSpotId),
      SleepSpotId(sleepSpotId),
      WaterAreaId(waterAreaId) {}

GameData::WorldData::AreaData::SpiritCharacterData::SpiritCharacterData(int32_t spiritCharacterId,
                                                                        engine::Vector3 areaPosition,
                                                                        int32_t idleSpotId)
    : SpiritCharacterId(spiritCharacterId), AreaPosition(areaPosition), IdleSpotId(idleSpotId) {}

namespace {

using AreaData = GameData::WorldData::AreaData;
using DockData = GameData::DockData;
constexpr KeyStorage Plain = KeyStorage::Plain;
constexpr KeyStorage Secure = KeyStorage::Secure;

constexpr float CurrentDataVersion = 1.0f;
constexpr std::string_view MarkerKey = "MOSSWICK-HOLLOW";
constexpr std::string_view DataVersionKey = "DataVersion";
constexpr std::string_view DataDateKey = "DataDate";

// The starting state of a character or special item, from its configuration entry.
struct EntryStart {
    bool unlocked = false;
    bool discovered = false;
};

// What the configurations say the defaults are, worked out once whenever the records are built
// (the configurations do not change while the process runs).
struct ConfiguredDefaults {
    std::array<int32_t, kCurrencyTypeCount> starterMoney{};
    float audioMusicVolume = 0.25f;
    float audioSoundVolume = 1.0f;
    std::vector<EntryStart> humans;
    std::vector<EntryStart> animals;
    std::vector<EntryStart> spirits;
    std::vector<EntryStart> specialItems;
};

ConfiguredDefaults& Defaults() {
    static ConfiguredDefaults defaults;
    return defaults;
}

std::string ShortestFloat(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return "?";
    return std::string(text, end);
}

engine::IPreferenceStorage& PlainStorage() { return engine::Services::PlainPreferences(); }
engine::ISecurePreferenceStorage& SecureStorage() { return engine::Services::SecurePreferences(); }
const std::string& StoreName() { return engine::Services::Preferences().Name(); }
engine::DateTime Now() { return engine::Services::Clock().Now(); }

// An entry is open from the first run when nothing unlocks it, or when the game itself does and
// the entry starts in the dock with an object template to show there.
template <class HasTemplate>
EntryStart StartingState(const UnlockableEntry& entry, HasTemplate&& hasTemplate) {
    if (entry.unlockMethod == UnlockMethod::None) return {true, entry.startInDock};
    if (entry.unlockMethod == UnlockMethod::UnlockGame && entry.startInDock && hasTemplate()) return {true, true};
    return {};
}

bool Exists(const TemplateRef* ref) { return ref != nullptr && ref->Exists(); }

template <class Entry, class HasTemplate>
std::vector<EntryStart> StartingStates(const std::vector<Entry>& entries, HasTemplate&& hasTemplate) {
    std::vector<EntryStart> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(StartingState(e, [&] { return hasTemplate(e); }));
    return out;
}

void ComputeDefaults() {
    ConfiguredDefaults& d = Defaults();
    const std::vector<int32_t>& starter = GameConfig::Player().starterMoney;
    for (size_t i = 0; i < d.starterMoney.size(); i++) d.starterMoney[i] = i < starter.size() ? starter[i] : 0;
    if (starter.size() < d.starterMoney.size()) {
        engine::Log::Warning("DATA : " + engine::Assets::PathOf("config", GameConfig::ConfigAssetName) +
                             ": player.starterMoney has " + std::to_string(starter.size()) + " entries for " +
                             std::to_string(kCurrencyTypeCount) + " currencies; the missing ones start at 0");
    }
    d.audioMusicVolume = GameConfig::Setting().audioMusicVolume;
    d.audioSoundVolume = GameConfig::Setting().audioSoundVolume;
    d.humans = StartingStates(HumanConfig::HumanCharacters(),
                              [](const HumanConfig::HumanCharacterConfig& e) { return e.prefab.Exists(); });
    d.animals = StartingStates(AnimalConfig::AnimalCharacters(), [](const AnimalConfig::AnimalCharacterConfig& e) {
        const AnimalData& a = e.animalData;
        return Exists(AnimalConfig::Prefab().GetPrefabRef(a.typeId, a.subtypeId, a.subtype2Id, a.prefabId));
    });
    d.spirits = StartingStates(SpiritConfig::SpiritCharacters(), [](const SpiritConfig::SpiritCharacterConfig& e) {
        const SpiritData& s = e.spiritData;
        return Exists(SpiritConfig::Prefab().GetPrefabRef(s.typeId, s.subtypeId, s.subtype2Id, s.prefabId));
    });
    d.specialItems = StartingStates(ItemConfig::SpecialItems(), [](const ItemConfig::SpecialItemConfig& e) {
        return Exists(ItemConfig::Prefab().GetPrefabRef(e.itemData));
    });
}

EntryStart StartOf(const std::vector<EntryStart>& starts, size_t index) {
    return index < starts.size() ? starts[index] : EntryStart{};
}

// ---- The keys of each record, listed once for every pass ------------------------------------

void VisitPosition(KeyPass& p, SaveKey& k, engine::Vector3& position) {
    p.Float(Plain, k("_AreaPosition_X"), position.x, 0.0f);
    p.Float(Plain, k("_AreaPosition_Y"), position.y, 0.0f);
    p.Float(Plain, k("_AreaPosition_Z"), position.z, 0.0f);
}

void VisitEntry(KeyPass& p, SaveKey& k, AreaData::HumanCharacterData& r) {
    p.Int(Plain, k("_HumanCharacterId"), r.HumanCharacterId, -1);
    VisitPosition(p, k, r.AreaPosition);
    p.Int(Plain, k("_IdleSpotId"), r.IdleSpotId, -1);
    p.Int(Plain, k("_SitSpotId"), r.SitSpotId, -1);
    p.Int(Plain, k("_SleepSpotId"), r.SleepSpotId, -1);
    p.Int(Plain, k("_WaterAreaId"), r.WaterAreaId, -1);
}

void VisitEntry(KeyPass& p, SaveKey& k, AreaData::AnimalCharacterData& r) {
    p.Int(Plain, k("_AnimalCharacterId"), r.AnimalCharacterId, -1);
    VisitPosition(p, k, r.AreaPosition);
    p.Int(Plain, k("_IdleSpotId"), r.IdleSpotId, -1);
    p.Int(Plain, k("_ClingSpotId"), r.ClingSpotId, -1);
    p.Int(Plain, k("_SitSpotId"), r.SitSpotId, -1);
    p.Int(Plain, k("_SleepSpotId"), r.SleepSpotId, -1);
    p.Int(Plain, k("_WaterAreaId"), r.WaterAreaId, -1);
}

void VisitEntry(KeyPass& p, SaveKey& k, AreaData::SpiritCharacterData& r) {
    p.Int(Plain, k("_SpiritCharacterId"), r.SpiritCharacterId, -1);
    VisitPosition(p, k, r.AreaPosition);
    p.Int(Plain, k("_IdleSpotId"), r.IdleSpotId, -1);
}

void VisitEntry(KeyPass& p, SaveKey& k, DockData::HumanCharacterData& r) {
    p.Int(Plain, k("_HumanCharacterId"), r.HumanCharacterId, -1);
}
void VisitEntry(KeyPass& p, SaveKey& k, DockData::AnimalCharacterData& r) {
    p.Int(Plain, k("_AnimalCharacterId"), r.AnimalCharacterId, -1);
}
void VisitEntry(KeyPass& p, SaveKey& k, DockData::SpiritCharacterData& r) {
    p.Int(Plain, k("_SpiritCharacterId"), r.SpiritCharacterId, -1);
}

void VisitPlayer(KeyPass& p) {
    GameData::PlayerData& player = GameData::Player;
    p.Int(Secure, "ZUNO_Player_DailyRewardCombo", player.DailyRewardCombo, 0);
    p.Int(Secure, "ZUNO_Player_TutorialProgress", player.TutorialProgress, 0);
    SaveKey k;
    for (size_t i = 0; i < player.Money.size(); i++) {
        const int32_t fallback = i < Defaults().starterMoney.size() ? Defaults().starterMoney[i] : 0;
        p.Int(Secure, k.Begin("ZUNO_Player_Money_").Append(static_cast<int32_t>(i)).Text(), player.Money[i], fallback);
    }
    p.Bool(Secure, "ZUNO_Player_RateGame", player.RateGame, false);
    p.Int(Secure, "ZUNO_Player_DiscoveredAreaCount", player.DiscoveredAreaCount, 0);
}

// A volume the mixer can use: a NaN, an infinity or anything outside 0..1 loads as the default.
void CheckVolume(std::string_view key, float& volume, float fallback) {
    if (volume >= 0.0f && volume <= 1.0f) return;
    engine::Log::Warning("DATA : " + StoreName() + ": \"" + std::string(key) + "\" holds " + ShortestFloat(volume) +
                         ", which is not a volume from 0 to 1; read as " + ShortestFloat(fallback));
    volume = fallback;
}

void VisitSetting(KeyPass& p, bool isLoad) {
    constexpr std::string_view music = "ZUNO_Setting_AudioMusicVolume", sound = "ZUNO_Setting_AudioSoundVolume";
    GameData::SettingData& setting = GameData::Setting;
    p.Float(Plain, music, setting.AudioMusicVolume, Defaults().audioMusicVolume);
    p.Float(Plain, sound, setting.AudioSoundVolume, Defaults().audioSoundVolume);
    if (!isLoad) return;
    CheckVolume(music, setting.AudioMusicVolume, Defaults().audioMusicVolume);
    CheckVolume(sound, setting.AudioSoundVolume, Defaults().audioSoundVolume);
}

// The two world keys that follow the ordinary defaults rule.
void VisitWorldFlags(KeyPass& p, bool isLoad) {
    GameData::WorldData& world = GameData::World;
    p.Bool(Plain, "ZUNO_World_IsSet", world.IsSet, false);
    int32_t cycle = static_cast<int32_t>(world.Cycle);
    p.Int(Plain, "ZUNO_World_Cycle", cycle, static_cast<int32_t>(TimeCycle::Day));
    if (!isLoad) return;
    if (!IsEnumValue<TimeCycle>(cycle)) {
        engine::Log::Warning("DATA : " + StoreName() + ": \"ZUNO_World_Cycle\" holds " + std::to_string(cycle) +
                             ", which is not a day/night cycle; read as Day");
        cycle = static_cast<int32_t>(TimeCycle::Day);
    }
    world.Cycle = static_cast<TimeCycle>(cycle);
}

void VisitTime(KeyPass& p) {
    SaveKey k("ZUNO_Time_");
    for (size_t i = 0; i < GameData::Times.size(); i++) {
        const auto name = EnumName(static_cast<TimeKey>(i));
        if (!name) continue;  // the list never outgrows the enumeration
        p.Time(k(*name), GameData::Times[i]);
    }
}

template <class Record>
void VisitUnlockables(KeyPass& p, std::string_view prefix, std::vector<Record>& records,
                      const std::vector<EntryStart>& starts) {
    SaveKey k;
    for (size_t i = 0; i < records.size(); i++) {
        Record& r = records[i];
        const EntryStart start = StartOf(starts, i);
        k.Begin(prefix).Append(static_cast<int32_t>(i)).Mark();
        p.Bool(Plain, k("_IsSet"), r.IsSet, false);
        p.Bool(Plain, k("_IsDiscovered"), r.IsDiscovered, start.discovered);
        p.Bool(Plain, k("_IsDisplayed"), r.IsDisplayed, false);
        p.Bool(Plain, k("_IsUnlocked"), r.IsUnlocked, start.unlocked);
        p.Bool(Plain, k("_IsGiftUnlocked"), r.IsGiftUnlocked, false);
        p.Int(Plain, k("_TemporaryUnlockCount"), r.TemporaryUnlockCount, 0);
    }
}

void VisitSpecialFood(KeyPass& p) {
    SaveKey k;
    for (size_t i = 0; i < GameData::SpecialFoods.size(); i++) {
        GameData::SpecialFoodData& r = GameData::SpecialFoods[i];
        k.Begin("ZUNO_SpecialFood_").Append(static_cast<int32_t>(i)).Mark();
        p.Bool(Plain, k("_IsSet"), r.IsSet, false);
        p.Bool(Plain, k("_IsDiscovered"), r.IsDiscovered, false);
        p.Bool(Plain, k("_IsDisplayed"), r.IsDisplayed, false);
    }
}

void VisitStickerCollection(KeyPass& p) {
    SaveKey k;
    for (size_t c = 0; c < GameData::StickerCollections.size(); c++) {
        std::vector<GameData::StickerData>& stickers = GameData::StickerCollections[c].Stickers;
        for (size_t s = 0; s < stickers.size(); s++) {
            k.Begin("ZUNO_StickerCollection_")
                .Append(static_cast<int32_t>(c))
                .Append("_Sticker_")
                .Append(static_cast<int32_t>(s))
                .Mark();
            p.Bool(Plain, k("_IsDiscovered"), stickers[s].IsDiscovered, false);
            p.Bool(Plain, k("_IsDisplayed"), stickers[s].IsDisplayed, false);
        }
    }
}

void VisitQuest(KeyPass& p) {
    SaveKey k;
    for (size_t q = 0; q < GameData::Quests.size(); q++) {
        GameData::QuestData& r = GameData::Quests[q];
        k.Begin("ZUNO_Quest_").Append(static_cast<int32_t>(q)).Mark();
        p.Int(Plain, k("_Progress"), r.Progress, 0);
        p.Bool(Plain, k("_IsActived"), r.IsActived, false);
        p.Bool(Plain, k("_IsCompleted"), r.IsCompleted, false);
    }
}

// ---- The variable-length lists of the areas and the dock ------------------------------------
// A list of `kind` under `owner` ("ZUNO_World_Area_3_" or "ZUNO_Dock_") has the size key
// owner + kind + "Size" and entry n's keys under owner + kind + "_" + n.

// What a pass does with the variable-length lists: read them, write them (deleting the stale
// entries first), or empty them in storage.
enum class ListAction { Load, Save, Clear };

struct SavedList {
    std::string sizeKey;
    std::string entryPrefix;

    SavedList(std::string_view owner, std::string_view kind)
        : sizeKey(std::string(owner) + std::string(kind) + "Size"),
          entryPrefix(std::string(owner) + std::string(kind) + "_") {}

    // The entries the size key claims, but never more than the save holds records of (up to the
    // last entry with any key stored) nor more than MaxStoredListSize: a size edited upwards must
    // not grow the save. `report` logs a size read as less than it claims.
    template <class Record>
    int32_t StoredSize(bool report) const {
        const int32_t claimed =
            ReadListSize(PlainStorage(), sizeKey, GameData::MaxStoredListSize, StoreName(), report);
        PresencePass present(PlainStorage(), SecureStorage());
        SaveKey k;
        Record scratch;
        int32_t held = claimed;
        for (; held > 0; held--) {
            present.Reset();
            VisitEntry(present, Entry(k, static_cast<size_t>(held - 1)), scratch);
            if (present.Found()) break;
        }
        if (held < claimed && report) {
            engine::Log::Warning("DATA : " + StoreName() + ": \"" + sizeKey + "\" claims " + std::to_string(claimed) +
                                 " entries but the save holds " + std::to_string(held) + "; read as " +
                                 std::to_string(held));
        }
        return held;
    }
    SaveKey& Entry(SaveKey& k, size_t n) const {
        return k.Begin(entryPrefix).Append(static_cast<int32_t>(n)).Mark();
    }

    template <class Record>
    void Load(KeyPass& load, std::vector<Record>& list) const {
        list.clear();
        const int32_t size = StoredSize<Record>(true);
        list.reserve(static_cast<size_t>(size));
        SaveKey k;
        for (int32_t n = 0; n < size; n++) {
            Record r;
            VisitEntry(load, Entry(k, static_cast<size_t>(n)), r);
            list.push_back(r);
        }
    }

    // Deletes the keys of every entry below the size stored now (missing: none).
    template <class Record>
    void DeleteStored() const {
        DeletePass del(PlainStorage(), SecureStorage());
        const int32_t size = StoredSize<Record>(false);
        SaveKey k;
        Record scratch;
        for (int32_t n = 0; n < size; n++) VisitEntry(del, Entry(k, static_cast<size_t>(n)), scratch);
    }

    template <class Record>
    void Write(KeyPass& save, std::vector<Record>& list) const {
        PlainStorage().SetInt(sizeKey, static_cast<int32_t>(list.size()));
        SaveKey k;
        for (size_t n = 0; n < list.size(); n++) VisitEntry(save, Entry(k, n), list[n]);
    }

    template <class Record>
    void Clear() const {
        DeleteStored<Record>();
        PlainStorage().SetInt(sizeKey, 0);
    }
};

// The three lists of a holder (an area or the dock), in their fixed order.
template <class Holder>
struct SavedLists {
    using Human = typename decltype(Holder::HumanCharacters)::value_type;
    using Animal = typename decltype(Holder::AnimalCharacters)::value_type;
    using Spirit = typename decltype(Holder::SpiritCharacters)::value_type;

    SavedList humans;
    SavedList animals;
    SavedList spirits;

    explicit SavedLists(std::string_view owner)
        : humans(owner, "HumanCharacter"), animals(owner, "AnimalCharacter"), spirits(owner, "SpiritCharacter") {}

    void Apply(KeyPass& p, Holder& h, ListAction action) const {
        switch (action) {
            case ListAction::Load:
                humans.Load(p, h.HumanCharacters);
                animals.Load(p, h.AnimalCharacters);
                spirits.Load(p, h.SpiritCharacters);
                break;
            case ListAction::Save:
                // Stale entries go first, then the lists are written afresh; the flush commits
                // both at once.
                humans.DeleteStored<Human>();
                animals.DeleteStored<Animal>();
                spirits.DeleteStored<Spirit>();
                humans.Write(p, h.HumanCharacters);
                animals.Write(p, h.AnimalCharacters);
                spirits.Write(p, h.SpiritCharacters);
                break;
            case ListAction::Clear:
                humans.Clear<Human>();
                animals.Clear<Animal>();
                spirits.Clear<Spirit>();
                break;
        }
    }
};

void VisitStarterFlags(KeyPass& p, std::string_view owner, bool& human, bool& animal, bool& spirit) {
    SaveKey k(owner);
    p.Bool(Plain, k("IsSetStarterHuman"), human, false);
    p.Bool(Plain, k("IsSetStarterAnimal"), animal, false);
    p.Bool(Plain, k("IsSetStarterSpirit"), spirit, false);
}

std::string AreaOwner(size_t area) { return "ZUNO_World_Area_" + std::to_string(area) + "_"; }
constexpr std::string_view DockOwner = "ZUNO_Dock_";

void VisitAreas(KeyPass& p, ListAction lists) {
    for (size_t a = 0; a < GameData::World.Areas.size(); a++) {
        AreaData& area = GameData::World.Areas[a];
        const std::string owner = AreaOwner(a);
        VisitStarterFlags(p, owner, area.IsSetStarterHuman, area.IsSetStarterAnimal, area.IsSetStarterSpirit);
        SavedLists<AreaData>(owner).Apply(p, area, lists);
        p.Time(SaveKey(owner)("LockTime"), area.LockTime);
    }
}

void VisitDock(KeyPass& p, ListAction lists) {
    DockData& dock = GameData::Dock;
    VisitStarterFlags(p, DockOwner, dock.IsSetStarterHuman, dock.IsSetStarterAnimal, dock.IsSetStarterSpirit);
    SavedLists<DockData>(DockOwner).Apply(p, dock, lists);
}

void VisitHumanCharacter(KeyPass& p) {
    VisitUnlockables(p, "ZUNO_HumanCharacter_", GameData::HumanCharacters, Defaults().humans);
}
void VisitAnimalCharacter(KeyPass& p) {
    VisitUnlockables(p, "ZUNO_AnimalCharacter_", GameData::AnimalCharacters, Defaults().animals);
}
void VisitSpiritCharacter(KeyPass& p) {
    VisitUnlockables(p, "ZUNO_SpiritCharacter_", GameData::SpiritCharacters, Defaults().spirits);
}
void VisitSpecialItem(KeyPass& p) {
    VisitUnlockables(p, "ZUNO_SpecialItem_", GameData::SpecialItems, Defaults().specialItems);
}

// ---- Running a pass --------------------------------------------------------------------------

LoadPass MakeLoad() { return LoadPass(PlainStorage(), SecureStorage(), Now(), StoreName()); }
SavePass MakeSave() { return SavePass(PlainStorage(), SecureStorage()); }
DefaultsPass MakeDefaults(bool force) { return DefaultsPass(PlainStorage(), SecureStorage(), force, Now()); }

template <class Visit>
void LoadWith(bool loaded, Visit&& visit) {
    if (!loaded) return;
    LoadPass p = MakeLoad();
    visit(p);
}

template <class Visit>
void SaveWith(bool loaded, Visit&& visit) {
    if (!loaded) return;
    SavePass p = MakeSave();
    visit(p);
}

template <class Visit>
void DefaultsWith(bool force, Visit&& visit) {
    DefaultsPass p = MakeDefaults(force);
    visit(p);
}

void ClearTemporaryUnlocks(auto& records) {
    for (auto& r : records) r.IsTemporaryUnlocked = false;
}

template <class Record>
Record* FindRecord(std::vector<Record>& list, int32_t id, std::string_view what, std::string_view where) {
    if (id >= 0 && static_cast<size_t>(id) < list.size()) return &list[static_cast<size_t>(id)];
    engine::Log::Warning("DATA : " + std::string(where) + ": " + std::string(what) + " id " + std::to_string(id) +
                         " is outside the " + std::to_string(list.size()) + " saved entries");
    return nullptr;
}

}  // namespace

// ---- Sections --------------------------------------------------------------------------------

void GameData::LoadPlayer() { LoadWith(IsLoaded, VisitPlayer); }
void GameData::LoadSetting() {
    LoadWith(IsLoaded, [](KeyPass& p) { VisitSetting(p, true); });
}
void GameData::LoadWorld() {
    LoadWith(IsLoaded, [](KeyPass& p) {
        VisitWorldFlags(p, true);
        VisitAreas(p, ListAction::Load);
    });
}
void GameData::LoadDock() { LoadWith(IsLoaded, [](KeyPass& p) { VisitDock(p, ListAction::Load); }); }
void GameData::LoadTime() { LoadWith(IsLoaded, VisitTime); }
void GameData::LoadHumanCharacter() {
    LoadWith(IsLoaded, VisitHumanCharacter);
    if (IsLoaded) ClearTemporaryUnlocks(HumanCharacters);
}
void GameData::LoadAnimalCharacter() {
    LoadWith(IsLoaded, VisitAnimalCharacter);
    if (IsLoaded) ClearTemporaryUnlocks(AnimalCharacters);
}
void GameData::LoadSpiritCharacter() {
    LoadWith(IsLoaded, VisitSpiritCharacter);
    if (IsLoaded) ClearTemporaryUnlocks(SpiritCharacters);
}
void GameData::LoadSpecialItem() {
    LoadWith(IsLoaded, VisitSpecialItem);
    if (IsLoaded) ClearTemporaryUnlocks(SpecialItems);
}
void GameData::LoadSpecialFood() { LoadWith(IsLoaded, VisitSpecialFood); }
void GameData::LoadStickerCollection() { LoadWith(IsLoaded, VisitStickerCollection); }
void GameData::LoadQuest() { LoadWith(IsLoaded, VisitQuest); }

void GameData::SavePlayer() { SaveWith(IsLoaded, VisitPlayer); }
void GameData::SaveSetting() {
    SaveWith(IsLoaded, [](KeyPass& p) { VisitSetting(p, false); });
}
void GameData::SaveWorld() {
    SaveWith(IsLoaded, [](KeyPass& p) {
        VisitWorldFlags(p, false);
        VisitAreas(p, ListAction::Save);
    });
}
void GameData::SaveDock() { SaveWith(IsLoaded, [](KeyPass& p) { VisitDock(p, ListAction::Save); }); }
void GameData::SaveTime() { SaveWith(IsLoaded, VisitTime); }
void GameData::SaveHumanCharacter() { SaveWith(IsLoaded, VisitHumanCharacter); }
void GameData::SaveAnimalCharacter() { SaveWith(IsLoaded, VisitAnimalCharacter); }
void GameData::SaveSpiritCharacter() { SaveWith(IsLoaded, VisitSpiritCharacter); }
void GameData::SaveSpecialItem() { SaveWith(IsLoaded, VisitSpecialItem); }
void GameData::SaveSpecialFood() { SaveWith(IsLoaded, VisitSpecialFood); }
void GameData::SaveStickerCollection() { SaveWith(IsLoaded, VisitStickerCollection); }
void GameData::SaveQuest() { SaveWith(IsLoaded, VisitQuest); }

void GameData::SetDefaultPlayer(bool force) { DefaultsWith(force, VisitPlayer); }
void GameData::SetDefaultSetting(bool force) {
    DefaultsWith(force, [](KeyPass& p) { VisitSetting(p, false); });
}
void GameData::SetDefaultWorld(bool force) {
    DefaultsWith(force, [](KeyPass& p) { VisitWorldFlags(p, false); });
    // The rest of the world is reset whatever `force` says: an upgrade clears every area.
    DefaultsWith(true, [](KeyPass& p) { VisitAreas(p, ListAction::Clear); });
}
void GameData::SetDefaultDock(bool) {
    // Reset whatever `force` says: an upgrade empties the dock.
    DefaultsWith(true, [](KeyPass& p) { VisitDock(p, ListAction::Clear); });
}
void GameData::SetDefaultTime(bool force) { DefaultsWith(force, VisitTime); }
void GameData::SetDefaultHumanCharacter(bool force) { DefaultsWith(force, VisitHumanCharacter); }
void GameData::SetDefaultAnimalCharacter(bool force) { DefaultsWith(force, VisitAnimalCharacter); }
void GameData::SetDefaultSpiritCharacter(bool force) { DefaultsWith(force, VisitSpiritCharacter); }
void GameData::SetDefaultSpecialItem(bool force) { DefaultsWith(force, VisitSpecialItem); }
void GameData::SetDefaultSpecialFood(bool force) { DefaultsWith(force, VisitSpecialFood); }
void GameData::SetDefaultStickerCollection(bool force) { DefaultsWith(force, VisitStickerCollection); }
void GameData::SetDefaultQuest(bool force) { DefaultsWith(force, VisitQuest); }

// ---- Lifecycle -------------------------------------------------------------------------------

void GameData::Init(bool readOnly) {
    if (IsLoaded) return;  // the first call wins
    IsReadOnly = readOnly;
    CreateEmptyData();
    if (!HasData()) {
        KeepSaveAside("first-run defaults are written over it");
        SetDefaultGameData();
    }
    if (!IsCurrentDataVersion()) {
        KeepSaveAside("its data version is upgraded, which empties the areas and the dock");
        UpdateGameDataVersion();
    }
    IsLoaded = true;
    LoadAll();
}

void GameData::KeepSaveAside(std::string_view why) {
    if (IsReadOnly) return;
    // Only the marker and version entries, or nothing: there is no progress to lose.
    size_t markers = 0;
    for (const std::string_view key : {MarkerKey, DataVersionKey, DataDateKey}) markers += SecureStorage().HasKey(key);
    if (PlainStorage().KeyCount() == 0 && SecureStorage().KeyCount() == markers) return;
    if (engine::Services::Preferences().KeepCopyAside(why)) return;
    // Writing over the only copy of the player's progress is worse than not saving this run.
    engine::Log::Error("DATA : " + StoreName() + ": no copy of the save could be kept aside before " +
                       std::string(why) + "; it is left as it is and progress is not saved this run");
    IsReadOnly = true;
}

void GameData::CreateEmptyData() {
    if (IsLoaded) return;
    ComputeDefaults();

    Player.Money.assign(static_cast<size_t>(EnumCount<CurrencyType>()), 0);
    World.Areas.assign(static_cast<size_t>(EnumCount<AreaId>()), WorldData::AreaData{});
    Times.assign(static_cast<size_t>(EnumCount<TimeKey>()), engine::DateTime());
    HumanCharacters.assign(HumanConfig::HumanCharacters().size(), HumanCharacterData{});
    AnimalCharacters.assign(AnimalConfig::AnimalCharacters().size(), AnimalCharacterData{});
    SpiritCharacters.assign(SpiritConfig::SpiritCharacters().size(), SpiritCharacterData{});
    SpecialItems.assign(ItemConfig::SpecialItems().size(), SpecialItemData{});
    SpecialFoods.assign(FoodConfig::SpecialFoods().size(), SpecialFoodData{});
    StickerCollections.clear();
    for (const auto& collection : StickerBookConfig::StickerCollections()) {
        StickerCollections.push_back(StickerCollectionData{std::vector<StickerData>(collection.stickers.size())});
    }
    Quests.assign(static_cast<size_t>(EnumCount<QuestId>()), QuestData{});
}

bool GameData::HasData() {
    if (SecureStorage().HasKey(MarkerKey)) return true;
    engine::Log::Debug("DATA : No Game Data !!");
    return false;
}

void GameData::SetDefaultGameData() {
    if (IsReadOnly) return;
    engine::Log::Debug("DATA : Set Default Game Data v" + ShortestFloat(CurrentDataVersion));
    engine::ISecurePreferenceStorage& secure = SecureStorage();
    secure.SetString(MarkerKey, "ON");
    secure.SetFloat(DataVersionKey, CurrentDataVersion);
    secure.SetString(DataDateKey, engine::Services::Clock().DeviceUtcNow().ToString());
    SetAllDefaults();
}

bool GameData::IsCurrentDataVersion() {
    if (SecureStorage().GetFloat(DataVersionKey, 0.0f) == CurrentDataVersion) return true;
    engine::Log::Debug("DATA : No Game Data Version v" + ShortestFloat(CurrentDataVersion));
    return false;
}

void GameData::UpdateGameDataVersion() {
    if (IsReadOnly) return;
    engine::ISecurePreferenceStorage& secure = SecureStorage();
    const float stored = secure.GetFloat(DataVersionKey, 0.0f);
    engine::Log::Debug("DATA : Update Game Data Version v" + ShortestFloat(stored) + " -> v" +
                       ShortestFloat(CurrentDataVersion));
    secure.SetFloat(DataVersionKey, CurrentDataVersion);
    secure.SetString(DataDateKey, engine::Services::Clock().DeviceUtcNow().ToString());
    SetMissingDefaults();
}

void GameData::SetAllDefaults() { RunDefaultPasses(true); }
void GameData::SetMissingDefaults() { RunDefaultPasses(false); }

void GameData::RunDefaultPasses(bool force) {
    if (IsReadOnly) return;
    SetDefaultPlayer(force);
    SetDefaultSetting(force);
    SetDefaultWorld(force);
    SetDefaultDock(force);
    SetDefaultTime(force);
    SetDefaultHumanCharacter(force);
    SetDefaultAnimalCharacter(force);
    SetDefaultSpiritCharacter(force);
    SetDefaultSpecialItem(force);
    SetDefaultSpecialFood(force);
    SetDefaultStickerCollection(force);
    SetDefaultQuest(force);
    // Both storages in one commit: the save is whole or not written at all.
    engine::Services::Preferences().FlushAll();
}

void GameData::LoadAll() {
    if (!IsLoaded) return;
    LoadPlayer();
    LoadSetting();
    LoadWorld();
    LoadDock();
    LoadTime();
    LoadHumanCharacter();
    LoadAnimalCharacter();
    LoadSpiritCharacter();
    LoadSpecialItem();
    LoadSpecialFood();
    LoadStickerCollection();
    LoadQuest();
}

void GameData::SaveAll() {
    if (!IsLoaded || IsReadOnly) return;
    SavePlayer();
    SaveSetting();
    SaveWorld();
    SaveDock();
    SaveTime();
    SaveHumanCharacter();
    SaveAnimalCharacter();
    SaveSpiritCharacter();
    SaveSpecialItem();
    SaveSpecialFood();
    SaveStickerCollection();
    SaveQuest();
    // One commit for the whole save: a crash leaves either the old save or the new one, never an
    // area whose entries were deleted but not written again.
    engine::Services::Preferences().FlushAll();
}

void GameData::ResetAll() {
    if (!IsLoaded) return;
    IsLoaded = false;
    CreateEmptyData();
    SetDefaultGameData();
    IsLoaded = true;
    LoadAll();
}

float GameData::GetDataVersion() { return CurrentDataVersion; }

bool GameData::IsTimeReached(TimeKey key) {
    if (!IsLoaded) return false;
    const auto index = static_cast<int32_t>(key);
    if (index < 0 || static_cast<size_t>(index) >= Times.size()) {
        engine::Log::Warning("DATA : IsTimeReached: " + std::to_string(index) + " is not a timer");
        return false;
    }
    return Now() >= Times[static_cast<size_t>(index)];
}

GameData::HumanCharacterData* GameData::FindHumanCharacter(int32_t id, std::string_view where) {
    return FindRecord(HumanCharacters, id, "human character", where);
}
GameData::AnimalCharacterData* GameData::FindAnimalCharacter(int32_t id, std::string_view where) {
    return FindRecord(AnimalCharacters, id, "animal character", where);
}
GameData::SpiritCharacterData* GameData::FindSpiritCharacter(int32_t id, std::string_view where) {
    return FindRecord(SpiritCharacters, id, "spirit character", where);
}
GameData::SpecialItemData* GameData::FindSpecialItem(int32_t id, std::string_view where) {
    return FindRecord(SpecialItems, id, "special item", where);
}
GameData::SpecialFoodData* GameData::FindSpecialFood(int32_t id, std::string_view where) {
    return FindRecord(SpecialFoods, id, "special food", where);
}

void GameData::Shutdown() {
    IsLoaded = false;
    IsReadOnly = false;
    Player = PlayerData{};
    Setting = SettingData{};
    World = WorldData{};
    Dock = DockData{};
    Times.clear();
    HumanCharacters.clear();
    AnimalCharacters.clear();
    SpiritCharacters.clear();
    SpecialItems.clear();
    SpecialFoods.clear();
    StickerCollections.clear();
    Quests.clear();
    Defaults() = ConfiguredDefaults{};
}

}  // namespace game
